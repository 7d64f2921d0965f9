/*
 * Carries the window's placement through a small text file and computes the scale factors for its
 * drawing. Writer and reader share the field order of WindowStateField, and a value read passes
 * ParseNumber and WindowStateValueFits before the caller's function receives it. The scale
 * functions work from their arguments alone, except MaximisedXStretchNow, which takes them from
 * MainWin and Cfg.
 */
#include "mainwindow/WindowGeometry.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/ItemFile.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "mainwindow/MainWindowState.h"

namespace velt {

namespace {

// A value of the delimited line; false when it is not a number.
bool ParseNumber(std::string text, double& value) {
    // Blanks and quotes around the number are dropped; a text of nothing else is refused before
    // the substring is taken.
    const std::size_t a = text.find_first_not_of(" \t\"");
    const std::size_t b = text.find_last_not_of(" \t\"\r\n");
    if (a == std::string::npos) return false;
    text = text.substr(a, b - a + 1);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "12abc" fails, and errno catches values out of range such
    // as "1e999".
    return end && *end == '\0' && errno == 0;
}

// Numbers as the delimited write form gives them: no blanks, at most seven significant digits.
std::string Number(double v) {
    char buf[32];
    // 1234.5 stays "1234.5", while 12345678 becomes "1.234568e+07", which strtod reads back.
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

}  // namespace

bool WindowStateValueFits(int field, double value) {
    // strtod accepts "nan" and "inf" as numbers, so they are stopped here.
    if (!std::isfinite(value)) return false;
    switch (field) {
        case WsState:
            return value == 0 || value == 1 || value == 2;
        case WsTop:
        case WsLeft:
            return std::abs(value) <= kWindowStateReach;
        case WsWidth:
        case WsHeight:
            return value >= 0 && value <= kWindowStateReach;
        case WsFontRatio:
            return value > 0 && value <= kWindowStateMaxFontRatio;
        default:
            return false;
    }
}

int ReadWindowStateFile(const std::string& folder, const std::function<void(int, double)>& apply) {
    const std::string path = vb::ResolvePath(folder + kWindowStateFile);
    if (!vb::FileExists(path)) return -1;
    int applied = 0;
    {
        // The inner block closes the stream before the file is removed; Windows normally refuses
        // to delete an open file.
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The values may stand on one line or on several, separated by commas or line ends.
        for (char& c : text)
            if (c == '\r' || c == '\n') c = ',';
        std::vector<std::string> fields;
        std::stringstream ss(text);
        // Blank fields are skipped, so the two commas made from "\r\n" do not shift the values
        // after them.
        for (std::string f; std::getline(ss, f, ',');)
            if (f.find_first_not_of(" \t") != std::string::npos) fields.push_back(f);
        // With "0,500,abc,900" two values are applied and 2 is returned; 900 is not looked at.
        for (int i = 0; i < WsFieldCount; ++i) {
            double v = 0;
            if (i >= static_cast<int>(fields.size()) || !ParseNumber(fields[static_cast<std::size_t>(i)], v) ||
                !WindowStateValueFits(i, v))
                break;
            // An exception from the caller's function ends the reading like a bad value and is not
            // counted, and the file is still removed.
            try {
                apply(i, v);
            } catch (...) {
                break;
            }
            ++applied;
        }
    }
    std::remove(path.c_str());
    return applied;
}

bool WriteWindowStateFile(const std::string& folder, int state, double top, double left, double width,
                          double height, float fontRatio) {
    if (state != 0) return false;
    const std::string line = "0," + Number(top) + "," + Number(left) + "," + Number(width) + "," + Number(height) +
                             "," + Number(fontRatio) + "\r\n";
    std::ofstream out(folder + kWindowStateFile, std::ios::binary | std::ios::trunc);
    out << line;
    return static_cast<bool>(out);
}

float NormalResizeFontRatio(double width, double height, double normalWidth, double normalHeight,
                            const std::string& hodoLocation, int analysisColumns, float& xStretch) {
    // A normal size of 0 counts as ratio 1. A window 1.5 times as wide and high gives 0.5 * (1.5 +
    // 0.5) = 1.0, or 0.4 * (1.5 + 0.3) = 0.72 in the wide layouts, where xStretch is left
    // untouched.
    const double wr = normalWidth > 0 ? width / normalWidth : 1;
    const double hr = normalHeight > 0 ? height / normalHeight : 1;
    if (hodoLocation != "Wide" && analysisColumns == 1) {
        xStretch = 1;
        return static_cast<float>(0.5 * (wr + hr / 3));
    }
    return static_cast<float>(0.4 * (wr + hr / 5));
}

float MaximisedXStretch(float normalStretch, const std::string& hodoLocation, int analysisColumns,
                        bool hodogram3D, bool wideAnalysesBox) {
    if (hodogram3D || (hodoLocation != "Wide" && analysisColumns == 1 && !wideAnalysesBox)) return 1;
    return normalStretch;
}

float MaximisedXStretchNow() {
    const MainWindowState& w = MainWin;
    // The diagram builds the wide area only outside the Layer Analyzer.
    const bool wideBox = Cfg.AnalysesBox && Cfg.AnalysesBoxBoth && !w.LayerAnalyzerOn;
    return MaximisedXStretch(w.NormalXStretch, Cfg.HodoLocation_s, Cfg.ThermoColumns, w.Hodogram3DOn, wideBox);
}

DrawRatios DrawingRatios(double scaleWidthTwips, double scaleHeightTwips, double twipsPerPixelX,
                         double twipsPerPixelY) {
    DrawRatios r;
    // Twips become pixels first: 48300 twips at 15 a pixel are 3220 pixels, a ratio of 0.5. The
    // twips per pixel must not be 0.
    r.x = static_cast<float>(scaleWidthTwips / twipsPerPixelX / 6440.0);
    r.y = static_cast<float>(scaleHeightTwips / twipsPerPixelY / 4800.0);
    return r;
}

}  // namespace velt
