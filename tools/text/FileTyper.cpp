/*
 * Turns the short data-type word into the text shown to the user, and collects the property values
 * of the current sounding and its file. FileInfoValues reads the shared state in Snd, Index and
 * Paths, asks the file system for time and size, and passes Snd.DataForm_s through FileTyper for
 * the type row. Nothing here changes that state.
 */
#include "tools/text/FileTyper.h"

#include <sys/stat.h>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

std::string FileTyper(const std::string& word) {
    if (word == "UWYO") return "UWYO - University of Wyoming";
    if (word == "KMA") return "KMA - Korea Meteorological Administration";
    if (word == "IGRA") return "IGRA - Integrated Global Radiosonde Archive";
    if (word == "WXBRIEF") return "WeatherBank/WxBrief";
    if (word == "CODED") {
        // The later test wins: with DropsondeFlag 1 and OgimetPage set the answer is "Ogimet".
        std::string d = "CODED - Standard WMO";
        if (Snd.DropsondeFlag == 1) d = "Aircraft Dropsonde";
        if (Load.OgimetPage != 0) d = "Ogimet";
        return d;
    }
    if (word == "FCST") return "NOAA Forecast Sounding";
    if (word == "FSL") return "FSL (" + Load.FSLformat_s + ")";
    return word;
}

namespace {

// The file's modification time in the local form "yyyy-mm-dd hh:mm:ss"; empty when it has none.
std::string FileTimeText(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return {};
    const std::time_t t = st.st_mtime;
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> FileInfoValues() {
    const std::string path = vb::ResolvePath(Paths.DriveD + Snd.VELTNAME);
    std::error_code ec;
    // With the error code a missing file does not throw: the size row reads "0 bytes" and the time
    // row stays empty.
    const auto size = std::filesystem::file_size(path, ec);
    // A count below 2, zero included, is shown as "1 sounding".
    const long n = Index.NumVelts;
    std::string range;
    if (Snd.PresLvl > 0) range = vb::Str(Snd.PRS(1)) + "  - " + vb::Str(Snd.PRS(Snd.PresLvl)) + " mb";
    return {
        {"File Name:", vb::UCase(Snd.VELTNAME)},
        {"Station Info:", Snd.VELTINFO},
        {"Directory:", vb::UCase(Paths.DriveD)},
        {"Created:", FileTimeText(path)},
        {"File Size:", (ec ? std::string("0") : std::to_string(size)) + " bytes"},
        {"Data Type:", FileTyper(Snd.DataForm_s) + " format"},
        {"File Contents:", n < 2 ? std::string("1 sounding") : std::to_string(n) + " soundings"},
        {"No. Pres/Temp Levels:", std::to_string(Snd.PresLvl)},
        {"No. Hgt/Wind Levels:", std::to_string(Snd.WindLvl != 0 ? Snd.WindLvl : Snd.WindLvlBase)},
        {"Wind Data Units:", Snd.WindUnitMS != 0 ? "Meters/Second" : "Knots"},
        {"Pressure Level Range:", range},
    };
}

}  // namespace velt
