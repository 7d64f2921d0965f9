// The mini sounding of the section window: a column of the dataset made the current sounding,
// the mini sounding window opened for a column, the composite map and an outside display with
// the compact diagram settings in place and the user's given back, the column line removed
// after the window, the expand road, and the progress counter of the section steps. Offscreen,
// with scripted prompts, on datasets written to the test's folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/FontPalette.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Forms.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/tests/SectionWindowFixture.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/SoundingMini.h"
#include "core/ItemFile.h"
#include "sounding/AnalysisState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "xsection/SectionWindowWords.h"
#include "platform/KeyMouse.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

// Three soundings in memory as the dataset reader leaves them: one with an ozone column and a
// user column per pressure level, a wind profile at 1500 m with two winds reported at one
// height, and a plain one further north.
void ThreeKinds() {
    SectionDatasetState& x = XData;
    Section.iSetX = 3;
    for (auto* a : {&x.SourceFileX, &x.InfoX, &x.LatHemX, &x.LonHemX}) a->redim(3);
    for (auto* a : {&x.PTLvlX, &x.WindLvlX, &x.ElevXM, &x.OzoneFlagX, &x.LiquidWaterFlagX, &x.VaporDensityFlagX,
                    &x.OmegaFlagX, &x.WindWFlagX, &x.SNRFlagX})
        a->redim(3);
    for (auto* a : {&x.LatX, &x.LonX}) a->redim(3);
    for (auto* a : {&x.PRSx, &x.TMPx, &x.DPTx, &x.OZONEx}) a->redim(3, 3);
    for (auto* a : {&x.DIRx, &x.SPDx, &x.VVELx}) a->redim(3, 3);
    for (auto* a : {&x.HGTx, &x.HGTxOrig, &x.ExtraX1}) a->redim(3, 3);
    x.ExtraName(1) = "TURB";
    x.ExtraSet(1) = "P";
    const int16_t pressures[] = {0, 3, 0, 3}, winds[] = {0, 2, 3, 2}, elev[] = {0, 100, 1500, 200};
    for (long k = 1; k <= 3; ++k) {
        x.SourceFileX(k) = "s" + std::to_string(k) + ".csv";
        x.InfoX(k) = "info " + std::to_string(k);
        x.PTLvlX(k) = pressures[k];
        x.WindLvlX(k) = winds[k];
        x.ElevXM(k) = elev[k];
        x.LatX(k) = 30.0f + float(k);
        x.LonX(k) = 97;
        x.LatHemX(k) = "N";
        x.LonHemX(k) = "W";
        for (long j = 1; j <= x.PTLvlX(k); ++j) {
            x.PRSx(k, j) = 1000.0f - 50.0f * float(j - 1);
            x.TMPx(k, j) = 20.0f - 3.0f * float(j);
            x.DPTx(k, j) = 10.0f - 3.0f * float(j);
            x.OZONEx(k, j) = 40.5f + float(j);
            x.ExtraX1(k, j) = 0.25 * double(j);
        }
        for (long j = 1; j <= x.WindLvlX(k); ++j) {
            x.HGTxOrig(k, j) = 500.0 + 1000.0 * double(j - 1);
            x.HGTx(k, j) = x.HGTxOrig(k, j) + x.ElevXM(k);  // as a sounding made from the section leaves it
            x.DIRx(k, j) = 240.4f + 10.0f * float(j);
            x.SPDx(k, j) = 10.0f + 2.0f * float(j);
        }
    }
    x.OzoneFlagX(1) = -1;
    x.HGTxOrig(2, 1) = x.HGTxOrig(2, 2) = 1500;
    x.HGTxOrig(2, 3) = 2000;
}

