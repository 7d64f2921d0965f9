#include "output/encoders/EncodeWMO.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "analysis/LayerHelpers.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"
#include "sounding/AnalysisState.h"
#include "sounding/CsvWriter.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"

namespace velt {

namespace {

const std::string kCrLf(vb::CrLf);
const std::string kNoWind = "/////";

// Standard surfaces of part A from the bottom, and of part C from 70 hPa up. The height coder
// knows the surfaces up to 1 hPa; part C codes those of the code form's standard isobaric
// surfaces, 70 to 10 hPa, which its Id can name (1 for 10 hPa): a group for 7 hPa after Id 1
// is one no reader of the code form expects. Levels above 10 hPa go into part D instead.
constexpr std::array<int, 11> kPartASurfaces = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
constexpr std::array<int, 10> kPartCSurfaces = {70, 50, 30, 20, 10, 7, 5, 3, 2, 1};
constexpr std::array<int, 5> kPartCCoded = {70, 50, 30, 20, 10};

// The highest surface a sounding reaches decides part A's Id.
constexpr std::array<int, 9> kReference = {100, 200, 300, 400, 500, 700, 850, 925, 1000};
constexpr std::array<char, 9> kReferenceId = {'1', '2', '3', '4', '5', '7', '8', '9', '0'};

long WholeEven(double x) { return static_cast<long>(vb::RoundEven(x)); }

// The last three digits of a whole number written with four digits.
std::string LastThree(long v) { return vb::Right(vb::Format(v, "0000"), 3); }

// The two-character code of a standard surface in a height group.
std::string SurfaceCode(int P) {
    if (P == 1000) return "00";
    if (P == 925) return "92";
    if (P >= 100) return vb::CStr(P / 10).substr(0, 2);
    if (P >= 10) return vb::CStr(P);
    return "0" + vb::CStr(P);
}

// The first merged level whose pressure equals P exactly, 0 for none.
long MergedLevelAt(int P) {
    for (long i = 1; i <= Analysis.AllLvl; ++i)
        if (Analysis.AllPRS(i) == static_cast<float>(P)) return i;
    return 0;
}

double SurfacePressure() {
    if (Snd.PresLvl > 0) return Snd.PRS(1);
    // A winds-only sounding: the station's pressure from its elevation.
    return GetPRESS(Snd.ElevM);
}

double TopPressure() { return Snd.PresLvl > 0 ? Snd.PRS(Snd.PresLvl) : 0; }

struct KnownWind {
    bool known = false;
    double dir = 0, spd = 0;
};
KnownWind WindAt(double P) {
    int16_t d = kNoWindDir;
    float s = kNoWindSpd;
    double h = 0;
    GetWIND(P, 0, d, s, h, "");
    if (d == kNoWindDir || s == kNoWindSpd) return {};
    return {true, static_cast<double>(d), static_cast<double>(s)};
}

}  // namespace

std::string WMOLookupNumber(const std::string& typed) {
    // Five characters of the station group's line: a line end or tab of the typed number would
    // break the message's lines.
    std::string n = typed.empty() ? std::string("00000") : OneLineText(typed);
    if (n.size() > 5) n = n.substr(0, 5);
    while (n.size() < 5) n = "0" + n;
    return n;
}

std::string CodeTemp(double T, double Td) {
    long a = WholeEven(10 * std::fabs(T));
    const bool even = a % 2 == 0;
    // The tenths digit is even for positive temperatures and odd for negative ones.
    if ((even && T < 0) || (!even && T >= 0)) ++a;
    std::string group = vb::Format(a, "000");
    if (static_cast<float>(Td) == kMissingDewPoint) return group + "//";
    // The depression in hundredths first: -6.1 and -11.1 differ by 5.0 (code 50), although
    // their binary difference may lie a hair above 5; tenths would carry 5.46 up to 5.5.
    const double d = static_cast<double>(WholeEven(100 * (T - Td))) / 100;
    long code = d > 5 ? WholeEven(d + 50) : WholeEven(10 * d);
    // 51 to 55 are no code figures: above 5.0 the code counts whole degrees from 56 (6), so a
    // depression below 5.5 is coded as 5.0.
    if (code > 50 && code < 56) code = 50;
    return group + (code > 99 ? std::string("//") : vb::Format(code, "00"));
}

std::string CodeWind(double dir, double spd, bool metresPerSecond) {
    if (dir == kNoWindDir || spd == kNoWindSpd) return kNoWind;
    if (spd == 0) dir = 0;
    const std::string d3 = vb::Format(dir, "000");
    long tens = static_cast<long>(vb::Val(d3.substr(0, d3.size() - 1)));
    const int u = d3.back() - '0';
    int unit = 0;
    if (u >= 3 && u <= 7) unit = 5;
    if (u >= 8) ++tens;  // 358 degrees is coded as 360
    double speed = static_cast<double>(WholeEven(spd));
    if (metresPerSecond) speed *= kKnotsToMetresPerSecond;
    const std::string s3 = vb::Format(speed, "000");
    // Speeds of 100 and more add their hundreds to the direction's units digit.
    const int hundreds = static_cast<int>(vb::Val(s3.substr(0, s3.size() - 2)));
    return vb::Format(tens, "00") + vb::CStr(unit + hundreds) + s3.substr(s3.size() - 2);
}

char PartCIndicator(int highest) {
    if (highest == 0) return '/';
    return highest >= 10 ? static_cast<char>('0' + highest / 10) : '1';
}

PartAReach PartAIndicator(double topPressure) {
    for (std::size_t k = 0; k < kReference.size(); ++k)
        if (kReference[k] >= topPressure) return {kReferenceId[k], kReference[k]};
    return {};
}

// ---- Level coders -------------------------------------------------------------------------------

std::string WMOEncoder::CodeHeight(long n) const {
    if (n == 1) {
        std::string p = vb::CStr(WholeEven(Analysis.AllPRS(1)));
        if (p.size() > 3) p = p.substr(p.size() - 3);
        return "99" + p;
    }
    return StandardHeight(n);
}

std::string WMOEncoder::StandardHeight(long n) const {
    long h = WholeEven(kFeetToMetres * Snd.HT(n));
    const double P = Analysis.AllPRS(n);
    const long dam = WholeEven(h / 10.0);
    if (P == 1000) {
        if (h < 0) h = 500 - h;  // 500 plus the magnitude marks a surface below sea level
        return "00" + vb::Right(vb::Format(h, "000"), 3);
    }
    if (P == 925 || P == 850 || P == 700) return SurfaceCode(static_cast<int>(P)) + LastThree(h);
    if (P == 500 || P == 400) return SurfaceCode(static_cast<int>(P)) + vb::Format(dam, "000");
    if (P == 300 || P == 250 || P == 200 || P == 150 || P == 100) return SurfaceCode(static_cast<int>(P)) + LastThree(dam);
    for (int s : kPartCSurfaces)
        if (P == s) return SurfaceCode(s) + LastThree(dam);
    return {};
}

std::string WMOEncoder::CodeTemp(long n) const { return velt::CodeTemp(Analysis.AllTMP(n), Analysis.AllDPT(n)); }

std::string WMOEncoder::Wind(double dir, double spd) const {
    // A calm or empty entry has no direction to report.
    if (dir == 0) return kNoWind;
    return velt::CodeWind(dir, spd, WindUnits == 1);
}

std::string WMOEncoder::CodeWind(long n) const {
    if (Analysis.LvlDir(n) != 0) return velt::CodeWind(Analysis.LvlDir(n), Analysis.LvlSpd(n), WindUnits == 1);
    const double P = static_cast<double>(WholeEven(Analysis.AllPRS(n)));
    if (P > LowestWindPressure) return kNoWind;  // below the lowest wind level
    const KnownWind w = WindAt(P);
    if (!w.known) return kNoWind;
    return velt::CodeWind(w.dir, w.spd, WindUnits == 1);
}

// ---- Message layout -------------------------------------------------------------------------------

void WMOEncoder::AddGroup(const std::string& b_s) {
    if (GroupCount >= 10) {
        A_s += kCrLf + b_s + " ";
        GroupCount = 1;
    } else {
        A_s += b_s + " ";
        ++GroupCount;
    }
}

void WMOEncoder::Group31313() {
    if (SondeGroup_s.empty()) return;
    AddGroup("31313");
    AddGroup(SondeGroup_s);
    AddGroup("8" + vb::Format(DTGhour, "00") + vb::Format(DTGminute, "00"));
}

void WMOEncoder::EndPart() {
    Group31313();
    if (!A_s.empty()) A_s.back() = '=';
}

std::string WMOEncoder::PositionGroups() const {
    const std::string la = vb::Format(Latitude, "00.0");
    const std::string lo = vb::Format(Longitude, "000.0");
    std::string qc;
    if (LatHem == "N") qc = LonHem == "E" ? "1" : "7";
    else qc = LonHem == "E" ? "3" : "5";
    return "99" + la.substr(0, 2) + la.substr(la.size() - 1) + " " + qc + lo.substr(0, 3) + lo.substr(lo.size() - 1);
}

std::string WMOEncoder::MarsdenGroup() const {
    const long latWhole = static_cast<long>(vb::Fix(Latitude));
    const long lonWhole = static_cast<long>(vb::Fix(Longitude));
    const long k = latWhole / 10;
    long square = 1 + 36 * k;
    if (k == 8) square = 901;
    if (LatHem == "S") square = 300 + 36 * k;
    const double lon = LonHem == "W" ? Longitude : 360 - Longitude;
    square += static_cast<long>(vb::Fix(lon)) / 10;
    return vb::Format(square, "000") + vb::CStr(latWhole % 10) + vb::CStr(lonWhole % 10);
}

std::string WMOEncoder::ElevationGroup() const {
    return vb::Format(Elevation, "0000") + (ElevUnit == "M" ? "1" : "5");
}

void WMOEncoder::StationGroups() {
    if (StationType == "Land") {
        // Always five characters, so that every later group keeps its place on the line.
        A_s += WMOLookupNumber(Snd.WMO_s) + " ";
        GroupCount += 1;
    } else if (StationType == "Mobile") {
        A_s += PositionGroups() + " " + MarsdenGroup() + " " + ElevationGroup() + " ";
        GroupCount += 4;
    } else {
        A_s += PositionGroups() + " " + MarsdenGroup() + " ";
        GroupCount += 3;
    }
}

void WMOEncoder::BeginPart(const std::string& partCode, const std::string& dayHour, char fifth, bool alwaysBreak) {
    if (alwaysBreak || !A_s.empty()) A_s += kCrLf;
    std::string prefix = "TT";
    if (partCode[0] == 'P') prefix = StationType == "Land" ? "PP" : StationType == "Mobile" ? "EE" : "QQ";
    else prefix = StationType == "Land" ? "TT" : StationType == "Mobile" ? "II" : "UU";
    A_s += prefix + partCode.substr(1) + "  ";
    if (StationType == "Mobile") {
        A_s += OneLineText(MobileID) + "  ";
        GroupCount = 2;
    } else if (StationType == "Ship") {
        std::string id = OneLineText(ShipID);
        while (id.size() < 6) id += " ";
        A_s += id;
        GroupCount = 2;
    } else {
        GroupCount = 1;
    }
    std::string dateGroup = dayHour;
    if (WindUnits == 0) dateGroup = vb::Format(static_cast<long>(vb::Val(vb::Left(dayHour, 2))) + 50, "00") + vb::Right(dayHour, 2);
    A_s += dateGroup + fifth + " ";
    ++GroupCount;
    StationGroups();
}

// ---- Parts ---------------------------------------------------------------------------------------

void WMOEncoder::Encode(const std::string& dayHour) {
    WHATSUB("WMOformatter.Encode");
    LowestWindPressure = 2000;
    if (Snd.PresLvl > 0 && Snd.WindLvl > 0) {
        if (Snd.HGT(1) == 0) {
            LowestWindPressure = Snd.PRS(1);
            WindAboveSurface = 0;
        } else {
            LowestWindPressure = vb::RoundEven(StandardPressure(Snd.HGT(1), "METER"));
            WindAboveSurface = -1;
        }
    } else if (Snd.WindLvl > 0) {
        WindAboveSurface = Snd.HGT(1) == 0 ? 0 : -1;
    }
    A_s.clear();
    NothingCoded_s.clear();
    CodedWinds = 0;
    if (Snd.PresLvl > 0) {
        EncodePartA(dayHour);
        EncodePartB(dayHour);
        if (Snd.WindLvl > 0) EncodePilotB(dayHour);
        if (UpperAtmosphere == 1) {
            EncodePartC(dayHour);
            EncodePartD(dayHour);
            EncodePilotD(dayHour);
        }
    } else if (Snd.WindLvl > 0) {
        EncodePilotB(dayHour);
        if (UpperAtmosphere == 1) EncodePilotD(dayHour);
    }
    if (Snd.PresLvl == 0 && CodedWinds == 0) {
        // A message of missing winds only would pass for an observation: nothing is written.
        A_s.clear();
        NothingCoded_s = Snd.WindLvl > 0
                             ? "the sounding has no temperature levels, and none of its winds stands at the surface or "
                               "at a height the PILOT parts report, up to its top"
                             : "the sounding has neither temperature nor wind levels";
    }
}

void WMOEncoder::EncodePartA(const std::string& dayHour) {
    A_s.clear();
    const PartAReach reach = PartAIndicator(TopPressure());
    BeginPart("TAA", dayHour, reach.Id, false);
    AddGroup(CodeHeight(1));
    AddGroup(CodeTemp(1));
    AddGroup(CodeWind(1));
    const double surface = Snd.PRS(1);
    for (int P : kPartASurfaces) {
        if (reach.highest == 0 || P < reach.highest) break;
        if (P == surface) {
            // The station stands on the standard surface: it is coded as that surface, with the
            // surface's own height, temperature and wind, not as a surface below ground.
            AddGroup(StandardHeight(1));
            AddGroup(CodeTemp(1));
            AddGroup(CodeWind(1));
            continue;
        }
        if (P > surface) {
            // Below ground: the height extrapolated down, no temperature, no wind.
            AddGroup(SurfaceCode(P) + LastThree(HeightBelowSurface(static_cast<int16_t>(P))));
            AddGroup(kNoWind);
            AddGroup(kNoWind);
            continue;
        }
        const long i = MergedLevelAt(P);
        if (i == 0) {
            // No level to report: the surface's slots are kept, nothing is invented.
            AddGroup(SurfaceCode(P) + "///");
            AddGroup(kNoWind);
            AddGroup(kNoWind);
            continue;
        }
        AddGroup(CodeHeight(i));
        AddGroup(CodeTemp(i));
        AddGroup(CodeWind(i));
    }

    // Tropopause below 100 hPa.
    const auto& A = Analysis;
    bool tropo = false;
    if (A.TropoLvl != 0) {
        const long P = WholeEven(Snd.PRS(A.TropoLvl));
        if (P > 99) {
            const KnownWind w = WindAt(static_cast<double>(P));
            if (w.known) {
                AddGroup("88" + vb::Format(P, "000"));
                AddGroup(velt::CodeTemp(Snd.TMP(A.TropoLvl), Snd.DPT(A.TropoLvl)));
                AddGroup(velt::CodeWind(w.dir, w.spd, WindUnits == 1));
                tropo = true;
            }
        }
    }
    if (!tropo) AddGroup("88999");

    // Maximum wind up to 100 hPa: the lowest of equally fast levels.
    long best = 0;
    const int32_t H = GetHeight(100);
    if (H != kNoHeight && Snd.WindLvl > 0) {
        float fastest = 0;
        for (long i = 1; i <= A.AllLvl; ++i)
            if (Snd.HT(i) <= H && A.LvlDir(i) > 0 && A.LvlSpd(i) > fastest) {
                fastest = A.LvlSpd(i);
                best = i;
            }
    }
    if (best == 0) {
        AddGroup("77999");
    } else {
        long P = WholeEven(A.AllPRS(best));
        if (P == 0) P = WholeEven(GetPRESS(kFeetToMetres * Snd.HT(best)));
        AddGroup("77" + LastThree(P));
        AddGroup(velt::CodeWind(A.LvlDir(best), A.LvlSpd(best), WindUnits == 1));
    }
    EndPart();
}

void WMOEncoder::EncodePartC(const std::string& dayHour) {
    const double top = TopPressure();
    int highest = 0;
    for (auto it = kPartCCoded.rbegin(); it != kPartCCoded.rend(); ++it)
        if (*it >= top) {
            highest = *it;
            break;
        }
    // Every coded surface carries a wind group, so Id names the highest of them, as in part A:
    // 7 for 70 hPa up to 1 for 10 hPa; "/" when none is coded.
    BeginPart("TCC", dayHour, PartCIndicator(highest), true);
    if (highest != 0)
        for (int P : kPartCCoded) {
            if (P < highest) break;
            const long i = MergedLevelAt(P);
            if (i == 0) {
                AddGroup(SurfaceCode(P) + "///");
                AddGroup(kNoWind);
                AddGroup(kNoWind);
                continue;
            }
            AddGroup(CodeHeight(i));
            AddGroup(CodeTemp(i));
            AddGroup(CodeWind(i));
        }

    // The first tropopause above 100 hPa.
    const auto& A = Analysis;
    bool tropo = false;
    for (int16_t t : {A.TropoLvl, A.TropoLvl2, A.TropoLvl3}) {
        if (t == 0 || !(Snd.PRS(t) < 100)) continue;
        const KnownWind w = WindAt(Snd.PRS(t));
        if (w.known) {
            AddGroup("88" + LastThree(WholeEven(10.0 * Snd.PRS(t))));
            AddGroup(velt::CodeTemp(Snd.TMP(t), Snd.DPT(t)));
            AddGroup(velt::CodeWind(w.dir, w.spd, WindUnits == 1));
            tropo = true;
        }
        break;
    }
    if (!tropo) AddGroup("88999");
    AddGroup("77999");
    EndPart();
}

namespace {

constexpr std::array<float, 11> kPartBExcluded = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
// Part D leaves out the surfaces part C codes; a level at 7, 5, 3, 2 or 1 hPa is one of its
// significant levels.
constexpr std::array<float, 5> kPartDExcluded = {70, 50, 30, 20, 10};

template <std::size_t N>
bool Excluded(float p, const std::array<float, N>& list) {
    for (float s : list)
        if (p == s) return true;
    return false;
}

}  // namespace

void WMOEncoder::EncodePartB(const std::string& dayHour) {
    BeginPart("TBB", dayHour, '/', false);
    int counter = -1;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const float p = Snd.PRS(i);
        // The surface is group 00 whatever its pressure, a standard surface's included: a reader
        // of the code form takes the first level as the surface and numbers the next 11.
        if ((i > 1 && Excluded(p, kPartBExcluded)) || p < 100) continue;
        if (counter == 9) counter = 0;
        ++counter;
        const std::string nn(2, static_cast<char>('0' + counter));
        AddGroup(nn + LastThree(WholeEven(p)));
        AddGroup(velt::CodeTemp(Snd.TMP(i), Snd.DPT(i)));
    }
    EndPart();
}

