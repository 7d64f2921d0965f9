// The section window analysing the real Texas section: the chosen analysis is stored from the
// dataset, gridded, contoured and drawn into the window's picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/QtPrompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionColorize.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionLegends.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionPlacement.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/TexasSectionWindow.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

class SectionWindowAnalysisTest : public TexasSectionWindowTest {
protected:
    CrossSectionForm& Window() {
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        w.show();
        QApplication::processEvents();
        return w;
    }
    // The Texas section (its bytes made before the window loads: making them resets the
    // section's shared words) opened in the window and drawn into its picture.
    void OpenTexasInWindow(const std::string& bytes, platform::ScriptedPrompts& answers) {
        dir.write("texas.crx", bytes);
        answers.answerFiles({dir.file("texas.crx")});
        mnuOpenSection_Click();
        ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(answers.messages());
    }
    // The Texas section open in the window; the boxes that follow are answered with their
    // default buttons (the data checks' warnings depend on the settings).
    CrossSectionForm& OpenTexasAnswered(const std::string& gts) {
        const std::string bytes = TexasBytes(gts);
        answering.emplace(answers);
        CrossSectionForm& w = Window();
        OpenTexasInWindow(bytes, answers);
        return w;
    }
    // Line n (1-based) of the window's view file replaced, and the file read again.
    void EditView(int n, const std::string& text) {
        const std::string path = SectionViewFileName("");
        std::vector<std::string> lines;
        {
            std::ifstream in(path, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) lines.push_back(line.substr(0, line.find('\r')));
        }
        ASSERT_GE(int(lines.size()), n);
        lines[size_t(n - 1)] = text;
        std::ofstream out(path, std::ios::binary);
        for (const std::string& l : lines) out << l << "\r\n";
        out.close();
        GetCrossSection("");
    }
    // The temperatures analysed as the first of the chosen analyses.
    static void AnalyseTemperatures() {
        SectionAnalyses.BosXC = 1;
        SectionAnalyses.BosXCodes(1) = 1;
        XForm.GridX(1);
    }
    // Pixels of exactly this colour in the picture's box x0..x1, y0..y1 (section units).
    static int PixelsOf(CrossSectionForm& w, QRgb colour, float x0, float x1, float y0, float y1) {
        platform::ImageSurface& s = w.surface();
        const QImage& img = s.image();
        int n = 0;
        const int px0 = int(s.ToPixelXF(x0 / Screen.ws)), px1 = int(s.ToPixelXF(x1 / Screen.ws));
        const int py0 = int(s.ToPixelYF(y0)), py1 = int(s.ToPixelYF(y1));
        for (int y = std::max(0, py0); y <= std::min(img.height() - 1, py1); ++y)
            for (int x = std::max(0, px0); x <= std::min(img.width() - 1, px1); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
        return n;
    }

};

// The sum of the squared second differences of a grid along the section and down it.
double Roughness(const SectionGrid& g) {
    double r = 0;
    for (int i = 2; i < g.iMax(); ++i)
        for (int j = 2; j < g.jMax(); ++j) {
            const double a = g(i + 1, j) - 2.0 * g(i, j) + g(i - 1, j);
            const double b = g(i, j + 1) - 2.0 * g(i, j) + g(i, j - 1);
            r += a * a + b * b;
        }
    return r;
}

TEST_F(SectionWindowAnalysisTest, TheWindowContoursTheTemperaturesOfTheOpenSection) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string bytes = TexasBytes(gts);
    auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
    w.endProgram = [] {};
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(XForm.GridX) << "the window runs the analyses";
    dir.write("texas.crx", bytes);
    choose.answerFiles({dir.file("texas.crx")});
    mnuOpenSection_Click();
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    // With the colour fill switched off the first analysis is contoured.
    section::mnuColorize_Click();
    ASSERT_EQ(SectionView.ColorizeTF, 0);
    const QImage before = w.surface().image().copy();