class MiniSoundingTest : public SectionWindowTest {
protected:
    void SetUp() override {
        SectionWindowTest::SetUp();
        // The diagram of the mini window is drawn on the program's tables and fonts.
        Paths.DriveAllUsers = TableFolder();
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveD);
        SetFonts();
        Curves();
        XMini = {};
        Start.LoadQueue.clear();
    }
    void TearDown() override {
        poll.stop();
        XMini = {};
        Modes.MountainWaveMode = Modes.SoundingramMode = 0;
        Modes.MergeMode = Modes.CustomViewMode = 0;
        XSounding = {};
        XMiniLinks.CustomViewProgress = XMiniLinks.BuilderProgress = nullptr;
        SectionWindowTest::TearDown();
    }
    CrossSectionForm& Open(const MadeDataset& d, int n) {
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        w.show();
        prompts.answerFiles({dir.write("mini.crx", DatasetText(d))});
        mnuOpenSection_Click();
        EXPECT_EQ(Section.iSetX, n);
        QApplication::processEvents();
        return w;
    }
    // `look` runs once the mini window shows; then `close` (Esc by default) ends it.
    void WhenMiniShown(std::function<void(platform::Form&)> look, std::function<void(platform::Form&)> close = {}) {
        poll.disconnect();
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this, look = std::move(look), close = std::move(close)] {
            platform::Form* f = platform::Forms::Find(kSoundingMiniName);
            if (!f || !f->isVisible() || prompts.asked().size() < waitAsked) return;
            poll.stop();
            look(*f);
            if (close) close(*f);
            else if (platform::Forms::IsLoaded(kSoundingMiniName)) f->Unload();
        });
        poll.start();
    }
    // The save question of an interpolated sounding answered Yes, the file `name` chosen in the
    // data folder and "test" typed as its description; the window is looked at afterwards.
    void SaveWhenAsked(const std::string& name) {
        prompts.answer(platform::answer::Yes).answerFiles({Paths.DriveD + name}).answerText("test");
        waitAsked = prompts.asked().size() + 3;
    }
    static void Expand(platform::Form& f) { f.findChild<QPushButton*>("SSCommand1")->click(); }
    // The pointer moved over column k, then a left click on it.
    static void ClickColumn(CrossSectionForm& w, int k) {
        platform::ImageSurface& s = w.surface();
        const QPointF at(s.ToPixelXF(XDraw.PosX(k) / Screen.ws),
                         s.ToPixelYF((XDraw.GraphTop + XDraw.GraphBottom) / 2.0f));
        QMouseEvent move(QEvent::MouseMove, at, w.picture()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.picture(), &move);
        ASSERT_EQ(XInput.HotColumn, k);
        QMouseEvent press(QEvent::MouseButtonPress, at, w.picture()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w.picture(), &press);
    }
    QTimer poll;
    std::size_t waitAsked = 0;
};

TEST_F(MiniSoundingTest, AColumnBecomesTheCurrentSoundingWithItsOwnColumnsAndPlace) {
    ThreeKinds();
    // The wind profile: one pressure, that of 1500 m in the standard atmosphere; the second
    // wind at 1500 m is lifted by a tenth of a metre, the one above it kept.
    CrossSection_LoadMiniData(1);
    ASSERT_EQ(Snd.OzoneFlag, -1);
    CrossSection_LoadMiniData(2);
    EXPECT_EQ(Snd.PresLvl, 0);
    ASSERT_EQ(Snd.PRS.ubound(), 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 845.56f);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_DOUBLE_EQ(Snd.HGT(1), 1500);
    EXPECT_DOUBLE_EQ(Snd.HGT(2), 1500.1);
    EXPECT_DOUBLE_EQ(Snd.HGT(3), 2000);
    EXPECT_EQ(Snd.DIR(2), 260);
    EXPECT_FLOAT_EQ(Snd.SPD(3), 16);
    EXPECT_EQ(Snd.ExtraData(1).ubound(), 0) << "no pressure level for the user column";
    EXPECT_EQ(Snd.ElevM, 1500);
    EXPECT_EQ(Snd.OzoneFlag, 0) << "the column before had ozone, this one has none";
    EXPECT_EQ(Snd.VELTNAME, "s2.csv");
    EXPECT_EQ(Snd.VELTINFO, "info 2");

    // The ozone column comes with its flag; the place is the column's own, not the last one's.
    CrossSection_LoadMiniData(1);
    EXPECT_EQ(Snd.PresLvl, 3);
    EXPECT_FLOAT_EQ(Snd.PRS(2), 950);
    EXPECT_FLOAT_EQ(Snd.TMP(3), 11);
    ASSERT_EQ(Snd.OZONE.ubound(), 3);
    EXPECT_FLOAT_EQ(Snd.OZONE(3), 43.5f);
    EXPECT_DOUBLE_EQ(Snd.HGT(2), 1500) << "winds 500 m and 1500 m above the station";
    EXPECT_EQ(Snd.DIR(1), 250) << "whole degrees";
    EXPECT_NEAR(Snd.LatDM, 31, 1e-4);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_EQ(Snd.ExtraName(1), "TURB");
    ASSERT_EQ(Snd.ExtraData(1).ubound(), 3) << "a user column per pressure level";
    EXPECT_FLOAT_EQ(Snd.ExtraData(1)(2), 0.5f);
    CrossSection_LoadMiniData(3);
    EXPECT_NEAR(Snd.LatDM, 33, 1e-4);
    EXPECT_EQ(Snd.HT.ubound(), 0);
}

