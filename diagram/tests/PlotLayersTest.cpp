// The plot layers the diagram build draws itself: the ranges fitted to the sounding and the
// traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/Adiabats.h"
#include "analysis/ProfileLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "diagram/WindSymbol.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Colors.h"

namespace velt {
namespace {

class PlotLayersTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        StandardLayout();
    }
};

TEST_F(PlotLayersTest, TheTopPressureIsTheSoundingsTopRoundedToAPlottingValue) {
    struct Case {
        float top;
        float expected;
    };
    for (const Case c : {Case{287, 250}, Case{830.5f, 830}, Case{846, 840}, Case{7, 5}, Case{3, 1}, Case{0.5f, 0.1f}}) {
        SmallSounding({1000, c.top}, {0, 30000});
        SetMBLevel();
        EXPECT_EQ(Cfg.MBLimit, c.expected) << c.top;
        EXPECT_EQ(PlotState.SavedMBlimit, c.expected);
    }
    // The wind-only display reaches the top merged level, which may carry only a wind.
    SmallSounding({1000, 900}, {0, 3200});
    Layout.WindOnlyDiagram = -1;
    Snd.WindLvl = 1;
    Snd.HGT.redim(1);
    Analysis.AllLvl = 3;
    Analysis.AllPRS.redim(3);
    Analysis.AllPRS(3) = 287;
    SetMBLevel();
    EXPECT_EQ(Cfg.MBLimit, 250);
    Layout.WindOnlyDiagram = 0;

    // A top far below the highest wind goes one plotting step higher; a wind near the ground
    // leaves it.
    Layout.WindOnlyDiagram = 0;
    struct WindCase {
        double windM;
        float expected;
    };
    for (const WindCase c : {WindCase{0, 900}, WindCase{15000, 890}}) {
        SmallSounding({1000, 900}, {0, 3200});
        Snd.WindLvl = 1;
        Snd.HGT.redim(1);
        Snd.HGT(1) = c.windM;
        SetMBLevel();
        EXPECT_EQ(Cfg.MBLimit, c.expected) << c.windM;
    }
    Snd.WindLvl = 0;

    // The tephigram always reaches 100 mb; a zoomed diagram keeps its top.
    Cfg.DiagramType = 2;
    SetMBLevel();
    EXPECT_EQ(Cfg.MBLimit, 100);
    Modes.Zoomed = -1;
    Cfg.MBLimit = 300;
    SetMBLevel();
    EXPECT_EQ(Cfg.MBLimit, 300);
}

TEST_F(PlotLayersTest, TheAutomaticTemperatureRangeStartsFromTheSurfaceTemperature) {
    struct Case {
        float surface;
        float min, max;
    };
    // On the emagram the first range is 10 (surface / 10 + 0.5, halves to even) and 10 below
    // it; it moves right by 10 while the warmest level (with 2 degrees of room) does not fit.
    for (const Case c : {Case{23, 20, 30}, Case{25, 20, 30}, Case{10, 10, 20}, Case{30, 30, 40},
                         Case{20, 20, 30},  // starts 10..20 (2.5 -> 2), 22 does not fit
                         Case{0, 0, 10}}) {  // starts -10..0 (0.5 -> 0), 2 does not fit
        SmallSounding({1000, 950}, {0, 1500});
        Snd.TMP(1) = Snd.TMP(2) = c.surface;
        Snd.DPT(1) = Snd.DPT(2) = c.surface;
        Cfg.DiagramType = 0;
        AutoTetmp();
        EXPECT_EQ(Cfg.TempMin, c.min) << c.surface;
        EXPECT_EQ(Cfg.TempMax, c.max) << c.surface;
        EXPECT_FLOAT_EQ(Layout.TempScaleX, Layout.DiagWidth / (Cfg.TempMax - Cfg.TempMin));
    }
    // The first range itself: 10 times (surface / 10 + 0.5) rounded, halves to even, and 10
    // below it. Seen on a skew-T whose top lies below every level, where nothing is measured
    // and the fit keeps it; the skew-T's margin then moves it 10 to the right.
    Cfg.MBLimit = 1050;
    Cfg.ThermoFog = 0;  // no room for the analysis boxes
    for (const Case c : {Case{23, 20, 30}, Case{20, 10, 20}, Case{10, 10, 20}, Case{30, 30, 40}, Case{0, -10, 0}}) {
        SmallSounding({1000, 950}, {0, 1500});
        Snd.TMP(1) = c.surface;
        Cfg.DiagramType = 1;
        AutoTetmp();
        EXPECT_EQ(Cfg.TempMin, c.min + 10) << c.surface;
        EXPECT_EQ(Cfg.TempMax, c.max + 10) << c.surface;
    }

    // A cold upper profile widens the range to the left, never below -130; a warm one moves it
    // right until its right end reaches 100.
    Cfg.MBLimit = 100;
    Cfg.DiagramType = 0;
    SmallSounding({1000, 500}, {0, 18000});
    Snd.TMP(1) = 0;
    Snd.DPT(2) = -200;
    AutoTetmp();
    EXPECT_EQ(Cfg.TempMin, -130);
    SmallSounding({1000, 950}, {0, 1500});
    Snd.TMP(1) = Snd.DPT(1) = 40;
    Snd.TMP(2) = Snd.DPT(2) = 150;
    AutoTetmp();
    EXPECT_EQ(Cfg.TempMax, 100);
    EXPECT_EQ(Cfg.TempMin, 40);  // held by the coolest value, 40 at the surface
    // A high skew-T whose warm end would crowd the right edge becomes an emagram.
    Cfg.AutoHighAltEmagram = -1;
    Cfg.MBLimit = 50;
    Cfg.DiagramType = 1;
    SmallSounding({1000, 30}, {0, 80000});
    Snd.TMP(1) = Snd.DPT(1) = 29;  // nine tenths across the first range, 20..30
    AutoTetmp();
    EXPECT_EQ(Cfg.DiagramType, 0);
    Cfg.DiagramType = 1;
    Snd.TMP(1) = Snd.DPT(1) = 22;
    AutoTetmp();
    EXPECT_EQ(Cfg.DiagramType, 1);

    // The tephigram's range is fixed, and so is its top.
    Cfg.DiagramType = 2;
    AutoTetmp();
    SetMBLevel();
    EXPECT_EQ(Cfg.TempMin, -40);
    EXPECT_EQ(Cfg.TempMax, 70);
    EXPECT_EQ(Cfg.MBLimit, 100);
    // A forecast sounding drawn over the diagram keeps the ranges of the first.
    Cfg.DiagramType = 0;
    Display.ForecastOverlay = -1;
    AutoTetmp();
    EXPECT_EQ(Cfg.TempMin, -40);
}

