// The readout boxes on a recording surface: the Diagram Data box read back at points placed by
// the forward transforms, its formats and dashes, the standard atmosphere without a sounding,
// the boxes' frames in both colour schemes and with vertical-wind data, the re-arming, and the
// floating height label.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/TimerPanel.h"
#include "mainwindow/TitleArea.h"
#include "diagram/FontPalette.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "diagram/WindProfile.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"

namespace velt {
namespace {

using test::PrintCall;

// The program keeps its state in globals, so both SetUp and TearDown clear the ones the readouts
// use; a test that touches another global, as the first one does with Screen and Index, puts it
// back itself.
class ReadoutsTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        MainWin = {};
        // Flags here are -1 for on and 0 for off.
        MainWin.ReadoutsOn = -1;
        MainView.Menus = MenuModel();
        Readout = {};
        Cursor = {};
        StandardLayout();
    }
    void TearDown() override {
        TimerPanel = {};
        // Either this flag or TimerPanel's silences the readouts, so one left set by a test would
        // make the next test's boxes come out empty.
        Load.ListingInProgress = 0;
        MainWin = {};
        Readout = {};
        Cursor = {};
        DiagramTest::TearDown();
    }
    // The text printed last at (x, y) of the screen.
    std::string At(double x, double y) const {
        // This word stands for "no text at that place"; the tests compare with it to show that a
        // row was left alone, which is not the same as a row printed as blanks.
        std::string text = "(nothing)";
        // The loop runs on after a match, so a row printed over gives its later text. Half a unit
        // of tolerance takes up the rounding of the recorded positions.
        for (const PrintCall& p : test::PrintCalls(screen))
            if (std::fabs(p.x - x) < 0.5 && std::fabs(p.y - y) < 0.5) text = p.text;
        return text;
    }
    // A colour as the recording writes it (six significant digits).
    static long Recorded(long rgb) { return std::lround(std::stod(test::Rec(static_cast<double>(rgb)))); }
    // Finds the print as At does, the last one winning, and gives -1 where nothing was printed.
    // Compare the result with Recorded(colour), since a colour of more than six digits loses its
    // last ones in the recording.
    long ColourAt(double x, double y) const {
        long c = -1;
        for (const PrintCall& p : test::PrintCalls(screen))
            if (std::fabs(p.x - x) < 0.5 && std::fabs(p.y - y) < 0.5) c = p.colour;
        return c;
    }
};


// A surface that keeps the top and the height of each text printed.
class TextBoxSurface : public platform::RecordingSurface {
public:
    using platform::RecordingSurface::RecordingSurface;
    void Print(const std::string& text, bool newLine) override {
        // The top is read before the base class prints, so it is where this text starts even when
        // printing moves the current position.
        texts.push_back({text, CurrentY(), TextHeight(text)});
        platform::RecordingSurface::Print(text, newLine);
    }
    struct Text {
        std::string text;
        double top, height;
    };
    std::vector<Text> texts;
};

// The sequencer's boxes over the data boxes keep their texts inside them with the large fonts
// of a maximised window: the step glyphs in their strip (215 to 340), nothing reaching the
// Parcel Data box below (450).
TEST_F(ReadoutsTest, TheSequencerBoxesKeepTheirTextsAboveTheDataBoxes) {
    TextBoxSurface s;
    s.Scale(0, 0, 6440, 4800);
    Draw.DrawSurface = &s;
    Index.NumVelts = 85;
    Index.SoundingNum = 3;
    for (const float ratio : {1.0f, 2.5f}) {
        SCOPED_TRACE(ratio);
        // The ratio has to be in place before SetFonts, which takes no argument and is called
        // again for each ratio.
        Screen.FontRatio = ratio;
        SetFonts();
        s.texts.clear();
        DrawTitleArea();
        ASSERT_FALSE(s.texts.empty());
        for (const auto& t : s.texts) {
            EXPECT_LE(t.top + t.height, DataBoxTop) << t.text;
            // Only texts that start at 215 or lower belong to the strip of the step glyphs; those
            // higher up need only clear the data boxes. The limit of 345 leaves 5 units of slack
            // below the strip's end at 340.
            if (t.top >= 215) {
                EXPECT_LE(t.top + t.height, 345) << t.text << " leaves the strip";
            }
        }
    }
    // The surface is a local of this test, so the shared pointer goes back to the fixture's screen
    // before the test ends.
    Draw.DrawSurface = &screen;
    Screen = {};
    Index = {};
}

