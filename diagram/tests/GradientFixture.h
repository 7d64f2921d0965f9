#pragma once
// A gradient folder of its own for each test, with the default preset written as the start-up
// writes it from the shipped pack (comma-separated values).

#include <string>

#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/Gradients.h"

namespace velt::test {

// " Default": blue, cyan, green, yellow, red in four Smooth segments.
inline constexpr const char* kDefaultPresetFile =
    "VELT GRD File V-6946: Default\r\n"
    "4,0,10,0,0,0,0,0,0\r\n"
    "0,0.5,0.25,0,0,1,0,1,1,0\r\n"
    "0.25,0.5,0.5,0,1,1,0,1,0,0\r\n"
    "0.5,0.5,0.75,0,1,0,1,1,0,0\r\n"
    "0.75,0.5,1,1,1,0,1,0,0,0\r\n";

class GradientFolder {
public:
    GradientFolder() {
        Gradient = {};
        Gradient.GradientPath = dir.path() + "/";
        dir.write("P_ Default.grd", kDefaultPresetFile);
    }
    ~GradientFolder() { Gradient = {}; }
    std::string write(const std::string& name, const std::string& bytes) const { return dir.write(name, bytes); }
    std::string file(const std::string& name) const { return dir.file(name); }
    TempDir dir;
};

}  // namespace velt::test
