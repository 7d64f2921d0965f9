// The derived layers on the real Norman sounding (University of Wyoming listing, OUN 22 May
// 2011 12Z), drawn offscreen by the whole diagram build with the layers the program installs,
// on the skew-T and the tephigram, and held against reviewed control images
// (diagram/tests/README.md). Probes check that each layer is where its pressure puts it.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/BoundaryLayer.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/WyomingListing.h"
#include "app/HookWiring.h"
#include "core/Vb.h"
#include "diagram/Graph.h"
#include "diagram/HodoFront.h"
#include "diagram/LayerBands.h"
#include "diagram/Transforms.h"
#include "diagram/tests/ControlImage.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/ImageSurface.h"

namespace velt {
namespace {

constexpr long kControlBudget = 20;
constexpr QRgb kInversionBand = 0xFFC8FFAA;  // custom colour 50: (200, 255, 170)
constexpr QRgb kMixingRed = 0xFFC84B00;      // custom colour 62: (200, 75, 0)
constexpr QRgb kFreezingBlue = 0xFF0000FF;   // palette colour 9

class DerivedLayersImageTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        SetFonts();
        Bands = {};
        HodoFront = {};
        image = std::make_unique<platform::ImageSurface>(966, 720);
        Draw.DrawSurface = Draw.MainWindowSurface = image.get();
    }
    void TearDown() override {
        Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
        Bands = {};
        HodoFront = {};
        test::DiagramTest::TearDown();
    }

    // The listing as the current sounding, analysed, with the layer lists that analyses not
    // run here would give: the inversions where the listing's temperature rises with height,
    // a shallow wet fog over the moist ground layer and the tropopause at the level where the
    // cooling stops; the boundary-layer tops of all four methods. The frontal layer is the one
    // the hodograph's front pass picks during the build: none without the thermal-wind table.
    void LoadNorman(const std::string& path) {
        const std::vector<test::Row> rows = test::LoadWyomingListing(path);
        Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
        Snd.VELTNAME = Paths.DataFileName = "OUN_2011052212.RAW";
        Snd.LatDM = 35.18f, Snd.LonDM = 97.44f;
        Index.NumVelts = 1;
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");

        std::vector<std::vector<float>> inversions;  // top, base, top height (ft)
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            if (!(rows[i + 1].temp > rows[i].temp) || rows[i].pres < 300) continue;
            std::size_t j = i + 1;
            while (j + 1 < rows.size() && rows[j + 1].temp > rows[j].temp) ++j;
            inversions.push_back({static_cast<float>(rows[j].pres), static_cast<float>(rows[i].pres),
                                  static_cast<float>(rows[j].hght / 0.3048)});
            i = j;
        }
        ASSERT_EQ(inversions.size(), 2u);  // over the moist layer near 890 mb and near 580 mb
        auto& t = Analysis.XInversions;
        t.redim(static_cast<long>(inversions.size()), 6);
        t(0, 0) = static_cast<float>(inversions.size());
        const float kinds[] = {2, 3};
        for (long k = 1; k <= t(0, 0); ++k) {
            const auto& v = inversions[static_cast<std::size_t>(k - 1)];
            t(k, 1) = v[0], t(k, 5) = v[1], t(k, 2) = v[2], t(k, 3) = kinds[k - 1];
        }
        auto& f = Analysis.FogLayerTable;
        f.redim(1, 4);
        f(0, 0) = 1, f(1, 1) = 937, f(1, 4) = 966, f(1, 3) = 3, f(1, 2) = static_cast<float>(610 / 0.3048);
        for (long i = 1; i <= Snd.PresLvl; ++i)
            if (Snd.PRS(i) == 196.5f) Analysis.TropoLvl = static_cast<int16_t>(i);
        ASSERT_GT(Analysis.TropoLvl, 0);
        Pgm.PBLHolzworth = Pgm.PBLHeffter = Pgm.PBLStull = Pgm.PBLQ = -1;
        PBLcalc();
    }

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

    std::unique_ptr<platform::ImageSurface> image;
};

TEST_F(DerivedLayersImageTest, TheNormanLayersOnTheSkewTAndTheTephigram) {
    VELT_REQUIRE_SAMPLE(listing, "wyoming/OUN_2011052212.txt");
    struct Case {
        int16_t type;
        const char* name;
    };
    for (const Case c : {Case{1, "derived-layers-skewt"}, Case{2, "derived-layers-tephigram"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        InstallHooks();
        Cfg.PlotHodo = 0;
        Cfg.DiagramType = c.type;
        LoadNorman(listing);
        SetOverlaySwitches({kInversionCode, kFrontCode, kFogCode, kTropoCode, kFreezeCode, kMixingCode});
        Graph("");
        ASSERT_EQ(Cfg.DiagramType, c.type);
        if (c.type == 1) {
            // The lower inversion's band between the listing's 896 and 873 mb, right of its label.
            const double y = (Skew(873, "") + Skew(896, "")) / 2;
            EXPECT_TRUE(ColourNear(4000, y, kInversionBand));
            // The freezing level's line across the plot and the mixing level's triangle.
            ASSERT_GT(Analysis.FrzgPrs, 0);
            EXPECT_TRUE(ColourNear(Layout.DiagLeft + Layout.DiagWidth - 100, Skew(Analysis.FrzgPrs, ""), kFreezingBlue));
            EXPECT_TRUE(ColourNear(Layout.DiagLeft - 10, Skew(Analysis.MixPrs, ""), kMixingRed));
        }
        EXPECT_TRUE(test::MatchesControlImage(image->image(), c.name, kControlBudget));
    }
}

}  // namespace
}  // namespace velt