TEST_F(PlotLayersTest, TracesLeaveGapsAtMissingDewPointsAndMarkThem) {
    SmallSounding({1000, 900, 800, 700}, {0, 3200, 6500, 10000});
    for (long i = 1; i <= 4; ++i) {
        Snd.TMP(i) = static_cast<float>(20 - 8 * i);
        Snd.DPT(i) = static_cast<float>(10 - 8 * i);
    }
    Snd.DPT(3) = 999.9f;
    Cfg.TdLines = 2;
    Cfg.TTdDots = 0;
    Cfg.TempTraceColor = 255;
    Cfg.DewTraceColor = 65280;
    PlotSounding(12, 0, "NO", 0, 0);
    long temperature = 0, dew = 0;
    for (const test::LineCall& l : test::LineCalls(screen)) {
        temperature += l.colour == 255 ? 1 : 0;
        dew += l.colour == 65280 ? 1 : 0;
    }
    EXPECT_EQ(temperature, 3);
    EXPECT_EQ(dew, 1);  // 1000-900 only: the missing 800 mb value takes both its segments
    EXPECT_EQ(test::Texts(screen), std::vector<std::string>{"m"});
    ASSERT_EQ(PlotState.LevelYCount, 4);
    EXPECT_EQ(PlotState.LevelY(2), vb::CLng(Skew(900, "")));
    EXPECT_EQ(PlotState.PlottingBusy, 0);
}

