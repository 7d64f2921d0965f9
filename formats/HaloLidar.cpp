#include "formats/HaloLidar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/WindLookups.h"
#include "core/DateTexts.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kDegPerRad = 180.0 / 3.14159265358979323846;
constexpr const char* kStarLine = "****";
constexpr char kDegreeSign = '\xB0';

// The header's items: each line cut at its commas.
std::vector<std::string> HeaderItems(const std::vector<std::string>& lines) {
    std::vector<std::string> items;
    for (const std::string& line : lines) {
        if (line == kStarLine) break;
        std::size_t from = 0;
        for (;;) {
            const std::size_t comma = line.find(',', from);
            items.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    return items;
}

std::string Item(const std::vector<std::string>& items, std::size_t n) {
    return n >= 1 && n <= items.size() ? items[n - 1] : std::string();
}

// Blanks and tabs off both ends (the instrument writes a tab after each header label).
std::string Bare(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

// The count after the last ":" of an item, as a 16-bit whole number.
int16_t CountAfterColon(const std::string& item) {
    const std::size_t colon = item.rfind(':');
    return vb::CInt(vb::CDbl(Bare(colon == std::string::npos ? item : item.substr(colon + 1))));
}

// Line after "****" (0-based index of the first ray line); error 62 when the header never ends.
std::size_t BodyStart(const std::vector<std::string>& lines) {
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (lines[n] == kStarLine) return n + 1;
    vb::Raise(vb::err::InputPastEnd, "****");
}

// A header that claims more rays and gates than the file has lines would have the read run
// past the end: it ends as that read would, before arrays of the claimed size are made.
void RequireLines(const std::vector<std::string>& lines, std::size_t from, long long needed, std::string& last) {
    if (needed <= static_cast<long long>(lines.size() - std::min(from, lines.size()))) return;
    if (!lines.empty()) last = lines.back();
    vb::Raise(vb::err::InputPastEnd);
}

// The lines a reader walks, with the last one read kept for the format error's text.
struct LineReader {
    const std::vector<std::string>& lines;
    std::size_t next;
    std::string last;
    const std::string& read() {
        if (next >= lines.size()) vb::Raise(vb::err::InputPastEnd);
        last = lines[next++];
        return last;
    }
};

struct RayFields {
    float azimuth = 0, elevation = 0;
};

// Azimuth: from the first blank to the next blank after the first non-blank that follows it.
// Elevation: after that blank, up to the next blank when `elevationEndsAtBlank`, else to the
// end of the line (so pitch and roll without the header's "Roll" make it no number).
RayFields ParseRayLine(const std::string& rawLine, bool elevationEndsAtBlank) {
    const std::string line = vb::Trim(rawLine);
    const long b1 = FindNextCharacter(line, 1, " ");
    if (b1 == 0) vb::Raise(vb::err::TypeMismatch, line);
    const long nb = FindNextCharacter(line, b1, "");
    if (nb == 0) vb::Raise(vb::err::TypeMismatch, line);
    const long b2 = FindNextCharacter(line, nb, " ");
    if (b2 == 0) vb::Raise(vb::err::TypeMismatch, line);
    RayFields f;
    f.azimuth = static_cast<float>(vb::CDbl(vb::Mid(line, b1, b2 - b1)));
    const long b3 = elevationEndsAtBlank ? FindNextCharacter(line, b2 + 1, " ") : 0;
    f.elevation = static_cast<float>(vb::CDbl(b3 > 0 ? vb::Mid(line, b2 + 1, b3 - b2 - 1) : vb::Mid(line, b2 + 1)));
    return f;
}

std::vector<std::string> GateFields(std::string_view line) {
    std::vector<std::string> f;
    std::string cur;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
            if (!cur.empty()) f.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) f.push_back(std::move(cur));
    if (f.size() < 4) vb::Raise(vb::err::TypeMismatch, std::string(line));
    return f;
}

bool InvalidGate(std::string_view line) { return line.find("NaN") != std::string_view::npos; }

// "DTG: yyyy-mm-dd hh:nn:ss" from a name ending yyyymmdd_hhnnss and a four-character extension.
std::string ScanDateOfName(const std::string& name) {
    const long len = vb::Len(name);
    if (len < 19) return {};
    return "DTG: " + DateTextDashes(vb::Mid(name, len - 18, 15));
}

// The common end of the readers' error trap.
void FormatError(const std::string& lastItem, const std::string& type) {
    LogCheck("HALO:FormatError  type = " + type);
    DecoderNotice(lastItem + std::string(vb::CrLf2) + "Error type = " + type, platform::style::Information,
                  kHaloFormatErrorTitle);
    Index.NumVelts = 0;
}

void StartSounding() {
    Snd.PresLvl = 0;
    Snd.ElevUnknown = 0;
    Snd.HT.redim(0);
    Snd.TMP.redim(0);
}

// The unfiltered per-level copies of a Wind or Stare read, which the quality filter rebuilds
// the wind levels from whenever the threshold changes.
void KeepLevelCopies() {
    // After a read that failed before its levels were made, no more than the columns hold.
    long n = Snd.WindLvl;
    for (long top : {Snd.HGT.ubound(), Snd.DIR.ubound(), Snd.SPD.ubound(), Snd.VVEL.ubound(), Snd.SNR.ubound()})
        n = std::min(n, top);
    n = std::max(n, 0L);
    Snd.LidarLvl = static_cast<int16_t>(n);
    Snd.LidarHGT.redim(n);
    Snd.LidarDIR.redim(n);
    Snd.LidarSPD.redim(n);
    Snd.LidarVVEL.redim(n);
    Snd.LidarSNR.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.LidarHGT(i) = Snd.HGT(i);
        Snd.LidarDIR(i) = Snd.DIR(i);
        Snd.LidarSPD(i) = Snd.SPD(i);
        Snd.LidarVVEL(i) = Snd.VVEL(i);
        Snd.LidarSNR(i) = Snd.SNR(i);
    }
    Snd.SNRData = -1;
    Snd.SNRWord = "SNR";
}

void SizeLevelColumns(long n) {
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.VVEL.redim(n);
    Snd.SNR.redim(n);
    Snd.BACKSCAT.redim(n);
}

void MarkLidarColumns() {
    Snd.SNRFlag = Snd.BackscatterFlag = -1;
    Lidar.SNRFlag = Lidar.BackFlag = -1;
}

// Whole-degree step between two angles, the smaller way round; 1 for a one-ray scan.
float WholeDegreeStep(const LidarScanData& s, const vb::Array<float>& angles, bool wrap) {
    if (s.NumRays < 2) return 1;
    long d = std::labs(static_cast<long>(vb::CInt(angles(2))) - vb::CInt(angles(1)));
    if (wrap) {
        d %= 360;
        if (360 - d < d) d = 360 - d;
    }
    return static_cast<float>(d);
}

}  // namespace

