// main() of the window tests: one application for the whole test program (offscreen under
// CTest), then every test. No handler takes what an event handler lets out unless a test sets
// one: a failure reaches the test.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
    platform::PrepareDisplay();
    platform::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
