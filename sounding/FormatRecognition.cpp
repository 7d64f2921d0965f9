#include "sounding/FormatRecognition.h"

#include <array>
#include <map>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/DataDump.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"
#include "sounding/TextListings.h"
#include "sounding/VsfFile.h"

namespace velt {

namespace {

namespace st = platform::style;

// The first bytes of a gzip file and of a zip archive.
constexpr std::string_view kGzipSignature = "\x1F\x8B";
constexpr std::string_view kZipSignature = "PK\x03\x04";
// The first bytes of an HDF5 file.
constexpr std::string_view kHdf5Signature = "\x89HDF";
// The BUFR and GRIB end marker is sought this far back from the end, the start marker this far
// into a file longer than kLongBinary.
constexpr long kEndMarkerReach = 200;
constexpr long kLongBinary = 1000;
constexpr long kStartMarkerReach = 90;


// Line n (from 1) of the head; "" for a line the file does not have.
class Head {
public:
    explicit Head(const std::vector<std::string>& lines) : lines_(lines) {}
    const std::string& operator()(long n) const {
        static const std::string none;
        return n >= 1 && n <= static_cast<long>(lines_.size()) ? lines_[static_cast<std::size_t>(n - 1)] : none;
    }

private:
    const std::vector<std::string>& lines_;
};

bool IsDigit(std::string_view line, long position) {
    if (position < 1 || position > static_cast<long>(line.size())) return false;
    const char c = line[static_cast<std::size_t>(position - 1)];
    return c >= '0' && c <= '9';
}

std::string CharAt(std::string_view line, long position) { return vb::Mid(line, position, 1); }

// ---- Binary tests ----------------------------------------------------------------------

// "BUFR" or "GRIB" when the file carries a start marker near its head and the end marker
// "7777" near its end; "" otherwise. Positions count from 1 in the whole file.
std::string BinaryMessageWord(const FileSample& sample) {
    const long length = static_cast<long>(sample.size);
    // Byte p of the file from the tail (the last kEndMarkerReach bytes) or from the head.
    const long tailStart = length - static_cast<long>(sample.tail.size()) + 1;
    auto tailAt = [&](long p) { return std::string_view(sample.tail).substr(static_cast<std::size_t>(p - tailStart), 4); };
    auto headAt = [&](long p) { return std::string_view(sample.head).substr(static_cast<std::size_t>(p - 1), 4); };
    bool end = false;
    for (long p = length - 3; p >= std::max(length - kEndMarkerReach, 10L) && !end; --p) end = p >= tailStart && tailAt(p) == "7777";
    if (!end) return {};
    const long last = length > kLongBinary ? kStartMarkerReach : length - 10;
    for (long p = 1; p <= last && p <= static_cast<long>(sample.head.size()); ++p) {
        std::string_view w = headAt(p);
        if (w == "BUFR" || w == "GRIB") return std::string(w);
    }
    return {};
}

// ---- The text cascade ------------------------------------------------------------------

// Three blank-separated whole numbers, each with an optional sign: a profiler position line
// written in hundredths of a degree ("3977 -10487 1611").
bool ThreeWholeNumbers(std::string_view line) {
    int items = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        if (++items > 3) return false;
        if (line[i] == '-' || line[i] == '+') ++i;
        const std::size_t digits = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
        if (i == digits || (i < line.size() && line[i] != ' ')) return false;
    }
    return items == 3;
}

std::string DeTectKind(const Head& h) {
    int score = 0;
    score += BeginsWith(h(2), "temperature ") || BeginsWith(h(2), "wind ");
    // The position in degrees holds a point; in whole hundredths of a degree it holds none.
    score += (Contains(h(3), ".") || ThreeWholeNumbers(h(3))) && Contains(h(4), ":");
    score += BeginsWith(vb::Trim(h(9)), "HT ");
    if (score == 3) return BeginsWith(h(2), "temperature ") ? "asd/temp" : "asd/wind";
    for (long n = 1; n <= 5; ++n) {
        const std::string& line = h(n);
        int points = (Contains(line, "RASS") || Contains(line, "WINDS")) + Contains(line, "rev ");
        if (Contains(line, "VELT") || Contains(line, "INFO:1") || Contains(line, "INFO:2")) points = 0;
        if (points == 2) return "other";
    }
    return {};
}

bool Radiometer(const Head& h, long lineCount, Recognition& r) {
    for (long n = 1; n <= 50 && r.headerLine == 0; ++n)
        if (Contains(h(n), "Tamb") && Contains(h(n), "Tir") && Contains(h(n), "Pres")) r.headerLine = n;
    if (r.headerLine == 0) return false;
    for (long n = 1; n <= lineCount && !r.scanFile; ++n) {
        const std::string& line = h(n);
        r.scanFile = (Contains(line, "Ang") || Contains(line, "Zen") || Contains(line, "SCAN") || Contains(line, "Scan")) &&
                     Contains(line, ",401,");
    }
    r.runOn = vb::Len(h(1)) > kRunOnLength;
    return true;
}

bool Forecast(const Head& h) {
    for (long n = 1; n <= 75; ++n)
        if (BeginsWith(vb::LTrim(h(n)), "PRESS") && BeginsWith(vb::LTrim(h(n + 1)), "HPA") &&
            Contains(h(n + 2), "E = Estimated Surface Height"))
            return true;
    return false;
}

bool Wxcaster(const Head& h) {
    const int score = Contains(h(1), "Station ID:") + Contains(h(2), "Station ID:") + Contains(h(2), "Model Run:") +
                      Contains(h(3), "Model Run:");
    // Without forecast hours on line 4 there is nothing to list.
    return score == 2 && Contains(vb::Trim(h(4)), "h");
}

bool Cards6200(const std::string& line) {
    const std::string ns = CharAt(line, 13), ew = CharAt(line, 19);
    return vb::Len(line) > 30 && (ns == "N" || ns == "S") && (ew == "E" || ew == "W") && IsDigit(line, 14) &&
           IsDigit(line, 20) && IsDigit(line, 1);
}

bool Cards6300(const std::string& line) {
    const std::string ns = CharAt(line, 24), ew = CharAt(line, 33);
    return BeginsWith(line, "#") && vb::Len(line) >= 30 && (ns == "N" || ns == "S") && (ew == "E" || ew == "W");
}

// The text tests in their order; true with the format's words set when one claims the file.
bool TextCascade(const Head& h, long lineCount, Recognition& r) {
    auto take = [&](std::string dataForm, std::string fileFormat) {
        r.kind = FormatKind::TextFormat;
        r.dataForm = std::move(dataForm);
        r.fileFormat = std::move(fileFormat);
        return true;
    };
    if (std::string kind = DeTectKind(h); !kind.empty()) {
        r.deTectKind = kind;
        return take("DeTect", "RAW");
    }
    if (Radiometer(h, lineCount, r)) {
        r.kind = FormatKind::Radiometer;
        r.dataForm = "Radiometric";
        return true;
    }
    if (Forecast(h)) return take("FCST", "RAW");
    for (long n = 1; n <= 10; ++n)
        if (Contains(h(n), "VELT/CSV")) return take("CSV", "CSV");
    for (long n = 1; n <= 10; ++n)
        if (Contains(h(n), "SNPARM = PRES;")) {
            r.bufkitNoCloudFrac = Contains(h(n), "CFRL") ? 0 : -1;
            return take("BUFKIT", "RAW");
        }
    if (Wxcaster(h)) return take("Wxcaster", "RAW");
    for (long n = 2; n <= 11; ++n)
        if (Contains(h(n), "PRES   HGHT   TEMP   DWPT   RELH") && Contains(h(n + 1), "hPa     m      C      C      %"))
            return take("University of Wyoming", "RAW");
    for (long n = 1; n <= 5; ++n)
        if (BeginsWith(h(n), "ua,Station Number") && BeginsWith(h(n + 1), "ua,")) return take("BOM-II", "BOM-II");
    for (long n = 1; n <= 5; ++n)
        if (Contains(h(n), "DataLevel") && Contains(h(n), "VaporDensity")) {
            r.headerLine = n;
            return take(Contains(h(n - 1), "VELTS") ? "Composite" : "Radiometric/Composite", "RAW");
        }
    for (long n = 1; n <= 5; ++n)
        if (Cards6200(h(n))) return take("CARDS 6200", "RAW");
    for (long n = 1; n <= 5; ++n)
        if (Cards6300(h(n))) return take("CARDS 6300", "RAW");
    for (long n = 1; n <= 5; ++n)
        if (Contains(h(n), "   WMO     LAT") && Contains(h(n + 1), "NUMBER     DEG"))
            return take("NCDC UA Standard", "RAW");
    for (long n = 1; n <= 25; ++n) {
        if (vb::Mid(h(n), 16, 12) == "Z  VELT DATA") return take("WXBRIEF", "RAW");
        if (BeginsWith(h(n), "UPPER AIR DATA FOR:")) return take("WSI", "RAW");
    }
    return false;
}

// ---- The program's own files -----------------------------------------------------------

// Its own files begin with the "VELT" tag; the third item tells a RAW sounding (1) from a
// one-sounding coded file (2).
FormatKind NativeKind(std::string_view bytes) {
    // The first items lie near the head; a long binary file is not copied whole.
    vb::ItemReader in{std::string(bytes.substr(0, 65536))};
    try {
        const std::string tag = in.readString();
        if (!BeginsWith(tag, "VELT") || BeginsWith(tag, "VELT sounding")) return FormatKind::Page;
        in.skipItem();
        const std::string kind = vb::Trim(in.readString());
        if (kind == "1") return FormatKind::NativeRaw;
        if (kind == "2") return FormatKind::NativeCoded;
    } catch (const vb::RuntimeError&) {
    }
    return FormatKind::NativeBad;
}

// The kind of one of its own files and the format class it loads as, so that the windows
// that save the sounding again know it came as RAW (or as coded text).
void SetNativeKind(Recognition& r, std::string_view bytes) {
    r.kind = NativeKind(bytes);
    if (r.kind == FormatKind::NativeRaw) r.fileFormat = form::Raw;
    if (r.kind == FormatKind::NativeCoded) r.fileFormat = form::Coded;
}

// ---- Readers ---------------------------------------------------------------------------

std::map<std::string, Reader>& Readers() {
    static std::map<std::string, Reader> readers;
    return readers;
}

// A file the load does not read: the box, or in the quiet modes the text kept for the run's log;
// no file name is left for the caller.
void TellRefusal(const std::string& text, const std::string& title) {
    if (Modes.quiet()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
    } else {
        platform::CurrentPrompts().MsgBox(text, st::Exclamation, title);
    }
    Paths.DataFileName.clear();
}

// How a refused format is named to the user.
std::string FormatName(const std::string& dataForm) {
    if (dataForm == form::Coded) return "coded TEMP/PILOT message";
    if (dataForm == form::SigmaSpace) return "HDF5 lidar (SigmaSpace)";
    if (dataForm == "Radiometric") return "microwave radiometer";
    return dataForm;
}

}  // namespace