// The x at which the Diagram Data box prints its values. The rows are offsets from kGridRow0: 175
// the pressure, 275 and 375 the height in metres and feet, 475 the height above ground, 675 the
// temperature, 975 to 1175 the adiabats and the mixing ratio.
constexpr double kGridValueX = 350;
constexpr double kGridRow0 = GridBoxTop;

// A round trip: PlaceState turns temperature and pressure into a point, and CursorGridData must
// turn the point back into the same pair. The pressure has to come back exactly, the temperature
// to within float rounding.
TEST_F(ReadoutsTest, TheDiagramDataBoxReadsBackThePointsTheDiagramPlaced) {
    const std::vector<double> pressures = {1000, 850, 700, 500, 300, 200};
    const std::vector<double> temps = {-60, -35, -10, 0, 15, 28};
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE("diagram type " + std::to_string(type));
        Cfg.DiagramType = static_cast<int16_t>(type);
        // The tephigram gets a wider temperature range, -40 to 70, and the x scale must follow it:
        // 70 - (-40) = 110 degrees over the width. It comes last in the list, so types 0 and 1
        // still run with the standard layout.
        if (type == 2) {
            Cfg.TempMin = -40, Cfg.TempMax = 70;
            Layout.TempScaleX = Layout.DiagWidth / 110;
        }
        for (double p : pressures)
            for (double T : temps) {
                const DiagramPoint at = PlaceState(T, p, "nullStable");
                // Without this a point that printed nothing could pass on the text of the point
                // before it.
                screen.clearCalls();
                CursorGridData(at.x, at.y);
                const std::string where = std::to_string(p) + " mb " + std::to_string(T) + " C";
                EXPECT_EQ(At(kGridValueX, kGridRow0 + 175), vb::Format(p, "0") + " mb  ") << where;
                // The literal is split after \xB0 because C is a hex digit too: written together,
                // the compiler would read \xB0C as one escape. The blanks at the end are part of
                // the printed text and are compared as well.
                EXPECT_EQ(At(kGridValueX, kGridRow0 + 675), vb::Format(T, "###0.0") + " \xB0" "C ") << where;
                EXPECT_EQ(Readout.CursorPres, static_cast<float>(p)) << where;
                EXPECT_FLOAT_EQ(Readout.CursorTemp, static_cast<float>(T)) << where;
            }
    }
}

TEST_F(ReadoutsTest, PressuresAreWrittenWithTheDigitsTheirSizeAllows) {
    // The decimals shrink as the pressure grows: four at 0.005, three at 0.05, two at 0.5, one at
    // 12.5 and none at 850. 49.96 still gets its one decimal and rounds up to 50.0. Halves go to
    // the even neighbour: 850.5 gives 850 but 851.5 gives 852.
    const struct {
        double p;
        const char* text;
    } cases[] = {{0.005, "0.0050"}, {0.05, "0.050"}, {0.5, "0.50"}, {12.5, "12.5"},
                 {49.96, "50.0"},   {850.5, "850"},   {851.5, "852"}, {1013.2, "1013"}};
    for (const auto& c : cases) EXPECT_EQ(ReadoutPressureText(c.p), c.text) << c.p;
}

TEST_F(ReadoutsTest, AboveTenMillibarsTheAdiabatsAndTheMixingRatioShowTheDash) {
    Cfg.MBLimit = 1;
    // 10 mb itself still shows the dash, so the limit is inclusive; 30 mb shows values again.
    const struct {
        double p;
        bool dashes;
    } cases[] = {{5, true}, {10, true}, {30, false}};
    for (const auto& c : cases) {
        const DiagramPoint at = PlaceState(-100, c.p, "nullStable");
        screen.clearCalls();
        CursorGridData(at.x, at.y);
        for (double row : {975.0, 1075.0, 1175.0}) {
            const std::string text = At(kGridValueX, kGridRow0 + row);
            // Two booleans are compared, so the test fails both when a dash is missing and when
            // one stands where a value belongs. The dash is padded with blanks, and the padding
            // counts.
            EXPECT_EQ(text == "-        ", c.dashes) << c.p << " mb, row " << row << ": " << text;
        }
        if (c.dashes) {
            EXPECT_EQ(ColourAt(kGridValueX, kGridRow0 + 975), Recorded(platform::QBColor(7)));
        }
    }
}