HaloHeader ReadHALOHeader(const std::vector<std::string>& lines, bool scanKind) {
    HaloHeader h;
    const std::vector<std::string> items = HeaderItems(lines);
    if (!Contains(Item(items, 3), "gates")) return h;
    h.hasGates = true;
    h.gates = CountAfterColon(Item(items, 3));
    h.gateLength = static_cast<float>(vb::Val(vb::Right(Item(items, 4), 5)));
    std::size_t next = 5;
    if (scanKind) {
        if (!Contains(Item(items, 7), "rays")) {
            DecoderNotice("Number of RAYS could not be determined.", platform::style::Exclamation, "VAD header problem");
            return h;
        }
        h.rays = CountAfterColon(Item(items, 7));
        next = 8;
    }
    for (std::size_t n = next; n < next + 20 && n <= items.size(); ++n) {
        if (vb::Left(items[n - 1], 9) == "Data line") {
            h.roll = Contains(items[n - 1], "Roll");
            break;
        }
    }
    return h;
}

HaloGate ParseHALOGate(std::string_view line) {
    const std::vector<std::string> f = GateFields(vb::Trim(line));
    HaloGate g;
    g.doppler = static_cast<float>(vb::CDbl(f[1]) / kKnotsToMetresPerSecond);
    g.intensity = static_cast<float>(vb::CDbl(f[2]));
    const double beta = vb::CDbl(f[3]);
    g.back = static_cast<float>((beta < 0 ? -1.0 : 1.0) * vb::Log(std::fabs(beta)) / std::log(10.0));
    return g;
}

