// Resizing the section window over the real Texas section: the analyses chosen in its panels
// (or on the Analyze toolbar of a one-panel section) stay chosen, shown in their choosers and
// drawn again at the new size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QCheckBox>
#include <QPushButton>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "diagram/AnalysisLayout.h"
#include "platform/Forms.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/TexasSectionWindow.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/SectionPanelControls.h"

namespace velt::test {
namespace {

class SectionPanelResizeTest : public TexasSectionWindowTest {
protected:
    void SetUp() override {
        TexasSectionWindowTest::SetUp();
        Reset();
    }
    void TearDown() override {
        TexasSectionWindowTest::TearDown();
        Reset();
    }
    static void Reset() {
        XPanels = {};
        XPanelForm = {};
        XWin = {};
        XView = {};
        SectionAnalyses = {};
        xtool::XTool = {};
        SectionView.SectionPanels = 1;
        Screen = {};
        Words.MSG.clear();
        Words.OtherMSG.clear();
        Words.DataSet_s.clear();
    }
    // The Texas section open in the window with `panels` panels, drawn; every box that follows
    // is answered with its default button (the data checks' warnings depend on the settings).
    CrossSectionForm& OpenTexas(const std::string& gts, int panels) {
        auto& w = OpenTexasWindow(gts);
        XView.SectionPanels = SectionView.SectionPanels = int16_t(panels);
        mnuRefresh_Click();
        // The resizes the window's first layout still has queued reach it now.
        QApplication::processEvents();
        return w;
    }
    // The analysis named `text` chosen in panel p's chooser, as a click does.
    static void Choose(CrossSectionForm& w, int p, const std::string& text) {
        QComboBox* c = w.Panels->panel(p).Analysis;
        const int index = c->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text << " is offered in panel " << p;
        c->setCurrentIndex(index);
        emit c->activated(index);
        QApplication::processEvents();
    }
    static void Resize(CrossSectionForm& w, int width, int height) {
        w.resize(width, height);
        QApplication::processEvents();
    }

};

// What one panel shows in its choosers and holds.
struct PanelSeen {
    std::string analysis, meteogram;
    int16_t code, meteoPos;
    bool config, refresh;
    bool operator==(const PanelSeen&) const = default;
};
void PrintTo(const PanelSeen& s, std::ostream* os) {
    *os << "{'" << s.analysis << "' code " << s.code << ", '" << s.meteogram << "' at " << s.meteoPos << ", config "
        << s.config << " refresh " << s.refresh << "}";
}
std::vector<PanelSeen> Seen(CrossSectionForm& w, int panels) {
    std::vector<PanelSeen> v;
    for (int p = 1; p <= panels; ++p) {
        const auto& c = w.Panels->panel(p);
        v.push_back({c.Analysis->currentText().toStdString(), c.Meteogram->currentText().toStdString(),
                     XWin.PanelCode(p), XWin.MeteoPos(p), c.Config->isEnabled(), c.Refresh->isEnabled()});
    }
    return v;
}

// An analysis run: its code, the top of the area it was drawn in and the width of the picture
// it was drawn on (pixels).
struct Drawn {
    int16_t code;
    int top, width;
    bool operator==(const Drawn&) const = default;
};
void PrintTo(const Drawn& d, std::ostream* os) { *os << "{" << d.code << " at " << d.top << " on " << d.width << "}"; }

TEST_F(SectionPanelResizeTest, AResizeKeepsEveryPanelsChoicesAndDrawsThemAgainInTheirPanels) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> analyses;  // panel, analysis
        int meteoPanel;                                      // the first meteogram item there (0: none)
    } cases[] = {
        {"Fronts in the upper panel", {{1, "Fronts"}}, 0},
        {"Fronts in the lower panel", {{2, "Fronts"}}, 0},
        {"Fronts above, temperature below", {{1, "Fronts"}, {2, "Temperature"}}, 0},
        {"Fronts above, a meteogram below", {{1, "Fronts"}}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto& w = OpenTexas(gts, 2);
        for (const auto& [p, text] : k.analyses) Choose(w, p, text);
        if (k.meteoPanel) {
            QComboBox* c = w.Panels->panel(k.meteoPanel).Meteogram;
            c->setCurrentIndex(0);
            emit c->activated(0);
            QApplication::processEvents();
        }
        const std::vector<PanelSeen> before = Seen(w, 2);
        for (const auto& [p, text] : k.analyses) ASSERT_EQ(before[size_t(p - 1)].analysis, text);
        if (k.meteoPanel) {
            ASSERT_EQ(before[size_t(k.meteoPanel - 1)].meteoPos, 1);
        }

        std::vector<Drawn> drawn;
        const auto analyse = XForm.GridX;
        XForm.GridX = [&](int16_t code) {
            drawn.push_back({code, XDraw.GraphTop, w.surface().image().width()});
            analyse(code);
        };
        // A section kept for its return from the main window stays kept.
        XWin.KeepSectionTF = -1;
        for (const auto& [dw, dh] : {std::pair{240, 180}, std::pair{-400, -260}}) {
            drawn.clear();
            Resize(w, w.width() + dw, w.height() + dh);
            EXPECT_EQ(Seen(w, 2), before) << dw;
            EXPECT_EQ(XWin.KeepSectionTF, -1) << dw;
            // Each choice drawn again in its own panel on the picture of the new size.
            const int width = w.surface().image().width();
            ASSERT_EQ(width, w.picture()->width());
            std::vector<Drawn> wanted;
            for (const auto& [p, text] : k.analyses)
                wanted.push_back({before[size_t(p - 1)].code, XDraw.PanelTop[size_t(p)], width});
            if (k.meteoPanel)
                wanted.push_back({int16_t(XPanels.MeteoSlot), XDraw.PanelTop[size_t(k.meteoPanel)], width});
            EXPECT_EQ(drawn, wanted) << dw;
        }
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        Reset();
    }
}

// With one panel the chosen analyses are the Analyze toolbar's list: a resize keeps it and
// draws it again.
TEST_F(SectionPanelResizeTest, AResizeOfAOnePanelSectionKeepsItsFronts) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenTexas(gts, 1);
    std::vector<int16_t> drawn;
    const auto analyse = XForm.GridX;
    XForm.GridX = [&](int16_t code) {
        drawn.push_back(code);
        analyse(code);
    };
    SectionAnalyses.BosXC = 1;
    SectionAnalyses.BosXCodes(1) = 53;
    BossXPlot();
    ASSERT_EQ(drawn, (std::vector<int16_t>{53}));
    ASSERT_EQ(SectionAnalyses.BosXC, 1) << "the fronts were drawn";
    drawn.clear();
    Resize(w, w.width() + 240, w.height() + 180);
    EXPECT_EQ(SectionAnalyses.BosXC, 1);
    EXPECT_EQ(SectionAnalyses.BosXCodes(1), 53);
    EXPECT_EQ(drawn, (std::vector<int16_t>{53}));
}