TEST_F(ReadoutsTest, TheCursorPointIsKeptWithTheBoxOffButNotInACompare) {
    const DiagramPoint at = PlaceState(12.3, 620, "nullStable");
    Cursor.CursorGridOn = 0;
    CursorGridData(at.x, at.y);
    EXPECT_EQ(Readout.CursorPres, 620);
    EXPECT_FLOAT_EQ(Readout.CursorTemp, 12.3f);
    EXPECT_EQ(At(kGridValueX, kGridRow0 + 675), "(nothing)");
    // The pressure goes out in the fill colour: nothing shows.
    EXPECT_EQ(ColourAt(kGridValueX, kGridRow0 + 175), Recorded(platform::QBColor(15)));
    // Cleared so that the 620 kept by the call before cannot pass for a value written in compare
    // mode; there the pressure must stay 0.
    Readout = {};
    Modes.CompareMode = -1;
    screen.clearCalls();
    CursorGridData(at.x, at.y);
    EXPECT_EQ(Readout.CursorPres, 0);
    EXPECT_TRUE(screen.calls().empty());
    // With the height scale the adiabat rows are left alone.
    Modes.CompareMode = 0;
    Cursor.CursorGridOn = -1;
    Cfg.VerticalMode_s = "KM";
    // No clearing is needed before this call, since the screen was just shown to be empty: what At
    // finds below comes from this call alone.
    CursorGridData(at.x, at.y);
    EXPECT_NE(At(kGridValueX, kGridRow0 + 675), "(nothing)");
    EXPECT_EQ(At(kGridValueX, kGridRow0 + 975), "(nothing)");
}

// While the batch processor draws and saves its pictures it lets the window's events run: a
// pointer resting over the diagram must not print its readouts into those pictures.
TEST_F(ReadoutsTest, WhileABatchRunDrawsThePointerPrintsNoReadouts) {
    LoadSample();
    const long n = Snd.PresLvl;
    // Builds by hand the list of level positions that the parcel readout searches. It counts from
    // 1 and holds whole units, so a pointer at LevelY(n / 2) lies exactly on level n / 2 and no
    // neighbour can be picked instead.
    PlotState.LevelY.redim(n);
    PlotState.LevelYCount = static_cast<int16_t>(n);
    PlotState.PlotCount = 1;
    for (long i = 1; i <= n; ++i) PlotState.LevelY(i) = vb::CLng(Skew(Snd.PRS(i), ""));
    const DiagramPoint at = PlaceState(12.3, 620, "nullStable");
    TimerPanel.TimerProcessing = -1;
    screen.clearCalls();
    CursorGridData(at.x, at.y);
    CursorDataVelt(at.x, PlotState.LevelY(n / 2));
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_EQ(Readout.CursorPres, 0);
    EXPECT_EQ(Readout.CursorLevel, 0);
    // Once the run is over the same pointer reads the diagram again.
    TimerPanel.TimerProcessing = 0;
    CursorGridData(at.x, at.y);
    CursorDataVelt(at.x, PlotState.LevelY(n / 2));
    EXPECT_EQ(Readout.CursorPres, 620);
    EXPECT_EQ(Readout.CursorLevel, n / 2);
    // The second half gives the first its meaning: the same two points do print and do pick a
    // level, so the silence before came from the flag and not from points outside the diagram.
    EXPECT_FALSE(screen.calls().empty());
}

// A long listing gives the windows their turn while the new file is read; the levels in memory
// are still the old sounding's, so the Parcel Data readout neither prints nor picks a level.
TEST_F(ReadoutsTest, WhileAListingReadsTheFileTheParcelReadoutStaysStill) {
    LoadSample();
    const long n = Snd.PresLvl;
    PlotState.LevelY.redim(n);
    PlotState.LevelYCount = static_cast<int16_t>(n);
    PlotState.PlotCount = 1;
    for (long i = 1; i <= n; ++i) PlotState.LevelY(i) = vb::CLng(Skew(Snd.PRS(i), ""));
    // Only this flag differs between the two calls below; the pointer and the levels stay the
    // same.
    Load.ListingInProgress = -1;
    screen.clearCalls();
    CursorDataVelt(100, PlotState.LevelY(n / 2));
    EXPECT_TRUE(screen.calls().empty());
    EXPECT_EQ(Readout.CursorLevel, 0);
    Load.ListingInProgress = 0;
    CursorDataVelt(100, PlotState.LevelY(n / 2));
    EXPECT_EQ(Readout.CursorLevel, n / 2);
    EXPECT_FALSE(screen.calls().empty());
}

