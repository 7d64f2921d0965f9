#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/CommonDialog.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"

using namespace velt;

namespace {

namespace fs = std::filesystem;

// Scripted prompts that keep the save dialogs' requests.
struct DialogPrompts : platform::ScriptedPrompts {
    std::vector<platform::FileDialogRequest> saves;
    std::optional<std::string> SaveFile(const platform::FileDialogRequest& r) override {
        saves.push_back(r);
        return ScriptedPrompts::SaveFile(r);
    }
};

class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::SetPrompts(&prompts);
        Paths.DrivePix = "/pictures/";
    }
    void TearDown() override {
        platform::SetPrompts(previous_);
        Paths = {};
    }
    DialogPrompts prompts;
    platform::Prompts* previous_ = nullptr;
};

}  // namespace

TEST_F(CommonDialogTest, TheSaveDialogOpensInThePictureFolderAndHandsBackTheFilterInUse) {
    for (const std::string separators : {"|", ":"}) {
        const std::string s = separators;
        std::string name = "plot", title, filter = "JPEG Files (*.JPG)" + s + "*.JPG" + s + "PNG Files (*.PNG)" + s + "*.PNG";
        int32_t index = 2, flags = 0x20 | 0x40 | 0x800;
        prompts.answerFiles({"/elsewhere/plot"});
        ASSERT_TRUE(ShowSave(name, title, true, filter, index, "/ignored/", "", "JPG", -1, flags)) << s;
        const platform::FileDialogRequest& asked = prompts.saves.back();
        EXPECT_EQ(asked.initialFolder, "/pictures/");
        EXPECT_EQ(asked.filter, "JPEG Files (*.JPG)|*.JPG|PNG Files (*.PNG)|*.PNG");
        EXPECT_EQ(asked.fileName, "plot");
        EXPECT_TRUE(asked.overwritePrompt);
        // A name typed without an extension gets the default one.
        EXPECT_EQ(name, "/elsewhere/plot.JPG");
        EXPECT_EQ(title, "plot.JPG");
        EXPECT_EQ(filter, std::string("PNG Files (*.PNG)") + '\0' + "*.PNG");
        EXPECT_EQ(index, 2);
        EXPECT_EQ(flags, 4 | 2 | 0x800);  // hide read-only, overwrite prompt, hook and template bits gone
    }
    // A cancel empties the outputs.
    std::string name = "plot", title = "t", filter = "A|*.A";
    int32_t index = 1, flags = 8;
    prompts.answerFiles({});
    EXPECT_FALSE(ShowSave(name, title, false, filter, index, "", "", "JPG", -1, flags));
    EXPECT_EQ(name, "");
    EXPECT_EQ(title, "");
    EXPECT_EQ(filter, "");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(flags, 0);
}

TEST_F(CommonDialogTest, ANameTypedWithoutExtensionAsksBeforeTheFileItBecomesIsReplaced) {
    test::TempDir dir;
    dir.write("plot.JPG", "old picture");
    const std::string typed = dir.path() + "/plot";
    struct Case {
        bool overwritePrompt;
        std::optional<int> answer;  // the question's answer; none when no question may come
        bool chosen;
    };
    const Case cases[] = {
        {true, platform::answer::No, false},
        {true, platform::answer::Yes, true},
        {false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.overwritePrompt) + " " + std::to_string(c.answer.value_or(0)));
        prompts.clear();
        std::string name = "plot", title, filter = "JPEG Files (*.JPG)|*.JPG";
        int32_t index = 1, flags = 0;
        prompts.answerFiles({typed});
        if (c.answer) prompts.answer(*c.answer);
        EXPECT_EQ(ShowSave(name, title, c.overwritePrompt, filter, index, "", "", "JPG", -1, flags), c.chosen);
        EXPECT_EQ(name, c.chosen ? typed + ".JPG" : "");
        std::size_t questions = 0;
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") ++questions;
        EXPECT_EQ(questions, c.answer ? 1u : 0u);
    }
    EXPECT_EQ(test::ReadAll(dir.path() + "/plot.JPG"), "old picture");
}

TEST(FindFileRecursive, NamesCompareInCapitalsAndTheFolderComesBeforeItsSubfolders) {
    test::TempDir dir;
    const std::string root = dir.path();
    dir.write("sub/googleearth.exe", "x");
    std::string found = "kept";
    FindFileRecursive(root, false, "GOOGLEEARTH.EXE", found);
    EXPECT_EQ(found, "kept");  // not in the folder itself
    FindFileRecursive(root, true, "GOOGLEEARTH.EXE", found);
    EXPECT_EQ(found, root + "/sub/googleearth.exe");
    // One in the folder itself wins over any subfolder.
    dir.write("GoogleEarth.exe", "x");
    FindFileRecursive(root + "/", true, "googleearth.exe", found);
    EXPECT_EQ(found, root + "/GoogleEarth.exe");
}

TEST(FindFileRecursive, TheLastSiblingListedWinsAndLinksToFoldersAreNotFollowed) {
    test::TempDir dir;
    const std::string root = dir.path();
    for (const char* s : {"a", "b", "c"}) dir.write(std::string(s) + "/x/target.txt", "x");
    // The walk keeps the last match in listing order.
    std::string last;
    for (const fs::directory_entry& e : fs::directory_iterator(root)) last = e.path().filename().string();
    // Two links back to the top: followed, each pass would take both again, without end.
    fs::create_directory_symlink(root, root + "/a/up");
    fs::create_directory_symlink(root, root + "/b/up");
    std::string found;
    FindFileRecursive(root, true, "TARGET.TXT", found);
    EXPECT_EQ(found, root + "/" + last + "/x/target.txt");
}