// "Overlay contours" on a colour-filled panel: the panel's isolines are drawn over its fill,
// at once and again when a resize redraws the panels; the other panel stays a fill only.
TEST_F(SectionPanelResizeTest, TheOverlayBoxDrawsTheIsolinesOverItsPanelsFill) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenTexas(gts, 2);
    ASSERT_NE(SectionView.ColorizeTF, 0) << "the panels are colour-filled";
    Choose(w, 2, "Temperature");
    ASSERT_EQ(XWin.PanelCode(2), 1);
    EXPECT_FALSE(std::filesystem::exists(Quick1Path("TMP"))) << "a filled panel gets no isolines";
    const QImage filled = w.surface().image().copy();

    w.Panels->panel(2).Check->click();
    QApplication::processEvents();
    EXPECT_EQ(XWin.OverlayTF(2), -1);
    EXPECT_TRUE(std::filesystem::exists(Quick1Path("TMP"))) << "the isolines are found";
    EXPECT_NE(w.surface().image(), filled) << "and drawn over the fill";
    EXPECT_FALSE(XAnal.OverlayContours) << "the switch is the panel's only while it is drawn";

    std::vector<std::pair<int16_t, bool>> drawn;
    const auto analyse = XForm.GridX;
    XForm.GridX = [&](int16_t code) {
        drawn.push_back({code, XAnal.OverlayContours});
        analyse(code);
    };
    Choose(w, 1, "Fronts");
    const int16_t fronts = XWin.PanelCode(1);
    drawn.clear();
    Resize(w, w.width() + 240, w.height() + 180);
    EXPECT_EQ(drawn, (std::vector<std::pair<int16_t, bool>>{{fronts, false}, {1, true}}));
    XForm.GridX = analyse;
}

}  // namespace
}  // namespace velt::test