TEST_F(MiniSoundingTest, TheWindowOpensWhereEachRequestPutsIt) {
    Open(Along(3), 3);
    struct Case {
        const char* what;
        std::function<void()> ask;
        int left, top;
        std::string caption;
    };
    const Case cases[] = {
        {"a column at 3000 beside a graph from 600",
         [] {
             XDraw.GraphLeft = 600;
             XDraw.PosX(2) = 3000;
             XInput.PointedSounding = 2;
             Words.MSG.clear();
         },
         4100, 2500, " s2.csv - info 2"},
        // These show the current sounding as their caller made it.
        {"the composite map",
         [this] {
             InterpolateAtCursor(2, 0.5);
             Words.MSG = kMiniFromAreaMap;
             SaveWhenAsked("map.raw");
         },
         1150, 2500, " map.raw ... test"},
        {"the Soundingram",
         [] {
             InterpolateAtCursor(2, 0.5);
             Modes.SoundingramMode = -1;
         },
         7000, 1500, " XinterpolatedX.Dat"},
    };
    for (const Case& c : cases) {
        c.ask();
        QPoint at;
        std::string caption;
        WhenMiniShown([&](platform::Form& f) {
            at = f.pos();
            caption = f.windowTitle().toStdString();
        });
        CrossSection_MiniSoundingPlot();
        Modes.SoundingramMode = 0;
        EXPECT_EQ(XMini.MiniLeft, c.left) << c.what;
        EXPECT_EQ(XMini.MiniTop, c.top) << c.what;
        EXPECT_EQ(at, QPoint(int(c.left / 15.0 + 0.5), int(c.top / 15.0 + 0.5))) << c.what;
        EXPECT_EQ(caption, c.caption) << c.what;
        EXPECT_EQ(Words.AbortMSG, "Cancel") << c.what;
    }
}

TEST_F(MiniSoundingTest, AClickedColumnIsStoredAsMiniVELTAndShownInTheCompactStyleOfAUsersDiagram) {
    auto& w = Open(Along(3), 3);
    DiagramConfig& c = Cfg;
    struct Case {
        const char* what;
        int16_t type;
        float sectionTop;
        int16_t shown;
    };
    const Case cases[] = {
        {"a tephigram is shown as a skew-T", 2, 100, 1},
        {"with the section above 100 mb as an emagram", 2, 50, 0},
        {"an emagram stays one", 0, 100, 0},
    };
    for (const Case& k : cases) {
        c.DiagramType = k.type;
        c.TTdThickLines = 3;
        c.AnalysesBox = c.StabilityBars = -1;
        c.DryAdiabats = 2;
        c.HodoLocation_s = "Left";
        SaveConfig("");  // the user's diagram, as its file holds it
        Snd.DataForm_s = "CSV";
        SectionView.TopPressure = k.sectionTop;
        DiagramConfig during;
        std::string form;
        WhenMiniShown([&](platform::Form&) {
            during = Cfg;
            form = Snd.DataForm_s;
        });
        ClickColumn(w, 2);
        EXPECT_EQ(during.DiagramType, k.shown) << k.what;
        EXPECT_EQ(during.TTdThickLines, 2) << k.what;
        EXPECT_EQ(during.AnalysesBox, 0) << k.what;
        EXPECT_EQ(during.StabilityBars, 0) << k.what;
        EXPECT_EQ(during.DryAdiabats, 1) << k.what;
        EXPECT_EQ(during.HodoLocation_s, "Right") << k.what;
        EXPECT_EQ(form, "RAW") << k.what;
        // Afterwards the user's diagram, exactly as it was.
        EXPECT_EQ(c.DiagramType, k.type) << k.what;
        EXPECT_EQ(c.TTdThickLines, 3) << k.what;
        EXPECT_EQ(c.AnalysesBox, -1) << k.what;
        EXPECT_EQ(c.DryAdiabats, 2) << k.what;
        EXPECT_EQ(c.HodoLocation_s, "Left") << k.what;
        EXPECT_EQ(Snd.DataForm_s, "CSV") << k.what;
        EXPECT_EQ(Words.MSG, "Cancel") << k.what;
        EXPECT_EQ(SectionView.TopPressure, k.sectionTop) << k.what;
    }
    // The column's sounding, renamed and written as a RAW file into the data folder.
    EXPECT_EQ(Snd.VELTNAME, "MiniVELT");
    EXPECT_EQ(Snd.VELTINFO, "s2.csv - info 2");
    EXPECT_EQ(XMini.MiniFolder, Paths.DriveD);
    ASSERT_TRUE(fs::exists(Paths.DriveD + "MiniVELT"));
    Paths.DriveFileName = Paths.DriveD + "MiniVELT";
    Snd = {};
    LoadRAW("");
    EXPECT_EQ(Snd.VELTINFO, "s2.csv - info 2");
    EXPECT_EQ(Snd.PresLvl, XData.PTLvlX(2));
    EXPECT_EQ(Snd.WindLvl, XData.WindLvlX(2));
}