Recognition RecogniseFormat(std::string_view bytes, const std::vector<std::string>& lines) {
    return RecogniseFormat(SampleOf(std::string(bytes)), lines);
}

Recognition RecogniseFormat(const FileSample& sample, const std::vector<std::string>& lines) {
    const std::string_view bytes = sample.head;
    Recognition r;
    if (BeginsWith(bytes, kGzipSignature) || BeginsWith(bytes, kZipSignature)) {
        r.kind = FormatKind::CompressedArchive;
        r.dataForm = BeginsWith(bytes, kGzipSignature) ? "gzip" : "zip";
        return r;
    }
    if (BeginsWith(bytes, kVsfMagic)) {
        r.kind = FormatKind::Vsf;
        return r;
    }
    if (vb::Trim(bytes.substr(0, 4)) == kHdf5Signature) {
        r.kind = FormatKind::Hdf5;
        r.dataForm = form::SigmaSpace;
        return r;
    }
    if (BeginsWith(bytes, "CDF") && !BeginsWith(bytes, "CDF Type:")) {
        r.kind = FormatKind::NetCdfBinary;
        r.dataForm = form::NetCdf;
        return r;
    }
    if (std::string word = BinaryMessageWord(sample); !word.empty()) {
        r.kind = word == form::Bufr ? FormatKind::Bufr : FormatKind::Grib;
        r.dataForm = word;
        r.fileFormat = form::Raw;
        return r;
    }

    const Head h(lines);
    for (long n = 1; n <= 3; ++n)
        if (Contains(h(n), "CROSS-SECTION DATASET FILE")) {
            r.kind = FormatKind::CrossSectionDataset;
            return r;
        }
    if (Contains(h(1), "VELT") && Contains(h(3), "Data Format Information/Header")) {
        r.kind = FormatKind::DataDump;
        r.dataForm = form::DataDump;
        r.fileFormat = form::Raw;
        return r;
    }
    for (long n = 1; n <= 5; ++n)
        if (Contains(vb::UCase(h(n)), "NETCDF ")) {
            r.kind = FormatKind::NetCdfText;
            r.dataForm = form::NetCdf;
            return r;
        }
    if (TextCascade(h, static_cast<long>(lines.size()), r)) return r;

    if (RawFinders.DataFinders || RawFinders.VaisalaFinder) {
        r.kind = FormatKind::RawFormat;
        return r;
    }
    if (std::string word = IdentifyRawFormat(lines); !word.empty()) {
        r.kind = FormatKind::RawFormat;
        r.dataForm = word;
        r.fileFormat = form::Raw;
        return r;
    }
    SetNativeKind(r, bytes);
    return r;
}

