#pragma once
// Run-time errors of the program: an exception that carries the error number the error
// reporter turns into its fixed message (5 invalid argument, 6 overflow, 9 subscript out of
// range, 11 division by zero, 13 type mismatch, 53 file not found, 62 input past end of file,
// and the program's own numbers such as 1209 and 2224).

#include <stdexcept>
#include <string>

namespace vb {

namespace err {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int OutOfStackSpace = 28;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
}  // namespace err

// The standard description of a run-time error number ("Overflow", "Type mismatch", ...);
// "Application-defined or object-defined error" for numbers the runtime does not know.
std::string ErrorDescription(int number);

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number, const std::string& detail = {});
    int number() const noexcept { return number_; }
    const std::string& detail() const noexcept { return detail_; }

private:
    int number_;
    std::string detail_;
};

// Raise run-time error `number`; `detail` (a file name, an index) only helps the log.
[[noreturn]] void Raise(int number, const std::string& detail = {});

}  // namespace vb