    // The soundings end below the section's top: the check warns once, OK goes on.
    choose.answer(1);
    XForm.GridX(1);  // "TMP"
    ASSERT_FALSE(choose.messages().empty());
    EXPECT_EQ(choose.messages().back().rfind("Not all soundings have temperature data to ", 0), 0u);
    EXPECT_EQ(XAnal.GX_s, "TMP");
    ASSERT_TRUE(XAnal.DataFound) << ::testing::PrintToString(choose.messages());
    // The stored extremes are the section's real temperatures (surface to the top).
    EXPECT_GT(XAnal.MaxX, 15.0f);
    EXPECT_LT(XAnal.MinX, -40.0f);
    EXPECT_GT(XAnal.LineCount, 3);
    EXPECT_EQ(vb::ItemReader::FromFile(Quick1Path("TMP")).readLong(), XAnal.LineCount);
    EXPECT_NE(w.surface().image(), before) << "the isolines are drawn into the picture";

    // The winds coloured by speed get the fill's colour bar.
    ASSERT_TRUE(XDrawHooks.Colorize);
    const QImage plain = w.surface().image().copy();
    XDrawHooks.Colorize("WindOnly", 13, 26, 0);
    EXPECT_NE(w.surface().image(), plain) << "the wind colour bar is drawn";
    platform::Forms::Unload(kSectionFormName);
    EXPECT_FALSE(XForm.GridX);
    EXPECT_FALSE(XDrawHooks.Colorize);
}

TEST_F(SectionWindowAnalysisTest, TheDefaultViewColourFillsTheTemperatureWithTheWindsDrawnOverIt) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string bytes = TexasBytes(gts);
    auto& w = Window();
    // Black wind barbs: nothing else of the panel's inside is black.
    XOpts.WindColor = 0;
    OpenTexasInWindow(bytes, choose);
    const float x = XDraw.PosX(2);
    const float top = float(XDraw.GraphTop + 60), bottom = float(XDraw.GraphBottom - 60);
    const int barbs = PixelsOf(w, qRgb(0, 0, 0), x - 200, x + 200, top, bottom);
    ASSERT_GT(barbs, 20) << "the middle sounding's winds are drawn";

    choose.answer(1);  // the soundings end below the top: go on
    AnalyseTemperatures();
    EXPECT_EQ(XAnal.Colorized, 1);
    EXPECT_EQ(ReadQuickColor(false).GX_s, "TMP") << "the fill keeps its grid for the redraws";
    EXPECT_FALSE(fs::exists(Quick1Path("TMP"))) << "a filled analysis gets no isolines";
    EXPECT_GT(PixelsOf(w, qRgb(0, 0, 0), x - 200, x + 200, top, bottom), barbs / 2)
        << "the winds are drawn again over the fill";
}

TEST_F(SectionWindowAnalysisTest, AnEditedViewFileIsAppliedToTheDrawingAndTheAnalyses) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenTexasAnswered(gts);
    const auto leftStrip = [&w] {
        platform::ImageSurface& s = w.surface();
        return s.image().copy(0, 0, int(s.ToPixelXF(XDraw.GraphLeft / Screen.ws)) - 2, s.image().height());
    };

    // 500 mb without the automatic top: the section is drawn to 500 mb.
    EditView(3, "500,\"mb\",\"km\",\"MSL\",#TRUE#,#FALSE#");
    mnuRefresh_Click();
    EXPECT_EQ(SectionView.TopPressure, 500);
    const QImage pressures = leftStrip();
    // The same top with heights in km on the left.
    EditView(3, "500,\"km\",\"km\",\"MSL\",#TRUE#,#FALSE#");
    mnuRefresh_Click();
    EXPECT_EQ(SectionView.TopPressure, 500);
    EXPECT_NE(leftStrip(), pressures) << "the left scale is drawn in km";

    // Three smoothing passes smooth the filled grid more than one.
    EditView(8, "300,1");
    AnalyseTemperatures();
    const SectionGrid once = ReadQuickColor(true).Grid;
    const float maxC = XAnal.MaxC, minC = XAnal.MinC;
    EditView(8, "300,3");
    AnalyseTemperatures();
    const SectionGrid thrice = ReadQuickColor(true).Grid;
    ASSERT_GT(once.iMax(), 2);
    EXPECT_LT(Roughness(thrice), Roughness(once));

    // Degrees F: the values are stored in the unit the legend names.
    EditView(8, "300,1");
    EditView(5, "\"F\",\"K\",\"KNOTS\",#TRUE#,#TRUE#,#TRUE#");
    AnalyseTemperatures();
    EXPECT_NE(SectionLegendText(1).find("F)"), std::string::npos);
    EXPECT_NEAR(XAnal.MaxC, maxC * 1.8f + 32, 3);
    EXPECT_NEAR(XAnal.MinC, minC * 1.8f + 32, 3);
}

