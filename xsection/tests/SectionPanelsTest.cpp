// The section panels: the parameter catalogue with its names, units and lists, and the panel
// controls on the section window offscreen (placement, hiding, choices, keys, intervals), with
// the file line under the diagram on a recording surface.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QFontMetrics>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "core/DrawState.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/ImageSurface.h"
#include "platform/RecordingSurface.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionCatalogue.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/tests/SectionWindowFixture.h"

namespace velt::test {
namespace {

// The degree sign as one Latin-1 byte. It is kept as a string of its own because a hex escape
// swallows the hex digits that follow it: written inside one literal, the byte followed by "C"
// would be read as a single longer escape.
const std::string kDeg = "\xB0";

// The window fixture plus the state the panels keep in globals. Tests open a window with Open, act
// through Choose or a click, and then compare the widgets, the globals and the recorded analyses.
class SectionPanelsTest : public SectionWindowTest {
protected:
    // The base fixture sets up first, so Reset has the last word on the globals a test starts
    // from.
    void SetUp() override {
        SectionWindowTest::SetUp();
        Reset();
    }
    // Reset runs after the base teardown, so panel state still in use or changed while the base
    // closes down is cleared too and does not reach the next test.
    void TearDown() override {
        SectionWindowTest::TearDown();
        Reset();
    }
    // Puts the panel globals back to their start values. It is static because it touches no
    // member, and a test that opens several windows in a loop calls it between the passes as well.
    static void Reset() {
        XPanels = {};
        XPanelForm = {};
        XNames = {};
        XData = {};
        // Zero soundings means that no dataset is loaded; the test without a dataset relies on
        // this.
        Section.iSetX = 0;
        Section.Description_s.clear();
        Words.MSG.clear();
        Words.DataSet_s.clear();
        XAnal.OverlayOnly = false;
        XViews.RealTimeButtonTF = 0;
        // The panel slots count from 1. Only the first two are cleared, as the compare tests here
        // fill no others.
        for (int k = 1; k <= 2; ++k) {
            SectionView.PanelPathX(k).clear();
            SectionView.PanelDirX(k).clear();
            SectionView.PanelFileX(k).clear();
        }
    }
    // The window with `panels` panels over a four-sounding dataset, drawn; the analyses are
    // recorded instead of run.
    CrossSectionForm& Open(int panels) {
        // The overlay flag is copied at the moment of the call, because it is false again once the
        // overlay has been drawn and could not be read afterwards. Tests that need to see other
        // state put their own function in GridX after Open.
        XForm.GridX = [this](int16_t code) {
            analysed.push_back(code);
            overlayOnly.push_back(XAnal.OverlayOnly);
        };
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        w.show();
        // The file answer is queued before the click, since the menu command asks for the file
        // while it runs.
        prompts.answerFiles({Write("four.crx", Along(4))});
        mnuOpenSection_Click();
        EXPECT_EQ(Section.iSetX, 4);
        // The panel count is held in two globals, which must agree before the refresh lays out and
        // draws the panels.
        XView.SectionPanels = SectionView.SectionPanels = int16_t(panels);
        mnuRefresh_Click();
        // Whatever opening and refreshing recorded is dropped, so a test sees only the analyses it
        // causes itself.
        analysed.clear();
        overlayOnly.clear();
        return w;
    }
    // The eight controls of one panel. The totals in the tests come from this: 16 for two panels,
    // 24 for three, 32 for four.
    static std::vector<QWidget*> ControlsOf(CrossSectionForm& w, int p) {
        const auto& c = w.Panels->panel(p);
        return {c.Label3, c.Analysis, c.Check, c.Config, c.Label4, c.Meteogram, c.MeteoConfig, c.Refresh};
    }
    // Counts over four panels whatever the current panel count is, so a control left over on an
    // unused panel raises the total. Qt reports a widget as visible only when its parents are too,
    // so the window must be shown first.
    static int Shown(CrossSectionForm& w) {
        int n = 0;
        for (int p = 1; p <= 4; ++p)
            for (QWidget* c : ControlsOf(w, p)) n += c->isVisible() ? 1 : 0;
        return n;
    }
    // Works like a choice by the user. Setting the index from code does not make Qt emit
    // activated, so the signal is sent by hand; it goes out even when the index stays the same.
    static void Choose(QComboBox* c, int index) {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    // The analysis codes in the order in which they were asked for.
    std::vector<int16_t> analysed;
    // Runs parallel to analysed: entry k is the overlay flag during call k.
    std::vector<bool> overlayOnly;
};

// ---- The catalogue ----------------------------------------------------------------------------

TEST_F(SectionPanelsTest, NamesUnitsAndLabelsFollowTheUnitSettings) {
    // One row holds a code, the unit settings and cross-wind reference that go in, and the three
    // texts that must come out.
    struct Case {
        int code;
        std::string windUnit, pressureUnit, thetaUnit;
        int reference;
        std::string name, unit, label;
    };
    // The units end up in different places. Code 36 has the pressure unit inside its name and an
    // empty unit, so its label gets no brackets, while code 45 has it in the unit "J/kg/hPa". Code
    // 153 stays in degrees C per km although the theta unit is K. The row with reference 270 must
    // remain the last cross-wind row, because the check after the loop expects its note.
    const Case cases[] = {
        {14, "M/S", "mb", "K", 360, "Cross-Wind", "m/s", "Cross-Wind (m/s) {wrt 360" + kDeg + "}  "},
        {14, "KNOTS", "mb", "K", 270, "Cross-Wind", "kts", "Cross-Wind (kts) {wrt 270" + kDeg + "}  "},
        {36, "KNOTS", "mb", "K", 360, "700 mb Hgt", "", "700 mb Hgt"},
        {28, "KNOTS", "hPa", "K", 360, "100 hPa Hgt", "", "100 hPa Hgt"},
        {2, "KNOTS", "mb", "K", 360, "Potential Temperature", kDeg + "K", "Potential Temperature (" + kDeg + "K)"},
        {3, "KNOTS", "mb", "C", 360, "Equivalent Potential Temperature", kDeg + "C",
         "Equivalent Potential Temperature (" + kDeg + "C)"},
        {13, "MPH", "mb", "K", 360, "Wind Speed", "mph", "Wind Speed (mph)"},
        {45, "KNOTS", "hPa", "K", 360, "CAPE", "J/kg/hPa", "CAPE (J/kg/hPa)"},
        {164, "KNOTS", "mb", "K", 360, "Absolute Humidity", "g/m\xB3", "Absolute Humidity (g/m\xB3)"},
        {11, "KNOTS", "mb", "K", 360, "Density", "kg/m\xB3", "Density (kg/m\xB3)"},
        {153, "KNOTS", "mb", "K", 360, "Potential Instability (Theta-e Gradient)", kDeg + "C/km",
         "Potential Instability (Theta-e Gradient) (" + kDeg + "C/km)"},
        {46, "KNOTS", "mb", "K", 360, "Negative CAPE", "J/kg/mb", "Negative CAPE (J/kg/mb)"},
        {0, "KNOTS", "mb", "K", 360, "", "", ""},
    };
    for (const Case& c : cases) {
        XView.XWindUnits_s = c.windUnit;
        XView.ThetaUnit_s = c.thetaUnit;
        Pgm.PressureUnits_s = c.pressureUnit;
        XStore.CrossWindDirection = int16_t(c.reference);
        // The settings are read during this call and the results are left in the shared XNames, so
        // the settings have to be in place before it.
        CrossSection_GetNames(int16_t(c.code));
        EXPECT_EQ(XNames.A_s, c.name) << c.code;
        EXPECT_EQ(XNames.b_s, c.unit) << c.code;
        EXPECT_EQ(XNames.C_s, c.label) << c.code;
    }
    // The eleven rows after the second cross-wind row do not touch this field.
    EXPECT_EQ(XNames.e_s, "{wrt 270" + kDeg + "}  ") << "the last cross-wind note stays";
    // A code in no table keeps the old texts and is put into x.
    XNames.A_s = "Old";
    // The code 0 row left the texts empty, so recognisable ones are put in to show that an unknown
    // code leaves name and unit alone. The label is still put together again from them: "Old" and
    // "u" give "Old (u)".
    XNames.b_s = "u";
    CrossSection_GetNames(145);
    EXPECT_EQ(XNames.x, 145);
    EXPECT_EQ(XNames.C_s, "Old (u)");
}

TEST_F(SectionPanelsTest, TheAnalysisListKeepsEachUserColumnWithItsOwnCode) {
    CatalogueSettings s;
    std::vector<AnalysisListEntry> list = AnalysisList(s);
    // With default settings no user column has a name, so these 50 entries are the fixed part and
    // user columns start at position 50.
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(list[0].Text, "Refresh Panel");
    EXPECT_EQ(list[2].Text, "Theta");
    EXPECT_EQ(list[43].Text, "Liquid Water \xAE");
    EXPECT_EQ(list[48].Text, "SNR") << "an empty signal-to-noise name is still listed";
    // Position and code are different things: position 48 has code 162 and position 49 has code
    // 161. A list index must go through AnalysisCodeAt or GetPanelCode before it is used as a
    // code.
    EXPECT_EQ(list[48].Code, 162);
    EXPECT_EQ(list[49].Code, 161);
    // Every listed entry has the word the analysis is asked for, except the signal-to-noise
    // entry without a name.
    for (std::size_t k = 1; k < list.size(); ++k) {
        // The loop starts at 1 because entry 0 is the "Refresh Panel" command and not a parameter.
        // The word is declared inside it, so a word from the previous entry cannot hide a missing
        // one.
        std::string word;
        EXPECT_TRUE(ParameterWordOf(list[k].Code, s, word) && (!word.empty() || list[k].Code == 162)) << k;
    }
    // Column 1 without a name, columns 2 and 3 named: they move up and keep 158 and 163.
    s.ExtraName = {"", "Two", "Three"};
    // Each unit belongs to its column and not to the list position. "Three" is the second user
    // entry in the list but must still get "c", the unit of column 3.
    s.ExtraUnit = {"a", "b", "c"};
    list = AnalysisList(s);
    // The 50 fixed entries plus the two named columns; the unnamed column takes no place.
    ASSERT_EQ(list.size(), 52u);
    EXPECT_EQ(list[50].Text, "Two");
    EXPECT_EQ(AnalysisCodeAt(50, s), 158);
    EXPECT_EQ(AnalysisCodeAt(51, s), 163);
    // A position just past the end gives code 0 instead of reading outside the list.
    EXPECT_EQ(AnalysisCodeAt(52, s), 0);
    EXPECT_EQ(NamesOfParameter(AnalysisCodeAt(51, s), s).Label, "Three (c)") << "list and name agree";
    std::string word;
    ASSERT_TRUE(ParameterWordOf(158, s, word));
    EXPECT_EQ(word, "Two");
    EXPECT_FALSE(ParameterWordOf(40, s, word)) << "a level line has a name but no panel analysis";
}

TEST_F(SectionPanelsTest, SignalToNoiseAndBackscatterWithoutDataGiveNoCode) {
    Section.iSetX = 2;
    // Each of the two calls without data shows one message that has to be answered, so two answers
    // are queued.
    prompts.answer(platform::answer::OK).answer(platform::answer::OK);
    EXPECT_EQ(GetPanelCode(48), 0);
    EXPECT_EQ(GetPanelCode(49), 0);
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.messages()[0], "Data is not available.");
    EXPECT_EQ(prompts.asked()[0].title, "SNR");
    EXPECT_EQ(prompts.asked()[1].title, "Backscatter");
    // One flagged sounding is enough. Of the two soundings only the second is flagged for
    // signal-to-noise and only the first for backscatter, so a check of just the first or just the
    // last sounding would fail on one of them.
    XData.SNRFlagX = vb::Array<int16_t>(2);
    XData.SNRFlagX(2) = -1;
    XData.BackscatterFlagX = vb::Array<int16_t>(2);
    XData.BackscatterFlagX(1) = -1;
    EXPECT_EQ(GetPanelCode(48), 162);
    EXPECT_EQ(GetPanelCode(49), 161);
    EXPECT_EQ(GetPanelCode(2), 2);
    // Position 60 lies beyond the list, which has no named user column here, and gives 0.
    EXPECT_EQ(GetPanelCode(60), 0);
}

TEST_F(SectionPanelsTest, TheMeteogramListEndsWithTheNamedUserItems) {
    CatalogueSettings s;
    s.WaterUnit = "cm";
    s.PressureUnits = "hPa";
    // Only slots 1 and 3 are named. The empty slot between them is skipped, so "Lift" follows
    // "Gust" directly at position 80.
    s.UserIdxName = {"Gust", "", "Lift", "", "", ""};
    // The unit is the part before the at sign: "kt@x" gives "kt".
    s.UserIdxUnit = {"kt@x", "", "@y", "", "", ""};
    const std::vector<std::string> list = MeteogramList(s);
    ASSERT_EQ(list.size(), size_t(kFixedMeteogramItems + 2));
    EXPECT_EQ(list[0], "1 Km Wind Spd (kt)");
    EXPECT_EQ(list[9], "BRN Shear (m\xB2/s\xB2)");
    EXPECT_EQ(list[36], "IWV (cm)");
    EXPECT_EQ(list[55], "Surface Pres (hPa)");
    // The last fixed item; the user items begin at position kFixedMeteogramItems, which is 79.
    EXPECT_EQ(list[78], "WMSI - Microburst Index");
    EXPECT_EQ(list[79], "Gust (kt)");
    EXPECT_EQ(list[80], "Lift ()") << "a unit text that begins with the at sign gives an empty unit";
}

// ---- The panel controls on the window -----------------------------------------------------------

TEST_F(SectionPanelsTest, FourPanelsPlaceTheirControlsAndOnePanelOrHideHidesThemAll) {
    auto& w = Open(4);
    for (int p = 1; p <= 4; ++p) {
        // The placement is kept in XPanels and the Qt widgets follow it, so the test looks at
        // both: positions in the stored set, visibility and list contents on the widgets.
        const PanelControlSet& c = XPanels.Panel[size_t(p)];
        // The analysis chooser starts 20 units above the top of its panel and the refresh button
        // stands 700 units below the chooser, in the drawing's own units and not in pixels.
        EXPECT_EQ(c.Analysis.Top, XDraw.PanelTop[size_t(p)] - 20) << p;
        EXPECT_EQ(c.Refresh.Left, 340) << p;
        EXPECT_EQ(c.Refresh.Top - c.Analysis.Top, 700) << p;
        const auto& q = w.Panels->panel(p);
        EXPECT_TRUE(q.Analysis->isVisible() && q.Analysis->isEnabled()) << p;
        EXPECT_TRUE(q.Check->isVisible() && q.Check->isEnabled()) << p;
        EXPECT_TRUE(q.Meteogram->isVisible() && q.Meteogram->isEnabled()) << p;
        EXPECT_FALSE(q.Config->isEnabled()) << "nothing chosen yet";
        // The 50 fixed entries and one user column, which therefore stands at index 50.
        ASSERT_EQ(q.Analysis->count(), 51) << "the dataset's one named user column is listed";
        EXPECT_EQ(q.Analysis->itemText(50).toStdString(), "TURB");
        ASSERT_EQ(q.Meteogram->count(), kFixedMeteogramItems + 1) << "and its one user-defined item";
        EXPECT_EQ(q.Meteogram->itemText(79).toStdString(), "Index one ()") << "a unit text without an at sign";
        // Index -1 is Qt's value for no selection; the choosers start blank and not on their first
        // entry.
        EXPECT_EQ(q.Analysis->currentIndex(), -1);
        EXPECT_GT(q.Refresh->y(), q.Analysis->y());
    }
    EXPECT_EQ(w.findChild<QComboBox*>("Combo7"), w.Panels->panel(4).Analysis);
    EXPECT_EQ(Shown(w), 32);

    // The word "hide" is a one-time request passed through a global. The call clears it after
    // hiding, and so the next call, which finds it empty, shows the controls again.
    Words.MSG = "hide";
    XForm.LoadMultiPanels(false);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Shown(w), 0);
    for (int p = 1; p <= 4; ++p)
        for (QWidget* c : ControlsOf(w, p))
            if (c != w.Panels->panel(p).Label3 && c != w.Panels->panel(p).Label4) {
                EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
            }

