// The skew-T beside the section: where its picture goes, the section's values around a drawing,
// the stepping through the soundings, fast stepping's held scales, compare mode, and the
// picture's popup, right-button dialogs and chooser button, on the window under the offscreen
// platform with a four-sounding dataset whose soundings differ in surface pressure and
// temperature.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <QFontMetricsF>
#include <map>
#include <filesystem>
#include <vector>

#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "diagram/WindSymbol.h"
#include "diagram/AnalysisLayout.h"
#include "core/settings/SystemConfig.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/FontPalette.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HotSpots.h"
#include "platform/PainterSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionKeys.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionWideSkewT.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionWindowFixture.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/WideSkewTPicture.h"

namespace velt::test {

namespace {

// Surface pressure and surface temperature of sounding k of the fixture.
float SurfacePressure(int k) { return 1000.0f - 20.0f * float(k); }
float SurfaceTemperature(int k) { return 20.5f + 4.0f * float(k); }

MadeDataset FourDiffering() {
    MadeDataset d = Along(4);
    for (int k = 1; k <= 4; ++k) {
        auto& levels = d.segments[size_t(k - 1)].Levels;
        for (size_t j = 0; j < levels.size(); ++j) {
            levels[j].PRS = SurfacePressure(k) - 50.0f * float(j);
            levels[j].TMP = SurfaceTemperature(k) - 3.0f * float(j);
        }
    }
    return d;
}

}  // namespace

// The placement rule alone, without a window: in the window's unstretched units from the
// section's logical layout.
TEST(WideSkewTPlacement, ThePictureStandsRightOfTheSectionOverAllPanels) {
    struct Case {
        const char* what;
        int16_t panels;
        int16_t colourBarVertical;
        float left, top, height;
    };
    // The plot saves the skew-T's settings and analyses: into a folder of the test's own.
    test::TempDir dir;
    Paths = {};
    Paths.DriveUser = Paths.DriveConfigs = Paths.DriveAllUsers = dir.path() + "/";
    const Case cases[] = {
        {"one panel", 1, 0, 600 + 4400 - 600 - 250, 270 - 100, 3970 + 300 - 270},
        {"one panel, vertical colour bar", 1, -1, 600 + 4400 - 600, 270 - 100, 3970 + 300 - 270},
        {"two panels", 2, 0, 1500 + 3100 - 600 + 150, 400 - 100, 4200 + 300 - 400},
        {"three panels", 3, -1, 1500 + 3100 - 600 + 150, 400 - 100, 4200 + 300 - 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XDraw = {};
        XSkewT = {};
        XInput = {};
        Words.DataSet_s.clear();
        SectionView.SectionPanels = c.panels;
        XOpts.ColorbarVerticalTF = c.colourBarVertical;
        XDraw.GraphLeft = c.panels == 1 ? 600 : 1500;
        XDraw.base = c.panels == 1 ? 4400 : 3100;
        XDraw.GraphTop = c.panels == 1 ? 270 : 350;
        XDraw.GraphBottom = c.panels == 1 ? 3970 : 4000;
        XDraw.PanelTop = {0, 400, 1750, 3100, 0};
        XDraw.PanelBottom = {0, 2100, c.panels == 2 ? 4200 : 2850, 4200, 0};
        const int keptTop = XDraw.GraphTop, keptBottom = XDraw.GraphBottom;
        CrossSection_WideSkewTplot(xkey::Right);
        EXPECT_TRUE(XSkewT.PictureVisible);
        EXPECT_FLOAT_EQ(XSkewT.PictureLeft, c.left);
        EXPECT_FLOAT_EQ(XSkewT.PictureTop, c.top);
        EXPECT_FLOAT_EQ(XSkewT.PictureWidth, 2265);
        EXPECT_FLOAT_EQ(XSkewT.PictureHeight, c.height);
        // The column highlight spans the picture's panels; the section's frame is its own again.
        EXPECT_EQ(XDraw.CursorTop, int(c.top) + 100);
        EXPECT_EQ(XDraw.GraphTop, keptTop);
        EXPECT_EQ(XDraw.GraphBottom, keptBottom);
    }
    XDraw = {};
    XOpts = {};
    SectionView = {};
    XSkewT = {};
    Paths = {};
}

class SectionWideSkewTTest : public SectionWindowTest {
protected:
    void SetUp() override {
        XSkewT = {};
        XDraw = {};
        WindColumn = {};
        SectionWindowTest::SetUp();
        // The diagram's tables and background curves, as the start-up leaves them.
        Paths.DriveAllUsers = TableFolder();
        Paths.DriveConfigs = dir.path() + "/";
        SetFonts();
        Curves();
    }
    void TearDown() override {
        SectionWindowTest::TearDown();
        XViewLinks = keptLinks;
        // What a drawing of the skew-T picture leaves: its own state, the section drawing's (the
        // column line shown) and the wind column's mode.
        XSkewT = {};
        XDraw = {};
        WindColumn = {};
    }
    SectionViewsLinks keptLinks = XViewLinks;
    // The window with the four soundings open, the skew-T on, in two panels, drawn.
    CrossSectionForm& OpenTwoPanels() {
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        w.show();
        prompts.answerFiles({dir.write("four.crx", DatasetText(FourDiffering()))});
        mnuOpenSection_Click();
        EXPECT_EQ(Section.iSetX, 4);
        SectionView.SectionPanels = 2;
        SectionView.WideSkewTOn = XView.WideSkewT = -1;
        w.picture()->Redraw("");
        return w;
    }
    void Key(QEvent::Type type, int key) {
        QKeyEvent e(type, key, Qt::NoModifier);
        QWidget* to = QApplication::focusWidget();
        QApplication::sendEvent(to ? to : static_cast<QWidget*>(platform::Forms::Find(kSectionFormName)), &e);
    }
    // A mouse event on a widget at (x, y) of the given surface's units.
    static void Mouse(QWidget* on, platform::Surface& units, QEvent::Type type, float x, float y,
                      Qt::MouseButton b) {
        const QPointF at(units.ToPixelXF(x / Screen.ws), units.ToPixelYF(y));
        const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(b);
        QMouseEvent e(type, at, on->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : b, held, Qt::NoModifier);
        QApplication::sendEvent(on, &e);
    }
    // The surface temperature of the sounding written to the work file last.
    static float InteractiveSurfaceTemperature() {
        LoadRAWquick(kInteractiveFile);
        return Snd.TMP(1);
    }
    // Pixels of the picture that are not its background.
    static long Drawn(WideSkewTPicture* p) {
        const QImage& img = p->surface().image();
        const QRgb back = img.pixel(0, 0);
        long n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != back;
        return n;
    }
    // Counts the chooser windows shown (each closed at once).
    int chooserShown = 0;
    void CloseChooserWhenShown() {
        QTimer::singleShot(0, [this] {
            if (platform::Form* f = platform::Forms::Find("ThermoList"); f && f->isVisible()) {
                ++chooserShown;
                platform::Forms::Unload("ThermoList");
            }
        });
    }
};

TEST_F(SectionWideSkewTTest, TheDrawingPlacesThePictureOverBothPanelsAndGivesTheSectionItsValuesBack) {
    auto& w = OpenTwoPanels();
    WideSkewTPicture* pic = WideSkewTPictureOf(w);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->parentWidget(), w.picture());
    EXPECT_TRUE(pic->isVisible());
    // The section drawing stepped from no sounding to the first and drew it.
    EXPECT_EQ(XInput.SoundingNum, 1);
    EXPECT_NEAR(InteractiveSurfaceTemperature(), SurfaceTemperature(1), 0.6);
    EXPECT_GT(Drawn(pic), 1000);

    const SectionRenderState& d = XDraw;
    EXPECT_FLOAT_EQ(XSkewT.PictureLeft, d.GraphLeft + d.base - 600 + 150);
    EXPECT_FLOAT_EQ(XSkewT.PictureTop, float(d.PanelTop[1] - 100));
    EXPECT_FLOAT_EQ(XSkewT.PictureHeight, float(d.PanelBottom[2] + 300 - d.PanelTop[1]));
    platform::ImageSurface& s = w.surface();
    EXPECT_EQ(pic->x(), s.ToPixelX(XSkewT.PictureLeft));
    EXPECT_EQ(pic->y(), s.ToPixelY(XSkewT.PictureTop));
    EXPECT_EQ(pic->x() + pic->width(), s.ToPixelX(XSkewT.PictureLeft + 2265));
    EXPECT_EQ(pic->y() + pic->height(), s.ToPixelY(d.PanelBottom[2] + 200));

    // One on: the section's values as they were, the next sounding drawn, its label written.
    const float left = d.GraphLeft, base = d.base, top = SectionView.TopPressure, ws = Screen.ws;
    const float fontRatio = Screen.FontRatio;
    const int graphTop = d.GraphTop, graphBottom = d.GraphBottom;
    XInput.ReloadSkewT = -1;
    CrossSection_WideSkewTplot(xkey::Right);
    EXPECT_EQ(d.GraphLeft, left);
    EXPECT_EQ(d.base, base);
    EXPECT_EQ(SectionView.TopPressure, top);
    EXPECT_EQ(Screen.ws, ws);
    EXPECT_EQ(Screen.FontRatio, fontRatio);
    EXPECT_EQ(d.GraphTop, graphTop);
    EXPECT_EQ(d.GraphBottom, graphBottom);
    EXPECT_EQ(Modes.CrossSectionFlag, 0);
    EXPECT_EQ(XInput.SoundingNum, 2);
    EXPECT_NEAR(InteractiveSurfaceTemperature(), SurfaceTemperature(2), 0.6);
    EXPECT_EQ(XSkewT.Label, "info 2   ");

    // The wide skew-T reads its own diagram configuration, not the main diagram's.
    Modes.CrossSectionFlag = -1;
    Cfg.MBAutoValue1 = 33;
    SaveConfig("");
    Modes.CrossSectionFlag = 0;
    Cfg.MBAutoValue1 = 16;
    SaveConfig("");
    XInput.ReloadSkewT = -1;
    CrossSection_WideSkewTplot(xkey::Right);
    EXPECT_FLOAT_EQ(Cfg.MBAutoValue1, 33);
}

// The section beside its skew-T, one panel, the cursor readout on: the readout of the skew-T's
// sounding and the section's file line under the frame never stand over one another; the
// readout is there.
TEST_F(SectionWideSkewTTest, TheSkewTsReadoutAndTheFileLineStandApart) {
    XOpts.CursorDataX = -1;
    struct Texts : platform::TextWatch {
        Texts() { platform::PainterSurface::Watch = this; }
        ~Texts() override { platform::PainterSurface::Watch = nullptr; }
        void Drawn(const platform::PainterSurface& on, const platform::DrawnText& t) override { texts[&on].push_back(t); }
        void Cleared(const platform::PainterSurface& s) override { texts.erase(&s); }
        void Gone(const platform::PainterSurface& s) override { texts.erase(&s); }
        std::map<const platform::PainterSurface*, std::vector<platform::DrawnText>> texts;
    } drawn;
    auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
    w.endProgram = [] {};
    w.show();
    prompts.answerFiles({dir.write("four.crx", DatasetText(FourDiffering()))});
    mnuOpenSection_Click();
    ASSERT_EQ(Section.iSetX, 4);
    SectionView.WideSkewTOn = XView.WideSkewT = -1;
    w.picture()->Redraw("");
    QApplication::processEvents();
    // What the section's picture shows of the two, each line where it ends up.
    std::vector<std::pair<QString, QRectF>> lines;
    for (const platform::DrawnText& t : drawn.texts[&w.surface()]) {
        const QString text = t.text.trimmed();
        if (!text.startsWith("File:") && !text.startsWith("Sounding:")) continue;
        lines.emplace_back(text, t.transform.mapRect(QFontMetricsF(t.font).tightBoundingRect(t.text).translated(t.baseline)));
    }
    const bool readout = std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.first.startsWith("Sounding:"); });
    EXPECT_TRUE(readout) << "the skew-T's sounding has no readout";
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(lines[i].first.left(5) != lines[j].first.left(5) && lines[i].second.intersects(lines[j].second))
                << "\"" << lines[i].first.toStdString() << "\" over \"" << lines[j].first.toStdString() << "\"";
}