TEST_F(ReadoutsTest, WithoutASoundingTheHeightsComeFromTheStandardAtmosphere) {
    Snd.ElevM = 300;
    const float y = Skew(500, "nullStable");
    CursorGridData(2000, y);
    // 500 mb lies at 5574.4 m (18,288.7 ft) in the standard atmosphere.
    EXPECT_EQ(At(kGridValueX, kGridRow0 + 275), "5,574 m  ");
    EXPECT_EQ(At(kGridValueX, kGridRow0 + 375), "18,289 ft  ");
    // Above ground the station's 300 m come off: 5574.4 - 300 = 5274.4, written as 5,274.
    EXPECT_EQ(At(kGridValueX, kGridRow0 + 475), "5,274 m  ");
    EXPECT_EQ(Readout.CursorHgtAGL, 5274);
}

TEST_F(ReadoutsTest, HeightsFollowTheLevelsOnTheScreen) {
    SmallSounding({1000, 850, 700}, {0, 5000, 10000});
    Snd.ElevM = 0;
    PlotState.LevelYCount = 0;  // rebuilt from the levels' pressures
    // The levels' y as the rebuilt list holds them, to the whole unit.
    const double y1000 = vb::CLng(Skew(1000, "")), y850 = vb::CLng(Skew(850, "")), y700 = vb::CLng(Skew(700, ""));
    // On a level its own height is given, and between two levels the height runs linearly with y:
    // halfway from 5000 to 10000 ft is 7500 ft, or 2286 m. Below the lowest level the bottom
    // layer's slope goes on: one layer's depth under 0 ft gives -5000 ft, or -1524 m.
    const struct {
        double y;
        double feet;
    } cases[] = {{y850, 5000}, {(y850 + y700) / 2, 7500}, {y1000 + (y1000 - y850), -5000}};
    for (const auto& c : cases) {
        screen.clearCalls();
        CursorGridData(2000, c.y);
        EXPECT_NEAR(Readout.CursorHgtMSL, c.feet * 0.3048, 0.01) << c.y;
    }
}

TEST_F(ReadoutsTest, TheBoxesMoveAndGrowForVerticalWindData) {
    // A name is what marks a sounding as open; the station data itself is not needed for the
    // frames and labels.
    Snd.VELTNAME = "W.RAW";
    for (int16_t w : {0, -1}) {
        Snd.WindWFlag = w;
        screen.clearCalls();
        CursorGridLabels();
        CursorDataLabels();
        const auto lines = test::LineCalls(screen);
        ASSERT_FALSE(lines.empty());
        // The first outline of each box.
        EXPECT_EQ(lines.front().y1, w ? 2450 : 2350);
        bool tall = false;
        // Each outline that starts at DataBoxTop overwrites the verdict, so the last one decides.
        // True means the height expected for this pass, 1900 with vertical wind and 1800 without,
        // not just the taller box.
        for (const auto& l : lines)
            if (l.y1 == DataBoxTop && l.shape == "Box") tall = l.y2 == DataBoxTop + (w ? 1900 : 1800);
        EXPECT_TRUE(tall);
        const auto texts = test::Texts(screen);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("Vwnd:")), w ? 1 : 0);
    }
    // With an overlay drawn the Parcel Data area is only blanked, 1825 high.
    MainWin.OverlaysLeft = 4;
    screen.clearCalls();
    CursorDataLabels();
    const auto lines = test::LineCalls(screen);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].shape, "FilledBox");
    EXPECT_EQ(lines[0].y2, DataBoxTop + 1825);
}

TEST_F(ReadoutsTest, TitleBarsFollowTheColourScheme) {
    const struct {
        double screenColour;
        long grid, data;
    } cases[] = {{15, platform::RGB(236, 245, 249), platform::RGB(236, 245, 249)},
                 {0, platform::QBColor(2), platform::QBColor(1)}};
    for (const auto& c : cases) {
        Pgm.ScreenColor = c.screenColour;
        // The scheme follows ScreenColor only through this call, so it must come after the
        // assignment and before the boxes are drawn.
        ReverseColors();
        screen.clearCalls();
        CursorGridLabels();
        CursorDataLabels();
        std::vector<long> bars;
        // A title bar is known by its shape alone, a filled box 150 high. The bars come in the
        // order of the two calls above, the Diagram Data box's first.
        for (const auto& l : test::LineCalls(screen))
            if (l.shape == "FilledBox" && l.y2 - l.y1 == 150) bars.push_back(l.colour);
        EXPECT_EQ(bars, (std::vector<long>{Recorded(c.grid), Recorded(c.data)})) << c.screenColour;
    }
}

