/*
 * Runs SaveImageBMPorJPG with a fake window, a fake writer and scripted dialogs, so no picture
 * file is produced. The window notes the left offset of each capture, the writer notes paths and
 * qualities and can be told to fail, and the dialogs keep each request. The tests set the shared
 * Modes, Sys, Paths, Words and Screen before a save, then compare these notes and the returned
 * path, which is empty when nothing was saved.
 */
#include <gtest/gtest.h>

#include "core/ScreenMetrics.h"
#include "core/settings/SystemConfig.h"
#include "platform/ImageFiles.h"
#include "platform/RecordingSurface.h"
#include "sounding/ImageSave.h"
#include "sounding/tests/SoundingFileTest.h"

using namespace velt;
using namespace velt::test;

namespace {

struct FakeWindow : PictureWindow {
    double diagramLeft = 0;
    std::vector<double> captures;  // the left offsets asked for
    std::unique_ptr<platform::Surface> CaptureClient(double left, int) override {
        captures.push_back(left);
        return std::make_unique<platform::RecordingSurface>();
    }
    double DiagramLeft() const override { return diagramLeft; }
};

// The path and quality are noted before the outcome is returned, so a write told to fail still
// appears in both lists.
struct FakeWriter : platform::ImageFiles {
    bool succeed = true;
    std::vector<std::string> written;
    std::vector<int> qualities;
    bool PictureBoxToFile(const platform::Surface&, const std::string& path, int quality) override {
        written.push_back(path);
        qualities.push_back(quality);
        return succeed;
    }
};

// Scripted prompts that also keep the save dialogs' requests.
struct DialogPrompts : platform::ScriptedPrompts {
    std::vector<platform::FileDialogRequest> saves;
    // Keeps the request first and leaves the answer to the base class, so files queued with
    // answerFiles are handed out as usual.
    std::optional<std::string> SaveFile(const platform::FileDialogRequest& r) override {
        saves.push_back(r);
        return ScriptedPrompts::SaveFile(r);
    }
};

class ImageSaveTest : public SoundingFileTest {
protected:
    // Sys and Screen are globals that outlive a test; without the clearing here and in TearDown,
    // one test's folder or scale would reach the next.
    void SetUp() override {
        SoundingFileTest::SetUp();
        Sys = {};
        Screen = {};
    }
    void TearDown() override {
        Sys = {};
        Screen = {};
        SoundingFileTest::TearDown();
    }
    FakeWindow window;
    FakeWriter writer;
    // Must stay below writer: members are built in order and destroyed in reverse, so the scope
    // ends while the writer it refers to still exists.
    platform::ScopedImageFiles writerScope{writer};
    DialogPrompts dialogs;
};

}  // namespace

TEST_F(ImageSaveTest, AnUnattendedSaveWritesTheBatchFolderNameAndTypeWithoutAsking) {
    Modes.DownloadMode = -1;
    Sys.DownloadPixDrive_s = dir.path();
    Sys.DownloadFileType_s = "png";
    // The folder is set without a closing slash and the save puts one in: the folder, "/" and
    // "N.png".
    EXPECT_EQ(SaveImageBMPorJPG(window, "N"), dir.path() + "/N.png");
    EXPECT_EQ(writer.written, (std::vector<std::string>{dir.path() + "/N.png"}));
    EXPECT_TRUE(prompts.asked().empty());

    // A failure is silent too.
    writer.succeed = false;
    EXPECT_EQ(SaveImageBMPorJPG(window, "N"), "");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(ImageSaveTest, TheNextDialogOpensInTheFolderOfTheLastPictureSaved) {
    platform::ScopedPrompts scope(dialogs);
    Paths.DrivePix = "/pictures/";
    dialogs.answerFiles({"/elsewhere/diagram.PNG"}).answerFiles({"/elsewhere/second"});
    EXPECT_EQ(SaveImageBMPorJPG(window, "KDEN"), "/elsewhere/diagram.PNG");
    // The folder is cut from the chosen path with its closing slash, and the second dialog starts
    // from it.
    EXPECT_EQ(Paths.DrivePix, "/elsewhere/");
    // A name without a type is saved as JPEG, at quality 85.
    EXPECT_EQ(SaveImageBMPorJPG(window, "KDEN"), "/elsewhere/second.JPG");
    ASSERT_EQ(dialogs.saves.size(), 2u);
    EXPECT_EQ(dialogs.saves[0].initialFolder, "/pictures/");
    // No title of its own: the dialog says what it does, not the program's name.
    EXPECT_EQ(dialogs.saves[0].title, "Save As");
    EXPECT_EQ(dialogs.saves[0].fileName, "KDEN");
    EXPECT_EQ(dialogs.saves[0].filter, kImageSaveFilter);
    EXPECT_TRUE(dialogs.saves[0].overwritePrompt);
    EXPECT_EQ(dialogs.saves[1].initialFolder, "/elsewhere/");
    // Only the JPEG file is handed the quality.
    EXPECT_EQ(writer.qualities, (std::vector<int>{-1, 85}));
}

TEST_F(ImageSaveTest, ACancelledDialogWritesNothingAndAFailedWriteIsReported) {
    platform::ScopedPrompts scope(dialogs);
    Paths.DrivePix = "/pictures/";
    dialogs.answerFiles({});
    EXPECT_EQ(SaveImageBMPorJPG(window, "KDEN"), "");
    EXPECT_TRUE(writer.written.empty());
    EXPECT_EQ(Paths.DrivePix, "/pictures/");

    writer.succeed = false;
    // The answer 1 closes the message that reports the failed write.
    dialogs.answerFiles({"/elsewhere/diagram.gif"}).answer(1);
    EXPECT_EQ(SaveImageBMPorJPG(window, "KDEN"), "");
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"Failed to save the picture to the file: '/elsewhere/diagram.gif'"}));
    // Choosing a folder is not enough: after a cancelled dialog or a failed write the remembered
    // folder stays.
    EXPECT_EQ(Paths.DrivePix, "/pictures/");
}

TEST_F(ImageSaveTest, HideStartsTheCaptureLeftOfTheDiagram) {
    Modes.DownloadMode = -1;
    Sys.DownloadPixDrive_s = dir.path() + "/";
    window.diagramLeft = 1000;
    Words.MSG = "hide";
    SaveImageBMPorJPG(window, "N");
    Screen.ws = 1.25f;
    // Each save uses up the word, so it is set again before the next one that should hide.
    Words.MSG = "hide";
    SaveImageBMPorJPG(window, "N");
    window.diagramLeft = 300;  // never left of the window
    Words.MSG = "hide";
    SaveImageBMPorJPG(window, "N");
    SaveImageBMPorJPG(window, "N");
    // With the diagram at 1000 the capture starts 425 to its left, at 575, and with ws at 1.25 it
    // starts 650 to its left, at 350. At 300 the same distance would fall below zero, so 1 is
    // used. The last save finds no word and starts at 0.
    EXPECT_EQ(window.captures, (std::vector<double>{575, 350, 1, 0}));
    EXPECT_EQ(Words.MSG, "");
}
