// The sounding's own texts in the headers of the text writers: an identifier, a station number
// and an information line that hold a carriage return, a line feed and a tab (as a reader can
// leave them from a damaged or hand-made file) are written as blanks, so that every header line
// stays one line and keeps its columns, and the file reads back as the file the same texts with
// blanks in their place make.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/CodedInstall.h"
#include "decoders/LoadCsv.h"
#include "decoders/ModelDecoders.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeBUFKIT.h"
#include "output/encoders/EncodeGSD.h"
#include "output/encoders/EncodeSTANAG.h"
#include "output/encoders/EncodeWMO.h"
#include "output/export/AdvancedExport.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "platform/Prompts.h"
#include "sounding/CodedParts.h"
#include "sounding/DataDump.h"
#include "sounding/EncoderFlags.h"
#include "xsection/CrxFile.h"
#include "xsection/DatasetBuilder.h"

namespace velt::test {
namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

const std::string kSource = Join({"VELT/CSV,  Norman", "DTG, 2011-05-22 12:00:00", "WMO, 72357", "ICAO, KOUN",
                                  "LAT, 35.18, N", "LON, 97.44, W", "ELEV, 357, m", "MISSING, -999", "VELT/DATA",
                                  "PRES, TEMP, TD, WIND, SPEED, GPM", "966, 22.2, 21, 180, 7, 357",
                                  "925, 20.4, 20.4, 200, 33, 720", "850, 17, 10, 210, 37, 1450",
                                  "700, 8, -2, 240, 30, 3140", "500, -11, -25, 260, 48, 5860",
                                  "300, -38, -50, 265, 60, 9640", "250, -47, -60, 270, 70, 10830"});

// The texts as a reader left them, and as they are written.
const std::string kId = "KOUN\r\n", kWmo = "7235\r\n", kInfo = "Norman\r\n12Z\t22 May 2011";

class HeaderTexts : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallCsvReader();
        InstallArchiveDecoders();
        InstallModelDecoders();
        InstallCodedDecoding();
        WriteStationList(dir);
    }
    void TearDown() override {
        Encoders = {};
        Export = {};
        Gsd = {};
        Bufkit = {};
        Dump = {};
        DumpRun = {};
        xport::XL = {};
        Coded = {};
        ClearCodedParts();
        DecoderTest::TearDown();
    }
    // File > Open of `path`; with `unlisted` its station is not in the station list, which the
    // analysis says once.
    void Open(const std::string& path, bool unlisted = false) {
        Snd = {};
        Index = {};
        prompts.answerFiles({path});
        if (unlisted) prompts.answer(platform::answer::OK);
        VeltLoad();
        ASSERT_FALSE(Paths.DataFileName.empty());
        VeltCalc(0);
    }
    static void Texts(bool raw) {
        Snd.StationID = raw ? kId : OneLine(kId);
        Snd.WMO_s = raw ? kWmo : OneLine(kWmo);
        Snd.VELTINFO = raw ? kInfo : OneLine(kInfo);
    }
    static std::string OneLine(std::string s) {
        for (char& c : s)
            if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        return s;
    }
};

