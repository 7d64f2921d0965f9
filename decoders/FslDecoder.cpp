#include <cmath>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/QuickCopy.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kTenthsMsToKnots = 1.943846 / 10;
constexpr const char* kQuickCopyName = "FSLtemp.dat";

bool MissingCode(double v) { return v == 32767 || v == 99999; }
double Whole(const std::string& text) { return vb::RoundEven(vb::CDbl(text)); }
// A data field: a blank one is missing, as the layout's codes are (read strictly it refused the
// whole file); any other text is read strictly.
double Code(const std::string& text) { return vb::Trim(text).empty() ? 99999 : Whole(text); }

// The lines of sounding n in the line buffer: from its first line to the line before the next
// sounding, the last sounding to one line past the buffer (read as empty, which ends the data).
struct FslLines {
    long first = 0, last = 0;
};

FslLines Locate(long n) {
    if (n < 1 || n > Index.NumVelts || n > Load.SoundingStartLines.ubound())
        vb::Raise(vb::err::SubscriptOutOfRange, "FSL sounding " + std::to_string(n));
    FslLines s;
    s.first = Load.SoundingStartLines(n);
    s.last = n < Index.NumVelts && n < Load.SoundingStartLines.ubound() ? Load.SoundingStartLines(n + 1) - 1
                                                                        : Load.StoredLineCount + 1;
    return s;
}

std::string BufferLine(long i) { return i >= 1 && i <= Load.StoredLineCount ? Load.StoredLines(i) : std::string(); }

// The positions of the station fields in the header text: the decimal points of latitude and
// longitude after position 25. A header without them cannot be read.
struct HeaderPositions {
    long p1 = 0, p2 = 0;
};

HeaderPositions PositionsOf(const std::string& header) {
    HeaderPositions h;
    h.p1 = FindCharacterN(header, ".", 1, 25);
    h.p2 = FindCharacterN(header, ".", 2, 25);
    if (h.p1 < 5 || h.p2 < 17) vb::Raise(vb::err::InvalidCall, "FSL header without its position");
    return h;
}

void SizeLists(long n) {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.HT.redim(0);
}

void TrimLists() {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redimPreserve(Snd.PresLvlX);
}

class FslSounding {
public:
    FslSounding(double elevation, bool ms) : elevation_(elevation), ms_(ms) {}

    void Line(const std::string& t, double type, double p) {
        if (type == 9) old_ = p < 2000;
        const double temperature = Code(vb::Mid(t, 18, 5));
        const double dew = Code(vb::Mid(t, 25, 5));
        bool withTemperature = false;
        if (!MissingCode(temperature)) {
            const long k = ++Snd.PresLvl;
            Snd.PRS(k) = static_cast<float>(old_ ? p : p / 10);
            Snd.TMP(k) = static_cast<float>(temperature / 10);
            Snd.DPT(k) = MissingCode(dew) ? kMissingDewPoint : static_cast<float>(dew / 10);
            withTemperature = true;
            // Once pressures fall, a level whose pressure rises again is out of sequence.
            if (k >= 2) {
                if (falling_ && Snd.PRS(k) > Snd.PRS(k - 1)) --Snd.PresLvl;
                else if (Snd.PRS(k) < Snd.PRS(k - 1)) falling_ = true;
            }
        }
        double direction = Code(vb::Mid(t, 32, 5));
        double speed = Code(vb::Mid(t, 39, 5));
        const std::string height = vb::Mid(t, 10, 6);
        if (MissingCode(direction) || MissingCode(speed)) return;
        if (!withTemperature && type != 9 && vb::Trim(height).empty()) return;  // a wind without its height has no place
        if (ms_) speed = vb::RoundEven(speed * kTenthsMsToKnots);
        if (direction == 0) direction = 360;
        if (speed == 0 && direction > 360) direction = 360;
        if (!withTemperature) {
            const double h = type == 9 ? elevation_ : vb::CDbl(height);
            const long k = ++Snd.WindLvl;
            Snd.HGT(k) = h - elevation_;
            Snd.DIR(k) = vb::CInt(direction);
            Snd.SPD(k) = static_cast<float>(speed);
            if (Snd.HGT(k) < 0) {
                --Snd.WindLvl;  // below the station
            } else if (k >= 2) {
                // Once heights rise, a level lower than the one before it is out of sequence.
                if (rising_ && Snd.HGT(k) < Snd.HGT(k - 1)) --Snd.WindLvl;
                else if (Snd.HGT(k) > Snd.HGT(k - 1)) rising_ = true;
            }
        } else {
            const long x = ++Snd.PresLvlX;
            Snd.PWindPRS(x) = Snd.PRS(Snd.PresLvl);
            Snd.PWindSPD(x) = static_cast<float>(speed);
            Snd.PWindDIR(x) = static_cast<float>(direction);
        }
        Snd.WindLvlBase = Snd.WindLvl;
    }

private:
    double elevation_;
    bool ms_;
    bool old_ = false;  // the surface line's pressure is in whole hPa (below 2000)
    bool falling_ = false, rising_ = false;
};

