// Whole diagrams drawn offscreen into images and written as PNG files; pixel probes check that
// the 500 mb isobar, the 0 deg C isotherm and the sounding's traces lie where the transforms
// put them, and whole displays are compared with reviewed control images (README.md here).
// Set VELT_DIAGRAM_IMAGES to a folder to keep the images for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/HookWiring.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DiagramLayers.h"
#include "diagram/Graph.h"
#include "diagram/ThicknessTable.h"
#include "diagram/Transforms.h"
#include "diagram/weather/WinterPanels.h"
#include "diagram/tests/ControlImage.h"
#include "diagram/tests/DiagramFixture.h"
#include "diagram/DiagramLayers.h"
#include "diagram/weather/WeatherPanels.h"
#include "core/DiagramDisplay.h"
#include "core/settings/DisplayOptions.h"
#include "core/Vb.h"
#include "platform/ImageSurface.h"
#include "platform/QtText.h"
#include "sounding/RawFile.h"

namespace velt {
namespace {

constexpr QRgb kGridGrey = 0xFF969696;  // custom colour 20: (150, 150, 150)
constexpr QRgb kTraceRed = 0xFFFF0000;  // the default temperature trace

class DiagramImageTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        SetFonts();
        image = std::make_unique<platform::ImageSurface>(966, 720);
        Draw.DrawSurface = image.get();
        Draw.MainWindowSurface = image.get();
    }
    void TearDown() override {
        Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
        test::DiagramTest::TearDown();
    }

    // Writes the image as PNG and checks that it reads back with the same size.
    void WritePng(const std::string& name) {
        const std::string path = scratch.file(name);
        ASSERT_TRUE(image->image().save(platform::PathToQString(path), "PNG"));
        QImage back(platform::PathToQString(path));
        EXPECT_EQ(back.size(), image->image().size());
        if (const char* keep = std::getenv("VELT_DIAGRAM_IMAGES")) {
            QDir().mkpath(keep);
            image->image().save(QString::fromLocal8Bit(keep) + "/" + QString::fromStdString(name), "PNG");
        }
    }

    // Whether a pixel of the colour lies within one pixel of the diagram point (x, y).
    bool ColourNear(double x, double y, QRgb colour, int reach = 1) const {
        const int px = image->ToPixelX(x / Screen.ws), py = image->ToPixelY(y);
        const QImage& img = image->image();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int qx = px + dx, qy = py + dy;
                if (qx >= 0 && qy >= 0 && qx < img.width() && qy < img.height() && img.pixel(qx, qy) == colour)
                    return true;
            }
        return false;
    }

    // The share of the points along a line (t from 0 to 1) lying inside the diagram area that
    // find the colour next to them; 0 when none lies inside.
    double ShareAlong(const std::function<DiagramPoint(double)>& point, QRgb colour) const {
        int hits = 0, n = 0;
        for (double t = 0.02; t <= 0.981; t += 0.02) {
            const DiagramPoint p = point(t);
            if (p.x < Layout.DiagLeft + 20 || p.x > Layout.DiagLeft + Layout.DiagWidth - 20 ||
                p.y < Layout.DiagTop + 20 || p.y > Layout.DiagBottom - 20)
                continue;
            ++n;
            if (ColourNear(p.x, p.y, colour)) ++hits;
        }
        return n == 0 ? 0 : static_cast<double>(hits) / n;
    }

    // The 500 mb isobar across the diagram area (curved on the tephigram, where it is followed
    // from -60 to 20 deg C).
    double Isobar500Share() const {
        if (Cfg.DiagramType != 2) {
            const double y = Skew(500, "");
            return ShareAlong([&](double t) { return DiagramPoint{Layout.DiagLeft + Layout.DiagWidth * t, y}; },
                              kGridGrey);
        }
        const double f = std::pow(1000.0 / 500, 0.2856);
        return ShareAlong(
            [&](double t) {
                const double T = -60 + 80 * t;
                return Transform(temp(T), TephiSkew((T + 273.16) * f));
            },
            kGridGrey);
    }

    // The 0 deg C isotherm from the bottom edge to the top edge.
    double Isotherm0Share() const {
        const double top = Layout.DiagTop, bottom = Layout.DiagBottom;
        DiagramPoint a, b;
        switch (Cfg.DiagramType) {
            case 1:
                a = {TempSkew(0, Layout.BottomMB), bottom};
                b = {TempSkew(0, Cfg.MBLimit), top};
                break;
            case 2:
                // The straight isotherm of the unturned frame, turned.
                a = Transform(temp(0), bottom);
                b = Transform(temp(0), -1500);
                break;
            default:
                a = {temp(0), bottom};
                b = {temp(0), top};
        }
        return ShareAlong([&](double t) { return DiagramPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; },
                          kGridGrey);
    }

    std::unique_ptr<platform::ImageSurface> image;
};