Recognition RecogniseFile(const std::string& path) {
    const FileSample sample = ReadFileSample(path, kHeaderLines);
    return RecogniseFormat(sample, SplitLines(sample.head, kHeaderLines));
}

std::string IdentifyRawFormat(const std::vector<std::string>& lines) {
    const Head h(lines);
    // Archive and model formats.
    for (long n = 1; n <= 5; ++n) {
        const std::string& next = h(n + 1);
        if (BeginsWith(h(n), "#") && vb::Len(h(n)) > 23 && (BeginsWith(next, "1") || BeginsWith(next, "2") ||
                                                             BeginsWith(next, "3")) &&
            (next.size() == 36 || next.size() == 52))
            return "IGRA";
    }
    if (BeginsWith(h(1), "CLIMAT TEMP ")) return "CLIMAT TEMP";
    if (BeginsWith(h(4), "SFCLVL") && BeginsWith(h(2), "LEVEL")) return "SHARP";
    int sharp = 0;
    for (long n = 1; n <= 10; ++n) {
        if (BeginsWith(h(n), "%TITLE%")) sharp = 1;
        if (BeginsWith(h(n), "%RAW%")) ++sharp;
    }
    if (sharp == 2) return "NSHARP";
    if (BeginsWith(h(1), "SNDTYPE") && BeginsWith(h(2), " PRESSU")) return "AWIPS";
    // Vaisala sounding systems.
    for (long n = 10; n <= 20; ++n)
        if (Contains(h(n), "Sonde type") && Contains(h(n), "RS41-SG")) return "Vaisala RS41SG";
    for (long n = 1; n <= 10; ++n)
        if (Contains(h(n), "Balloon release date and time") && Contains(h(n + 4), "Software version")) return "Vaisala MW";
    // The text export of the MW41 system names the system in its head.
    bool mw41 = false, release = false;
    for (long n = 1; n <= 10; ++n) {
        mw41 = mw41 || (Contains(h(n), "System trademark and model") && Contains(h(n), "MW41"));
        release = release || Contains(h(n), "Balloon release date and time");
    }
    if (mw41 && release) return "Vaisala MW";
    if (Contains(h(1), "SynchronizedSoundingData") && Contains(h(2), "SoundingIdPk")) return "Vaisala RS41";
    for (long n = 1; n <= 5; ++n)
        if (Contains(h(n), "Information about map: EDT") || Contains(h(n), "Information about map: FLEDT"))
            return "Vaisala EDT";
    for (long n = 1; n <= 20; ++n)
        if (Contains(h(n), "Information about map: EDT")) return "Vaisala EDTarchive";
    return {};
}

