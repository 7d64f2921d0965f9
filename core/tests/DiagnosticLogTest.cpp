#include <gtest/gtest.h>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"

using namespace velt;

TEST(DiagnosticLog, NumberedLinesAndRewriteAfter19999) {
    test::TempDir dir;
    Log = {};
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    Log.LogLine = 32000;  // a start from the command line begins a fresh file
    LogCheck("VELTWIN/Load:225");
    LogCheck("LoadSave:LoadRAW:801   DriveFileName = x.raw");
    EXPECT_EQ(test::ReadAll(dir.file("veltlog.txt")),
              "VELT Ver: 6946Cycle: 1 xx999\r\n 1 VELTWIN/Load:225\r\n 2 LoadSave:LoadRAW:801   DriveFileName = x.raw\r\n");
    for (int i = 3; i <= 20000; ++i) LogWrite("step");
    EXPECT_EQ(test::ReadAll(dir.file("veltlog.txt")), "VELT Ver: 6946Cycle: 2 xx999\r\n 1 step\r\n");
    Log = {};
}

TEST(DiagnosticLog, AnUnwritableFolderSwitchesTheLogOff) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    prompts.answer(platform::answer::OK);
    Log = {};
    Log.LogFlag = -1;
    Log.DriveLog = "/nonexistent-velt-folder/";
    Log.LogLine = 32000;
    LogCheck("VELTWIN/Load:100");
    EXPECT_EQ(Log.LogFlag, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Logfile creation error");
    LogCheck("not written, and no second box");
    EXPECT_EQ(prompts.asked().size(), 1u);
    Log = {};
}