TEST_F(ReadoutsTest, SetupRearmsAndRedrawsOnlyWhatItShould) {
    // Locked: the readouts are re-armed and nothing is drawn.
    Snd.VELTNAME = "A.RAW";
    MainWin.CursorLocked = -1;
    CursorSetup();
    EXPECT_EQ(Readout.CursorActive, -1);
    EXPECT_TRUE(screen.calls().empty());
    // No sounding: the Diagram Data box alone.
    MainWin.CursorLocked = 0;
    Snd.VELTNAME.clear();
    CursorSetup();
    auto texts = test::Texts(screen);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Diagram Data"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Parcel Data"), texts.end());
    // Compare mode: not even re-armed.
    Readout.CursorActive = 0;
    Modes.CompareMode = -1;
    CursorSetup();
    EXPECT_EQ(Readout.CursorActive, 0);
}

TEST_F(ReadoutsTest, TheWindComponentTephigramAndTheDraggedValueStayReadable) {
    // The tephigram of the wind-component display gives no pressure: the row says so.
    Cfg.DiagramType = 2;
    MainWin.UVWdisplay = -1;
    CursorGridData(2000, 2000);
    EXPECT_EQ(At(kGridValueX, kGridRow0 + 175), "-- mb  ");
    // A dragged temperature is highlighted in a colour other than the box's fill.
    Cfg.DiagramType = 1;
    MainWin.UVWdisplay = 0;
    // The display is back to a plain diagram with a sounding of three levels, whose middle one,
    // 850 mb, the pointer will rest on.
    SmallSounding({1000, 850, 700}, {0, 5000, 10000});
    PlotState.LevelY.redim(3);
    PlotState.LevelYCount = 3;
    PlotState.PlotCount = 1;
    for (long i = 1; i <= 3; ++i) PlotState.LevelY(i) = vb::CLng(Skew(Snd.PRS(i), ""));
    // The two settings go together: an edit is under way, and "TT" says that the temperature is
    // the curve being dragged.
    Readout.InteractiveEdit = -1;
    Readout.CursorCurve_s = "TT";
    for (double paper : {15.0, 0.0}) {
        Pgm.ScreenColor = paper;
        ReverseColors();
        screen.clearCalls();
        CursorDataVelt(2000, PlotState.LevelY(2));
        // Row 575 of the Parcel Data box holds the temperature. Row 175, checked below, is not
        // being dragged and must keep another colour, so that the highlight marks one value and
        // not the whole box.
        const long dragged = ColourAt(GridBoxLeft + 10 + 350, DataBoxTop + 575);
        EXPECT_EQ(dragged, Recorded(paper == 15 ? platform::QBColor(4) : platform::QBColor(12))) << paper;
        EXPECT_NE(dragged, Recorded(platform::QBColor(Draw.BackColorNum))) << paper;
        EXPECT_NE(ColourAt(GridBoxLeft + 10 + 350, DataBoxTop + 175), dragged) << paper;
    }
}

