// The frontal-analysis display on the recording screen: the frontal layer table's rows, the
// settings summary, the front symbols and the bearing they give, the front character listing,
// the size icon, and the automatic interval through the panel's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/ThermalWindFronts.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawColors.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HodoIcons.h"
#include "diagram/HodoTable.h"
#include "diagram/tests/HodographFixture.h"
#include "diagram/tests/DrawFixture.h"

namespace velt {
namespace {

using namespace frontcol;
using test::HodographTest;
using test::SmallWinds;

struct Layer {
    double place, bottom, top, speed, orientation, gradient, advection, warm;
};

void Table(const std::vector<Layer>& rows) {
    FrontLayers.FrontLayerCount = static_cast<int16_t>(rows.size());
    FrontLayers.Rows.assign(rows.size() + 1, std::vector<double>(12, 0.0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<double>& r = FrontLayers.Rows[i + 1];
        const Layer& l = rows[i];
        r[Place] = l.place;
        r[Bottom] = 1;
        r[Top] = 2;
        r[BottomP] = l.bottom;
        r[TopP] = l.top;
        r[Speed] = l.speed;
        r[Orientation] = l.orientation;
        r[Gradient] = l.gradient;
        r[Advection] = l.advection;
        r[Warm] = l.warm;
    }
}

bool HasText(const platform::RecordingSurface& s, const std::string& text) {
    const std::vector<std::string> t = test::Texts(s);
    return std::find(t.begin(), t.end(), text) != t.end();
}

class FrontDisplayTest : public HodographTest {
protected:
    void SetUp() override {
        HodographTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        HodographTest::TearDown();
    }
    // The y at which `text` was printed on the screen, -1 when it was not printed.
    double PrintedY(const std::string& text) const {
        const std::string head = "Print \"" + text + "\" at ";
        for (const std::string& p : test::CallsOf(screen, "Print")) {
            if (p.rfind(head, 0) != 0) continue;
            std::istringstream in(p.substr(head.size()));
            double x = 0, y = 0;
            in >> x >> y;
            return y;
        }
        return -1.0;
    }
    static void Reset() {
        ThermalWind = {};
        FrontSymbols = {};
        FrontButtons = {};
        FrontPanel = {};
        HodoIcons = {};
        Sys = {};
    }
    // A hodograph of 40 kt at 1450 units around (3700, 2000), rings of 10 kt, `rings` of them
    // to every edge; the layer of row 1 is the one shown, its bottom wind `bottomWind`.
    static void Hodograph(int16_t rings, double bottomWind) {
        HodoGeometryState& g = HodoGeo;
        g.HodoOriginX = g.HodoCenterX = 3700;
        g.HodoOriginY = g.HodoCenterY = 2000;
        g.HodoRadius = 1450;
        g.HodoMaxSpeed = 40;
        g.HodoRingStep = 10;
        g.HodoRingsUp = g.HodoRingsDown = g.HodoRingsLeft = g.HodoRingsRight = rings;
        g.HodoAspect = 1;
        ThermalWind.FrontDirCopy.redim(2);
        ThermalWind.FrontDirCopy(1) = bottomWind;
        HodoFront.FrontCandidates.redim(3);
        HodoFront.FrontCandidates(1) = 1;
        HodoFront.FrontCandidateCount = 1;
        HodoFront.FrontLayerPick = 1;
        Layout.HodoShown = -1;
        HodoView.HodoFrontMode = -1;
    }
    // Five wind levels analysed and drawn on a 2-D hodograph, all of them in the table.
    void FiveLevelHodograph() {
        SmallWinds({{0, 180, 10}, {1000, 200, 20}, {2000, 220, 30}, {3000, 240, 35}, {4000, 250, 40}});
        VeltCalc(0);
        Hodograph(4, 180);
        HodoView.HodoDisplay = -1;
        HodoView.HodoView_s = "Hodograph";
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = 5;
    }
};

TEST_F(FrontDisplayTest, TheTableRowsAndButtonLabels) {
    struct Case {
        const char* order;
        double bottom, top, speed;
        const char* units;
        int printer;  // 0 screen, else the page orientation
        const char* label;
        const char* row;
    };
    const std::string glyph(10, ' '), seven(7, ' ');
    const Case cases[] = {
        // On the screen the button shows the label: the row's first ten characters are blank.
        {"Lo/Hi", 850, 700, 8.4, "KNOTS", 0, " 850/700 ", "          " "   " "  " "          " " 8.4"},
        {"Hi/Lo", 850, 700, 123, "KNOTS", kLandscape, "700 / 850", "700 / 850" "   " "  " "          " "123.0"},
        {"Lo/Hi", 1000, 925, 20, "KNOTS", kPortrait, "1000/925 ", "1000/925 " "    " "" "          " "20.0"},
        {"Hi/Lo", 1000, 925, 20, "M/S", kLandscape, "925 /1000", "925 /1000" "    " "  " "          " "10.3"},
    };
    for (const Case& c : cases) {
        Reset();
        HodoFront = {};
        Sys.LoHiOrder_s = c.order;
        Cfg.WindUnits_s = c.units;
        test::RecordingPrinter printer(c.printer == 0 ? kPortrait : c.printer);
        if (c.printer != 0) StartPrinting(printer);
        // Place 4 and a place-1 row below the threshold are never listed.
        Table({{1, c.bottom, c.top, c.speed, 270, 0.05, 0.35, 1},
               {4, 700, 500, 10, 90, 0.30, 0.1, -1},
               {1, 500, 400, 10, 90, 0.01, 0.1, -1}});
        ListFrontLayers(false);
        FrontLayerTable();
        ASSERT_EQ(HodoFront.FrontCandidateCount, 1) << c.label;
        EXPECT_EQ(FrontPanel.Rows[0].Caption, c.label);
        const std::string spacer = c.printer == kPortrait ? "" : "  ";
        EXPECT_EQ(HodoFront.FrontRowText[1],
                  std::string(c.row) + seven + spacer + "0.050" + seven + spacer + "+ 0.35")
            << c.label;
        const std::string heading = std::string(c.units) == "M/S" ? "(m/s)" : "(kts)";
        const platform::RecordingSurface& target = c.printer != 0 ? printer.page : screen;
        const std::vector<std::string> t = test::Texts(target);
        EXPECT_NE(std::find_if(t.begin(), t.end(), [&](const std::string& x) { return x.find(heading) != std::string::npos; }),
                  t.end())
            << heading;
        Draw.PrintFlag = 0;
        Draw.Printer = nullptr;
    }
}

TEST_F(FrontDisplayTest, TheSettingsSummary) {
    struct Case {
        double interval;
        const char* intervalLine;
    };
    for (const Case& c : {Case{25, "Thermal wind interval = 25 mb"}, Case{101, "Thermal wind interval = 100 mb"}}) {
        screen.clearCalls();
        Hodo = {};
        Hodo.ThermalWindInterval = c.interval;
        int16_t slope = 80;
        FrontConfigSummary(slope);
        const std::string mode = std::string(60, ' ') + "Thermal wind mode = Automatic";
        for (const std::string& line :
             {std::string(c.intervalLine), std::string("Thermal wind mode = Automatic"), std::string("Frontal slope = 1/80"),
              std::string("Gradient threshold = 0.040 \xB0" "C/nm"), std::string("Lower frontal limit = 1000 m, AGL"),
              std::string("Angular threshold = 10 degrees")})
            EXPECT_TRUE(HasText(screen, line)) << line;
        EXPECT_EQ(FrontPanel.ModeCaption, mode);
        // The blanks that lead the window's caption would push the drawn line into the right
        // column, over "Lower frontal limit": the diagram draws the words alone.
        EXPECT_FALSE(HasText(screen, mode));
    }
}

TEST_F(FrontDisplayTest, TheSideAndBearingOfTheFront) {
    // Orientation 90 (ends 90 and 270) with the bottom-level wind from 180: the turned wind
    // (360) lies on the north side. A warm front then lies to the south of the station, a cold
    // one to the north.
    struct Case {
        double orientation, warm, bottomWind;
        const char* side;
        int16_t bearing;
    };
    const Case cases[] = {
        {90, 1, 180, "N", 180},
        {90, -1, 180, "N", 360},
        {90, 1, 360, "S", 0},     // the turned wind (180) on the south side
        {270, 1, 180, "N", 180},  // 270 by the 270-360 rules
        {180, -1, 90, "S", 90},   // 180 by the 90-180 rules: ends 180 and 360
    };
    for (const Case& c : cases) {
        Reset();
        Table({{1, 850, 700, 20, c.orientation, 0.05, 0.3, c.warm}});
        Hodograph(4, c.bottomWind);
        EXPECT_EQ(FrontSide(1, c.orientation, c.orientation + 180 > 360 ? c.orientation - 180 : c.orientation + 180),
                  c.side)
            << c.orientation << " " << c.bottomWind;
        FrontSymbols.FrontMeasureOnly = -1;
        screen.clearCalls();
        int16_t pick = 1;
        PreFrontSymbols(pick);
        EXPECT_EQ(ThermalWind.FrontBearing, c.bearing) << c.orientation << " " << c.warm << " " << c.bottomWind;
        EXPECT_TRUE(screen.calls().empty()) << "measuring draws nothing";
    }
    // The side query of the control panel answers for a row of its own.
    Words.MSG = kManualFrontMsg;
    FrontSymbols.ScratchDir = 90;
    FrontSymbols.ScratchDir2 = 270;
    int16_t row = 1;
    ThermalWind.FrontDirCopy(1) = 180;
    PreFrontSymbols(row);
    EXPECT_EQ(FrontSymbols.Side_s, "N");
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(FrontDisplayTest, SymbolsAlongTheFrontLine) {
    // Rings of 10 kt: halves of 40 kt carry symbols at 10, 20 and 30 kt on each side; a half
    // of one ring step carries none, but the centre symbol stays.
    struct Case {
        int16_t rings;
        double warm;
        std::size_t arcs, triangles;
    };
    const Case cases[] = {{4, 1, 7 * 4, 0}, {1, 1, 4, 0}, {4, -1, 0, 7}, {1, -1, 0, 1}};
    for (const Case& c : cases) {
        Reset();
        Table({{1, 850, 700, 20, 90, 0.05, 0.3, c.warm}});
        Hodograph(c.rings, 180);
        ThermalWind.FrontBearing = 77;  // left by an earlier front
        screen.clearCalls();
        int16_t pick = 1;
        PreFrontSymbols(pick);
        EXPECT_EQ(test::CallsOf(screen, "Circle").size(), c.arcs) << c.rings << " " << c.warm;
        EXPECT_EQ(test::CallsOf(screen, "Polygon").size(), c.triangles) << c.rings << " " << c.warm;
        // Every front has its own bearing, also a cold one too short for a first triangle.
        EXPECT_EQ(ThermalWind.FrontBearing, c.warm == 1 ? 180 : 360) << c.rings;
        EXPECT_EQ(FrontSymbols.HodoFrontOn, -1);
        EXPECT_EQ(Words.MSG, "");
    }
}

class FrontListingTest : public FrontDisplayTest {
protected:
    // The level set 1000 to 500 mb; the frontal layer 800 to 700 mb of orientation 90; the winds
    // from 180, `lower` kt at and below the layer, `upper` kt at and above it.
    void Levels(double warm, float lower, float upper, int16_t bearing, double top = 700) {
        const std::vector<int16_t> p{1000, 900, 800, 700, 600, 500};
        ThermalWind.TWLvlCount = 6;
        ThermalWind.TWLvlPres.redim(6);
        Snd.WindLvl = 6;
        Snd.DIR.redim(6);
        Snd.SPD.redim(6);
        Snd.HGT.redim(6);
        for (long i = 1; i <= 6; ++i) {
            ThermalWind.TWLvlPres(i) = p[static_cast<std::size_t>(i - 1)];
            Snd.DIR(i) = 180;
            Snd.SPD(i) = p[static_cast<std::size_t>(i - 1)] >= 800 ? lower : upper;
            Snd.HGT(i) = 1000.0 * static_cast<double>(i - 1);
        }
        HodoWork.WindLastShown = 6;
        Table({{1, 800, top, 20, 90, 0.05, 0.3, warm}});
        HodoFront.FrontCandidates.redim(3);
        HodoFront.FrontCandidates(1) = 1;
        HodoFront.FrontCandidateCount = 1;
        HodoFront.FrontLayerPick = 1;
        HodoFront.FrontPres2 = 800;
        HodoFront.FrontPres1 = 700;
        ThermalWind.FrontBearing = bearing;
    }
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        std::string line;
        for (const char ch : ThermalWind.FrontTextPlain) {
            if (ch == '\r') out.push_back(line), line.clear();
            else line += ch;
        }
        out.push_back(line);
        return out;
    }
};

TEST_F(FrontListingTest, CharacterMotionAndVerticalMotion) {
    SmallWinds({{0, 180, 10}, {3000, 200, 20}, {9000, 250, 40}});
    VeltCalc(0);
    struct Case {
        double warm;
        float lower, upper;
        int16_t bearing;
        double top;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, 20, 30, 180, 700,
         {"Front character: Anabatic Warm Front", "Frontal speed: 20 kts towards the N", "",
          "Vertical motion: 154 meters/hour", "", "Clouds & precip ahead surface front"}},
        {-1, 25, 10, 360, 700,
         {"Front character: Anabatic Cold Front", "Frontal speed: 25 kts towards the N", "",
          "Vertical motion: 347 meters/hour", "", "Clouds & precip behind surface front"}},
        {-1, 2, 10, 360, 700,
         {"Front character: Katabatic Cold Front", "Frontal speed: Quasi-stationary", "", "", "", ""}},
        // Equal means: no lift, so no time to precipitation.
        {1, 20, 20, 180, 700,
         {"Front character: Anabatic Warm Front", "", "", "Vertical motion: 0 meters/hour",
          "Precipitation formation: --", ""}},
        // A top above the profile: no distance.
        {1, 20, 30, 180, 150, {"", "", "Frontal distance: 0 to the S", "", "", ""}},
    };
    for (const Case& c : cases) {
        Levels(c.warm, c.lower, c.upper, c.bearing, c.top);
        FrontListingFull(1);
        const std::vector<std::string> got = Lines();
        ASSERT_EQ(got.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            if (!c.lines[i].empty()) {
                EXPECT_EQ(got[i], c.lines[i]) << c.lower << "/" << c.upper;
            }
        }
        EXPECT_EQ(HodoFront.FrontText.find("Clouds && precip "), HodoFront.FrontText.rfind('\r') + 1);
    }
    // The anabatic warm front's time to precipitation from the 600-800 mb depressions.
    Levels(1, 20, 30, 180);
    FrontListingFull(1);
    EXPECT_NE(Lines()[4].find(" hours"), std::string::npos) << Lines()[4];
}

TEST_F(FrontListingTest, TheNormalJumpPreparesOnlyTheComponents) {
    Levels(1, 20, 30, 180);
    HodoFront.FrontText = "kept";
    ThermalWind.NormalWindText = "kept";
    Words.MSG = "NormalJump";
    FrontListingFull(1);
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(HodoFront.FrontText, "kept");
    EXPECT_EQ(ThermalWind.NormalWindText, "kept");
    EXPECT_FLOAT_EQ(ThermalWind.NormalWind(1), 20);
    EXPECT_FLOAT_EQ(ThermalWind.NormalWind(6), 30);
}

TEST_F(FrontListingTest, ASoundingWithoutAFrontShowsNoOldFront) {
    Levels(1, 20, 30, 180);
    FrontListingFull(1);
    ASSERT_NE(HodoFront.FrontText.find("Anabatic"), std::string::npos);
    Layout.HodoShown = -1;
    screen.clearCalls();
    FrontListingFull(0);
    EXPECT_EQ(HodoFront.FrontText, "No front found.");
    EXPECT_EQ(ThermalWind.FrontTextPlain, "No front found.");
    EXPECT_TRUE(HasText(screen, "No Fronts Found"));
}

TEST_F(FrontDisplayTest, TheSizeIcon) {
    struct Case {
        const char* name;
        bool printing;
        int16_t frontOn, hodogram, wide;
        std::size_t lines;
    };
    const Case cases[] = {{"normal", false, 0, 0, 0, 1 + 12}, {"wide", false, 0, 0, -1, 1 + 12},
                          {"printing", true, 0, 0, 0, 0},    {"front", false, -1, 0, 0, 0},
                          {"3-D", false, 0, -1, 0, 0}};
    for (const Case& c : cases) {
        Reset();
        Layout.HodoShown = -1;
        HodoGeo.HodoBoxRight = 5200;
        HodoGeo.HodoBoxTop = 500;
        FrontSymbols.HodoFrontOn = c.frontOn;
        Layout.HodogramShown = c.hodogram;
        HodoView.HodoWide = c.wide;
        test::RecordingPrinter printer(kLandscape);
        if (c.printing) StartPrinting(printer);
        screen.clearCalls();
        HodoSizeIcon();
        const std::vector<std::string> lines = test::CallsOf(c.printing ? printer.page : screen, "Line");
        EXPECT_EQ(lines.size(), c.lines) << c.name;
        Draw.PrintFlag = 0;
        Draw.Printer = nullptr;
        if (c.lines == 0) continue;
        EXPECT_EQ(HodoIcons.HodoIconX, 5150);
        EXPECT_EQ(HodoIcons.HodoIconY, 550);
        // The upper right arrow with its head: outward from the centre, or inward from the corner.
        const std::vector<std::string> arrow =
            c.wide ? std::vector<std::string>{"Line 5200 500 5160 540", "Line 5160 540 5160 513", "Line 5160 540 5187 540"}
                   : std::vector<std::string>{"Line 5150 550 5180 520", "Line 5180 520 5155 520", "Line 5180 520 5180 545"};
        for (const std::string& a : arrow)
            EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(a + " ", 0) == 0; }),
                      lines.end())
                << c.name << ": " << a;
    }
}