void WMOEncoder::EncodePartD(const std::string& dayHour) {
    BeginPart("TDD", dayHour, '/', false);
    int counter = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const float p = Snd.PRS(i);
        if (!(p < 100) || Excluded(p, kPartDExcluded)) continue;
        if (counter == 9) counter = 0;
        ++counter;
        const std::string nn(2, static_cast<char>('0' + counter));
        AddGroup(nn + LastThree(WholeEven(10.0 * static_cast<double>(p))));
        AddGroup(velt::CodeTemp(Snd.TMP(i), Snd.DPT(i)));
    }
    EndPart();
}

// ---- PILOT parts ----------------------------------------------------------------------------------

void WMOEncoder::WriteHeightGroups(const std::vector<PilotEntry>& entries) {
    // Heights below 100000 ft: "9 tn u u u", consecutive heights of one ten-thousands digit
    // sharing a group of up to three.
    std::size_t k = 0;
    while (k < entries.size() && entries[k].height < 100000) {
        const long tn = entries[k].height / 10000;
        std::string digits;
        std::vector<std::string> winds;
        while (k < entries.size() && entries[k].height < 100000 && entries[k].height / 10000 == tn && digits.size() < 3) {
            digits += static_cast<char>('0' + entries[k].height / 1000 % 10);
            winds.push_back(Wind(entries[k].dir, entries[k].spd));
            if (winds.back() != kNoWind) ++CodedWinds;
            ++k;
        }
        while (digits.size() < 3) digits += '/';
        AddGroup("9" + vb::CStr(tn) + digits);
        for (const auto& w : winds) AddGroup(w);
    }
    // 100000 ft and more: "1 0 t t t", the ten-thousands digits of up to three heights.
    while (k < entries.size()) {
        std::string digits;
        std::vector<std::string> winds;
        while (k < entries.size() && digits.size() < 3) {
            digits += static_cast<char>('0' + entries[k].height / 10000 % 10);
            winds.push_back(Wind(entries[k].dir, entries[k].spd));
            if (winds.back() != kNoWind) ++CodedWinds;
            ++k;
        }
        while (digits.size() < 3) digits += '/';
        AddGroup("10" + digits);
        for (const auto& w : winds) AddGroup(w);
    }
}

