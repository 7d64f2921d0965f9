// The PTU/ozone table: a title line, the information line, keyed lines "Latitude:",
// "Longitude:" and "Elevation:", then blocks of a column header line (with "Press" and "Temp"),
// a units line (with "hPa") and data rows: pressure (mb), altitude (km), temperature (deg C),
// relative humidity (%), ozone ("nbar" or "mPa"), an unread column, direction (degrees) and
// speed (m/s). A block's rows are tab-separated when its first row holds more than 6 tabs,
// otherwise blank-aligned and cut around their decimal points.
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/SondeFileDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kKnotsPerMetrePerSecond = 1.943846;

struct RowValues {
    double pressure = 0, altitude = 0, temperature = 0, humidity = 0, ozone = 0, direction = 0, speed = 0;
    // Cells a tab row leaves empty: no value (read leniently they were 0, a level at 0 deg C, a
    // north wind or a calm).
    bool noPressure = false, noAltitude = false, noTemperature = false, noDirection = false, noSpeed = false;
};

// The tab positions of a tab row; a row that runs out of tabs keeps the later positions of the
// row before it.
class TabRow {
public:
    RowValues read(const std::string& row) {
        const long firstTab = vb::InStr(row, "\t");
        p_[0] = firstTab > 0 && vb::InStr(row, ".") > firstTab ? firstTab : 0;
        for (std::size_t k = 1; k < p_.size(); ++k) {
            const long at = vb::InStr(p_[k - 1] + 1, row, "\t");
            if (at == 0) break;
            p_[k] = at;
        }
        auto text = [&](std::size_t k) { return frame::Span(row, p_[k] + 1, p_[k + 1] - p_[k] - 1); };
        auto cell = [&](std::size_t k) { return vb::Val(text(k)); };
        RowValues v;
        v.pressure = cell(0);
        v.altitude = cell(1);
        v.temperature = cell(2);
        v.humidity = cell(3);
        v.ozone = cell(4);
        v.direction = cell(6);
        v.speed = vb::Val(vb::Mid(row, p_[7] + 1));
        v.noPressure = frame::BlankField(text(0));
        v.noAltitude = frame::BlankField(text(1));
        v.noTemperature = frame::BlankField(text(2));
        v.noDirection = frame::BlankField(text(6));
        v.noSpeed = frame::BlankField(vb::Mid(row, p_[7] + 1));
        return v;
    }

private:
    std::array<long, 8> p_{};
};

bool BlankOrTab(char c) { return c == ' ' || c == '\t'; }

// A blank-aligned row, cut around its decimal points from the one at or after `pressAt`.
RowValues BlankRow(const std::string& row, long pressAt) {
    std::array<long, 8> d{};
    d[0] = frame::NextOf(row, pressAt, ".");
    d[1] = frame::NextOf(row, d[0] + 1, ".");
    d[2] = frame::NextOf(row, d[1] + 1, ".");
    // The fourth number: past the blanks after the third, its last "." or the blank that ends it.
    const long n = vb::Len(row);
    auto at = [&row](long i) { return row[static_cast<std::size_t>(i - 1)]; };
    long i = d[2] + 1;
    while (i <= n && !BlankOrTab(at(i))) ++i;
    while (i <= n && !(std::isdigit(static_cast<unsigned char>(at(i))) || at(i) == '.')) ++i;
    if (i > n) vb::Raise(vb::err::InvalidCall, "row ends before its fourth number");
    long dot = 0;
    for (; i <= n && !BlankOrTab(at(i)); ++i)
        if (at(i) == '.') dot = i;
    d[3] = dot > 0 ? dot : i;
    for (std::size_t k = 4; k < d.size(); ++k) d[k] = frame::NextOf(row, d[k - 1] + 1, ".");
    auto cut = [&row](long start, long count) { return vb::Val(frame::Span(row, start, count)); };
    RowValues v;
    v.pressure = cut(d[0] - 4, 6);
    v.altitude = cut(d[1] - 2, 6);
    v.temperature = cut(d[2] - 4, 7);
    v.humidity = cut(d[3] - 4, 7);
    v.ozone = cut(d[4] - 4, 7);
    v.direction = vb::RoundEven(cut(d[6] - 3, 5));
    v.speed = cut(d[7] - 2, 5);
    return v;
}

class PtuReader {
public:
    // One line after line 2 (more when a column header block starts); false once reading
    // stops.
    bool line(const std::vector<std::string>& lines, std::size_t& k) {
        const std::string& l = lines[k];
        if (KeyedLine(l)) return true;
        const std::string* row = &l;
        if (Contains(l, "Press") && Contains(l, "Temp")) {
            const std::string& header = l;
            Snd.OzoneUnitName.clear();
            if (k + 1 >= lines.size()) return true;
            row = &lines[++k];
            if (Contains(*row, "hPa")) {
                const std::string& units = *row;
                if (Contains(header, "O3")) {
                    if (Contains(units, "nbar")) Snd.OzoneUnitName = "nbar";
                    if (Contains(units, "mPa")) Snd.OzoneUnitName = "mPa";
                    if (!Snd.OzoneUnitName.empty()) {
                        Snd.OzoneFlag = -1;
                        Snd.OzoneName = "Ozone";
                    }
                }
                data_ = true;
                pressAt_ = vb::InStr(header, "Press");
                if (k + 1 >= lines.size()) return true;
                row = &lines[++k];
                tabs_ = vb::Len(*row) - vb::Len(vb::Replace(*row, "\t", "")) > 6;
            }
        }
        // A line of blanks is no row either; read as one it ended the file in its fault.
        if (!data_ || vb::Trim(*row).empty()) return true;
        return Row(*row);
    }

private:
    // The station lines; true when the line was one of them.
    bool KeyedLine(const std::string& l) {
        auto after = [&l] { return vb::Val(vb::Mid(l, vb::InStr(l, ":") + 1)); };
        if (Contains(l, "Latitude") && Contains(l, ":")) {
            frame::SetLatitude(after());
            return true;
        }
        if (Contains(l, "Longitude") && Contains(l, ":")) {
            frame::SetLongitude(after());
            return true;
        }
        if (Contains(l, "Elevation") && Contains(l, ":")) {
            Snd.ElevM = vb::CInt(after());
            Snd.ElevF = vb::CInt(Snd.ElevM / kFeetToMetres);
            Snd.ElevUnknown = 0;
            elevationGiven_ = true;
            return true;
        }
        return false;
    }