// The temperature labels under the diagram of a mini picture: the widths of the runs of dark
// columns in the band below the diagram's bottom, runs closer than 4 pixels counted as one.
std::vector<int> LabelRunsUnderTheDiagram(const QImage& picture) {
    const int top = static_cast<int>(4500.0 / platform::kNominalPageHeight * picture.height()) + 3;
    const int bottom = std::min(picture.height(), top + 24);
    std::vector<int> runs;
    int start = -1, last = -100;
    for (int x = 0; x < picture.width(); ++x) {
        bool dark = false;
        for (int y = top; y < bottom && !dark; ++y) {
            const QColor c = picture.pixelColor(x, y);
            dark = std::max({c.red(), c.green(), c.blue()}) < 110;
        }
        if (!dark) continue;
        if (x - last >= 4) {
            if (start >= 0) runs.push_back(last - start + 1);
            start = x;
        }
        last = x;
    }
    if (start >= 0) runs.push_back(last - start + 1);
    return runs;
}

// Opened from a maximised section window, whose text scale and wide-screen stretch the
// drawing globals hold, the mini picture still sizes its texts for itself: its temperature
// labels stand apart, at the opening size and maximised, where the whole picture is drawn.
TEST_F(MiniSoundingTest, TheMiniPicturesTextsAreSizedForThePictureNotForTheSectionWindow) {
    auto& w = Open(Along(3), 3);
    Screen.FontRatio = 1.5f;
    Screen.ws = 1.22f;
    SetFonts();
    std::vector<int> opening, maximised;
    int pictureWidth = 0, darkRight = 0;
    WhenMiniShown([&](platform::Form& f) {
        auto* view = f.findChild<platform::SurfaceView*>("Picture1");
        ASSERT_NE(view, nullptr);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        opening = LabelRunsUnderTheDiagram(view->surface().image());
        f.resize(1200, 900);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QImage& big = view->surface().image();
        pictureWidth = big.width();
        maximised = LabelRunsUnderTheDiagram(big);
        for (int x = 800; x < big.width(); ++x)
            for (int y = 0; y < big.height(); ++y) {
                const QColor c = big.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) < 110) ++darkRight;
            }
    });
    ClickColumn(w, 2);
    for (const auto* runs : {&opening, &maximised}) {
        SCOPED_TRACE(runs == &opening ? "opening size" : "enlarged");
        // 0 to 40 by tens at the least, each label a run of its own.
        EXPECT_GE(runs->size(), 5u);
        for (int width : *runs) EXPECT_LT(width, runs == &opening ? 30 : 70);
    }
    EXPECT_GT(pictureWidth, 1000);
    EXPECT_GT(darkRight, 0) << "the enlarged picture is drawn across its width";
    // The section's own text scale and stretch come back.
    EXPECT_FLOAT_EQ(Screen.FontRatio, 1.5f);
    EXPECT_FLOAT_EQ(Screen.ws, 1.22f);
}