    XForm.LoadMultiPanels(false);
    EXPECT_EQ(Shown(w), 32);
    // With a single panel the controls stay hidden, here with a word in the message that is not
    // "hide".
    XView.SectionPanels = SectionView.SectionPanels = 1;
    Words.MSG = "anything";
    XForm.LoadMultiPanels(false);
    EXPECT_EQ(Shown(w), 0);
}

TEST_F(SectionPanelsTest, HiddenControlsComeBackOnlyForThePanelsShown) {
    auto& w = Open(2);
    EXPECT_EQ(Shown(w), 16);
    // Hiding takes the controls of both panels away. Showing goes by the panel count, so it brings
    // back 2 x 8 controls and not the 32 of four panels.
    PanelControls(false);
    EXPECT_EQ(Shown(w), 0);
    PanelControls(true);
    EXPECT_EQ(Shown(w), 16) << "two panels: panels 3 and 4 have no controls";
    for (QWidget* c : ControlsOf(w, 4)) EXPECT_FALSE(c->isVisible());
}

// At the window's opening size and maximised every control shows its whole text ("Overlay
// contours", "Refresh", "Interval", a chosen "Wind Speed"), its font no taller than the control,
// and none lies over the drawing beside it (the left scale and its labels).
TEST_F(SectionPanelsTest, ThePanelControlsShowTheirWholeTextsBesideTheDrawing) {
    auto& w = Open(2);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "opening size");
        if (maximised) w.showMaximized();
        // Qt delivers the new size as an event. It has to be processed before the refresh, or the
        // picture and the controls would still be laid out for the old size.
        QApplication::processEvents();
        mnuRefresh_Click();
        const QImage& drawn = w.surface().image();
        // A pixel at the far left edge at half height is taken as the background; pixels of
        // another colour count as drawing.
        const QRgb paper = drawn.pixel(2, drawn.height() / 2);
        for (int p = 1; p <= 2; ++p) {
            const auto& c = w.Panels->panel(p);
            for (QWidget* control : std::initializer_list<QWidget*>{c.Label3, c.Check, c.Config, c.Label4,
                                                                    c.MeteoConfig, c.Refresh}) {
                const std::string name = control->objectName().toStdString();
                ASSERT_TRUE(control->isVisible()) << name;
                if (auto* button = qobject_cast<QPushButton*>(control)) {
                    // The text is measured against the area inside the button's frame, since the
                    // full width of the button would hide a text that runs into the border.
                    QStyleOptionButton o;
                    o.initFrom(button);
                    const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button);
                    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), inside.width())
                        << name << " cuts its text";
                } else {
                    EXPECT_LE(control->sizeHint().width(), control->width()) << name << " cuts its text";
                }
                EXPECT_LE(QFontMetrics(control->font()).height(), control->height()) << name;
                if (qobject_cast<QCheckBox*>(control)) {
                    EXPECT_LE(control->sizeHint().height(), control->height()) << name << " cuts its square";
                }
                // The control's rectangle is cut to the image, because reading a pixel outside a
                // QImage is not valid. QRect's right and bottom are inclusive, hence the <= in the
                // loops.
                const QRect r = control->geometry().intersected(drawn.rect());
                int ink = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) ink += drawn.pixel(x, y) != paper ? 1 : 0;
                EXPECT_EQ(ink, 0) << name << " covers the drawing";
            }
            for (QComboBox* chooser : {c.Analysis, c.Meteogram}) {
                QStyleOptionComboBox o;
                o.initFrom(chooser);
                // The editable part of the chooser without its arrow. It is measured against the
                // text "Wind Speed" directly, so nothing has to be chosen and no analysis starts.
                const QRect field =
                    chooser->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, chooser);
                EXPECT_GE(field.width(), QFontMetrics(chooser->font()).horizontalAdvance("Wind Speed"))
                    << chooser->objectName().toStdString();
            }
        }
    }
}