TEST_F(DiagramImageTest, EmptyDiagramsShowThe500IsobarAndTheZeroIsothermWhereTheTransformsPutThem) {
    struct Case {
        int16_t type;
        const char* file;
    };
    for (const Case c : {Case{1, "empty-skewt.png"}, Case{0, "empty-emagram.png"}, Case{2, "empty-tephigram.png"}}) {
        SCOPED_TRACE(c.file);
        Cfg.DiagramType = c.type;
        Graph("");
        EXPECT_EQ(Cfg.DiagramType, c.type);
        EXPECT_EQ(Cfg.MBLimit, 100);
        WritePng(c.file);
        // Most points find the grid colour (other curves cross the line here and there) ...
        EXPECT_GE(Isobar500Share(), 0.8);
        EXPECT_GE(Isotherm0Share(), 0.8);
        // ... and a line 60 units higher is not an isobar.
        if (c.type != 2) {
            const double y = Skew(500, "") - 60;
            EXPECT_LE(ShareAlong([&](double t) { return DiagramPoint{Layout.DiagLeft + Layout.DiagWidth * t, y}; },
                                 kGridGrey),
                      0.3);
        }
    }
}

TEST_F(DiagramImageTest, TheSampleSoundingsSkewTShowsItsTemperatureTrace) {
    LoadSample();
    Cfg.DiagramType = 1;
    Cfg.AutoMBSelect = 0;
    Cfg.MBLimit = 100;
    Graph("");
    WritePng("sample-skewt.png");
    ASSERT_EQ(Cfg.DiagramType, 1);
    EXPECT_GE(Isobar500Share(), 0.6);
    EXPECT_GE(Isotherm0Share(), 0.6);
    // The trace passes through each level's point; 500 mb is a level of the sample.
    long k = 1;
    while (Snd.PRS(k) != 500) ++k;
    EXPECT_TRUE(ColourNear(TempSkew(Snd.TMP(k), 500), Skew(500, ""), kTraceRed, 2));
    // And stays away from the 0 deg C isotherm at that height.
    EXPECT_FALSE(ColourNear(TempSkew(0, 500), Skew(500, ""), kTraceRed, 2));
}

// Differing pixels a whole display may show against its control image: room for a few pixels
// of a text drawn by another build of the font library, below what one changed digit of a label
// leaves.
constexpr long kControlBudget = 20;

struct ControlCase {
    int16_t type;
    bool sample;
    const char* name;
};

class ControlImageTest : public DiagramImageTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlImageTest, TheWholeDisplayMatchesItsReviewedControlImage) {
    const ControlCase c = GetParam();
    // The layers the program draws of its own beside the frame, as at start-up.
    InstallHooks();
    if (c.sample) LoadSample();
    Cfg.DiagramType = c.type;
    Graph("");
    ASSERT_EQ(Cfg.DiagramType, c.type);
    EXPECT_TRUE(test::MatchesControlImage(image->image(), c.name, kControlBudget));
}

