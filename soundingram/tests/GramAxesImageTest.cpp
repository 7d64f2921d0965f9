// The height axes of a one-panel Soundingram box drawn into an image: pressure on the left with
// the grey grid, kilometres above a 200-m station on the right, against the reviewed control
// image.
#include <gtest/gtest.h>

#include <memory>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/tests/ControlImage.h"
#include "platform/ImageSurface.h"
#include "sounding/CurrentSounding.h"
#include "soundingram/GramAxes.h"
#include "soundingram/GramState.h"
#include "soundingram/PanelLayout.h"
#include "soundingram/ParameterScales.h"
#include "soundingram/ProfileCurves.h"

namespace velt {
namespace {

TEST(GramAxesImage, APanelWithPressureAndKilometreAxesMatchesItsControlImage) {
    Draw = {};
    Layout = {};
    Cfg = {};
    Gram = {};
    Snd = {};
    auto image = std::make_unique<platform::ImageSurface>(1288, 960);
    image->Scale(0, 0, 6440, 4800);
    image->Cls();
    Draw.DrawSurface = image.get();
    SetFonts();
    Fontz(FontArialC);
    Layout.DiagLeft = 1500;
    Layout.DiagWidth = 4400;
    Layout.DiagTop = 800;
    Layout.DiagHeight = 3300;
    Layout.DiagBottom = 4100;
    Layout.MBbase = 1013;
    Cfg.MBLimit = 100;
    Snd.VELTNAME = "SOUNDING.RAW";
    Snd.ElevM = 200;
    Gram.GramLeft1_s = "mb";
    Gram.GramRight1_s = "km";
    Lines(Layout.DiagLeft, Layout.DiagTop, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom, Draw.ForeColorNum, 1);
    gram::GridBox();
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "soundingram-axes", 20));
    Draw = {};
    Layout = {};
    Cfg = {};
    Gram = {};
    Snd = {};
    Words = {};
}

// Two soundings compared in one panel: their temperature curves in the first two sounding
// colours (red, blue) over -60 to 40 deg C, the second with a gap where a point is missing.
TEST(GramAxesImage, TwoComparedTemperatureCurvesMatchTheirControlImage) {
    Draw = {};
    Layout = {};
    Cfg = {};
    Gram = {};
    Snd = {};
    GramNow = {};
    Modes.SoundingramMode = -1;
    auto image = std::make_unique<platform::ImageSurface>(1288, 960);
    image->Scale(0, 0, 6440, 4800);
    image->Cls();
    Draw.DrawSurface = image.get();
    SetFonts();
    Fontz(FontArialC);
    Layout.DiagTop = 800;
    Layout.DiagWidth = 4400;
    Layout.DiagHeight = 3300;
    Layout.DiagBottom = 4100;
    Layout.DiagLeft = 1500;
    Layout.MBbase = 1013;
    Cfg.MBLimit = 100;
    Gram.GramSoundings = 2;
    Gram.GramRight1_s = "none";
    Lines(Layout.DiagLeft, Layout.DiagTop, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom, Draw.ForeColorNum, 1);
    gram::GridBox();
    SetDefaultStyles();
    GramNow.BoxLeft = 1500;
    GramNow.GramXMin = -60;
    GramNow.GramXMax = 40;
    GramNow.XScale = 44;
    GramNow.CurCode = 1;
    GramNow.CurVertical_s = "Prs";
    const float p[] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
    const float t1[] = {20, 16, 12, 2, -14, -25, -38, -46, -52, -55, -58};
    const float t2[] = {12, 9, 6, -4, -20, -999, -45, -50, -56, -58, -60};
    for (int16_t slot = 1; slot <= 2; ++slot) {
        GramNow.CurSlot = slot;
        GramNow.GramValues.redim(11);
        GramNow.GramLevels.redim(11);
        for (long i = 1; i <= 11; ++i) {
            GramNow.GramLevels(i) = p[i - 1];
            GramNow.GramValues(i) = slot == 1 ? t1[i - 1] : t2[i - 1];
        }
        gram::PlotGData(0, 0, "");
    }
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "soundingram-curves", 20));
    Draw = {};
    Layout = {};
    Cfg = {};
    Gram = {};
    Snd = {};
    GramNow = {};
    Modes = {};
    Words = {};
}

