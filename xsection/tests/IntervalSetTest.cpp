// The section's interval dialog offscreen: what it shows for each parameter, the hand-over
// values after OK, Cancel and Esc, the line options, the gradient preview and the view file it
// writes only for the section window's own section.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/Gradients.h"
#include "diagram/tests/GradientFixture.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SnrValue.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/tests/IntervalDialogDriver.h"
#include "analysis/ShearWind.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ToolCommands.h"
#include "sounding/CurrentSounding.h"
#include "sounding/AnalysisState.h"
#include "core/Vb.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QThread>
#include <filesystem>

namespace velt::test {
namespace {

// Fixture that opens the interval dialog without a section window. A test fills an
// IntervalDialogWords, Open shows the dialog and runs the test's steps in it, and afterwards the
// same object holds the result, together with Words.MSG, XStore and XView. These are globals, so
// they are set to known values before each test.
class IntervalSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallIntervalSet();
        // The view file is written to the configuration folder, so that folder is moved to a
        // temporary one for the test and the old paths come back in TearDown.
        keptPaths = Paths;
        Paths.DriveConfigs = configs.path() + "/";
        XView = SectionViewDefaults();
        XStore = {};
        // With 0 here the dialog acts as opened from outside the section window and writes no view
        // file; the tests that need the section's own opening set -1.
        Modes.NoDataChecks = 0;
        xtool::XTool.ViewPanelMode = 0;
        Words.MSG.clear();
    }
    void TearDown() override {
        XPanelForm.IntervalSet = nullptr;
        Paths = keptPaths;
        XView = SectionViewDefaults();
        XStore = {};
        Modes.NoDataChecks = 0;
    }
    // The words for one opening. Slot 1 ties them to XStore.XGradient_s(1), the gradient that the
    // preview tests set. GramSlot stays at its default; only the soundingram test fills it.
    static IntervalDialogWords Words_(const std::string& name, float interval = 5, int16_t style = 1,
                                      int16_t thickness = 1) {
        IntervalDialogWords w;
        w.Name = name;
        w.Unit = "C";
        w.CurrentInterval = interval;
        w.Color = 255;
        w.Style = style;
        w.Thickness = thickness;
        w.Slot = 1;
        return w;
    }
    // Opens the dialog for `w`, runs `act` on it while it is open.
    static void Open(IntervalDialogWords& w, std::function<void(IntervalSetForm&)> act) {
        OnIntervalDialog(std::move(act));
        XIntervalSet(w);
    }
    static void Esc(IntervalSetForm& f) {
        int key = 27;
        f.Form_KeyDown(key, 0);
    }
    // The number in the name picks the option. In the tests below 1 and 2 are line styles, 5 sets
    // thickness 2, 11 chooses black contours and 8 the ozone unit mPa.
    static QRadioButton* Option(IntervalSetForm& f, int k) {
        return Control<QRadioButton>(f, ("SSOption" + std::to_string(k)).c_str());
    }

    // Declared before the scope that refers to it, so it is also destroyed after it.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts promptsScope{prompts};
    TempDir configs;
    Folders keptPaths;
};

TEST_F(IntervalSetTest, StyleAndThicknessOutOfRangeComeInAsOne) {
    struct Case {
        int16_t style, thickness;
        bool colorize;
        int16_t wantStyle, wantThickness;
    };
    // Style 4 and thickness 4 fall back to 1, each without touching the other value. Thickness 0
    // means black contours, which exist only with colour fill: without it 0 becomes 1, with it 0
    // stays.
    const Case cases[] = {
        {4, 2, true, 1, 2},
        {2, 4, true, 2, 1},
        {1, 0, false, 1, 1},
        {1, 0, true, 1, 0},  // black contours are a choice of colour fill
    };
    for (const Case& c : cases) {
        XView.ColorizeTF = c.colorize ? -1 : 0;
        IntervalDialogWords w = Words_("Temperature", 5, c.style, c.thickness);
        bool solid = false;
        Open(w, [&](IntervalSetForm& f) {
            solid = Option(f, 1)->isEnabled();
            Esc(f);
        });
        // The dialog was left with Esc and the corrected values are in the words all the same:
        // they are set right on opening, not on OK.
        EXPECT_EQ(w.Style, c.wantStyle) << c.style << "/" << c.thickness;
        EXPECT_EQ(w.Thickness, c.wantThickness) << c.style << "/" << c.thickness;
        EXPECT_EQ(solid, c.wantThickness != 0) << "the line styles follow the black contours";
        EXPECT_EQ(Words.MSG, "") << "Esc hands nothing back";
        EXPECT_EQ(MainWin.IntervalSetOpen, 0);
    }
}

