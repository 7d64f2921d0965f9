#pragma once
// GRIB messages built byte by byte for the reader's tests, and the set-up they share: a fresh
// reader state, scripted prompts that answer every box with its default, a temporary folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"

namespace velt::grib::test {

// `value` as `count` big-endian octets.
std::string Be(uint64_t value, int count);

// An edition-1 message of `length` octets in all ("GRIB", the 24-bit length, edition 1, zero
// filler, "7777"); `declared` replaces the length written in octets 5 to 7 when not negative.
std::string Grib1Message(long length, long declared = -1);

// The fields of an edition-2 identification section that the tests vary.
struct Ident {
    int sectionNumber = 1;
    int master = 2;
    int year = 2004, month = 12, day = 8, hour = 12, minute = 0, second = 0;
    int dataType = 1;
};
// The 21 octets of an edition-2 section 1.
std::string Section1(const Ident& id = {});
// An edition-2 message: indicator section (discipline, edition 2, total length), then `body`
// (sections 1 onward) and "7777".
std::string Grib2Message(int discipline, const std::string& body);

class GribTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes `bytes` as a file of the temporary folder and makes it the reader's file.
    std::string UseFile(const std::string& bytes, const std::string& name = "fixture.grb");
    // The texts and titles of the boxes shown so far.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Titles() const;

    velt::test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

}  // namespace velt::grib::test
