// The Nearby Soundings map on hand-made search results: the square of the map, the pressure
// marks of the height axis, and the manual upwind choice made with the pointer in the window
// (boxes over the layer winds, lines onto soundings, Restore) with the word and the pick list
// it leaves at closing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/UpwindForecast.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/SystemConfig.h"
#include "diagram/WindSymbol.h"
#include "mainwindow/ForecastMap.h"
#include "mainwindow/ui/ForecastMapWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "diagram/DrawColors.h"
#include "core/settings/ProgramPreferences.h"

namespace velt {
namespace {

struct SquareCase {
    const char* what;
    std::vector<float> lat, lon;
    MapBounds want;
};

TEST(ForecastMapSquare, BoundsMarginsAndTheSquaredSpans) {
    const SquareCase cases[] = {
        {"a lone sounding", {42.7f}, {97.3f}, {41, 44, 95, 98}},
        // Spans of 8 and 5 degrees: the longitudes grow by 1 at the top and 2 at the bottom.
        {"odd difference", {30.2f, 35.6f}, {95, 98}, {29, 37, 92, 100}},
        {"30-degree spans", {10, 40}, {100, 130}, {8, 42, 98, 132}},
        {"50-degree spans", {0, 50}, {50, 100}, {-2, 52, 48, 102}},
    };
    for (const SquareCase& c : cases) {
        const long n = static_cast<long>(c.lat.size());
        vb::Array<float> lat(n), lon(n);
        for (long i = 1; i <= n; ++i) lat(i) = c.lat[static_cast<std::size_t>(i - 1)], lon(i) = c.lon[static_cast<std::size_t>(i - 1)];
        const MapBounds b = MapSquare(lat, lon, n);
        EXPECT_EQ(b.MinLat, c.want.MinLat) << c.what;
        EXPECT_EQ(b.MaxLat, c.want.MaxLat) << c.what;
        EXPECT_EQ(b.MinLon, c.want.MinLon) << c.what;
        EXPECT_EQ(b.MaxLon, c.want.MaxLon) << c.what;
    }
}

// Main sounding M and the nearby soundings A to E; the automatic choice of eight layers.
const char* const kIds[] = {"10000   MAIN ", "20000   AAAA ", "30000   BBBB ", "40000   CCCC ", "50000   DDDD ",
                            "60000   EEEE "};
const std::string kA = kIds[1], kB = kIds[2], kC = kIds[3], kD = kIds[4], kE = kIds[5];
using Layers = std::vector<std::vector<std::string>>;
const Layers kAutomatic = {{}, {kC}, {kC}, {kC}, {kD, kC}, {kC}, {kC}, {}, {kE}};

void HandMadeSearch(int16_t layers = 8) {
    UpwindSearchState& u = Upwind;
    u = {};
    u.NearbyCount = 5;
    u.NumLayers = layers;
    const float lat[] = {35, 36, 33, 37, 34, 36.5f}, lon[] = {97, 99, 95, 100, 98, 96};
    u.NearbyStn.redim(6);
    u.NearbyLat.redim(6);
    u.NearbyLon.redim(6);
    for (long i = 1; i <= 6; ++i) {
        u.NearbyStn(i) = kIds[i - 1];
        u.NearbyLat(i) = lat[i - 1];
        u.NearbyLon(i) = lon[i - 1];
    }
    u.LayerWind.redim(layers, 2);
    for (long L = 1; L <= layers; ++L) u.LayerWind(L, 1) = static_cast<int16_t>(250 + 10 * L), u.LayerWind(L, 2) = static_cast<int16_t>(15 + 3 * L);
    u.LayerUpwind = kAutomatic;
    u.LayerUpwind.resize(static_cast<std::size_t>(layers) + 1);
    u.NumUpwind = 3;
    u.UpwindStn.redim(3);
    u.UpwindStn(1) = kC, u.UpwindStn(2) = kD, u.UpwindStn(3) = kE;
    SaveUpwindChoice();
}

class ForecastMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Words = {};
        Draw = {};
        Display = {};
        WindColumn = {};
        Screen.ws = 1;
        Draw.MainWindowSurface = &main;
        Draw.PixPerUnitX = 0.25f, Draw.PixPerUnitY = 0.5f;
        HandMadeSearch();
        Sys = {};
        Sys.ForecastRangeKm = 700;
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded(kForecastMapForm)) platform::Forms::Unload(kForecastMapForm);
        Upwind = {};
        NearbyMap = {};
        Draw = {};
    }

    ForecastMap& Open() {
        RegisterForecastMap();
        auto& w = platform::Forms::Load<ForecastMap>(kForecastMapForm);
        w.show();
        return w;
    }
    static void Close(ForecastMap& w) {
        int esc = 27;
        w.Form_KeyUp(esc, 0);
        EXPECT_FALSE(platform::Forms::IsLoaded(kForecastMapForm));
    }
    // A drag from the layer winds: down at y1, the box to y2, the line to map sounding k.
    static void Select(ForecastMap& w, double y1, double y2, long k) {
        w.Form_MouseDown(1, 0, kMapBarbX, y1);
        w.Form_MouseMove(1, 0, kMapBarbX - 600, y1);
        w.Form_MouseMove(1, 0, kMapBarbX - 600, y2);
        w.Form_MouseMove(1, 0, NearbyMap.X(k), NearbyMap.Y(k));
        w.Form_MouseUp(1, 0, NearbyMap.X(k), NearbyMap.Y(k));
    }
    static double Barb(long L) { return NearbyMap.LayerBarbY(L); }
    // Box edges a quarter layer below layer `low` and above layer `high`.
    static void SelectLayers(ForecastMap& w, long low, long high, long k) {
        Select(w, Barb(low) + NearbyMap.TwipsPerKm / 4, Barb(high) - NearbyMap.TwipsPerKm / 4, k);
    }
    static std::vector<std::string> Picks() {
        std::vector<std::string> v;
        for (long i = 1; i <= Upwind.NearbyTable.ubound(); ++i) v.push_back(Upwind.NearbyTable(i));
        return v;
    }

    platform::RecordingSurface main;
};

