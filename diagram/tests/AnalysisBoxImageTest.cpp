// The full analysis box on the Norman skew-T, drawn offscreen by the diagram build and held
// against reviewed control images (diagram/tests/README.md).

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "analysis/tests/WyomingListing.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "diagram/AnalysisBox.h"
#include "diagram/DrawText.h"
#include "diagram/Graph.h"
#include "diagram/tests/ControlImage.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/ImageSurface.h"

namespace velt {
namespace {

constexpr long kControlBudget = 20;

// Draws into a real pixel image through the global drawing state. A test creates the image and
// points Draw at it, sets the screen ratio and the configuration, loads the sounding, sets the
// item list and then calls Graph.
class AnalysisBoxImageTest : public test::DiagramTest {
protected:
    void SetUp() override {
        test::DiagramTest::SetUp();
        SetFonts();
        ThermoBox = {};
        BoxResults = {};
        BoxDisplay = {};
        // Graph reaches the box through this hook, so the box routine has to be installed before
        // the first drawing.
        DiagramLayers.ThermoData = ThermoData;
    }
    void TearDown() override {
        // The image belongs to the fixture and is freed after this, so the global pointers to it
        // are dropped first.
        Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
        ThermoBox = {};
        BoxResults = {};
        test::DiagramTest::TearDown();
    }