void WMOEncoder::EncodePilotB(const std::string& dayHour) {
    BeginPart("PBB", dayHour, '/', false);
    std::vector<PilotEntry> entries;
    const bool table = FilterWinds != nullptr && FilterWinds->allocated() && FilterWinds->ubound(1) >= 31;
    if (Snd.WindLvl > 0 && table) {
        const auto& F = *FilterWinds;
        // A sounding of winds only has no top pressure: its heights end at its highest wind
        // (half a foot spares a row that stands on it).
        const bool windsOnly = Snd.PresLvl == 0;
        long first = 1;
        if (WindAboveSurface == 0) {
            // The surface takes the lowest row's wind; a row below the station has none, nor has
            // one above a sounding of winds only that ends under it: the surface then reports
            // the sounding's own surface wind.
            const bool rowWind = F(1, 2) != 0 || F(1, 3) != 0;
            if (static_cast<double>(F(1, 1)) * kFeetToMetres < Snd.ElevM || (windsOnly && !rowWind))
                entries.push_back({0, static_cast<double>(Snd.DIR(1)), static_cast<double>(Snd.SPD(1))});
            else
                entries.push_back({0, F(1, 2), F(1, 3)});
            first = 2;
        }
        const double surface = SurfacePressure();
        const double top = TopPressure();
        const double topFeet = windsOnly ? (Snd.HGT(Snd.WindLvl) + Snd.ElevM) / kFeetToMetres + 0.5 : 0;
        for (long r = first; r <= 31; ++r) {
            const long h = static_cast<long>(F(r, 1));
            if (h == 0) continue;
            const double p = GetPRESS(h * kFeetToMetres);
            if (p < 100 || p < top || (windsOnly && h > topFeet)) break;
            if (p < surface) entries.push_back({h, F(r, 2), F(r, 3)});
        }
    }
    WriteHeightGroups(entries);
    EndPart();
}