// The pressure labels printed left of the frame, in order.
std::vector<std::string> IsobarLabels(const platform::RecordingSurface& s) {
    std::vector<std::string> out;
    for (const std::string& t : test::Texts(s))
        if (!t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.')) out.push_back(t);
    return out;
}

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST_F(PlotLayersTest, TheIsobarGridLabelsTheStandardPressuresAndTheDecadesOfAHighDiagram) {
    SetFonts();
    PlotScaleLines(0, Layout.DiagLeft);
    // The bottom's 1050 would stand over 1000 on so high a diagram: it gives way to the standard level.
    EXPECT_EQ(IsobarLabels(screen),
              (std::vector<std::string>{"1000", "900", "800", "700", "600", "500", "400", "300", "200", "100"}));
    EXPECT_EQ(Layout.DiagLeft, 1300);
    EXPECT_EQ(PlotState.IsobarY.ubound(), 10);  // the bottom has a tick only, no line

    // With every mandatory level the lines of 925, 850, 250 and 150 mb come in before the
    // next standard pressure above them.
    screen.clearCalls();
    Cfg.AllTTAALines = -1;
    PlotScaleLines(0, Layout.DiagLeft);
    // 900 stands too close above 925 to carry its figures.
    EXPECT_EQ(IsobarLabels(screen), (std::vector<std::string>{"1000", "925", "850", "800", "700", "600", "500",
                                                              "400", "300", "250", "200", "150", "100"}));
    EXPECT_EQ(PlotState.IsobarY.ubound(), 14);
    Cfg.AllTTAALines = 0;

    // A top of 0.1 mb: every line of the three decades carries its label but 7 and 9 of each.
    screen.clearCalls();
    Cfg.MBLimit = 0.1f;
    PlotScaleLines(0, Layout.DiagLeft);
    std::vector<std::string> decades;
    for (const std::string& t : IsobarLabels(screen))
        if (t == "1000") break;  // the standard pass begins at the bottom
        else decades.push_back(t);
    EXPECT_EQ(decades, (std::vector<std::string>{".1", ".2", ".3", ".4", ".5", ".6", ".8", "1", "2", "3", "4", "5",
                                                 "6", "8", "10", "20", "30", "40", "50", "60", "80"}));
}

TEST_F(PlotLayersTest, TheIsobarAfterAFloorEndingIn50IsDrawnOnlyInsideTheDiagram) {
    SetFonts();
    auto drawnAt = [&](double P) {
        const int16_t y = vb::CInt(Skew(P, ""));
        for (long i = 1; i <= PlotState.IsobarY.ubound(); ++i)
            if (PlotState.IsobarY(i) == y) return true;
        return false;
    };
    // 250 mb: the pass runs down to 300 mb and the 250 line follows it.
    Cfg.MBLimit = 250;
    PlotScaleLines(0, Layout.DiagLeft);
    EXPECT_EQ(PlotState.IsobarFloor, 300);
    EXPECT_TRUE(drawnAt(250));
    EXPECT_TRUE(Has(IsobarLabels(screen), "250"));
    // 750 mb: the pass steps by 50 down to 750; the line of 700 mb would lie above the top.
    screen.clearCalls();
    Cfg.MBLimit = 750;
    PlotScaleLines(0, Layout.DiagLeft);
    EXPECT_TRUE(drawnAt(750));
    EXPECT_FALSE(drawnAt(700));
}

TEST_F(PlotLayersTest, TheWindProfileGetsOnlyTheLabelsAndTheTephigramItsStripOfIsobars) {
    SetFonts();
    auto across = [&](double from, double to) {
        long n = 0;
        for (const test::LineCall& l : test::LineCalls(screen))
            n += l.y1 == l.y2 && std::abs(l.x1 - from) < 0.5 && std::abs(l.x2 - to) < 0.5 ? 1 : 0;
        return n;
    };
    const std::vector<std::string> standard{"1000", "900", "800", "700", "600", "500", "400", "300", "200", "100"};
    const double L = Layout.DiagLeft, R = Layout.DiagLeft + Layout.DiagWidth;
    // The wind profile: the labels, no line.
    Layout.WindOnlyDiagram = -1;
    PlotScaleLines(0, Layout.DiagLeft);
    EXPECT_EQ(IsobarLabels(screen), standard);
    EXPECT_EQ(across(L, R), 0);
    EXPECT_EQ(PlotState.IsobarY.ubound(), 10);
    Layout.WindOnlyDiagram = 0;
    screen.clearCalls();
    PlotScaleLines(0, Layout.DiagLeft);
    EXPECT_EQ(across(L, R), 10);

    // The tephigram draws its own isobars: the standard pass only runs across the tool strip,
    // without labels, when asked for.
    Cfg.DiagramType = 2;
    Layout.ToolLeft = 5600;
    Layout.ToolRight = 6000;
    screen.clearCalls();
    PlotScaleLines(0, Layout.DiagLeft);
    EXPECT_TRUE(IsobarLabels(screen).empty());
    EXPECT_EQ(PlotState.IsobarY.ubound(), 0);
    screen.clearCalls();
    PlotScaleLines(-1, Layout.DiagLeft);
    EXPECT_TRUE(IsobarLabels(screen).empty());
    EXPECT_EQ(across(5600, 6000), 10);
    EXPECT_EQ(across(L, R), 0);
}

TEST_F(PlotLayersTest, MixingRatioLinesBelow6GramsAreAllDrawnAndEverySecondAboveIt) {
    SetFonts();
    Cfg.DiagramType = 1;
    Cfg.SatAdiabats = 0;
    Cfg.DryAdiabats = 0;
    Cfg.SatLabel = Cfg.DryLabel = 0;
    Cfg.MixRatioLines = 1;
    Cfg.WetLabel = -1;
    Cfg.WetColor = 123456;
    const std::vector<float> ratios{1, 2, 3, 5, 8, 10, 12, 16};
    const long n = static_cast<long>(ratios.size());
    Refs.MixTable.redim(40, 40);
    Refs.MixTable(0, 0) = static_cast<float>(n);
    for (long j = 1; j <= n; ++j) {
        const float w = ratios[static_cast<std::size_t>(j - 1)];
        Refs.MixTable(0, j) = w;
        Refs.MixTable(j, 0) = 10;
        for (long i = 1; i <= 10; ++i) {
            const float P = i == 1 ? 1050.0f : static_cast<float>(1000 - 100 * (i - 2));
            Refs.MixTable(j, i) = LiftMix(w, P);
        }
    }
    PlotTemps();
    // The lines drawn, known by where they start at 1050 mb.
    std::set<float> drawn;
    const double y1050 = Skew(1050, "nullStable");
    for (const test::LineCall& l : test::LineCalls(screen)) {
        if (l.colour != 123456 || std::abs(l.y1 - y1050) > 0.5) continue;
        for (float w : ratios)
            if (std::abs(l.x1 - TempSkew(LiftMix(w, 1050), 1050)) < 0.5) drawn.insert(w);
    }
    EXPECT_EQ(drawn, (std::set<float>{1, 2, 3, 5, 10, 16}));
    std::vector<std::string> labels;
    for (const test::PrintCall& p : test::PrintCalls(screen))
        if (p.colour == 123456) labels.push_back(p.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "5", "10", "16"}));
}