TEST_F(IntervalSetTest, EachParameterOpensWithItsListAndRows) {
    struct Case {
        std::string name;
        int items;
        bool intervalRow, refrUnits, ozoneUnits, direction;
    };
    // A count of 0 goes with two different cases: for "Refractivity (ducting)" the row is there
    // with an empty list, while for the levels and fronts the row itself is hidden.
    const Case cases[] = {
        {"Temperature", 19, true, false, false, false},
        {"Ozone", 32, true, false, true, false},
        {"Mixing Ratio", 27, true, false, false, false},
        {"Refractivity (ducting)", 0, true, true, false, false},
        {"Cross-Wind", 19, true, false, false, true},
        {"CCL", 0, false, false, false, false},
        {"Tropopause", 0, false, false, false, false},
        {"Fronts", 0, false, false, false, false},
        {"500 mb Hgt", 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        IntervalDialogWords w = Words_(c.name, 2.5f);
        // Starting values that no case expects, so an action that never ran cannot pass as a
        // dialog with an empty list.
        int items = -1, directions = -1;
        bool row = false, refr = false, ozone = false, direction = false;
        std::string caption, text;
        Open(w, [&](IntervalSetForm& f) {
            auto* combo = Control<QComboBox>(f, "Combo1");
            items = combo->count();
            text = combo->currentText().toStdString();
            row = combo->isVisibleTo(&f);
            refr = Control(f, "SSFrame6")->isVisibleTo(&f);
            ozone = Control(f, "SSFrame3")->isVisibleTo(&f);
            direction = Control(f, "Frame1")->isVisibleTo(&f);
            directions = Control<QComboBox>(f, "Combo2")->count();
            caption = f.windowTitle().toStdString();
            Press(f, "Command1");
        });
        EXPECT_EQ(items, c.items) << c.name;
        EXPECT_EQ(row, c.intervalRow) << c.name;
        EXPECT_EQ(refr, c.refrUnits) << c.name;
        EXPECT_EQ(ozone, c.ozoneUnits) << c.name;
        EXPECT_EQ(direction, c.direction) << c.name;
        // The direction list is filled for every parameter in the table, although its frame shows
        // for "Cross-Wind" alone.
        EXPECT_EQ(directions, 72) << c.name;
        // The interval handed in is shown even where the list is empty or the row is hidden.
        EXPECT_EQ(text, "2.5") << c.name;
        EXPECT_EQ(caption, " " + c.name + "  analysis");
    }
}

TEST_F(IntervalSetTest, BlackContoursDisableTheColourAndStylesUntilAWidthIsChosen) {
    XView.ColorizeTF = -1;
    IntervalDialogWords w = Words_("Temperature");
    // Each flag starts at the opposite of what is expected, so the test fails if the action does
    // not run.
    bool afterBlack = true, afterWidth = false, styleAfterBlack = true;
    Open(w, [&](IntervalSetForm& f) {
        Option(f, 11)->click();
        afterBlack = Control(f, "Command3")->isEnabled();
        styleAfterBlack = Option(f, 2)->isEnabled();
        // Choosing a width again ends the black contours; the colour button and the styles come
        // back, and this width is handed back as thickness 2.
        Option(f, 5)->click();
        afterWidth = Control(f, "Command3")->isEnabled() && Option(f, 2)->isEnabled();
        Press(f, "Command1");
    });
    EXPECT_FALSE(afterBlack);
    EXPECT_FALSE(styleAfterBlack);
    EXPECT_TRUE(afterWidth);
    EXPECT_EQ(w.Thickness, 2);
    // 123 is the mark the dialog leaves when something was changed.
    EXPECT_EQ(w.ChangeMark, 123);
}

TEST_F(IntervalSetTest, CancelPutsBackTheLineButKeepsTheUnitsAndBoxes) {
    XStore.ZeroLineThickTF = 0;
    XStore.CrossWindDirection = 360;
    IntervalDialogWords w = Words_("Ozone", 5, 1, 1);
    // Prepared before the opening, because the colour button asks for its colour as soon as it is
    // pressed.
    prompts.answerColor(0x00FF00);
    Open(w, [&](IntervalSetForm& f) {
        Control<QComboBox>(f, "Combo1")->setCurrentText("0.5");
        Press(f, "Command3");
        Press(f, "Command4");
        Option(f, 2)->click();
        Option(f, 6)->click();
        Option(f, 8)->click();  // mPa
        Control<QCheckBox>(f, "SSCheck1")->click();
        Control<QComboBox>(f, "Combo2")->setCurrentText("270");
        Press(f, "Command2");
    });
    // Cancel reports itself by this word, whereas Esc leaves it empty. The interval, colour, style
    // and thickness in the words are as they were handed in, while what went to XStore stays
    // changed.
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_FLOAT_EQ(w.CurrentInterval, 5.0f);
    EXPECT_EQ(w.Color, 255);
    EXPECT_EQ(w.Style, 1);
    EXPECT_EQ(w.Thickness, 1);
    EXPECT_EQ(w.ChangeMark, 0);
    EXPECT_EQ(XStore.OzoneUnit_s, "mPa");
    EXPECT_EQ(XStore.ZeroLineThickTF, -1);
    EXPECT_EQ(XStore.CrossWindDirection, 270) << "the direction is taken when the window closes";
}

TEST_F(IntervalSetTest, OKHandsBackTheChangesAndTheMarkThatTheStyleButtonClears) {
    struct Case {
        bool styleButtonAfter;
        int16_t mark;
    };
    // Both rounds type the same new interval. Pressing the style button afterwards resets the mark
    // to 0, although the 10 is still handed back, so the mark alone does not tell whether the
    // interval changed.
    for (const Case c : {Case{false, 123}, Case{true, 0}}) {
        IntervalDialogWords w = Words_("Temperature", 5);
        int heightBefore = 0, heightAfter = 0;
        Open(w, [&](IntervalSetForm& f) {
            heightBefore = f.height();
            Control<QComboBox>(f, "Combo1")->setCurrentText("10");
            if (c.styleButtonAfter) Press(f, "Command4");
            heightAfter = f.height();
            Press(f, "Command1");
        });
        EXPECT_FLOAT_EQ(w.CurrentInterval, 10.0f);
        EXPECT_EQ(w.ChangeMark, c.mark);
        EXPECT_EQ(Words.MSG, "");
        // With 15 twips to the pixel, 2800 twips are 186.67 pixels, rounded to 187. The style
        // button unfolds the line options and the window grows to 265.
        EXPECT_EQ(heightBefore, 187);  // 2800 twips
        EXPECT_EQ(heightAfter, c.styleButtonAfter ? 265 : 187);
    }
    // A typed interval below 0 is not taken.
    IntervalDialogWords w = Words_("Temperature", 5);
    Open(w, [&](IntervalSetForm& f) {
        Control<QComboBox>(f, "Combo1")->setCurrentText("-3");
        Press(f, "Command1");
    });
    EXPECT_FLOAT_EQ(w.CurrentInterval, 5.0f);
}

TEST_F(IntervalSetTest, TheGradientPreviewReadsTheFileOrFallsBackToTheDefault) {
    GradientFolder folder;
    XView.ColorizeTF = -1;
    // Slot 1 is the one Words_ hands in, so this is the gradient the dialog previews.
    XStore.XGradient_s(1) = "P_ Default";
    IntervalDialogWords w = Words_("Temperature");
    int width = 0;
    std::string label;
    Open(w, [&](IntervalSetForm& f) {
        width = f.width();
        label = Control<QLabel>(f, "Label7")->text().toStdString();
        // Checked while the dialog is open, because the bar belongs to it. A point well inside
        // must differ from the corner, which a bar filled with one colour would fail.
        EXPECT_NE(f.gradientBar().pixel(100, 9), f.gradientBar().pixel(0, 0)) << "the bar is painted";
        Press(f, "Command1");
    });
    // At least the dialog's own width; wider where the gradient's name needs it.
    EXPECT_GE(width, 9075 / 15);
    EXPECT_EQ(label, "Gradient:  P_ Default");
    EXPECT_EQ(Gradient.GradientTable(0, 0), 4.0f);
    EXPECT_EQ(Gradient.StepMode, 0);
    EXPECT_EQ(Gradient.StepCount, 10);
    EXPECT_FLOAT_EQ(Gradient.GradientTable(3, 4), 1.0f) << "the last stop's right end";

    // No file of this name is in the folder, so the dialog has to say so and use the default
    // gradient.
    XStore.XGradient_s(1) = "Mine";
    // Cleared, so that the 4 expected below proves the default was loaded again and is not left
    // over from the first opening.
    Gradient.GradientTable(0, 0) = 0;
    std::string file;
    prompts.answer(platform::answer::OK);
    Open(w, [&](IntervalSetForm& f) {
        label = Control<QLabel>(f, "Label7")->text().toStdString();
        file = f.gradientFile();
        Press(f, "Command1");
    });
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Missing gradient file");
    // rfind with position 0 tests whether the text starts with this sentence; what follows it is
    // left open.
    EXPECT_EQ(prompts.asked()[0].text.rfind("The 'Mine' gradient file can not be found.", 0), 0u);
    EXPECT_EQ(label, "Gradient:  P_ Default");
    EXPECT_EQ(file, "P_ Default.grd");
    EXPECT_EQ(Gradient.GradientTable(0, 0), 4.0f);
    EXPECT_EQ(XStore.XGradient_s(1), "Mine") << "the stored name stays";
}

TEST_F(IntervalSetTest, ChangeGradientStoresTheEditorsChoice) {
    GradientFolder folder;
    folder.write("Mine.grx", kDefaultPresetFile);
    XView.ColorizeTF = -1;
    XStore.XGradient_s(1) = "P_ Default";
    xtool::XTool.ModeMSG = "yes";
    struct Case {
        std::string handedBack, wantName;
        int16_t mark;
        std::string wantHandedIn;
    };
    // A name handed back shorter than its extension leaves the gradient as it was.
    const Case cases[] = {{"Mine.grx", "Mine", 123, "P_ Default.grd"}, {"", "Mine", 0, "Mine.grx"}};
    for (const Case& c : cases) {
        std::string handedIn, modeSeen;
        // Stands in for the editor, with the name passed both ways through GradientCall.F_s. It
        // notes what it was given before it writes its answer.
        ShowGradientEditor = [&] {
            handedIn = GradientCall.F_s;
            modeSeen = xtool::XTool.ModeMSG;
            GradientCall.F_s = c.handedBack;
        };
        IntervalDialogWords w = Words_("Temperature");
        Open(w, [&](IntervalSetForm& f) {
            // Changed while the dialog is open. The editor must still see "yes", so the dialog has
            // to remember the word from its opening and put it back before calling.
            xtool::XTool.ModeMSG = "no";
            Press(f, "Command5");
            Press(f, "Command1");
        });
        ShowGradientEditor = nullptr;
        EXPECT_EQ(modeSeen, "yes") << "the editor reads the word of the opening";
        EXPECT_EQ(XStore.XGradient_s(1), c.wantName) << c.handedBack;
        EXPECT_EQ(w.ChangeMark, c.mark) << c.handedBack;
        xtool::XTool.ModeMSG = "yes";
        EXPECT_EQ(handedIn, c.wantHandedIn);
    }
}

TEST_F(IntervalSetTest, ConfigureDataOpensTheProgramOptionsOnTheParametersPage) {
    struct Case {
        std::string name;
        int16_t viewPanel;
        int16_t page;  // -1: not opened
        const char* label;
        std::string wantLabel;
    };
    Snr.SNRvalue = 0.25f;
    Pgm.GPMunits_s = "Feet";
    // The page depends on the parameter, and "Temperature" has none. In view-panel mode the button
    // opens nothing, even for "Backscatter", and the label keeps its plain text.
    const Case cases[] = {
        {"Backscatter", 0, 5, "Label12", "SNR Threshold: 0.250"},
        {"D-Value", 0, 0, "Label2", "feet"},
        {"Cloud Water", 0, 1, "Label2", "C"},
        {"Backscatter", -1, -1, "Label12", "Config Info"},
        {"Temperature", 0, -1, "Label2", "C"},
    };
    // Marks the opening as the section window's own, which sends the button to XMenu.Config; the
    // main window's version is tested further down.
    Modes.NoDataChecks = -1;
    for (const Case& c : cases) {
        xtool::XTool.ViewPanelMode = c.viewPanel;
        // Set before each opening, because the dialog has to clear it whether or not the options
        // were opened.
        xtool::XTool.XBoxesReset = -1;
        int16_t page = -1;
        std::string toolWord;
        XMenu.Config = [&] {
            page = XMenuWords.ConfigTab;
            toolWord = "opened";
        };
        XMenuWords.ConfigTab = -1;
        IntervalDialogWords w = Words_(c.name);
        std::string label;
        Open(w, [&](IntervalSetForm& f) {
            Press(f, "Command6");
            // Read after the press, so the label is checked as it stands once the options have
            // been opened: 0.25 with three decimals, or the height unit in small letters.
            label = Control<QLabel>(f, c.label)->text().toStdString();
            Press(f, "Command1");
        });
        // The lambda refers to variables of this round of the loop, so it must not outlive it.
        XMenu.Config = nullptr;
        // When nothing was opened, toolWord is still empty and -1 stands for that.
        EXPECT_EQ(toolWord.empty() ? int16_t(-1) : page, c.page) << c.name;
        EXPECT_EQ(label, c.wantLabel) << c.name;
        EXPECT_EQ(w.Name, c.name);
        EXPECT_EQ(xtool::XTool.XBoxesReset, 0) << c.name;
    }
    Snr = {};
    Pgm.GPMunits_s = "Meters";
}

TEST_F(IntervalSetTest, OnlyTheSectionsOwnOpeningWritesItsViewFile) {
    struct Case {
        int16_t noDataChecks, viewPanel;
        bool written;
    };
    // The file is written only if the checks flag is set and no view panel is being edited; each
    // of the other two cases breaks one of these conditions.
    const Case cases[] = {{-1, 0, true}, {-1, -1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        const std::string file = SectionViewFileName("");
        // Puts a known text where the view file belongs. The comparison also makes sure that the
        // dialog's file name and the planted one are the same path.
        ASSERT_EQ(file, configs.write("VELT0.XXX", "kept as it was\r\n"));
        Modes.NoDataChecks = c.noDataChecks;
        xtool::XTool.ViewPanelMode = c.viewPanel;
        IntervalDialogWords w = Words_("Temperature");
        Open(w, [&](IntervalSetForm& f) {
            f.move(40, 50);
            Press(f, "Command1");
        });
        // Positions are stored in twips, 15 to the pixel, so 40 becomes 600. This happens in all
        // three cases; they differ just in the file.
        EXPECT_EQ(XView.IntervalLeft, 40 * 15);
        EXPECT_EQ(vb::ReadFileBytes(file) != "kept as it was\r\n", c.written)
            << c.noDataChecks << "/" << c.viewPanel;
    }
}

TEST_F(IntervalSetTest, ConfigureDataFromTheMainWindowOpensItsOwnOptions) {
    struct Case {
        std::string name;
        int16_t viewPanel;
        std::string opened;  // which window, with the page it was asked for
    };
    // The parameter decides the window. "Temperature" leads to the SNR window, and in view-panel
    // mode "CAPE" goes to the custom view's options instead of page 2.
    const Case cases[] = {
        {"CAPE", 0, "Config 2"},
        {"Cloud Water (Mixing-ratio)", 0, "Config 1"},
        {"Refractivity", 0, "Config 1"},
        {"Thermal Wind Advection", 0, "Hodogram 5 frontal mode"},
        {"Temperature", 0, "SNR"},
        {"CAPE", -1, "Custom View"},
    };
    Modes.NoDataChecks = 0;
    // These tables of callbacks are shared by the whole program, and the lambdas below refer to
    // loop variables, so the originals are kept and put back after the loop.
    const auto keptWindows = CommandWindows;
    const auto keptTools = ToolWindows;
    const auto keptFusion = ToolbarHosts.FusionProgramOptions;
    for (const Case& c : cases) {
        std::string opened;
        CommandWindows.Config = [&] { opened = "Config " + std::to_string(FileCmd.ConfigTab); };
        CommandWindows.Hodogram = [&] {
            // Read at the moment the window would open: the frontal mode is on for that call only,
            // which the check after the closing confirms.
            opened = "Hodogram " + std::to_string(Hodo.HodoOptionsTab) + (MainWin.HodoFrontMode ? " frontal mode" : "");
        };
        ToolWindows.ToolSNR = [&] { opened = "SNR"; };
        ToolbarHosts.FusionProgramOptions = [&] { opened = "Custom View"; };
        xtool::XTool.ViewPanelMode = c.viewPanel;
        xtool::XTool.XBoxesReset = -1;
        MainWin.HodoFrontMode = 0;
        IntervalDialogWords w = Words_(c.name);
        bool inView = false;
        Open(w, [&](IntervalSetForm& f) {
            // For "Temperature" the button lies below the window's lower edge. The press still
            // reaches it, because click() does not need the button to be visible.
            inView = Control(f, "Command6")->geometry().bottom() < f.height();
            Press(f, "Command6");
            Press(f, "Command1");
        });
        EXPECT_EQ(inView, c.opened != "SNR") << c.name << ": the button is moved into view for its parameters";
        EXPECT_EQ(opened, c.opened) << c.name;
        EXPECT_EQ(MainWin.HodoFrontMode, 0) << "the frontal mode is put back";
        EXPECT_EQ(xtool::XTool.XBoxesReset, 0) << c.name;
    }
    CommandWindows = keptWindows;
    ToolWindows = keptTools;
    ToolbarHosts.FusionProgramOptions = keptFusion;
    FileCmd = {};
    Hodo = {};
}

// Waits until the dialog is the active window, so that its boxes take and lose the focus.
void Activated(IntervalSetForm& f) {
    f.activateWindow();
    for (int k = 0; k < 400 && QApplication::activeWindow() != &f; ++k) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    ASSERT_EQ(QApplication::activeWindow(), &f);
}
// A left press and release on a control, as a click brings them.
void MouseClick(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

TEST_F(IntervalSetTest, TheShearDepthIsCheckedOnLeavingAndCancelPutsItBack) {
    // Winds every 100 m up to 1.2 km over a station at sea level.
    const long n = 13;
    Snd.WindLvl = int16_t(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.HT.redim(n);
    Analysis.AllLvl = int32_t(n);
    Analysis.AllToWind.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.HGT(i) = 100.0 * double(i - 1);
        Snd.DIR(i) = int16_t(180 + 5 * i);
        Snd.SPD(i) = float(10 + 2 * i);
        // The same heights in feet: 100 m divided by 0.3048 is 328.08, stored as 328.
        Snd.HT(i) = vb::RoundEven(Snd.HGT(i) / 0.3048);
        // Every level has a wind, so the list from all levels to wind levels maps each number to
        // itself.
        Analysis.AllToWind(i) = int16_t(i);
    }
    Snd.ElevM = 0;
    // The shear is made first with the depth that will be typed later, to learn how many layers to
    // expect, and then with 1000 feet, the state in which the dialog opens.
    Gram.ShearDepthUnit_s = "meters";
    Gram.ShearDepth = 100;
    ShearWind();
    const int16_t layersOf100m = Shear.ShearCount;
    Gram.ShearDepth = 1000;
    Gram.ShearDepthUnit_s = "feet";
    ShearWind();
    // If both depths gave the same number of layers, the check on leaving the box could not tell
    // whether the shear was made again.
    ASSERT_NE(Shear.ShearCount, layersOf100m) << "the fixture tells the depths apart";

    IntervalDialogWords w = Words_("Vertical Wind Shear");
    bool refusedOk = false;
    int16_t layersAfterLeaving = -1;
    Open(w, [&](IntervalSetForm& f) {
        ASSERT_TRUE(Control(f, "SSFrame4")->isVisibleTo(&f));
        auto* depth = Control<QLineEdit>(f, "Text1");
        EXPECT_EQ(depth->text(), "1000");
        EXPECT_TRUE(Control<QRadioButton>(f, "SSOption9")->isChecked());
        Activated(f);
        depth->setFocus();
        QApplication::processEvents();
        // One above the upper end of the range. The answer to the message is prepared first, since
        // the message appears during the click on OK.
        depth->setText("1001");
        prompts.answer(platform::answer::OK);
        MouseClick(Control(f, "Command1"));
        refusedOk = platform::Forms::IsLoaded(kIntervalSetForm);
        EXPECT_TRUE(depth->hasFocus());
        // click() switches the unit to meters without leaving the box. The depth then goes to 100,
        // the lowest value allowed.
        Control<QRadioButton>(f, "SSOption10")->click();
        depth->setText("100");
        // Leaving the box is what makes the shear again, so the layers are read only after the
        // focus has moved and the events have run.
        Control(f, "Combo2")->setFocus();
        QApplication::processEvents();
        layersAfterLeaving = Shear.ShearCount;
        EXPECT_EQ(Gram.ShearDepth, 100);
        Press(f, "Command2");
    });
    EXPECT_TRUE(refusedOk) << "OK does not act while the depth is out of range";
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().front().text, "Range is 100 to 1000");
    EXPECT_EQ(prompts.asked().front().title, "Data range error");
    EXPECT_EQ(layersAfterLeaving, layersOf100m) << "the shear is made again with the depth just typed";
    EXPECT_EQ(Gram.ShearDepth, 1000) << "Cancel puts the depth back";
    EXPECT_EQ(Gram.ShearDepthUnit_s, "feet");
    EXPECT_EQ(Words.MSG, "Cancel");
    Snd = {};
    Analysis = {};
    Shear = {};
    Gram = {};
}

TEST_F(IntervalSetTest, TheSoundingramsManualRangeIsStoredOnlyWhenItRises) {
    struct Case {
        const char* max;
        const char* min;
        int16_t wantAuto;
        double wantMin, wantMax;
    };
    // The first range falls and the second lacks its minimum. Both are dropped: the automatic
    // scale comes on and the old range 1 to 2 stays. Only 20 to 30 is stored, with the automatic
    // scale left off.
    const Case cases[] = {{"10", "20", -1, 1, 2}, {"30", "", -1, 1, 2}, {"30", "20", 0, 20, 30}};
    Paths.SettingsWritable = -1;
    Modes.SoundingramMode = -1;
    for (const Case& c : cases) {
        GramScale.GramAutoScale.redim(kGramScaleCodes);
        GramScale.GramFixedScale.redim(1, kGramScaleCodes);
        GramScale.GramAutoScale(5) = 0;
        // The first index is 0 for the minimum and 1 for the maximum, the second is the
        // parameter's slot.
        GramScale.GramFixedScale(0, 5) = 1;
        GramScale.GramFixedScale(1, 5) = 2;
        std::filesystem::remove(configs.path() + "/Gscaling0.Dat");
        IntervalDialogWords w = Words_("Ozone");
        // A slot here makes the dialog serve the soundingram: the range frame takes the place of
        // the interval row.
        w.GramSlot = 5;
        Open(w, [&](IntervalSetForm& f) {
            EXPECT_FALSE(Control(f, "Combo1")->isVisibleTo(&f));
            EXPECT_TRUE(Control(f, "SSFrame7")->isVisibleTo(&f));
            EXPECT_TRUE(Control(f, "SSFrame3")->isVisibleTo(&f)) << "the ozone unit is offered";
            EXPECT_FALSE(Control<QCheckBox>(f, "SSCheck5")->isChecked());
            // The boxes are in the opposite order to the array: Text2(0) is the maximum, which is
            // stored at index 1.
            EXPECT_EQ(Control<QLineEdit>(f, "Text2(0)")->text(), "2") << "Max: the fixed maximum";
            EXPECT_EQ(Control<QLineEdit>(f, "Text2(1)")->text(), "1");
            Control<QLineEdit>(f, "Text2(0)")->setText(c.max);
            Control<QLineEdit>(f, "Text2(1)")->setText(c.min);
            Press(f, "Command1");
        });
        EXPECT_EQ(GramScale.GramAutoScale(5), c.wantAuto) << c.max << "/" << c.min;
        EXPECT_EQ(GramScale.GramFixedScale(0, 5), c.wantMin) << c.max << "/" << c.min;
        EXPECT_EQ(GramScale.GramFixedScale(1, 5), c.wantMax) << c.max << "/" << c.min;
        // The file was removed before the opening, so this shows it is written after OK even when
        // the typed range was dropped.
        EXPECT_TRUE(std::filesystem::exists(configs.path() + "/Gscaling0.Dat")) << "the scaling file is written";
    }
    Modes.SoundingramMode = 0;
    GramScale = {};
}

}  // namespace
}  // namespace velt::test
