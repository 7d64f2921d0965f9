// A real high-resolution radiosonde ascent (one record a second) through the diagram build:
// its wind column is thinned by spacing and says so below the diagram, on the recording surface
// and offscreen into a PNG image.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/Vb.h"
#include "core/tests/support/GoldenFile.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/FontPalette.h"
#include "diagram/WindSymbol.h"
#include "platform/ImageSurface.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "diagram/Graph.h"
#include "diagram/WindProfile.h"
#include "analysis/tests/VaisalaEdt.h"
#include "diagram/tests/DiagramFixture.h"
#include "sounding/RawFile.h"

namespace velt {
namespace {


using Record = test::EdtRow;
using test::ReadEdt;

class WindRealDataTest : public test::DiagramTest {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};

    // The ascent as a RAW file: pressure levels where the pressure falls, wind levels where the
    // height rises, heights above the release point.
    void LoadAscent(const std::vector<Record>& rows) {
        test::FillAscent(rows, 1);
        Snd.VELTINFO = "MW41 RS41-SGP 2020-02-18 22:19";
        const std::string file = scratch.path() + "/MW41.RAW";
        SaveRAW(file, 0, 0, 0, 0, 0);
        Snd = {};
        Paths.DriveFileName = file;
        LoadRAW("");
        Snd.VELTNAME = "MW41.RAW";
        Paths.DataFileName = "MW41.RAW";
    }

    // The ascent loaded and analysed; false (the test skipped) without the sample.
    bool Ascent() {
        const std::string path = test::RealSample("vaisala/vaisala_mw41_edt_20200218_2219.txt");
        if (path.empty()) return false;
        const std::vector<Record> rows = ReadEdt(path);
        EXPECT_GT(rows.size(), 3000u);
        LoadAscent(rows);
        VeltCalc(0);
        EXPECT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
        return true;
    }
};

TEST_F(WindRealDataTest, ASecondBySecondAscentIsThinnedWithItsNoteAndKeepsItsEnds) {
    if (!Ascent()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": vaisala/vaisala_mw41_edt_20200218_2219.txt";
    const long N = Snd.WindLvl;
    ASSERT_GT(N, 3000);

    Graph("");

    const std::string head = " Plotted ", tail = " of " + std::to_string(N) + " winds";
    long n = -1;
    double y = 0;
    for (const test::PrintCall& p : test::PrintCalls(screen)) {
        if (p.text.rfind(head, 0) == 0 && p.text.size() > tail.size() &&
            p.text.compare(p.text.size() - tail.size(), tail.size(), tail) == 0) {
            n = std::stol(p.text.substr(head.size()));
            y = p.y;
        }
    }
    ASSERT_GT(n, 1) << "no thinning note";
    EXPECT_LT(n, N);
    EXPECT_EQ(y, Layout.DiagBottom + 150);
    // The first and the last wind level are drawn, inside the frame.
    EXPECT_EQ(WindProfile.FirstWindPlotted, 1);
    EXPECT_EQ(WindProfile.LastWindPlotted, N);
    EXPECT_GT(WindProfile.WindPlotY(1), Layout.DiagTop);
    EXPECT_GE(WindProfile.WindPlotY(N), Layout.DiagTop);
    EXPECT_LT(WindProfile.WindPlotY(N), WindProfile.WindPlotY(1));
    EXPECT_TRUE(prompts.asked().empty());
}

// Where the column places each wind of the ascent, against the places found before: each
// height on the sounding's own height profile.
TEST_F(WindRealDataTest, EveryWindOfTheAscentKeepsItsPlace) {
    if (!Ascent()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": vaisala/vaisala_mw41_edt_20200218_2219.txt";
    Graph("");
    const WindProfileState& w = WindProfile;
    std::string places = "first " + std::to_string(w.FirstWindPlotted) + " last " + std::to_string(w.LastWindPlotted) +
                         " first y " + vb::FileNumber(w.FirstWindY) + "\n";
    for (long i = 1; i <= Snd.WindLvl; ++i) places += std::to_string(i) + " " + std::to_string(w.WindPlotY(i)) + "\n";
    test::ExpectGolden(places, "golden/long-ascent/wind-column-places.txt");
}

TEST_F(WindRealDataTest, OffscreenTheFirstAndTheLastWindStandInTheColumn) {
    SetFonts();
    platform::ImageSurface image(966, 720);
    Draw.DrawSurface = Draw.MainWindowSurface = &image;
    if (!Ascent()) {
        Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
        GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": vaisala/vaisala_mw41_edt_20200218_2219.txt";
    }
    const long N = Snd.WindLvl;
    Graph("");
    const std::string png = scratch.file("mw41.png");
    ASSERT_TRUE(image.image().save(platform::PathToQString(png), "PNG"));
    const QImage back(platform::PathToQString(png));
    ASSERT_EQ(back.size(), image.image().size());
    // The dot of each drawn symbol sits on its station point in the foreground colour.
    auto dotAt = [&](double y) {
        const int px = image.ToPixelX(WindColumn.WindX / Screen.ws), py = image.ToPixelY(y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (back.pixel(px + dx, py + dy) == 0xFF000000) return true;
        return false;
    };
    ASSERT_EQ(WindProfile.FirstWindPlotted, 1);
    ASSERT_EQ(WindProfile.LastWindPlotted, N);
    EXPECT_TRUE(dotAt(WindProfile.WindPlotY(1)));
    EXPECT_TRUE(dotAt(WindProfile.WindPlotY(N)));
    // The column runs from the ground far up the diagram.
    EXPECT_LT(WindProfile.WindPlotY(N), WindProfile.WindPlotY(1) - 1000);
    Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
}

}  // namespace
}  // namespace velt