void WMOEncoder::EncodePilotD(const std::string& dayHour) {
    BeginPart("PDD", dayHour, '/', false);
    std::vector<PilotEntry> entries;
    const bool table = FilterWinds != nullptr && FilterWinds->allocated() && FilterWinds->ubound(1) >= 31;
    if (Snd.WindLvl >= 2 && table) {
        const auto& F = *FilterWinds;
        for (long r = 1; r <= 31; ++r) {
            const long h = static_cast<long>(F(r, 1));
            if (h <= 0) continue;
            const double p = GetPRESS(h * kFeetToMetres);
            if (p < 1 || p > 100) continue;
            const double d = vb::RoundEven(F(r, 2)), s = vb::RoundEven(F(r, 3));
            if (d == 0 && s == 0) continue;
            entries.push_back({h, d, s});
        }
    }
    WriteHeightGroups(entries);
    EndPart();
}

// ---- Settings file --------------------------------------------------------------------------------

std::string EncodeSettingsFile() { return settings::ConfigFile(".ENC"); }

namespace {

settings::Items EncodeItems(WMOEncoder& e) {
    using settings::Bind;
    using settings::Kind;
    using settings::NL;
    settings::Items items = {
        Bind(Kind::Integer, e.Preview, int16_t{0}),
        Bind(Kind::Integer, e.UpperAtmosphere, int16_t{0}),
        Bind(Kind::Integer, e.WindUnits, int16_t{0}),
        NL(),
        Bind(Kind::Text, e.StoredWMO, std::string("00000")),
        Bind(Kind::Text, e.MobileID, std::string("----")),
        Bind(Kind::Text, e.ShipID, std::string("-----")),
        NL(),
        Bind(Kind::Text, e.BatchWMO, std::string("00000")),
        Bind(Kind::Text, e.BatchMobileID, std::string("----")),
        Bind(Kind::Text, e.BatchShipID, std::string("-----")),
        NL(),
        Bind(Kind::Double, e.Latitude, 0.0),
        Bind(Kind::Text, e.LatHem, std::string("N")),
        Bind(Kind::Double, e.Longitude, 0.0),
        Bind(Kind::Text, e.LonHem, std::string("W")),
        NL(),
        Bind(Kind::Integer, e.Elevation, int16_t{0}),
        Bind(Kind::Text, e.ElevUnit, std::string("M")),
        NL(),
        Bind(Kind::Integer, e.StationTypeNumber, int16_t{1}),
    };
    settings::Repeat(items, Kind::Zero, 4);
    items.push_back(NL());
    settings::Repeat(items, Kind::EmptyText, 5);
    items.push_back(NL());
    return items;
}

}  // namespace

void WMOEncoder::GetEncodeSettings() {
    WHATSUB("GetEncodeSettings");
    settings::ReadOrRestore(EncodeSettingsFile(), EncodeItems(*this), [this] { SaveEncodeSettings(); });
    if (StationTypeNumber == 0) StationTypeNumber = 1;
    Encoders.WMOPreview = Preview;
}

void WMOEncoder::SaveEncodeSettings() {
    WHATSUB("SaveEncodeSettings");
    settings::Save(EncodeSettingsFile(), settings::Compose(VersionCode, {EncodeItems(*this)}));
}

}  // namespace velt
