#pragma once
// A clean program state for the tests of the coded-message decoding: the state of the sounding
// files' tests, the coded message emptied too, and the shipped station list in the program
// folder.

#include <string>

#include "core/Vb.h"
#include "sounding/CodedParts.h"
#include "sounding/FloodBars.h"
#include "sounding/tests/SoundingFileTest.h"

namespace velt::test {

class CodedTest : public SoundingFileTest {
protected:
    void SetUp() override {
        SoundingFileTest::SetUp();
        ResetCoded();
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    }
    void TearDown() override {
        SoundingFileTest::TearDown();
        ResetCoded();
    }
    // What a case of a table starts from.
    void Reset() {
        SoundingFileTest::Reset();
        ResetCoded();
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveD = dir.path() + "/";
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    }
    static void ResetCoded() {
        Coded = {};
        ClearCodedParts();
        Flood = {};
    }
};

}  // namespace velt::test
