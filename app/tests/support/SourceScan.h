#pragma once
// Reading the program's own sources in the tests that check them against what the program
// does: the code of a file without its comments and texts, brackets matched, the files of the
// program outside the tests.

#include <cstddef>
#include <string>
#include <vector>

namespace velt::test {

bool IsWordChar(char c);
bool IsDigitChar(char c);

// The code of a source file with its comments gone and every string or character literal
// reduced to "", so that numbers and names inside texts are not taken for code.
std::string CodeOnly(const std::string& source);

std::size_t SkipSpace(const std::string& code, std::size_t i);
// The index of the bracket that closes the one at i (npos when it is not closed).
std::size_t Closing(const std::string& code, std::size_t i);

// A file's bytes as they are.
std::string ReadText(const std::string& path);

// The C++ files of the program (headers and sources) below the source folder, as paths
// relative to it, leaving out the tests, benchmarks, fuzz targets and build folders; with
// platform false the platform layer is left out too.
std::vector<std::string> ProgramSources(bool platform = true);

}  // namespace velt::test
