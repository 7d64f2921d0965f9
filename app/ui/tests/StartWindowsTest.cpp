/*
 * Checks the start window's layout and closing, the choice of the font size class, and the
 * unloading of windows by name. The tests set global records such as Start, Words, Pgm and Screen,
 * call the code under test, and read the result from widgets, from the same globals or from the
 * list of loaded windows. Because that state is shared by the whole process, most tests clear what
 * they use at both ends. Deferred deletions are delivered by hand, as no event loop runs here.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "app/startup/ProgramConstants.h"
#include "app/ui/FirstWindows.h"
#include "app/ui/VeltWin.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/FontPalette.h"
#include "platform/ImageSurface.h"

namespace fs = std::filesystem;

namespace velt {
namespace {

void Reset() {
    Paths = {};
    Start = {};
    Words = {};
}

TEST(StartWindow, TheStartPanelIsLaidOutAroundItsPicture) {
    Reset();
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    VeltWin win;
    win.resize(1000, 700);
    for (const char* name : {"pnlVELT", "pnlOWNER", "SSPanel1"}) EXPECT_NE(win.findChild<QFrame*>(name), nullptr) << name;
    for (const char* name : {"imgVELT", "lblVELT", "lblLaws", "Label1"}) EXPECT_NE(win.findChild<QLabel*>(name), nullptr) << name;
    ASSERT_EQ(win.findChild<QPushButton*>("cmdStart"), win.cmdStart);
    win.show();

    // A batch run lays out nothing.
    Start.CommandLine = "OUN.raw,DIAGRAM";
    win.Banner();
    EXPECT_TRUE(win.pnlVELT->isHidden());

    // The same window is laid out a second time, so the hiding done for a batch run must be undone
    // by an empty command line.
    Start.CommandLine.clear();
    win.Banner();
    EXPECT_FALSE(win.pnlVELT->isHidden());
    EXPECT_TRUE(win.Label1->isHidden());
    const QRect panel = win.pnlVELT->geometry();
    // 420 x 140 pixels of picture; 300 and 1600 twips more, at 15 twips to the pixel.
    EXPECT_EQ(panel.width(), 420 + 20);
    // 1600 / 15 is 106.67, cut to 106 whole pixels; the width's 300 / 15 is exactly 20.
    EXPECT_EQ(panel.height(), 140 + 106);
    EXPECT_EQ(panel.left(), (win.centralWidget()->width() - panel.width()) / 2);
    EXPECT_EQ(win.imgVELT->geometry(), QRect(10, 10, 420, 140));
    EXPECT_EQ(win.pnlOWNER->geometry().left(), 20);
    EXPECT_EQ(win.pnlOWNER->geometry().width(), 440 - 40);
    EXPECT_EQ(win.pnlOWNER->geometry().top(), 10 + 140 + 20);
    // QRect::bottom() is top + height - 1, so one is added to get the edge where the next widget
    // starts.
    EXPECT_EQ(win.lblVELT->geometry().bottom() + 1, win.pnlOWNER->geometry().top());
    // A quarter of the panel is left to the right of the button's left edge: 0.75 * 440 = 330.
    EXPECT_EQ(win.cmdStart->x(), static_cast<int>(0.75 * 440));
    EXPECT_EQ(win.cmdStart->y(), win.lblLaws->y());
    // The notice is read whole: its wrapped lines end inside the panel's inner frame.
    const QRect laws = win.lblLaws->geometry();
    EXPECT_GE(laws.height(), win.lblLaws->heightForWidth(laws.width()));
    EXPECT_LE(laws.bottom(), win.SSPanel1->geometry().bottom() - win.SSPanel1->frameWidth());
    Reset();
}

TEST(StartWindow, ItsCloseBoxAsksTheStartToEndInsteadOfClosingIt) {
    platform::Forms::Register<VeltWin>("VELTWIN");
    // QPointer turns null when the form is destroyed, which lets the test tell a live window from
    // a deleted one.
    QPointer<platform::Form> form = &platform::Forms::Load("VELTWIN");
    auto* win = static_cast<VeltWin*>(form.data());
    win->show();
    EXPECT_FALSE(win->close());
    // Had close() queued a deletion, it would be carried out here and clear `form`; the pointer
    // surviving shows that the window was kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form);
    EXPECT_TRUE(win->closeRequested());
    EXPECT_TRUE(platform::Forms::IsLoaded("VELTWIN"));
    // The first window unloads it by code.
    EXPECT_TRUE(platform::Forms::Unload("VELTWIN"));
    // Unloading by code does end in deletion, and this delivers it. From here on `win` dangles, so
    // only `form` may be tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST(StartWindow, TheFontSizeClassIsTheLargestInWhichTheProbeFits) {
    platform::ImageSurface surface(64, 64);
    struct Case {
        float fontRatio;
        int16_t fixed;
        const char* before;
        const char* chosen;
    } cases[] = {
        {1, 0, "Tiny", "Large"},   // a 1024 x 768 screen takes the large texts
        {4, 0, "Large", "Tiny"},   // none fits: the smallest
        {4, -1, "Medium", "Medium"},  // the user's own class stays
    };
    // Each case starts from cleared globals. In the first two the class changes from its starting
    // value, so a call that did nothing would fail; in the third, -1 on entry keeps Medium
    // although a ratio of 4 would otherwise give Tiny.
    for (const Case& c : cases) {
        Pgm = {};
        Screen = {};
        Screen.FontRatio = c.fontRatio;
        Pgm.FontSizeFixed = c.fixed;
        Pgm.FontSize_s = c.before;
        ChooseFontSize(&surface);
        EXPECT_EQ(Pgm.FontSize_s, c.chosen) << c.fontRatio;
        // All three cases end at -1, the value that keeps the class on entry, so a choice once
        // made holds for later calls.
        EXPECT_EQ(Pgm.FontSizeFixed, -1);
        EXPECT_EQ(surface.ScaleMode(), platform::scale::Twips);  // the surface's scale comes back
        // The palette is sized for the class in use (step 8 of Large is 12 points).
        if (std::string(c.chosen) == "Large") {
            // Only the first case gets here, with 12 * 1 = 12.
            EXPECT_FLOAT_EQ(Fonts.FontArial8Bold.size, 12 * c.fontRatio);
        }
    }
    // With nothing to measure on the class stays as it is.
    Pgm = {};
    Pgm.FontSize_s = "Small";
    ChooseFontSize(nullptr);
    EXPECT_EQ(Pgm.FontSize_s, "Small");
    // The mark stays at 0, not -1, so a later call that has a surface can still choose.
    EXPECT_EQ(Pgm.FontSizeFixed, 0);
    Pgm = {};
    Screen = {};
}

class Recorder : public platform::Form {
public:
    explicit Recorder(const std::string& name) : platform::Form(name) {}
    void Form_Unload(int&) override { wordAtUnload = Words.OtherMSG; }
    static inline std::string wordAtUnload;
};

TEST(FirstWindows, UnloadAllFormsKeepsTheNamedWindowsAndTheBatchWindow) {
    Reset();
    for (const char* name : {"Sounding", "Listing", "DownloadTimerForm", "CrossSection"})
        platform::Forms::Register(name, [name] { return new Recorder(name); });
    for (const char* name : {"Sounding", "Listing", "DownloadTimerForm", "CrossSection"}) platform::Forms::Load(name);
    UnloadAllForms("Sounding", "");
    EXPECT_TRUE(platform::Forms::IsLoaded("Sounding"));
    // Not named in the call, yet it stays: the batch window is spared on its own account.
    EXPECT_TRUE(platform::Forms::IsLoaded("DownloadTimerForm"));
    EXPECT_FALSE(platform::Forms::IsLoaded("Listing"));
    EXPECT_FALSE(platform::Forms::IsLoaded("CrossSection"));
    EXPECT_EQ(Recorder::wordAtUnload, "unloader");  // the closing window knows who closes it
    EXPECT_EQ(Words.OtherMSG, "");
    // Takes down the two windows still loaded, so that they do not carry over into another test.
    platform::Forms::UnloadAll(platform::unloadmode::FormCode);
    Reset();
}

}  // namespace
}  // namespace velt
