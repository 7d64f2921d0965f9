#pragma once
// What the main window's tests share: the suite's adiabat tables, the window registered for the
// screen and printer the tests draw for, and the window closed at the end without a question.

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <string>

#include "analysis/tests/AdiabatTablesFixture.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"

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

    // Whether the box in which the long searches count their steps stands on the window's
    // diagram: the top edge of its outline, in the outline's green, across most of its width.
    static bool ProgressBoxShown(SoundingWindow& w) {
        const platform::Surface& s = w.diagram()->surface();
        const long outline = platform::QBColor(2);
        const int y = s.ToPixelY(2000), x0 = s.ToPixelX(Layout.DiagLeft + 100), x1 = s.ToPixelX(Layout.DiagLeft + 3600);
        int run = 0, longest = 0;
        for (int x = x0; x <= x1; ++x) {
            run = s.Point(s.FromPixelX(x), s.FromPixelY(y)) == outline ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest > (x1 - x0) / 2;
    }
};

}  // namespace velt::test