TEST_F(ReadoutsTest, TheParcelRowsAtTheEndsInBothHeightModesAndWithoutLevels) {
    LoadSample();
    const long n = Snd.PresLvl;
    PlotState.LevelY.redim(n);
    PlotState.LevelYCount = static_cast<int16_t>(n);
    PlotState.PlotCount = 1;
    for (long i = 1; i <= n; ++i) PlotState.LevelY(i) = vb::CLng(Skew(Snd.PRS(i), ""));
    // The value column of the Parcel Data box. The rows used below are offsets from DataBoxTop:
    // 175 the first, 275 the height, 475 the departure, 1225 the lapse rate, 1325 Tmax, 1475 a
    // wind row.
    const double X = GridBoxLeft + 10 + 350;
    // Above the top level: the top level, its layer, and no lapse rate or Tmax beyond it.
    CursorDataVelt(2000, PlotState.LevelY(n) - 200);
    EXPECT_EQ(Readout.CursorLevel, n);
    // The two rows are printed as blanks and not skipped, which wipes the values of an earlier
    // pointer position; a skipped row would read "(nothing)" here.
    EXPECT_EQ(At(X, DataBoxTop + 1225), std::string(10, ' '));
    EXPECT_EQ(At(X, DataBoxTop + 1325), std::string(9, ' '));
    // At a level inside: both rows filled.
    const long k = n / 2;
    screen.clearCalls();
    CursorDataVelt(2000, PlotState.LevelY(k));
    EXPECT_NE(At(X, DataBoxTop + 1225).find(" \xB0" "C/km"), std::string::npos) << At(X, DataBoxTop + 1225);
    // Heights above ground take off the station elevation; the departure row stays.
    const std::string msl = At(X, DataBoxTop + 275), departure = At(X, DataBoxTop + 475);
    Cfg.HeightMode_s = "AGL";
    screen.clearCalls();
    CursorDataVelt(2000, PlotState.LevelY(k));
    EXPECT_EQ(At(X, DataBoxTop + 275),
              vb::Format(vb::CLng((Analysis.LvlHgt(k) - Snd.ElevF) * 0.3048), "###,##0") + " m  ");
    // Shows that the sample's station elevation really changes the text; if it were 0 the check
    // above would pass without the mode being applied.
    EXPECT_NE(At(X, DataBoxTop + 275), msl);
    EXPECT_EQ(At(X, DataBoxTop + 475), departure);
    // Winds without pressure levels: only the wind rows.
    WindProfile.WindPlotY.redim(Snd.WindLvl);
    // The winds lie 100 units apart, the first at 3900 and the second at 3800, so the pointer at
    // 3900 is on wind 1.
    for (long i = 1; i <= Snd.WindLvl; ++i) WindProfile.WindPlotY(i) = 4000 - 100 * static_cast<int32_t>(i);
    Snd.PresLvl = 0;
    screen.clearCalls();
    CursorDataVelt(2000, 3900);
    EXPECT_EQ(At(X, DataBoxTop + 175), "(nothing)");
    EXPECT_NE(At(X, DataBoxTop + 1475), "(nothing)");
    EXPECT_EQ(Readout.TrackedWindLevel, 1);
}

TEST_F(ReadoutsTest, ThePointerPicksTheTemperatureOrTheDewPoint) {
    SmallSounding({1000, 850, 700}, {0, 5000, 10000});
    Snd.TMP(2) = 20;
    Snd.DPT(2) = 0;
    // CursorTTorTD is given only an x; the level whose two curves it compares is this one.
    Readout.TrackedLevel = 2;
    const double xT = PlaceState(20, 850).x, xTd = PlaceState(0, 850).x;
    // A pointer near a curve, on either side of it, picks that curve. Exactly halfway the
    // temperature wins, while 10 units to the side of the middle picks neither. With the dew-point
    // lines off the temperature is picked even at the dew point's own x.
    const struct {
        const char* what;
        double x;
        int16_t tdLines;
        const char* curve;
    } cases[] = {{"on the temperature", xT + 30, 1, "TT"}, {"on the dew point", xTd - 40, 1, "TD"},
                 {"far from both", (xT + xTd) / 2 + 10, 1, ""}, {"just between", (xT + xTd) / 2, 1, "TT"},
                 {"no dew-point line", xTd, 0, "TT"}};
    for (const auto& c : cases) {
        Cfg.TdLines = c.tdLines;
        CursorTTorTD(c.x);
        EXPECT_EQ(Readout.CursorCurve_s, c.curve) << c.what;
    }
}

TEST_F(ReadoutsTest, TheShortMessageHasTheOkButtonAloneAndKeepsItsWords) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    // The answer has to be queued before the question comes; InfoBoxx must then hand it on in
    // Words.MsgAnswer.
    prompts.answer(1);
    Words.MSG = "Image has been saved to your ClipBoard";
    Words.MsgTitle = "VELT";
    InfoBoxx();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "MsgBox");
    EXPECT_EQ(prompts.asked()[0].text, "Image has been saved to your ClipBoard");
    EXPECT_EQ(prompts.asked()[0].title, "VELT");
    // Style 0 is the message box with OK alone and no icon.
    EXPECT_EQ(prompts.asked()[0].style, 0);
    EXPECT_EQ(Words.MsgAnswer, 1);
    EXPECT_EQ(Words.MSG, "Image has been saved to your ClipBoard");
    EXPECT_EQ(Words.MsgTitle, "VELT");
}