float ParseHALORadial(std::string_view line, float elevRad) {
    const std::vector<std::string> f = GateFields(vb::Trim(line));
    return static_cast<float>(-(vb::CDbl(f[1]) / kKnotsToMetresPerSecond) * std::cos(elevRad));
}

std::string HaloKindOf(const std::vector<std::string>& lines) {
    try {
        const std::vector<std::string> items = HeaderItems(lines);
        if (!Contains(Item(items, 3), "gates")) return {};
        std::size_t start = 0;
        for (; start < lines.size() && lines[start] != kStarLine; ++start) {
        }
        if (start == lines.size()) return {};
        ++start;
        const long gates = CountAfterColon(Item(items, 3));
        if (gates < 0) return {};
        std::size_t end = lines.size();
        while (end > start && vb::Trim(lines[end - 1]).empty()) --end;
        std::vector<long> azimuths;
        for (std::size_t n = start; n < end; n += static_cast<std::size_t>(gates) + 1) {
            const std::string line = vb::Trim(lines[n]);
            const long b1 = FindNextCharacter(line, 1, " ");
            const long nb = b1 > 0 ? FindNextCharacter(line, b1, "") : 0;
            const long b2 = nb > 0 ? FindNextCharacter(line, nb, " ") : 0;
            azimuths.push_back(b2 > 0 ? vb::CInt(vb::Val(vb::Mid(line, b1, b2 - b1))) : -1);
        }
        if (Contains(Item(items, 7), "rays")) {
            for (long a : azimuths)
                if (a != azimuths.front()) return "HALO/VAD";
            return azimuths.empty() ? "HALO/VAD" : "HALO/RHI";
        }
        return azimuths.size() == 3 ? "HALO/Wind" : "HALO/Stare";
    } catch (const vb::RuntimeError&) {
        return {};
    }
}

bool LoadHALO() {
    const std::string& form = Snd.DataForm_s;
    if (form == "HALO/Wind") return LoadHALOWind();
    if (form == "HALO/Stare") return LoadHALOStare();
    if (form == "HALO/VAD") return LoadHALOVAD();
    if (form == "HALO/RHI") return LoadHALORHI();
    return false;
}

