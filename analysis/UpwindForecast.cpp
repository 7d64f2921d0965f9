/*
 * Picks the soundings upwind of the current one, samples them onto a shared height grid and blends
 * them into a forecast that replaces the current sounding. SearchNearby drives the first half: it
 * filters the listing by distance, gets the winds of 1 km layers from ComputeLayerWinds, lets
 * ChooseUpwind match bearings against those winds, and has LoadUpwind load, analyse and sample the
 * chosen soundings. The steps share the global Upwind state, and AdvectUpwind takes its grids,
 * ranges and layer lists from there, so a search has to come first. Loading works through the
 * global current sounding: LoadUpwind sets the main one aside and restores it, while AdvectUpwind
 * overwrites it.
 */
#include "analysis/UpwindForecast.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "analysis/GreatCircle.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/StormMotion.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLookups.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/SelectorListing.h"
#include "sounding/SoundingIndex.h"
#include "sounding/VsfFile.h"

namespace velt {

namespace {

constexpr double kPi = 3.14159265358979;
const std::string kDegreeSign = "\xB0";
const char* const kTableHeader1 = "    #          Sounding                        Bearing Range(km)(nm)";
const char* const kTableHeader2 = "-----  --------------------------------------- ------- --------------";
constexpr long kTableTextWidth = 39;

void Beep() { platform::CurrentServices().Beep(); }
// The percentage is stored in Upwind even when no callback is given. It is a truncated whole
// number, so 2 of 3 gives 66, and a whole of 0 gives 0 instead of a division by zero.
void Show(const UpwindProgress& progress, long part, long whole) {
    Upwind.SearchProgress = whole > 0 ? static_cast<int>(part * 100 / whole) : 0;
    if (progress) progress(Upwind.SearchProgress);
}

std::string Id(const std::string& line) { return vb::Left(line, kIdentifierLength); }

// A value wider than the column is written in full, not cut, so it pushes the rest of the row to
// the right.
std::string RightAligned(long value, std::size_t width) {
    std::string s = std::to_string(value);
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// One row of the printable table.
std::string TableRow(long number, const std::string& line, int16_t bearing, int16_t rangeKm) {
    // The text is cut or padded to exactly 39 characters so the columns line up. With the
    // 5-character number and two blanks before it, the identifier starts at character 8, where
    // MarkUpwindTable looks for it.
    std::string text = vb::Left(line, kTableTextWidth);
    text.resize(kTableTextWidth, ' ');
    return RightAligned(number, 5) + "  " + text + " " + RightAligned(bearing, 5) + kDegreeSign + " " +
           RightAligned(rangeKm, 6) + RightAligned(vb::CInt(rangeKm / kForecastKmPerNm), 6);
}

bool IsUpwind(const std::string& id) {
    for (long k = 1; k <= Upwind.NumUpwind; ++k)
        if (Upwind.UpwindStn(k) == id) return true;
    return false;
}

// Several layers can choose the same sounding. It enters this combined list once, so LoadUpwind
// loads it once, while the lists of the layers keep their own entries.
void AppendUpwind(const std::string& id) {
    if (IsUpwind(id)) return;
    ++Upwind.NumUpwind;
    Upwind.UpwindStn.redimPreserve(Upwind.NumUpwind);
    Upwind.UpwindStn(Upwind.NumUpwind) = id;
}

// The smallest angle between a bearing and a direction, in degrees (0..180): a sector is folded
// at north, so a wind from 355 takes a sounding at bearing 5.
int AngleBetween(int bearing, int direction) {
    // The remainder of a negative number is negative in C++, hence the added 360. Bearing 5
    // against direction 355 gives -350, then 10; bearing 200 against 10 gives 190, which folds to
    // 170.
    const int d = ((bearing - direction) % 360 + 360) % 360;
    return d > 180 ? 360 - d : d;
}

}  // namespace

std::string ForecastWorkFolder() { return Paths.DriveUser + std::string(kForecastHodoFolder) + "/"; }

std::string MainIdentifier(const std::string& info) {
    // Five zeros and 8 characters make up the usual 13, so the result can be compared directly
    // with the identifiers cut from the listing lines.
    if (vb::Left(info, 4) == "SHIP") return "00000" + vb::Mid(info, 5, 8);
    return Id(info);
}

// Entry 0 of LayerUpwind is a placeholder, as layers count from 1. A layer outside the list, or a
// call before any search, gives 0.
long LayerUpwindCount(long L) {
    if (L < 0 || L >= static_cast<long>(Upwind.LayerUpwind.size())) return 0;
    return static_cast<long>(Upwind.LayerUpwind[static_cast<std::size_t>(L)].size());
}

// ---- The search ----------------------------------------------------------------------------------

bool SearchNearby(const UpwindProgress& progress) {
    WHATSUB("SearchNearby");
    UpwindSearchState& u = Upwind;
    // 1.
    u.NearbyCount = 0;
    u.MainListLine.clear();
    u.NumLayers = 0;
    u.NumUpwind = 0;
    u.UpwindStn.erase();
    u.LayerUpwind.assign(1, {});
    std::unordered_set<std::string> seen;
    const int16_t quiet = Modes.ForecastMode;
    Modes.ForecastMode = -1;
    // The destructor puts the earlier ForecastMode back on every way out of the search, including
    // the early return and an exception.
    struct QuietBack {
        int16_t v;
        ~QuietBack() { Modes.ForecastMode = v; }
    } quietBack{quiet};
    // 2. and 3.
    const std::string mainId = MainIdentifier(Snd.VELTINFO);
    // Signed degrees for the great circle: north and east are positive here. The stored longitudes
    // are negated further down.
    const double mainLat = Snd.LatHem == "N" ? Snd.LatDM : -Snd.LatDM;
    const double mainLon = Snd.LonHem == "E" ? Snd.LonDM : -Snd.LonDM;

    // 4.
    const std::string folder = ForecastWorkFolder();
    std::string listing;
    bool listed = true;
    try {
        listing = vb::ReadFileBytes(vb::ResolvePath(folder + std::string(kMainListingFileName)));
    } catch (const vb::RuntimeError&) {
        listed = false;
    }
    if (!listed) {
        // The report names the listing that is missing, not the sounding file that is loaded.
        ErrorsOnFile(53, 0, folder + std::string(kMainListingFileName));
        // The arrays still get one element each, so that code reading entry 1 finds valid bounds
        // after a failed search.
        u.NearbyStn.redim(1);
        u.NearbyLat.redim(1);
        u.NearbyLon.redim(1);
        u.NearbyBrg.redim(1);
        u.NearbyRng.redim(1);
        u.LayerNoData.redim(0);
        return false;
    }
    // The listing holds every sounding of the file, also while the list shows only the
    // filtered ones: the arrays and the progress count all of them.
    const long inFile = Sys.FilterListingOn == -1 && Selector.NumVeltsAll > 0 ? Selector.NumVeltsAll : Index.NumVelts;
    const long soundings = std::max<long>(inFile, 1);
    // One element more than the soundings, because entry 1 is reserved for the main sounding and
    // the nearby ones start at 2.
    u.NearbyStn.redim(soundings + 1);
    u.NearbyLat.redim(soundings + 1);
    u.NearbyLon.redim(soundings + 1);
    u.NearbyBrg.redim(soundings + 1);
    u.NearbyRng.redim(soundings + 1);
    vb::ItemWriter inRange, table;
    table.writeText(kTableHeader1).endLine().writeText(kTableHeader2).endLine();

    // 5.
    vb::ItemReader in{std::move(listing)};
    while (!in.atEndOfItems()) {
        const long number = in.readLong();
        const std::string line = in.readString();
        const double lat = in.readDouble();
        const std::string latHem = in.readString();
        const double lon = in.readDouble();
        const std::string lonHem = in.readString();
        const std::string id = Id(line);
        // Of several lines with the same identifier the first one counts. The main sounding is
        // never entered in this set; its own test below keeps its first line for LoadUpwind and
        // leaves it out of the nearby ones.
        if (seen.count(id)) continue;
        if (id == mainId) {
            if (u.MainListLine.empty()) u.MainListLine = line;
            continue;
        }
        seen.insert(id);
        const double candLat = latHem == "S" ? -lat : lat;
        const double candLon = lonHem == "W" ? -lon : lon;
        const GreatCircle g = GreatCircleDistance(mainLat, mainLon, candLat, candLon);
        // A sounding exactly at the range limit still counts as nearby.
        if (g.km <= Sys.ForecastRangeKm) {
            ++u.NearbyCount;
            const long at = u.NearbyCount + 1;
            // The sizing rests on the index count, not on the lines actually read, so a listing
            // with more lines than that makes the arrays grow here.
            if (at > u.NearbyStn.ubound()) {
                for (auto* a : {&u.NearbyLat, &u.NearbyLon}) a->redimPreserve(at);
                u.NearbyStn.redimPreserve(at);
                u.NearbyBrg.redimPreserve(at);
                u.NearbyRng.redimPreserve(at);
            }
            // LoadUpwind reads these four items back in this order: number, line, range, bearing.
            // A change here has to be made there too.
            inRange.writeWhole(number).writeText(line).writeWhole(g.km).writeWhole(g.ij).endLine();
            table.writeText(TableRow(number, line, g.ij, g.km)).endLine();
            u.NearbyStn(at) = id;
            u.NearbyLat(at) = static_cast<float>(candLat);
            u.NearbyLon(at) = static_cast<float>(-candLon);
            u.NearbyBrg(at) = g.ij;
            u.NearbyRng(at) = g.km;
            // The main sounding's entry is filled when the first nearby one is found. Its range
            // and bearing are not set here; LoadUpwind treats entry 1 as range 0 without reading
            // them.
            if (u.NearbyCount == 1) {
                u.NearbyStn(1) = Id(Snd.VELTINFO);
                u.NearbyLat(1) = static_cast<float>(mainLat);
                u.NearbyLon(1) = static_cast<float>(-mainLon);
            }
        }
        Show(progress, u.NearbyCount, soundings);
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    inRange.save(folder + kInRangeFile);
    table.save(folder + kInRangeTableFile);

    // 6.
    const long top = u.NearbyCount + 1;
    u.NearbyStn.redimPreserve(top);
    u.NearbyLat.redimPreserve(top);
    u.NearbyLon.redimPreserve(top);
    u.NearbyBrg.redimPreserve(top);
    u.NearbyRng.redimPreserve(top);
    // The layer winds must be known before the choice, which compares bearings with them. Both
    // work files are already saved by now, as marking and loading read them back.
    ComputeLayerWinds(progress);
    ChooseUpwind(progress);

    // 7.
    if (u.NumUpwind == 0) {
        Beep();
    } else {
        // A single row needs no sorting, so the table is marked only from two nearby soundings on.
        if (u.NearbyCount > 1) MarkUpwindTable();
        LoadUpwind(progress);
        SaveUpwindChoice();
    }
    // 8.
    u.SearchProgress = 0;
    return true;
}

void ComputeLayerWinds(const UpwindProgress& progress) {
    UpwindSearchState& u = Upwind;
    u.NumLayers = 0;
    if (Snd.WindLvl < 1) return;
    // 1.
    const int16_t layers = vb::CInt((Snd.HGT(Snd.WindLvl) + 500) / 1000);
    if (layers <= 0) return;
    u.LayerWind.redim(layers, 2);
    std::vector<bool> received(static_cast<std::size_t>(layers) + 1, false);
    // A limit of 0 stands for 100 mb. Layers whose top lies at a lower standard pressure get no
    // wind.
    const double topPres = Cfg.MBLimit == 0 ? 100 : Cfg.MBLimit;
    long last = layers;
    // 2.
    for (long L = 1; L <= last; ++L) {
        if (StandardPressure(static_cast<double>(L) * 1000, "METER") >= topPres) {
            int16_t count = 0;
            float mu = 0, mv = 0;
            MeanWind(static_cast<double>(L), static_cast<double>(L - 1), count, mu, mv, "");
            if (count == 0) {
                // The first layer without any wind ends the run. Since pressure falls with height,
                // the layers that did receive a wind are therefore 1 to n without gaps, and the
                // count taken at the end can serve as the highest layer number.
                last = L - 1;
                Beep();
                break;
            }
            const WindVector w = UV(mu, mv);
            u.LayerWind(L, 1) = w.dir;
            // The speed is held at 5 knots or more, so a nearly calm layer still has some run in
            // the advection.
            u.LayerWind(L, 2) = vb::CInt(std::max(w.spd, 5.0));
            received[static_cast<std::size_t>(L)] = true;
        }
        Show(progress, L, layers);
    }
    // 3. The surface layer borrows from the layer above it.
    if (last >= 2 && received[2]) {
        // The direction is taken over whole and the speed is weighted two to one for the surface
        // layer: 10 knots below 20 knots gives (2 * 10 + 20) / 3 = 13.3, stored as 13.
        u.LayerWind(1, 1) = u.LayerWind(2, 1);
        u.LayerWind(1, 2) = vb::CInt((2.0 * u.LayerWind(1, 2) + u.LayerWind(2, 2)) / 3);
    }
    // 4.
    int16_t n = 0;
    for (long L = 1; L <= last; ++L)
        if (received[static_cast<std::size_t>(L)]) ++n;
    u.NumLayers = n;
}

void ChooseUpwind(const UpwindProgress& progress) {
    UpwindSearchState& u = Upwind;
    // 1.
    u.LayerUpwind.assign(static_cast<std::size_t>(u.NumLayers) + 1, {});
    u.LayerNoData.redim(u.NumLayers);
    u.UpwindStn.erase();
    u.NumUpwind = 0;
    int w = 10;
    const double range = Sys.ForecastRangeKm;
    // 2.
    for (long L = 1; L <= u.NumLayers; ++L) {
        if (u.LayerWind(L, 2) < 0.5) continue;
        auto& list = u.LayerUpwind[static_cast<std::size_t>(L)];
        for (;;) {
            for (long n = 2; n <= u.NearbyCount + 1; ++n) {
                const double r = u.NearbyRng(n);
                // The allowed angle on either side of the wind narrows with distance. With w at 10
                // and a range of 400 km, a sounding at 90 km may be 40 degrees off, one at 150 km
                // 30, one at 250 km 20 and one at 350 km 10.
                const int half = r < 0.25 * range ? 4 * w : r < 0.5 * range ? 3 * w : r < 0.75 * range ? 2 * w : w;
                if (AngleBetween(u.NearbyBrg(n), u.LayerWind(L, 1)) > half) continue;
                list.push_back(u.NearbyStn(n));
                AppendUpwind(u.NearbyStn(n));
            }
            // An empty layer is tried again with w at 15, 20 and finally 25, which opens the
            // sector to 100 degrees close by and 25 degrees far out. If nothing is found even
            // then, the list stays empty. The next layer starts from 10 again.
            if (list.empty() && w < 25) {
                w += 5;
                continue;
            }
            break;
        }
        w = 10;
        u.MaxLayerUpwind = std::max<long>(u.MaxLayerUpwind, static_cast<long>(list.size()));
        Show(progress, L, u.NumLayers);
    }
}

void MarkUpwindTable() {
    const std::string path = ForecastWorkFolder() + kInRangeTableFile;
    vb::ItemReader in{vb::ReadFileBytes(vb::ResolvePath(path))};
    std::string head1 = in.readString(), head2 = in.readString();
    std::vector<std::string> rows;
    while (!in.atEndOfItems()) rows.push_back(in.readString());
    auto replaceHead = [](std::string& s, const char* six) { s = six + (s.size() > 6 ? s.substr(6) : std::string()); };
    replaceHead(head1, "Upwind");
    replaceHead(head2, "------");
    // The six characters replaced are the listing number and one blank, so the numbers are gone
    // from the finished table. The new heads are also six characters long, which leaves the
    // identifier at character 8 for the sort below.
    for (std::string& row : rows) replaceHead(row, IsUpwind(vb::Mid(row, 8, kIdentifierLength)) ? "   *  " : "      ");
    // An exchange sort by identifier: the order of equal identifiers is the exchanges' own.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = i; j < rows.size(); ++j)
            if (vb::Mid(rows[j], 8, kIdentifierLength) < vb::Mid(rows[i], 8, kIdentifierLength)) std::swap(rows[i], rows[j]);
    Upwind.NearbyTable.redim(static_cast<long>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) Upwind.NearbyTable(static_cast<long>(i) + 1) = rows[i];
    vb::ItemWriter out;
    out.writeText(head1).endLine().writeText(head2).endLine();
    for (const std::string& row : rows) out.writeText(row).endLine();
    out.save(path);
}

void SaveUpwindChoice() {
    Upwind.LayerUpwindSaved = Upwind.LayerUpwind;
    Upwind.UpwindStnSaved = Upwind.UpwindStn;
    Upwind.NumUpwindSaved = Upwind.NumUpwind;
}

// ---- The upwind load -----------------------------------------------------------------------------

namespace {

// Makes the sounding of listing line `line` current; false when the loading must end.
bool LoadListed(const std::string& id, const std::string& line, bool& loaded) {
    loaded = false;
    // Two ways to load: other formats are looked up in the sounding index and read by position,
    // while coded files go through their reader with the listing line as the key. The return value
    // tells the caller whether to go on, and `loaded` whether there is a sounding to sample; the
    // two can differ.
    if (Load.FileFormat != form::Coded) {
        for (long t = 1; t <= Index.NumVelts; ++t) {
            if (Id(Index.SoundingList(t)) != id) continue;
            LoadVSF(static_cast<int16_t>(t), Load.RadioScanDataType_s);
            loaded = Words.MSG != "error";
            return true;
        }
        return false;
    }
    const Reader* reader = FindReader(std::string(form::Coded));
    if (!reader) return false;
    ClearData();
    Load.c_s = line;
    Words.MSG.clear();
    (*reader)();
    // The sounding is skipped, but the load goes on with the next one.
    if (Words.MSG == "NoTAorTB") return true;  // no line of the file carries the key
    Words.LoadType_s = "FORECAST";
    VeltLoad();
    Snd.DataForm_s = std::string(form::Coded);
    loaded = true;
    return true;
}

// Sounding k sampled onto the grid from the current (analysed) sounding.
void Sample(long k) {
    UpwindSearchState& u = Upwind;
    long N = 0;
    if (Words.MSG != "QC-ERROR" && Words.MSG != "QC-CANCEL" && Words.ErrorMSG != "Error" && Snd.PresLvl >= 1) {
        const double top = GetHeight(Snd.PRS(Snd.PresLvl));
        // The grid stops one step short of the sounding's top. A top 53000 ft above the station
        // gives N = 52. A failed or cancelled load, or a sounding less than about 2000 ft deep,
        // leaves the row at its "none" markers.
        N = std::max<long>(vb::CInt((top - Snd.ElevF) / 1000) - 1, 0);
    } else {
        Words.MSG.clear();
    }
    if (N <= 0) return;
    N = std::min(N, kUpwindTopLevel);
    for (long n = 0; n <= N; ++n) {
        const double h = n * kGridStepM;
        double P, T, Td;
        // The surface level is copied from the sounding itself instead of being interpolated.
        // Higher levels add the station elevation, since the grid counts from the ground.
        if (n == 0) {
            P = Snd.PRS(1);
            T = Snd.TMP(1);
            Td = Snd.DPT(1);
        } else {
            P = GetPRESS(h + Snd.ElevM);
            T = GetTEMP(P, 1, 0);
            Td = GetTEMP(P, 2, 0);
        }
        // The profile's missing markers are the grid's "none".
        if (T >= kUpwindNone) T = kUpwindNone;
        if (Td >= kUpwindNone) Td = kUpwindNone;
        float wu = kUpwindNone, wv = kUpwindNone;
        // Above the highest wind level the markers stay, so no wind is carried upward beyond the
        // data.
        if (Snd.WindLvl > 1 && h <= Snd.HGT(Snd.WindLvl)) {
            int16_t dir = kNoWindDir;
            float spd = kNoWindSpd;
            double ignored = 0;
            GetWIND(vb::CInt(P), 0, dir, spd, ignored, "");
            if (dir != kNoWindDir && spd != kNoWindSpd) {
                // The components point to where the wind comes from, without the usual minus sign:
                // 20 knots from 270 gives wu = -20 and wv = 0. AdvectUpwind passes their averages
                // to UV with this sign.
                wu = static_cast<float>(spd * std::sin(dir * kPi / 180));
                wv = static_cast<float>(spd * std::cos(dir * kPi / 180));
            }
        }
        u.UpPRS(k, n) = static_cast<float>(P);
        u.UpTMP(k, n) = static_cast<float>(T);
        u.UpDPT(k, n) = static_cast<float>(Td);
        u.UpU(k, n) = wu;
        u.UpV(k, n) = wv;
    }
}

}  // namespace

void LoadUpwind(const UpwindProgress& progress) {
    WHATSUB("LoadUpwind");
    UpwindSearchState& u = Upwind;
    // 1.
    std::vector<std::string> lines{u.MainListLine};
    {
        vb::ItemReader in{vb::ReadFileBytes(vb::ResolvePath(ForecastWorkFolder() + kInRangeFile))};
        while (!in.atEndOfItems()) {
            in.readLong();
            lines.push_back(in.readString());
            in.readLong();
            in.readLong();
        }
    }
    // 2. The main sounding waits in a quick file; the load's names come back with it.
    std::string keep = kForecastModeFile;
    SaveRAWquick(keep);
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO, dataForm = Snd.DataForm_s,
                      fileFormat = Load.FileFormat, driveFile = Paths.DriveFileName, dataFile = Paths.DataFileName;
    const long soundingNum = Index.SoundingNum;
    // Runs after a normal load as well as after an exception, so the main sounding is current
    // again either way. The names are assigned after LoadRAWquick so that they hold whatever the
    // quick file brings. A failure to delete that file is ignored.
    auto putBack = [&] {
        LoadRAWquick(kForecastModeFile);
        Snd.VELTNAME = name;
        Snd.VELTINFO = info;
        Snd.DataForm_s = dataForm;
        Load.FileFormat = fileFormat;
        Paths.DriveFileName = driveFile;
        Paths.DataFileName = dataFile;
        Index.SoundingNum = soundingNum;
        Words.LoadType_s.clear();
        std::error_code ignored;
        std::filesystem::remove(vb::ResolvePath(Paths.DriveUser + kForecastModeFile), ignored);
    };
    try {
        // 3.
        for (auto* g : {&u.UpPRS, &u.UpTMP, &u.UpDPT, &u.UpU, &u.UpV}) g->redim(u.NumUpwind, kUpwindTopLevel);
        for (long k = 0; k <= u.NumUpwind; ++k)
            for (long n = 0; n <= kUpwindTopLevel; ++n) {
                // Pressure needs no marker, as AdvectUpwind uses it only where the temperature of
                // the same level is present.
                u.UpTMP(k, n) = u.UpDPT(k, n) = u.UpU(k, n) = u.UpV(k, n) = kUpwindNone;
            }
        u.UpName.redim(u.NumUpwind);
        u.UpRange.redim(u.NumUpwind);
        // 4.
        bool stop = false;
        for (long k = 0; k <= u.NumUpwind && !stop; ++k) {
            const std::string id = k == 0 ? Id(u.MainListLine) : u.UpwindStn(k);
            bool loaded = false;
            for (const std::string& line : lines) {
                if (Id(line) != id) continue;
                if (!LoadListed(id, line, loaded)) {
                    stop = true;
                    break;
                }
            }
            if (stop) break;
            if (loaded) {
                // The analysis has to run before sampling, which reads the analysed current
                // sounding.
                VeltCalc(0);
                Sample(k);
            }
            // A sounding that was skipped still gets its name and range. AdvectUpwind then finds
            // it, and its row of markers adds nothing to the averages.
            u.UpName(k) = id;
            u.UpRange(k) = 0;
            for (long t = 1; t <= u.NearbyCount + 1; ++t)
                if (u.NearbyStn(t) == id) {
                    u.UpRange(k) = t == 1 ? 0 : u.NearbyRng(t);
                    break;
                }
            Words.LoadType_s.clear();
            Show(progress, k, u.NumUpwind);
        }
    } catch (...) {
        putBack();
        throw;
    }
    // 5.
    putBack();
    // The loads in between left the results of another sounding behind, so the restored main
    // sounding is analysed afresh.
    VeltCalc(0);
}

// ---- The advection -------------------------------------------------------------------------------

void AdvectUpwind() {
    WHATSUB("AdvectUpwind");
    UpwindSearchState& u = Upwind;
    // 1.
    const long top = kUpwindTopLevel;
    Snd.PRS.redim(top);
    Snd.TMP.redim(top);
    Snd.DPT.redim(top);
    Snd.HGT.redim(top);
    Snd.DIR.redim(top);
    Snd.SPD.redim(top);
    long presLvl = 0, windLvl = 0;
    u.LayerNoData.redim(u.NumLayers);
    // Weights and weighted sums by grid level. Temperature, dew point and the two wind components
    // have separate weights, so a missing value in one leaves the averages of the others correct;
    // pressure shares the weight of temperature.
    std::vector<double> WT(top + 1), ST(top + 1), SP(top + 1), WD(top + 1), SD(top + 1), WU(top + 1), SU(top + 1),
        WV(top + 1), SV(top + 1);
    const std::string mainId = Id(u.MainListLine);
    auto find = [&](const std::string& id) -> long {
        for (long k = 0; k <= u.NumUpwind; ++k)
            if (k <= u.UpName.ubound() && u.UpName(k) == id) return k;
        return -1;
    };

    // 2.
    long first = 0;
    for (long L = 1; L <= u.NumLayers; ++L) {
        // The highest 1000 ft level within L km. Layer 1 gives 3.28, so it covers levels 0 to 3;
        // layer 2 gives 6.56 and covers 4 to 6; layer 3 covers 7 to 9. `first` moves on after each
        // layer, so no level is averaged twice.
        const long last = std::min<long>(static_cast<long>(std::floor(L / 0.3048)), top);
        const std::vector<std::string> ids =
            L < static_cast<long>(u.LayerUpwind.size()) ? u.LayerUpwind[static_cast<std::size_t>(L)] : std::vector<std::string>{};
        const long wholeRun = static_cast<long>(u.LayerWind(L, 2)) * FcstClock.ForecastHour;
        // The distance in km that the air travels: 20 knots for 6 hours at a rate of 100 percent
        // is 120 nautical miles, or 222.4 km.
        const double d = wholeRun * static_cast<double>(Sys.AdvectionRate) / 100 * kForecastKmPerNm;
        double maxR = 0, minR = 9999, R = 0;
        for (const std::string& id : ids)
            for (long k = 0; k <= u.NumUpwind; ++k) {
                if (k > u.UpName.ubound() || u.UpName(k) != id) continue;
                const double r = u.UpRange(k);
                maxR = std::max(maxR, r);
                minR = std::min(minR, r);
                // R becomes the range of the farthest upwind sounding that the run d reaches, or
                // of the nearest one if it reaches none. A layer without upwind soundings keeps
                // 9999, so the main sounding alone supplies its values.
                if (r <= d) R = std::max(R, r);
            }
        if (R == 0) R = minR;
        // The air comes from beyond the layer's farthest upwind sounding; the layer is flagged but
        // still computed.
        if (d > maxR && !ids.empty()) u.LayerNoData(L) = 1;

        std::vector<std::string> contributors{mainId};
        contributors.insert(contributors.end(), ids.begin(), ids.end());
        for (const std::string& id : contributors) {
            const long k = find(id);
            if (k < 0) {
                platform::CurrentPrompts().MsgBox(kUpwindErrorText, platform::style::Exclamation, kUpwindErrorTitle);
                continue;
            }
            const double r = u.UpRange(k);
            // Keeps the scale above d, so the main sounding at range 0 retains a small weight. The
            // main sounding leads the list, and the change stays in force for the rest of the
            // layer, so all its weights use the same R.
            if (d > R) R = d + 10;
            // The weight is greatest where a sounding's range equals the run, and soundings beyond
            // R fade faster through the cube. With d = 200 and upwind ranges 150 and 300, R goes
            // from 150 to 210: the main sounding gets 0.048 squared = 0.002, the one at 150 gets
            // 0.762 squared = 0.58 and the one at 300 gets 0.524 cubed = 0.14.
            const double base = 1 - std::fabs(d - r) / R;
            const double w = r > R ? base * base * base : base * base;
            // The cube keeps the sign, so a sounding much too far away comes out negative here and
            // is dropped; squared, it would have gained weight.
            if (w <= 0) continue;
            for (long n = first; n <= last; ++n) {
                if (u.UpTMP(k, n) != kUpwindNone) {
                    WT[n] += w;
                    ST[n] += w * u.UpTMP(k, n);
                    SP[n] += w * u.UpPRS(k, n);
                }
                if (u.UpDPT(k, n) < 900) {
                    WD[n] += w;
                    SD[n] += w * u.UpDPT(k, n);
                }
                if (u.UpU(k, n) != kUpwindNone) {
                    WU[n] += w;
                    SU[n] += w * u.UpU(k, n);
                }
                if (u.UpV(k, n) != kUpwindNone) {
                    WV[n] += w;
                    SV[n] += w * u.UpV(k, n);
                }
            }
        }
        for (long n = first; n <= last; ++n) {
            const double T = WT[n] == 0 ? 999 : vb::RoundAsFormatted(ST[n] / WT[n], 1);
            const double P = WT[n] == 0 ? 0 : vb::RoundAsFormatted(SP[n] / WT[n], 1);
            const double Td = WD[n] == 0 ? 999 : vb::RoundAsFormatted(SD[n] / WD[n], 1);
            // Averaging components avoids the jump at north: winds from 350 and 10 average to
            // north, not to 180.
            const double uu = WU[n] == 0 ? 0 : SU[n] / WU[n];
            const double vv = WV[n] == 0 ? 0 : SV[n] / WV[n];
            WindVector wind = UV(uu, vv);
            if (wind.dir == 0) wind = {360, 0};
            const double dir = vb::RoundAsFormatted(static_cast<double>(wind.dir), 0);
            const double spd = vb::RoundAsFormatted(wind.spd, 0);
            // No contributor had a temperature at this level. The rest of the layer is given up,
            // its winds included, but the next layer is still tried.
            if (P == 0) break;
            ++presLvl;
            Snd.PRS(presLvl) = static_cast<float>(P);
            Snd.TMP(presLvl) = T == 999 ? kMissingDewPoint : static_cast<float>(T);
            Snd.DPT(presLvl) = Td == 999 ? kMissingDewPoint : static_cast<float>(Td);
            if (dir <= 360) {
                ++windLvl;
                Snd.DIR(windLvl) = static_cast<int16_t>(dir);
                Snd.SPD(windLvl) = static_cast<float>(std::max(spd, 0.0));
                // Height above the ground in whole metres; level 3 gives 914.4, stored as 914.
                Snd.HGT(windLvl) = vb::RoundAsFormatted(n * kGridStepM, 0);
            }
        }
        first = last + 1;
    }
    // 3.
    Snd.PresLvl = static_cast<int16_t>(presLvl);
    Snd.WindLvl = static_cast<int16_t>(windLvl);
    // The arrays were sized for the whole grid and are now cut to the levels actually filled.
    Snd.PRS.redimPreserve(presLvl);
    Snd.TMP.redimPreserve(presLvl);
    Snd.DPT.redimPreserve(presLvl);
    Snd.HGT.redimPreserve(windLvl);
    Snd.DIR.redimPreserve(windLvl);
    Snd.SPD.redimPreserve(windLvl);
}

}  // namespace velt
