// The Vaisala recogniser: the second recogniser of the load road, run when DataFinders has found
// nothing. Its tests look at lines 1 to 50 of the file (Load.TextArray) for the marks of the
// files Vaisala ground systems write; they overlap, so their order decides (an EDT map line near
// the top is an EDT listing, one lower down an EDT archive; the listing tests share keys and
// differ by window, fourth key and exact total). Every test but the ozone refusal sets the file's
// class and data type and runs the reader registered for the type.
#include <string>
#include <vector>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderFind.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/VaisalaDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

using namespace finder;
namespace st = platform::style;

constexpr int kOzoneRefusal = 10;
constexpr int kListing = 15;
constexpr int kText = 19;

// The Vaisala text listing by its first line: 62 characters with the first "." at 24 (layout
// 1), or 36 with it at 16 (layout 2); 0 for neither.
int TextLayout(const std::string& line1) {
    const long dot = vb::InStr(line1, ".");
    if (vb::Len(line1) == 62 && dot == 24) return 1;
    if (vb::Len(line1) == 36 && dot == 16) return 2;
    return 0;
}
bool IsText(const FileHeadView& h, long n) { return TextLayout(h(n)) != 0; }

// The older EDT listing names its station on line 2 or line 3 (counted once).
bool StationNameBelow(const FileHeadView& h, long) { return BeginsWith(h(2), "Station Name") || BeginsWith(h(3), "Station Name"); }

FinderTest V(int number, std::string dataType, std::vector<Probe> probes, std::string decoder, bool determining = false) {
    FinderTest t;
    t.number = number;
    t.dataType = std::move(dataType);
    t.fileFormat = "RAW";
    t.probes = std::move(probes);
    t.decoder = std::move(decoder);
    if (determining) t.status = "Determining file type . . .";
    return t;
}

std::vector<FinderTest> BuildVaisalaTable() {
    const std::string map = "Information about map: ";
    std::vector<FinderTest> t;
    t.push_back(V(1, "Vaisala RS41SG", {PerPass(10, 20, {Has(0, "Sonde type"), Has(0, "RS41-SG")}, {2})}, "LoadVaisalaRS41SG"));
    t.push_back(V(2, "Vaisala MW", {PerPass(1, 10, {Has(0, "Balloon release date and time"), Has(4, "Software version")}, {2})}, "LoadVaisalaMW"));
    // The MW41 exports in use: the system line names "MW41" and the release line stands in the
    // same head, however many lines lie between it and "Software version".
    t.push_back(V(2, "Vaisala MW",
                  {Total(1, 10, {HasAll(0, {"System trademark and model", "MW41"}).Once(), Has(0, "Balloon release date and time").Once()}, {2})},
                  "LoadVaisalaMW"));
    t.push_back(V(3, "Vaisala RS41", {Lines({Has(1, "SynchronizedSoundingData"), Has(2, "SoundingIdPk")}, {2})}, "LoadVaisalaRS41"));
    t.push_back(V(4, "Vaisala Text92", {PerPass(1, 5, {Has(0, "Date:"), Has(0, "Start time:"), Has(0, "Number of probe:")}, {3})}, "LoadVaisalaText92"));
    t.push_back(V(5, "Vaisala WMO", {PerPass(1, 5, {Begins(0, "Launch time   :"), Has(2, "Hght  Press")}, {2})}, "LoadVaisalaWMO"));
    t.push_back(V(6, "Vaisala EOL", {PerPass(1, 5, {Has(0, "EOL Sounding Format/")}, {1})}, "LoadVaisalaEOL"));
    t.push_back(V(7, "Vaisala EDT", {PerPass(1, 5, {HasAny(0, {map + "EDT", map + "FLEDT"})}, {1})}, "LoadVaisalaEDT"));
    t.push_back(V(8, "Vaisala EDT_GPS", {PerPass(1, 12, {Has(0, "EDT LEVEL OUTPUT with GPS Lat, Long, Alt")}, {1})}, "LoadVaisalaEDT_GPS"));
    t.push_back(V(9, "Vaisala EDTarchive", {PerPass(1, 20, {Has(0, map + "EDT")}, {1})}, "LoadVaisalaEDT"));
    t.push_back(V(kOzoneRefusal, "", {PerPass(1, 10, {Is(0, map + "CALC_OZONE").Trimmed()}, {1})}, ""));
    t.push_back(V(11, "Vaisala GAUS", {PerPass(1, 5, {Has(0, "GAUS-T01 STA"), Has(1, "GAUS-T01 COM")}, {2})}, "LoadVaisalaGAUS"));
    t.push_back(V(12, "Vaisala UMQ",
                  {Total(1, 40, {Has(0, "Station  :"), Has(0, "Location :"), Has(0, "RS-number:"), Has(0, "ft     hPa     degC   degC")}, {4})},
                  "LoadVaisalaUMQ"));
    t.push_back(V(13, "Vaisala PTU",
                  {Total(1, 50, {Has(0, "Station  :"), Has(0, "Location :"), Has(0, "RS-number "), Has(0, "min  s      hPa")}, {4})},
                  "LoadVaisalaPTU"));
    t.push_back(V(14, "Vaisala RS92",
                  {PerPass(1, 10, {Has(0, "Station Name:"), Has(0, "Radiosonde Type:  RS"), Has(1, "Lat"), Has(2, "Lon")}, {4})},
                  "LoadVaisalaRS92"));
    t.push_back(V(kListing, "Vaisala RS",
                  {Total(1, 40,
                         {Has(0, "Station  :"), Has(0, "Location :"), Has(0, "RS-number:"), Has(0, "hPa  degC   % deg"),
                          Has(0, "hPa   degC   %"), Has(0, "hPa    degC      %")},
                         {4})},
                  "LoadVaisalaRS"));
    t.push_back(V(16, "Vaisala AED", {Lines({HasAny(1, {"0 00", "0  0"}).Sets(), Holds(1, ".", 4)}, {2})}, "LoadHiDensity", true));
    t.push_back(V(17, "Vaisala Ozozne", {Lines({Has(1, "PTU and CALC_OZONE")}, {1})}, "LoadVaisalaOzone", true));
    t.push_back(V(18, "Vaisala EDT2", {Lines({Begins(1, "RSM").Sets(), Custom(0, StationNameBelow)}, {2})}, "LoadVaisalaEDT2", true));
    t.push_back(V(kText, "Vaisala/Text", {Lines({Custom(1, IsText)}, {1})}, "LoadVaisalaText"));
    return t;
}

}  // namespace

