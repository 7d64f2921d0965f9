/*
 * Builds file names and text for forecast soundings and writes the time-series file.
 * StartSeriesFile empties the file and writes the banner; WriteSeriesRecord then adds the analysed
 * sounding as one record, so the analysis for the hour has to be complete in Analysis and Snd
 * before it is called.
 */
#include "analysis/ForecastSeries.h"

#include <ctime>
#include <fstream>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"

namespace velt {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kMissingValue = "-999";
constexpr double kMetresPerFoot = 0.3048;
constexpr std::size_t kPrintZone = 14;
constexpr int kBadFileAccess = 75;  // path/file access error

std::string Value(float v) { return vb::FileNumber(v); }

void Append(const std::string& path, const std::string& text, std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    if (!out) throw vb::RuntimeError(kBadFileAccess, path);
    out << text;
    out.close();
    // Output is buffered, so a full disk may show only when the stream is flushed on closing; the
    // second check catches that.
    if (!out) throw vb::RuntimeError(kBadFileAccess, path);
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

std::string ForecastSaveName(const std::string& veltName) {
    const std::size_t first = veltName.find('.');
    if (first == std::string::npos) return veltName + kForecastSuffix;
    return veltName.substr(0, first) + kForecastSuffix + veltName.substr(veltName.rfind('.'));
}

std::string AutoSaveFileName(const std::string& veltName) {
    const std::size_t last = veltName.rfind('.');
    if (last == std::string::npos) return veltName + kForecastSuffix;
    return veltName.substr(0, last) + kForecastSuffix + veltName.substr(last);
}

std::string ForecastHourText(int16_t hour) { return (hour > 0 ? "+" : "") + std::to_string(hour); }

std::string SeriesBanner(const std::string& path, int year, int month, int day) {
    std::string line = path;
    // A path that exactly fills its zones still gets a whole zone of blanks, so the date never
    // touches it: 20 characters are padded to 28, and 28 to 42.
    line.append(kPrintZone - line.size() % kPrintZone, ' ');
    line += TwoDigits(month) + "-" + TwoDigits(day) + "-" + std::to_string(year);
    return std::string(kSeriesBanner) + kCrLf + line + kCrLf;
}

std::string SeriesRecord(int16_t hour) {
    std::string r = "VELT/CSV," + ForecastHourText(hour) + " hrs" + kCrLf;
    r += "LAT, " + vb::Format(Snd.LatDM, "##0.00") + ", " + Snd.LatHem + kCrLf;
    r += "LON, " + vb::Format(Snd.LonDM, "##0.00") + ", " + Snd.LonHem + kCrLf;
    r += "ELEV, " + vb::Format(Snd.ElevM, "#####0") + ", M" + kCrLf;
    r += std::string("VELT/DATA") + kCrLf;
    const AnalysisResults& a = Analysis;
    for (long i = 1; i <= a.AllLvl; ++i) {
        std::string line;
        // A pressure of 0 marks a level without temperature data, which still gets a line for its
        // wind and height.
        if (a.AllPRS(i) != 0) {
            line = Value(a.AllPRS(i)) + "," + Value(a.AllTMP(i)) + "," +
                   (a.AllDPT(i) == kMissingDewPoint ? kMissingValue : Value(a.AllDPT(i)));
        } else {
            line = std::string(kMissingValue) + "," + kMissingValue + "," + kMissingValue;
        }
        // A direction of 0 counts as no wind, and the speed is then left out too.
        if (a.LvlDir(i) != 0) line += "," + Value(a.LvlDir(i)) + "," + Value(a.LvlSpd(i));
        else line += std::string(",") + kMissingValue + "," + kMissingValue;
        // Heights are held in feet and written in whole metres, so 5000 ft gives 1524; a level
        // beyond the height array gets 0.
        const double ft = i <= Snd.HT.ubound() ? Snd.HT(i) : 0;
        line += "," + std::to_string(static_cast<long>(vb::RoundEven(ft * kMetresPerFoot)));
        r += line + kCrLf;
    }
    return r;
}

void StartSeriesFile(const std::string& path) {
    // The local date, as the user's clock reads it.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Append(path, SeriesBanner(path, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), std::ios::trunc);
}

// Append mode creates a file that does not exist, but without a banner, so StartSeriesFile has to
// come first.
void WriteSeriesRecord(const std::string& path) { Append(path, SeriesRecord(FcstClock.ForecastHour), std::ios::app); }

}  // namespace velt