TEST_F(ReadoutsTest, TheFloatingLabelShowsWhatLiesUnderThePointer) {
    Snd.ElevM = 200;
    Readout.MouseX = 2000;
    Cfg.MBLimit = 10;
    Readout.MouseY = Skew(49.96f, "nullStable");
    FloatingBoxer();
    // A reference to the live label, not a copy, so the checks after each later FloatingBoxer see
    // what that call left.
    const WindowLabel& l = Readout.InfoInter;
    ASSERT_TRUE(l.Visible);
    EXPECT_EQ(l.Caption.substr(0, l.Caption.find('\r')), "50.0 mb");
    // Carriage returns part the lines, so three of them make four lines. The compare over the wind
    // column below loses the AGL line and the temperature, which leaves two lines and one return.
    EXPECT_EQ(std::count(l.Caption.begin(), l.Caption.end(), '\r'), 3) << l.Caption;
    EXPECT_NE(l.Caption.find(" m AGL"), std::string::npos);
    EXPECT_EQ(Readout.FloatBoxShown, -1);
    EXPECT_EQ(l.BackColor, platform::RGB(240, 255, 255));
    // A comparison shown: no AGL line; over the wind column: no temperature.
    Modes.CompareMode = -1;
    Readout.MouseX = Layout.DiagLeft + Layout.DiagWidth + 100;
    FloatingBoxer();
    EXPECT_EQ(l.Caption.find("AGL"), std::string::npos) << l.Caption;
    EXPECT_EQ(std::count(l.Caption.begin(), l.Caption.end(), '\r'), 1) << l.Caption;
    // Exactly on the bottom the label still shows, above the pointer; below it hides.
    Modes.CompareMode = 0;
    Readout.MouseX = 2000;
    Readout.MouseY = Layout.DiagBottom;
    FloatingBoxer();
    EXPECT_TRUE(l.Visible);
    // The label stands 200 units above and 200 to the right of the pointer: 2000 + 200 = 2200.
    EXPECT_EQ(l.Top, Layout.DiagBottom - 200);
    EXPECT_EQ(l.Left, 2200);
    Readout.MouseY = Layout.DiagBottom + 1;
    FloatingBoxer();
    EXPECT_FALSE(l.Visible);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

class LockMarkerTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        MainWin = {};
        Readout = {};
        Cursor = {};
        // A width scale other than 1 lets the tests tell a scaled x from an unscaled one.
        Screen.ws = 1.25f;
    }
    void TearDown() override {
        MainWin = {};
        Readout = {};
        Cursor = {};
        DiagramTest::TearDown();
    }
    platform::ScriptedPrompts prompts;
    // Declared after prompts because it refers to them: it is built after them and destroyed
    // first.
    platform::ScopedPrompts scoped{prompts};
};