// An analysis that finds no data gives its notice once and leaves the window's list.
TEST_F(SectionWindowAnalysisTest, AnAnalysisWithoutDataLeavesTheListAfterItsNotice) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenTexasAnswered(gts);
    // "TMP" is 1, "Ozone" 44: the coded soundings carry no ozone. Whichever comes first, the
    // temperatures are drawn (filled) both times.
    for (const std::vector<int16_t>& chosen : {std::vector<int16_t>{1, 44}, std::vector<int16_t>{44, 1}}) {
        SCOPED_TRACE(chosen.front());
        answers.clear();
        SectionAnalyses.BosXC = 2;
        SectionAnalyses.BosXCodes(1) = chosen[0];
        SectionAnalyses.BosXCodes(2) = chosen[1];
        for (int pass = 1; pass <= 2; ++pass) {
            fs::remove(QuickColorPath());
            BossXPlot();
            EXPECT_EQ(ReadQuickColor(false).GX_s, "TMP") << pass;
        }
        int notices = 0;
        for (const std::string& m : answers.messages()) notices += m == "No Ozone data found." ? 1 : 0;
        EXPECT_EQ(notices, 1);
        EXPECT_EQ(SectionAnalyses.BosXC, 1);
        EXPECT_EQ(SectionAnalyses.BosXCodes(1), 1);
        EXPECT_EQ(Words.OtherMSG, "");
    }
}

// One damaged value of a real dataset stretches the CAPE range beyond what can be contoured:
// the analysis ends at once, with the windows free again, and says it drew nothing.
TEST_F(SectionWindowAnalysisTest, ADamagedCapeValueEndsTheAnalysisAtOnce) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenTexasAnswered(gts);
    section::mnuColorize_Click();  // contoured, not filled
    const int rows = int(XData.CAPEx(2, 0));
    ASSERT_GT(rows, 2) << "the middle sounding has per-millibar CAPE rows";
    XData.CAPEx(2, rows / 2) = 1e6f;
    int values = 0;
    XAnal.Contour.DoEvents = [&values] {
        if (++values > 5000) throw std::runtime_error("the CAPE isolines do not end");
    };
    SectionAnalyses.BosXC = 1;
    SectionAnalyses.BosXCodes(1) = 45;  // "CAPE"
    EXPECT_NO_THROW(BossXPlot());
    EXPECT_LE(values, kMostIsolineValues);
    EXPECT_EQ(XBusy.BusyFlag, 0);
    EXPECT_EQ(answers.asked().back().title, "Data found but not graphed ...");
    EXPECT_EQ(SectionAnalyses.BosXC, 0);
}

// The listing of a multi-sounding file offered for the section holds station names with "&"
// ("YUMA PRV GRND &"): the box shows them as they stand, with no access key made of them.
TEST_F(SectionWindowAnalysisTest, AStationNameHoldingAnAmpersandIsOfferedAsItStands) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    struct OfferSeen : ChoosingPrompts {
        std::string offer;
        std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) override {
            offer = prompt;
            return ChoosingPrompts::InputBox(prompt, title, defaultText);
        }
    } seen;
    platform::ScopedPrompts scoped(seen);
    OpenCreateDialog();
    SSOption1_Click();
    cmdStart_Click();
    seen.wanted = {"74004"};
    seen.answerFiles({gts});
    cmdADD_Click();
    EXPECT_EQ(Section.iSetX, 1) << ::testing::PrintToString(seen.messages());
    ASSERT_FALSE(seen.offer.empty());
    const std::unique_ptr<QInputDialog> box = platform::QtPrompts::BuildInputBox(seen.offer, "", "");
    box->adjustSize();
    const QLabel* label = box->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->buddy(), nullptr) << "the box's text marks the entry field's access key";
    EXPECT_TRUE(QKeySequence::mnemonic(label->text()).isEmpty()) << label->text().toStdString();
    EXPECT_TRUE(QString(label->text()).replace("&&", "&").contains("YUMA PRV GRND &"));
}

