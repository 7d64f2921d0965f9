#pragma once
// What the main window's tests share: the suite's adiabat tables, the window registered for the
// screen and printer the tests draw for, and the window closed at the end without a question.

#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "analysis/tests/AdiabatTablesFixture.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"

namespace velt::test {

class SoundingWindowFixture : public AdiabatTablesFixture {
protected:
    static void SetUpTestSuite() {
        Paths.ServerPC = -1;
        AdiabatTablesFixture::SetUpTestSuite();
    }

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

};

}  // namespace velt::test