void RegisterReader(const std::string& dataForm, Reader reader) { Readers()[dataForm] = std::move(reader); }

void UnregisterReaders() { Readers().clear(); }

std::map<std::string, Reader> RegisteredReaders() { return Readers(); }

void RestoreReaders(std::map<std::string, Reader> readers) { Readers() = std::move(readers); }

const Reader* FindReader(const std::string& dataForm) {
    auto it = Readers().find(dataForm);
    return it == Readers().end() || !it->second ? nullptr : &it->second;
}

void RefuseFormat(const std::string& dataForm) {
    const std::string name = FormatName(dataForm);
    const std::string text = Paths.DataFileName + " holds " + name + " data." + std::string(vb::CrLf2) +
                             "This version of VELT cannot read " + name + " data yet, so no sounding was loaded from it.";
    LogCheck("LoadSave:LoadData:600  refused = " + dataForm);
    TellRefusal(text, "Data format not available");
}

namespace {

// The readers of the chosen-again table by their format word, in the table's order; any other
// word is read as coded messages.
bool InReaderTable(const std::string& word) {
    for (std::string_view w :
         {"FSL", "KMA", "IGRA", "WXBRIEF", "WSI", "MAPS", "RUC", "University of Wyoming", "Iowa State University",
          "FCST", "CSV", "NASA wind profiler", "GSD", "Radiometric", "German", "Lidar", "Leosphere", "ACTA", "TLP",
          "NCAR/4DWX Virtual Sounding", "NCDC UA Standard", "Tephis", "BOM-II", "DeTect", "Sodar/ASC/CSV",
          "Sodar/ASC/TBL", "Mitsubishi", "LAP", "RemTech", "SkySonde Txt", "SkySonde CSV", "Composite", "Wxcaster",
          "ECMWF Winds", "HALO/Stare", "Scintec", "Tower"})
        if (word == w) return true;
    return BeginsWith(word, "BUFKIT");
}

// The reader's word: the BUFKIT kinds share one reader, and so do MAPS and RUC, and the two
// composite kinds.
std::string ReaderWord(const std::string& word) {
    if (BeginsWith(word, "BUFKIT")) return "BUFKIT";
    if (word == "RUC") return "MAPS";
    if (word == "Radiometric/Composite") return "Composite";
    return word;
}

// Runs the reader registered for `word`, or refuses the file by that word (or by the name the
// user knows the format by). False when refused.
bool RunReader(const std::string& word, const std::string& shown = {}) {
    const Reader* reader = FindReader(word);
    if (!reader) {
        RefuseFormat(shown.empty() ? word : shown);
        return false;
    }
    (*reader)();
    return true;
}

}  // namespace

