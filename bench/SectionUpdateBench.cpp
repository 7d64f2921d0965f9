// The distance update of a section made of every TTAA station of a day's GTS bulletins: the
// bulletin file is listed once and read again for each station, each sounding analysed and
// written, and the dataset joined and reopened, as Auto-Update runs it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "platform/Prompts.h"
#include "xsection/CrxFile.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"
#include "xsection/SectionUpdate.h"

namespace {

namespace fs = std::filesystem;

// A line that opens a TTAA part: "TTAA", the day-hour group, the station number, a blank.
bool Part(const std::string& line) {
    if (line.size() < 17 || line.rfind("TTAA ", 0) != 0 || line[10] != ' ' || line[16] != ' ') return false;
    for (std::size_t i : {5u, 6u, 7u, 8u, 9u, 11u, 12u, 13u, 14u, 15u})
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

// The stations of the file's TTAA parts, each once, in the order of the file.
std::vector<std::string> TtaaStations(const std::string& bytes) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!Part(line)) continue;
        const std::string station = line.substr(11, 5);
        if (seen.insert(station).second) out.push_back(station);
    }
    return out;
}

// A segment standing for the station's sounding as the dataset recorded it.
velt::CrxSegment Station(const std::string& number, long k) {
    velt::CrxSegment s;
    s.DataForm = "CODED";
    s.Name = "gts.txt";
    s.Info = number + " - STATION  at 06/0000Z";
    s.PresLvl = 2;
    s.WindLvl = 1;
    s.AllLvl = 1;
    s.Lat = 20 + 0.5 * static_cast<double>(k);
    s.LatHem = "N";
    s.Lon = 97.4;
    s.LonHem = "W";
    for (int j = 0; j < 2; ++j) {
        velt::CrxLevel l;
        l.PRS = 1000.0f - 500.0f * static_cast<float>(j);
        l.TMP = 25.0f - 30.0f * static_cast<float>(j);
        l.DPT = 15.0f - 30.0f * static_cast<float>(j);
        s.Levels.push_back(l);
    }
    s.Winds.push_back({0.0, 180, 10.0f, 0, 0, 0});
    s.Merged.push_back({0, "", "", ""});
    return s;
}

}  // namespace

static void BM_UpdateDistanceEveryTtaaStation(benchmark::State& state) {
    const std::string gts = (fs::path(VELT_TESTDATA_DIR) / "temp/gts_TEMP_PILOT_part1.txt").string();
    if (!fs::exists(gts)) {
        state.SkipWithError("sample not available");
        return;
    }
    const std::string folder = velt::bench::ScratchFolder("velt-bench-update");
    fs::copy_file(gts, folder + "gts.txt");
    const std::vector<std::string> stations = TtaaStations(vb::ReadFileBytes(gts));
    velt::Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    velt::Paths.DriveUser = velt::Paths.DriveConfigs = velt::Paths.DriveX = folder;
    velt::CrxHeader h;
    h.Creator = "VELT 6.9";
    h.Stamp = "6946/XS01";
    h.Folder = folder;
    h.Method = "DISTANCE";
    h.FilesIncluded = velt::FilesIncludedText(static_cast<long>(stations.size()));
    vb::ItemWriter out;
    velt::WriteHeader(out, h);
    for (std::size_t k = 0; k < stations.size(); ++k) velt::WriteSegment(out, Station(stations[k], static_cast<long>(k)));
    out.save(folder + "gts.crx");

    // Nobody answers: the completion message takes its default.
    platform::ScriptedPrompts quiet(false);
    platform::ScopedPrompts scoped(quiet);
    for (auto _ : state) {
        velt::Words.DataSet_s = "gts.crx";
        velt::CrossSection_Initialize();
        velt::UpdateDistance();
        velt::CrossSection_Initialize();
    }
    if (velt::XUpdate.NewCount != static_cast<long>(stations.size()) || velt::Words.DataSet_s.empty())
        state.SkipWithError("the section was not renewed whole");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(stations.size()));
    state.SetLabel(std::to_string(stations.size()) + " stations");
    velt::Section = {};
    fs::remove_all(folder);
}
BENCHMARK(BM_UpdateDistanceEveryTtaaStation)->Unit(benchmark::kMillisecond);