TEST_F(SectionPanelsTest, ThreePanelsWithoutADatasetAreShownButDisabled) {
    auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
    w.endProgram = [] {};
    w.show();
    // Only the panel count is set and no section is opened, so the layout runs with zero
    // soundings.
    XView.SectionPanels = SectionView.SectionPanels = 3;
    XForm.LoadMultiPanels(false);
    EXPECT_EQ(Shown(w), 24);
    for (int p = 1; p <= 3; ++p)
        for (QWidget* c : {static_cast<QWidget*>(w.Panels->panel(p).Analysis), static_cast<QWidget*>(w.Panels->panel(p).Check),
                           static_cast<QWidget*>(w.Panels->panel(p).Meteogram), static_cast<QWidget*>(w.Panels->panel(p).Refresh)})
            EXPECT_TRUE(c->isVisible() && !c->isEnabled()) << c->objectName().toStdString();
    for (QWidget* c : ControlsOf(w, 4)) EXPECT_FALSE(c->isVisible());
}

// The overlay boxes stand on the picture: on a black screen a black caption would vanish.
TEST_F(SectionPanelsTest, TheOverlayBoxesTakeTheColoursOfTheScreenTheyStandOn) {
    // Restores the screen colour in its destructor. A failing ASSERT returns from the test at
    // once, and a plain assignment at the end would then be skipped and leave later tests with the
    // wrong colour.
    struct Kept {
        double screen = Pgm.ScreenColor;
        ~Kept() { Pgm.ScreenColor = screen; }
    } kept;
    auto& w = Open(2);
    // 0 is the black screen and 15 the white one, as the paper check below confirms.
    for (const double screen : {0.0, 15.0}) {
        SCOPED_TRACE(screen);
        Pgm.ScreenColor = screen;
        mnuRefresh_Click();
        CrossSection_Activate();
        const QImage& drawn = w.surface().image();
        const QColor paper(drawn.pixel(2, drawn.height() / 2));
        ASSERT_EQ(paper, screen == 15 ? QColor(Qt::white) : QColor(Qt::black));
        const QColor ink = screen == 15 ? QColor(Qt::black) : QColor(Qt::white);
        for (int p = 1; p <= 2; ++p) {
            QCheckBox* box = w.Panels->panel(p).Check;
            ASSERT_TRUE(box->isVisible());
            ASSERT_TRUE(box->isEnabled());
            // The caption as the screen shows it, over the picture the box stands on.
            QStyleOptionButton o;
            o.initFrom(box);
            const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, box);
            // The picture is grabbed from the parent and not from the box, so the drawing behind
            // the caption is included. The caption rectangle is relative to the box and is moved
            // by the box's position to fit the parent.
            const QImage shown = box->parentWidget()->grab(caption.translated(box->pos())).toImage();
            // The paper must match exactly, while the ink has a tolerance: the three channel
            // differences are added and must stay below 300. Pure paper is 3 x 255 = 765 away from
            // the ink, so it never counts as ink.
            int onPaper = 0, inInk = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    onPaper += c == paper ? 1 : 0;
                    // The letters are smoothed: near the ink counts.
                    inInk += std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                                         std::abs(c.blue() - ink.blue()) < 300 ? 1 : 0;
                }
            // More than half of the area must be plain paper, which fails if the box paints a
            // background of its own over the picture.
            EXPECT_GT(onPaper, shown.width() * shown.height() / 2) << "panel " << p;
            EXPECT_GT(inInk, 10) << "panel " << p << ": the caption is not written in the screen's text colour";
        }
    }
}