bool LoadHALOWind() {
    WHATSUB("LoadHALOWind");
    std::string type = "general";
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    LineReader in{lines, 0, {}};
    bool ok = false;
    vb::Array<float> north, east;
    try {
        const HaloHeader h = ReadHALOHeader(lines, false);
        const int16_t N = h.hasGates ? h.gates : Lidar.NumGates;
        Lidar.NumGates = N;
        const float L = h.gateLength;
        in.next = BodyStart(lines);
        RequireLines(lines, in.next, 3LL * (static_cast<long long>(N) + 1), in.last);
        const RayFields first = ParseRayLine(in.read(), true);
        (void)first;
        StartSounding();
        Snd.WindLvl = 0;
        SizeLevelColumns(N);
        north.redim(N);
        east.redim(N);
        for (long i = 1; i <= N; ++i) {
            const std::string& line = in.read();
            // Every level keeps its height, so a wind from the north and east rays never lands
            // at the ground in the middle of the profile.
            Snd.HGT(i) = static_cast<double>(L) * static_cast<double>(i - 1);
            if (InvalidGate(line)) continue;
            const HaloGate g = ParseHALOGate(line);
            Snd.VVEL(i) = g.doppler;
            Snd.SNR(i) = g.intensity;
            Snd.BACKSCAT(i) = g.back;
        }
        const RayFields northRay = ParseRayLine(in.read(), true);
        // A gate the north or the east ray could not measure ("NaN") gives its level no wind:
        // read as a number, it ended the whole file in the format error.
        std::vector<bool> unmeasured(static_cast<std::size_t>(N) + 1, false);
        const auto radial = [&](long i) {
            const std::string& line = in.read();
            if (InvalidGate(line)) {
                unmeasured[static_cast<std::size_t>(i)] = true;
                return 0.0f;
            }
            return ParseHALORadial(line, Lidar.ElevRad);
        };
        if (northRay.azimuth == 0.0f || northRay.azimuth == 360.0f) {
            Lidar.ElevRad = static_cast<float>(northRay.elevation / kDegPerRad);
            for (long i = 1; i <= N; ++i) north(i) = radial(i);
            const RayFields eastRay = ParseRayLine(in.read(), true);
            if (eastRay.azimuth == 90.0f) {
                for (long i = 1; i <= N; ++i) east(i) = radial(i);
                for (long i = 1; i <= N; ++i) {
                    if (unmeasured[static_cast<std::size_t>(i)]) continue;
                    const WindVector w = UV(east(i), north(i));
                    Snd.DIR(i) = w.dir;
                    Snd.SPD(i) = static_cast<float>(w.spd);
                }
                Snd.VELTINFO = "AZ:" + vb::CStr(vb::CInt(northRay.azimuth)) + kDegreeSign + " EL:" +
                               vb::CStr(vb::CInt(northRay.elevation)) + kDegreeSign;
                Snd.WindLvl = N;
                Snd.WindWFlag = -1;
                MarkLidarColumns();
                ok = true;
            } else {
                type = "UV";
            }
        } else {
            type = "UV";
        }
        if (!ok) FormatError(in.last, type);
    } catch (const vb::RuntimeError&) {
        FormatError(in.last, type);
    }
    Lidar.snrWindLvl = Snd.WindLvl;
    if (Snd.HGT.allocated() && Snd.DIR.allocated() && Snd.SPD.allocated() && Snd.VVEL.allocated() &&
        Snd.SNR.allocated())
        KeepLevelCopies();
    return ok;
}

bool LoadHALOStare() {
    WHATSUB("LoadHALOStare");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    std::string last;
    bool ok = false;
    try {
        const HaloHeader h = ReadHALOHeader(lines, false);
        const int16_t N = h.hasGates ? h.gates : Lidar.NumGates;
        Lidar.NumGates = N;
        const float L = h.gateLength;
        const std::string name = Paths.DataFileName;
        Snd.SoundingDTG2 = vb::Len(name) >= 15 ? vb::Mid(name, vb::Len(name) - 14, 11) : std::string();
        const long at = Load.SoundingStartLines(Index.SoundingNum);
        const std::string ray = Load.StoredLines(at);
        if (static_cast<long long>(at) + N > Load.StoredLines.ubound()) vb::Raise(vb::err::InputPastEnd);
        last = ray;
        Snd.SoundingDTG2 = DTGfromText(vb::Left(Snd.SoundingDTG2, 8), vb::Trim(ray) + " ");
        Snd.VELTINFO = Snd.SoundingDTG2;
        StartSounding();
        Snd.WindLvl = 0;
        SizeLevelColumns(N);
        long k = 0;
        for (long n = 1; n <= N; ++n) {
            const std::string& line = Load.StoredLines(at + n);
            last = line;
            if (InvalidGate(line)) continue;
            ++k;
            const HaloGate g = ParseHALOGate(line);
            Snd.VVEL(k) = g.doppler;
            Snd.SNR(k) = g.intensity;
            Snd.BACKSCAT(k) = g.back;
            // Each valid gate at its own range: counted by the valid gates, every gate above an
            // invalid one stood a gate lower than it was measured.
            Snd.HGT(k) = static_cast<double>(L) * static_cast<double>(n - 1);
        }
        Snd.WindLvl = N;
        Snd.WindWFlag = -1;
        MarkLidarColumns();
        ok = true;
    } catch (const vb::RuntimeError&) {
        FormatError(last, "general");
    }
    Lidar.snrWindLvl = Snd.WindLvl;
    if (Snd.HGT.allocated() && Snd.DIR.allocated() && Snd.SPD.allocated() && Snd.VVEL.allocated() &&
        Snd.SNR.allocated())
        KeepLevelCopies();
    return ok;
}