TEST_F(MiniSoundingTest, AfterAColumnsMiniSoundingTheDiagramAndViewSettingsComeFromTheirFiles) {
    auto& w = Open(Along(3), 3);
    Cfg.DryAdiabats = 2;
    SaveConfig("");
    XView.WUnits_s = "kts";
    SaveCrossSection("");
    // Values that were never saved give way to the files.
    Cfg.DryAdiabats = 3;
    XView.WUnits_s = "m/s";
    const float top = SectionView.TopPressure;
    WhenMiniShown([](platform::Form&) {});
    ClickColumn(w, 2);
    EXPECT_EQ(Cfg.DryAdiabats, 2);
    EXPECT_EQ(XView.WUnits_s, "kts");
    EXPECT_EQ(SectionView.TopPressure, top) << "the section's own pressures are put back after the files";
}

TEST_F(MiniSoundingTest, TheColumnLineDrawnBeforeTheWindowIsGoneAfterIt) {
    auto& w = Open(Along(3), 3);
    const QImage before = w.surface().image().copy();
    QImage during;
    int16_t titlesHeld = 0;
    WhenMiniShown([&](platform::Form&) {
        during = w.surface().image().copy();
        titlesHeld = XTitles.HoldTitles;
    });
    XInput.PointedSounding = 2;
    Words.MSG.clear();
    CrossSection_MiniSoundingPlot();
    EXPECT_NE(during, before) << "the column is marked while the window is open";
    EXPECT_EQ(w.surface().image(), before);
    EXPECT_EQ(titlesHeld, -1);
    EXPECT_EQ(XTitles.HoldTitles, 0) << "the section's titles are drawn again afterwards";
    EXPECT_EQ(XMini.MiniShowing, 0);
}

TEST_F(MiniSoundingTest, AnExpandedSoundingGoesToTheMainWindowOrBackToItsCaller) {
    Open(Along(3), 3);
    int expanded = 0;
    XInputLinks.ExpandSounding = [&] { ++expanded; };
    // An interpolated sounding at x 2500 of the section: opened in the main window from here.
    InterpolateAtCursor(2, 0.5);
    ASSERT_EQ(Snd.VELTNAME, "XinterpolatedX.Dat");
    XInput.PointedSounding = 2500;
    Words.MSG = kMiniInterpolated;
    // The window offers to save the new sounding first.
    const std::string saved = Paths.DriveD + "kept.raw";
    SaveWhenAsked("kept.raw");
    WhenMiniShown([](platform::Form&) {}, Expand);
    EXPECT_TRUE(CrossSection_MiniSoundingPlot());
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(expanded, 1);
    EXPECT_EQ(XMini.MiniLeft, 2200);
    // Saved first, the sounding goes on under its new name.
    EXPECT_EQ(Start.LoadQueue, "kept.raw");
    // The composite map's sounding: the caller finds the word.
    InterpolateAtCursor(2, 0.5);
    Words.MSG = kMiniFromAreaMap;
    SaveWhenAsked("map.raw");
    WhenMiniShown([](platform::Form&) {}, Expand);
    EXPECT_TRUE(CrossSection_MiniSoundingPlot());
    EXPECT_EQ(Words.MSG, kExpandMiniSounding);
    EXPECT_EQ(expanded, 1);
    // Closed with Esc: nothing is expanded.
    InterpolateAtCursor(2, 0.5);
    Words.MSG = kMiniFromAreaMap;
    SaveWhenAsked("map2.raw");
    WhenMiniShown([](platform::Form&) {});
    EXPECT_FALSE(CrossSection_MiniSoundingPlot());
    EXPECT_NE(Words.MSG, kExpandMiniSounding);
    // No column under the pointer: no window at all.
    XInput.PointedSounding = 0;
    Words.MSG.clear();
    bool shown = false;
    XMiniLinks.ShowMini = [&] { shown = true; };
    EXPECT_FALSE(CrossSection_MiniSoundingPlot());
    EXPECT_FALSE(shown);
}

