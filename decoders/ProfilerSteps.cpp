#include "decoders/ProfilerSteps.h"

#include <cmath>
#include <utility>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProfilerState.h"
#include "sounding/TextHelpers.h"

namespace velt::frame {

float ProfilerSpeed(double metresPerSecond) {
    return static_cast<float>(std::nearbyint(metresPerSecond / 0.514444 * 10.0) / 10.0);
}

float ProfilerVertical(double metresPerSecond) {
    const double knots = metresPerSecond / 0.514444;
    if (knots > 0) return ProfilerSpeed(metresPerSecond);
    return static_cast<float>(std::floor(knots * 10.0) / 10.0);
}

void SizeProfilerWinds(long n) {
    SizeLevels(0, PT);
    SizeLevels(n, Winds);
    Snd.VVEL.redim(n);
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
}

void TrimProfilerWinds() {
    TrimLevels(Winds);
    Snd.VVEL.redimPreserve(Snd.WindLvl);
}

void ReverseProfilerWinds() {
    for (long a = 1, b = Snd.WindLvl; a < b; ++a, --b) {
        std::swap(Snd.HGT(a), Snd.HGT(b));
        std::swap(Snd.DIR(a), Snd.DIR(b));
        std::swap(Snd.SPD(a), Snd.SPD(b));
        std::swap(Snd.VVEL(a), Snd.VVEL(b));
    }
}

void InsertSurfaceWind(double percent) {
    const long n = Snd.WindLvl + 1;
    Snd.HGT.redimPreserve(n);
    Snd.DIR.redimPreserve(n);
    Snd.SPD.redimPreserve(n);
    Snd.VVEL.redimPreserve(n);
    OpenGroundWindLevel();
    Snd.SPD(1) = static_cast<float>(vb::CInt(percent * Snd.SPD(2) / 100.0));
}

bool MergeUtilityRun() { return Modes.MergeMode != 0 || Profiler.MergeInputRun != 0; }

bool ScintecDateLine(const std::string& line) {
    return vb::InStr(line, "-") == 5 && FindCharacterN(line, "-", 2, 0) == 8;
}

}  // namespace velt::frame
