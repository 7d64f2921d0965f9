#pragma once
// A test suite that needs the generated adiabat tables: they are made once per suite in a
// scratch folder of their own, which is the all-users folder of its tests.

#include <gtest/gtest.h>

#include <string>

#include "analysis/LookupTables.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"

namespace velt::test {

class AdiabatTablesFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new TempDir;
        Paths.DriveAllUsers = Tables();
        MakeWETFile();
        MakeSATFile();
    }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }
    static std::string Tables() { return tables_->path() + "/"; }

    static inline TempDir* tables_ = nullptr;
};

}  // namespace velt::test
