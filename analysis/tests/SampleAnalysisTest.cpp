// The analysis on its own: this program links the libraries up to velt_analysis and nothing
// above them (no diagram, no app/). It installs the few hooks the analysis run reaches itself
// and analyses the bundled sample sounding, which gives the parcel levels and energies the
// program has always given it (the energies as the saturated adiabat's root gives them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/AnalysisHooks.h"
#include "analysis/VeltCalc.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt {
namespace {

TEST(SampleAnalysis, TheSampleGivesItsCapeLclAndLfcWithoutTheLayersAbove) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
    // Without a diagram the searches have nowhere to draw their progress.
    std::vector<std::string> asked;
    AnalysisHooks.ProgressShown = [&asked] {
        asked.emplace_back("shown?");
        return false;
    };

    test::TempDir user;
    Paths.DriveUser = user.path() + "/";
    Paths.DriveFileName = std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW";
    LoadRAW("");
    Snd.VELTNAME = "SAMPLE.RAW";
    Paths.DataFileName = "SAMPLE.RAW";
    VeltCalc(0);

    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Words.ErrorFlag, 0);
    EXPECT_FALSE(asked.empty());  // the long searches asked where to show their progress
    const AnalysisResults& a = Analysis;
    EXPECT_EQ(a.CAPEplus, 1773.21289f);
    EXPECT_EQ(a.SBCAPE, 1773.21289f);
    EXPECT_EQ(a.MUCAPE, 1773.21289f);
    EXPECT_EQ(a.MLCAPE, 1444.54724f);
    EXPECT_EQ(a.CINval, -124.132858f);
    EXPECT_EQ(a.LCLprs, 858.071899f);
    EXPECT_EQ(a.LCLtemp, 16.0282803f);
    EXPECT_EQ(a.LCLhgt, 4702);
    EXPECT_EQ(a.LFCprs, 858.071899f);
    EXPECT_EQ(a.LFCtemp, 16.0282803f);
    EXPECT_EQ(a.LFChgt, 3554);
    AnalysisHooks.ProgressShown.uninstall();
    Words = {};
    Paths = {};
    Snd = {};
    Analysis = {};
}

}  // namespace
}  // namespace velt