TEST_F(MiniSoundingTest, AnInterpolatedSoundingTakenFurtherRebuildsTheMainDiagramAndOneLetGoDoesNot) {
    auto& w = Open(Along(3), 3);
    XInputLinks.ExpandSounding = [] {};
    int rebuilt = 0;
    auto rebuild = XInterpLinks.MainDiagram;
    ASSERT_TRUE(rebuild);
    XInterpLinks.MainDiagram = [&] {
        ++rebuilt;
        rebuild();
    };
    struct Case {
        const char* what;
        std::function<void(platform::Form&)> close;
        int rebuilt;
        int16_t handedOver;
        float top;  // 0: the section's top as the build left it
    };
    const Case cases[] = {
        {"expanded", Expand, 1, -1, 0},
        {"closed", {}, 0, 0, 500},
    };
    for (const Case& k : cases) {
        rebuilt = 0;
        SectionView.TopPressure = 500;
        w.mnuInterpolate->trigger();
        ASSERT_GE(XInterp.CursorLeft, 1) << k.what;
        SectionView.TopPressure = 300;  // moved while the mode stands; a let-go sounding gives it back
        SaveWhenAsked(std::string(k.what) + ".raw");
        WhenMiniShown([](platform::Form&) {}, k.close);
        w.cmdInterpolate->click();
        EXPECT_EQ(rebuilt, k.rebuilt) << k.what;
        EXPECT_EQ(XInterp.InterpolatedSoundingTF, k.handedOver) << k.what;
        if (k.top > 0) {
            EXPECT_EQ(SectionView.TopPressure, k.top) << k.what;
        }
        EXPECT_EQ(XSounding.InterpolateMode, 0) << k.what;
    }
}

TEST_F(MiniSoundingTest, TheWindowsQuestionSaveExpandAndOpeners) {
    Open(Along(3), 3);
    prompts.clear();
    auto show = [](const char* mode) {
        XMini.MiniLeft = 3000;
        XMini.MiniTop = 2500;
        Words.MSG = mode;
        XMiniLinks.ShowMini();
    };
    auto title = [](platform::Form& f) { return f.windowTitle().toStdString(); };
    // No: the window closes by itself, asked once, under the caption of its first activation.
    struct CaptionAtQuestion : platform::ScriptedPrompts {
        std::string caption;
        int MsgBox(const platform::MessageBoxRequest& r) override {
            if (platform::Form* f = platform::Forms::Find(kSoundingMiniName)) caption = f->windowTitle().toStdString();
            return ScriptedPrompts::MsgBox(r);
        }
    };
    InterpolateAtCursor(2, 0.5);
    CaptionAtQuestion atQuestion;
    {
        platform::ScopedPrompts scope{atQuestion};
        atQuestion.answer(platform::answer::No);
        show(kMiniInterpolated);
    }
    EXPECT_EQ(atQuestion.caption, " Interpolated sounding");
    ASSERT_EQ(atQuestion.asked().size(), 1u);
    EXPECT_EQ(atQuestion.asked()[0].text, "Save this sounding?");
    EXPECT_EQ(atQuestion.asked()[0].title, "Interpolated sounding");
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_EQ(Words.AbortMSG, "Cancel");

    // Yes: saved as a RAW file where the user chose, with the description typed.
    prompts.clear();
    const std::string keptDrive = Paths.DriveD;
    const std::string folder = dir.path() + "/chosen/";
    fs::create_directories(folder);
    prompts.answer(platform::answer::Yes).answerFiles({folder + "mini.raw"}).answerText("test");
    waitAsked = 3;
    QPoint at;
    std::string caption;
    bool expandShown = false;
    WhenMiniShown([&](platform::Form& f) {
        at = f.pos();
        caption = title(f);
        expandShown = f.findChild<QPushButton*>("SSCommand1")->isVisible();
        // Real-time updates running: the expand is refused with its message.
        XWin.RealTimeSectionTF = -1;
        prompts.answer(platform::answer::OK);
        Expand(f);
        XWin.RealTimeSectionTF = 0;
        EXPECT_TRUE(f.isVisible());
        Expand(f);
    }, [](platform::Form&) {});
    show(kMiniInterpolated);
    EXPECT_EQ(at, QPoint(200, 167));
    EXPECT_EQ(caption, " mini.raw ... test");
    EXPECT_TRUE(expandShown);
    ASSERT_EQ(prompts.asked().size(), 4u);
    EXPECT_EQ(prompts.asked()[2].title, "Enter optional sounding description");
    EXPECT_EQ(prompts.asked()[3].title, "Real-time updates in progress...");
    EXPECT_EQ(prompts.asked()[3].text, "End real-time updates before viewing full-screen sounding diagrams.");
    ASSERT_TRUE(fs::exists(folder + "mini.raw"));
    const std::string raw = test::ReadAll(folder + "mini.raw");
    EXPECT_NE(raw.find("\"test\""), std::string::npos);
    EXPECT_EQ(Paths.DriveD, keptDrive);
    EXPECT_EQ(XMini.MiniSaveFolder, folder);
    EXPECT_EQ(Snd.VELTNAME, "mini.raw");
    // The expand's hand-over.
    EXPECT_EQ(XMini.ModeMSG, "test");
    EXPECT_EQ(Index.ReuseHeader, -1);
    EXPECT_EQ(Words.MSG, "ExpandMiniSounding");
    EXPECT_EQ(Words.AbortMSG, "");

    // An actual sounding expanded leaves MSG as it was.
    prompts.clear();
    waitAsked = 0;
    WhenMiniShown([](platform::Form&) { Words.MSG = "kept"; }, Expand);
    show("column");
    EXPECT_EQ(Words.MSG, "kept");
    EXPECT_EQ(Words.AbortMSG, "");
    EXPECT_TRUE(prompts.asked().empty());
    // A column's expand reaches the section's caller without the word of an interpolated one.
    XDraw.GraphLeft = 600;
    XDraw.PosX(2) = 3000;
    XInput.PointedSounding = 2;
    Words.MSG.clear();
    WhenMiniShown([](platform::Form&) {}, Expand);
    EXPECT_TRUE(CrossSection_MiniSoundingPlot());

    // Beside the Soundingram or the mountain-wave display: no expand, no analysis, no question;
    // F6 closes only beside the mountain-wave display.
    struct Opener {
        int16_t RunModes::*mode;
        bool f6Closes;
    };
    for (const Opener o : {Opener{&RunModes::SoundingramMode, false}, Opener{&RunModes::MountainWaveMode, true}}) {
        Modes.*o.mode = -1;
        Analysis.AllLvl = 0;
        bool visibleExpand = true, openAfterF6 = false, openAfterEsc = true;
        WhenMiniShown([&](platform::Form& f) {
            visibleExpand = f.findChild<QPushButton*>("SSCommand1")->isVisible();
            caption = title(f);
            int key = platform::key::F1 + 5;
            f.Form_KeyDown(key, 0);
            openAfterF6 = platform::Forms::IsLoaded(kSoundingMiniName) && f.isVisible();
            if (!openAfterF6) return;
            // Esc closes it beside any opener.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&f, &esc);
            openAfterEsc = platform::Forms::IsLoaded(kSoundingMiniName) && f.isVisible();
        });
        const std::string name = Snd.VELTNAME;
        show(kMiniInterpolated);
        Modes.*o.mode = 0;
        EXPECT_FALSE(visibleExpand);
        EXPECT_EQ(caption, " " + name);
        EXPECT_EQ(Analysis.AllLvl, 0);
        EXPECT_EQ(openAfterF6, !o.f6Closes);
        if (!o.f6Closes) {
            EXPECT_FALSE(openAfterEsc);
        }
        EXPECT_EQ(Words.AbortMSG, "Cancel");
        EXPECT_TRUE(prompts.asked().empty());
    }
}