TEST_F(ForecastMapTest, TheHeightAxisMarksThePressuresBelowItsTop) {
    platform::RecordingSurface s(714, 600);
    Draw.DrawSurface = &s;
    for (int16_t layers : {10, 46}) {
        HandMadeSearch(layers);
        OpenForecastMap(Upwind.NearbyCount, layers);
        const auto printed = [&](const std::string& text) {
            return std::any_of(s.calls().begin(), s.calls().end(), [&](const std::string& c) {
                return c.rfind("Print \"" + text + "\"", 0) == 0;
            });
        };
        for (const char* p : {"900", "800", "700", "600", "500", "400", "300"}) EXPECT_TRUE(printed(p)) << p;
        EXPECT_EQ(printed("200"), layers == 46);
        EXPECT_EQ(printed("1  "), layers == 46);
        EXPECT_EQ(NearbyMap.Caption, " Soundings within 700 km of MAIN ");
        s.clearCalls();
    }
}

TEST_F(ForecastMapTest, TwoBoxesPickTwoSoundingsAndClosingListsThemInLayerOrder) {
    ForecastMap& w = Open();
    EXPECT_FALSE(w.mnuRestore->isVisible());
    EXPECT_EQ(Display.SurfaceName_s, "forecastmap");
    const QImage before = w.MapPicture().image();
    // While the box is dragged it stands over the picture, which stays as it was drawn.
    w.Form_MouseDown(1, 0, kMapBarbX, Barb(1) + 100);
    w.Form_MouseMove(1, 0, kMapBarbX - 600, Barb(1) + 100);
    w.Form_MouseMove(1, 0, kMapBarbX - 600, Barb(3) - 100);
    EXPECT_EQ(w.MapPicture().image(), before);
    EXPECT_NE(w.Picture()->surface().image(), before);
    w.Form_MouseMove(1, 0, NearbyMap.X(2), NearbyMap.Y(2));
    EXPECT_TRUE(w.Label1->isVisible());
    EXPECT_EQ(w.Label1->text().toStdString(), kA);
    w.Form_MouseUp(1, 0, NearbyMap.X(2), NearbyMap.Y(2));
    EXPECT_FALSE(w.Label1->isVisible());
    EXPECT_FALSE(w.Label2->isVisible());
    EXPECT_EQ(w.Picture()->surface().image(), w.MapPicture().image());
    EXPECT_TRUE(w.mnuRestore->isVisible());

    SelectLayers(w, 5, 6, 3);
    Layers want = kAutomatic;
    want[1] = want[2] = want[3] = {kA};
    want[5] = want[6] = {kB};
    EXPECT_EQ(Upwind.LayerUpwind, want);
    Close(w);
    EXPECT_EQ(Words.MSG, kResetDiagram);
    EXPECT_EQ(Picks(), (std::vector<std::string>{kA, kD, kC, kB, kE}));
    EXPECT_EQ(Draw.DrawSurface, &main);
    EXPECT_EQ(Display.SurfaceName_s, "sounding");
}

