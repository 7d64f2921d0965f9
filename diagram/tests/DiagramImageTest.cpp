// Whole diagrams drawn offscreen into images and written as PNG files; pixel probes check that
// the 500 mb isobar, the 0 deg C isotherm and the sounding's traces lie where the transforms
// put them. Set VELT_DIAGRAM_IMAGES to a folder to keep the images for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "diagram/Graph.h"
#include "diagram/Transforms.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/ImageSurface.h"
#include "platform/QtText.h"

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

}  // namespace
}  // namespace velt