// A save into a folder that is not there writes nothing: the box says so, and the window
// stays open under its caption with the sounding's name, description and folders unchanged.
TEST_F(MiniSoundingTest, AFailedSaveOfAnInterpolatedSoundingChangesNothing) {
    Open(Along(3), 3);
    prompts.clear();
    InterpolateAtCursor(2, 0.5);
    const std::string name = Snd.VELTNAME, info = Snd.VELTINFO, drive = Paths.DriveD;
    XMini.MiniSaveFolder = "kept/";
    const std::string missing = dir.path() + "/gone/";
    prompts.answer(platform::answer::Yes).answerFiles({missing + "mini.raw"}).answerText("test");
    prompts.answer(platform::answer::OK);
    waitAsked = 4;
    std::string caption;
    bool shown = false;
    WhenMiniShown([&](platform::Form& f) {
        shown = f.isVisible();
        caption = f.windowTitle().toStdString();
    });
    Words.MSG = kMiniInterpolated;
    XMiniLinks.ShowMini();
    EXPECT_TRUE(shown);
    EXPECT_EQ(caption, " Interpolated sounding");
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_EQ(prompts.messages()[1], "Error saving raw data");
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(Snd.VELTNAME, name);
    EXPECT_EQ(Snd.VELTINFO, info);
    EXPECT_EQ(Paths.DriveD, drive);
    EXPECT_EQ(XMini.MiniSaveFolder, "kept/");
}

