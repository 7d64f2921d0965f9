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
#include "sounding/tests/LoadTestSupport.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CrxFile.h"
#include "xsection/SectionState.h"
#include "xsection/SelectionOptions.h"

namespace velt::test {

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
};

}  // namespace velt::test