// The main window draws its Diagram Data box over the left margin after the diagram: the
// station's three lines stand by the ground, and a ground level with the box (a station near
// 3,000 m) puts them just under it; without the box they stay by the ground.
TEST_F(PlotLayersTest, TheStationLinesStayClearOfTheDiagramDataBox) {
    SetFonts();
    const CursorReadoutFlags keptCursor = Cursor;
    struct Case {
        const char* name;
        float ground;
        int16_t box;
        bool byTheGround;
    };
    for (const Case& c : {Case{"low station", 1000, -1, true}, Case{"high station", 700, -1, false},
                          Case{"high station without the box", 700, 0, true}}) {
        SCOPED_TRACE(c.name);
        screen.clearCalls();
        SmallSounding({c.ground, c.ground - 100, c.ground - 200}, {9714, 13000, 17000});
        Snd.ElevM = 2961;
        Snd.ElevF = 9714;
        Cfg.ThermoUnits_s = "M";
        Cursor.CursorGridOn = c.box;
        SurfaceLinePlot();
        const double ground = Skew(c.ground, "");
        const double top = kDiagramDataBoxTop, bottom = top + kDiagramDataBoxHeight;
        long lines = 0;
        for (const test::PrintCall& p : test::PrintCalls(screen)) {
            const bool station = p.text.rfind("Stn Elev:", 0) == 0 || p.text.rfind("QNH", 0) == 0 ||
                                 p.text.rfind("DA: ", 0) == 0;
            if (!station) continue;
            ++lines;
            if (c.byTheGround) {
                EXPECT_NEAR(p.y, ground, 130) << p.text;
            } else {
                EXPECT_TRUE(p.y + 100 < top || p.y > bottom) << p.text << " at " << p.y;
                EXPECT_LT(p.y, Layout.DiagBottom + 200) << p.text;
            }
        }
        EXPECT_GE(lines, 2);  // the density altitude needs the analysis
    }
    Cursor = keptCursor;
}

TEST_F(PlotLayersTest, TheSurfaceLineLabelsTheStationAndStandsOnTheLoadedGround) {
    SetFonts();
    SmallSounding({950, 900, 800}, {1770, 3200, 6500});  // 1770 ft: 539.5 m
    Snd.ElevM = 0;
    Snd.ElevF = 0;
    Cfg.ThermoUnits_s = "M";
    Cfg.ShadeGroundBlock = -1;
    Pgm.ScreenColor = 15;
    SurfaceLinePlot();
    const std::vector<std::string> texts = test::Texts(screen);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Stn Elev: 0 m");
    EXPECT_FLOAT_EQ(Layout.SurfaceY, static_cast<float>(Skew(950, "")));
    auto groundBlocks = [&] {
        long n = 0;
        for (const test::LineCall& l : test::LineCalls(screen)) n += l.shape == "FilledBox" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(groundBlocks(), 1);

    // "line only" from the caller: no ground block, and the word is used up.
    screen.clearCalls();
    Words.MSG = "line only";
    SurfaceLinePlot();
    EXPECT_EQ(groundBlocks(), 0);
    EXPECT_TRUE(Words.MSG.empty());

    // A layer-lifted copy: the line at the surface as loaded, no labels, the levels unchanged.
    screen.clearCalls();
    Modes.LiftedSoundingFlag = -1;
    PlotState.OrigPRS.redim(3);
    PlotState.OrigPRS(1) = 1000;
    SurfaceLinePlot(true);
    EXPECT_FLOAT_EQ(Layout.SurfaceY, static_cast<float>(Skew(1000, "")));
    EXPECT_TRUE(test::Texts(screen).empty());
    EXPECT_EQ(Snd.PRS(1), 950);
    Modes.LiftedSoundingFlag = 0;

    // A launch height of 200 m above the station: the ground is the profile's pressure at
    // the station's elevation plus the launch height above sea level, kept in element 0.
    Snd.ElevM = 539.5f;
    Snd.LaunchHeightFlag = -1;
    Snd.LaunchHeight = 200;
    SurfaceLinePlot(true);
    const float launch = static_cast<float>(GetPRESS(739.5));
    ASSERT_LT(launch, 949);
    ASSERT_GT(GetPRESS(200), 950);  // the launch height alone lies below the ground
    EXPECT_EQ(Snd.PRS(0), launch);
    EXPECT_FLOAT_EQ(Layout.SurfaceY, static_cast<float>(Skew(launch, "")));
    EXPECT_EQ(Snd.PRS(1), 950);
}

// A sounding's ground is its first pressure level, whether or not that level has a wind: a
// missing surface wind (the first wind aloft) keeps the line, the station's labels and the
// ground's y. Only a sounding of winds alone whose first wind is aloft has no ground to show.
TEST_F(PlotLayersTest, TheGroundOfASoundingWhoseWindsStartAloftStaysOnItsFirstLevel) {
    SetFonts();
    Cfg.ThermoUnits_s = "M";
    Cfg.ShadeGroundBlock = -1;
    Pgm.ScreenColor = 15;
    struct Case {
        const char* what;
        bool pressureLevels;
        int32_t firstWindHeight;  // metres above the ground
        bool ground;
    };
    for (const Case c : {Case{"surface wind", true, 0, true}, Case{"first wind 300 m up", true, 300, true},
                         Case{"winds alone, the first 300 m up", false, 300, false}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        Snd = {};
        Analysis = {};
        if (c.pressureLevels) {
            SmallSounding({950, 900, 800}, {1770, 3200, 6500});
        } else {
            Snd.VELTNAME = "WINDS.TXT";
            Snd.PRS.redim(0);
        }
        Snd.ElevM = 539.5f;
        Snd.ElevF = 1770;
        Snd.WindLvl = 2;
        Snd.HGT.redim(2);
        Snd.DIR.redim(2);
        Snd.SPD.redim(2);
        Snd.HGT(1) = static_cast<float>(c.firstWindHeight);
        Snd.HGT(2) = 3000;
        Layout.SurfaceY = -1;
        SurfaceLinePlot();
        const std::vector<std::string> texts = test::Texts(screen);
        long brown = 0;
        for (const test::LineCall& l : test::LineCalls(screen))
            brown += l.shape != "FilledBox" && std::abs(l.y1 - Skew(950, "")) < 0.5 && std::abs(l.y2 - l.y1) < 0.5;
        if (c.ground) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.front(), "Stn Elev: 540 m");
            EXPECT_FLOAT_EQ(Layout.SurfaceY, static_cast<float>(Skew(950, "")));
            EXPECT_GE(brown, 1) << "no surface line";
        } else {
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(Layout.SurfaceY, -1);
        }
    }
}