namespace {

// The body of a VAD or RHI scan: rays, gates and the first ray's ranges. `rayStart` sees every
// ray after its ray line, `eachGate` every valid gate after it was stored, `afterRay` every
// ray after its gates.
template <class StartFn, class GateFn, class RayFn>
void ReadScanRays(LineReader& in, const HaloHeader& h, StartFn rayStart, GateFn eachGate, RayFn afterRay) {
    LidarScanData& s = Lidar;
    for (long i = 1; i <= s.NumRays; ++i) {
        const RayFields ray = ParseRayLine(in.read(), h.roll);
        s.RayAZ(i) = ray.azimuth;
        s.RayEL(i) = ray.elevation;
        if (i == 1) s.ElevRad = static_cast<float>(ray.elevation / kDegPerRad);
        rayStart(i);
        for (long j = 1; j <= s.NumGates; ++j) {
            const std::string& line = in.read();
            // Every gate keeps its range, so an invalid gate of the first ray does not put the
            // cells of every ray at that gate (and the wind there) at the instrument.
            if (i == 1) Snd.HGT(j) = static_cast<double>(h.gateLength) * static_cast<double>(j);
            if (InvalidGate(line)) continue;
            const HaloGate g = ParseHALOGate(line);
            s.VVEL(i, j) = g.doppler;
            s.LidarSNR(i, j) = g.intensity;
            s.LidarBack(i, j) = g.back;
            eachGate(i, j, line);
        }
        afterRay(i);
    }
}

void StartScan(const std::vector<std::string>& lines, LineReader& in, HaloHeader& h) {
    Lidar.NumRays = 0;
    h = ReadHALOHeader(lines, true);
    if (h.hasGates) Lidar.NumGates = h.gates;
    Lidar.NumRays = h.rays;
    Snd.SoundingDTG2 = ScanDateOfName(Paths.DataFileName);
    in.next = BodyStart(lines);
    StartSounding();
    const long R = Lidar.NumRays, N = Lidar.NumGates;
    RequireLines(lines, in.next, static_cast<long long>(R) * (static_cast<long long>(N) + 1), in.last);
    Lidar.VVEL.redim(R, N);
    Lidar.LidarSNR.redim(R, N);
    Lidar.LidarBack.redim(R, N);
    Lidar.RayAZ.redim(R);
    Lidar.RayEL.redim(R);
    Snd.HGT.redim(N);
}

}  // namespace