TEST_F(MiniSoundingTest, TheProgressCounterMovesTheBarOfTheStepThatRuns) {
    std::vector<long> surface, custom, builder;
    XSounding.Progresso = [&](long n) { surface.push_back(n); };
    XMiniLinks.CustomViewProgress = [&](long n) { custom.push_back(n); };
    XMiniLinks.BuilderProgress = [&](long n) { builder.push_back(n); };
    XSounding.ProgressCount = kNoProgress;
    CrossSection_Progresso();
    EXPECT_EQ(XSounding.ProgressCount, kNoProgress);
    EXPECT_TRUE(surface.empty());
    XSounding.ProgressCount = 0;
    CrossSection_Progresso();
    CrossSection_Progresso();
    EXPECT_EQ(surface, (std::vector<long>{1, 2}));
    Modes.CustomViewMode = -1;
    CrossSection_Progresso();
    EXPECT_EQ(custom, (std::vector<long>{3}));
    // While soundings are merged the builder's bar starts again after its maximum.
    Modes.CustomViewMode = 0;
    Modes.MergeMode = -1;
    XMini.BuilderProgressMax = 4;
    CrossSection_Progresso();
    CrossSection_Progresso();
    EXPECT_EQ(builder, (std::vector<long>{4, 0}));
    EXPECT_EQ(surface.size(), 2u);
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// The pixels that differ between two pictures of one size.
std::vector<QPoint> Differing(const QImage& a, const QImage& b) {
    std::vector<QPoint> out;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) out.push_back({x, y});
    return out;
}

// The wind-speed unit beside the mini picture's wind column stays clear of every wind symbol,
// the topmost ones included, at the window's opening size and enlarged. The label is found as
// what changes when the unit does (with no winds drawn), the symbols as what the winds add.
TEST_F(MiniSoundingTest, TheWindUnitStandsClearOfTheTopWindsAtEverySize) {
    Paths.DriveFileName = kShareDir + "SAMPLE.RAW";
    LoadRAW("");
    Snd.VELTNAME = "SAMPLE.RAW";
    // Strong winds every kilometre to well above the diagram's top, turning with height so that
    // the top symbols point every way.
    const int16_t n = 21;
    Snd.WindLvl = n;
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    const int16_t dirs[] = {225, 270, 300, 330, 360, 30};
    for (long i = 1; i <= n; ++i) {
        Snd.HGT(i) = 1000.0 * double(i - 1);
        Snd.DIR(i) = dirs[i % 6];
        Snd.SPD(i) = 65;
    }
    VeltCalc(0);
    Modes.MountainWaveMode = -1;
    const std::string keptUnits = Cfg.WindUnits_s, keptSectionUnits = Display.SectionWindUnits_s;
    struct Size {
        const char* what;
        int w, h;
    };
    std::vector<std::string> problems;
    WhenMiniShown([&](platform::Form& f) {
        auto* view = f.findChild<platform::SurfaceView*>("Picture1");
        ASSERT_NE(view, nullptr);
        auto render = [&](bool winds, const char* units) {
            Snd.WindLvl = winds ? n : 0;
            Cfg.WindUnits_s = Display.SectionWindUnits_s = units;
            f.Form_Activate();
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            return view->surface().image().copy();
        };
        for (const Size s : {Size{"opening size", 0, 0}, Size{"enlarged to a full screen", 1280, 990}}) {
            if (s.w) {
                f.resize(s.w, s.h);
                for (int i = 0; i < 5; ++i) QApplication::processEvents();
            }
            const QImage knots = render(false, "KNOTS"), metres = render(false, "M/S"), barbs = render(true, "KNOTS");
            QRect label;
            for (const QPoint& p : Differing(knots, metres)) label |= QRect(p, QSize(1, 1));
            const std::vector<QPoint> wind = Differing(knots, barbs);
            if (label.isEmpty()) problems.push_back(std::string(s.what) + ": no unit drawn");
            if (wind.empty()) problems.push_back(std::string(s.what) + ": no winds drawn");
            long over = 0;
            for (const QPoint& p : wind) over += label.adjusted(-1, -1, 1, 1).contains(p);
            if (over > 0) problems.push_back(std::string(s.what) + ": " + std::to_string(over) + " wind pixels on the unit");
        }
    });
    // The wave window's road: the compact diagram in the window beside it.
    CrossSection_MiniSoundingPlot();
    Cfg.WindUnits_s = keptUnits;
    Display.SectionWindUnits_s = keptSectionUnits;
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace velt::test
