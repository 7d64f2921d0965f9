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

}  // namespace
}  // namespace velt