// A sounding of winds only, from the ground up: it has no first pressure level, so the labels
// say only what the station gives (its elevation, an estimated one marked), nothing computed
// from a surface pressure or dew point it does not have; the ground stands on the pressure the
// diagram build gave the station, or on the standard atmosphere's at its elevation.
TEST_F(PlotLayersTest, TheSurfaceLineOfASoundingOfWindsOnlyLabelsTheStationAlone) {
    SetFonts();
    Cfg.ThermoUnits_s = "M";
    Cfg.ShadeGroundBlock = -1;
    Pgm.ScreenColor = 15;
    struct Case {
        const char* what;
        bool stationPressure;  // the diagram build gave the station its pressure
        int16_t diagramType;
    };
    for (const Case c : {Case{"as the diagram build leaves it", true, 1}, Case{"before any build", false, 1},
                         Case{"on an emagram", true, 0}, Case{"on a tephigram", true, 2}}) {
        SCOPED_TRACE(c.what);
        screen.clearCalls();
        Words = {};
        Snd = {};
        Analysis = {};
        Modes.TimerMode = -1;  // a run-time error is kept, not shown
        Cfg.DiagramType = c.diagramType;
        Snd.VELTNAME = "WINDS.TXT";
        Snd.ElevM = 610;
        Snd.ElevF = 2001;
        Snd.ElevUnknown = 1;
        Snd.WindLvl = 2;
        Snd.HGT.redim(2);
        Snd.DIR.redim(2);
        Snd.SPD.redim(2);
        Snd.HGT(2) = 500;
        Snd.PRS.redim(c.stationPressure ? 1 : 0);
        Snd.TMP.redim(0);
        Snd.DPT.redim(0);
        const float station = static_cast<float>(Scaler(610, "METER", "P"));
        if (c.stationPressure) Snd.PRS(1) = station;
        SurfaceLinePlot();
        EXPECT_EQ(Words.ErrorFlag, 0) << Words.StoredError;
        EXPECT_EQ(Words.StoredError, "");
        const std::vector<std::string> texts = test::Texts(screen);
        EXPECT_EQ(texts, (std::vector<std::string>{"Stn Elev: 610 m", "Est"}));
        if (c.diagramType != 2) {
            EXPECT_NEAR(Layout.SurfaceY, Skew(station, ""), 0.01);
        }
        EXPECT_EQ(Snd.PRS.allocated() && Snd.PRS.ubound() >= 1, c.stationPressure);
        if (c.stationPressure) {
            EXPECT_EQ(Snd.PRS(1), station);
        }
    }
    Modes.TimerMode = 0;
}

