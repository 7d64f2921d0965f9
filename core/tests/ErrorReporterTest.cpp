#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

#include "core/ErrorReporter.h"
#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/tests/PanelRecorder.h"

using namespace velt;
namespace answer = platform::answer;

namespace {

class ErrorReporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveD = "/data/";
        Paths.DataFileName = "OUN.RAW";
        Paths.DriveFileName = "/data/OUN.RAW";
        Snd.VELTINFO = "OUN 2011052212";
        Snd.VELTNAME = "OUN.RAW";
        Progress.ProgressForm = &panel;
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Words = {};
        Modes = {};
        Paths = {};
        Snd = {};
        Index = {};
        Pgm = {};
        Proc = {};
        Progress = {};
    }
    // Errors as a trap calls it: inside the catch block of a run-time error.
    static void Trap(int number) {
        try {
            vb::Raise(number);
        } catch (...) {
            Errors();
        }
    }

    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope{prompts};
    test::PanelRecorder panel;
};

}  // namespace

TEST_F(ErrorReporterTest, FixedMessagesTheirStylesAndTheAnswer) {
    const std::string crlf2 = "\r\n\r\n";
    struct Case {
        int number;
        float x;  // a pressure of a sounding
        std::string text;
        int style;
    } cases[] = {
        {9, 0, "Source contains bad data", 48},
        {52, 0, "Incorrect Path and/or Filename." + crlf2 + "/data/OUN.RAW", 48},
        {53, 0, "/data/OUN.RAW does not exist.", 48},
        {58, 0, "OUN.RAW already exists." + crlf2 + "Replace existing file?", 36},
        {61, 0, "Disk is probably full.", 16},
        {62, 0, "Data file is corrupt, incomplete, or has incorrect format.", 16},
        {68, 0, "Selected device is not available.", 48},
        {71, 0, "Destination DRIVE does not exist, or" + crlf2 + "Insert a disk in the drive and close the door.", 49},
        {75, 0, "Drive and/or File Path does not exist.", 48},
        {76, 0, "Drive and/or File Path does not exist.", 48},
        {380, 0, "Invalid keyboard entry.", 48},
        {482, 0, "Printer Problem.", 16},
        {1209, 0, "Warning ...  /data/OUN.RAW\rhas a RAW Data format problem." + crlf2 + "Please e-mail this data file to NIV for assistance.", 48},
        {2000, 0, "Data format is probably non-standard.", 48},
        {2010, 850, "Data contains unusual temperature values at 850 mb", 48},
        {2221, 1013.5, "Reported TTAA surface pressure is 1013.5 mb", 16},
        {2221, 1013.2f, "Reported TTAA surface pressure is 1013.2 mb", 16},
        {2010, 996.3f, "Data contains unusual temperature values at 996.3 mb", 48},
        {2222, 0, "Data file must have at least 2 Pressure/Temperature levels.", 16},
        {2223, 0, "The first Wind data level Height must equal 0 meters.", 16},
        {35752, 0, "The URL is bad.", 16},
    };
    for (const auto& c : cases) {
        prompts.clear();
        prompts.answer(c.number == 58 ? answer::No : answer::OK);
        Errors(c.number, c.x);
        ASSERT_EQ(prompts.asked().size(), 1u) << c.number;
        EXPECT_EQ(prompts.asked()[0].text, c.text) << c.number;
        EXPECT_EQ(prompts.asked()[0].style, c.style) << c.number;
        EXPECT_EQ(prompts.asked()[0].title, "VELT 6.9") << c.number;
        EXPECT_EQ(Words.MSG, c.text) << c.number;
        EXPECT_EQ(Words.MsgStyle, std::to_string(c.style)) << c.number;
        EXPECT_EQ(Words.MsgAnswer, c.number == 58 ? answer::No : answer::OK) << c.number;
        EXPECT_EQ(Words.ErrorFlag, 0) << c.number;
    }
    // None of the known numbers drops the sounding.
    EXPECT_EQ(Snd.VELTNAME, "OUN.RAW");
    // 53, 75 and 76 hide the progress panel.
    EXPECT_EQ(panel.count("hide"), 3);
}