TEST_F(SectionWideSkewTTest, TheArrowsWrapAroundAndAClickOnAColumnShowsThatSounding) {
    auto& w = OpenTwoPanels();
    w.setFocus();
    XInput.ShownSounding = XInput.SoundingNum;
    // Left at the first sounding shows the last, Right at the last the first.
    Key(QEvent::KeyPress, Qt::Key_Left);
    Key(QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_EQ(XInput.SoundingNum, 4);
    EXPECT_NEAR(InteractiveSurfaceTemperature(), SurfaceTemperature(4), 0.6);
    Key(QEvent::KeyPress, Qt::Key_Right);
    Key(QEvent::KeyRelease, Qt::Key_Right);
    EXPECT_EQ(XInput.SoundingNum, 1);
    EXPECT_NEAR(InteractiveSurfaceTemperature(), SurfaceTemperature(1), 0.6);
    // A click on column 3 of the upper panel.
    const float y = (XDraw.PanelTop[1] + XDraw.PanelBottom[1]) / 2.0f;
    // The first move takes the read-out of the shown column away, the next finds column 3.
    Mouse(w.picture(), w.surface(), QEvent::MouseMove, XDraw.PosX(3), y, Qt::NoButton);
    Mouse(w.picture(), w.surface(), QEvent::MouseMove, XDraw.PosX(3), y, Qt::NoButton);
    ASSERT_EQ(XInput.HotColumn, 3);
    Mouse(w.picture(), w.surface(), QEvent::MouseButtonPress, XDraw.PosX(3), y, Qt::LeftButton);
    EXPECT_EQ(XInput.SoundingNum, 3);
    EXPECT_EQ(XInput.ShownSounding, 3);
    EXPECT_NEAR(InteractiveSurfaceTemperature(), SurfaceTemperature(3), 0.6);
}

// Another dataset opened while the skew-T shows a later sounding: the picture shows the new
// dataset's first sounding, not the one the last dataset left in it.
TEST_F(SectionWideSkewTTest, OpeningAnotherDatasetShowsItsFirstSounding) {
    OpenTwoPanels();
    XInput.ReloadSkewT = -1;
    CrossSection_WideSkewTplot(xkey::Right);
    XInput.ReloadSkewT = -1;
    CrossSection_WideSkewTplot(xkey::Right);
    XInput.ShownSounding = XInput.SoundingNum;
    ASSERT_EQ(XInput.SoundingNum, 3);
    MadeDataset warmer = FourDiffering();
    for (auto& segment : warmer.segments)
        for (auto& level : segment.Levels) level.TMP += 10.0f;
    prompts.answerFiles({dir.write("warmer.crx", DatasetText(warmer))});
    mnuOpenSection_Click();
    ASSERT_EQ(Words.DataSet_s, "warmer.crx");
    EXPECT_EQ(XInput.SoundingNum, 1);
    EXPECT_EQ(XSkewT.Label, "info 1   ");
    EXPECT_NEAR(InteractiveSurfaceTemperature(), SurfaceTemperature(1) + 10.0f, 0.6);
}

// "Diagram: Sounding Options" edits the skew-T's own diagram settings: the dialog starts from
// them, and what it applies is written to the skew-T's file, not over the main window's.
TEST_F(SectionWideSkewTTest, TheSoundingOptionsEditTheSkewTsSettingsOnly) {
    OpenTwoPanels();
    const auto write = [](int16_t skewT, float value) {
        Modes.CrossSectionFlag = skewT;
        Cfg.MBAutoValue1 = value;
        SaveConfig("");
        Modes.CrossSectionFlag = 0;
    };
    const auto read = [](int16_t skewT) {
        Modes.CrossSectionFlag = skewT;
        GetConfig("");
        Modes.CrossSectionFlag = 0;
        return Cfg.MBAutoValue1;
    };
    write(0, 16);
    write(-1, 33);
    float shown = 0;
    XViewLinks.Diagram = [&] {
        shown = Cfg.MBAutoValue1;
        Cfg.MBAutoValue1 = 40;
        XWin.DialogChangedTF = -1;
    };
    mnuDiagramSound_Click();
    EXPECT_FLOAT_EQ(shown, 33);
    EXPECT_FLOAT_EQ(read(-1), 40);
    EXPECT_FLOAT_EQ(read(0), 16);
    EXPECT_EQ(Modes.CrossSectionFlag, 0);
}

TEST_F(SectionWideSkewTTest, HeldRightDrawsWithTheScalesItStartedWithUntilTheRelease) {
    // A wide skew-T that stands on each sounding's own surface pressure.
    Modes.CrossSectionFlag = -1;
    Cfg.ShadeGroundBlock = 0;
    Cfg.AutoMBSelect2 = -1;
    SaveConfig("");
    Modes.CrossSectionFlag = 0;
    auto& w = OpenTwoPanels();
    w.setFocus();
    XInput.ShownSounding = XInput.SoundingNum;
    // The first press: one step with the diagram fitted to sounding 2.
    Key(QEvent::KeyPress, Qt::Key_Right);
    ASSERT_EQ(XInput.SoundingNum, 2);
    EXPECT_EQ(Display.HeldScale, 0);
    const double base2 = Layout.MBbase;
    const float min2 = Cfg.TempMin, max2 = Cfg.TempMax;
    // The repeat: fast stepping, sounding 3 drawn with sounding 2's range and bottom.
    Key(QEvent::KeyPress, Qt::Key_Right);
    ASSERT_EQ(XInput.Flickery, -1);
    ASSERT_EQ(XInput.SoundingNum, 3);
    EXPECT_EQ(Display.HeldScale, -1);
    EXPECT_DOUBLE_EQ(Layout.MBbase, base2);
    EXPECT_FLOAT_EQ(Cfg.TempMin, min2);
    EXPECT_FLOAT_EQ(Cfg.TempMax, max2);
    // The release draws sounding 3 again, fitted to itself.
    Key(QEvent::KeyRelease, Qt::Key_Right);
    EXPECT_EQ(XInput.Flickery, 0);
    EXPECT_EQ(XInput.SoundingNum, 3);
    EXPECT_EQ(Display.HeldScale, 0);
    EXPECT_NE(Layout.MBbase, base2) << "sounding 3 stands on its own surface pressure";
    EXPECT_LT(Layout.MBbase, base2);
    EXPECT_EQ(XSkewT.Label, "info 3   ");
}

TEST_F(SectionWideSkewTTest, TheAnalyzeToolbarsCallsReadTheKeyFileAndLeaveTheSkewTToTheCaller) {
    auto& w = OpenTwoPanels();
    WideSkewTPicture* pic = WideSkewTPictureOf(w);
    // The drawing wrote the key file; the section has moved on since.
    const float left = XDraw.GraphLeft, ratio = Screen.FontRatio;
    XDraw.GraphLeft = 123;
    pic->surface().Cls();
    // 97: the key file read, the picture made ready but nothing drawn.
    CrossSection_WideSkewTplot(97);
    EXPECT_EQ(XDraw.GraphLeft, left);
    EXPECT_EQ(Drawn(pic), 0);
    EXPECT_EQ(Draw.DrawSurface, &pic->surface());
    EXPECT_FLOAT_EQ(Screen.FontRatio, ratio * kSkewTFontShrink);
    // 99: drawn, and still the skew-T's surface and values for the caller to go on with.
    GetXKyes();
    CrossSection_WideSkewTplot(99);
    EXPECT_GT(Drawn(pic), 1000);
    EXPECT_EQ(Draw.DrawSurface, &pic->surface());
    EXPECT_EQ(XInput.SoundingNum, 1) << "the toolbar's calls load nothing";
    GetXKyes();
    Draw.DrawSurface = &w.surface();
    Modes.CrossSectionFlag = 0;
    WindColumn.WideSkewT = 0;
}

// Analyze_Sounding opens the toolbar on the skew-T's own analysis selection and stores it
// there; the main window's selection stays as it was.
TEST_F(SectionWideSkewTTest, TheSoundingToolbarWorksOnTheSkewTsAnalysisSelection) {
    auto& w = OpenTwoPanels();
    const auto store = [](int16_t skewT, int16_t code) {
        WindColumn.WideSkewT = skewT;
        Sys.AutoAnalysisLoad = -1;
        Display.BosX = 1;
        Display.ActiveList(1) = code;
        SetBosX("");
        WindColumn.WideSkewT = 0;
    };
    const auto stored = [](int16_t skewT) {
        WindColumn.WideSkewT = skewT;
        ResetBosX("");
        WindColumn.WideSkewT = 0;
        return Display.BosX == 1 ? Display.ActiveList(1) : int16_t(0);
    };
    store(0, 3);
    store(-1, 7);
    int16_t offered = 0;
    XViewLinks.ToolSkewT = [&] { offered = Display.BosX == 1 ? Display.ActiveList(1) : 0; };
    mnuAnalyzeSound_Click();
    EXPECT_EQ(offered, 7);
    EXPECT_EQ(stored(-1), 7);
    EXPECT_EQ(stored(0), 3);
    Draw.DrawSurface = &w.surface();
    Modes.CrossSectionFlag = 0;
    WindColumn.WideSkewT = 0;
    Display.BosX = 0;
}

TEST_F(SectionWideSkewTTest, CompareModeHidesThePictureAndStepsNothing) {
    auto& w = OpenTwoPanels();
    WideSkewTPicture* pic = WideSkewTPictureOf(w);
    ASSERT_TRUE(pic->isVisible());
    XWin.CompareX = 1;
    XInput.ReloadSkewT = -1;
    CrossSection_WideSkewTplot(xkey::Right);
    EXPECT_FALSE(pic->isVisible());
    EXPECT_EQ(XInput.SoundingNum, 1);
    XWin.CompareX = 0;
}

TEST_F(SectionWideSkewTTest, ThePopupOffersOnlyDiagramOptionsAndCloseWithoutASection) {
    // The sounding diagram options the program installs for the section at start-up, and the
    // main window's opener of the same window.
    int sectionOptions = 0, mainOptions = 0;
    XViewLinks.Diagram = [&] { ++sectionOptions; };
    CommandWindows.Diagram = [&] { ++mainOptions; };
    auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
    w.endProgram = [] {};
    w.show();
    WideSkewTPicture* pic = WideSkewTPictureOf(w);
    ASSERT_NE(pic, nullptr);
    const auto enabled = [&w](const char* name) { return w.menus().Actions.at(name)->isEnabled(); };
    struct Entry {
        const char* name;
        bool withoutSection;
    };
    const Entry entries[] = {{"mnuPopupX_Full", false}, {"mnuPopupX_Diag", true},  {"mnuPopupX_Tool", false},
                             {"mnuPopupX_Param", false}, {"mnuPopupX_List", false}, {"mnuPopupX_Close", true}};
    Mouse(pic, pic->surface(), QEvent::MouseButtonPress, 1000, 1000, Qt::LeftButton);
    EXPECT_TRUE(w.menus().mnuPopupX->isVisible());
    for (const Entry& e : entries) EXPECT_EQ(enabled(e.name), e.withoutSection) << e.name;
    w.menus().mnuPopupX->hide();
    // The right button without a section: the sounding diagram options of the menu, the ones
    // the program installed for the section (not the main window's opener).
    Mouse(pic, pic->surface(), QEvent::MouseButtonPress, 1000, 1000, Qt::RightButton);
    EXPECT_EQ(sectionOptions, 1);
    EXPECT_EQ(mainOptions, 0);
    EXPECT_EQ(XViews.SoundingInSectionTF, -1);
    XViewLinks.Diagram = nullptr;
    CommandWindows.Diagram = nullptr;

    prompts.answerFiles({dir.write("four.crx", DatasetText(FourDiffering()))});
    mnuOpenSection_Click();
    Mouse(pic, pic->surface(), QEvent::MouseButtonPress, 1000, 1000, Qt::LeftButton);
    for (const Entry& e : entries) EXPECT_TRUE(enabled(e.name)) << e.name;
    w.menus().mnuPopupX->hide();
}

TEST_F(SectionWideSkewTTest, ARightClickOnTheAnalysisBoxOpensOneDialogForEachSelection) {
    auto& w = OpenTwoPanels();
    WideSkewTPicture* pic = WideSkewTPictureOf(w);
    const int16_t shown = XInput.SoundingNum;
    // The classic box: the pointer over its CAPE block, then the right button.
    Cfg.ThermoDisplayType = 1;
    Cfg.ThermoCAPE = -1;
    Cfg.HodoLocation_s = "Left";
    Mouse(pic, pic->surface(), QEvent::MouseMove, 4500, 300, Qt::NoButton);
    ASSERT_EQ(Hot.Flags.HotAnalysisBox, 1);
    EXPECT_TRUE(pic->SSCommand19->isVisible()) << "the chooser button over the top of the classic box";
    std::vector<int16_t> tabs;
    XSkewTLinks.DiagramOptions = [&](int16_t tab) { tabs.push_back(tab); };
    Mouse(pic, pic->surface(), QEvent::MouseButtonPress, 4500, 300, Qt::RightButton);
    EXPECT_EQ(tabs, (std::vector<int16_t>{4})) << "the options at the analysis box's tab";
    EXPECT_EQ(XSkewT.OptionsTab, 4);
    EXPECT_EQ(chooserShown, 0);
    // A move over the section hides the button.
    Mouse(w.picture(), w.surface(), QEvent::MouseMove, 100, 100, Qt::NoButton);
    EXPECT_FALSE(pic->SSCommand19->isVisible());

    // The custom selection: the chooser alone, its choice stored, the same sounding drawn again.
    Mouse(pic, pic->surface(), QEvent::MouseMove, 4500, 300, Qt::NoButton);
    Cfg.ThermoDisplayType = 2;
    XSkewT.OptionsTab = 0;
    CloseChooserWhenShown();
    Mouse(pic, pic->surface(), QEvent::MouseButtonPress, 4500, 300, Qt::RightButton);
    EXPECT_EQ(chooserShown, 1);
    EXPECT_EQ(XSkewT.OptionsTab, 0);
    EXPECT_EQ(XInput.SoundingNum, shown);
    Modes.CrossSectionFlag = -1;
    EXPECT_TRUE(std::filesystem::exists(ThermoFileName("")));
    Modes.CrossSectionFlag = 0;
}

// The program installs the sounding diagram options, the sounding toolbar, the title editor and
// the restore notice once at start-up; closing a section window leaves them for the next one.
TEST_F(SectionWideSkewTTest, TheProgramsDialogsStayInstalledWhenTheWindowIsClosedAndOpenedAgain) {
    int options = 0, toolbars = 0;
    std::vector<int16_t> tabs;
    XViewLinks.Diagram = [&] { ++options; };
    XViewLinks.ToolSkewT = [&] { ++toolbars; };
    XSkewTLinks.DiagramOptions = [&](int16_t tab) { tabs.push_back(tab); };
    XInputLinks.TitleEditor = [] {};
    XInputLinks.RestoreNotice = [] { return false; };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        auto& w = OpenTwoPanels();
        w.menus().Actions.at("mnuPopupX_Diag")->trigger();
        EXPECT_EQ(options, round);
        w.menus().Actions.at("mnuPopupX_Tool")->trigger();
        EXPECT_EQ(toolbars, round);
        // A right click on the skew-T away from its analysis box: the options at their first tab.
        WideSkewTPicture* pic = WideSkewTPictureOf(w);
        Mouse(pic, pic->surface(), QEvent::MouseMove, 4500, 4000, Qt::NoButton);
        Mouse(pic, pic->surface(), QEvent::MouseButtonPress, 4500, 4000, Qt::RightButton);
        EXPECT_EQ(tabs.size(), size_t(round));
        platform::Forms::Unload(kSectionFormName);
        QApplication::processEvents();
    }
    EXPECT_EQ(tabs, (std::vector<int16_t>{0, 0}));
    EXPECT_TRUE(XInputLinks.TitleEditor);
    EXPECT_TRUE(XInputLinks.RestoreNotice);
    // What the window installed went with it.
    EXPECT_FALSE(XSkewTLinks.Picture);
    EXPECT_FALSE(XViewLinks.ShowCompositeMap);
    XViewLinks = {};
    XSkewTLinks = {};
    XInputLinks = {};
}

