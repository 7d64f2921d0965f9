// main() of the window tests: one QApplication for the whole test program (offscreen under
// CTest), then every test.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
    platform::PrepareDisplay();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
