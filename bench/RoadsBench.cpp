// Every road a user runs over one sounding, at about the levels of a one-second ascent (3,500)
// and four times as many (14,000): read, analyse, draw, list, export with each exporter, encode
// with each encoder, and the section dataset's segment. Beside each other the two sizes show a
// road whose cost grows faster than its levels: near 4 for a road that reads each level once,
// near 16 for one that searches every level for every level.
//
// The sounding is the Norman profile resampled to n levels, each level carrying its wind (n
// merged levels), analysed once before the timing unless the road is the analysis itself. The
// read is timed on the program's RAW file of that sounding, and on the real Vaisala MW41 export
// of the shared test data (3,450 levels) and a copy densified four times over (each step between
// two kept rows cut in four, pressure by its logarithm).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "app/startup/SupportFiles.h"
#include "bench/BenchGui.h"
#include "bench/BenchScratch.h"
#include "bench/ResampledProfile.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFind.h"
#include "decoders/VaisalaDecoders.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/ReferenceCurves.h"
#include "formats/BufrTables.h"
#include "formats/BufrWriter.h"
#include "formats/NetCdfWriter.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeBUFKIT.h"
#include "output/encoders/EncodeCSV.h"
#include "output/encoders/EncodeGSD.h"
#include "output/encoders/EncodeSTANAG.h"
#include "output/encoders/EncodeWMO.h"
#include "output/export/AdvancedExport.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "output/listings/AnalysesListing.h"
#include "output/listings/CompleteListing.h"
#include "output/listings/FogListing.h"
#include "output/listings/IndicesListing.h"
#include "output/listings/SevereListing.h"
#include "output/listings/StormListing.h"
#include "platform/ImageSurface.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "xsection/CrxFile.h"
#include "xsection/DatasetBuilder.h"

