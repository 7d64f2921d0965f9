// The framing of GRIB files: the octet readers every section reader uses, the refusal form,
// the message search and the edition-2 identification section.
#include <algorithm>
#include <string_view>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "platform/Prompts.h"
#include "sounding/FloodBars.h"
#include "sounding/ProgressPanel.h"

namespace velt::grib {

namespace {

constexpr std::string_view kContact = "Contact NIV for assistance.";

long FileLength() { return static_cast<long>(Grib.Bytes.size()); }

// The last position a read may reach: the current message's end, never beyond the file.
long ReadLimit() {
    const long length = FileLength();
    return Grib.MessageEnd > 0 ? std::min<long>(Grib.MessageEnd, length) : length;
}

bool TagAt(long position) {
    return position >= 1 && position + 3 <= FileLength() &&
           Grib.Bytes.compare(static_cast<std::size_t>(position - 1), 4, "GRIB") == 0;
}

// The first "GRIB" from `from` on that begins at least 10 bytes before the file's end; 0 when
// none does.
long FindTag(long from) {
    const long last = FileLength() - 10;
    for (long j = std::max(from, 1L); j <= last; ++j)
        if (TagAt(j)) return j;
    return 0;
}

std::string Number(double n) { return std::to_string(static_cast<long long>(n)); }

void NoMessages() { Refuse("No GRIB sounding data can be found in this file."); }

}  // namespace

unsigned Octet(long position) {
    if (position < 1 || position > ReadLimit())
        vb::Raise(vb::err::InputPastEnd, Grib.GRIBfile_s + " at byte " + std::to_string(position));
    return static_cast<unsigned char>(Grib.Bytes[static_cast<std::size_t>(position - 1)]);
}

double Octets(long position, int count) {
    double value = 0;
    for (int k = 0; k < count; ++k) value = value * 256 + Octet(position + k);
    return value;
}

double SignedOctets(long position, int count) {
    const unsigned first = Octet(position);
    double magnitude = first & 0x7F;
    for (int k = 1; k < count; ++k) magnitude = magnitude * 256 + Octet(position + k);
    return (first & 0x80) ? -magnitude : magnitude;
}

void Refuse(const std::string& text) {
    DecoderNotice(text, platform::style::OKOnly + platform::style::Exclamation, Grib.GRIBfile_s + "  [problem]");
    Grib.GRIBstatus_s = "error";
    if (Grib.Gen == -1) Words.ErrorMSG = "GridError";
}

void RefuseContact(const std::string& line) { Refuse(line + std::string(vb::CrLf2) + std::string(kContact)); }

void SetProcessLabel(const std::string& text) {
    if (Progress.ProgressForm) Progress.ProgressForm->SetInfoText(text);
}

void ShowMessageProgress() {
    ReaderState& g = Grib;
    g.FloodPct = vb::CInt(static_cast<double>(g.iGRIBseg) / g.GRIBcount * 100);
    SetFloodPercent(g.Gen == -1 ? Flood.GridMapBar : FrontFloodBar(), g.FloodPct);
}

std::string ValidTimeText(vb::Date d) { return vb::FormatDate(d, "yyyy-mm-dd hh:nn:ss") + " Z"; }

void ListValidTime(const std::string& text) {
    ReaderState& g = Grib;
    for (long k = 1; k <= g.DTGcount; ++k)
        if (Grids.DTGlist(k) == text) return;
    Grids.DTGlist(g.DTGcount + 1) = text;  // past its 100 entries: error 9
    ++g.DTGcount;
}

std::string DisciplineWords(unsigned discipline) {
    switch (discipline) {
        case 1: return "Hydrological products";
        case 2: return "Land surface products";
        case 3: return "Space products";
        case 10: return "Oceanographic products";
        default: return "Reserved (unknown) products";
    }
}

void GRIBscan() {
    ReaderState& g = Grib;
    g.GRIBstatus_s.clear();
    g.Bytes = vb::ReadFileBytes(g.GRIBfile_s);
    g.MessageEnd = 0;
    g.GRIBstart = static_cast<int32_t>(FindTag(1));
    if (g.GRIBstart == 0) {
        NoMessages();
        return;
    }
    if (g.DTGscan == 0) return;  // the message table of the DTG pass stays in force

    g.GRIBedition = static_cast<int16_t>(Octet(g.GRIBstart + 7));
    if (g.GRIBedition != 1 && g.GRIBedition != 2) {
        RefuseContact("File contains an unknown GRIB Edition number (#" + Number(g.GRIBedition) + ").");
        return;
    }
    if (g.GRIBedition == 2) {
        const unsigned discipline = Octet(g.GRIBstart + 6);
        if (discipline != 0) {
            Refuse("This GRIB data does not contain Sounding data," + std::string(vb::CrLf2) + "but instead contains " +
                   DisciplineWords(discipline) + ".");
            return;
        }
    }
    const long smallest = g.GRIBedition == 1 ? kMinMessage1 : kMinMessage2;
    g.GRIBoffset.redim(1, kMaxMessages);
    g.GRIBcount = 0;
    long p = 1;
    while (const long j = FindTag(p)) {
        // Edition 1 holds the length in octets 5 to 7, edition 2 in octets 9 to 16.
        const double size = g.GRIBedition == 1 ? Octets(j + 4, 3) : Octets(j + 8, 8);
        if (size > 2147483647.0) vb::Raise(vb::err::Overflow, g.GRIBfile_s + ": message length");
        ++g.GRIBcount;
        g.GRIBoffset(g.GRIBcount) = static_cast<int32_t>(j);  // past 20,000 messages: error 9
        p = size < smallest ? j + 4 : j + static_cast<long>(size);
    }
    if (g.GRIBcount == 0) {
        NoMessages();
        return;
    }
    g.GRIBoffset.redimPreserve(g.GRIBcount);
}

void EnterMessage(long m) {
    ReaderState& g = Grib;
    g.MessageEnd = 0;
    g.GRIBstart = g.GRIBoffset(m);
    const double size = g.GRIBedition == 1 ? Octets(g.GRIBstart + 4, 3) : Octets(g.GRIBstart + 8, 8);
    const long smallest = g.GRIBedition == 1 ? kMinMessage1 : kMinMessage2;
    const double end = static_cast<double>(g.GRIBstart) + std::max<double>(size, smallest) - 1;
    g.MessageEnd = static_cast<int32_t>(std::min<double>(end, FileLength()));
}

void GRIB2Ident() {
    ReaderState& g = Grib;
    g.SecPtr = g.GRIBstart + 15;
    const long s = g.SecPtr;
    if (Octet(s + 5) != 1) {
        RefuseContact("Section 1 of this GRIB-2 message has a format problem." + std::string(vb::CrLf2) +
                      "This could be due to a file corruption problem.");
        return;
    }
    const unsigned master = Octet(s + 10);
    if (master > 4) {
        RefuseContact("An unknown GRIB Master Table (#" + Number(master) + ") is used.");
        return;
    }
    g.GRIByear = vb::CInt(Octets(s + 13, 2));
    g.GRIBmonth = static_cast<int16_t>(Octet(s + 15));
    g.GRIBday = static_cast<int16_t>(Octet(s + 16));
    g.GRIBhour = static_cast<int16_t>(Octet(s + 17));
    g.GRIBminute = static_cast<int16_t>(Octet(s + 18));
    // The seconds (octet 19) are not used.
    g.RefDTG = vb::DateSerial(g.GRIByear, g.GRIBmonth, g.GRIBday) + g.GRIBhour / 24.0 + g.GRIBminute / 1440.0;
    g.ValidDTG = g.RefDTG;
    const unsigned type = Octet(s + 21);
    if (type > 3) {
        RefuseContact("An unknown GRIB data type (#" + Number(type) + ") is used.");
        return;
    }
    g.SecPtr = vb::CLng(s + Octets(s + 1, 4));
}

void GRIB1End() {
    const long s = Grib.SecPtr;
    for (int k = 1; k <= 4; ++k) {
        if (Octet(s + k) != '7') {
            RefuseContact("GRIB-1 File contains an end-of-file error.");
            return;
        }
    }
}

}  // namespace velt::grib