const std::vector<FinderTest>& VaisalaTable() {
    static const std::vector<FinderTest> table = BuildVaisalaTable();
    return table;
}

namespace {

// Test 15's choice by its marks: without "AscRa" an RS listing with relative humidity, with it a
// DigiCORA listing, unless the wide column header makes it an RS listing with dew points.
void ListingChoice(const FileHeadView& h, VaisalaMatch& m) {
    bool ascRa = false, wide = false;
    for (long n = 1; n <= 40; ++n) {
        ascRa = ascRa || Contains(h(n), "AscRa");
        wide = wide || Contains(h(n), "hPa    degC      %");
    }
    if (ascRa && !wide) m.dataType = "Vaisala Digicora";
    else m.mode = ascRa ? 1 : 0;
}

std::vector<std::string> HeadLines() {
    std::vector<std::string> lines;
    const long last = Load.TextArray.allocated() ? std::min<long>(Load.TextArray.ubound(), 50) : 0;
    for (long n = 1; n <= last; ++n) lines.push_back(Load.TextArray(n));
    return lines;
}

}  // namespace

VaisalaMatch FindVaisalaFormat(const FileHeadView& head) {
    for (const FinderTest& t : VaisalaTable()) {
        if (!TestHits(t, head)) continue;
        VaisalaMatch m{t.number, t.dataType, 0};
        if (t.number == kListing) ListingChoice(head, m);
        if (t.number == kText) m.mode = TextLayout(head(1));
        return m;
    }
    return {};
}

int VaisalaHeadMode() {
    const std::vector<std::string> lines = HeadLines();
    return FindVaisalaFormat(FileHeadView(lines, Paths.DataFileName)).mode;
}

void VaisalaFinder() {
    WHATSUB("VaisalaFinder");
    Words.MSG.clear();
    Snd.DataForm_s.clear();
    const std::vector<std::string> lines = HeadLines();
    const FileHeadView head(lines, Paths.DataFileName);
    const VaisalaMatch m = FindVaisalaFormat(head);
    if (m.number == 0) return;
    if (m.number == kOzoneRefusal) {
        DecoderNotice("Use the MERGE Menu's 'Merge Vaisala Ozone data' option.", st::Information, "Vaisala Ozone Data");
        Paths.DataFileName.clear();
        Words.MSG = "exitsub";
        return;
    }
    Load.FileFormat = "RAW";
    Index.NumVelts = 1;
    Snd.DataForm_s = m.dataType;
    for (const FinderTest& t : VaisalaTable())
        if (t.number == m.number && !t.status.empty()) Progress.ProgressText = t.status;
    if (m.number == kText) Snd.VELTNAME = Paths.DataFileName;
    // A kind whose reader the program does not have is refused by its word, never read as another.
    if (const Reader* reader = FindReader(m.dataType)) (*reader)();
    else RefuseFormat(m.dataType);
    if ((m.dataType == "Vaisala RS92" || m.dataType == "Vaisala RS" || m.dataType == "Vaisala Digicora") && Snd.PresLvl == 0)
        Paths.DataFileName.clear();
    Words.MSG = "loadstop";
}

}  // namespace velt