TEST_F(SectionPanelsTest, ACompareSlotWithoutItsDatasetShowsNoControls) {
    Words.DataSet_s = "upper.crx";
    // Compare mode with only slot 1 filled: its file name equals the name of the loaded dataset,
    // and slot 2 has no file. No window is opened, so the checks read the stored control sets.
    XWin.CompareX = 1;
    SectionView.SectionPanels = 2;
    SectionView.PanelFileX(1) = "upper.crx";
    // The argument is passed by reference and is set to false by the call; it starts as true so
    // that the change can be seen.
    bool focus = true;
    CrossSection_LoadMultiPanels(focus);
    EXPECT_FALSE(focus);
    EXPECT_TRUE(XPanels.Panel[1].Analysis.Visible && XPanels.Panel[1].Refresh.Visible);
    EXPECT_FALSE(XPanels.Panel[2].Analysis.Visible || XPanels.Panel[2].Refresh.Visible || XPanels.Panel[2].Overlay.Visible);
    SectionView.PanelFileX(1).clear();
}

TEST_F(SectionPanelsTest, ChoicesInAPanelAnalyseItDrawItsMeteogramAndClearIt) {
    auto& w = Open(4);
    const auto& p3 = w.Panels->panel(3);
    // List index 2 is "Theta". The stored position counts from 1, so PanelPos becomes 3, while
    // PanelCode holds the parameter code 2.
    Choose(p3.Analysis, 2);
    EXPECT_EQ(XWin.PanelCode(3), 2);
    EXPECT_EQ(XWin.PanelPos(3), 3);
    EXPECT_EQ(XWin.PanelName_s(3), "Potential Temperature (" + kDeg + "K)");
    EXPECT_EQ(analysed, (std::vector<int16_t>{2}));
    EXPECT_TRUE(p3.Config->isEnabled() && p3.Refresh->isEnabled());

    // A meteogram keeps the analysis choice; its item is the analysis of slot item + 55.
    Choose(p3.Meteogram, 0);
    EXPECT_EQ(XWin.MeteoPos(3), 1);
    EXPECT_EQ(XWin.MeteoName_s(3), "1 Km Wind Spd (kt)");
    EXPECT_EQ(XPanels.MeteoSlot, 117);
    EXPECT_EQ(analysed.back(), 117);
    // The analysis and the meteogram of a panel are stored separately, so a panel can have both at
    // once.
    EXPECT_EQ(XWin.PanelCode(3), 2);
    EXPECT_TRUE(p3.MeteoConfig->isEnabled());

    // "Refresh Panel" through the refresh button.
    analysed.clear();
    p3.Refresh->click();
    EXPECT_EQ(XWin.PanelCode(3), 0);
    // After a reset the two positions differ: PanelPos is 1, the place of the "Refresh Panel"
    // entry, while MeteoPos is 0 for no meteogram.
    EXPECT_EQ(XWin.PanelPos(3), 1);
    EXPECT_EQ(XWin.PanelName_s(3), "");
    EXPECT_EQ(XWin.MeteoPos(3), 0);
    EXPECT_TRUE(analysed.empty());
    EXPECT_FALSE(p3.Config->isEnabled());
    EXPECT_FALSE(p3.Refresh->isEnabled());
    EXPECT_TRUE(p3.Meteogram->isEnabled());
    EXPECT_EQ(p3.Meteogram->currentIndex(), -1);
    EXPECT_EQ(p3.Analysis->currentIndex(), -1);

    // Signal-to-noise without such data behaves as "Refresh Panel".
    prompts.answer(platform::answer::OK);
    Choose(w.Panels->panel(1).Analysis, 48);
    EXPECT_EQ(prompts.messages().back(), "Data is not available.");
    EXPECT_EQ(XWin.PanelCode(1), 0);
    EXPECT_EQ(XWin.PanelName_s(1), "");
    EXPECT_FALSE(w.Panels->panel(1).Config->isEnabled());
    EXPECT_TRUE(analysed.empty());
}

