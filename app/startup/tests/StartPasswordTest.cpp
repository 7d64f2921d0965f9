#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/StartPassword.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/PathFile.h"

namespace fs = std::filesystem;

namespace velt {
namespace {

using test::StartupTest;

class StartPasswordTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        Paths.ServerPC = -1;
        PathSys.PasswordAtStart = -1;
    }
    std::string File() { return test::ReadAll(prog("VELT.ABC")); }
};

TEST_F(StartPasswordTest, TheFileKeepsASaltedHashNeverThePassword) {
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    const std::string first = File();
    EXPECT_EQ(first.rfind("PBKDF2-HMAC-SHA256\r\n600000\r\n", 0), 0u);
    EXPECT_EQ(first.find("Cumulus17"), std::string::npos);
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    EXPECT_NE(File(), first);  // a new salt each time

    ReadPasswordFile();
    EXPECT_TRUE(PasswordMatches("Cumulus17"));
    EXPECT_FALSE(PasswordMatches("cumulus17"));  // letter case counts
    EXPECT_FALSE(PasswordMatches(""));

    ASSERT_TRUE(SavePasswordFile(""));  // an empty password removes the file
    EXPECT_FALSE(fs::exists(prog("VELT.ABC")));
    EXPECT_FALSE(StartPassword.PasswordSet);
}

// A file copied from Windows in other letters is read at the start; removing the password removes
// that file, and every other spelling of it, so that no password is asked at the next start.
TEST_F(StartPasswordTest, RemovingThePasswordRemovesTheFileInAnyLetterCase) {
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    const std::string hashed = File();
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"velt.abc"}, std::vector<std::string>{"Velt.Abc", "VELT.ABC"}}) {
        SCOPED_TRACE(names.front());
        fs::remove(prog("VELT.ABC"));
        for (const std::string& name : names) write("prog/" + name, hashed);
        ReadPasswordFile();
        ASSERT_TRUE(StartPassword.PasswordSet);
        ASSERT_TRUE(SavePasswordFile(""));
        for (const std::string& name : names) EXPECT_FALSE(fs::exists(prog(name))) << name;
        ReadPasswordFile();
        EXPECT_FALSE(StartPassword.PasswordSet);
    }
}

TEST_F(StartPasswordTest, AWrongAnswerThenTheRightOneStarts) {
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    prompts.answerText("Cumulus")
        .answer(platform::answer::OK)
        .answerText("cumulus17")
        .answer(platform::answer::OK)
        .answerText("Cumulus17");
    Password();
    const auto asked = prompts.asked();
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0].kind, "PasswordBox");
    EXPECT_EQ(asked[0].title, "Please enter the Password");
    EXPECT_EQ(asked[0].text, "");
    EXPECT_EQ(asked[1].title, "Wrong password");
    EXPECT_EQ(asked[1].text, "Please try again.");
    EXPECT_EQ(asked[1].style, platform::style::Exclamation);
    EXPECT_EQ(asked[3].title, "Wrong password");
}

TEST_F(StartPasswordTest, CancelEndsTheProgramWithoutAMessage) {
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    prompts.answerText(std::nullopt);
    EXPECT_THROW(Password(), ProgramHalt);
    EXPECT_EQ(prompts.asked().size(), 1u);
}

TEST_F(StartPasswordTest, NoQuestionWithoutAFileOrWhenNotAskedAtStart) {
    Password();
    EXPECT_TRUE(prompts.asked().empty());
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    PathSys.PasswordAtStart = 0;
    Password();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(StartPassword.PasswordSet);  // read all the same, for the password window
}

TEST_F(StartPasswordTest, AnOlderReversibleFileIsAcceptedOnceAndRewrittenAsAHash) {
    const std::string old = OldPasswordFile("Stratus 9");
    EXPECT_EQ(old.find("Stratus"), std::string::npos);
    write("prog/VELT.ABC", old);
    prompts.answerText("Stratus 9");
    Password();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(File().rfind("PBKDF2-HMAC-SHA256\r\n", 0), 0u);
    ReadPasswordFile();
    EXPECT_TRUE(PasswordMatches("Stratus 9"));

    // Where the program folder may not be written, the old file is read and left.
    write("prog/VELT.ABC", old);
    Paths.ServerPC = 0;
    ReadPasswordFile();
    EXPECT_TRUE(PasswordMatches("Stratus 9"));
    EXPECT_EQ(File(), old);
}

TEST_F(StartPasswordTest, ADamagedFileEndsTheProgram) {
    for (const std::string& damaged :
         {OldPasswordFile("Stratus 9").substr(0, 12), std::string("PBKDF2-HMAC-SHA256\r\n600000\r\nzz\r\n"),
          std::string("not a number\r\n")}) {
        write("prog/VELT.ABC", damaged);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        EXPECT_THROW(Password(), ProgramHalt) << damaged;
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "VELT System Error #555-PW");
        EXPECT_EQ(prompts.asked()[0].style, platform::style::Critical);
    }
}

TEST_F(StartPasswordTest, OnlyTheIterationCountThisProgramWritesIsAccepted) {
    ASSERT_TRUE(SavePasswordFile("Cumulus17"));
    const std::string good = File();
    const std::string marker = "PBKDF2-HMAC-SHA256\r\n600000\r\n";
    ASSERT_EQ(good.rfind(marker, 0), 0u);
    const std::string rest = good.substr(marker.size());
    // A count this program would never write is a damaged entry, reported; never a cheap hash,
    // a cut-off number or an undefined conversion.
    for (const char* count : {"1", "599999", "2400001", "2147483648", "4294967297", "1e30", "-600000", "600000.5",
                              "&H927C0", ""}) {
        write("prog/VELT.ABC", "PBKDF2-HMAC-SHA256\r\n" + std::string(count) + "\r\n" + rest);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        EXPECT_THROW(Password(), ProgramHalt) << count;
        ASSERT_EQ(prompts.asked().size(), 1u) << count;
        EXPECT_EQ(prompts.asked()[0].title, "VELT System Error #555-PW");
    }
    // A stronger count of a later version is read.
    write("prog/VELT.ABC", "PBKDF2-HMAC-SHA256\r\n 1200000 \r\n" + rest);
    ReadPasswordFile();
    EXPECT_TRUE(StartPassword.PasswordSet);
    EXPECT_EQ(StartPassword.Iterations, 1200000);
}

}  // namespace
}  // namespace velt