namespace {

using namespace velt;

constexpr long kAscent = 3500, kFourTimes = 14000;

// The program folder, a scratch user folder, the work files, fonts, colours and the background
// curves, as the start-up leaves them; removed when the benchmark ends.
class Folder {
public:
    Folder() : path_(bench::ScratchFolder("velt-roads")) {
        bench::EnsureGuiApplication();
        Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
        Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = Paths.DriveD = Paths.DriveDump = path_;
        Paths.ServerPC = -1;
        static const bool tables = [] {
            MakeWETFile();
            MakeSATFile();
            SetFonts();
            ReverseColors();
            Curves();
            return true;
        }();
        (void)tables;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The resampled sounding of n levels, analysed; false (the benchmark stopped) when the analysis
// did not finish.
bool Analysed(benchmark::State& state, long n) {
    bench::LoadResampled(n);
    Index.NumVelts = 1;
    Snd.WMO_s = "72357";
    Snd.StationID = "OUN";
    Snd.SoundingDTG2 = "DTG: 2011-05-22 12:00:00";
    Snd.VELTINFO = "72357 OUN 2011-05-22 12:00";
    VeltCalc(0);
    if (Words.MSG == "QC-ERROR" || Analysis.AllLvl < n) {
        state.SkipWithError("the analysis did not finish");
        return false;
    }
    return true;
}

void Levels(benchmark::State& state) {
    state.counters["levels"] = static_cast<double>(Analysis.AllLvl);
    state.SetItemsProcessed(state.iterations() * Analysis.AllLvl);
}

// ---- Read ------------------------------------------------------------------------------------

void BM_RoadReadRaw(benchmark::State& state) {
    Folder folder;
    bench::LoadResampled(state.range(0));
    const std::string file = folder.path() + "OUN.RAW";
    if (!SaveRAW(file, 0, 0, 0, 0, 0)) {
        state.SkipWithError("the RAW file was not written");
        return;
    }
    for (auto _ : state) {
        Snd = {};
        Paths.DriveFileName = file;
        LoadRAW("");
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    if (Snd.PresLvl != state.range(0)) state.SkipWithError("the file did not read back");
    state.counters["levels"] = Snd.PresLvl;
}
BENCHMARK(BM_RoadReadRaw)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

// The MW41 export's rows that its reader keeps (pressure falling, height rising), each step
// between two of them cut in `times`.
std::string DensifiedMw41(const std::string& text, int times) {
    std::vector<std::string> lines = SplitLines(text);
    std::string out;
    std::size_t n = 0;
    for (; n < lines.size(); ++n) {
        out += lines[n] + "\r\n";
        if (lines[n].rfind("Elapsed time", 0) == 0) {
            out += lines[++n] + "\r\n";
            ++n;
            break;
        }
    }
    // Fields and the column where each ends, as the export lays them out.
    const int ends[] = {12, 22, 28, 34, 40, 45, 51, 57, 65, 75, 87, 100};
    const int decimals[] = {2, 2, 2, 1, 1, 1, 2, 1, 1, 6, 6, 1};
    std::vector<std::vector<double>> kept;
    std::vector<std::string> keptLines;
    for (; n < lines.size() && lines[n].size() >= 10; ++n) {
        std::istringstream f(lines[n]);
        std::vector<double> v(12);
        for (double& x : v) f >> x;
        if (!kept.empty() && !(std::round(v[2] * 100) < std::round(kept.back()[2] * 100) &&
                               std::round(v[1]) > std::round(kept.back()[1])))
            continue;
        kept.push_back(v);
        keptLines.push_back(lines[n]);
    }
    for (std::size_t k = 0; k < kept.size(); ++k) {
        out += keptLines[k] + "\r\n";
        if (k + 1 == kept.size()) break;
        const std::vector<double>&a = kept[k], &b = kept[k + 1];
        for (int j = 1; j < times; ++j) {
            const double f = static_cast<double>(j) / times;
            std::string line;
            for (int c = 0; c < 12; ++c) {
                double x = a[c] + (b[c] - a[c]) * f;
                if (c == 2) x = std::exp(std::log(a[c]) + (std::log(b[c]) - std::log(a[c])) * f);
                if (c == 7) {
                    double d = b[c] - a[c];
                    if (d > 180) d -= 360;
                    if (d < -180) d += 360;
                    x = std::fmod(a[c] + d * f + 360, 360);
                }
                char field[32];
                std::snprintf(field, sizeof field, "%.*f", decimals[c], x);
                // Right-aligned under its header word; the pressure fills its six columns and
                // follows the height without a blank, as the reader cuts it by columns.
                const long pad = ends[c] - static_cast<long>(line.size()) - static_cast<long>(std::strlen(field));
                line += std::string(static_cast<std::size_t>(std::max(0L, pad)), ' ') + field;
            }
            out += line + "\r\n";
        }
    }
    for (; n < lines.size(); ++n) out += lines[n] + "\r\n";
    return out;
}

void BM_RoadReadMw41(benchmark::State& state) {
    const std::string path =
        (std::filesystem::path(VELT_TESTDATA_DIR) / "vaisala/vaisala_mw41_edt_20200218_2219.txt").string();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("sample not available");
        return;
    }
    Folder folder;
    std::string file = path;
    if (state.range(0) > 1) {
        file = folder.path() + "mw41_densified.txt";
        std::ofstream(file, std::ios::binary) << DensifiedMw41(vb::ReadFileBytes(path), static_cast<int>(state.range(0)));
    }
    InstallVaisalaDecoders();
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(file), 500);
    for (auto _ : state) {
        Paths.DriveFileName = file;
        Paths.DataFileName = "mw41.txt";
        Load.TextArray.redim(1, 500);
        for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = lines[i];
        VaisalaFinder();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    if (Snd.PresLvl < 3000 * state.range(0)) state.SkipWithError("the export did not decode to its levels");
    state.counters["levels"] = Snd.PresLvl;
}
BENCHMARK(BM_RoadReadMw41)->Arg(1)->Arg(4)->ArgNames({"times"})->Unit(benchmark::kMillisecond);

// ---- Analyse and draw ------------------------------------------------------------------------

void BM_RoadAnalyse(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        state.PauseTiming();
        bench::LoadResampled(state.range(0));
        ForgetSaturatedSolves();
        state.ResumeTiming();
        VeltCalc(0);
        benchmark::DoNotOptimize(std::as_const(Analysis.CAPEplus));
    }
    if (Words.MSG == "QC-ERROR" || Analysis.AllLvl < state.range(0)) state.SkipWithError("the run did not finish");
    Levels(state);
}
BENCHMARK(BM_RoadAnalyse)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

void BM_RoadDraw(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    platform::ImageSurface image(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = &image;
    for (auto _ : state) {
        Graph("");
        benchmark::DoNotOptimize(image.image().constBits());
    }
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
    Levels(state);
}
BENCHMARK(BM_RoadDraw)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

// ---- List ------------------------------------------------------------------------------------

// The listings window's tabs, each written to its work file and read back.
void BM_RoadList(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(1))) return;
    const long tab = state.range(0);
    for (auto _ : state) {
        switch (tab) {
            case 0: benchmark::DoNotOptimize(LoadComplete().text.size()); break;
            case 1: benchmark::DoNotOptimize(LoadAnalyses().size()); break;
            case 2: benchmark::DoNotOptimize(LoadIndices().size()); break;
            case 3: benchmark::DoNotOptimize(LoadStormTable().size()); break;
            case 4: benchmark::DoNotOptimize(LoadFogTable().size()); break;
            default: {
                const WeatherListing w = LoadWeather();
                benchmark::DoNotOptimize(&w);
                break;
            }
        }
    }
    Levels(state);
}
BENCHMARK(BM_RoadList)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {kAscent, kFourTimes}})
    ->ArgNames({"tab", "levels"})
    ->Unit(benchmark::kMillisecond);