// The labels of the temperature scale: those on the line 30 below the bottom edge (the first
// scale) or 150 below it (the second), in order.
std::vector<std::string> ScaleLabels(const platform::RecordingSurface& s, double below) {
    std::vector<std::string> out;
    for (const test::PrintCall& p : test::PrintCalls(s))
        if (std::abs(p.y - (Layout.DiagBottom + below)) < 1) out.push_back(p.text);
    return out;
}

TEST_F(PlotLayersTest, TheTemperatureScaleLabelsItsUnitsAndTheSecondScaleBelowIt) {
    SetFonts();
    Cfg.DiagramType = 1;
    Cfg.TempMin = -40;
    Cfg.TempMax = 40;
    Layout.TempScaleX = 3970.0f / 80;
    Cfg.ICAOLine = 0;
    struct Case {
        const char* what;
        std::string units;
        int16_t dual, compareFirst, metar;
        std::vector<std::string> first, second;
    };
    const std::vector<std::string> celsius{"-40", "-30", "-20", "-10", "0", "10", "20", "30", "40"};
    const std::vector<std::string> fahrenheit{"-40", "-20", "0", "20", "40", "60", "80", "100"};
    const std::vector<Case> cases = {
        {"Celsius", "C", 0, 0, 0, celsius, {}},
        {"the first of two compared with the height scale", "C", 0, -1, 0,
         std::vector<std::string>(celsius.begin(), celsius.end() - 1), {}},
        {"Celsius over Fahrenheit", "C", -1, 0, 0, celsius, fahrenheit},
        {"no second scale under the METAR line", "C", -1, 0, -1, celsius, {}},
        {"Fahrenheit over Celsius", "F", -1, 0, 0, fahrenheit, celsius},
        {"kelvin, unskewed", "K", 0, 0, 0, {"240", "250", "260", "270", "280", "290", "300", "310"}, {}},
    };
    for (const Case& c : cases) {
        screen.clearCalls();
        Cfg.TempUnits_s = c.units;
        Cfg.TempDualScale = c.dual;
        Cfg.ShowMETAR = c.metar;
        PlotState.CompareFirst = c.compareFirst;
        Cfg.HeightScale = -1;
        PlotTemps();
        EXPECT_EQ(ScaleLabels(screen, 30), c.first) << c.what;
        EXPECT_EQ(ScaleLabels(screen, 150), c.second) << c.what;
        EXPECT_EQ(Cfg.TempUnits_s, c.units);
        EXPECT_EQ(Layout.UnitLabelValue, std::stoi(c.first.back())) << c.what;
    }
}

TEST_F(PlotLayersTest, NoCurvesAboveATenthOfAMillibarOrInASequenceButTheMarginsArePainted) {
    SetFonts();
    Cfg.DiagramType = 1;
    Cfg.ICAOLine = 0;
    Cfg.SatAdiabats = 1;
    auto curveLines = [&] {
        long n = 0;
        for (const test::LineCall& l : test::LineCalls(screen))
            n += l.colour == Cfg.SatColor || l.colour == Cfg.WetColor || l.colour == Cfg.DryColor ? 1 : 0;
        return n;
    };
    auto filledBoxes = [&] {
        long n = 0;
        for (const test::LineCall& l : test::LineCalls(screen)) n += l.shape == "FilledBox" ? 1 : 0;
        return n;
    };
    Cfg.SatColor = 111111;
    Cfg.WetColor = 222222;
    Cfg.DryColor = 333333;
    PlotTemps();
    EXPECT_GT(curveLines(), 100);
    EXPECT_EQ(filledBoxes(), 6);  // below the bottom edge, then the five margins
    screen.clearCalls();
    Cfg.MBLimit = 0.05f;
    PlotTemps();
    EXPECT_EQ(curveLines(), 0);
    EXPECT_EQ(filledBoxes(), 5);
    // A sequence of soundings: no curves either, the strip below the bottom cleared instead.
    screen.clearCalls();
    Cfg.MBLimit = 100;
    Modes.SequenceBusy = -1;
    PlotTemps();
    EXPECT_EQ(curveLines(), 0);
    EXPECT_EQ(filledBoxes(), 6);
}

TEST_F(PlotLayersTest, PrintedWithDarkLinesTheCurvesTakeTheDarkerCustomColours) {
    SetFonts();
    Cfg.DiagramType = 1;
    Cfg.ICAOLine = 0;
    Cfg.SatAdiabats = Cfg.MixRatioLines = Cfg.DryAdiabats = 1;
    Sys.Darklines = -1;
    test::RecordingPrinter printer(kLandscape);
    StartPrinting(printer);
    PlotTemps();
    std::set<long> colours;
    for (const test::LineCall& l : test::LineCalls(printer.page)) colours.insert(l.colour);
    auto rec = [](int r, int g, int b) { return static_cast<long>(std::stod(test::Rec(platform::RGB(r, g, b)))); };
    EXPECT_TRUE(colours.count(rec(50, 170, 20))) << "saturation adiabats";
    EXPECT_TRUE(colours.count(rec(0, 130, 100))) << "mixing-ratio lines";
    EXPECT_TRUE(colours.count(rec(120, 90, 20))) << "dry adiabats";
    EXPECT_FALSE(colours.count(rec(174, 244, 11))) << "the screen colour of the saturation adiabats";
}

