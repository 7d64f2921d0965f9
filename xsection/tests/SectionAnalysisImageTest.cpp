// The section analyses end to end into images: the distance section of three coded GTS
// soundings (72250 Brownsville, 72251 Corpus Christi, 72249 Fort Worth) made by the create
// dialog, its temperatures contoured and then colour-filled, and each drawn again from the
// work files on a fresh empty section, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ScreenMetrics.h"
#include "core/TextSplit.h"
#include "platform/ImageSurface.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateSection.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionOpen.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {
namespace {

constexpr float kTopMb = 300;  // every sounding of the section reaches it
// The image holds the plot and the bar above it; the strip below the plot, where the
// contouring shows its progress while it runs, lies outside.
constexpr int kWidth = 430, kHeight = 300;

class SectionAnalysisImageTest : public SectionTest {
protected:
    void TearDown() override {
        XAnal = {};
        XAnalysisLinks = {};
        Draw = {};
        XBusy = {};
        SectionTest::TearDown();
    }
    void OpenTexas(const std::string& gts) {
        OpenCreateDialog();
        SSOption1_Click();
        cmdStart_Click();
        choose.wanted = {"72250", "72251", "72249"};
        choose.answerFiles({gts});
        cmdADD_Click();
        choose.answerFiles({dir.file("texas.crx")});
        cmdSAVE_Click();
        ASSERT_EQ(Words.MSG, "PlotNewX");
        Words.DataSet_s = "texas.crx";
        CrossSection_Initialize();
        ASSERT_EQ(Section.StatusMSG, "");
        ASSERT_EQ(Section.iSetX, 3);
        Words = {};
    }
    // The analysis settings of a fresh section window, and a column loader that puts each
    // sounding's temperatures (or wind speeds) at their plot rows.
    void PrepareAnalysis() {
        XAnal = {};
        XAnalysisLinks = {};
        Screen.ws = 1;
        Paths.DriveUser = dir.path() + "/";
        XAnal.UpperMb = kTopMb;
        XAnal.Checks.TopPressure = kTopMb;
        XAnal.Contour.Intervals.XInterval[1] = 5;
        XAnal.Contour.Intervals.XInterval[13] = 10;
        XAnal.Contour.Intervals.ParamColor[1] = 0x0000C0;
        XAnal.Contour.Intervals.ParamColor[13] = 0x008000;
        const int height = XAnal.Contour.Area.GraphHeight;
        XAnalysisLinks.StoreData = [height](int s, std::vector<float>& col, std::string&, int& topRow,
                                            StoredExtremes& e) {
            bool stored = false;
            auto put = [&](int row, float v) {
                if (row < 1 || row > height) return;
                col[size_t(row)] = v;
                e.MaxX = std::max(e.MaxX, v);
                e.MinX = std::min(e.MinX, v);
                topRow = std::min(topRow, row);
                stored = true;
            };
            if (XAnal.GX_s == "TMP") {
                for (long l = 1; l <= XData.PTLvlX(s); ++l) {
                    const double p = XData.PRSx(s, l);
                    if (p < kTopMb || p > 1050) continue;
                    put(int(std::lround(height * std::log(p / kTopMb) / std::log(1050.0 / kTopMb))), XData.TMPx(s, l));
                }
            } else if (XAnal.GX_s == "WND") {
                // Heights up to 9,500 m over the plot (the wind levels reach 16 km).
                for (long l = 1; l <= XData.WindLvlX(s); ++l)
                    put(int(std::lround(height * (1 - XData.HGTx(s, l) / 9500.0))), XData.SPDx(s, l));
            }
            return stored;
        };
    }
    QImage Draws(const std::function<void()>& run) {
        platform::ImageSurface image(kWidth, kHeight);
        Draw.DrawSurface = &image;
        DrawEmptySection();
        run();
        Draw.DrawSurface = nullptr;
        return image.image().copy();
    }
    static long NonWhite(const QImage& img) {
        long n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
    // The redraw that loading and printing ask for, then the caller's clearing of the words.
    static void RedrawRoad() {
        XAnal.ReDrawFlag = -1;
        CrossSection_GridX();
        EXPECT_NE(Words.OtherMSG, "UndoAnal");
        Words.MSG.clear();
        Words.OtherMSG.clear();
    }

    ChoosingPrompts choose;
    platform::ScopedPrompts chooseScope{choose};
};

TEST_F(SectionAnalysisImageTest, IsolinesAndTheColourFillAreDrawnAgainFromTheirWorkFiles) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenTexas(gts);
    PrepareAnalysis();

    // Temperatures every 5 degrees, no colour fill.
    const QImage lines = Draws([] { RunSectionAnalysis(1); });
    ASSERT_EQ(XAnal.BosXC, 1) << ::testing::PrintToString(choose.messages());
    EXPECT_GT(XAnal.LineCount, 3);
    EXPECT_GT(NonWhite(lines), 2000);
    const long count = vb::ItemReader::FromFile(Quick1Path("TMP")).readLong();
    long headers = 0;
    for (const std::string& line : SplitLines(vb::ReadFileBytes(Quick2Path("TMP"))))
        headers += line.find('"') != std::string::npos;
    EXPECT_EQ(count, headers);
    EXPECT_EQ(count, XAnal.LineCount);
    const std::string png = dir.file("isolines.png");
    ASSERT_TRUE(lines.save(QString::fromStdString(png), "PNG"));
    EXPECT_EQ(QImage(QString::fromStdString(png)).convertToFormat(lines.format()), lines);
    const QImage again = Draws(RedrawRoad);
    EXPECT_EQ(again, lines) << "the redraw road differs from the analysis";

    // The same analysis colour-filled as the first of a new set.
    XAnal.BosXC = 0;
    XAnal.BosXCodes = {0};
    XAnal.Contour.Opt.ColorFill = true;
    const QImage filled = Draws([] { RunSectionAnalysis(1); });
    ASSERT_EQ(XAnal.Colorized, 1);
    EXPECT_EQ(XAnal.ColorFillName, "TMP");
    const std::vector<std::string> color = SplitLines(vb::ReadFileBytes(QuickColorPath()));
    EXPECT_EQ(color.size(), size_t(2 + 300 * 300));
    EXPECT_EQ(color[1], "300,300");
    EXPECT_GT(NonWhite(filled), 300 * 200);
    const QImage refilled = Draws(RedrawRoad);
    EXPECT_EQ(refilled, filled) << "the fill redrawn from its work file differs";

    // Wind speeds after it: isolines only, the fill's work file stays that of the temperatures.
    const std::string colorBytes = vb::ReadFileBytes(QuickColorPath());
    platform::ImageSurface image(kWidth, kHeight);
    Draw.DrawSurface = &image;
    RunSectionAnalysis(13);
    Draw.DrawSurface = nullptr;
    EXPECT_EQ(XAnal.BosXC, 2) << ::testing::PrintToString(choose.messages());
    EXPECT_GT(vb::ItemReader::FromFile(Quick1Path("WND")).readLong(), 0);
    EXPECT_EQ(vb::ReadFileBytes(QuickColorPath()), colorBytes);
}

}  // namespace
}  // namespace velt::test
