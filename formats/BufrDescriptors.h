#pragma once
// The services the section-4 walk calls for each descriptor: the coding of an element from
// table B, the operators (F = 2), the reading of one bit field at the current bit position,
// and the table entries a table-update message (data category 11) builds. Also the byte reads
// of the message and the reader's message boxes.

#include <string>
#include <string_view>

namespace velt::bufr {

// A refusal: its box (DecoderNotice: in every unattended run, batch, timer, the quiet modes, the
// merge utility, the text goes to Words.StoredError with ErrorFlag -1 instead), then
// Bufr.BUFRerror_s = "error".
void Refuse(const std::string& text, int style, const std::string& title);

// The byte at 1-based position `pos` of the file; error 62 (input past end of file) outside the
// message being read.
int ByteAt(long pos);
// `count` octets from `pos` as one unsigned big-endian number.
long OctetsAt(long pos, int count);

// Looks `d` up in table B from its first row: Bufr.ElemUnit_s, ElemScale, ElemRef, ElemBits,
// with the operator changes applied to numeric elements (not to character, code and flag
// elements). A missing descriptor is refused.
void GetTableB(const std::string& d);

// Applies the operator 2XXYYY: width (01), scale (02), associated field (04), characters read
// into Bufr.OperatorText_s (05), the local width signifier with Y = 1 (06), and the increase of
// scale, reference and width (07). Every other operator is refused.
void TableCOperator(const std::string& d);

struct FileField {
    double number = 0;
    std::string text;
};
// Reads `bits` bits at Bufr.FilePos/BitPos and moves past them: kind "C" (either case) gives
// the characters, any other kind the unsigned number; Bufr.AllOnes says whether every bit was
// 1. Zero bits are refused (nothing read); a negative width is error 5.
FileField ReadFileData(long bits, std::string_view kind);

// One element `d` of a table-update message, its text in Bufr.A_s; i of n is the pass of the
// walk over the current repetition. Builds the Table A, B and D entries (Bufr.TableUpdateState
// 0 to 9) and stores a finished one: the row with the same descriptor overwritten, or a new row
// appended.
void PutTableData(const std::string& d, long i, long n);

}  // namespace velt::bufr
