#pragma once
// The section window's tests: a window-less start with the per-user and pictures folders in the
// test's folder and writable settings, every shared word of the window set back before and after
// each test, and the datasets they open.

#include <QApplication>
#include <filesystem>
#include <string>

#include "core/ScreenMetrics.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "platform/Forms.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/tests/SectionTestSupport.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {

// Segments s1.csv .. sn.csv along a meridian, 0.5 degrees apart.
inline MadeDataset Along(int n, const std::string& stamp = "6946/XS01") {
    MadeDataset d;
    d.stamp = stamp;
    for (int k = 1; k <= n; ++k)
        d.segments.push_back(MadeSegment("s" + std::to_string(k) + ".csv", "info " + std::to_string(k), 30 + 0.5 * k, 97,
                                         3 + k % 3, 2));
    return d;
}

class SectionWindowTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        ResetWindowWords();
        Paths.DriveUser = dir.path() + "/";
        // The settings dump of every settings save lies in the all-users folder.
        Paths.DriveAllUsers = dir.path() + "/";
        Paths.DrivePix = dir.path() + "/pix/";
        std::filesystem::create_directories(Paths.DrivePix);
        Paths.SettingsWritable = -1;
        Pgm.RecentFilesSection = 1;
        Pgm.PressureUnits_s = "mb";
        RegisterSectionWindows();
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        EXPECT_FALSE(prompts.pending());
        ResetWindowWords();
        SectionTest::TearDown();
    }
    static void ResetWindowWords() {
        XWin = {};
        XView = {};
        XSys = {};
        XStore = {};
        XRecent = {};
        XForm = {};
        XInput = {};
        XInterp = {};
        XTitles = {};
        XMenuWords = {};
        XCompare = {};
        SectionMenuCommands.clear();
        XSounding.InterpolateMode = 0;
        XDraw.SectionBusy = 0;
        SectionAnalyses = {};
        xtool::XTool = {};
        xtool::XToolForm = {};
        SectionView.SectionPanels = 1;
        Screen = {};
    }
    std::string Write(const std::string& name, const MadeDataset& d) { return dir.write(name, DatasetText(d)); }
};

}  // namespace velt::test