// The shown layer's levels 2 to 4 of five: their data-table rows are redrawn in the layer's
// colour, the rows starting a layer of it (2 and 3) with their thermal wind, and the replotted
// trace labels its points.
TEST_F(FrontDisplayTest, TheShownLayerInTheDataTableAndOnTheTrace) {
    struct Case {
        const char* name;
        double warm;
        long colour;  // palette colour of the redrawn rows
    };
    const Case cases[] = {{"warm", 1, 12}, {"cold", -1, 9}};
    for (const Case& c : cases) {
        Reset();
        FiveLevelHodograph();
        Table({{1, 900, 700, 20, 270, 0.05, 0.35, c.warm}});
        FrontLayers.Rows[1][Bottom] = 2;
        FrontLayers.Rows[1][Top] = 4;
        ListFrontLayers(false);
        ThermalWind.TWDir.redim(4);
        ThermalWind.TWSpd.redim(4);
        for (long k = 1; k <= 4; ++k) {
            ThermalWind.TWDir(k) = static_cast<int16_t>(300 + k);
            ThermalWind.TWSpd(k) = static_cast<float>(10 * k + 0.5);
        }
        screen.clearCalls();
        FrontDraw(1);
        std::ostringstream resolved;
        resolved << " c=" << static_cast<double>(ResolveColor(c.colour));
        const std::string colour = resolved.str();
        const std::vector<std::string> prints = test::CallsOf(screen, "Print");
        auto printed = [&](const std::string& text, const std::string& tail) {
            return std::count_if(prints.begin(), prints.end(), [&](const std::string& p) {
                const std::size_t at = p.find("\"" + text + "\"");
                if (at == std::string::npos) return false;
                const std::size_t c = p.find(tail, at);
                return c != std::string::npos && (c + tail.size() == p.size() || p[c + tail.size()] == ' ');
            });
        };
        // The trace's points carry their labels (heights) away from the table.
        EXPECT_GT(std::count_if(prints.begin(), prints.end(),
                                [](const std::string& p) { return p.find("\" at 100 ") == std::string::npos && p.find("\" at -") == std::string::npos; }),
                  0)
            << c.name;
        const std::string blanks(34, ' ');
        // The full draw gives every layer below the top its value; the single rows only 2 and 3.
        for (long k = 1; k <= 4; ++k) {
            const std::string value = blanks + " " + std::to_string(300 + k) + " / " + vb::Format(10 * k + 0.5, "##0.0");
            EXPECT_EQ(printed(value, colour), k == 2 || k == 3 ? 1 : 0) << c.name << " layer " << k;
        }
        EXPECT_EQ(printed(HodoTableRow(4), colour), 1) << c.name;
        EXPECT_EQ(printed(HodoTableRow(1), colour), 0) << c.name;
        EXPECT_EQ(FrontSymbols.FrontHighlight, 0);
        EXPECT_EQ(FrontSymbols.FrontLayerRow, 0);
    }
}