TEST_F(HeaderTexts, EveryWriterKeepsItsLinesAndItsFileReadsBack) {
    Open(dir.write("norman.csv", kSource));
    const long levels = Snd.PresLvl;
    ASSERT_EQ(levels, 7);

    using Write = std::function<std::string()>;
    // What VELT reads of the written file: its levels, or -1 where it has no reader of it.
    using ReadBack = std::function<long(const std::string& text)>;
    const ReadBack open = [this](const std::string& text) {
        Open(dir.write("written.txt", text));
        return static_cast<long>(Snd.PresLvl);
    };
    // The coded message names a station the station list lacks: the analysis says so once.
    const ReadBack openCoded = [this](const std::string& text) {
        Open(dir.write("written.txt", text), true);
        return static_cast<long>(Snd.PresLvl);
    };
    const Write gsd = [] {
        EXPECT_TRUE(gsd::LoadGSDheaderData());
        EXPECT_TRUE(gsd::EncodeGSDdata());
        gsd::EncodeGSDheader();
        return Export.A_s;
    };
    const Write acars = [] {
        EXPECT_TRUE(gsd::LoadGSDheaderData());
        Gsd.Header.HeaderDataType = "ACARS";
        EXPECT_TRUE(gsd::EncodeGSDdata());
        gsd::EncodeGSDheader();
        return Export.A_s;
    };
    const Write bufkit = [] {
        Bufkit = {};
        Bufkit.Identifier = Snd.StationID;  // as the window takes it
        Bufkit.DTG = "110522/1200";
        Bufkit.PeriodCounter = -1;
        EncodeBUFKITheader();
        EncodeBUFKITdata();
        EncodeBUFKITsurface();
        return Export.A_s;
    };
    const Write stanag = [] {
        BuildStanagMessage("header");
        return Stanag.A_s;
    };
    const auto coded = [](const std::string& type) {
        return Write([type] {
            WMOEncoder enc;
            enc.StationType = type;
            enc.ShipID = Snd.StationID;  // as the window's boxes take them
            enc.MobileID = Snd.StationID;
            enc.Latitude = 35.18;
            enc.Longitude = 97.44;
            enc.Encode("2212");
            return enc.A_s;
        });
    };
    const auto classic = [this](bool dos, const std::string& format) {
        return Write([this, dos, format] {
            Dump = {};
            Dump.DumpFormat_s = format;
            DumpRun = {};
            DumpRun.ExportPath = dir.file("report.txt");
            ClassicRunSteps steps;
            steps.DataLister = [](const std::string& work) { DataLister(work); };
            dos ? WriteDosReport(steps) : WriteDefaultReport(steps);
            return vb::ReadFileBytes(DumpRun.ExportPath);
        });
    };
    const ReadBack dump = [this](const std::string& text) {
        Snd = {};
        Index = {};
        Paths.DriveFileName = dir.write("report.txt", text);
        LoadDUMP();
        return static_cast<long>(Snd.PresLvl);
    };
    const auto advanced = [](const std::string& type, const std::string& sheet) {
        return Write([type, sheet] {
            auto& XL = xport::XL;
            XL = {};
            xport::LoadParameterList();
            auto& s = XL.Sel;
            s.NumSelected = 0;
            for (const char* n : {" Sounding Filename", " Sounding Information", " Sounding ICAO Identifier",
                                  " Sounding WMO Number", " Station Elevation"}) {
                const long e = ++s.NumSelected;
                s.SelName(e) = n;
                xport::FindData(n, s.SelKind(e), s.SelLabel(e), s.SelUnits(e), s.SelMode(e), s.SelDecimals(e),
                                s.SelOptionsRef(e));
            }
            XL.Set.ExportType = type;
            XL.Set.SheetFormat = sheet;
            std::string out;
            xport::DataExporter(out);
            if (type == "Spreadsheet") {
                xport::WriteRow(out, xport::Labels(XL.HeaderLabels));
                xport::WriteRow(out, XL.RecordValues);
            }
            return out;
        });
    };
    const Write section = [] {
        vb::ItemWriter out;
        WriteSegment(out, BuildSegment(0));
        return out.bytes();
    };
    const ReadBack segment = [](const std::string& text) {
        vb::ItemReader in(text);
        const CrxSegment s = ReadSegment(in, kCrxStamp);
        EXPECT_EQ(s.Info.find_first_of("\r\n\t"), std::string::npos);
        return static_cast<long>(s.PresLvl);
    };

    const struct {
        const char* what;
        Write write;
        ReadBack read;
    } writers[] = {
        {"GSD", gsd, open},
        {"GSD, an aircraft's", acars, nullptr},
        {"BUFKIT", bufkit, open},
        {"STANAG METCM header", stanag, nullptr},
        {"coded TEMP, land station", coded("Land"), openCoded},
        {"coded TEMP, ship", coded("Ship"), nullptr},
        {"coded TEMP, mobile station", coded("Mobile"), nullptr},
        {"classic export, default report as text", classic(false, "Textfile"), dump},
        {"classic export, default report as spreadsheet", classic(false, "Spreadsheet"), nullptr},
        {"classic export, old DOS format", classic(true, "Textfile"), dump},
        {"Advanced export as text", advanced("Textfile", "CSV"), nullptr},
        {"Advanced export as CSV", advanced("Spreadsheet", "CSV"), nullptr},
        {"Advanced export as TSV", advanced("Spreadsheet", "TSV"), nullptr},
        {"section dataset segment", section, segment},
    };
    const std::string source = dir.file("norman.csv");
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        prompts.clear();
        Open(source);
        Texts(false);
        const std::string clean = w.write();
        Open(source);
        Texts(true);
        const std::string raw = w.write();
        ASSERT_FALSE(clean.empty());
        EXPECT_EQ(raw, clean);
        // The reader takes the file and finds its levels (a line end in a GSD header cost it
        // every level; a coded message holds only its standard and significant levels). A
        // reader's box fails the row, not the rows after it.
        if (w.read) {
            try {
                EXPECT_GE(w.read(raw), levels - 1);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                prompts.clear();
            }
        }
    }
}

}  // namespace
}  // namespace velt::test
