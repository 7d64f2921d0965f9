/*
 * Turns a lidar's HDF5 file into the current sounding by having an outside tool write it as text,
 * picking named data sets out of that text and saving the result as CSV. LoadSigmaSpace runs the
 * tool and checks that it left something to read, then ReadSigmaSpaceDump does the parsing.
 * ReadDataSet reads from where the reader stands, so a successful FindDataSet has to come directly
 * before it. Results go into the shared Snd and Analysis, and the paths are switched to the CSV
 * file once it is written.
 */
#include "formats/SigmaSpace.h"

#include <algorithm>

#include "core/DiagnosticLog.h"
#include "core/FolderAccess.h"
#include "core/OutsidePrograms.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr long kMostValues = 5000;  // values of one data set

void Check(const std::string& step) { LogCheck("netCDFformat:LoadSigmaSpace:" + step); }

// The data set's DATASET line: "DATASET", a blank and a double quote before its name (the
// reading has dropped the blanks in front).
bool IsDataSet(const std::string& field, const std::string& name) { return vb::Mid(field, 10, vb::Len(name)) == name; }

// Reads the dump from its start up to the DATASET line of `name`; false when it has none.
bool FindDataSet(DumpReader& in, const std::string& name) {
    // Starting over on each search lets the data sets be asked for in an order other than the
    // dump's. On success the reader stands just past the matching field.
    in.rewind();
    while (!in.eof())
        if (IsDataSet(in.field(), name)) return true;
    return false;
}

// One user column: the data set to look for in the dump, then the heading and unit shown for it.
struct Column {
    const char* set;
    const char* name;
    std::string unit;
};

}  // namespace

std::vector<double> ReadDataSet(DumpReader& in, int prefixCommas) {
    // h5dump puts the DATATYPE, DATASPACE and DATA lines here. The DATASPACE line can hold a "}"
    // itself, which would end the loop below before the first value.
    for (int k = 0; k < 3; ++k) in.line();
    vb::Array<double> values(1, kMostValues);
    long count = 0;
    for (;;) {
        std::string line = in.line();
        if (Contains(line, "}")) break;
        // The last value line of a set has no comma at its end. Adding one gives each value a
        // closing comma, so commas can be counted as values.
        if (line.empty() || line.back() != ',') line += ',';
        // With prefixCommas 1, "(0,0): 1.5, 2.5," has three commas, less one for the index, so two
        // values.
        const long n = static_cast<long>(std::count(line.begin(), line.end(), ',')) - prefixCommas;
        long at = vb::InStr(line, ":") + 1;
        for (long k = 1; k <= n; ++k) {
            const long comma = vb::InStr(at, line, ",");
            // Reached when the line has fewer values than counted, for example when prefixCommas
            // is too small for the set's index.
            if (comma == 0) vb::Raise(vb::err::TypeMismatch, line);
            values(++count) = vb::CDbl(vb::Mid(line, at, comma - at));
            at = comma + 1;
        }
    }
    // Just the filled part is returned; it is empty when the first line after the heading already
    // holds "}".
    return std::vector<double>(values.begin(), values.begin() + count);
}

void LoadSigmaSpace() {
    WHATSUB("LoadSigmaSpace");
    Check("100");
    CurrentSounding& s = Snd;
    // The profile has heights but no pressure levels.
    s.PresLvl = 0;
    const std::string h5dump = DumpUtility(kH5dump);
    if (h5dump.empty()) {
        s.VELTNAME.clear();
        return;
    }
    StatusUpdate();
    StatusUpdate();
    std::string command;
    RunDumpUtility(h5dump, {Paths.DriveFileName}, kMainDumpFile, &command);
    if (Log.LogFlag == -1) {
        Check("240  D$ = " + command);
        Check("250  Path = " + Paths.DriveUser);
    }
    if (Outside.test == 0) {
        CdfBox("The netCDF extraction processor #2 failed." + std::string(vb::CrLf2) + "Send datafile to NIV for assistance.",
               st::Critical, "netCDF process problem");
        s.VELTNAME.clear();
        return;
    }
    const long length = WorkFileLength(kMainDumpFile);
    if (Log.LogFlag == -1) {
        Check("350  iL =" + vb::Str(length));
        Check("351  DriveUser = " + Paths.DriveUser);
    }
    // The tool ran but wrote nothing. The user folder is tested for writing first, and the advice
    // about the data file is shown when that test returns -1.
    if (length == 0) {
        if (FolderWriteTest(Paths.DriveUser, "Computer folder problem") == -1)
            CdfBox("File: " + Paths.DriveFileName + std::string(vb::CrLf2) +
                       "If your data file is not located on your PC, then move it to a folder on your PC to see if that "
                       "works." +
                       std::string(vb::CrLf2) +
                       "Otherwise, this file may be corrupted.  View file using an ASCII text editor to find the problem "
                       "or send the file to NIV for analysis.",
                   st::Exclamation, "netCDF file processing problem");
        s.VELTNAME.clear();
        return;
    }
    ReadSigmaSpaceDump();
}