// ---- Export ----------------------------------------------------------------------------------

void BM_RoadExportStandard(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    Dump = {};
    Dump.DumpFormat_s = "Textfile";
    Dump.DumpCAT = Dump.DumpIce = Dump.DumpBolt = -1;
    ClassicRunSteps steps;
    steps.DataLister = [](const std::string& work) { DataLister(work); };
    for (auto _ : state) {
        DumpRun = {};
        DumpRun.ExportPath = folder.path() + "report.txt";
        WriteDefaultReport(steps);
    }
    Levels(state);
}
BENCHMARK(BM_RoadExportStandard)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

// Every parameter of the advanced export as a spreadsheet row, then every element's rows.
void BM_RoadExportAdvanced(benchmark::State& state) {
    using namespace xport;
    Folder folder;
    if (!Analysed(state, state.range(1))) return;
    XL = {};
    const bool elements = state.range(0) != 0;
    if (elements) {
        LoadElementList();
        auto& e = XL.Elem;
        for (long i = 1; i <= XL.NumElements; ++i) {
            e.ElemName(i) = XL.ElementNames(i);
            FindElementData(e.ElemName(i), e.ElemKind(i), e.ElemLabel(i), e.ElemUnits(i), e.ElemMode(i),
                            e.ElemDecimals(i), e.ElemOptionsRef(i));
        }
        XL.NumSelElements = XL.NumElements;
        XL.Set.ExportType = "Spreadsheet";
        XL.SoundingCounter = 1;
    } else {
        LoadParameterList();
        auto& s = XL.Sel;
        for (long e = 1; e <= kCatalogueSize; ++e) {
            s.SelName(e) = XL.ParamNames(e);
            FindData(s.SelName(e), s.SelKind(e), s.SelLabel(e), s.SelUnits(e), s.SelMode(e), s.SelDecimals(e),
                     s.SelOptionsRef(e));
        }
        s.NumSelected = kCatalogueSize;
        XL.Set.ExportType = "Spreadsheet";
        XL.Set.SheetFormat = "CSV";
    }
    for (auto _ : state) {
        std::string out;
        if (elements) {
            ExportElements(out);
            benchmark::DoNotOptimize(XL.ElementTable.data());
        } else {
            XL.SoundingCounter = 0;
            DataExporter(out);
        }
        benchmark::DoNotOptimize(out.data());
    }
    Levels(state);
}
BENCHMARK(BM_RoadExportAdvanced)
    ->ArgsProduct({{0, 1}, {kAscent, kFourTimes}})
    ->ArgNames({"elements", "levels"})
    ->Unit(benchmark::kMillisecond);