// The stored choices shown again: each shown panel's two choosers are enabled and show them;
// a single panel has no choosers to set.
TEST_F(SectionPanelsTest, TheStoredChoicesAreShownInEnabledChoosers) {
    auto& w = Open(2);
    // Stored positions count from 1 and list indexes from 0, so position 3 must show as index 2
    // and meteogram position 1 as index 0.
    XWin.PanelPos(2) = 3;
    XWin.MeteoPos(2) = 1;
    // The choosers are disabled first, so finding them enabled afterwards proves that
    // SetPanelCombos did it.
    for (int p = 1; p <= 2; ++p) XPanels.Panel[size_t(p)].Analysis.Enabled = XPanels.Panel[size_t(p)].Meteogram.Enabled = false;
    SetPanelCombos();
    const auto& p2 = w.Panels->panel(2);
    EXPECT_TRUE(p2.Analysis->isEnabled() && p2.Meteogram->isEnabled());
    EXPECT_TRUE(w.Panels->panel(1).Analysis->isEnabled());
    EXPECT_EQ(p2.Analysis->currentIndex(), 2);
    EXPECT_EQ(p2.Meteogram->currentIndex(), 0);
    // A word left in this global would be read by the next LoadMultiPanels, where "hide" takes the
    // controls away.
    EXPECT_EQ(Words.MSG, "");
    EXPECT_TRUE(analysed.empty()) << "moving the choosers runs no analysis";
}

TEST_F(SectionPanelsTest, InCompareModeAPanelsChoiceFirstLoadsItsOwnDataset) {
    auto& w = Open(2);
    // Three soundings here against four in the other file, so the sounding count tells which
    // dataset is loaded.
    const std::string lower = Write("lower.crx", Along(3));
    XWin.CompareX = 1;
    XWin.CompareOn = -1;
    SectionView.PanelPathX(1) = Paths.DriveX + "four.crx";
    SectionView.PanelDirX(1) = Paths.DriveX;
    SectionView.PanelFileX(1) = "four.crx";
    SectionView.PanelPathX(2) = lower;
    SectionView.PanelDirX(2) = Paths.DriveX;
    SectionView.PanelFileX(2) = "lower.crx";
    // Slot 1 is marked as the one now loaded, which matches the file that Open has read.
    XCompare.CompareLoaded = 1;
    XForm.LoadMultiPanels(false);
    ASSERT_TRUE(w.Panels->panel(2).Analysis->isVisible());

    // The choice is made in the panel whose dataset is not loaded, so the load has to come before
    // the analysis. The later choice in panel 1 must switch back in the same way.
    Choose(w.Panels->panel(2).Analysis, 1);
    EXPECT_EQ(XCompare.CompareLoaded, 2);
    EXPECT_EQ(Words.DataSet_s, "lower.crx");
    EXPECT_EQ(Section.iSetX, 3);
    EXPECT_EQ(analysed, (std::vector<int16_t>{1}));
    EXPECT_EQ(XWin.PanelCode(2), 1);

    Choose(w.Panels->panel(1).Analysis, 2);
    EXPECT_EQ(XCompare.CompareLoaded, 1);
    EXPECT_EQ(Section.iSetX, 4);
    EXPECT_EQ(analysed, (std::vector<int16_t>{1, 2}));
}

TEST_F(SectionPanelsTest, TheStoredChoicesAreDrawnAgainEachInItsOwnPanel) {
    Open(4);
    std::vector<int> tops;
    // Records the top of the drawing area along with the code. The codes alone would not show
    // whether each analysis went into its own panel.
    XForm.GridX = [&](int16_t code) {
        analysed.push_back(code);
        tops.push_back(XDraw.GraphTop);
    };
    XWin.PanelCode(1) = 1;
    XWin.PanelCode(3) = 2;
    // Panel 2 gets a meteogram and no parameter code. It is drawn last although it lies between
    // panels 1 and 3: the parameters of the panels come first, then the meteograms.
    XWin.MeteoPos(2) = 1;
    XWin.MeteoName_s(2) = "1 Km Wind Spd (kt)";
    ColorPanels();
    EXPECT_EQ(analysed, (std::vector<int16_t>{1, 2, 117}));
    EXPECT_EQ(tops, (std::vector<int>{XDraw.PanelTop[1], XDraw.PanelTop[3], XDraw.PanelTop[2]}));
    EXPECT_EQ(XPanels.MeteoLoopTF, 0);
    EXPECT_EQ(XPanels.Panel[2].Meteogram.ListIndex, 0) << "the meteogram choice is shown again";
}