// Latitude and longitude from the header: signed numbers with or without hemisphere letters;
// without letters, positive longitudes are west. Both 0.00 without letters is how the GSD
// encoder writes a sounding without a position (blanks where the letters stand): no place,
// rather than the equator on the prime meridian.
void PositionFrom(const std::string& header, const HeaderPositions& h) {
    const std::string latLetter = vb::Mid(header, h.p1 + 3, 1);
    const double lat = vb::CDbl(vb::Mid(header, h.p1 - 4, 7));
    const bool latLettered = latLetter == "N" || latLetter == "S";
    std::string lonText = vb::Mid(header, h.p2 - 4, 7);
    if (latLettered) lonText = vb::Replace(lonText, latLetter, " ");
    const double lon = vb::CDbl(lonText);
    const std::string lonLetter = vb::Mid(header, h.p2 + 3, 1);
    if (!latLettered && lonLetter != "E" && lonLetter != "W" && lat == 0 && lon == 0) {
        Snd.LatHem.clear();
        Snd.LonHem.clear();
        Snd.LatDM = Snd.LonDM = 0;
        Snd.LatLonFormat = "dec";
        return;
    }
    Snd.LatHem = latLettered ? latLetter : (lat >= 0 ? "N" : "S");
    Snd.LatDM = std::abs(lat);
    Snd.LonHem = lonLetter == "E" || lonLetter == "W" ? lonLetter : (lon >= 0 ? "W" : "E");
    Snd.LonDM = std::abs(lon);
    Snd.LatLonFormat = "dec";
}

// "DTG: yyyy-mm-dd hh:00:00" from an information line ending "12Z  30 JUN 2023"; the line then
// keeps its station text followed by the date-time group.
void DateTimeGroup() {
    const std::string& info = Snd.VELTINFO;
    const long k = vb::InStrRev(info, "Z ");
    if (vb::Len(info) <= 16 || k <= 0) return;
    int16_t month = 0;
    MonthTable_s(month, vb::Mid(info, k + 6, 3));
    auto two = [](double v) { return vb::Format(v, "00"); };
    Snd.SoundingDTG2 = "DTG: " + vb::Mid(info, k + 10, 4) + "-" + two(month) + "-" + two(vb::Val(vb::Mid(info, k + 3, 2))) +
                       " " + (k >= 3 ? vb::Mid(info, k - 2, 2) : std::string()) + ":00:00";
    Snd.VELTINFO = vb::Left(info, std::max(0L, k - 5)) + Snd.SoundingDTG2;
}


}  // namespace

void LoadFSL() {
    WHATSUB("LoadFSL");
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    Snd.WindLvlBase = 0;
    if (Index.SoundingNum == 0) Index.SoundingNum = 1;
    const FslLines s = Locate(Index.SoundingNum);

    // The header text as the listing builds it from the sounding's first lines.
    std::vector<std::string> lines;
    for (long i = s.first; i <= std::min(s.last, Load.StoredLineCount); ++i) lines.push_back(Load.StoredLines(i));
    const std::string heading = lines.empty() ? std::string() : vb::Trim(lines.front());
    const std::string kind = BeginsWith(heading, "VELT so") ? "VELT" : "FSL";
    const bool newHeading = vb::Len(heading) == 34;
    const std::string header = FSLheaderText(lines, 0, kind, newHeading, Load.FSLKind);
    const HeaderPositions h = PositionsOf(header);
    const double elevation = vb::CDbl(vb::Trim(vb::Mid(header, h.p2 + 4, 7)));
    const bool ms = vb::Mid(header, kind == "VELT" ? 186 : 162, 2) == "ms";
    Snd.WindUnitMS = ms ? 1 : 0;

    SizeLists(std::max(1L, s.last - s.first));
    FslSounding sounding(elevation, ms);
    std::string retrieve;
    bool started = false;
    double previous = 0;
    for (long i = s.first; i <= s.last; ++i) {
        const std::string t = vb::Trim(BufferLine(i));
        retrieve += t + "\r";
        if (!started) {
            // The data start at the first line of type 5 to 9 (the program's own title line
            // and the header lines pass).
            if (vb::Left(t, 1) != "V" && vb::CDbl(vb::Left(t, 1)) > 4 && vb::Mid(t, 2, 2) == "  ") started = true;
            else continue;
        }
        if (t.empty() || t[0] == ' ' || t[0] == '-') break;
        const double type = vb::CDbl(vb::Left(t, 1));
        const double p = vb::CDbl(vb::Mid(t, 2, 7));
        if (p == previous) continue;
        sounding.Line(t, type, p);
        previous = p;
    }

    // The station header of the listing line: its number and the list's identifier; the
    // position and elevation are the header's own (below).
    const FslInfo info = FSLinfo(kind, header, newHeading);
    Snd.WMO_s = vb::Trim(info.WMO_s);
    if (info.station) Snd.StationID = info.station->id;
    Snd.VELTINFO = info.line;
    Mountain();
    PositionFrom(header, h);
    Load.FileFormat = "OTHER";
    Snd.DataForm_s = "FSL";
    Snd.CSVLevelSource = 2;
    TrimLists();
    DupeHeightChecker();
    vb::WriteFileAtomic(Paths.DriveUser + std::string(kRetrieveFileName), retrieve + "\r\n");
    Snd.ElevM = static_cast<float>(elevation);
    Snd.ElevF = static_cast<float>(vb::RoundEven(elevation / kFeetToMetres));
    Snd.ElevUnknown = 0;
    DateTimeGroup();
    WriteQuickCopy(kQuickCopyName);
}

void QuikLoadFSL() {
    WHATSUB("QuikLoadFSL");
    ReadQuickCopy(kQuickCopyName);
}

}  // namespace velt
