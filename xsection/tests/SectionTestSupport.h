#pragma once
// Support for the tests of the section datasets: a clean program state around each test with
// the scratch folder as the user, data and section folders, the shipped station list, the
// program's hooks and decoders as the program installs them, and small RAW soundings written
// from our fixture at the positions a test needs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HookWiring.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/SoundingIndex.h"
#include "sounding/tests/LoadTestSupport.h"
#include "core/settings/DiagramConfig.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CreateSection.h"
#include "xsection/CrxFile.h"
#include "xsection/FileXInfo.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"
#include "xsection/SelectionOptions.h"

namespace velt::test {

// Answers the section selector's box with the list positions of the wanted station numbers
// (or listing texts), in the order wanted; every other question as queued.
struct ChoosingPrompts : platform::ScriptedPrompts {
    std::vector<std::string> wanted;
    std::vector<std::string> offeredLines;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        if (wanted.empty() || prompt.find("Numbers of the soundings to add") == std::string::npos)
            return ScriptedPrompts::InputBox(prompt, title, defaultText);
        offeredLines.clear();
        for (long i = 1; i <= Index.NumVelts; ++i) offeredLines.push_back(Index.SoundingList(i));
        std::string typed;
        for (const std::string& w : wanted) {
            for (long i = 1; i <= Index.NumVelts; ++i) {
                if (vb::LTrim(Index.SoundingList(i)).rfind(w, 0) != 0) continue;
                typed += (typed.empty() ? "" : ", ") + std::to_string(i);
                break;
            }
        }
        wanted.clear();
        return typed;
    }
};

class SectionTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        ResetSection();
        InstallHooks();
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
        Paths.DriveX = dir.path() + "/";
    }
    void TearDown() override {
        ResetSection();
        LoadTest::TearDown();
    }
    static void ResetSection() {
        Section = {};
        XDialog = {};
        SectionWindow = {};
        SelectionRule = {};
        XData = {};
        XOrder = {};
        SectionView = {};
        LiveDates = {};
        FileXInfo = {};
        XWindowLinks = {};
        Cfg = {};
    }

    // Our RAW fixture with another information line and position (packed degrees.minutes as
    // the RAW file writes them; empty hemisphere letters allowed).
    std::string WriteRaw(const std::string& name, const std::string& info, const std::string& position) const {
        std::vector<std::string> lines = SplitLines(ReadAll(Fixture("raw/current.raw")));
        lines.at(0) = "\"VELT6946\",\"" + info + "\",1,4,4";
        lines.at(1) = position + ",357,10";
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        return dir.write(name, text);
    }

    // The lines of a file as they stand (CR LF ends).
    std::vector<std::string> Lines(const std::string& path) const { return SplitLines(ReadAll(path)); }

    // The distance section of three coded soundings of the GTS collection (72250 Brownsville,
    // 72251 Corpus Christi, 72249 Fort Worth) as the create dialog saves it: its bytes, made once
    // per test program.
    const std::string& TexasSectionBytes(ChoosingPrompts& choose, const std::string& gts) {
        static std::string bytes;
        if (bytes.empty()) {
            OpenCreateDialog();
            SSOption1_Click();
            cmdStart_Click();
            choose.wanted = {"72250", "72251", "72249"};
            choose.answerFiles({gts});
            cmdADD_Click();
            choose.answerFiles({dir.file("texas.crx")});
            cmdSAVE_Click();
            EXPECT_EQ(Words.MSG, "PlotNewX");
            bytes = ReadAll(dir.file("texas.crx"));
            ResetSection();
            Paths.DriveX = dir.path() + "/";
        }
        return bytes;
    }
    // That section written into the section folder as texas.crx and opened.
    void OpenTexasSection(ChoosingPrompts& choose, const std::string& gts) {
        dir.write("texas.crx", TexasSectionBytes(choose, gts));
        Words.DataSet_s = "texas.crx";
        CrossSection_Initialize();
        ASSERT_EQ(Section.StatusMSG, "") << ::testing::PrintToString(choose.messages());
    }
};

}  // namespace velt::test
