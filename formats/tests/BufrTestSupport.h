#pragma once
// What the BUFR reader's tests share: a program folder with the shipped tables (counted by the
// start-up check, as the program counts them), a user folder, scripted prompts, a clean state
// before each test, and the two ways a test runs the reader: a whole decoding of a file, or the
// walk of a descriptor list over data bits held as the current message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tests/support/TestSupport.h"
#include "formats/tests/BufrFixtures.h"
#include "platform/Prompts.h"

namespace velt::bufr::test {

class BufrTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string prog(const std::string& name = {}) const { return dir.path() + "/prog/" + name; }
    std::string user(const std::string& name = {}) const { return dir.path() + "/user/" + name; }
    std::string data(const std::string& name = {}) const { return dir.path() + "/data/" + name; }
    // The program folder's tables counted again (after a test changed them).
    void CountTables();

    // Writes `bytes` as data/<name> and decodes it as the load does; answers every box with OK.
    void Decode(const std::string& bytes, const std::string& name = "fixture.bufr");
    // The texts and titles of the boxes shown so far.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Titles() const;
    // The decoded text of the last run (DecodedBINARYfile.txt), "" when it was not written.
    std::string Decoded() const;

    // Walks `descriptors` over `bits` (a text of "0"/"1") as the data of one message, from the
    // reset of a decoding run with the tables loaded: passes as DecodeSec4Data takes them.
    void Walk(const std::vector<std::string>& descriptors, const std::string& bits, long passes = 1);

    // One encoder of the shipped tables.
    Encoder encoder() const;

    velt::test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

// The data lines of a VELT/CSV text (the lines after "VELT/DATA" and the column line, up to the
// next tag line), for each sounding in order.
std::vector<std::vector<std::string>> DataLines(const std::string& text);
// The value of a keyed header line ("LAT", "INFO:1", ...) of sounding n (from 1).
std::string HeaderValue(const std::string& text, long n, const std::string& key);
// The comma-separated fields of a data line, trimmed.
std::vector<std::string> Fields(const std::string& line);
// Checks the first fields of a data line against values: -999 must be written "-999", any
// other value within half a unit of the last decimal written (0.051).
void ExpectLevel(const std::string& line, const std::vector<double>& values);

}  // namespace velt::bufr::test