// ---- Encode ----------------------------------------------------------------------------------

void BM_RoadEncodeWmo(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    WMOEncoder enc;
    for (auto _ : state) {
        enc.Encode("2212");
        benchmark::DoNotOptimize(enc.A_s.data());
    }
    Levels(state);
}
BENCHMARK(BM_RoadEncodeWmo)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

void BM_RoadEncodeCsv(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    for (auto _ : state) {
        EncodeCSV csv;
        std::string out;
        csv.EncodeCSVheader(out, "", "", "", "");
        csv.EncodeCSVdata(out, "", "");
        benchmark::DoNotOptimize(out.data());
    }
    Levels(state);
}
BENCHMARK(BM_RoadEncodeCsv)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

void BM_RoadEncodeGsd(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    for (auto _ : state) {
        gsd::LoadGSDheaderData();
        gsd::EncodeGSDdata();
        gsd::EncodeGSDheader();
        benchmark::DoNotOptimize(Export.A_s.data());
    }
    state.counters["lines"] = Gsd.LastLineIndex + 1;
    Levels(state);
}
BENCHMARK(BM_RoadEncodeGsd)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

void BM_RoadEncodeBufkit(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    for (auto _ : state) {
        Bufkit = {};
        EncodeBUFKITheader();
        EncodeBUFKITdata();
        EncodeBUFKITsurface();
        benchmark::DoNotOptimize(Export.A_s.data());
    }
    Levels(state);
}
BENCHMARK(BM_RoadEncodeBufkit)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

void BM_RoadEncodeStanag(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    LoadStanagTables();
    StanagBoxes boxes;
    boxes.fill(true);
    for (auto _ : state) {
        const std::vector<std::string> messages = BuildTickedMessages(boxes, true);
        benchmark::DoNotOptimize(messages.data());
    }
    Levels(state);
}
BENCHMARK(BM_RoadEncodeStanag)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

void BM_RoadEncodeBufr(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    BufrTableCheck();
    bufr::LoadTableB();
    bufr::LoadTableD();
    for (auto _ : state) {
        bufr::Writer = {};
        bufr::Writer.EncodeFrom = 1;
        bufr::Writer.EncodeTo = 1;
        bufr::Writer.MessageNum = 3;
        bufr::PutSection3();
        bufr::PutSection4();
        benchmark::DoNotOptimize(bufr::Writer.Out.Bytes().data());
    }
    Levels(state);
}
BENCHMARK(BM_RoadEncodeBufr)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

// The netCDF encoder's text, which its outside generator then turns into the binary file.
void BM_RoadEncodeNetCdf(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    const netcdf::AwipsBoxes boxes{"KOUN", "72357", "2011-05-22 12:00:00"};
    for (auto _ : state) {
        const std::optional<std::string> text = netcdf::EncodeAWIPS(boxes);
        benchmark::DoNotOptimize(text->data());
    }
    Levels(state);
}
BENCHMARK(BM_RoadEncodeNetCdf)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

// ---- The section dataset ---------------------------------------------------------------------

// One sounding's segment built and laid out as its work file holds it. The builder rounds some
// analysis arrays in place, as it does in the program, so every iteration after the first works
// on the rounded values.
void BM_RoadSectionSegment(benchmark::State& state) {
    Folder folder;
    if (!Analysed(state, state.range(0))) return;
    Words.LoadType_s = "VELTCROS";
    for (auto _ : state) {
        const CrxSegment s = BuildSegment(0);
        vb::ItemWriter out;
        WriteSegment(out, s);
        benchmark::DoNotOptimize(out.bytes().data());
    }
    Words.LoadType_s.clear();
    Levels(state);
}
BENCHMARK(BM_RoadSectionSegment)->Arg(kAscent)->Arg(kFourTimes)->Unit(benchmark::kMillisecond);

}  // namespace
