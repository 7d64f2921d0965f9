/*
 * Turns a run-time error number into an exception whose text begins with the fixed description for
 * that number. Raise builds the exception, and its constructor looks the description up. The
 * number and the detail are also kept apart from the text, so a handler can test them without
 * parsing what().
 */
#include "core/RuntimeError.h"

namespace vb {

std::string ErrorDescription(int number) {
    switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 10: return "This array is fixed or temporarily locked";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 28: return "Out of stack space";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 380: return "Invalid property value";
    case 482: return "Printer error";
    default: return "Application-defined or object-defined error";
    }
}

// The detail joins the text only when there is one: number 53 with "a.dat" reads "File not found:
// a.dat", and without a detail just "File not found".
RuntimeError::RuntimeError(int number, const std::string& detail)
    : std::runtime_error(ErrorDescription(number) + (detail.empty() ? "" : ": " + detail)),
      number_(number),
      detail_(detail) {}

void Raise(int number, const std::string& detail) { throw RuntimeError(number, detail); }

}  // namespace vb