    // Splits the listing into two lists of different length, one for temperatures and one for
    // winds, so index i of the pressure arrays and index i of the wind arrays need not be the same
    // level.
    void LoadNorman(const std::string& path) {
        const auto rows = test::ReadListing(path);
        std::vector<test::Row> p, w;
        for (const auto& r : rows) {
            // A row without a temperature is left out of both lists, even if it has a wind.
            if (std::isnan(r.temp)) continue;
            p.push_back(r);
            if (!std::isnan(r.drct)) w.push_back(r);
        }
        const long n = static_cast<long>(p.size()), m = static_cast<long>(w.size());
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.PRS.redim(n), Snd.TMP.redim(n), Snd.DPT.redim(n);
        for (long i = 1; i <= n; ++i) {
            const auto& r = p[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = static_cast<float>(r.pres);
            Snd.TMP(i) = static_cast<float>(r.temp);
            // 999.9 marks a missing dew point.
            Snd.DPT(i) = std::isnan(r.dwpt) ? 999.9f : static_cast<float>(r.dwpt);
        }
        Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(m);
        Snd.HGT.redim(m), Snd.DIR.redim(m), Snd.SPD.redim(m);
        // The first row with a temperature is taken as the station, so the list must not be empty.
        // Wind heights are stored relative to it, while ElevM and ElevF keep the station height
        // itself.
        const double station = p.front().hght;
        for (long i = 1; i <= m; ++i) {
            const auto& r = w[static_cast<std::size_t>(i - 1)];
            Snd.HGT(i) = r.hght - station;
            // A direction of 0 is stored as 360.
            Snd.DIR(i) = static_cast<int16_t>(r.drct == 0 ? 360 : r.drct);
            Snd.SPD(i) = static_cast<float>(r.sknt);
        }
        Snd.ElevM = static_cast<float>(station);
        // Metres to whole feet: 345 m / 0.3048 is 1131.9, stored as 1132.
        Snd.ElevF = static_cast<float>(vb::RoundEven(station / 0.3048));
        Snd.LatDM = 35.18f, Snd.LonDM = 97.44f, Snd.LatHem = "N", Snd.LonHem = "W";
        Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
        Snd.VELTNAME = Paths.DataFileName = "OUN_2011052212.RAW";
        Snd.DataForm_s = "RAW";
        Index.NumVelts = 1;
        // The indices are worked out from the fields filled above, so this call comes last.
        VeltCalc(0);
        ASSERT_NE(Words.MSG, "QC-ERROR");
    }

    // Fills the three parallel, 1-based arrays that describe the box. Keys are matched as text,
    // leading blanks included.
    static void SetItems(const std::vector<std::string>& keys) {
        const long n = static_cast<long>(keys.size());
        ThermoBox.ThermoItems.redim(n);
        ThermoBox.ThermoItemOption.redim(n);
        ThermoBox.ThermoItemParam.redim(n);
        for (long i = 1; i <= n; ++i) {
            ThermoBox.ThermoItems(i) = keys[static_cast<std::size_t>(i - 1)];
            const std::string& key = ThermoBox.ThermoItems(i);
            // Temperatures in Celsius, heights in metres, winds in knots.
            ThermoBox.ThermoItemOption(i) = key.find("Temp") != std::string::npos ? "C"
                                            : key.find("Storm") != std::string::npos ? "KNOTS"
                                                                                     : "M";
            ThermoBox.ThermoItemParam(i) = "AGL";
        }
    }

    // Whether some dark text pixel lies in the rectangle (surface units).
    bool InkIn(double x1, double y1, double x2, double y2) const {
        // The x values are divided by the screen ratio before they become pixels, the y values are
        // not: at a ratio of 1.3333, x = 4000 is looked up at about 3000. Both edges count as
        // inside, and pixels beyond the image are passed over, so a rectangle wholly outside it
        // gives false.
        const QImage& img = image->image();
        for (int py = image->ToPixelY(y1); py <= image->ToPixelY(y2); ++py)
            for (int px = image->ToPixelX(x1 / Screen.ws); px <= image->ToPixelX(x2 / Screen.ws); ++px)
                if (px >= 0 && py >= 0 && px < img.width() && py < img.height() && qGray(img.pixel(px, py)) < 96)
                    return true;
        return false;
    }

    std::unique_ptr<platform::ImageSurface> image;
};

// Runs the same sounding at two widths. The ratio follows from them: 1288 / 966 is 1.3333. Coarse
// checks for ink and for the box bottom come before the image comparison, so a misplaced box is
// reported in plain terms as well.
TEST_F(AnalysisBoxImageTest, TheNormanBoxInOneAndTwoColumns) {
    VELT_REQUIRE_SAMPLE(listing, "wyoming/OUN_2011052212.txt");
    struct Case {
        const char* file;
        int width;
        float ws;
        int16_t columns;
    };
    for (const Case c : {Case{"analysis-box-one-column", 966, 1.0f, 1}, Case{"analysis-box-two-columns", 1288, 1.3333f, 2}}) {
        SCOPED_TRACE(c.file);
        image = std::make_unique<platform::ImageSurface>(c.width, 720);
        // The previous case's image has just been freed, so both pointers must be set again before
        // anything is drawn.
        Draw.DrawSurface = Draw.MainWindowSurface = image.get();
        Screen.ws = Screen.WidthRatio = c.ws;
        Cfg = {};
        Cfg.ThermoDisplayType = 2;
        Cfg.ThermoColumns = c.columns;
        Cfg.PlotHodo = 0;
        LoadNorman(listing);
        std::vector<std::string> keys = {"  850 Temp", "  700 Temp", "  500 Temp", "  Stn Elev", "   LCL Hgt",
                                         "BlankSpace", "        TT", "        KI", "     SWEAT", "CAPE total",
                                         " CIN total", "s-rH 0-3km"};
        // The marker word sends the five keys after it to the second column.
        if (c.columns == 2)
            keys.insert(keys.end(), {"Column2", "        LI", "        SI", "     Water", "     Storm", "   WBZ Hgt"});
        SetItems(keys);
        Graph("");
        // The box is 24 letters wide and ends at the right edge of the plot, which gives its left
        // edge.
        const double boxLeft = Layout.DiagLeft + Layout.DiagWidth - PrintSizer(std::string(24, 'A')).Width;
        // The first row lies one row below the top of the plot, from the box's left edge on;
        // nothing is printed left of it on that line inside the frame.
        const double firstY = Layout.DiagTop + 10;
        EXPECT_TRUE(InkIn(boxLeft, firstY, boxLeft + 600, firstY + 70));
        // The bottom must lie more than ten rows of 80 units below the first one.
        EXPECT_GT(BoxResults.BoxBottom1, firstY + 10 * 80);
        if (c.columns == 2) {
            // Looks for ink 2800 to 3400 units right of the box's left edge, on the same first
            // line, where the second column prints.
            EXPECT_TRUE(InkIn(boxLeft + 2800, firstY, boxLeft + 3400, firstY + 70));
            EXPECT_GT(BoxResults.BoxBottom2, 0);
        }
        EXPECT_TRUE(test::MatchesControlImage(image->image(), c.file, kControlBudget));
    }
}

}  // namespace
}  // namespace velt