// One sounding's temperature scaled and drawn: the x axis along the bottom edge (-60 to 30 by
// 10, minor ticks every 2, the vertical grid), the title below it with the curve's colour
// sample, the curve itself.
TEST(GramAxesImage, AScaledTemperatureAnalysisMatchesItsControlImage) {
    Draw = {};
    Layout = {};
    Cfg = {};
    Gram = {};
    Snd = {};
    GramNow = {};
    Modes.SoundingramMode = -1;
    auto image = std::make_unique<platform::ImageSurface>(1288, 960);
    image->Scale(0, 0, 6440, 4800);
    image->Cls();
    Draw.DrawSurface = image.get();
    SetFonts();
    Fontz(FontArialC);
    Layout.DiagTop = 800;
    Layout.DiagWidth = 4400;
    Layout.DiagHeight = 3300;
    Layout.DiagBottom = 4100;
    Layout.DiagLeft = 1500;
    Layout.MBbase = 1013;
    Cfg.MBLimit = 100;
    Gram.GramRight1_s = "km";
    Lines(Layout.DiagLeft, Layout.DiagTop, Layout.DiagLeft + Layout.DiagWidth, Layout.DiagBottom, Draw.ForeColorNum, 1);
    gram::GridBox();
    SetDefaultStyles();
    GramNow.BoxLeft = 1500;
    GramNow.BoxWidth = 4400;
    GramNow.CurCode = 1;
    GramNow.CurSlot = 1;
    GramNow.CurPanel = 1;
    GramNow.CurVertical_s = "Prs";
    GramNow.CurItemName = "TMP";
    const float p[] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100};
    const float t[] = {25, 19, 14, 4, -12, -24, -38, -46, -54, -58, -60};
    GramNow.GramValues.redim(11);
    GramNow.GramLevels.redim(11);
    for (long i = 1; i <= 11; ++i) {
        GramNow.GramLevels(i) = p[i - 1];
        GramNow.GramValues(i) = t[i - 1];
    }
    gram::GridGData(1);
    GramNow.CurPass = 2;
    GramNow.CurItemTitle = "Temperature (\xB0" "C)";
    gram::GridGData(2);
    gram::PlotGData(0, 0, "");
    EXPECT_EQ(GramNow.GramXMin, -60);
    EXPECT_EQ(GramNow.GramXMax, 30);
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "soundingram-scale", 20));
    Draw = {};
    Layout = {};
    Cfg = {};
    Gram = {};
    Snd = {};
    GramNow = {};
    Modes = {};
    Words = {};
}

// The empty panels of the two-panel layout for one sounding with wind plots: panel 1 with
// pressure on both sides, panel 2 with pressure on the left and kilometres on the right.
TEST(GramAxesImage, TheEmptyTwoPanelLayoutMatchesItsControlImage) {
    Draw = {};
    Layout = {};
    Cfg = {};
    Gram = {};
    Snd = {};
    GramNow = {};
    Modes.SoundingramMode = -1;
    auto image = std::make_unique<platform::ImageSurface>(1288, 960);
    image->Scale(0, 0, 6440, 4800);
    Draw.DrawSurface = image.get();
    SetFonts();
    Layout.MBbase = 1013;
    Gram.GramPanels = 2;
    Gram.GramWindPlots = -1;
    Gram.GramAutoTop = 0;
    Gram.GramRight2_s = "km";
    gram::GraphBoxCall boxes;
    boxes.name = "BoxesOnly";
    gram::GraphBox(boxes);
    EXPECT_EQ(GramNow.PanelLeft(2), 3850);
    EXPECT_TRUE(test::MatchesControlImage(image->image(), "soundingram-two-panels", 20));
    Draw = {};
    Layout = {};
    Cfg = {};
    Gram = {};
    Snd = {};
    GramNow = {};
    Modes = {};
    Words = {};
}

}  // namespace
}  // namespace velt