bool LoadHALOVAD() {
    WHATSUB("LoadHALOVAD");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    LineReader in{lines, 0, {}};
    HaloHeader h;
    bool ok = false;
    vb::Array<float> north, east;
    try {
        StartScan(lines, in, h);
        const long N = Lidar.NumGates;
        Snd.WindLvl = 0;
        Snd.DIR.redim(N);
        Snd.SPD.redim(N);
        north.redim(N);
        east.redim(N);
        long eastRay = 0;
        LidarScanData& s = Lidar;
        ReadScanRays(
            in, h,
            [&](long i) {
                // Only the first ray between 90 and 150 degrees gives the east component.
                const float az = s.RayAZ(i);
                if (eastRay == 0 && az >= 90.0f && az <= 150.0f) eastRay = i;
            },
            [&](long i, long j, const std::string& line) {
                const float az = s.RayAZ(i);
                if (az == 0.0f || az == 360.0f) north(j) = ParseHALORadial(line, s.ElevRad);
                if (i != eastRay) return;
                east(j) = ParseHALORadial(line, s.ElevRad);
                // Off the east, the ray before may see more of the east component.
                if (az != 90.0f && std::fabs(s.VVEL(i, j)) < std::fabs(s.VVEL(i - 1, j)))
                    east(j) = static_cast<float>(-s.VVEL(i - 1, j) * std::cos(s.ElevRad));
            },
            [](long) {});
        s.RayAZ(0) = WholeDegreeStep(s, s.RayAZ, true);
        Snd.HGT(0) = static_cast<double>(N) * static_cast<double>(h.gateLength);
        for (long i = 1; i <= N; ++i) {
            const WindVector w = UV(east(i), north(i));
            Snd.DIR(i) = w.dir;
            Snd.SPD(i) = static_cast<float>(w.spd);
        }
        Snd.VELTINFO = Snd.SoundingDTG2;
        Snd.WindWFlag = 0;
        MarkLidarColumns();
        ok = true;
    } catch (const vb::RuntimeError&) {
        FormatError(in.last, "general");
    }
    // The unfiltered copies, also after a format error.
    LidarScanData& s = Lidar;
    // Copies as large as the scan that was made (a refused header made none).
    const long R = s.VVEL.allocated() ? std::min<long>(s.NumRays, s.VVEL.ubound(1)) : 0;
    const long N = s.VVEL.allocated() ? std::min<long>(s.NumGates, s.VVEL.ubound(2)) : 0;
    s.snrWindLvl = static_cast<int16_t>(N);
    s.snrHGT.redim(N);
    s.snrVVEL.redim(R, N);
    s.snrDIR.redim(N);
    s.snrSPD.redim(N);
    s.ProfileHT.redim(N);
    s.ProfileDIR.redim(N);
    s.ProfileSPD.redim(N);
    if (Snd.HGT.allocated() && Snd.HGT.ubound() >= N && Snd.DIR.allocated() && Snd.DIR.ubound() >= N &&
        s.VVEL.allocated()) {
        for (long j = 0; j <= N; ++j) {
            s.snrHGT(j) = s.ProfileHT(j) = Snd.HGT(j);
            s.snrDIR(j) = s.ProfileDIR(j) = Snd.DIR(j);
            s.snrSPD(j) = s.ProfileSPD(j) = Snd.SPD(j);
            for (long i = 1; i <= R; ++i) s.snrVVEL(i, j) = s.VVEL(i, j);
        }
    }
    return ok;
}

bool LoadHALORHI() {
    WHATSUB("LoadHALORHI");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    LineReader in{lines, 0, {}};
    HaloHeader h;
    bool ok = false;
    try {
        StartScan(lines, in, h);
        // No wind of the previous sounding stays beside the new ranges.
        Snd.WindLvl = 0;
        Snd.DIR.redim(0);
        Snd.SPD.redim(0);
        LidarScanData& s = Lidar;
        ReadScanRays(
            in, h, [](long) {}, [](long, long, const std::string&) {},
            [&](long i) {
                if (s.RayEL(i) != 90.0f) return;
                for (long j = 1; j <= s.NumGates; ++j) {
                    s.VVEL(0, j) = s.VVEL(i, j);
                    s.LidarSNR(0, j) = s.LidarSNR(i, j);
                }
            });
        if (s.NumRays >= 1) s.RayEL(0) = vb::CInt(s.RayEL(1));
        s.RayAZ(0) = WholeDegreeStep(s, s.RayEL, false);
        Snd.HGT(0) = static_cast<double>(s.NumGates) * static_cast<double>(h.gateLength);
        Snd.VELTINFO = Snd.SoundingDTG2;
        Snd.WindWFlag = 0;
        MarkLidarColumns();
        ok = true;
    } catch (const vb::RuntimeError&) {
        FormatError(in.last, "general");
    }
    return ok;
}

