/*
 * Answers small questions for other windows: how far apart two stations are, whether a dense
 * sounding should be filtered, and whether a file is there. Results travel by return value, by the
 * mode argument, or in Words.MSG, which FilterTest reads as a request and then overwrites with the
 * decision. UnattendedRun is the common gate that keeps the message boxes of the distance and
 * filter checks from halting a run with nobody present.
 */
#include "diagram/LayerUtilities.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/DiagramDisplay.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Degrees to the radian, as the distance has always been computed (not 180 / pi).
constexpr double kDegPerRad = 57.2957779513082;
constexpr double kMetresPerNm = 1852;
// One past December, so the setting that holds a month number can also say not to ask.
constexpr int16_t kNeverAsk = 13;
constexpr double kDenseSpacingFt = 100;
constexpr int16_t kFewLevels = 100;

// Metres in one degree of arc at mean latitude phi (degrees).
double MetresPerDegree(double phi) {
    // The length of a degree grows with latitude: 110585 m at 0 and about 111136 m at 45, or 59.7
    // and 60.0 nautical miles.
    return 1.468e-6 * std::pow(phi, 4) - 0.00375183 * std::pow(phi, 3) + 0.48838 * phi * phi - 2.2763 * phi +
           110585.12;
}

double Distance(double lat1, double lon1, double lat2, double lon2) {
    const double a1 = lat1 / kDegPerRad, a2 = lat2 / kDegPerRad;
    double d = std::abs(lon1 - lon2);
    // Takes the shorter way round the globe: longitudes 175 and -175 differ by 350, which becomes
    // 10.
    if (d > 180) d = 360 - d;
    d /= kDegPerRad;
    const double C = std::cos(d) * std::cos(a1) * std::cos(a2) + std::sin(a2) * std::sin(a1);
    const double s = 1 - C * C;
    // Rounding can carry C just past 1 for points that nearly coincide. The error raised here
    // makes CoordinateCheck answer kNoDistance instead of passing on the root of a negative
    // number.
    if (s < 0) vb::Raise(vb::err::InvalidCall, "square root");
    const double arc = std::atan(vb::Div(std::sqrt(s), C));
    // The arc goes back to degrees and is scaled by the metres per degree at the mean of the two
    // latitudes.
    return arc * kDegPerRad * MetresPerDegree((lat1 + lat2) / 2) / kMetresPerNm;
}

void CoordinateNotice() {
    const std::string text = "Contact NIV for assistance ... " + std::string(MakerHomePage);
    const std::string title = "Coordinate (lat/lon) error = A409";
    // A run nobody watches keeps the notice for its log instead of waiting on the box.
    if (UnattendedRun()) {
        Words.StoredError = title + ": " + text;
        return;
    }
    platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, title);
}

}  // namespace

bool UnattendedRun() {
    return Modes.quiet() || Modes.BatchActive || Modes.TimerActive || Modes.MergeMode || Modes.MergeOneRun;
}

float CoordinateCheck(double lat1, double lon1, double lat2, double lon2) {
    double nm;
    try {
        nm = Distance(lat1, lon1, lat2, lon2);
    } catch (const vb::RuntimeError&) {
        return kNoDistance;
    }
    // Tested before rounding: points 0.3 miles apart give 0 without a notice, while a distance of
    // exactly 0 is reported as a coordinate error.
    if (nm != 0) return static_cast<float>(vb::CLng(std::abs(nm)));
    CoordinateNotice();
    return kNoDistance;
}

bool SetVolume(long percent) {
    if (percent < 0 || percent > 100) return false;
    // No sound mixer is driven on this system: the volume is the desktop's business.
    return false;
}

void FilterNote() {
    WHATFORM("FilterNote");
    // Cleared first, so an earlier word such as "forcefilter" cannot be taken for the answer.
    Words.MSG.clear();
    if (FilterNoteWindow) {
        FilterNoteWindow();
        return;
    }
    const std::string text = std::string("Recommend this sounding be filtered before continuing.  Filtering will smooth "
                                         "graphical analsyses displays and reduce noise.") +
                             std::string(vb::CrLf2) + "The FILTER command is always available from the EDIT Menu.";
    const int answer =
        platform::CurrentPrompts().MsgBox(text, platform::style::YesNo | platform::style::Question, " High Density Sounding");
    if (answer == platform::answer::Yes) Words.MSG = "filter";
    if (answer == platform::answer::No) Words.MSG = "no filter";
}

void FilterTest() {
    WHATSUB("FilterTest");
    try {
        // A reference, so the new month below is written straight into the settings.
        int16_t& ask = Sys.FilterNoteMonth;
        if (Display.FilteredFlag == -1 || ask == kNeverAsk) return;
        if (Snd.PresLvl <= kFewLevels) {
            Words.MSG = "no filter";
            return;
        }
        // Limits the check to once a month. With 4 stored, the first call in May stores 5 and goes
        // on, whatever the spacing turns out to be; later calls in May return here with MSG
        // untouched.
        if (ask >= 1 && ask <= 12) {
            const int month = vb::Month(vb::Now());
            if (ask == month) return;
            ask = static_cast<int16_t>(month);
        }
        const long n = Snd.PresLvl;
        // Mean spacing from the lowest to the highest level: 201 levels over 15000 ft give 75 ft,
        // which is dense. The test for few levels above also keeps n - 1 from being zero.
        const double spacing =
            (static_cast<double>(Analysis.LvlHgt(n)) - Analysis.LvlHgt(1)) / static_cast<double>(n - 1);
        if (spacing < kDenseSpacingFt) {
            if (Words.MSG == "forcefilter") {
                Words.MSG = "filter";
            } else if (UnattendedRun() || Start.Unattended) {
                // Nobody is there to answer: the sounding stays as it is, also after the batch
                // road is over (the hodograph view that the main window's load brings back
                // asks again).
                Words.MSG = "no filter";
            } else {
                FilterNote();
            }
            return;
        }
        Words.MSG = "no filter";
    } catch (...) {
        Errors();
    }
}

void FileChecker(int16_t& mode, const std::string& path) {
    namespace fs = std::filesystem;
    try {
        if (mode == 1) {
            // Starting at the last character but one passes over a final "/": "/data/snd/" gives
            // the folder "/data/".
            for (long i = static_cast<long>(path.size()) - 2; i >= 0; --i) {
                if (path[static_cast<std::size_t>(i)] != '/') continue;
                const std::string folder = path.substr(0, static_cast<std::size_t>(i) + 1);
                // Set before the search, so an empty or unreadable folder answers 0. Names
                // starting with a dot and subfolders do not count as files.
                mode = 0;
                std::error_code ec;
                for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                    const std::string name = it->path().filename().string();
                    if (!name.empty() && name[0] != '.' && it->is_regular_file(ec)) {
                        mode = 1;
                        break;
                    }
                }
                return;
            }
        } else if (mode == 2) {
            const std::string resolved = vb::ResolvePath(path);
            std::error_code ec;
            std::ifstream in(resolved, std::ios::binary);
            // A directory can open as a stream on some systems, hence the second test.
            mode = in.is_open() && !fs::is_directory(resolved, ec) ? 1 : 0;
        }
    } catch (...) {
        mode = 0;
    }
}

}  // namespace velt