// What the choosers and interval buttons of both panels show.
struct PanelLook {
    std::string analysis, meteogram;
    bool meteoEnabled, config, meteoConfig;
    // Compares member by member, which lets whole vectors of looks be checked with one EXPECT_EQ.
    bool operator==(const PanelLook&) const = default;
};
// GoogleTest finds this function by its name and argument type and uses it in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const PanelLook& l, std::ostream* os) {
    *os << "{" << l.analysis << " | " << l.meteogram << " | " << l.meteoEnabled << l.config << l.meteoConfig << "}";
}
// Reads the widgets and not the stored choices, so it also catches a screen that no longer agrees
// with the globals.
std::vector<PanelLook> LookOf(CrossSectionForm& w, int panels) {
    std::vector<PanelLook> v;
    for (int p = 1; p <= panels; ++p) {
        const auto& c = w.Panels->panel(p);
        v.push_back({c.Analysis->currentText().toStdString(), c.Meteogram->currentText().toStdString(),
                     c.Meteogram->isEnabled(), c.Config->isEnabled(), c.MeteoConfig->isEnabled()});
    }
    return v;
}

// A zoom over panel 1, other choices in the zoomed view, and Restore: the panels look as they
// did before the zoom (a panel with only a meteogram has its analysis interval button disabled).
TEST_F(SectionPanelsTest, RestoreGivesThePanelsTheirChoosersAndButtonsBack) {
    auto& w = Open(2);
    // The panels are given different kinds of choice, a parameter in one and only a meteogram in
    // the other, so a mix-up of panels or of choosers shows in the comparison.
    Choose(w.Panels->panel(1).Analysis, 2);
    Choose(w.Panels->panel(2).Meteogram, 0);
    const std::vector<PanelLook> before = LookOf(w, 2);
    ASSERT_EQ(before[0].analysis, "Theta");
    ASSERT_TRUE(before[0].config);
    ASSERT_EQ(before[1].meteogram, "1 Km Wind Spd (kt)");
    ASSERT_FALSE(before[1].config);
    ASSERT_TRUE(before[1].meteoConfig);

    const float y = (XDraw.PanelTop[1] + XDraw.PanelBottom[1]) / 2.0f;
    // The drag starts halfway between soundings 1 and 2 and ends halfway between 3 and 4. It
    // encloses soundings 2 and 3, which is why the zoomed section has two.
    const float x1 = (XDraw.PosX(1) + XDraw.PosX(2)) / 2, x2 = (XDraw.PosX(3) + XDraw.PosX(4)) / 2;
    prompts.answer(platform::answer::Yes);
    // The drag is played as a full sequence with Ctrl held: move, press, move with the button
    // down, release. The positions are divided by Screen.ws to give the coordinates the mouse
    // handlers take.
    CrossSection_MouseMove(0, xkey::CtrlMask, x1 / Screen.ws, y);
    CrossSection_MouseDown(xkey::LeftButton, xkey::CtrlMask, x1 / Screen.ws, y);
    CrossSection_MouseMove(xkey::LeftButton, xkey::CtrlMask, x2 / Screen.ws, y);
    CrossSection_MouseUp(xkey::LeftButton, xkey::CtrlMask, x2 / Screen.ws, y);
    ASSERT_EQ(XWin.ZoomedTF, -1);
    ASSERT_EQ(Section.iSetX, 2);
    EXPECT_EQ(LookOf(w, 2), before) << "the zoomed view";
    // Choices made in the zoomed view belong to it.
    Choose(w.Panels->panel(2).Analysis, 1);
    Choose(w.Panels->panel(1).Meteogram, 0);
    // Makes sure the zoomed view really looks different now; otherwise the comparison after
    // Restore would pass without anything having been restored.
    ASSERT_NE(LookOf(w, 2), before);

    mnuRestore_Click();
    EXPECT_EQ(Section.iSetX, 4);
    EXPECT_EQ(XWin.PanelCode(1), 2);
    EXPECT_EQ(XWin.MeteoPos(2), 1);
    EXPECT_EQ(LookOf(w, 2), before) << "after Restore";
}

// The common redraw clears the panels' choosers and buttons; in a zoomed view it only empties
// the choosers and keeps the choices.
TEST_F(SectionPanelsTest, ARedrawEmptiesTheChoosersAndDisablesTheButtons) {
    auto& w = Open(2);
    for (const bool zoomed : {true, false}) {
        Choose(w.Panels->panel(1).Analysis, 2);
        Choose(w.Panels->panel(2).Meteogram, 0);
        // The flag is only set around the refresh and no real zoom is made. It goes back to 0
        // straight after, so the next pass starts unzoomed.
        XWin.ZoomedTF = zoomed ? -1 : 0;
        mnuRefresh_Click();
        XWin.ZoomedTF = 0;
        for (int p = 1; p <= 2; ++p) {
            const auto& c = w.Panels->panel(p);
            EXPECT_EQ(c.Analysis->currentText(), "") << p << zoomed;
            EXPECT_EQ(c.Meteogram->currentText(), "") << p << zoomed;
            if (zoomed) continue;
            EXPECT_FALSE(c.Config->isEnabled()) << p;
            EXPECT_FALSE(c.MeteoConfig->isEnabled()) << p;
            EXPECT_FALSE(c.Refresh->isEnabled()) << p;
        }
        // In the zoomed pass the choosers are blank but the stored choices remain, so they can be
        // shown again later; in the plain pass the choices are gone as well.
        EXPECT_EQ(XWin.PanelCode(1), zoomed ? 2 : 0);
        EXPECT_EQ(XWin.MeteoPos(2), zoomed ? 1 : 0);
        if (zoomed) {
            EXPECT_TRUE(w.Panels->panel(1).Config->isEnabled());
        }
    }
}