// The "Normal" wind column: each row drawn carries the level's component normal to the front on
// its own line, in the wind unit; the thermal winds stay out; a level the listing did not reach
// has no value.
TEST_F(FrontDisplayTest, TheNormalColumnShowsEachLevelsNormalComponent) {
    FiveLevelHodograph();
    ThermalWind.TWDir.redim(4);
    ThermalWind.TWSpd.redim(4);
    for (long k = 1; k <= 4; ++k) {
        ThermalWind.TWDir(k) = 300;
        ThermalWind.TWSpd(k) = 12.5f;
    }
    ThermalWind.NormalWind.redim(4);
    const float vn[] = {-5.25f, 0, 10, 22.5f};
    for (long k = 1; k <= 4; ++k) ThermalWind.NormalWind(k) = vn[k - 1];
    const std::string blanks(34 + 3, ' ');
    struct Case {
        const char* units;
        double factor;
    };
    for (const Case& c : {Case{"KNOTS", 1.0}, Case{"M/S", 0.514444}}) {
        Cfg.WindUnits_s = c.units;
        FrontButtons.FrontWind_s = "Normal";
        screen.clearCalls();
        int16_t code = 0;
        HodoDataTable(code);
        EXPECT_NE(PrintedY(std::string(" PRES    HEIGHT") + (Cfg.ThermoUnits_s == "M" ? " (m)" : "(ft)") + "    DIR / SPD    Normal "), -1.0)
            << c.units;
        for (long k = 1; k <= 5; ++k) {
            const double row = PrintedY(HodoTableRow(k));
            ASSERT_NE(row, -1.0) << c.units << " level " << k;
            const double value = k <= 4 ? PrintedY(blanks + vb::Format(vn[k - 1] * c.factor, "##0.0")) : -1.0;
            EXPECT_EQ(value, k <= 4 ? row : -1.0) << c.units << " level " << k;
        }
        const std::vector<std::string> prints = test::CallsOf(screen, "Print");
        EXPECT_EQ(std::count_if(prints.begin(), prints.end(), [](const std::string& p) { return p.find(" / 12.5\"") != std::string::npos || p.find(" / 6.4\"") != std::string::npos; }), 0)
            << c.units;
        // A single row redrawn carries its value too.
        screen.clearCalls();
        code = 3;
        HodoDataTable(code);
        EXPECT_NE(PrintedY(blanks + vb::Format(10 * c.factor, "##0.0")), -1.0) << c.units;
    }
    // Another word prints no column value.
    Cfg.WindUnits_s = "KNOTS";
    FrontButtons.FrontWind_s = "Other";
    screen.clearCalls();
    int16_t code = 0;
    HodoDataTable(code);
    EXPECT_EQ(PrintedY(blanks + vb::Format(22.5, "##0.0")), -1.0);
}