TEST_F(ErrorReporterTest, AnUnexpectedErrorNamesTheProcedureAndDropsTheSounding) {
    Snd.PresLvl = 2;
    Snd.PRS.redim(2);
    prompts.answer(answer::OK);
    try {
        WHATSUB("LoadRAW");
        vb::Raise(vb::err::TypeMismatch);
    } catch (...) {
        Errors();
    }
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Unexpected error from LoadRAW error = 13");
    EXPECT_EQ(prompts.asked()[0].style, 16);
    EXPECT_EQ(Snd.VELTNAME, "");
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_FALSE(Snd.PRS.allocated());
    EXPECT_EQ(Words.ErrorFlag, 0);  // only a multi-file run marks it

    Modes.MultiFileRun = -1;
    prompts.answer(answer::OK);
    Trap(5);
    EXPECT_EQ(Words.ErrorFlag, -1);
}

TEST_F(ErrorReporterTest, QuietModesStoreTheTextInsteadOfShowingIt) {
    int16_t RunModes::*quietModes[] = {&RunModes::TimerMode, &RunModes::DownloadMode, &RunModes::ScanMode,
                                       &RunModes::RealTimeMode, &RunModes::QuietMode};
    for (auto mode : quietModes) {
        Words = {};
        Modes = {};
        Modes.*mode = -1;
        Snd.PresLvl = 3;
        try {
            WHATSUB("GetWMO");
            vb::Raise(vb::err::TypeMismatch);
        } catch (...) {
            Errors();
        }
        EXPECT_EQ(Words.StoredError, "Unexpected error from GetWMO error = 13");
        EXPECT_EQ(Words.ErrorFlag, -1);
        EXPECT_EQ(Snd.PresLvl, 0);
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(ErrorReporterTest, APendingRunTimeErrorWinsOverTheProgramNumber) {
    prompts.answer(answer::OK).answer(answer::OK);
    Errors(2222);
    try {
        vb::Raise(vb::err::FileNotFound);
    } catch (...) {
        Errors(2222);
    }
    EXPECT_EQ(prompts.messages(),
              (std::vector<std::string>{"Data file must have at least 2 Pressure/Temperature levels.",
                                        "/data/OUN.RAW does not exist."}));
}

TEST_F(ErrorReporterTest, FailuresThatAreNotRunTimeErrorsGetNumbers) {
    Modes.QuietMode = -1;
    WHATSUB("Decode");
    try {
        throw std::bad_alloc();
    } catch (...) {
        Errors();
    }
    EXPECT_EQ(Words.StoredError, "Unexpected error from Decode error = 7");
    try {
        throw std::out_of_range("vector");
    } catch (...) {
        Errors();
    }
    EXPECT_EQ(Words.StoredError, "Unexpected error from Decode error = 51");
    // A question that a test did not script is the test's failure, not an error to report.
    try {
        throw platform::UnexpectedPrompt(platform::AskedQuestion{"MsgBox", "?", "", 0});
    } catch (...) {
        EXPECT_THROW(Errors(), platform::UnexpectedPrompt);
    }
}

// What a window's handler let out, at the end of its event: a run-time error as Errors tells it,
// a missing hook by its name, the program's end by its exit code.
TEST_F(ErrorReporterTest, WhatAnEventHandlerLetsOutIsReportedOrEndsTheProgram) {
    WHATSUB("StatusUpdate");
    const auto report = [](const std::function<void()>& fail) -> std::optional<int> {
        try {
            fail();
        } catch (...) {
            return ReportEventFailure();
        }
        return std::nullopt;
    };
    prompts.answer(answer::OK).answer(answer::OK);
    EXPECT_EQ(report([] { vb::Raise(6); }), std::nullopt);
    EXPECT_EQ(report([] { throw HookMissing("MainView.EndProgram"); }), std::nullopt);
    EXPECT_EQ(report([] { throw ProgramHalt(exitcode::Halted); }), std::optional<int>(exitcode::Halted));
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_EQ(prompts.messages()[0], "Unexpected error from StatusUpdate error = 6");
    EXPECT_NE(prompts.messages()[1].find("MainView.EndProgram"), std::string::npos) << prompts.messages()[1];
    try {
        throw platform::UnexpectedPrompt(platform::AskedQuestion{"MsgBox", "?", "", 0});
    } catch (...) {
        EXPECT_THROW(ReportEventFailure(), platform::UnexpectedPrompt);
    }
}

TEST_F(ErrorReporterTest, ABadSoundingIsExplainedForItsCaller) {
    const std::string crlf2 = "\r\n\r\n";
    const std::string shortText = "Non-standard format and/or bad data.";
    Index.NumVelts = 3;
    Index.SoundingNum = 2;
    prompts.answer(answer::OK);
    Errors(2224);
    EXPECT_EQ(prompts.messages().back(), "File: OUN.RAW" + crlf2 + "Info: OUN 2011052212" + crlf2 +
                                             "Problem profile is  # 2" + crlf2 +
                                             "This sounding has bad data or a non-standard format.\r"
                                             "Resulting data calculations are not reliable." +
                                             crlf2 + "Correct the data error or send the datafile to NIV for assistance.");
    EXPECT_EQ(prompts.asked().back().style, 48);

    Modes.NoDataChecks = -1;
    prompts.answer(answer::OK);
    Errors(2224);
    EXPECT_EQ(prompts.messages().back(), "OUN.RAW  /  OUN 2011052212" + crlf2 +
                                             "This sounding has bad data or a non-standard format.\r"
                                             "This sounding will not be used for this dataset." +
                                             crlf2 + "For more information about this error, load this file into\r"
                                                     "VELT's main Sounding (Skew-T) screen for processing.");

    Modes = {};
    Modes.DownloadMode = -1;
    Errors(2224);
    EXPECT_EQ(Words.StoredError, shortText);
    EXPECT_EQ(Words.MSG, shortText);

    Modes = {};
    Words = {};
    Modes.TimerMode = -1;
    Modes.NoDataChecks = -1;
    Errors(2224);
    EXPECT_EQ(Words.StoredError, shortText);
    EXPECT_EQ(Words.ErrorFlag, -1);
    EXPECT_EQ(prompts.asked().size(), 2u);
}

TEST_F(ErrorReporterTest, InputPastEndWhileAutoloading) {
    Words.MSG = "autoload";
    prompts.answer(answer::OK);
    Trap(vb::err::InputPastEnd);
    EXPECT_EQ(prompts.messages().back(), "Data for OUN 2011052212 can not be found.");
}

TEST_F(ErrorReporterTest, APanelThatCannotHideIsPassedOver) {
    panel.failHide = true;
    prompts.answer(answer::OK);
    Trap(vb::err::PathNotFound);
    EXPECT_EQ(panel.count("hide"), 1);
    EXPECT_EQ(prompts.messages().back(), "Drive and/or File Path does not exist.");
}

TEST_F(ErrorReporterTest, TheTwoNotices) {
    Words.MsgTitle = "Fog layers";
    prompts.answer(answer::OK).answer(answer::OK);
    AnalysesBoxNotice();
    platform::SetProgramPointer(platform::kBusyPointer);  // the listing that reaches the limit
    MaxSoundingsNotice();
    EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text,
              "The 'Analyses Box' option must be turn ON in order to analyse this data.\r\n\r\n"
              "Do this in the Diagram Options, Tab 1 (Format) configuration screen.");
    EXPECT_EQ(prompts.asked()[0].title, "Fog layers");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::HelpButton);
    EXPECT_EQ(Words.MsgTitle, "");
    EXPECT_EQ(prompts.asked()[1].text,
              "VELT can only load a maximum of 32,000 soundings at a time.  Any remaining data will not be processed.");
    EXPECT_EQ(prompts.asked()[1].title, "Maximum limit reached");
    EXPECT_EQ(prompts.asked()[1].style, 48);
}
