#pragma once
// What the tests of the netCDF read share: a user folder of their own, scripted prompts, the
// netCDF state reset, and the header dump written as ncdump would have written it.

#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {

class NetCdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths.DriveUser = dir.path() + "/";
        Paths.DataFileName = "test.nc";
        NetCdf = NetCdfModule{};
        Grids = GridStore{};
        GridRoad = GridRoadWords{};
        Words = {};
        Modes = {};
    }
    void TearDown() override {
        Snd = {};
        Analysis = {};
        NetCdf = NetCdfModule{};
        Grids = GridStore{};
        GridRoad = GridRoadWords{};
        Words = {};
        Modes = {};
        Paths = {};
    }
    // The header dump of the read.
    void Dump(const std::string& text) const { dir.write(kMainDumpFile, text); }

    TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

}  // namespace velt::test