void ReadSigmaSpaceDump() {
    CurrentSounding& s = Snd;
    // The instrument: the root attribute that sorts first names it, twelve fields in.
    DumpReader in = DumpReader::WorkFile(kMainDumpFile);
    std::string twelfth;
    for (int k = 1; k <= 12; ++k) twelfth = in.field();
    if (!Contains(twelfth, "MiniMPL")) {
        CdfBox("VELT is not able to process this HDF5 data file." + std::string(vb::CrLf2) + "FILE:  " +
                   Paths.DataFileName + std::string(vb::CrLf2) + "Contact NIV for assistance.",
               st::Information, "netCDF Data Processing Limitation");
        Words.MSG = "error";
        return;
    }
    Check("400");

    // The range gates (km) are the wind levels, in metres above the instrument.
    if (!FindDataSet(in, "range_nrb")) {
        s.VELTNAME.clear();
        return;
    }
    // This set has one dimension: its index prefix, as in "(0):", holds no comma.
    const std::vector<double> ranges = ReadDataSet(in, 0);
    if (ranges.empty()) {
        s.VELTNAME.clear();
        return;
    }
    const long n = static_cast<long>(ranges.size());
    // The level arrays are sized together, one element per range gate. DIR, SPD and the pressures
    // get no values here.
    s.HGT.redim(n);
    s.HT.redim(n);
    s.DIR.redim(n);
    s.SPD.redim(n);
    Analysis.LvlSpd.redim(n);
    Analysis.LvlDir.redim(n);
    Analysis.AllPRS.redim(n);  // the pressure of each merged level: none
    // The arrays count from 1 and the vector from 0. A gate at 0.15 km becomes 150 m.
    for (long i = 1; i <= n; ++i) s.HGT(i) = 1000 * ranges[static_cast<std::size_t>(i - 1)];
    s.WindLvl = static_cast<int16_t>(n);
    Analysis.AllLvl = static_cast<int32_t>(n);

    // The backscatter quantities as the three user columns. A set the file lacks leaves its
    // column out; the profile is still read.
    const Column columns[] = {
        {"copol_nrb", "Copol_nrb", "km" + vb::Chr(178) + "/(us*ul)"},
        {"extinction_coeff", "Ext_Coef", "/km"},
        {"depolarization_rat", "Depol_Rat", ""},
    };
    for (long c = 1; c <= 3; ++c) {
        const Column& col = columns[c - 1];
        if (!FindDataSet(in, col.set)) continue;
        // These sets have two dimensions, so the prefix "(0,0):" holds one comma that is not a
        // value's.
        const std::vector<double> values = ReadDataSet(in, 1);
        // Unlike a missing set, one that is present but empty gives up the whole load.
        if (values.empty()) {
            s.VELTNAME.clear();
            return;
        }
        vb::Array<float>& data = s.ExtraData(c);
        data.redim(s.WindLvl);
        for (std::size_t i = 0; i < values.size(); ++i) data(static_cast<long>(i) + 1) = vb::CSng(values[i]);
        s.ExtraName(c) = col.name;
        s.ExtraUnit(c) = col.unit;
        s.ExtraSet(c) = "W";
        s.ExtraFormat(c) = "0.000";
    }
    Check("500");

    // The instrument's altitude: the fourth field after its DATASET line holds the value.
    s.ElevM = 0;
    if (FindDataSet(in, "altitude")) {
        std::string value;
        for (int k = 1; k <= 4; ++k) value = in.field();
        // The text after the colon is the altitude in metres, rounded to a whole number with
        // halves going to the even one: "(0): 312.5" gives 312. Without an altitude set the
        // elevation stays 0.
        s.ElevM = vb::CSng(vb::RoundEven(vb::CDbl(vb::Trim(vb::Mid(value, vb::InStr(value, ":") + 1)))));
    }
    // Height above sea level in feet, so the elevation must be settled first. A gate 150 m up at
    // an elevation of 313 m stands at 463 m, about 1519 ft.
    for (long i = 1; i <= s.WindLvl; ++i) s.HT(i) = vb::RoundEven((s.HGT(i) + s.ElevM) / kFeetToMetres);

    // The date and time end the file's name: ...YYYYMMDDHHNN and a three-character extension.
    const std::string d = vb::Mid(Paths.DataFileName, vb::Len(Paths.DataFileName) - 14, 12);
    // The three characters of the extension include its dot: "202306301200.h5" gives "DTG:
    // 2023-06-30 12:00:00". The seconds are fixed at 00.
    s.SoundingDTG2 = "DTG: " + vb::Mid(d, 1, 4) + "-" + vb::Mid(d, 5, 2) + "-" + vb::Mid(d, 7, 2) + " " + vb::Mid(d, 9, 2) +
                     ":" + vb::Mid(d, 11, 2) + ":00";
    s.VELTINFO = s.SoundingDTG2;

    s.StareLevelPos.redim(1);
    std::string text;
    // No profile data is passed to the encoder, so the levels, user columns and elevation must
    // already be in the shared state.
    EncodeCSV csv;
    csv.EncodeCSVheader(text, "SigmaSpace miniMPL profile", "", "", "");
    s.CSVLevelSource = 3;
    csv.EncodeCSVdata(text, "", "");
    WriteWorkFile(kDecodedFile, text);
    Check("800");

    // The HDF5 file's folder and name are kept here before the lines below overwrite DriveD and
    // DataFileName with those of the CSV file.
    GridRoad.LastGridFolder = Paths.DriveD;
    GridRoad.LastGridFile = Paths.DataFileName;
    GridRoad.GridKind_s = "SigmaSpace";
    Paths.DriveD = Paths.DriveUser;
    s.VELTNAME = kDecodedFile;
    Paths.DataFileName = s.VELTNAME;
    Paths.DriveFileName = Paths.DriveUser + kDecodedFile;
    // Set last, so a return on failure further up does not redirect the load.
    s.HDFProfileFlag = -1;
    Check("999");
}

}  // namespace velt
