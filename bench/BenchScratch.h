#pragma once
// A fresh folder under the system's temporary folder for a benchmark's files, with a trailing
// slash; the benchmark ends the program if none can be made.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace velt::bench {

inline std::string ScratchFolder(const std::string& stem = "velt-bench") {
    std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl + "/";
}

}  // namespace velt::bench
