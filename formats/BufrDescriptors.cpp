#include "formats/BufrDescriptors.h"

#include <cmath>
#include <cstdint>

#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "formats/BufrState.h"
#include "formats/BufrTables.h"
#include "platform/Prompts.h"

namespace velt::bufr {

namespace st = platform::style;

namespace {

const std::string kCrLf2(vb::CrLf2);
constexpr const char* kWarning = "BUFR decoder warning ...";
constexpr const char* kProblem = "BUFR decoder problem ...";

// Bit k (from 0 at the most significant bit of byte `first`) of the message.
int BitAt(long first, long k) { return (ByteAt(first + k / 8) >> (7 - k % 8)) & 1; }

void TableBUpdateError(const std::string& d) {
    Refuse("Table-B update error in PutTableData for " + d + kCrLf2 + "Send this data file to NIV for assistance.",
           st::Exclamation, kWarning);
}

void TableDUpdateError(const std::string& d) {
    Refuse("Table-D update error in PutTableData for " + d + kCrLf2 + "Send this data file to NIV for assistance.",
           st::Exclamation, kWarning);
}

void StoreTableB() {
    ReaderState& b = Bufr;
    TableState& t = Tables;
    long row = 0;
    for (long r = 1; r <= t.NumTableB && row == 0; ++r)
        if (vb::Left(t.TableB_s(r).Descriptor, 6) == b.EntryDescriptor) row = r;
    if (row == 0) {
        row = ++t.NumTableB;
        t.TableB_s.redimPreserve(row);
        t.TableB_s(row).Descriptor = b.EntryDescriptor;
    }
    TableBRow& r = t.TableB_s(row);
    r.Unit = b.EntryUnit;
    r.Scale = b.EntryScale;
    r.Reference = b.EntryRef;
    r.Width = b.EntryWidth;
    TablesChanged();
}

void StoreTableD(long n) {
    ReaderState& b = Bufr;
    TableState& t = Tables;
    long row = 0;
    for (long r = 1; r <= t.NumTableD && row == 0; ++r)
        if (vb::Left(t.TableD_s(r).Descriptor, 6) == b.EntryDescriptor) row = r;
    if (row == 0) {
        row = ++t.NumTableD;
        t.TableD_s.redimPreserve(row);
        t.TableD_s(row).Descriptor = b.EntryDescriptor;
    }
    TableDRow& r = t.TableD_s(row);
    r.Members = vb::Trim(vb::Str(n));
    r.List = b.EntryMembers;
    TablesChanged();
}

}  // namespace

void Refuse(const std::string& text, int style, const std::string& title) {
    DecoderNotice(text, style, title);
    Bufr.BUFRerror_s = "error";
}

int ByteAt(long pos) {
    const ReaderState& b = Bufr;
    if (pos < 1 || pos > b.MessageEnd || pos > static_cast<long>(b.Bytes.size()))
        vb::Raise(vb::err::InputPastEnd, b.BufrFile_s);
    return static_cast<unsigned char>(b.Bytes[static_cast<std::size_t>(pos - 1)]);
}

long OctetsAt(long pos, int count) {
    long value = 0;
    for (int i = 0; i < count; ++i) value = value * 256 + ByteAt(pos + i);
    return value;
}

void GetTableB(const std::string& d) {
    ReaderState& b = Bufr;
    const long row = TableBRowOf(d);
    if (row == 0) {
        Refuse("Descriptor " + d + " could not be found in Table-B." + kCrLf2 + "Contact NIV for assistance.",
               st::Exclamation, "BUFR encoder/decoder warning ...");
        return;
    }
    const TableBRow& r = Tables.TableB_s(row);
    b.ElemUnit_s = r.Unit;
    b.ElemScale = vb::CInt(vb::Val(r.Scale));
    b.ElemRef = vb::RoundEven(vb::Val(r.Reference));
    b.ElemBits = vb::CInt(vb::Val(r.Width));
    const std::string unit = vb::UCase(b.ElemUnit_s);
    const bool characters = vb::Left(unit, 5) == "CCITT" || vb::Left(unit, 5) == "ASCII";
    const bool table = vb::Left(unit, 4) == "FLAG" || vb::Left(unit, 4) == "CODE";
    if (!characters && !table) {
        b.ElemBits += b.WidthChange;
        b.ElemScale += b.ScaleChange;
        b.ElemRef *= b.RefFactor;
    }
}

void TableCOperator(const std::string& d) {
    ReaderState& b = Bufr;
    const std::string x = vb::Mid(d, 2, 2);
    const int y = static_cast<int>(vb::Val(vb::Mid(d, 4, 3)));
    if (x == "01") {
        b.WidthChange = y == 0 ? 0 : y - 128;
    } else if (x == "02") {
        b.ScaleChange = y == 0 ? 0 : y - 128;
    } else if (x == "04") {
        b.AssocBits = y;
    } else if (x == "05") {
        b.OperatorText_s = ReadFileData(8L * y, "C").text;
    } else if (x == "06") {
        if (y != 1)
            Refuse("Table C data Operand " + d + " was not expected." + kCrLf2 + "Send data file to NIV for assistance.",
                   st::Exclamation, kProblem);
    } else if (x == "07") {
        b.ScaleChange = y;
        b.RefFactor = y == 0 ? 1 : std::pow(10.0, y);
        b.WidthChange = (10 * y + 2) / 3;
    } else {
        Refuse("Table C data Operand " + d + " is not defined." + kCrLf2 + "Send data file to NIV for assistance.",
               st::Exclamation, kProblem);
    }
}

FileField ReadFileData(long bits, std::string_view kind) {
    ReaderState& b = Bufr;
    b.BUFRerror_s.clear();
    if (bits == 0) {
        Refuse("A zero bit length was passed to ReadFileData." + kCrLf2 + "Send this data file to NIV for assistance.",
               st::Exclamation, kWarning);
        return {};
    }
    if (bits < 0) vb::Raise(vb::err::InvalidCall, "ReadFileData of " + vb::CStr(bits) + " bits");
    const long e = b.BitPos + bits;
    // The field must lie inside the message: its last byte is read first.
    ByteAt(b.FilePos + (e + 7) / 8 - 1);
    FileField f;
    bool ones = true;
    if (kind == "C" || kind == "c") {
        // Whole groups of eight bits are characters; a shorter last group is dropped.
        for (long g = 0; g + 8 <= bits; g += 8) {
            int code = 0;
            for (long k = 0; k < 8; ++k) code = code * 2 + BitAt(b.FilePos, b.BitPos + g + k);
            if (code != 255) ones = false;
            f.text += static_cast<char>(code);
        }
        for (long k = bits - bits % 8; k < bits && ones; ++k) ones = BitAt(b.FilePos, b.BitPos + k) == 1;
    } else if (bits <= 53) {
        // Exact in a double: the same value as the bit string's sum.
        std::uint64_t v = 0;
        for (long k = 0; k < bits; ++k) v = v * 2 + static_cast<std::uint64_t>(BitAt(b.FilePos, b.BitPos + k));
        ones = v == (std::uint64_t{1} << bits) - 1;
        f.number = static_cast<double>(v);
    } else {
        double v = 0;
        for (long k = 0; k < bits; ++k) {
            const int bit = BitAt(b.FilePos, b.BitPos + k);
            if (bit == 0) ones = false;
            v = v * 2 + bit;
        }
        f.number = v;
    }
    b.AllOnes = ones ? -1 : 0;
    b.BitPos = static_cast<int>(e % 8);
    b.FilePos += e / 8;
    return f;
}

void PutTableData(const std::string& d, long i, long n) {
    ReaderState& b = Bufr;
    const std::string& v = b.A_s;
    int& state = b.TableUpdateState;
    if (state >= 3) {
        const char kind = b.EntryDescriptor.empty() ? ' ' : b.EntryDescriptor[0];
        if (kind == '0') {
            if (d == "000013" && state == 3) {
                state = 4;
                b.EntryName = v;
            } else if (d == "000014" && state == 4) {
                b.EntryName += v;
            } else if (d == "000015" && state == 4) {
                state = 5;
                b.EntryUnit = v;
            } else if (d == "000016" && state == 5) {
                state = 6;
                b.EntryScaleSign = v;
            } else if (d == "000017" && state == 6) {
                state = 7;
                b.EntryScale = b.EntryScaleSign + v;
            } else if (d == "000018" && state == 7) {
                state = 8;
                b.EntryRefSign = v;
            } else if (d == "000019" && state == 8) {
                state = 9;
                b.EntryRef = b.EntryRefSign + v;
            } else if (d == "000020" && state == 9) {
                b.EntryWidth = v;
                StoreTableB();
                state = 0;
            } else {
                TableBUpdateError(d);
            }
        } else if (kind == '3') {
            if (d != "000030" && d != "000010") {
                TableDUpdateError(d);
                return;
            }
            if (state == 3) {
                state = 4;
                b.EntryMembers = v;
            } else if (i < n) {
                b.EntryMembers += "/" + v;
            }
            if (i == n) {
                if (n > 1) b.EntryMembers += "/" + v;
                StoreTableD(n);
                state = 0;
            }
        }
        return;
    }
    if (d == "000001") {
        b.TableAEntry_s = v;
    } else if (d == "000002" || d == "000003") {
        b.TableAEntry_s += v;
        if (d == "000003") {
            TableState& t = Tables;
            ++t.NumTableA;
            t.TableA_s.redimPreserve(t.NumTableA);
            t.TableA_s(t.NumTableA) = vb::Left(b.TableAEntry_s, 3);
        }
    } else if (d == "000010" && state == 0) {
        state = 1;
        b.EntryDescriptor = v;
    } else if (d == "000011" && state == 1) {
        state = 2;
        b.EntryDescriptor += v;
    } else if (d == "000012" && state == 2) {
        state = 3;
        b.EntryDescriptor += v;
    }
}

}  // namespace velt::bufr