// The frontal display's table follows its own INVERT setting, not the hodograph view's: the
// full draw lists the lowest level first unless it is inverted, and a row redrawn alone lands on
// the line the full draw gave it.
TEST_F(FrontDisplayTest, TheFrontTableKeepsItsOwnOrderForFullAndSingleRows) {
    FiveLevelHodograph();
    FrontButtons.FrontWind_s = "Other";
    struct Case {
        int16_t hodoInvert, frontInvert;
    };
    for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{0, -1}, Case{-1, -1}}) {
        Sys.HodoInvert = c.hodoInvert;
        Sys.HodoAnalInvert = c.frontInvert;
        screen.clearCalls();
        int16_t code = 0;
        HodoDataTable(code);
        const double low = PrintedY(HodoTableRow(1)), high = PrintedY(HodoTableRow(5));
        ASSERT_GT(low, 0);
        ASSERT_GT(high, 0);
        EXPECT_EQ(low < high, c.frontInvert == 0) << c.hodoInvert << " " << c.frontInvert;
        for (int16_t level = 1; level <= 5; ++level) {
            screen.clearCalls();
            HodoDataTable(code);
            const double full = PrintedY(HodoTableRow(level));
            screen.clearCalls();
            int16_t single = level;
            HodoDataTable(single);
            EXPECT_EQ(PrintedY(HodoTableRow(level)), full) << c.hodoInvert << " " << c.frontInvert << " level " << level;
        }
    }
}

TEST_F(FrontDisplayTest, TheAutomaticButtonChoosesTheIntervalAfresh) {
    SmallWinds({{0, 180, 10}, {3000, 200, 20}, {9000, 250, 40}});
    VeltCalc(0);
    InstallFrontAnalysis();
    FrontButtons.ManualFrontResult = 2;
    ThermalWind.ChosenFrontRank = 3;
    Hodo.ThermalWindInterval = 50;
    const int16_t winds = Snd.WindLvl;
    FrontAnalysis.FrontComposite();
    EXPECT_EQ(FrontButtons.ManualFrontResult, 0);
    EXPECT_EQ(ThermalWind.ChosenFrontRank, 1);
    DiagramLayers.RestoreHodoWinds();
    EXPECT_EQ(Snd.WindLvl, winds);
}

}  // namespace
}  // namespace velt