// During a live section the Stop button and the countdown are out of the way while a panel is
// analysed and back afterwards; once the update routine has given up Stop stays hidden.
TEST_F(SectionPanelsTest, APanelAnalysisDuringALiveSectionHidesStopAndTheCountdownMeanwhile) {
    auto& w = Open(2);
    QLabel* label = w.findChild<QLabel*>("Label2");
    ASSERT_NE(label, nullptr);
    std::vector<std::pair<bool, bool>> during;
    // Visibility is read from inside the analysis, the only moment at which both controls should
    // be hidden. The pair holds the Stop button first, then the countdown.
    XForm.GridX = [&](int16_t) { during.push_back({w.cmdStop->isVisible(), label->isVisible()}); };
    XWin.RealTimeSectionTF = -1;
    XViews.RealTimeButtonTF = -1;
    w.cmdStop->show();
    label->show();
    Choose(w.Panels->panel(1).Analysis, 2);
    EXPECT_EQ(during, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_TRUE(w.cmdStop->isVisible());
    EXPECT_TRUE(label->isVisible());

    // The two flags act separately: with this one at 0 Stop stays hidden after the analysis, while
    // the countdown comes back because the section is still live.
    XViews.RealTimeButtonTF = 0;
    Choose(w.Panels->panel(2).Analysis, 1);
    EXPECT_FALSE(w.cmdStop->isVisible());
    EXPECT_TRUE(label->isVisible());

    // With no live section the countdown is not shown again either.
    XWin.RealTimeSectionTF = 0;
    Choose(w.Panels->panel(1).Analysis, 1);
    EXPECT_FALSE(label->isVisible());
}

// With the skew-T beside the section, a panel's new analysis marks the selected sounding's
// column again, except on the picture of a batch run drawn without its titles.
TEST_F(SectionPanelsTest, TheSelectedColumnIsMarkedAgainUnlessABatchPictureHasNoTitles) {
    // The column is left unmarked only when a batch is done and its picture has no titles. Flags
    // use -1 for true.
    const struct {
        const char* what;
        int16_t batchDone, batchTitle;
        bool marked;
    } cases[] = {
        {"a section opened by the user", 0, 0, true},
        {"after a batch whose picture has titles", -1, -1, true},
        {"after a batch whose picture has none", -1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = Open(2);
        XView.WideSkewT = -1;
        // Sounding 2 is the selected one, so its column is the one looked at below.
        XInput.SoundingNum = 2;
        XWin.BatchDone = c.batchDone;
        XTitles.BatchTitle = c.batchTitle;
        // A deep copy, because the surface goes on drawing into its own image.
        const QImage before = w.surface().image().copy();
        // The recording GridX draws nothing, so a change in the column within the panel cannot
        // come from a contour fill.
        Choose(w.Panels->panel(2).Analysis, 2);
        ASSERT_EQ(analysed, (std::vector<int16_t>{2}));
        // The column's pixels inside the lower panel, against the picture before the choice.
        const platform::ImageSurface& s = w.surface();
        const QImage& after = s.image();
        const int x = int(std::lround(s.ToPixelXF(XDraw.PosX(2) / Screen.ws)));
        // Five pixels are left out at each end to keep the panel's borders out of the count.
        const int top = int(s.ToPixelYF(XDraw.PanelTop[2])) + 5, bottom = int(s.ToPixelYF(XDraw.PanelBottom[2])) - 5;
        ASSERT_GT(bottom - top, 20);
        int changed = 0;
        for (int y = top; y <= bottom; ++y) changed += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        // More than half of the rows must change, which allows for a line with gaps or one that
        // crosses lines already drawn. The unmarked case allows no change at all.
        if (c.marked) EXPECT_GT(changed, (bottom - top) / 2);
        else EXPECT_EQ(changed, 0);
        // Each case needs a fresh window. The form is unloaded and pending events are processed
        // first, and only then are the globals reset, so closing the old window cannot write into
        // the state of the next case.
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        ResetWindowWords();
        Reset();
    }
}

// A panel drawn again by its chooser first clears the strip above it where its title stands,
// before the panel is analysed.
TEST_F(SectionPanelsTest, APanelsAnalysisClearsItsTitleStripFirst) {
    Open(2);
    platform::RecordingSurface rec;
    // The drawing goes through a global surface pointer. The old one is kept and put back before
    // the first ASSERT, since the recorder is local and the pointer must not outlive it.
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &rec;
    std::size_t callsAtAnalysis = 0;
    // The number of calls recorded when the analysis starts marks the border between drawing
    // before it and drawing after it.
    XForm.GridX = [&](int16_t) { callsAtAnalysis = rec.calls().size(); };
    // The choice is set in the stored control set and PanelAnalyze is called directly, without
    // going through the widget's signal.
    XPanels.Panel[2].Analysis.ListIndex = 2;
    PanelAnalyze(2);
    Draw.DrawSurface = kept;
    const int y = XDraw.PanelTop[2];
    std::ostringstream line;
    // The strip is as wide as the diagram and reaches from 10 to 150 units above the panel's top.
    // The closing blank stops the last number from matching a longer one: "1850" would otherwise
    // also match "18500".
    line << "Line " << XDraw.GraphLeft << " " << y - 10 << " " << XDraw.GraphLeft + XDraw.base << " " << y - 150 << " ";
    const std::string strip = line.str();
    // Starts at the number of calls as the value for not found. The loop keeps the last match, so
    // the final check requires that even the last clearing of the strip came before the analysis.
    std::size_t at = rec.calls().size();
    for (std::size_t i = 0; i < rec.calls().size(); ++i)
        if (rec.calls()[i].rfind(strip, 0) == 0 && rec.calls()[i].find("FilledBox") != std::string::npos) at = i;
    ASSERT_LT(at, rec.calls().size()) << strip;
    EXPECT_LT(at, callsAtAnalysis);
}

TEST_F(SectionPanelsTest, TypedKeysChangeNoChooser) {
    auto& w = Open(2);
    // One chooser of each kind, in different panels, since both lists must ignore the keyboard.
    QComboBox* combos[] = {w.Panels->panel(1).Analysis, w.Panels->panel(2).Meteogram};
    Choose(combos[0], 2);
    Choose(combos[1], 3);
    analysed.clear();
    for (QComboBox* c : combos) {
        const int before = c->currentIndex();
        c->setFocus();
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_T}) {
            // The letter key needs its text as well, because an ordinary combo box searches its
            // list by the typed character and could jump to an entry such as "Theta".
            const QString text = k == Qt::Key_T ? "T" : "";
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
            QApplication::sendEvent(c, &press);
            QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
            QApplication::sendEvent(c, &release);
        }
        EXPECT_EQ(c->currentIndex(), before) << c->objectName().toStdString();
    }
    EXPECT_TRUE(analysed.empty());
    EXPECT_EQ(XWin.PanelCode(1), 2);
    // Index 3 chosen above, stored as position 4.
    EXPECT_EQ(XWin.MeteoPos(2), 4);
}

