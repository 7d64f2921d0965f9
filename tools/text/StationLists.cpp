/*
 * Cuts station-list text into lines, rebuilds it in a string and replaces VELT.STN once that
 * string is complete. The editor's save goes through TEMP.STN and a filter that thins out empty
 * lines and stops at 99999; the converter rewrites two fixed fields of each station line and
 * stores the old list as VELTSTN.BAK first. The coordinate conversion borrows the global current
 * sounding, so it must not run while other code is using Snd.
 */
#include "tools/text/StationLists.h"

#include <array>
#include <filesystem>
#include <vector>

#include "core/ItemFile.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// CR LF counts as one line end, so "a\r\n\r\nb" gives "a", "", "b". A last line without an end is
// kept if it has text; a closing line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string ReadList(const std::string& path) { return vb::ReadFileBytes(vb::ResolvePath(path)); }

// The decimal degrees of a packed degrees.minutes value, by the rule the sounding's own
// coordinates follow (ParseLatLon); the current sounding's position is left as it was.
std::array<double, 2> DecimalDegrees(float latitude, float longitude) {
    // ParseLatLon takes its input from Snd and leaves its result there, so these fields are saved
    // first and put back below once r holds the answer.
    const float lat = Snd.Latitude, lon = Snd.Longitude;
    const auto latText = Snd.LatText, lonText = Snd.LonText;
    const double latDM = Snd.LatDM, lonDM = Snd.LonDM;
    const std::string latDMS = Snd.LatDMS, lonDMS = Snd.LonDMS;
    Snd.Latitude = latitude;
    Snd.Longitude = longitude;
    ParseLatLon();
    const std::array<double, 2> r{Snd.LatDM, Snd.LonDM};
    Snd.Latitude = lat, Snd.Longitude = lon;
    Snd.LatText = latText, Snd.LonText = lonText;
    Snd.LatDM = latDM, Snd.LonDM = lonDM;
    Snd.LatDMS = latDMS, Snd.LonDMS = lonDMS;
    return r;
}

// Hundredths, halves to even, with a point whatever the locale, right-aligned.
std::string Hundredths(double v, std::string_view mask, std::size_t width) {
    // 5.25 with the mask "#0.00" and width 5 becomes " 5.25"; a longer text is not cut.
    std::string s = vb::Replace(vb::Format(vb::RoundEven(v * 100) / 100, mask), ",", ".");
    if (s.size() < width) s.insert(0, width - s.size(), ' ');
    return s;
}

}  // namespace

void AppendStationLine(std::string& file, std::string_view line) {
    file.append(line);
    file.append(vb::CrLf);
}

std::string StationListFromText(std::string_view text, const StationLineWriter& write) {
    std::string out;
    long empties = 0;
    bool ended = false;
    for (const std::string& line : SplitLines(text)) {
        if (ended) break;
        if (line.empty()) {
            if (++empties == 1) write(out, line);
            continue;
        }
        write(out, line);
        // Tested after the write, so the end line itself is kept and what follows it is dropped.
        ended = vb::Val(line) == 99999;
    }
    return out;
}

void SaveStationListFile(const std::string& folder, std::string_view text, const StationLineWriter& write) {
    std::string withEnd(text);
    withEnd += vb::CrLf;
    vb::WriteFileAtomic(folder + "TEMP.STN", withEnd);
    // Built whole before the rename: a copy that fails leaves the old list as it was.
    const std::string list = StationListFromText(ReadList(folder + "TEMP.STN"), write);
    vb::WriteFileAtomic(vb::ResolvePath(folder + "VELT.STN"), list);
}

std::string ConvertedStationList(std::string_view oldList, std::string& problem) {
    const std::vector<std::string> lines = SplitLines(oldList);
    std::string out;
    std::size_t i = 0;
    // A list of nine lines or fewer runs out here and falls through to the missing-end message.
    for (; i < lines.size() && i < 9; ++i) AppendStationLine(out, i == 4 ? std::string(kDecimalDegreesHeader) : lines[i]);
    for (; i < lines.size(); ++i) {
        std::string line = lines[i];
        // Here the end mark must start in the first column, and whatever followed it on the line
        // is dropped.
        if (line.substr(0, 5) == "99999") {
            AppendStationLine(out, "99999");
            return out;
        }
        // The longitude starts at offset 63 and is 6 wide, so 69 characters are the least that
        // both fields need. A blank line among the stations is refused here too.
        if (line.size() < 69) {
            problem = "Line " + std::to_string(i + 1) + " of VELT.STN is shorter than 69 characters:" +
                      std::string(vb::CrLf2) + line + std::string(vb::CrLf2) + "VELT.STN has not been changed.";
            return {};
        }
        const auto dd = DecimalDegrees(static_cast<float>(vb::Val(line.substr(52, 5))),
                                       static_cast<float>(vb::Val(line.substr(63, 6))));
        // The padding keeps a short latitude at 5 characters, so the longitude is still at offset
        // 63.
        line.replace(52, 5, Hundredths(dd[0], "#0.00", 5));
        line.replace(63, 6, Hundredths(dd[1], "##0.00", 6));
        AppendStationLine(out, line);
    }
    problem = "VELT.STN has no end line 99999." + std::string(vb::CrLf2) + "VELT.STN has not been changed.";
    return {};
}

StationConversion ConvertStationList(const std::string& folder) {
    StationConversion r;
    const std::string path = vb::ResolvePath(folder + "VELT.STN");
    try {
        const std::string old = ReadList(path);
        const std::string converted = ConvertedStationList(old, r.problem);
        if (converted.empty()) return r;
        // The backup comes first: if it cannot be written, the error skips the write over
        // VELT.STN.
        vb::WriteFileAtomic(folder + "VELTSTN.BAK", old);
        vb::WriteFileAtomic(path, converted);
        r.converted = true;
    } catch (const vb::RuntimeError& e) {
        r.problem = std::string(e.what()) + std::string(vb::CrLf2) + path;
    }
    return r;
}

}  // namespace velt