// The composite map over a section with the skew-T beside it: the shown sounding's column line
// (drawn in invert mode) is taken away before the map shows.
TEST_F(SectionWideSkewTTest, TheCompositeMapTakesTheColumnLineAway) {
    auto& w = OpenTwoPanels();
    const QImage before = w.surface().image().copy();
    const int s = XInput.SoundingNum;
    ASSERT_GE(s, 1);
    QImage atMap;
    XViewLinks.ShowCompositeMap = [&] {
        atMap = w.surface().image().copy();
        Words.MSG.clear();
    };
    w.menus().Actions.at("mnuMap")->setEnabled(true);
    w.menus().Actions.at("mnuMap")->trigger();
    ASSERT_FALSE(atMap.isNull());
    ASSERT_EQ(atMap.size(), before.size());
    // Only the pixels of one column line changed: a narrow band down the panels.
    int minX = before.width(), maxX = -1, minY = before.height(), maxY = -1;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != atMap.pixel(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "nothing was taken away";
    EXPECT_LE(maxX - minX, 6);
    EXPECT_GT(maxY - minY, before.height() / 2);
    // The line was there (black) before the map and is gone while it shows (the frame's left
    // edge, black in both, may run along it).
    long blackBefore = 0, blackAtMap = 0;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            blackBefore += before.pixel(x, y) == QColor(Qt::black).rgb();
            blackAtMap += atMap.pixel(x, y) == QColor(Qt::black).rgb();
        }
    EXPECT_GT(blackBefore, 2 * blackAtMap) << blackBefore << " " << blackAtMap;
}

TEST_F(SectionWideSkewTTest, TheChooserButtonOpensTheChooserAndHidesItself) {
    auto& w = OpenTwoPanels();
    WideSkewTPicture* pic = WideSkewTPictureOf(w);
    Cfg.ThermoDisplayType = 1;
    Cfg.ThermoCAPE = -1;
    Cfg.HodoLocation_s = "Left";
    Mouse(pic, pic->surface(), QEvent::MouseMove, 4500, 300, Qt::NoButton);
    ASSERT_TRUE(pic->SSCommand19->isVisible());
    CloseChooserWhenShown();
    pic->SSCommand19->click();
    EXPECT_EQ(chooserShown, 1);
    EXPECT_FALSE(pic->SSCommand19->isVisible());
    EXPECT_EQ(Hot.Flags.HotAnalysisBox, 0);
    EXPECT_EQ(XInput.SoundingNum, 1);
}

}  // namespace velt::test
