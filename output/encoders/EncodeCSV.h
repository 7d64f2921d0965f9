#pragma once
// The program's own "VELT/CSV" sounding text as the encoders write it: a header block (tag line,
// keyed lines whose values begin in column 12, "VELT/DATA" and the column line) and one line per
// level in fixed-width, comma-separated fields. Numbers always carry a point. The CSV reader
// reads it back; the encoder window, the batch export, the BUFR and grid conversions and the
// ozone merge all write through this one writer.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

class EncodeCSV {
public:
    // Appends the header block of the current sounding to `out`. An empty tag means "VELT/CSV"
    // (converted data pass "VELT/CSV/BUFR", "VELT/CSV/netCDF" or "VELT/CSV/GRIB"); an empty wind
    // unit means "kts". The information line VELTINFO is cleaned (runs of three blanks
    // shortened, commas and line ends made blanks, double quotes single ones) and kept so; the
    // other texts go out as field texts (CsvFieldText, sounding/CsvWriter.h), the sounding's own
    // left as they are. A hemisphere letter that is no hemisphere becomes "N" or "W", and the
    // pressure layout of the data lines is chosen.
    void EncodeCSVheader(std::string& out, const std::string& info1, const std::string& info2, const std::string& tag,
                         const std::string& windUnit);

    // Appends one line per written level to `out` (Snd.CSVLevelSource chooses the levels). A
    // non-empty pressure layout replaces the one the header chose; clean "yes" skips levels
    // whose pressure does not fall or whose height does not rise. Each data line ends with a
    // lone carriage return in place of its last comma (without the blanks a long user-column
    // title would leave after it).
    void EncodeCSVdata(std::string& out, const std::string& pressureLayout, const std::string& clean);

    // One field: `field` right-aligned to `width` (when above 0), then with eol a line end (CR
    // LF), otherwise a comma and blanks up to `fieldLength` characters. A field wider than its
    // room keeps its comma.
    static void Groupev(std::string& out, std::string field, int16_t eol, int16_t width, int16_t fieldLength);

    const std::string& pressureLayout() const { return layout_; }
    int16_t extraPressureWidth() const { return extraWidth_; }

private:
    std::string layout_ = "0.0";
    int16_t extraWidth_ = 2;
};

// The cleaned information line of the tag line: five passes each shortening the first run of
// three blanks to one, then the field text of what is left.
std::string CleanCsvInfoLine(std::string info);

// The ozone merge window's progress bar (maximum, value), shown by the data writer while
// Modes.OzoneMergeRun is set; empty while that window does not exist.
inline std::function<void(long maximum, long value)> OzoneMergeProgress;

// Whether the cloud column (key "CFRL") is written for the current sounding.
bool CsvCloudColumn();

}  // namespace velt