void ListHaloStare(const std::vector<std::string>& lines) {
    const HaloHeader h = ReadHALOHeader(lines, false);
    const long N = h.gates;
    const std::size_t start = BodyStart(lines);
    const std::string name = Paths.DataFileName;
    const std::string date8 = vb::Len(name) >= 15 ? vb::Left(vb::Mid(name, vb::Len(name) - 14, 11), 8) : "";
    Load.StoredLines.redim(static_cast<long>(lines.size()));
    for (std::size_t n = 0; n < lines.size(); ++n) Load.StoredLines(static_cast<long>(n) + 1) = lines[n];
    Load.StoredLineCount = static_cast<long>(lines.size());
    std::size_t end = lines.size();
    while (end > start && vb::Trim(lines[end - 1]).empty()) --end;
    const long rays = N < 0 ? 0 : static_cast<long>((end - start + static_cast<std::size_t>(N)) / (static_cast<std::size_t>(N) + 1));
    Index.NumVelts = 0;
    Index.SoundingList.redim(rays);
    Load.SoundingStartLines.redim(rays);
    for (long r = 1; r <= rays; ++r) {
        const long at = static_cast<long>(start) + (r - 1) * (N + 1) + 1;  // 1-based line of the ray
        Load.SoundingStartLines(r) = at;
        Index.SoundingList(r) = "Ray " + vb::CStr(r) + "   " + DTGfromText(date8, vb::Trim(lines[at - 1]) + " ");
        Index.NumVelts = r;
    }
    Snd.VELTINFO = rays > 0 ? Index.SoundingList(rays) : std::string();
}

bool HaloFinder(LoadStep& next) {
    // The header's third item names the gates: a cheap test on the lines already read.
    std::vector<std::string> head;
    const long last = Load.TextArray.allocated() ? std::min<long>(Load.TextArray.ubound(), 12) : 0;
    for (long n = 1; n <= last; ++n) head.push_back(Load.TextArray(n));
    {
        const std::vector<std::string> items = HeaderItems(head);
        if (!Contains(Item(items, 3), "gates")) return false;
    }
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const std::string kind = HaloKindOf(lines);
    if (kind.empty()) return false;
    LogCheck("HALO:HaloFinder  " + kind);
    Snd.DataForm_s = kind;
    Load.FileFormat = "RAW";
    Snd.VELTNAME = Paths.DataFileName;
    Words.MSG.clear();
    next = LoadStep::CommonEnd;
    if (kind == "HALO/Stare") {
        try {
            ListHaloStare(lines);
        } catch (const vb::RuntimeError&) {
            FormatError(lines.empty() ? std::string() : lines.back(), "general");
            Paths.DataFileName.clear();
            return true;
        }
        Load.BigFileFlag = -1;
        switch (SelectSounding()) {
            case Selection::Cancelled:
                return true;
            case Selection::ListingOnly:
                if (Load.LiveUpdate == -1) next = LoadStep::Return;
                return true;
            case Selection::Read:
                break;
        }
    } else {
        Index.NumVelts = 1;
        Index.SoundingNum = 1;
    }
    if (!LoadHALO()) Paths.DataFileName.clear();
    return true;
}

void InstallHaloReaders() {
    for (const char* word : {"HALO/Wind", "HALO/Stare", "HALO/VAD", "HALO/RHI"})
        RegisterReader(word, [] { LoadHALO(); });
    RawFinders.LidarFinder = HaloFinder;
}

}  // namespace velt
