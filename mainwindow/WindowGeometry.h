#pragma once
// The main window's geometry: the window-state file that carries its normal placement from
// the end of one run to the start of the next, the placement of a window that has none, and
// the scale values a resize recomputes (font ratio, horizontal stretch, drawing ratios).

#include <functional>
#include <string>

namespace velt {

inline constexpr const char* kWindowStateFile = "WindowState.txt";

// The placement of a normal window when no window-state file says otherwise, in twips.
inline constexpr double kDefaultTop = 1000, kDefaultLeft = 1000, kDefaultWidth = 10000, kDefaultHeight = 8000;

// The six values of the file, in order: window state, top, left, width, height (twips), font
// ratio.
enum WindowStateField { WsState = 0, WsTop, WsLeft, WsWidth, WsHeight, WsFontRatio, WsFieldCount };

// Whether a value of the file can be applied to its field: the window state 0, 1 or 2; top and
// left within a screen's reach (+/- kWindowStateReach twips); width and height from 0 to that
// reach; a font ratio above 0 and at most kWindowStateMaxFontRatio. "nan", "inf" and values a
// screen cannot hold are refused like a text that is no number.
inline constexpr double kWindowStateReach = 10000000;  // about 667,000 pixels at 15 twips a pixel
inline constexpr double kWindowStateMaxFontRatio = 100;
bool WindowStateValueFits(int field, double value);

// Reads the window-state file of `folder` once: hands each value to `apply` in file order and
// stops at the first value that is missing, not a number or does not fit its field (what was
// applied before it stays). The file is deleted in every case. Returns the number of values
// applied; -1 when there was no file.
int ReadWindowStateFile(const std::string& folder, const std::function<void(int field, double value)>& apply);

// Writes the file when the window is in the normal state (state 0); a minimised or maximised
// window writes nothing. False when nothing was written.
bool WriteWindowStateFile(const std::string& folder, int state, double top, double left, double width,
                          double height, float fontRatio);

// The font ratio of a normal-state resize to width x height, against the normal size the
// first resize recorded: 0.5 (wr + hr / 3) with one analysis column and no wide hodograph
// (the stretch then becomes 1), else 0.4 (wr + hr / 5) with the stretch kept.
float NormalResizeFontRatio(double width, double height, double normalWidth, double normalHeight,
                            const std::string& hodoLocation, int analysisColumns, float& xStretch);

// The horizontal stretch of the maximised window. The drawing divides x by it, so a stretch
// above 1 leaves the window's right part empty unless the layout widens itself by it: only the
// wide hodograph, the analyses in more than one column and the wide Analyses Box (its
// Soundingram area takes the room the stretch leaves) do. Every other layout spreads its page
// across the whole window (stretch 1), as the 3-D hodogram always does.
float MaximisedXStretch(float normalStretch, const std::string& hodoLocation, int analysisColumns,
                        bool hodogram3D, bool wideAnalysesBox);
// The same for the main window's layout now.
float MaximisedXStretchNow();

// The drawing ratios of a surface of the given size in twips: its pixel width over 6440 and
// its pixel height over 4800.
struct DrawRatios {
    float x = 0, y = 0;
};
DrawRatios DrawingRatios(double scaleWidthTwips, double scaleHeightTwips, double twipsPerPixelX,
                         double twipsPerPixelY);

}  // namespace velt