TEST_F(PlotLayersTest, TracesAreCutAtTheEdgesAndOneLevelIsAPoint) {
    Cfg.TdLines = 2;
    Cfg.TTdDots = 0;
    Cfg.TempTraceColor = 255;
    Cfg.DewTraceColor = 65280;
    auto ofColour = [&](long colour) {
        std::vector<test::LineCall> out;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.colour == colour) out.push_back(l);
        return out;
    };
    // Emagram: the 800 mb temperature lies left of the diagram; both segments touching it are
    // cut at the left edge, the y where the line crosses it.
    Cfg.DiagramType = 0;
    SmallSounding({1000, 900, 800, 700}, {0, 3200, 6500, 10000});
    Snd.TMP(3) = -60;
    PlotSounding(12, 0, "NO", 0, 0);
    const std::vector<test::LineCall> t = ofColour(255);
    ASSERT_EQ(t.size(), 3u);
    const double L = Layout.DiagLeft;
    EXPECT_NEAR(t[1].x2, L, 0.01);
    EXPECT_NEAR(t[2].x1, L, 0.01);
    const double x2 = temp(10), x3 = temp(-60), y2 = Skew(900, ""), y3 = Skew(800, "");
    EXPECT_NEAR(t[1].y2, y2 + (y3 - y2) * (x2 - L) / (x2 - x3), 0.05);
    EXPECT_EQ(ofColour(65280).size(), 3u);  // the dew points stay inside

    // Tephigram: the dew-point segment of the first two levels is never drawn.
    screen.clearCalls();
    Cfg.DiagramType = 2;
    AutoTetmp();
    SmallSounding({1000, 900, 800}, {0, 3200, 6500});
    for (long i = 1; i <= 3; ++i) {
        const DiagramPoint p = PlaceState(Snd.TMP(i), Snd.PRS(i)), d = PlaceState(Snd.DPT(i), Snd.PRS(i));
        ASSERT_TRUE(L < d.x && p.x < L + Layout.DiagWidth && Layout.DiagTop < p.y && p.y < Layout.DiagBottom &&
                    Layout.DiagTop < d.y && d.y < Layout.DiagBottom)
            << p.x << " " << p.y << " " << d.x << " " << d.y;
    }
    PlotSounding(12, 0, "NO", 0, 0);
    EXPECT_EQ(ofColour(255).size(), 2u);
    EXPECT_EQ(ofColour(65280).size(), 1u);

    // One level: a segment of no length for each trace; the sounding keeps its one level.
    screen.clearCalls();
    Cfg.DiagramType = 1;
    SmallSounding({1000}, {0});
    PlotSounding(12, 0, "NO", 0, 0);
    ASSERT_EQ(ofColour(255).size(), 1u);
    EXPECT_EQ(ofColour(255)[0].x1, ofColour(255)[0].x2);
    EXPECT_EQ(ofColour(65280).size(), 1u);
    EXPECT_EQ(Snd.PresLvl, 1);
    EXPECT_EQ(Snd.TMP.ubound(), 1);
    EXPECT_EQ(PlotState.LevelYCount, 1);
    EXPECT_EQ(PlotState.LastPlotLevel, 2);

    // Colour 15 draws both traces in it, whatever the caller asked.
    screen.clearCalls();
    SmallSounding({1000, 900}, {0, 3200});
    PlotSounding(15, 0, "NO", 0, 0);
    const long white = static_cast<long>(std::stod(test::Rec(0xFFFFFF)));  // as recorded
    EXPECT_EQ(ofColour(white).size(), 2u);
    EXPECT_EQ(test::LineCalls(screen).size(), 2u);
}

TEST_F(PlotLayersTest, TheDashedDewPointLineStartsItsPatternOnEveryLongSegment) {
    Cfg.DiagramType = 0;
    Cfg.TdLines = 1;
    Cfg.TTdDots = 0;
    Cfg.TTdThickLines = 1;  // dashes of 40, gaps of 20
    Cfg.TempTraceColor = 255;
    Cfg.DewTraceColor = 65280;
    auto dashes = [&] {
        std::vector<test::LineCall> out;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.colour == 65280) out.push_back(l);
        return out;
    };
    // A vertical dew-point line of two long segments.
    SmallSounding({1000, 850, 700}, {0, 4800, 9900});
    PlotSounding(12, 0, "NO", 0, 0);
    const double y1 = Skew(1000, ""), y2 = Skew(850, ""), y3 = Skew(700, "");
    auto expected = [](double S) {
        const long k = static_cast<long>(S / 60);
        return k + (S - 60.0 * static_cast<double>(k) >= 20 ? 1 : 0);
    };
    const std::vector<test::LineCall> d = dashes();
    ASSERT_EQ(static_cast<long>(d.size()), expected(y1 - y2) + expected(y2 - y3));
    EXPECT_NEAR(d.front().y1, y1, 0.01);
    EXPECT_NEAR(d.front().y2, y1 - 40, 0.01);
    const auto second = std::find_if(d.begin(), d.end(), [&](const test::LineCall& l) { return l.y1 <= y2 + 0.01; });
    ASSERT_NE(second, d.end());
    EXPECT_NEAR(second->y1, y2, 0.01);  // the second segment's pattern starts at its own start

    // A dense sounding whose segments are all shorter than a gap draws no dash at all.
    screen.clearCalls();
    std::vector<float> prs;
    std::vector<int32_t> feet;
    for (int i = 0; i < 50; ++i) {
        prs.push_back(1000.0f - static_cast<float>(i));
        feet.push_back(30 * i);
    }
    SmallSounding(prs, feet);
    ASSERT_LT(Skew(999, "") - Skew(998, ""), 20);
    PlotSounding(12, 0, "NO", 0, 0);
    EXPECT_TRUE(dashes().empty());
    EXPECT_EQ(test::LineCalls(screen).size(), 49u);  // the temperature trace
}

