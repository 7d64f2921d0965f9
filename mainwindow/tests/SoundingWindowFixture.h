#pragma once
// What the main window's tests share: the generated adiabat tables, made once per test program
// in a scratch folder of their own, the window registered for the screen and printer the tests
// draw for, and the window closed at the end without a question.

#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "analysis/LookupTables.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"

namespace velt::test {

class SoundingWindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new TempDir;
        Paths.DriveAllUsers = Tables();
        Paths.ServerPC = -1;
        MakeWETFile();
        MakeSATFile();
    }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }
    // The folder of the suite's adiabat tables (the all-users folder of every test).
    static std::string Tables() { return tables_->path() + "/"; }

    static void RegisterSoundingWindow() {
        Pgm.ScreenColor = 15;
        Start.PrinterName = "Printer";
        platform::Forms::Register<SoundingWindow>("Sounding");
    }
    // Unloads the window as a hand-over does: no save question, no shutdown files.
    static void CloseSoundingWindow() {
        if (platform::Forms::IsLoaded("Sounding")) {
            Words.OtherMSG.clear();
            Words.MSG = "Fusion";
            platform::Forms::Unload("Sounding");
        }
        QApplication::processEvents();
    }

    static inline TempDir* tables_ = nullptr;
};

}  // namespace velt::test
