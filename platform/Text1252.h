#pragma once
// Texts are Windows-1252 bytes inside the program and its files; the windows show UTF-8.
// These two conversions are the only crossing between the two.

#include <string>
#include <string_view>

namespace platform {

// Windows-1252 bytes to UTF-8 (the five unassigned bytes map to the C1 control points).
std::string ToUtf8(std::string_view bytes1252);
// UTF-8 to Windows-1252; a character the code page lacks becomes "?", and malformed UTF-8
// bytes are taken as Windows-1252 bytes as they stand.
std::string FromUtf8(std::string_view utf8);
// The same for a text that is only shown, as ShownUtf8 shows it: a character the code page
// lacks keeps its UTF-8 bytes instead of becoming "?" (a window's text handed to the printer).
// Never for a text that is stored, or read back as Windows-1252.
std::string ShownFromUtf8(std::string_view utf8);

// A message, title or label for the screen: Windows-1252 text that may name files, whose names
// are the file system's bytes (UTF-8). A well-formed UTF-8 sequence of two to four bytes stays
// as it is, so a name shows as the file system has it ("Zürich – été.raw", also characters
// Windows-1252 lacks); every other byte converts as Windows-1252. Only for what is shown and
// never read back.
std::string ShownUtf8(std::string_view text);

// The first `count` characters of a text read from a file that may be written in UTF-8: a
// well-formed UTF-8 sequence is one character, as ShownUtf8 shows it, every other byte one, so
// a cut never splits a letter. CharacterCount counts the same way.
std::string LeftCharacters(std::string_view text, std::size_t count);
std::size_t CharacterCount(std::string_view text);
// The start of the character (counted as CharacterCount counts) that the byte at `at` belongs
// to: `at` itself, or the lead byte of the UTF-8 sequence it lies inside.
std::size_t CharacterStart(std::string_view text, std::size_t at);

}  // namespace platform
