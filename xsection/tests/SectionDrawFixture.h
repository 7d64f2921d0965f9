#pragma once
// A clean section drawing around each test: the drawing state reset, a recording screen of the
// 6440 x 4800 page, the section fonts and colours of a white screen, and small datasets in
// memory placed where a test needs them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "diagram/DrawColors.h"
#include "diagram/WindProfile.h"
#include "diagram/tests/DrawFixture.h"
#include "platform/Prompts.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionKeys.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace velt::test {

inline void ResetSectionDrawing() {
    ResetDrawing();
    XDraw = {};
    XOpts = {};
    XDrawHooks = {};
    XPanelLinks = {};
    XKeys = {};
    XAutoload_s.clear();
    XData = {};
    XOrder = {};
    Section = {};
    SectionView = {};
    WindProfile = {};
    Paths = {};
    Log = {};
}

// A dataset of n soundings in memory: axis positions pos (nautical miles, or the time values),
// one pressure level and `winds` wind levels each, named S1.RAW ...
inline void MakeDataset(const std::string& method, const std::vector<float>& pos, int winds = 1,
                        const std::string& direction = "") {
    Section.Method = method;
    Section.Direction_s = direction.empty() && method == "TIME" ? "FORWARD" : direction;
    Section.iSetX = int16_t(pos.size());
    XData.MaxPTLvlX = 1;
    XData.MaxWindLvlX = int16_t(std::max(1, winds));
    XData.MaxAllLvlX = 1;
    SizeSectionArrays();
    XData.TimeMode = "Hours";
    for (int i = 1; i <= Section.iSetX; ++i) {
        XData.PosX(i) = pos[size_t(i - 1)];
        XData.SourceFileX(i) = "S" + std::to_string(i) + ".RAW";
        XData.InfoX(i) = "72469 DNR 2026-12-19 12:00";
        XData.PTLvlX(i) = 1;
        XData.PRSx(i, 1) = 100;  // the automatic top stays at 100 mb
        XData.WindLvlX(i) = int16_t(winds);
        XData.ElevXM(i) = 1611;
        XData.LatX(i) = 39.77f;
        XData.LonX(i) = 104.87f;
        XData.LatHemX(i) = "N";
        XData.LonHemX(i) = "W";
        for (int k = 1; k <= winds; ++k) {
            XData.HGTx(i, k) = 100.0 * k;
            XData.DIRx(i, k) = 270;
            XData.SPDx(i, k) = 20;
        }
    }
    Words.DataSet_s = "test.crx";
}

class SectionDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSectionDrawing();
        screen.clearCalls();
        screen.Scale(0, 0, 6440, 4800);
        Draw.DrawSurface = &screen;
        ReverseColors();
        SetSectionFonts();
    }
    void TearDown() override { ResetSectionDrawing(); }

    // The texts printed, as "text@x,y".
    std::vector<std::string> Printed() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf(screen, "Print")) {
            const size_t q = c.find('"', 7);
            const size_t at = c.find(" at ", q);
            const size_t col = c.find(" c=", at);
            std::string xy = c.substr(at + 4, col - at - 4);
            xy[xy.find(' ')] = ',';
            out.push_back(c.substr(7, q - 7) + "@" + xy);
        }
        return out;
    }
    // A text printed anywhere, or "text@x,y" printed there.
    bool PrintedText(const std::string& text) const {
        const bool placed = text.find('@') != std::string::npos;
        for (const std::string& p : Printed())
            if (placed ? p == text : p.rfind(text + "@", 0) == 0) return true;
        return false;
    }
    bool HasCall(const std::string& call) const {
        for (const std::string& c : screen.calls())
            if (c.rfind(call, 0) == 0) return true;
        return false;
    }

    platform::RecordingSurface screen;
};

}  // namespace velt::test