TEST_F(PlotLayersTest, AnErrorInTheSurfaceLineIsReportedAsItsOwn) {
    SmallSounding({950, 900}, {1770, 3200});
    Snd.PRS.erase();  // levels counted but not there
    Modes.TimerMode = -1;  // unattended: the report is kept for the run's log
    Words.MSG = "line only";
    SurfaceLinePlot();
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_EQ(Words.StoredError, "Source contains bad data");  // error 9
    EXPECT_EQ(Proc.WhatSub, "SurfaceLinePlot");
}

TEST_F(PlotLayersTest, TheTracesLetWindowEventsRunWhileInputIsHeldOff) {
    const long n = 300;
    std::vector<float> prs;
    std::vector<int32_t> feet;
    for (long i = 0; i < n; ++i) {
        prs.push_back(1000.0f - 2.5f * static_cast<float>(i));
        feet.push_back(static_cast<int32_t>(300 + 80 * i));
    }
    SmallSounding(prs, feet);
    Index.NumVelts = 1;
    std::vector<int16_t> busy;
    DiagramLayers.YieldToEvents = [&] { busy.push_back(PlotState.PlottingBusy); };
    PlotSounding(12, 0, "NO", 0, 0);
    // Every third level (a hundredth of 300), always while input is held off.
    EXPECT_EQ(busy.size(), 99u);
    EXPECT_TRUE(std::all_of(busy.begin(), busy.end(), [](int16_t b) { return b == -1; }));
    EXPECT_EQ(PlotState.PlottingBusy, 0);
    // Not while a point of the trace is dragged, nor on the printer-less other windows.
    busy.clear();
    PlotState.DragState_s = "Isounding";
    PlotSounding(12, 0, "NO", 0, 0);
    EXPECT_TRUE(busy.empty());
}

TEST_F(PlotLayersTest, TheWindsTakeTheColourOfTheDisplayThatDrawsThem) {
    SmallSounding({1000, 900}, {0, 3200});
    Snd.WindLvl = 1;
    Snd.HGT.redim(1);
    Snd.DIR.redim(1);
    Snd.SPD.redim(1);
    Snd.DIR(1) = 270;
    Snd.SPD(1) = 20;
    Draw.ForeColorNum = 0;
    WindColumn.WindX = 6000;  // clear of the traces
    // The colours of the lines drawn in the wind column, as the recording writes them.
    auto windColours = [&] {
        std::vector<long> out;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.x1 >= 5800 && std::find(out.begin(), out.end(), l.colour) == out.end()) out.push_back(l.colour);
        return out;
    };
    auto rec = [](int qb) { return static_cast<long>(std::stod(test::Rec(static_cast<double>(platform::QBColor(qb))))); };
    struct Case {
        const char* what;
        int16_t compareFirst, scan, highlight, lifting;
        std::string windFlag;
        std::vector<long> colours;
    };
    const std::vector<Case> cases = {
        {"plain", 0, 0, 0, 0, "", {rec(0)}},
        {"first of two compared", -1, 0, 0, 0, "YES", {rec(12)}},
        {"scan", 0, -1, 0, 0, "YES", {rec(7)}},
        {"scan, highlighted", 0, -1, -1, 0, "YES", {rec(0)}},
        {"lifting window", 0, 0, 0, -1, "YES", {}},
        {"no winds wanted", 0, 0, 0, 0, "NO", {}},
    };
    for (const Case& c : cases) {
        screen.clearCalls();
        PlotState.CompareFirst = c.compareFirst;
        Modes.ScanMode = c.scan;
        PlotState.ScanHighlight = c.highlight;
        Display.MultiLifting = c.lifting;
        PlotSounding(12, 0, c.windFlag, 0, 0);
        EXPECT_EQ(windColours(), c.colours) << c.what;
    }
    WindColumn = {};
}

}  // namespace
}  // namespace velt