TEST_F(SectionPanelsTest, AnIntervalIsSavedAtOnceAndRedrawsOnlyAnOverlaidPanel) {
    auto& w = Open(2);
    const auto& p2 = w.Panels->panel(2);
    Choose(p2.Analysis, 1);  // Temperature, code 1
    ASSERT_EQ(XWin.PanelCode(2), 1);
    analysed.clear();
    overlayOnly.clear();
    const std::string file = SectionIntervalFileName("");
    // An interval file left from before is deleted, so finding one afterwards proves that the
    // click wrote it.
    std::filesystem::remove(file);

    prompts.answerText("3.5");
    p2.Config->click();
    EXPECT_FLOAT_EQ(XStore.XInterval(1), 3.5f);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(analysed.empty()) << "the unticked panel is not drawn again";
    // The value in memory is spoiled on purpose. Only a read from the file can bring back 3.5.
    XStore.XInterval(1) = 9;
    CrossSection_GetXIntervals("");
    EXPECT_FLOAT_EQ(XStore.XInterval(1), 3.5f) << "the file holds the new interval";

    // A cancelled dialog changes nothing.
    prompts.answerText(std::nullopt);
    p2.Config->click();
    EXPECT_FLOAT_EQ(XStore.XInterval(1), 3.5f);
    EXPECT_EQ(Words.MSG, "");

    // The ticked box draws the contours over the fill, without filling again.
    p2.Check->click();
    EXPECT_EQ(XWin.OverlayTF(2), -1);
    EXPECT_EQ(analysed, (std::vector<int16_t>{1}));
    // The flag was set during the call and is false again afterwards. If it stayed set, the next
    // ordinary analysis would also draw contours without a fill.
    EXPECT_EQ(overlayOnly, (std::vector<bool>{true}));
    EXPECT_FALSE(XAnal.OverlayOnly);
    // With the box ticked a new interval redraws the panel.
    prompts.answerText("2");
    p2.Config->click();
    // One call from ticking the box and one from the new interval.
    EXPECT_EQ(analysed.size(), 2u);

    // A ticked box on a panel without a parameter is only stored.
    analysed.clear();
    w.Panels->panel(1).Check->click();
    EXPECT_EQ(XWin.OverlayTF(1), -1);
    EXPECT_TRUE(analysed.empty());
}

TEST_F(SectionPanelsTest, TheMeteogramIntervalOfTheFirstItemEditsSlot117) {
    auto& w = Open(2);
    const auto& p1 = w.Panels->panel(1);
    Choose(p1.Meteogram, 0);
    analysed.clear();
    // Interval and colour are kept side by side for each slot. A known colour is put in first to
    // show that editing the interval leaves it alone.
    XStore.XColor(117) = 255;
    prompts.answerText("0.5");
    p1.MeteoConfig->click();
    EXPECT_EQ(prompts.asked().back().text.find("1 Km Wind Spd (kt)") != std::string::npos, true);
    EXPECT_FLOAT_EQ(XStore.XInterval(117), 0.5f);
    EXPECT_EQ(XStore.XColor(117), 255);
    // Unlike the interval of a parameter, this one causes a new drawing without the overlay box
    // being ticked.
    EXPECT_EQ(analysed, (std::vector<int16_t>{117})) << "the meteogram is drawn again";
    XStore.XInterval(117) = 9;
    CrossSection_GetXIntervals("");
    EXPECT_FLOAT_EQ(XStore.XInterval(117), 0.5f);
}

TEST_F(SectionPanelsTest, TheFileLineStandsUnderTheLowestPanelAtMost4200) {
    struct Case {
        int panels, bottom, lastTop, height, compare;
        int y;  // -1: nothing printed
    };
    // The line stands 330 units under the lowest edge. With several panels that edge is last top
    // plus height, at most 4200: 4200 + 330 = 4530, and 2100 + 1500 + 330 = 3930. With one panel
    // it is the diagram's bottom: 3970 + 330 = 4300. The single panel ending at 3400 gets no line,
    // and neither does compare mode.
    const Case cases[] = {
        {4, 4210, 3445, 765, 0, 4530},  // 3445 + 765 = 4210, capped to 4200
        {2, 4000, 2100, 1500, 0, 3930},
        {1, 3970, 0, 3700, 0, 4300},
        {1, 3400, 0, 3100, 0, -1},
        {2, 4000, 2100, 1500, 1, -1},
    };
    platform::RecordingSurface rec;
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &rec;
    Words.DataSet_s = "A.crx";
    Section.Description_s = "Along the river";
    for (const Case& c : cases) {
        // The recorder serves all the cases, so the calls of the case before are dropped;
        // otherwise an old file line would be found where none should be printed.
        rec.clearCalls();
        SectionView.SectionPanels = int16_t(c.panels);
        XDraw.GraphBottom = c.bottom;
        XDraw.PanelTop[size_t(c.panels)] = c.lastTop;
        XDraw.GraphHeight = c.height;
        XDraw.GraphLeft = 600;
        XWin.CompareX = int16_t(c.compare);
        FileTitle();
        std::string file, description;
        for (const std::string& call : rec.calls()) {
            if (call.find("\"File: A.crx\"") != std::string::npos) file = call;
            if (call.find("\"Along the river\"") != std::string::npos) description = call;
        }
        if (c.y < 0) {
            EXPECT_EQ(file, "") << c.panels << " " << c.bottom;
            continue;
        }
        // The left edge is 600 in each case, and the text starts 50 units further in, at 650.
        EXPECT_NE(file.find("at 650 " + std::to_string(c.y)), std::string::npos) << file;
        EXPECT_NE(description, "");
        EXPECT_EQ(description.find("at 650 " + std::to_string(c.y)), std::string::npos) << "one line lower";
    }
    // The compare flag and the surface pointer are global and are put back before the recorder
    // goes out of scope.
    XWin.CompareX = 0;
    Draw.DrawSurface = kept;
}

}  // namespace
}  // namespace velt::test
