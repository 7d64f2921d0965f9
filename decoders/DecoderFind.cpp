/*
 * Recognises a raw data file by its first lines and starts the decoder for it. A table of numbered
 * tests, built once by small builder functions, holds the checks of each format; the interpreter
 * counts the checks a file meets and compares the count with those a probe accepts. DataFinders
 * tries the tests in table order and passes the first hit to Hit, which sets the shared load
 * state, runs the listing or the decoder and applies the format's after-rule. The outcome travels
 * in Words.MSG, and an emptied Paths.DataFileName marks a file given up.
 */
#include "decoders/DecoderFind.h"

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "decoders/DecoderContract.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderListings.h"
#include "decoders/DecoderState.h"
#include "decoders/RadiosondeDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"

namespace velt {

// Lines count from 1. A number before the first line or past the last gives an empty line instead
// of an error, so checks may look a few lines ahead in a short file without testing its length.
// The empty string is static because a reference is returned.
const std::string& FileHeadView::operator()(long n) const {
    static const std::string none;
    return n >= 1 && n <= static_cast<long>(lines_.size()) ? lines_[static_cast<std::size_t>(n - 1)] : none;
}

namespace finder {

// ---- The words of the table --------------------------------------------------------------

Check Key(CheckKind kind, long line, std::vector<std::string> keys, bool all) {
    Check c;
    c.kind = kind;
    c.line = line;
    c.keys = std::move(keys);
    c.all = all;
    return c;
}
Check Has(long line, std::string key) { return Key(CheckKind::Contains, line, {std::move(key)}); }
Check HasAny(long line, std::vector<std::string> keys) { return Key(CheckKind::Contains, line, std::move(keys)); }
Check HasAll(long line, std::vector<std::string> keys) { return Key(CheckKind::Contains, line, std::move(keys), true); }
Check Begins(long line, std::string key) { return Key(CheckKind::BeginsWith, line, {std::move(key)}); }
Check BeginsAny(long line, std::vector<std::string> keys) { return Key(CheckKind::BeginsWith, line, std::move(keys)); }
Check Ends(long line, std::string key) { return Key(CheckKind::EndsWith, line, {std::move(key)}); }
Check Is(long line, std::string key) { return Key(CheckKind::Equals, line, {std::move(key)}); }
Check Name(std::string key) { return Key(CheckKind::NameContains, 0, {std::move(key)}); }
// The length checks carry no keys. CheckMet answers them from n before it reaches its key loops,
// where an empty key list would never match.
Check LengthIs(long line, long n) {
    Check c = Key(CheckKind::LengthIs, line, {});
    c.n = n;
    return c;
}
Check LongerThan(long line, long n) {
    Check c = Key(CheckKind::LengthOver, line, {});
    c.n = n;
    return c;
}
// Columns a to b count from 1 and both ends belong to the range, so the key must be b - a + 1
// characters long: 12 to 15 with "Time" compares four characters.
Check CharsAre(long line, long a, long b, std::string key) {
    Check c = Key(CheckKind::CharsAre, line, {std::move(key)});
    c.a = a;
    c.b = b;
    return c;
}
// The count that FindCharacters gives must equal n exactly; a line with more of them fails as
// well.
Check Holds(long line, std::string key, long n) {
    Check c = Key(CheckKind::Holds, line, {std::move(key)});
    c.n = n;
    return c;
}
Check Custom(long line, bool (*f)(const FileHeadView&, long)) {
    Check c = Key(CheckKind::Custom, line, {});
    c.custom = f;
    return c;
}

// A fixed probe makes one pass with index 0. In this and the other probes, counts lists the totals
// that are accepted, and a total above them is a miss just as one below.
Probe Lines(std::vector<Check> checks, std::vector<int> counts) { return {LoopKind::Fixed, 0, 0, std::move(checks), std::move(counts)}; }
// The count restarts at 0 on each pass, so the checks must be met together around one line. The
// first pass that reaches an accepted count ends the probe, and its index is handed on as the
// place of the hit.
Probe PerPass(long from, long to, std::vector<Check> checks, std::vector<int> counts) {
    return {LoopKind::PerPass, from, to, std::move(checks), std::move(counts)};
}
// The count runs on over all passes and is compared once, after the last. The checks may therefore
// be met on different lines, but a word that is repeated adds again unless its check is marked
// Once or Sets.
Probe Total(long from, long to, std::vector<Check> checks, std::vector<int> counts) {
    return {LoopKind::Accumulated, from, to, std::move(checks), std::move(counts)};
}

}  // namespace finder

namespace {

using namespace finder;
namespace st = platform::style;

// An IGRA header and its first data line: a "#" line longer than 23 characters followed by a
// line that begins with 1, 2 or 3 and is 36 (version 1) or 52 (version 2) characters long.
bool IgraPair(const FileHeadView& h, long n) {
    // At the end of the file this is an empty line, which fails the tests below, so a header
    // without data is no hit.
    const std::string& next = h(n + 1);
    return BeginsWith(h(n), "#") && vb::Len(h(n)) > 23 &&
           (BeginsWith(next, "1") || BeginsWith(next, "2") || BeginsWith(next, "3")) &&
           (next.size() == 36 || next.size() == 52);
}

// The InterMet ozonesonde layout around its "Radiosonde number" line n: the launch date and time
// lines above it and the "Time," column header within the few lines below it. A person's name
// set in the recogniser must also be credited on one of the first five lines.
bool OzonesondeLayout(const FileHeadView& h, long n) {
    // Searches the lines before n alone; a launch line at or below the radiosonde number does not
    // count.
    const auto above = [&](const char* key) {
        for (long k = 1; k < n; ++k)
            if (Contains(h(k), key)) return true;
        return false;
    };
    if (!above("Launch Date =") || !above("Launch Time =")) return false;
    bool header = false;
    for (long k = n + 1; k <= n + 3 && !header; ++k) header = Contains(h(k), "Time,");
    if (!header) return false;
    // With no name set, the layout alone decides.
    const std::string& person = Recogniser.OzonePersonName;
    if (person.empty()) return true;
    for (long k = 1; k <= 5; ++k)
        if (Contains(h(k), person)) return true;
    return false;
}

const std::string kDecoding = "Decoding data . . .";
const std::string kDetermining = "Determining file type . . .";

// Fields not given here keep the defaults of FinderTest. The note builders below take a test by
// value and return the changed copy, which is why they can be nested around T.
FinderTest T(int number, std::string dataType, std::string fileFormat, std::vector<Probe> probes, std::string decoder) {
    FinderTest t;
    t.number = number;
    t.dataType = std::move(dataType);
    t.fileFormat = std::move(fileFormat);
    t.probes = std::move(probes);
    t.decoder = std::move(decoder);
    return t;
}

// Note builders.
FinderTest NoName(FinderTest t) { t.setsName = false; return t; }
FinderTest Status(FinderTest t, std::string text = kDecoding) { t.status = std::move(text); return t; }
FinderTest Clears(FinderTest t) { t.clearsOnError = true; return t; }
FinderTest Listed(FinderTest t, Listing l) { t.listing = l; return t; }
// The second group: no VELTNAME, an after-decoder rule, and NumVelts 0 for the listing types.
FinderTest Second(FinderTest t, char rule = 0, Listing l = Listing::None) {
    // Rule and listing are overwritten even when the arguments are left out, so Second has to be
    // applied before a builder such as Listed, or the listing set there is lost.
    t.setsName = false;
    t.rule = rule;
    t.listing = l;
    if (l != Listing::None) t.numVelts = 0;
    return t;
}
FinderTest Logged(FinderTest t, std::vector<std::string> log) { t.log = std::move(log); return t; }

// The order of the table is the order of the search: the first test that hits wins, so a new test
// must stand before any broader one that would also accept its files. The numbers matter too,
// since Hit and DataFinders choose their special steps by them.
std::vector<FinderTest> BuildTable() {
    // The second string is default-constructed and stays empty. Hit leaves Load.FileFormat as it
    // was for a test built with it.
    const std::string raw = "RAW", kept;
    std::vector<FinderTest> t;
    // ---- First group ----
    t.push_back(Status(T(1, "MeteoSwiss", raw, {Total(1, 10, {Has(0, "MeteoSwiss"), Has(0, "Pressure")}, {2})}, "LoadMeteoSwiss"),
                       "Decoding . . ."));
    {
        FinderTest ogimet = Status(NoName(T(2, "Ogimet", "PLAIN", {PerPass(1, 5, {Begins(0, "###"), Begins(1, "# Query made")}, {2})}, "LoadOgimet")));
        ogimet.numVelts = 0;
        t.push_back(ogimet);
    }
    t.push_back(NoName(T(3, "DRWP", raw,
                         {PerPass(1, 10, {Begins(0, "PROFILE/S").Sets(), Begins(2, "PROFILER D"), Begins(6, "  ALT"), Begins(7, " GEOM")}, {4})},
                         "LoadDRWP")));
    t.push_back(NoName(T(4, "AMP", raw, {Lines({Begins(4, "Date&Time").Sets(), Begins(5, "PRF")}, {2})}, "LoadAMP")));
    t.push_back(NoName(T(5, "CASIC", raw,
                         {Lines({BeginsAny(1, {"WNDOOBS", "WNDROBS", "WNDHOBS"}).Sets(), BeginsAny(3, {"OOBS", "ROBS", "HOBS"}), LengthIs(4, 41)}, {3})},
                         "WNDOOBS")));
    t.push_back(NoName(T(6, "BIRM", raw, {Lines({Begins(1, "WNDROBS").Sets(), Begins(3, "ROBS"), LongerThan(4, 75)}, {3})}, "WNDROBS")));
    t.push_back(Listed(T(7, "Tephis", kept, {Lines({Begins(1, "GEM,regional,model")}, {1})}, "LoadTephis"), Listing::Tephis));
    t.push_back(Listed(T(8, "Mitsubishi", raw, {Lines({Begins(10, "Time"), Begins(11, "HHMM"), Begins(12, "QC  ")}, {3})}, "LoadMitsubishi"),
                       Listing::Mitsubishi));
    t.push_back(Listed(T(9, "RemTech", raw, {PerPass(0, 3, {Has(1, "BL#"), Has(4, "SPU1"), Has(7, "FE11")}, {3})}, "LoadRemTech"),
                       Listing::RemTech));
    // One test finds two kinds of table and the count tells them apart. A column line with Time,
    // Pressure, Temperature and Dew Point gives 1 + 1 = 2; one with Time, Wind Speed, Direction
    // and Height but no Pressure sets 5 and adds 1, giving 6. Hit reads 2 as "Temp" and 6 as
    // "Wind", so these values must stay in step with it.
    t.push_back(Status(NoName(T(10, "Lockheed Martin", raw,
                                {PerPass(1, 5,
                                         {Has(0, "Temperature").Sets(1).When({"Time", "Pressure"}),
                                          Has(0, "Dew Point").When({"Time", "Pressure"}),
                                          Has(0, "Direction").Sets(5).When({"Time", "Wind Speed"}, {"Pressure"}),
                                          Has(0, "Height").When({"Time", "Wind Speed"}, {"Pressure"})},
                                         {2, 6})},
                                "LoadLockheed"))));
    // Within(70) cuts the line before it is searched, so a second colon beyond column 70 does not
    // spoil the count of one.
    t.push_back(Status(NoName(T(11, "Canadian", raw,
                                {Lines({HasAny(1, {"(UA)", "(WS2)"}).Within(70), Has(1, "valid").Within(70), Holds(1, ":", 1).Within(70)}, {3})},
                                "LoadCanadian"))));
    t.push_back(Listed(T(12, "TLP", kept, {Lines({Begins(1, "Temp").Sets(), Has(1, "UTC")}, {2})}, "LoadTLP"), Listing::TLP));
    t.push_back(Listed(T(13, "Iowa State University", kept, {Lines({Begins(1, "station,validUTC").Sets(), Holds(2, ",", 10)}, {2})}, "LoadIOWA"),
                       Listing::Iowa));
    t.push_back(Listed(T(14, "Sodar/ASC/CSV", raw, {Lines({Begins(1, "date,time,ws")}, {1})}, "LoadSodarASC_CSV"), Listing::SodarCsv));
    t.push_back(Status(NoName(T(15, "Halo-Wind-Profile", raw, {Lines({Has(1, "2500").Sets(), Holds(2, ".", 2)}, {2})}, "LoadHaloWindProfile"))));
    t.push_back(Status(NoName(T(16, "NSHARP2", raw,
                                {Lines({HasAny(1, {"OB BUFRUA", "OBS BUFRUA"}).Sets(), HasAll(1, {"LON=", "LAT="}), Has(2, "PRESSURE")}, {3})},
                                "LoadSHARP_N2"))));
    t.push_back(Listed(T(17, "Sodar/ASC/TBL", raw, {Lines({Has(1, "TO").Sets(), Has(3, "COMPONENT"), Has(3, "ZENITH")}, {3})}, "LoadSodarASC_TBL"),
                       Listing::SodarTbl));
    t.push_back(Listed(T(18, "LAP", raw, {Lines({Has(1, "CDF Type").Sets(), Has(1, "Program:"), Has(1, "Version:")}, {3})}, "LoadLAP"), Listing::LAP));
    t.push_back(T(19, "SkyProbe", raw, {PerPass(1, 5, {Has(0, "Date").Sets(), Has(0, "Time"), Has(0, "Speed(mph)")}, {3})}, "LoadSkyProbe"));
    t.push_back(T(20, "Decoder1", raw, {PerPass(1, 5, {Has(0, "Flight Information:").Sets(), Has(1, "Launch Date:")}, {2})}, "Decoder1"));
    t.push_back(T(21, "Catalonia", raw,
                  {PerPass(1, 5, {Has(0, "Time AscRate Hgt/MSL Pressure").Sets(), Has(0, "Dewp  Dir Speed"), Has(0, "RH")}, {3})}, "Catalonia"));
    t.push_back(Clears(T(22, "Meteomodem", kept, {Lines({Has(1, "Temps").Sets(), Has(1, "HumTemp")}, {2})}, "LoadMeteomodem")));
    t.push_back(Clears(T(23, "GTS1", kept, {Lines({Has(3, "GTS1").Sets(), Begins(6, "ZCZC SECOND")}, {2})}, "LoadGTS1")));
    t.push_back(Clears(T(24, "BOM", kept, {Lines({Is(1, "[Header]").Sets(), Begins(2, "aifstime")}, {2})}, "LoadBOM")));
    t.push_back(Clears(T(25, "Meteociel", kept, {PerPass(1, 5, {Begins(0, "Altitude").Sets(), Has(0, "Pression"), Ends(0, "Vent")}, {3})},
                         "LoadMeteociel")));
    t.push_back(Clears(T(26, "NUCAPS", kept, {Lines({Begins(1, "OBS NUCAPS").Sets(), Begins(2, "PRESSURE")}, {2})}, "LoadNUCAPS")));
    // Sets keeps the count at 1 however many of the ten lines match, where adding would pass the
    // accepted 1 at the second match.
    t.push_back(Clears(T(27, "ACARS", kept, {Total(1, 10, {BeginsAny(0, {" P_alt   mb", " P_alt    mb"}).Sets()}, {1})}, "LoadACARS")));
    t.push_back(T(28, "NOAAREADY", raw, {PerPass(0, 12, {Has(1, "DATE/TIME:"), Has(3, "PRESS HGT"), Has(4, "HPA")}, {3})}, "LoadNOAAREADY"));
    // The pass of the hit is the header line. Hit needs it to measure the data line below and tell
    // the version.
    t.push_back(Listed(T(29, "IGRA", raw, {PerPass(1, 5, {Custom(0, IgraPair).Sets()}, {1})}, "LoadIGRA"), Listing::IGRA));
    t.push_back(Listed(T(30, "KMA", raw, {PerPass(1, 5, {CharsAre(0, 6, 6, "#"), CharsAre(0, 19, 19, "#"), Ends(0, "=")}, {3})}, "LoadKMA"),
                       Listing::KMA));
    // Has to come before the CSV test: a line with "NOAA/GMD balloon flight" and "SkySonde" meets
    // both, and the first in the table gets the file.
    t.push_back(Clears(T(31, "SkySonde Txt", kept, {PerPass(1, 5, {Has(0, "NOAA/GMD"), Has(0, "SkySonde")}, {2})}, "LoadSkySondeTXT")));
    t.push_back(Clears(T(32, "SkySonde CSV", kept, {PerPass(1, 5, {Has(0, "NOAA/GMD balloon flight")}, {1})}, "LoadSkySondeCSV")));
    t.push_back(Clears(T(33, "Pisharoty", kept, {PerPass(1, 5, {Begins(0, "; Date"), Begins(1, "; Rele")}, {2})}, "LoadPisharoty")));
    t.push_back(Clears(T(34, "NEXRAD VWP", kept, {Lines({Begins(1, "SDUS3").Sets(), Begins(3, "NVW")}, {2})}, "LoadVWP")));
    t.push_back(T(35, "PAOS", raw, {PerPass(1, 20, {Has(1, "LEV PRES  HGHT"), Has(2, "mb     m ")}, {2})}, "LoadPAOS"));
    t.push_back(T(36, "HD", raw, {PerPass(1, 5, {Begins(0, "time[sec]  prs[hpa]").Trimmed(), Has(0, "lat[deg]")}, {2})}, "LoadHD"));

    // ---- Second group ----
    t.push_back(Logged(Second(T(37, "NOAA/NCEP MAPS/RUC", raw, {PerPass(1, 10, {Has(1, "Pressure_Alt"), Has(2, " (ft)   (mb)")}, {2})}, "LoadMAPsRUC")),
                       {"DecoderFind:DataFinders:152", "DecoderFind:DataFinders:155"}));
    t.push_back(Second(T(38, "ECMWF Winds", raw, {Lines({Begins(1, "ECMWF Determin"), Has(4, "PRES")}, {2})}, "LoadECMWFwind"), 0, Listing::Ecmwf));
    t.push_back(Second(T(39, "InterMet", raw, {Total(1, 5, {Has(0, "PHYSICAL VALUES"), Has(1, "LOCATION:")}, {2})}, "LoadIMET")));
    t.push_back(Second(T(40, "InterMet2", raw, {Lines({CharsAre(1, 12, 15, "Time"), CharsAre(2, 14, 16, " s "), Begins(3, "---")}, {3})}, "LoadIMET2")));
    t.push_back(Second(T(41, "IMET SpotTime", raw, {Total(1, 5, {Has(0, "SPOT TIME VALUES"), Has(1, "======")}, {2})}, "LoadIMET_SpotTime")));
    t.push_back(Second(T(42, "IMET HD", raw, {Total(1, 5, {Begins(0, "Station Name"), Begins(9, "Sonde")}, {2})}, "LoadIMET_HD")));
    t.push_back(Second(T(43, "InterMet", raw, {Lines({Holds(1, ".", 15), Has(1, "F")}, {2})}, "LoadIMET_LOG")));
    t.push_back(Second(T(44, "InterMet_Ozone", raw, {PerPass(8, 12, {Has(0, "Radiosonde number"), Custom(0, OzonesondeLayout)}, {2})}, "LoadIMET_Ozone")));
    t.push_back(Second(T(45, "InterMet_SLW", raw, {Total(1, 20, {Has(0, "iMet Radiosonde"), Has(3, "date [d-m-y")}, {2})}, "LoadIMET_SLW")));
    {
        // For this format and the next two, statusShown is false: the progress text is stored, but
        // StatusUpdate is not called.
        FinderTest graw = Second(T(46, "GRAW", raw, {Total(1, 5, {Has(0, "Groundstation Position Data:"), Has(1, "Longitude [")}, {2})}, "LoadGRAW"));
        graw = Logged(Status(graw, kDetermining), {"DecoderFind:DataFinders:160"});
        graw.statusShown = false;
        t.push_back(graw);
        FinderTest table = Status(Second(T(47, "GRAW_ProfileDataTable", raw,
                                            {Total(1, 5, {Has(0, "Time [sec]"), Has(0, "P [h Pa]"), Has(0, "U [%]")}, {3})}, "LoadGRAW_Table")),
                                  kDetermining);
        table.statusShown = false;
        t.push_back(table);
        FinderTest komo = Status(Second(T(48, "Komoline/KEPL", raw, {PerPass(1, 5, {Has(0, "SONDE TYPE"), Has(1, "SONDE ID.")}, {2})}, "LoadKomolineKEPL")),
                                 kDetermining);
        komo.statusShown = false;
        t.push_back(komo);
    }
    // Hit replaces this decoder with LoadSippicanRTSOsiglvl when one of the first ten lines holds
    // "Pressure  Height".
    t.push_back(Second(T(49, "Sippican RSTO", raw,
                         {Total(1, 10, {Has(0, "Flight ID:"), Has(0, "Date:"), Has(0, "Release Point:"), Has(0, "Sonde Serial Number"), Has(0, "Surface Data:")},
                                {5})},
                         "LoadSippicanRTSO"),
                       'P'));
    t.push_back(Second(T(50, "Sippican DGPS", raw,
                         {Total(1, 20, {Has(0, "Flight Identifier:"), Has(0, "Date:"), Has(0, "Radiosonde Type:"), Has(0, "Station Position"),
                                        Has(0, "Flight Segment:")},
                                {5})},
                         "LoadSippicanDGPS"),
                       'P'));
    // The rule of 42 dashes sets the count to 1, so "Station=" must stand on the last such rule
    // within the first three lines or after it. A rule that follows it puts the count back to 1
    // and the test fails.
    t.push_back(Logged(Second(T(51, "ACTA", raw, {Total(1, 3, {Has(0, std::string(42, '-')).Sets(), Has(0, "Station=")}, {2})}, "LoadACTA"), 'P', Listing::Acta),
                       {"DecoderFind:DataFinders:165"}));
    t.push_back(Second(T(52, "Lidar", raw, {Total(1, 3, {Has(0, "wd(").Sets(), Has(0, "ws("), Has(0, "w(")}, {3})}, "LoadLidar"), 'W', Listing::Lidar));
    t.push_back(Second(T(53, "Tower", raw, {Lines({Has(1, "Level #1").Sets(), Has(2, "Date,Time")}, {2})}, "LoadTower"), 'N', Listing::Tower));
    // Three kinds known by file name, not by text alone. Hit refuses them by their numbers 54 to
    // 56 and calls no decoder for them.
    for (FinderTest scan : {T(54, "Leosphere/DBS_Winds_XY", raw, {Lines({Name("WLS100S-48_WIND_RECON"), Has(1, "X-Wind")}, {2})}, ""),
                            T(55, "Leosphere/DBS_Winds_DS", raw, {Lines({Name("WLS100S-48_WIND_RECON"), Has(1, "Horizontal Wind")}, {2})}, ""),
                            T(56, "Leosphere/LOS/CSV_Winds", raw, {Lines({Name("WLS100S").Sets(), Name("_RADIAL_WIND_")}, {2})}, "")}) {
        scan = Status(Second(scan, 'N'));
        scan.numVelts = 0;
        t.push_back(scan);
    }
    {
        FinderTest leo = Second(T(57, "Leosphere", raw, {Total(1, 10, {Has(0, "HeaderSize").Sets(), Has(0, "ID System"), Has(0, "ID Client")}, {3})},
                                  "LoadLeosphere"),
                                'W', Listing::Leosphere);
        leo.vetoKey = "Azimuth Angle";
        leo.vetoFrom = 1;
        leo.vetoTo = 10;
        t.push_back(leo);
    }
    t.push_back(Second(T(58, "Meisei RS-06", raw, {Lines({Has(1, "0.10").Sets(), Has(2, "0.20"), Has(3, "0.30")}, {3})}, "LoadMeisei_RS_06"), 'P'));
    t.push_back(Second(T(59, "Meisei SNJ", raw, {Lines({Holds(1, "|", 12), Holds(1, ":", 2)}, {2})}, "LoadMeisei_SNJ"), 'P'));
    t.push_back(Second(T(60, "Meisei CSV", raw, {Lines({Has(7, "ObsTime").Sets(), Has(7, "SondeN"), Has(7, "FCnt")}, {3})}, "LoadMeisei_CSV"), 'P'));
    t.push_back(Second(T(61, "German", raw, {{LoopKind::UntilCount, 1, 5, {Has(0, "ZEIT").Sets(), Has(0, "DRUCK")}, {2}}}, "LoadGerman"), 'P',
                       Listing::German));
    t.push_back(Second(T(62, "NCAR/4DWX Virtual Sounding", raw, {Total(1, 5, {Has(0, "i,j="), Has(0, "lat,long="), Has(1, "SFALT")}, {3})}, "LoadNCAR4DWX"),
                       0, Listing::Ncar));
    // Two probes are alternatives, and either one is enough. The type and decoder named here are
    // provisional, since TaskOrClass settles both after the hit.
    t.push_back(Logged(Second(T(63, "TASK", raw,
                                {Total(1, 25, {Has(0, "Project ID"), Has(0, "Launch Site Type/Site ID:"), Has(0, "Launch Location")}, {3}),
                                 Total(1, 25, {Has(0, "Project ID:"), Has(0, "Release Site Type/Site ID:"), Has(0, "Release Location")}, {3})},
                                "LoadTASK")),
                       {"DecoderFind:DataFinders:170"}));
    t.push_back(Logged(Second(T(64, "AVAPS", raw, {Lines({Begins(1, "AVAPS-T01 STA").Sets(), Begins(2, "AVAPS-T01 COM")}, {2})}, "LoadAVAPS"), 'P'),
                       {"DecoderFind:DataFinders:172"}));
    // All seven words must stand on one line, because the count restarts on each of the 40 passes.
    t.push_back(Second(T(65, "PTU/Ozone", raw,
                         {PerPass(1, 40, {Has(0, "Press"), Has(0, "Alt"), Has(0, "Temp"), Has(0, "RH"), Has(0, "O3"), Has(0, "Dir"), Has(0, "Spd")}, {7})},
                         "LoadPTU_OZONE")));
    t.push_back(Second(T(66, "SH4/NASA Space Shuttle", raw, {PerPass(1, 10, {Has(0, "ALT  DIR   SPD  SHR  TEMP"), Has(0, "ABHUM")}, {2})}, "LoadNASAshuttle")));
    t.push_back(Second(T(67, "NASA wind profiler", raw, {PerPass(1, 3, {Begins(0, "UTC Date,UTC Time,Altitude").Sets(), Holds(1, "/", 2)}, {2})},
                         "LoadNASAwinds"),
                       0, Listing::Nasa));
    // Once keeps a repeated word from pushing the count past 3. "EN-SCI" must come no later than
    // the other two words: it sets the count to 1, and a word counted on an earlier line is then
    // lost and not counted again.
    t.push_back(Second(T(68, "ENSCI", raw, {Total(1, 25, {Has(0, "EN-SCI").Sets().Once(), Has(0, "Radiosonde").Once(), Has(0, "Ozonesonde").Once()}, {3})},
                         "LoadENSCI")));
    t.push_back(Second(T(69, "TwisterData", raw, {PerPass(1, 5, {Has(0, "Text Sounding").Sets(), Has(1, "PRES\tHGHT")}, {2})}, "LoadTwisterData")));
    t.push_back(Second(T(70, "CLIMAT TEMP", raw, {Lines({Begins(1, "CLIMAT TEMP ")}, {1})}, "LoadClimatTemp")));
    t.push_back(Second(T(71, "CLIMAT Sfc Lyr", raw,
                         {PerPass(1, 5, {Has(0, "S u r f a c e   l a y e r   C L I M A T").Sets(), Begins(1, "ObsPoint")}, {2})}, "LoadClimatTempSurface")));
    t.push_back(Logged(Second(T(72, "Scintec", raw, {PerPass(1, 9, {Begins(0, "#").Sets(), Begins(1, "# file info"), Begins(2, "#")}, {3})}, "LoadScintec"),
                              0, Listing::Scintec),
                       {"DecoderFind:DataFinders:177"}));
    t.push_back(Logged(Second(T(73, "SHARP", raw, {Lines({Begins(4, "SFCLVL"), Begins(2, "LEVEL")}, {2})}, "LoadSHARP"), 'X'),
                       {"DecoderFind:DataFinders:178"}));
    t.push_back(Second(T(74, "NSHARP", raw, {Total(1, 10, {Begins(0, "%TITLE%").Sets(), Begins(0, "%RAW%")}, {2})}, "LoadSHARP_N"), 'X'));
    // Shares its decoder with the NUCAPS test; the data type passed in the call and the after-rule
    // are what differ.
    t.push_back(Second(T(75, "AWIPS", raw, {Lines({Begins(1, "SNDTYPE").Sets(), Begins(2, " PRESSU")}, {2})}, "LoadNUCAPS"), 'X'));
    return t;
}

// ---- The interpreter ----------------------------------------------------------------------

bool KeyMet(CheckKind kind, const std::string& line, const std::string& key) {
    switch (kind) {
        case CheckKind::Contains:
            // An empty key is refused here, because a plain substring search finds an empty string
            // in every line.
            return !key.empty() && Contains(line, key);
        case CheckKind::BeginsWith:
            return BeginsWith(line, key);
        case CheckKind::EndsWith:
            return line.ends_with(key);
        case CheckKind::Equals:
            return line == key;
        default:
            return false;
    }
}

bool CheckMet(const Check& c, const FileHeadView& h, long n) {
    // The file name is put in upper case first, so the keys of Name checks must be written in
    // upper case to match.
    if (c.kind == CheckKind::NameContains) return Contains(vb::UCase(h.fileName()), c.keys.front());
    // Name and Custom checks return before the modifiers below are applied, so Trimmed, Within and
    // When have no effect on them. A custom function gets the whole view and can look at other
    // lines.
    if (c.kind == CheckKind::Custom) return c.custom(h, n + c.line);
    std::string line = h(n + c.line);
    // Trimming comes before the cut, so a limit counts from the first non-blank character when
    // both are set. The words of When are then looked for in the cut line, not in the full one.
    if (c.trimmed) line = vb::Trim(line);
    if (c.within > 0 && vb::Len(line) > c.within) line = vb::Left(line, c.within);
    for (const auto& k : c.need)
        if (!Contains(line, k)) return false;
    for (const auto& k : c.without)
        if (Contains(line, k)) return false;
    switch (c.kind) {
        case CheckKind::LengthIs:
            return vb::Len(line) == c.n;
        case CheckKind::LengthOver:
            return vb::Len(line) > c.n;
        case CheckKind::CharsAre:
            return vb::Mid(line, c.a, c.b - c.a + 1) == c.keys.front();
        case CheckKind::Holds:
            return FindCharacters(line, c.keys.front()) == c.n;
        default:
            break;
    }
    // With all set the first missing key fails the check; otherwise the first key found passes it.
    if (c.all) {
        for (const auto& k : c.keys)
            if (!KeyMet(c.kind, line, k)) return false;
        return true;
    }
    for (const auto& k : c.keys)
        if (KeyMet(c.kind, line, k)) return true;
    return false;
}

bool IsCount(const Probe& p, int count) {
    for (int c : p.counts)
        if (c == count) return true;
    return false;
}

// Runs one probe; the loop index at which it hit and its count.
bool ProbeHits(const Probe& p, const FileHeadView& h, long& pass, int& count) {
    // A fixed probe is run as a loop of one pass with index 0, which makes the check offsets plain
    // line numbers.
    const bool fixed = p.loop == LoopKind::Fixed;
    const long from = fixed ? 0 : p.from, to = fixed ? 0 : p.to;
    // Lives through all the passes, so Once means once for the whole probe and not once per line.
    std::vector<bool> counted(p.checks.size(), false);
    count = 0;
    for (long n = from; n <= to; ++n) {
        if (p.loop == LoopKind::PerPass) count = 0;
        for (std::size_t k = 0; k < p.checks.size(); ++k) {
            const Check& c = p.checks[k];
            if (c.once && counted[k]) continue;
            if (!CheckMet(c, h, n)) continue;
            counted[k] = true;
            // The checks are applied in list order, so with values 1, a Sets check followed by two
            // others gives 1, 2, 3, while the same Sets check placed last would leave 1.
            count = c.sets ? c.value : count + c.value;
        }
        // Recorded after the checks, so it names the line just counted. After a full Total loop it
        // is simply the last index.
        pass = n;
        if ((p.loop == LoopKind::PerPass || p.loop == LoopKind::UntilCount) && IsCount(p, count)) return true;
    }
    // Decides fixed and Total probes. The other two kinds have returned above if they hit, so here
    // they come out false.
    return IsCount(p, count);
}

}  // namespace

// Built on the first call and kept for the rest of the run, so references to its tests stay valid.
const std::vector<FinderTest>& FinderTable() {
    static const std::vector<FinderTest> table = BuildTable();
    return table;
}

bool TestHits(const FinderTest& t, const FileHeadView& h, FinderMatch* match) {
    // The veto lines are absolute and inclusive at both ends.
    if (!t.vetoKey.empty())
        for (long n = t.vetoFrom; n <= t.vetoTo; ++n)
            if (Contains(h(n), t.vetoKey)) return false;
    for (std::size_t k = 0; k < t.probes.size(); ++k) {
        long pass = 0;
        int count = 0;
        if (ProbeHits(t.probes[k], h, pass, count)) {
            // The match is written on a hit alone, and a caller that needs no details may pass
            // null. The last field is the index of the probe that hit.
            if (match) *match = {t.number, pass, count, k};
            return true;
        }
    }
    return false;
}

FinderMatch FindFormat(const FileHeadView& h) {
    // Recognition without effects: no log text is written, no load state is set and no decoder
    // runs. A file that no test accepts gives a default match. Unlike DataFinders it does not look
    // for the quoted NASA title.
    FinderMatch m;
    for (const FinderTest& t : FinderTable())
        if (TestHits(t, h, &m)) return m;
    return {};
}

namespace {

// ---- What a hit does -----------------------------------------------------------------------

void ShowStatus(const FinderTest& t) {
    // Hit gets here only for tests without a listing, as the listing branch returns before it.
    if (t.status.empty()) return;
    Progress.ProgressText = t.status;
    if (t.statusShown) StatusUpdate();
}

// The after-decoder rules of the second group.
void AfterRule(char rule) {
    // Run after the decoder, since the rules judge what it left behind: no temperature levels (P),
    // no wind levels (W), no soundings (N), or the word -1 in Recogniser.x (X). Each failure
    // empties DataFileName. Rule X also sets the count to 1 on success, which Hit leaves to it.
    switch (rule) {
        case 'P':
            if (Snd.PresLvl == 0) Paths.DataFileName.clear();
            break;
        case 'W':
            if (Snd.WindLvl == 0) Paths.DataFileName.clear();
            break;
        case 'N':
            if (Index.NumVelts == 0) Paths.DataFileName.clear();
            break;
        case 'X':
            if (Recogniser.x == -1) Paths.DataFileName.clear();
            else Index.NumVelts = 1;
            break;
        default:
            break;
    }
}

// A NASA wind-profiler column title written with quotes around each name: the user is told.
bool QuotedNasaTitle(const FileHeadView& h, long pass) {
    // A candidate is a line that is no proper title but has a line with two slashes below it, as a
    // date has. With a pass of 0 nothing is searched and the answer is false.
    for (long n = 1; n <= pass; ++n) {
        const bool title = BeginsWith(h(n), "UTC Date,UTC Time,Altitude");
        if (title || FindCharacters(h(n + 1), "/") != 2) continue;
        // In a line that starts "UTC Date","UTC Time" with its quotes, the first name begins at
        // column 2 and ends at 9; a quote, a comma and a quote follow, so the second begins at 13.
        if (vb::InStr(h(n), "UTC Date") == 2 && vb::InStr(h(n), "UTC Time") == 13) return true;
    }
    return false;
}

// TASK and CLASS share their header; the first rule line or wide line of lines 1-25 tells them
// apart. False when none does.
bool TaskOrClass(const FileHeadView& h, DecoderCall& call) {
    // The first line that decides ends the search. A dashed line of 80 characters means TASK and
    // one of 91 means CLASS; any line of 150 or more means CLASS, dashed or not. Lines past the
    // end of the file are empty and decide nothing.
    for (long n = 1; n <= 25; ++n) {
        const std::string& line = h(n);
        const long length = vb::Len(line);
        if (length >= 150 || (BeginsWith(line, "-----") && length > 90)) {
            call.dataType = "CLASS";
            call.decoder = "LoadCLASS";
            return true;
        }
        if (BeginsWith(line, "-----")) {
            call.dataType = "TASK";
            call.decoder = "LoadTASK";
            return true;
        }
    }
    return false;
}

// Runs the decoder of a hit of the first or second group; false when the recogniser returns at
// once with the word it left.
bool Hit(const FinderTest& t, const FinderMatch& m, const FileHeadView& h) {
    // True lets DataFinders apply its end rule, which empties Words.MSG unless it is "NOFILE";
    // false keeps the word for the caller. The shared state is set before the decoder or listing
    // runs, because they read it.
    DecoderCall call;
    call.decoder = t.decoder;
    call.dataType = t.dataType;
    if (t.number == 63) {
        // The class is set and the log written before the type is known.
        Index.NumVelts = 1;
        Load.FileFormat = t.fileFormat;
        LogCheck("DecoderFind:DataFinders:151  " + Paths.DriveFileName);
        // No decoder runs in this case, though the count and the file format are already set.
        if (!TaskOrClass(h, call)) return true;  // DataForm_s keeps what it was
        Snd.DataForm_s = call.dataType;
        CallDecoder(call);
        return true;
    }
    if (!t.fileFormat.empty()) Load.FileFormat = t.fileFormat;
    Snd.DataForm_s = t.dataType;
    // The rule-X tests leave the count to their rule.
    if (t.rule != 'X') Index.NumVelts = t.numVelts;
    if (t.setsName) Snd.VELTNAME = Paths.DataFileName;
    // What a format needs beyond its table entry: values read from the lines around the hit, or
    // old words cleared. It must be done before the listing or the decoder is started.
    switch (t.number) {
        case 10:
            // 2 is the temperature table; the only other count the test accepts is 6, the wind
            // table.
            Recogniser.D_s = m.count == 2 ? "Temp" : "Wind";
            call.kind = Recogniser.D_s;
            break;
        case 29:
            // The data line below the header. IgraPair accepts lengths of 36 and 52 alone, so
            // anything but 36 is version 2.
            Recogniser.IGRAVersion = h(m.pass + 1).size() == 36 ? 1 : 2;
            break;
        case 49: {
            bool significant = false;
            // The flag stays true once set, so one of the ten lines is enough.
            for (long n = 1; n <= 10; ++n) significant = significant || Contains(h(n), "Pressure  Height");
            if (significant) call.decoder = "LoadSippicanRTSOsiglvl";
            break;
        }
        case 51:
            Snd.WMO_s.clear();
            Words.MSG.clear();
            break;
        case 61:
            call.layout = Contains(h(m.pass), "STARTZEIT") ? 2 : 1;
            Snd.ElevM = -999.0f;
            Words.MSG.clear();
            break;
        case 71:
            // The hit is on the title line, and the test has already found "ObsPoint" at the start
            // of the line after it.
            call.line = h(m.pass + 1);
            break;
        case 73:
            // A first line that ends in "OUN" gives the identifier "KOUN". It goes both into the
            // call and into the sounding.
            call.stationID = "K" + vb::Right(h(1), 3);
            Snd.StationID = call.stationID;
            break;
        default:
            break;
    }
    // A listed format ends here: the status text, the clearing of c_s and the after-decoder steps
    // below are not reached. Any end other than EndRule makes the recogniser return with the word
    // the listing left.
    if (t.listing != Listing::None) return RunListing(t, call) == ListingEnd::EndRule;
    ShowStatus(t);
    if (t.number >= 54 && t.number <= 56) {
        // The wind-scan kinds have no decoder: refused by their data type.
        if (t.number == 56) Snd.DataForm_s = call.dataType = Contains(vb::UCase(h.fileName()), "_DBS") ? "Leosphere/DBS/CSV_Winds" : "Leosphere/LOS/CSV_Winds";
        RefuseFormat(Snd.DataForm_s);
        AfterRule(t.rule);
        return true;
    }
    // Cleared first so that a -1 found afterwards comes from this decoder and not from an earlier
    // file.
    if (t.rule == 'X') Recogniser.x = 0;
    // Drops a "NODATA" that an earlier load may have left.
    Load.c_s.clear();
    CallDecoder(call);
    if (t.number == 2) {
        // The coded messages of the query result, extracted into a file of their own.
        if (Words.MSG.empty()) return true;
        // The load goes on with this file in the user folder in place of the one the user chose.
        // The result is false because the end rule would wipe out the "plain" set below, which
        // tells the caller how to continue.
        Paths.DriveFileName = Paths.DriveUser + "OgimetCoded.txt";
        Index.SoundingList.redim(kListCapacity);
        Words.MSG = "plain";
        return false;
    }
    // The comparison is exact, so a decoder of these formats has to write the word in lower case
    // for the names to be emptied.
    if (t.clearsOnError && Words.MSG == "error") {
        Snd.VELTNAME.clear();
        Paths.DataFileName.clear();
    }
    if (t.number == 36 && Recogniser.x == -1) {
        EraseDATM();
        Paths.DataFileName.clear();
    }
    // Comes after the steps above and can only empty the file name or set the count, so a name
    // already emptied stays empty.
    AfterRule(t.rule);
    return true;
}

}  // namespace

void DataFinders() {
    WHATSUB("DataFinders");
    std::vector<std::string> lines;
    // An array that was never allocated has no upper bound to ask for. With 0 the loop copies
    // nothing and the view is empty.
    const long last = Load.TextArray.allocated() ? Load.TextArray.ubound() : 0;
    for (long n = 1; n <= last; ++n) lines.push_back(Load.TextArray(n));
    const FileHeadView h(lines, Paths.DataFileName);
    for (const FinderTest& t : FinderTable()) {
        // Written for each test reached, before it is tried, so the log shows how far the search
        // went even when the test does not hit.
        for (const auto& text : t.log) LogCheck(text);
        FinderMatch m;
        const bool hit = TestHits(t, h, &m);
        // A NASA wind-profiler title in quotes is found in the passes before the one that hits.
        if (t.number == 67 && QuotedNasaTitle(h, hit ? m.pass - 1 : 3)) {
            // Runs nobody watches keep the text and go on.
            DecoderNotice("File has been corrupted with embedded quote ( \" ) characters." + std::string(vb::CrLf2) +
                              "View problem with a TEXT editor, such as " + std::string(TextEditorName) + ".",
                          st::Exclamation, Paths.DataFileName);
            // The file is given up without a decoder. This return comes before the hit is looked
            // at, so a proper title further down does not save it.
            Index.NumVelts = 0;
            if (Words.MSG != "NOFILE") Words.MSG.clear();
            return;
        }
        if (!hit) continue;
        // Words.MSG then carries a word the caller needs, and the end rule below must not touch
        // it.
        if (!Hit(t, m, h)) return;
        // The end rule.
        if (Words.MSG != "NOFILE") Words.MSG.clear();
        return;
    }
    // Reached when no test hit. The word differs from the empty one a finished hit leaves, so the
    // caller can tell the two apart.
    Words.MSG = "continue";
}

// Fills the hooks through which the recogniser reaches these finders. They are plain assignments,
// so a second call changes nothing.
void InstallRawFinders() {
    RawFinders.DataFinders = DataFinders;
    RawFinders.VaisalaFinder = VaisalaFinder;
}

}  // namespace velt