// The time-section batch on the IGRA file with CAPE as its analysis: under prompts that fail
// on any question nothing is asked; the driver's texts are kept for the run's log.
TEST_F(SectionWindowAnalysisTest, TheTimeSectionBatchAsksNothingAndItsAxisReadsHours) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::create_directories(dir.file("in"));
    fs::copy_file(igra, dir.file("in/sec1.txt"));
    Paths.DrivePix = dir.file("pix/");
    std::string list = "1\r\n45\r\n";
    for (int p = 1; p <= 4; ++p) list += "0,#FALSE#,0,\"\",\"\"\r\n";
    dir.write("BatchXauto0.txt", list);
    // The batch keeps its own view settings; these contour the first analysis.
    XWin.TimeSectionBatch = -1;
    GetCrossSection("");
    EditView(10, "#FALSE#,#TRUE#");
    Paths.DriveFileName = dir.file("in/sec1.txt");
    platform::Forms::Load<CrossSectionForm>(kSectionFormName).endProgram = [] {};
    CrossSection_Activate();
    EXPECT_TRUE(choose.asked().empty()) << choose.asked().front().title << ": " << choose.asked().front().text;
    ASSERT_EQ(Words.DataSet_s, "VELT_TimeSection_sec1.txt");
    EXPECT_NE(Words.StoredError.find("insufficient data"), std::string::npos) << Words.StoredError;
    // The positions come from the date-times, in the dataset's own unit.
    ASSERT_EQ(Section.iSetX, 3);
    EXPECT_EQ(XData.TimeMode, "Hours");
    EXPECT_EQ(XData.PosX(1), 0);
    EXPECT_EQ(XData.PosX(2), 12);
    EXPECT_EQ(XData.PosX(3), 24);
    EXPECT_EQ(XDraw.ProjectionHours, 24);
}

// The time section of the IGRA file, its temperatures coloured: every sounding reaches the
// ground, so the fill covers the lower levels too and not only the levels up to the top.
TEST_F(SectionWindowAnalysisTest, TheTemperatureFillOfATimeSectionReachesTheGround) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::copy_file(igra, dir.file("vienna.txt"));
    answering.emplace(answers);
    CrossSectionForm& w = Window();
    // The main window's quick time-height plot of the file it shows.
    XWin.QuickSectionTF = -1;
    Paths.DriveFileName = dir.file("vienna.txt");
    CrossSection_Activate();
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(answers.messages());
    ASSERT_EQ(Section.Method, section::Time);
    answers.answer(1);  // not all soundings reach the top: go on
    AnalyseTemperatures();
    ASSERT_EQ(XAnal.GX_s, "TMP");
    ASSERT_EQ(XAnal.Colorized, 1);
    const QImage& img = w.surface().image();
    ASSERT_GT(img.height(), 300);
    // Between the first two soundings, away from their winds.
    const float x = (XDraw.PosX(1) + XDraw.PosX(2)) / 2;
    const QRgb back = img.pixel(1, 1);
    // The drawn panel's pressure axis.
    SectionAxis axis;
    axis.Geometry.GraphTop = XDraw.GraphTop;
    axis.Geometry.GraphHeight = XDraw.GraphBottom - XDraw.GraphTop;
    axis.TopPressure = SectionView.TopPressure;
    axis.BottomPressure = SectionBottomPressure(true, XData.MaxSfcPrs);
    for (const float p : {850.0f, 700.0f, 300.0f}) {
        SCOPED_TRACE(p);
        const float y = float(SectionSkew(p, axis));
        ASSERT_LT(y, XDraw.GraphBottom - 60);
        EXPECT_EQ(PixelsOf(w, back, x - 30, x + 30, y - 30, y + 30), 0) << "the fill leaves the background at " << y;
    }
}

}  // namespace
}  // namespace velt::test