bool ReadChosenSounding() {
    const std::string word = Snd.DataForm_s;
    // A CARDS archive is read again at the chosen sounding: its readers take the sounding by its
    // number from the file itself.
    if (BeginsWith(word, "CARDS")) return RunReader(word);
    if (BeginsWith(word, "Ombrix")) {
        LoadVSF(static_cast<int16_t>(Index.SoundingNum), Contains(word, "Radiometric") ? Load.RadioScanDataType_s : "");
        if (Words.MSG == "error") {
            Paths.DataFileName.clear();
            return false;
        }
        return true;
    }
    if (InReaderTable(word)) return RunReader(ReaderWord(word));
    // The coded reader searches the file for the chosen listing line, as for a first choice:
    // the line as the choice answered it.
    if (Index.SoundingNum >= 1 && Index.SoundingList.allocated() && Index.SoundingNum <= Index.SoundingList.ubound())
        Load.c_s = Index.SelectedHeader.empty() ? Index.SoundingList(Index.SoundingNum) : Index.SelectedHeader;
    if (!RunReader(std::string(form::Coded))) return false;
    if (Words.MSG == "NoTAorTB") {
        Paths.DataFileName.clear();
        return false;
    }
    return true;
}

namespace {

// The netCDF hand-off: binary files go to the netCDF reader, text dumps are refused.
LoadStep NetCdfHandOff(bool binary) {
    if (Modes.NoDataChecks) {
        platform::CurrentPrompts().MsgBox("Please access netCDF data from the Sounding diagram display ." +
                                              std::string(vb::CrLf2) +
                                              "Then use the 'Transect' option to create a Cross-Section.",
                                          st::Information, "Data access change");
        Paths.DataFileName.clear();
        return LoadStep::Return;
    }
    Snd.DataForm_s = form::NetCdf;
    Load.FileFormat = form::NetCdf;
    Snd.VELTNAME = Paths.DataFileName;
    Progress.ProgressText = "Decoding . . .";
    StatusUpdate();
    if (!binary) {
        platform::CurrentPrompts().MsgBox(
            "VELT believes your netCDF data has been transformed into an ASCII dump file using the 'ncdump.exe' "
            "utility." +
                std::string(vb::CrLf2) +
                "Note that VELT can only process the original 'binary' data files.  Contact NIV for further assistance.",
            st::Information, "netCDF data problem");
        Paths.DataFileName.clear();
        return LoadStep::CommonEnd;
    }
    RunReader(std::string(form::NetCdf));
    return LoadStep::Return;
}

LoadStep ReadVsfFile(LoadContext& ctx) {
    Snd.DataForm_s.clear();
    Load.DataFormX.clear();
    ClearData();
    Index.SoundingList.redim(ctx.capacity);
    LoadVSF(0, "");
    if (Words.MSG == "error") {
        Paths.DataFileName.clear();
        return LoadStep::CommonEnd;
    }
    Load.FileFormat = form::Raw;
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts < 2) {
        Index.SoundingNum = 1;
        return LoadStep::CommonEnd;
    }
    Load.VSFMultiFlag = -1;
    if (Load.ListMode == "VELTPLOT") return LoadStep::CommonEnd;
    Load.SoundingsListed = -1;
    const long x = ListDATA();
    if (x == kChoiceCancelled || x == kListingKept) {
        EraseDATM();
        Paths.DataFileName.clear();
        return LoadStep::CommonEnd;
    }
    if (Words.OtherMSG == "MultiSelect") return LoadStep::CommonEnd;
    LoadVSF(static_cast<int16_t>(Index.SoundingNum), "");
    // A damaged record is no sounding: the file is dropped.
    if (Words.MSG == "error") Paths.DataFileName.clear();
    return LoadStep::CommonEnd;
}