// What the control images are for: a lost curve family, trace, wind symbol or a changed label
// is more than the budget allows.
TEST_F(DiagramImageTest, ALostPartOfTheDisplayIsMoreThanTheControlBudget) {
    InstallHooks();
    const QImage control = QImage(QString::fromStdString(test::ControlImagePath("sample-skewt"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(control.isNull());
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    for (const Case& c : {Case{"the dry adiabats", [] { Cfg.DryAdiabats = 0; }},
                          Case{"the mixing-ratio lines", [] { Cfg.MixRatioLines = 0; }},
                          Case{"the dew-point trace", [] { for (long i = 1; i <= Snd.PresLvl; ++i) Snd.DPT(i) = 999.9f; }},
                          Case{"the top wind symbol", [] { --Snd.WindLvl; }},
                          Case{"the station elevation one metre higher", [] { Snd.ElevM += 1; }}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        InstallHooks();
        LoadSample();
        Cfg.DiagramType = 1;
        c.change();
        Graph("");
        EXPECT_GT(test::DifferingPixels(control, image->image().convertToFormat(QImage::Format_RGB32)), kControlBudget);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, ControlImageTest,
                         ::testing::Values(ControlCase{1, false, "empty-skewt"}, ControlCase{0, false, "empty-emagram"},
                                           ControlCase{2, false, "empty-tephigram"}, ControlCase{1, true, "sample-skewt"},
                                           ControlCase{0, true, "sample-emagram"}, ControlCase{2, true, "sample-tephigram"}),
                         [](const ::testing::TestParamInfo<ControlCase>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });


// A column of the archive's text listing (eleven columns of seven characters); NaN when blank.
double ListingField(const std::string& line, std::size_t col) {
    if (line.size() < (col + 1) * 7) return std::nan("");
    const std::string f = line.substr(col * 7, 7);
    if (f.find_first_not_of(' ') == std::string::npos) return std::nan("");
    return std::stod(f);
}

// The archive's listing put into the current sounding: the rows with a temperature become the
// pressure levels, those with a wind the wind levels at their height above the station.
void SoundingFromListing(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    int dashes = 0;
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("-----", 0) == 0) {
            ++dashes;
        } else if (dashes >= 2 && !line.empty()) {
            std::vector<double> r;
            for (std::size_t c = 0; c < 8; ++c) r.push_back(ListingField(line, c));
            if (!std::isnan(r[2])) rows.push_back(r);
        }
    }
    const long n = static_cast<long>(rows.size());
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.PRS.redim(n);
    Snd.TMP.redim(n);
    Snd.DPT.redim(n);
    long m = 0;
    for (const auto& r : rows) m += std::isnan(r[6]) ? 0 : 1;
    Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(m);
    Snd.HGT.redim(m);
    Snd.DIR.redim(m);
    Snd.SPD.redim(m);
    const double station = rows.front()[1];
    long w = 0;
    for (long i = 1; i <= n; ++i) {
        const auto& r = rows[static_cast<std::size_t>(i - 1)];
        Snd.PRS(i) = static_cast<float>(r[0]);
        Snd.TMP(i) = static_cast<float>(r[2]);
        Snd.DPT(i) = std::isnan(r[3]) ? 999.9f : static_cast<float>(r[3]);
        if (std::isnan(r[6])) continue;
        ++w;
        Snd.HGT(w) = r[1] - station;
        Snd.DIR(w) = static_cast<int16_t>(r[6] == 0 ? 360 : r[6]);
        Snd.SPD(w) = static_cast<float>(r[7]);
    }
    Snd.ElevM = static_cast<float>(station);
    Snd.ElevF = static_cast<float>(vb::RoundEven(station / 0.3048));
    Snd.LatDM = 35.18f;
    Snd.LonDM = 97.44f;
    Snd.LatHem = "N";
    Snd.LonHem = "W";
    Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
    Snd.VELTNAME = "OUN_2011052212.RAW";
}

// The listing becomes the program's own RAW file, which is loaded and analysed as a user's.
void LoadListing(const std::string& listing, const std::string& raw) {
    SoundingFromListing(listing);
    ASSERT_GT(Snd.PresLvl, 60);
    SaveRAW(raw, 0, 0, 0, 0, 0);
    Snd = {};
    Paths.DriveFileName = raw;
    LoadRAW("");
    Snd.VELTNAME = Paths.DataFileName = "OUN_2011052212.RAW";
    Index.NumVelts = 1;
    VeltCalc(0);
}

TEST_F(DiagramImageTest, ARealSoundingsTemperatureTraceLiesAtIts500MbPointOnEveryDiagramType) {
    VELT_REQUIRE_SAMPLE(listing, "wyoming/OUN_2011052212.txt");
    LoadListing(listing, scratch.file("OUN_2011052212.RAW"));
    ASSERT_NE(Words.MSG, "QC-ERROR");
    long k = 1;
    while (k < Snd.PresLvl && Snd.PRS(k) != 500) ++k;
    ASSERT_EQ(Snd.TMP(k), -11.1f);

    struct Case {
        int16_t type;
        const char* file;
    };
    for (const Case c : {Case{1, "oun-skewt.png"}, Case{0, "oun-emagram.png"}, Case{2, "oun-tephigram.png"}}) {
        SCOPED_TRACE(c.file);
        Cfg.DiagramType = c.type;
        Cfg.AutoMBSelect = -1;
        Cfg.TempGridScaling_s = "AUTO";
        Graph("");
        WritePng(c.file);
        ASSERT_EQ(Cfg.DiagramType, c.type);
        EXPECT_EQ(Cfg.MBLimit, 100);
        const DiagramPoint at = PlaceState(-11.1, 500);
        ASSERT_TRUE(Layout.DiagLeft < at.x && at.x < Layout.DiagLeft + Layout.DiagWidth);
        ASSERT_TRUE(Layout.DiagTop < at.y && at.y < Layout.DiagBottom);
        EXPECT_TRUE(ColourNear(at.x, at.y, kTraceRed, 2));
        // Ten degrees warmer at the same pressure the trace is not.
        const DiagramPoint warmer = PlaceState(-1.1, 500);
        EXPECT_FALSE(ColourNear(warmer.x, warmer.y, kTraceRed, 2));
    }
}

// The weather displays beside the diagram of the sample: the Severe panels, the Fire/AQ gauges
// and the Tropical gauges, with the weights as the display settings default them.
TEST_F(DiagramImageTest, TheWeatherDisplaysMatchTheirReviewedControlImages) {
    InstallHooks();
    DiagramLayers.SvrWx = [] { SvrWx(); };
    DiagramLayers.FireAQ = [] { FireAQ(); };
    DiagramLayers.TropicalWx = TropicalWx;
    auto& o = DisplayOpts;
    for (auto* w : {&o.FireWt, &o.DispersionWt, &o.OzoneWt, &o.WindWt, &o.TropicTornadoWt, &o.TropicSpoutWt, &o.TropicFloodWt}) {
        w->redim(9);
        for (long i = 0; i <= 9; ++i) (*w)(i) = 1;
    }
    o.FireWt(1) = o.DispersionWt(2) = o.TropicTornadoWt(0) = o.TropicFloodWt(0) = 2;
    LoadSample();
    for (auto [mode, name] : {std::pair{"Severe", "sample-severe"}, {"Fire", "sample-fire"}, {"Tropical", "sample-tropical"}}) {
        SCOPED_TRACE(mode);
        Display.DisplayMode_s = mode;
        Cfg.DiagramType = 1;
        Graph("");
        EXPECT_TRUE(test::MatchesControlImage(image->image(), name, kControlBudget));
    }
    Display.DisplayMode_s = "Sounding";
    DisplayOpts = {};
    DiagramLayers.SvrWx = DiagramLayers.FireAQ = DiagramLayers.TropicalWx = nullptr;
}

// The Winter display of the Norman sounding: both thicknesses lie above the precipitation-type
// chart, and the thermogram is warm from the ground to the 0 deg C crossing at 3.57 km above
// it (between 639 mb, 0.6 deg C and 606 mb, -2.9 deg C) and cold above, up to its top at 4 km.
TEST_F(DiagramImageTest, TheWinterDisplayOfARealSoundingPlacesItsThicknessesAndFreezingHeight) {
    VELT_REQUIRE_SAMPLE(listing, "wyoming/OUN_2011052212.txt");
    LoadListing(listing, scratch.file("OUN_2011052212.RAW"));
    ASSERT_NE(Words.MSG, "QC-ERROR");
    InstallHooks();
    DiagramLayers.Winter = [] { Winter(); };
    Display.DisplayMode_s = "Winter";
    Pgm.VICAPSmode = 0;
    DisplayOpts.ThermogramKm = 4;
    Cfg.DiagramType = 1;
    Graph("");
    WritePng("oun-winter.png");
    // About 1418 and 1642 m by the file's heights; the 1000 mb height below the station is the
    // program's own extrapolation.
    EXPECT_NEAR(ThicknessTable.Thick1000850, 1418, 10);
    EXPECT_NEAR(ThicknessTable.Thick850700, 1642, 3);
    // The hollow circle beside the chart's top right corner, in light red.
    const WinterRect& chart = WinterPanels.PrecipBox;
    constexpr QRgb kPointRed = 0xFFFF0000;
    EXPECT_TRUE(ColourNear(1346 - 36, chart.top - 46, kPointRed, 2));
    EXPECT_FALSE(ColourNear(1346, chart.top - 46, kPointRed, 2));
    // The bands either side of the crossing at B - 892, on the halves away from the centre line.
    const ThermoRect& t = WinterPanels.ThermoBox;
    constexpr QRgb kWarm = 0xFFFF8C8C, kCold = 0xFF8C8CFF;
    for (double x : {320.0, 880.0}) {
        const bool right = x > 600;
        SCOPED_TRACE(x);
        EXPECT_EQ(ColourNear(x, t.bottom - 30, kWarm, 0), right);
        EXPECT_EQ(ColourNear(x, t.bottom - 880, kWarm, 0), right);
        EXPECT_FALSE(ColourNear(x, t.bottom - 905, kWarm, 0));
        EXPECT_EQ(ColourNear(x, t.bottom - 905, kCold, 0), !right);
        EXPECT_EQ(ColourNear(x, t.top + 30, kCold, 0), !right);
        EXPECT_FALSE(ColourNear(x, t.bottom - 880, kCold, 0));
    }
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "oun-winter", kControlBudget));
    DisplayOpts = {};
    WinterPanels = {};
    ThicknessTable = {};
}

}  // namespace
}  // namespace velt
