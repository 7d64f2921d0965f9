#pragma once
// The settings password's file, shared by the start-up question and the password window of
// the Program Options. An administrator may protect the program with a password; the path
// file says whether it is asked at every start and what else it locks. The password file VELT.ABC in the program folder keeps a salted hash of it
// (PBKDF2 with HMAC-SHA256), never the password itself:
//
//   PBKDF2-HMAC-SHA256      marker line
//   600000                  iterations
//   <salt, hex>
//   <derived key, hex>
//
// A file of the older reversible form (numbers, one per line: the length and the character
// codes, each offset by a constant, between filler numbers) is still read, accepted once and
// at once rewritten in the hashed form.

#include <cstdint>
#include <string>
#include <string_view>

namespace velt {

inline constexpr std::string_view kPasswordFile = "VELT.ABC";
inline constexpr std::string_view kPasswordMarker = "PBKDF2-HMAC-SHA256";
inline constexpr long kPasswordIterations = 600000;
// The longest password the password window accepts.
inline constexpr std::size_t kMaxPasswordLength = 17;

// The older reversible form: its constants.
namespace oldpassword {
inline constexpr long kLengthOffset = 37;
inline constexpr long kCharacterOffset = 113;
inline constexpr int kFillers = 4;          // between the length and the characters
inline constexpr int kNumbersInFile = 40;   // the file is padded with fillers to this count
}  // namespace oldpassword

// The password read at start. (PasswordText of the older form: only its hash is kept now.)
struct PasswordState {
    bool PasswordSet = false;
    long Iterations = 0;
    std::string Salt;  // bytes
    std::string Hash;  // bytes
};
inline PasswordState StartPassword;

// Reads VELT.ABC into StartPassword (nothing set when the file does not exist). An older file
// is rewritten in the hashed form when the program folder may be written. A damaged file
// gives "VELT System Error #555-PW" and ends the program (ProgramHalt).
void ReadPasswordFile();

// True when `typed` is the password read, letter case included.
bool PasswordMatches(std::string_view typed);

// The password window's save: writes the hashed form of `password` (a new salt each time)
// and makes it the password of this run; an empty password deletes the file. False when the
// file could not be written or deleted.
bool SavePasswordFile(std::string_view password);

// The older reversible form of a password (for reading such files and for their tests).
std::string OldPasswordFile(std::string_view password);

}  // namespace velt