LoadStep ReadHdf5File() {
    Snd.DataForm_s = form::SigmaSpace;
    if (!RunReader(std::string(form::SigmaSpace))) return LoadStep::CommonEnd;
    if (Words.MSG == "error") {
        Words.MSG.clear();
        Snd.DataForm_s.clear();
        Paths.DataFileName.clear();
        Index.NumVelts = 0;
        return LoadStep::Return;
    }
    Index.NumVelts = 1;
    Load.FileFormat = form::Raw;
    Snd.VELTNAME = Paths.DataFileName;
    return LoadStep::CommonEnd;
}

// The VELT/CSV reader (a decoded BUFR file comes this way too).
LoadStep ReadCsvFile() {
    Load.FileFormat = form::Csv;
    Snd.DataForm_s = form::Csv;
    Index.NumVelts = 0;
    RunReader(std::string(form::Csv));
    return LoadStep::CommonEnd;
}

LoadStep ReadBinaryMessages(const std::string& word) {
    Snd.DataForm_s = word;
    Load.FileFormat = form::Raw;
    Load.LoadedForm_s = word;
    Snd.VELTINFO = "Decoding " + word + " datafile...";
    StatusUpdate();
    if (word == form::Grib) {
        if (Modes.NoDataChecks) {
            platform::CurrentPrompts().MsgBox("Please access GRIB data from the Sounding diagram display." +
                                                  std::string(vb::CrLf2) +
                                                  "Then use the 'Transect' option to create a Cross-Section.",
                                              st::Information, "Data access change");
            Paths.DataFileName.clear();
        } else {
            RunReader(word);
        }
        return LoadStep::Return;
    }
    if (!RunReader(word) || Words.MSG == "error") {
        Load.LoadedForm_s.clear();
        Load.LoadedFolder.clear();
        Load.LoadedName.clear();
        Snd.VELTNAME.clear();
        Paths.DataFileName.clear();
        return LoadStep::CommonEnd;
    }
    // The decoder wrote the soundings as VELT/CSV text into the user folder.
    Load.SourceForm_s = word;
    const std::string decoded = "DecodedBINARYfile.txt";
    Load.LoadedFolder = Paths.DriveD;
    Load.LoadedName = Paths.DataFileName;
    // The sounding shown is the BUFR file's, whatever work file it is read from.
    Load.SourceKind = word;
    Load.SourceFileName = Paths.DataFileName;
    Load.SourceDrive = Paths.DriveD;
    Paths.DriveD = Paths.DriveUser;
    Snd.VELTNAME = decoded;
    Paths.DataFileName = decoded;
    Paths.DriveFileName = Paths.DriveUser + decoded;
    return ReadCsvFile();
}

// An archive as distributed (an IGRA station file, a day of bulletins) is no sounding file yet.
LoadStep RefuseCompressedArchive(const std::string& kind) {
    const std::string text = Paths.DataFileName + " is a compressed archive (" + kind + "), not a sounding file." +
                             std::string(vb::CrLf2) + "Unpack it first, then open the file it holds.";
    LogCheck("LoadSave:LoadData:610  compressed = " + kind);
    TellRefusal(text, "Compressed data file");
    return LoadStep::CommonEnd;
}

LoadStep RefuseCrossSectionDataset() {
    if (LoadHooks.EmptyDiagram) LoadHooks.EmptyDiagram(true);
    platform::CurrentPrompts().MsgBox(Paths.DataFileName + "  is a VELT Cross-Section Dataset." +
                                          std::string(vb::CrLf2) +
                                          "Select the Displays Menu, and then the Cross-Section option.",
                                      st::Exclamation, "Data File Problem");
    Words.MSG = "ERROR";
    Paths.DataFileName.clear();
    Sys.AutoType = "Sounding";
    Sys.Autoload.clear();
    SaveSystem();
    return LoadStep::CommonEnd;
}