    // A row gives its PT level with a pressure and a temperature, its wind with an altitude, a
    // speed and a direction within 0..360; a tab row's empty cell takes only what it carried.
    bool Row(const std::string& row) {
        const RowValues v = tabs_ ? tab_.read(row) : BlankRow(row, pressAt_);
        if (frame::LevelLimitReached()) return false;
        const long n = Snd.PresLvl + 1;
        const bool level = !v.noPressure && !v.noTemperature;
        if (!v.noPressure) {
            Snd.PRS(n) = vb::CSng(frame::Rounded(v.pressure, 2));
            if (Snd.PRS(n) < 1) return false;
        }
        bool keepLevel = false;
        if (level) {
            Snd.TMP(n) = vb::CSng(frame::Rounded(v.temperature, 1));
            Snd.DPT(n) = v.humidity > 0 && v.humidity <= 100 ? frame::DewPointFromRH(Snd.PRS(n), Snd.TMP(n), v.humidity) : kMissingDewPoint;
            Snd.OZONE(n) = vb::CSng(frame::Rounded(v.ozone, 2));
            keepLevel = n == 1 || Snd.PRS(n) < Snd.PRS(n - 1);
            // The first level's altitude is the station's when the file gives no elevation, and
            // the lowest level tells whether the sounding starts above the ground.
            if (n == 1 && !v.noAltitude) {
                if (!elevationGiven_) Snd.ElevM = vb::CInt(v.altitude * 1000);
                LaunchHeight(v.altitude);
            }
        }
        const long windsBefore = Snd.WindLvl;
        long w = Snd.WindLvl;
        const bool wind = !v.noAltitude && !v.noDirection && !v.noSpeed;
        if (wind && v.direction >= 0 && v.direction <= 360) {
            w = Snd.WindLvl + 1;
            // 0 degrees is north, and with no speed a calm: both stored as 360.
            Snd.DIR(w) = vb::CInt(frame::Direction360(v.direction));
            Snd.SPD(w) = vb::CInt(v.speed * kKnotsPerMetrePerSecond);
            Snd.HGT(w) = vb::CInt(v.altitude * 1000) - static_cast<double>(Snd.ElevM);
            if (w > 1 && Snd.HGT(w) <= Snd.HGT(w - 1)) w = Snd.WindLvl;
        }
        // The row counts once all of it is stored.
        if (keepLevel) Snd.PresLvl = static_cast<int16_t>(n);
        Snd.WindLvl = static_cast<int16_t>(w);
        if (keepLevel != (Snd.WindLvl > windsBefore)) paired_ = false;
        return true;
    }

    // The first level's height above the station: whether the sounding starts above the ground.
    static void LaunchHeight(double altitude) {
        const double h = vb::CInt(altitude * 1000) - static_cast<double>(Snd.ElevM);
        if (h > 0) {
            Snd.LaunchHeightFlag = -1;
            Snd.LaunchHeight = vb::CInt(h);
        } else {
            Snd.LaunchHeightFlag = 0;
        }
    }

public:
    // Every row gave both its level and its wind, or neither.
    bool paired() const { return paired_; }

private:
    bool paired_ = true;

    bool elevationGiven_ = false;
    bool data_ = false;
    bool tabs_ = false;
    long pressAt_ = 1;
    TabRow tab_;
};

}  // namespace

void LoadPTU_OZONE() {
    frame::Enter("LoadPTU_OZONE");
    PtuReader reader;
    try {
        frame::SizeLevels(frame::kLevelLimit, frame::PT | frame::Winds | frame::Ozone);
        Snd.ElevM = kMissing;
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        if (lines.size() >= 2) Snd.VELTINFO = lines[1];
        for (std::size_t k = 2; k < lines.size(); ++k)
            if (!reader.line(lines, k)) break;
    } catch (const vb::RuntimeError&) {
        // The rows completed before the fault stay; the arrays keep their working size.
        return;
    }
    Snd.HT.redim(1);
    Snd.HT(1) = Snd.HGT(1);
    frame::TrimLevels(frame::PT | frame::Winds | frame::Ozone);
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "PTU/Ozone";
    Snd.CSVLevelSource = 2;
    // As many winds as levels from different rows are no pairs: each wind stands at its height.
    if (reader.paired()) CommonLevelsWinds();
}

}  // namespace velt