TEST_F(ForecastMapTest, DragsThatPickNothingChangeNothing) {
    ForecastMap& w = Open();
    struct Drag {
        const char* what;
        double y1, y2;
        long k;
    };
    // Layer 1's barb on the box's bottom edge and layer 2's on its top edge; a box in the gap
    // between two barbs; the main sounding's circle.
    for (const Drag& d : {Drag{"barbs on the edges", Barb(1), Barb(2), 2}, Drag{"box between barbs", Barb(1) - 200, Barb(1) - 300, 2},
                          Drag{"onto the main sounding", Barb(1) + 100, Barb(2) - 100, 1}}) {
        w.Form_MouseDown(1, 0, kMapBarbX, d.y1);
        w.Form_MouseMove(1, 0, kMapBarbX - 600, d.y1);
        w.Form_MouseMove(1, 0, kMapBarbX - 600, d.y2);
        w.Form_MouseMove(1, 0, NearbyMap.X(d.k), NearbyMap.Y(d.k));
        if (d.y1 == Barb(1) && d.y2 == Barb(2)) {
            EXPECT_EQ(w.Label1->text().toStdString(), kEmptyBoxText) << d.what;
        }
        if (d.k == 1) {
            EXPECT_FALSE(w.Label1->isVisible()) << d.what;
        }
        w.Form_MouseUp(1, 0, NearbyMap.X(d.k), NearbyMap.Y(d.k));
        EXPECT_EQ(Upwind.LayerUpwind, kAutomatic) << d.what;
        EXPECT_FALSE(NearbyMap.ManualMade) << d.what;
    }
    Close(w);
    EXPECT_EQ(Words.MSG, "");
}

TEST_F(ForecastMapTest, RestoreBringsBackTheSearchsChoiceAndClosingRestoresTheBarbSettings) {
    WindColumn.BarbSize_s = "med";
    WindColumn.WindX = 1234;
    Words.MSG = kSetRestoreMenu;
    ForecastMap& w = Open();
    EXPECT_TRUE(w.mnuRestore->isVisible());
    SelectLayers(w, 1, 8, 6);
    ASSERT_TRUE(NearbyMap.ManualMade);
    Upwind.NumUpwind = 1;  // as the Forecast window leaves it after loading a manual choice
    Upwind.UpwindStn.redim(1);
    Upwind.UpwindStn(1) = kE;
    w.mnuRestore->trigger();
    EXPECT_FALSE(w.mnuRestore->isVisible());
    EXPECT_EQ(Upwind.LayerUpwind, kAutomatic);
    EXPECT_EQ(Upwind.NumUpwind, 3);
    EXPECT_EQ(Upwind.UpwindStn(3), kE);
    Close(w);
    EXPECT_EQ(Words.MSG, kRestoreDiagram);
    EXPECT_EQ(WindColumn.BarbSize_s, "med");
    EXPECT_EQ(WindColumn.WindX, 1234);
    EXPECT_EQ(Draw.PixPerUnitX, 0.25f);
    EXPECT_EQ(Draw.PixPerUnitY, 0.5f);
    EXPECT_EQ(Draw.DrawSurface, &main);
}