LoadStep ReadRadiometerFile(LoadContext& ctx, const Recognition& r) {
    if (r.runOn) return Unrecognised(ctx);  // a run-on first line: refused as an unrecognised page
    switch (ListRadiometerFile(FileText(ctx), r.headerLine, r.scanFile, ctx.scanTypeHold, ctx.loadMSG)) {
        case RadiometerListing::NothingEnd:
            return LoadStep::CommonEnd;
        case RadiometerListing::NothingQuiet:
            return LoadStep::Return;
        case RadiometerListing::Records:
            break;
    }
    // The section window only wanted the listing.
    if (ctx.loadMSG == "for x-Section") return LoadStep::Return;
    if (ctx.loadMSG == "DaRidido") Index.NumVelts = 1;
    if (Index.NumVelts == 1) {
        Index.SoundingNum = 1;
        WriteIndexFile();
    } else {
        const long x = ListDATA(false, 3);
        if (x == kChoiceCancelled || x == kListingKept) {
            EraseDATM();
            Paths.DataFileName.clear();
            return LoadStep::CommonEnd;
        }
        if (Words.OtherMSG == "MultiSelect") return LoadStep::CommonEnd;
    }
    const bool scans = Load.FileFormat == "RadioCSVscans";
    Words.ErrorMSG.clear();
    if (!RunReader("Radiometric")) return LoadStep::CommonEnd;
    // A scan mode that gave no profile is kept, so that another can be chosen from it.
    const std::string keptScanMode = scans && Words.ErrorMSG == "error" ? Load.RadioScanDataType_s : std::string();
    if (ctx.loadMSG == "DaRidido" && scans) return LoadStep::Return;
    if (ctx.loadMSG == "for Compares") return LoadStep::Return;
    if (Words.ErrorMSG != "error") return LoadStep::CommonEnd;
    Words.ErrorMSG.clear();
    Paths.DataFileName.clear();
    if (keptScanMode.empty()) {
        Load.RadioScanDataType_s.clear();
        Snd.VELTNAME.clear();
    } else {
        Load.RadioScanDataType_s = keptScanMode;
    }
    return LoadStep::Return;
}

// The raw recognisers and their words; the stand-in refuses what it recognised.
LoadStep RunRawRecognisers(LoadContext& ctx, const Recognition& r) {
    if (!RawFinders.DataFinders && !RawFinders.VaisalaFinder) {
        Snd.DataForm_s = r.dataForm;
        Load.FileFormat = r.fileFormat;
        RefuseFormat(r.dataForm);
        return LoadStep::CommonEnd;
    }
    if (RawFinders.DataFinders) {
        RawFinders.DataFinders();
        const std::string word = Words.MSG;
        if (word == "NOFILE" || word == "exitsub") return LoadStep::Return;
        if (word == "loaderror") {
            Errors(progerr::NonStandardFormat);
            Paths.DataFileName.clear();
            return LoadStep::Return;
        }
        if (word == "plain") {
            ctx.page = BulletinScan{};
            return LoadStep::ScanPage;
        }
        if (word.empty()) return LoadStep::CommonEnd;
    }
    if (LoadStep next{}; RawFinders.LidarFinder && RawFinders.LidarFinder(next)) return next;
    if (RawFinders.VaisalaFinder) {
        RawFinders.VaisalaFinder();
        if (Words.MSG == "exitsub") return LoadStep::Return;
        if (Words.MSG == "loadstop") return LoadStep::CommonEnd;
    }
    Words.MSG.clear();
    return LoadStep::Recognise;  // on to the program's own files
}

}  // namespace