// The question comes when the Diagram Data box is on, or when the Parcel Data box is on with no
// overlay in its place (OverlaysLeft 5; 4 means that one is drawn). "EXIT" in Words.MSG holds the
// question back and is used up by the call.
TEST_F(LockMarkerTest, TheMarkerAsksToLockOnlyWhenABoxShowsValues) {
    struct Case {
        const char* name;
        const char* msg;
        int16_t grid, data, overlays;
        int answer;  // 0: no question
        int16_t locked;
    };
    const Case cases[] = {
        {"Yes locks the readouts at the point", "", -1, -1, 5, platform::answer::Yes, -1},
        {"No leaves them free", "", -1, 0, 5, platform::answer::No, 0},
        {"the Parcel Data box alone asks too", "", 0, -1, 5, platform::answer::Yes, -1},
        {"both boxes off: no question", "", 0, 0, 5, 0, 0},
        {"Parcel Data over an overlay: no question", "", 0, -1, 4, 0, 0},
        {"EXIT: the marker alone", "EXIT", -1, -1, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the case's own settings, since it would wipe OverlaysLeft; it
        // also frees a lock the case before has set.
        MainWin = {};
        Readout = {};
        Words.MSG = c.msg;
        Cursor.CursorGridOn = c.grid;
        Cursor.CursorDataOn = c.data;
        MainWin.OverlaysLeft = c.overlays;
        prompts.clear();
        if (c.answer) prompts.answer(c.answer);
        screen.clearCalls();
        DrawArrow(2000, 1500);
        // Shaft, head and the arc over the head's outline, all at the point.
        const std::vector<std::string> circles = test::CallsOf(screen, "Circle");
        ASSERT_EQ(circles.size(), 3u);
        // rfind from position 0 tests how the line begins. The blank after the radius keeps r=170
        // from matching a longer number.
        EXPECT_EQ(circles[0].rfind("Circle 2000 1500 r=170 ", 0), 0u) << circles[0];
        EXPECT_EQ(circles[1].rfind("Circle 2000 1500 r=110 ", 0), 0u) << circles[1];
        EXPECT_EQ(prompts.asked().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(prompts.asked()[0].title, "Mouse Cursor");
            EXPECT_EQ(prompts.asked()[0].text, "Do you want to Lock the Diagram Data display values?");
        }
        EXPECT_EQ(MainWin.CursorLocked, c.locked);
        if (c.locked) {
            // The locked x is kept multiplied by the width scale, 2000 * 1.25 = 2500, while y is
            // kept as it was given.
            EXPECT_FLOAT_EQ(Readout.LockX, 2000 * 1.25f);
            EXPECT_FLOAT_EQ(Readout.LockY, 1500);
        }
        if (std::string(c.msg) == "EXIT") {
            EXPECT_EQ(Words.MSG, "");
        }
    }
}

TEST_F(LockMarkerTest, OnThePrinterTheMarkerIsBlackAndNothingIsAsked) {
    test::RecordingPrinter printer;
    StartPrinting(printer);
    Cursor.CursorGridOn = -1;
    MainWin.OverlaysLeft = 5;
    DrawArrow(2000, 1550);
    // The printer is a local object, so printing is switched off and the pointer dropped as soon
    // as the marker is drawn.
    Draw.PrintFlag = 0;
    Draw.Printer = nullptr;
    const std::vector<std::string> circles = test::CallsOf(printer.page, "Circle");
    ASSERT_EQ(circles.size(), 3u);
    // The blanks on both sides make the whole colour match, not just the start of a longer number.
    const std::string black = " c=" + test::Rec(static_cast<double>(ResolveColor(0))) + " ";
    for (const std::string& c : circles) EXPECT_NE(c.find(black), std::string::npos) << c;
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());
}

TEST_F(LockMarkerTest, APrintoutOfLockedReadoutsShowsTheirValuesAndTheMarkerAtTheLockedPoint) {
    // LockMarkerTest's own SetUp sets no layout, and the values read at the locked point need one.
    StandardLayout();
    Cursor.CursorGridOn = -1;
    MainWin.ReadoutsOn = -1;
    MainWin.OverlaysLeft = 5;
    Readout.LockX = 2500;
    Readout.LockY = 1500;
    for (const int16_t locked : {0, -1}) {
        SCOPED_TRACE(locked);
        MainWin = {};
        MainWin.ReadoutsOn = -1;
        MainWin.CursorLocked = locked;
        test::RecordingPrinter printer;
        StartPrinting(printer);
        PrintLockedReadouts(true);
        Draw.PrintFlag = 0;
        Draw.Printer = nullptr;
        const std::vector<std::string> circles = test::CallsOf(printer.page, "Circle");
        const std::vector<std::string> texts = test::Texts(printer.page);
        // Without a lock PrintLockedReadouts must leave the page empty, with neither a marker nor
        // a box.
        if (!locked) {
            EXPECT_TRUE(circles.empty());
            EXPECT_TRUE(texts.empty());
            continue;
        }
        // The printed diagram lies 50 lower: the marker and the values are those of that point.
        ASSERT_EQ(circles.size(), 3u);
        for (const std::string& c : circles) EXPECT_EQ(c.rfind("Circle 2500 1550 ", 0), 0u) << c;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Diagram Data"), texts.end());
        // The expected text is worked out from the moved point, y 1550, and not from the stored
        // 1500; a readout that forgot the shift would print the pressure of a spot 50 units away
        // from the marker.
        const std::string pressure = ReadoutPressureText(UnSkew(1550)) + " " + Pgm.PressureUnits_s + "  ";
        EXPECT_NE(std::find(texts.begin(), texts.end(), pressure), texts.end()) << pressure;
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_TRUE(test::CallsOf(screen, "Circle").empty());
    }
}

}  // namespace
}  // namespace velt