TEST_F(ForecastMapTest, HoverShowsALayersUpwindSoundingsAndTheMenusCopyAndShowHelp) {
    Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
    ForecastMap& w = Open();
    const auto colour = [&](long k) { return w.MapPicture().Point(NearbyMap.X(k), NearbyMap.Y(k)); };
    const long red = ResolveColor(12), black = ResolveColor(0);
    // C, D and E (4, 5, 6) feed some layer; A and B none.
    for (long k : {4, 5, 6}) EXPECT_EQ(colour(k), red) << k;
    EXPECT_EQ(colour(2), black);
    // Layer 1 takes C alone, under the hand pointer (a real move of the pointer, in pixels).
    const QPointF at(kMapBarbX / 15, Barb(1) / 15);
    QMouseEvent move(QEvent::MouseMove, at, w.Picture()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture(), &move);
    EXPECT_EQ(colour(4), red);
    EXPECT_EQ(colour(5), black);
    EXPECT_EQ(colour(6), black);
    EXPECT_EQ(w.Picture()->cursor().shape(), Qt::BitmapCursor);
    // Through a gap onto layer 7, which has no upwind sounding: every circle in the normal colour.
    w.Form_MouseMove(0, 0, kMapBarbX, Barb(1) - 300);
    w.Form_MouseMove(0, 0, kMapBarbX, Barb(7));
    for (long k : {4, 5, 6}) EXPECT_EQ(colour(k), black) << k;
    EXPECT_NE(w.Picture()->cursor().shape(), Qt::BitmapCursor);
    // Out of the column sideways: all upwind soundings red again.
    w.Form_MouseMove(0, 0, kMapBarbX + 600, Barb(7));
    for (long k : {4, 5, 6}) EXPECT_EQ(colour(k), red) << k;

    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    prompts.answer(1);
    w.mnuCopy->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Image has been saved to your ClipBoard");
    EXPECT_EQ(prompts.asked()[0].title, "VELT");
    EXPECT_EQ(platform::ClipboardImage().size(), w.centralWidget()->size());

    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    Pgm.HelpType = "CHM";
    prompts.answer(1);  // the recording services open no page, which the program then says
    w.mnuHelp->trigger();
    ASSERT_FALSE(services.requests.empty());
    EXPECT_EQ(services.requests[0], "ShowHelpTopic 2090");
}

TEST_F(ForecastMapTest, OnTheDarkDisplayTheMapIsBlackWithDarkGreyGridOnATealWindow) {
    Pgm.ScreenColor = 0;
    ReverseColors();
    ForecastMap& w = Open();
    const platform::ImageSurface& p = w.MapPicture();
    const double S = (kMapSize + 1) / (NearbyMap.Bounds.MaxLat - NearbyMap.Bounds.MinLat);
    EXPECT_EQ(p.Point(200, 8800), platform::RGB(0, 64, 64));
    EXPECT_EQ(p.Point(kMapLeft + S / 2, kMapTop + S / 2), ResolveColor(0));
    EXPECT_EQ(p.Point(kMapLeft + S / 2, kMapTop + S), ResolveColor(8));
    Pgm.ScreenColor = 15;
    ReverseColors();
}

TEST_F(ForecastMapTest, ASelectionAfterRestoreIsAManualChoiceAndTheWindowKeepsItsPlace) {
    Sys.ForecastMapLeft = 450;
    Sys.ForecastMapTop = -300;  // above the screen
    ForecastMap& w = Open();
    EXPECT_EQ(w.x(), 30);
    EXPECT_EQ(w.y(), 10);
    SelectLayers(w, 2, 2, 2);
    w.mnuRestore->trigger();
    SelectLayers(w, 2, 2, 3);
    Layers want = kAutomatic;
    want[2] = {kB};
    EXPECT_EQ(Upwind.LayerUpwind, want);
    w.move(40, 60);
    Close(w);
    EXPECT_EQ(Words.MSG, kResetDiagram);
    EXPECT_EQ(Sys.ForecastMapLeft, 600);
    EXPECT_EQ(Sys.ForecastMapTop, 900);
}

}  // namespace
}  // namespace velt