LoadStep ReadTextFormat(LoadContext& ctx, const Recognition& r) {
    Snd.DataForm_s = r.dataForm;
    Load.FileFormat = r.fileFormat;
    Load.DeTectKind = r.deTectKind;
    Load.BufkitNoCloudFrac = r.bufkitNoCloudFrac;
    const bool wholeComposite = r.dataForm == "Radiometric/Composite";
    if (wholeComposite) {
        // One sounding in the whole file.
        Index.NumVelts = 1;
        Index.SoundingNum = 1;
        Snd.VELTNAME = Paths.DataFileName;
    } else if (ListTextFormat(r.dataForm, FileText(ctx), ctx.head) == ListingResult::Stopped) {
        EraseDATM();
        Paths.DataFileName.clear();
        return LoadStep::CommonEnd;
    }
    const std::string word = Snd.DataForm_s;  // a BUFKIT file of ensemble members has its own word
    if (word == "DeTect" && Index.NumVelts == 0) {
        // No profiler block: nothing to read.
        Paths.DataFileName.clear();
        return LoadStep::CommonEnd;
    }
    const std::string lastLine = Snd.VELTINFO;
    if (!wholeComposite) {
        switch (SelectSounding(word == "Wxcaster")) {
            case Selection::Cancelled:
                return word == "WXBRIEF" ? OpenDialogAgain() : LoadStep::CommonEnd;
            case Selection::ListingOnly:
                return Load.LiveUpdate == -1 ? LoadStep::Return : LoadStep::CommonEnd;
            case Selection::Read:
                break;
        }
    }
    if (BeginsWith(word, "BUFKIT") && Snd.VELTINFO.empty()) Snd.VELTINFO = lastLine;
    Load.c_s.clear();
    if (!RunReader(ReaderWord(word), word)) return LoadStep::CommonEnd;
    // A chosen sounding without data: the file is offered again, or, for profilers, left.
    if (Load.c_s == "NODATA" && word != "Wxcaster" && word != "WXBRIEF") {
        EraseDATM();
        return word == "DeTect" ? LoadStep::Return : OpenDialogAgain();
    }
    return LoadStep::CommonEnd;
}

LoadStep DispatchFormat(LoadContext& ctx) {
    if (ctx.csvHandOver) {
        ctx.csvHandOver = false;
        return ReadCsvFile();
    }
    Recognition r = RecogniseFormat(ctx.sample, ctx.head);
    if (ctx.nativeOnly) {
        // The raw recognisers passed the file on: only the program's own tests remain.
        r = Recognition{};
        SetNativeKind(r, ctx.sample.head);
        ctx.nativeOnly = false;
    }
    if (ctx.radiometerReentry) {
        ctx.radiometerReentry = false;
        if (r.kind != FormatKind::Radiometer) {
            Paths.DataFileName.clear();
            return LoadStep::CommonEnd;
        }
    }
    LogCheck("LoadSave:LoadData:300  DataForm = " + r.dataForm);
    // Only the hand-over of a converted binary file names the source of the text it reads.
    Load.SourceForm_s.clear();
    switch (r.kind) {
        case FormatKind::CompressedArchive:
            return RefuseCompressedArchive(r.dataForm);
        case FormatKind::Vsf:
            return ReadVsfFile(ctx);
        case FormatKind::Hdf5:
            return ReadHdf5File();
        case FormatKind::NetCdfBinary:
            ClearData();
            return NetCdfHandOff(true);
        case FormatKind::Bufr:
        case FormatKind::Grib:
            return ReadBinaryMessages(r.dataForm);
        case FormatKind::CrossSectionDataset:
            return RefuseCrossSectionDataset();
        case FormatKind::DataDump:
            Load.FileFormat = form::Raw;
            Snd.DataForm_s = form::DataDump;
            LoadDUMP();
            if (Index.NumVelts == 0) {
                // A listing that breaks off part-way is no sounding: its levels are not left to
                // pass for the one shown, and the user is told why nothing was loaded.
                ClearData();
                Errors(vb::err::InputPastEnd);
                Paths.DataFileName.clear();
            }
            return LoadStep::CommonEnd;
        default:
            break;
    }
    // Every file that gets this far starts from an empty sounding.
    ClearData();
    switch (r.kind) {
        case FormatKind::NetCdfText:
            return NetCdfHandOff(false);
        case FormatKind::Radiometer:
            Snd.DataForm_s = r.dataForm;
            return ReadRadiometerFile(ctx, r);
        case FormatKind::TextFormat:
            if (r.dataForm == form::Csv) return ReadCsvFile();
            return ReadTextFormat(ctx, r);
        case FormatKind::RawFormat: {
            const LoadStep next = RunRawRecognisers(ctx, r);
            if (next == LoadStep::Recognise) ctx.nativeOnly = true;
            return next;
        }
        case FormatKind::NativeRaw:
        case FormatKind::NativeCoded:
            Index.NumVelts = 0;
            Load.FileFormat = r.fileFormat;
            return ReadNativeOrCoded(ctx);
        case FormatKind::NativeBad:
            return RefuseBadFile(ctx);
        default:
            Index.NumVelts = 0;
            if (Words.LoadType_s != "BOSS") StatusUpdate();
            Index.SoundingList.redim(ctx.capacity);
            return LoadStep::ScanPage;
    }
}

}  // namespace velt
