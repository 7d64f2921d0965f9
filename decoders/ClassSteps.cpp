#include "decoders/ClassSteps.h"

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderWarnings.h"
#include "decoders/LevelCount.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt::classfile {

namespace {

constexpr double kMissingAltitude = 99999;
constexpr double kMissingSpeed = 999;     // knots
constexpr double kMissingDirection = 361;
// The site line's value starts ten characters after the start of its key: "Site ID:" and the
// two characters after the colon.
constexpr long kSiteValueOffset = 10;
// The location line is searched no further than this line while the site line lies above it.
constexpr long kLocationSearchEnd = 10;

}  // namespace

std::vector<std::string> TableLines(const std::string& path) {
    std::vector<std::string> lines;
    for (std::string& line : frame::FileLines(path))
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

const std::string& LineAt(const std::vector<std::string>& lines, long n) {
    if (n < 1 || n > static_cast<long>(lines.size())) vb::Raise(vb::err::SubscriptOutOfRange, "line " + std::to_string(n));
    return lines[static_cast<std::size_t>(n - 1)];
}

long FirstDataLine(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Contains(lines[i], "------ ------")) return static_cast<long>(i) + 2;
    return 0;
}

Header ReadHeader(const std::vector<std::string>& lines, long firstData, long offset) {
    Header h;
    long site = 0;
    for (long n = 1; n < firstData - 1 && n <= static_cast<long>(lines.size()); ++n)
        if (Contains(LineAt(lines, n), "Site ID:")) site = n;
    if (site == 0) vb::Raise(vb::err::InvalidCall, "no \"Site ID:\" line above the table");
    const std::string& siteLine = LineAt(lines, site);
    h.site = vb::Trim(vb::Mid(siteLine, vb::InStr(siteLine, "Site ID:") + kSiteValueOffset));

    long n = site + 1;
    h.comma = frame::NextOf(LineAt(lines, n), 36 + offset, ",");
    while (h.comma == 0 && n < kLocationSearchEnd) {
        ++n;
        h.comma = frame::NextOf(LineAt(lines, n), 36 + offset, ",");
    }
    if (h.comma == 0) vb::Raise(vb::err::InvalidCall, "no location line after the site line");
    h.location = n;
    return h;
}

void LevelWind(double height, double speedMetresPerSecond, double directionField, double& lastHeight) {
    const bool noAltitude = height >= kMissingAltitude;
    if (!noAltitude && height <= lastHeight) return;
    if (!noAltitude) lastHeight = height;
    const double knots = frame::Rounded(frame::Knots(speedMetresPerSecond), 1);
    const double direction = frame::Direction360(vb::CInt(directionField));
    if (knots >= kMissingSpeed || direction >= kMissingDirection) return;
    if (noAltitude) {
        // Without its GPS altitude the line still gives its pressure: the wind is the PT level's
        // own, and the analysis lays it at that pressure's height as it does the winds other
        // readers give by pressure.
        const long x = AddLevel(Snd.PresLvlX);
        Snd.PWindPRS(x) = Snd.PRS(Snd.PresLvl);
        Snd.PWindDIR(x) = vb::CSng(direction);
        Snd.PWindSPD(x) = vb::CSng(knots);
        return;
    }
    const long w = AddLevel(Snd.WindLvl);
    Snd.HGT(w) = height - Snd.ElevM;
    Snd.DIR(w) = vb::CInt(direction);
    Snd.SPD(w) = vb::CSng(knots);
    // The lowest PT level with its wind by pressure needs no surface wind made for it.
    if (!(Snd.PresLvlX >= 1 && Snd.PresLvl >= 1 && Snd.PWindPRS(1) == Snd.PRS(1))) SurfaceWindCopy(true);
}

bool SurfaceWindCopy(bool tell) {
    if (Snd.WindLvl != 1 || Snd.HGT(1) == 0) return false;
    if (Snd.HGT.ubound() < 2) {
        Snd.HGT.redimPreserve(2);
        Snd.DIR.redimPreserve(2);
        Snd.SPD.redimPreserve(2);
    }
    Snd.HGT(2) = Snd.HGT(1);
    Snd.DIR(2) = Snd.DIR(1);
    Snd.SPD(2) = Snd.SPD(1);
    Snd.HGT(1) = 0;
    Snd.WindLvl = 2;
    if (tell)
        DecoderWarning("Since this sounding does not have a Wind value at the first data level, VELT generated a wind value for the "
                      "'surface' level from the first wind found." +
                          std::string(vb::CrLf2) + "You can alter this 'surface' wind using the DeCoded (F3) editor.",
                      platform::style::Information, "No 'surface' wind");
    return true;
}

void Finish() {
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 0;
    Load.TextArray.erase();
}

}  // namespace velt::classfile
