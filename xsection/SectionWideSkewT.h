#pragma once
// The skew-T of one sounding beside the section (the wide skew-T): CrossSection.WideSkewTplot
// places the window's second picture Picture1(1) right of the section, loads the sounding of
// SoundingNum through the work file "Interactive.dat" and has the diagram engine draw it there
// with the wide skew-T's own diagram configuration; WideSkewTload steps SoundingNum with
// wrap-around; WideSkewTlabel prints the label above the picture and runs the column read-out.
// Beside them the picture's own mouse: the hot-spot test of the diagram (Picture1 MouseMove),
// the popup menu and the right-button dialogs (Picture1 MouseDown), and the analysis-box
// chooser button SSCommand19 on the picture.
//
// No widgets here: the window installs XSkewTLinks (the picture's surface, its placement, the
// popup, the chooser window, the focus), the program the sounding diagram options; an empty
// one of the two dialogs throws HookMissing. Placement is in the window's unstretched units, those
// of the section's picture; the section's layout values are logical (times ws), which is what
// puts the picture right of the section on a wide screen.

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Surface;
}

namespace velt {

// The picture's width, the shrink of the fonts while it is drawn, and the diagram engine's
// reference layout that fills the picture.
inline constexpr float kSkewTPictureWidth = 2265;
inline constexpr float kSkewTFontShrink = 0.8571f;
inline constexpr float kSkewTScaleWidth = 6440, kSkewTScaleHeight = 4800;

// The entries of the picture's popup menu mnuPopupX that can be enabled.
struct SkewTPopupStates {
    bool Full = false, Diag = true, Tool = false, Param = false, List = false, Close = true;
};

struct WideSkewTState {
    // Picture1(1): its place and size in the window's unstretched units, shown or hidden.
    float PictureLeft = 0, PictureTop = 0, PictureWidth = kSkewTPictureWidth, PictureHeight = 0;
    bool PictureVisible = false;
    // SSCommand19 on the picture, in the picture's own units; shown while the pointer is over
    // the top of the classic analysis box.
    float ButtonLeft = 3300, ButtonTop = 0;
    bool ButtonVisible = false;
    // Non-empty while a load of the skew-T controls the pointer (the hourglass).
    std::string Status;
    // The tab the sounding diagram options were last asked to open at.
    int16_t OptionsTab = 0;
    // The text printed above the picture last (label of SoundingNum and three blanks).
    std::string Label;
};
inline WideSkewTState XSkewT;

struct WideSkewTLinks {
    // The surface of Picture1(1), sized to the picture as XSkewT places it; nullptr: no picture
    // (nothing is drawn, the section's values are still saved and put back).
    std::function<platform::Surface*()> Picture;
    // The picture and its button placed and shown as XSkewT says.
    std::function<void()> Sync;
    // The sounding diagram options at a tab (0 the first): the program's, installed at start-up
    // and kept while section windows come and go.
    std::function<void(int16_t tab)> DiagramOptions;
    // The analysis-box chooser ThermoList, modal.
    std::function<void()> ThermoList;
    // The popup menu at the pointer with these entries enabled.
    std::function<void(const SkewTPopupStates&)> Popup;
    // The window takes the focus.
    std::function<void()> Focus;
};
inline WideSkewTLinks XSkewTLinks;

// CrossSection.WideSkewTplot: 0 (a column or the section drawing: one on), 37 one back, 39 one
// on, 97 and 99 the sounding Analyze toolbar's calls (97 without drawing); codes above 90 read
// the section key file first and leave the surface and the section's values to the caller.
void CrossSection_WideSkewTplot(int inKeyCode);
// WideSkewTload: the step by test (37 or 39) with wrap-around, the sounding loaded into
// "Interactive.dat". Any other code does nothing.
void WideSkewTload(int test);
// WideSkewTlabel: the label above the picture and the column read-out of SoundingNum.
void WideSkewTlabel();
// The picture hidden (compare mode, the split screen switched off).
void HideWideSkewT();
// SSCommand19 hidden (every pointer move over the section).
void HideSSCommand19();

// Fast stepping: the temperature range and bottom pressure of the skew-T now shown are held
// for every drawing until the release; the label strip over the picture is cleared.
void HoldSkewTScales();
void ReleaseSkewTScales();

// The column line of the sounding shown beside the section, drawn in invert mode on the
// persistent picture: a second call takes it away again.
void ToggleSelectedColumn(int top, int bottom);

// The popup's enabled entries: the four that need a section only with one open.
SkewTPopupStates PicturePopupStates();
// Picture1's events, x and y in the picture's own units (0..6440, 0..4800).
void Picture1_MouseMove(float x, float y);
void Picture1_MouseDown(int button, float x, float y);
void SSCommand19_Click();

}  // namespace velt
