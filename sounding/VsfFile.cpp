/*
 * Decodes a VSF file held whole in memory into the shared state Snd, Index and Load. LoadVSF reads
 * the bytes and turns a failure into a message and Words.MSG = "error"; Read walks the file with a
 * Cursor through header, column description, scan modes and record directory, then hands the
 * chosen records to ReadRecord. The fields have no markers of their own, so the order of the
 * Cursor calls is the file layout: a read added, dropped or moved shifts what follows. A listing
 * read takes record heads, while a sounding read goes on into the pressure and wind blocks.
 * ReaderState carries check values from the header and blocks to the final file check.
 */
#include "sounding/VsfFile.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {

namespace vsfcheck {

// Unsigned arithmetic cut to its low 16 bits, so a large version wraps instead of overflowing.
// Version 1 with header value 2 gives 31 + 2 + 11111 = 11144.
uint16_t Header(uint16_t version, uint16_t headerValue) {
    return static_cast<uint16_t>(version * 31u + headerValue + 0x2B67u);
}

// Adds the bytes to the level count and a constant, then keeps the low 16 bits. The loop variable
// is unsigned char so that a byte above 127 adds 128 to 255 even where plain char is signed. Two
// levels with the bytes 1 and 255 give 2 + 7487 + 256 = 7745.
uint16_t Block(uint16_t levelCount, std::string_view columnBytes) {
    uint32_t sum = levelCount + 0x1D3Fu;
    for (unsigned char b : columnBytes) sum += b;
    return static_cast<uint16_t>(sum);
}

// The different factors tell the two blocks apart: header 100 with blocks 10 and 20 gives 100 + 30
// + 140 + 15387 = 15657, with the blocks exchanged 15617.
uint16_t File(uint16_t header, uint16_t presBlock, uint16_t windBlock) {
    return static_cast<uint16_t>(header + 3u * presBlock + 7u * windBlock + 0x3C1Bu);
}

}  // namespace vsfcheck

namespace {

namespace st = platform::style;

// A read past the end of the file or a count the format cannot hold.
struct VsfDamage {};

// Reads the file's bytes from a position; every read is checked against the end.
class Cursor {
public:
    // Keeps a reference, not a copy: the string must outlive the cursor, as the one in LoadVSF
    // does.
    explicit Cursor(const std::string& bytes) : data_(bytes) {}

    std::size_t position() const { return pos_; }
    void seek(std::size_t p) {
        // The end itself is a valid position; a read of one byte or more from there throws.
        if (p > data_.size()) throw VsfDamage{};
        pos_ = p;
    }
    void skip(std::size_t n) {
        need(n);
        pos_ += n;
    }
    // Big-endian, at most four bytes: 01 02 03 gives 66051. The whole width is checked before the
    // first byte is taken.
    uint32_t unsignedInt(int width) {
        need(static_cast<std::size_t>(width));
        uint32_t v = 0;
        for (int i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(data_[pos_++]);
        return v;
    }
    uint32_t u8() { return unsignedInt(1); }
    uint32_t u16() { return unsignedInt(2); }
    uint32_t u24() { return unsignedInt(3); }
    // Sign and magnitude: the top bit is 1 for zero or more.
    long s16() {
        // 0x80FF is 255 and 0x00FF is -255; 0x8000 and 0x0000 both read as zero.
        const uint32_t v = u16();
        const long magnitude = static_cast<long>(v & 0x7FFFu);
        return (v & 0x8000u) ? magnitude : -magnitude;
    }
    // A count of levels or records, or a whole number held in 16 bits; above the format's
    // limit the file is damaged.
    long count16() {
        const long n = static_cast<long>(u16());
        if (n > kVsfMaxCount) throw VsfDamage{};
        return n;
    }
    std::string text(std::size_t n) {
        need(n);
        std::string s = data_.substr(pos_, n);
        pos_ += n;
        return s;
    }
    // A length byte, then that many characters, so 0 to 255 of them.
    std::string ptext() { return text(u8()); }
    // A view of the bytes from an earlier position up to the cursor, used for the block check
    // values.
    std::string_view since(std::size_t start) const { return std::string_view(data_).substr(start, pos_ - start); }

private:
    void need(std::size_t n) const {
        // Compared as a subtraction because pos_ never exceeds the size, whereas pos_ + n could
        // wrap around.
        if (n > data_.size() - pos_) throw VsfDamage{};
    }
    const std::string& data_;
    std::size_t pos_ = 0;
};

double Scaled(long stored, double scale) { return static_cast<double>(stored) / scale; }
float Single(long stored, double scale) { return static_cast<float>(Scaled(stored, scale)); }

// One column of a block: `levels` values, level 1 first, each as `value` reads it.
template <typename T, typename Read>
void ReadColumn(vb::Array<T>& column, long levels, Read value) {
    column.redim(levels);
    for (long i = 1; i <= levels; ++i) column(i) = static_cast<T>(value());
}

// Decimal scalar: two bits of exponent, a sign bit (1 = zero or more), 21 bits of magnitude.
float DecimalScalar(uint32_t v) {
    // The argument is a 24-bit field, so the exponent is 0 to 3. 0xA03039 holds exponent 2, the
    // sign bit and 12345, which gives 123.45.
    const int exponent = static_cast<int>(v >> 22);
    const bool positive = (v >> 21) & 1u;
    const double value = static_cast<double>(v & 0x1FFFFFu) / std::pow(10.0, exponent);
    return static_cast<float>(positive ? value : -value);
}

// Presence of the optional columns, from bit 7 down.
std::array<int16_t*, 8> OptionalFlags() {
    // The order is that of the file's presence bits, ozone at 0x80 down to SNR at 0x01; moving an
    // entry would assign a bit to another column.
    return {&Snd.OzoneFlag,       &Snd.OmegaFlag,        &Snd.CloudFracFlag, &Snd.LiquidWaterFlag,
            &Snd.VaporDensityFlag, &Snd.WindWFlag,       &Snd.BackscatterFlag, &Snd.SNRFlag};
}

// Index 0 stands for column 1. A column that is present but has a blank name counts as absent
// here, and no values are read for it later.
struct Columns {
    bool scalar[2] = {false, false};  // present and named
    bool user[2] = {false, false};
    bool userOnPressure[2] = {false, false};
};

Columns ReadColumnDescription(Cursor& in) {
    Columns c;
    const uint32_t scalars = in.u8();
    const uint32_t users = in.u8();
    const uint32_t optional = in.u8();
    auto flags = OptionalFlags();
    for (int bit = 0; bit < 8; ++bit)
        if (optional & (0x80u >> bit)) *flags[static_cast<std::size_t>(bit)] = -1;
    // Bit 7 announces scalar 1 and bit 6 scalar 2. An announced scalar takes 17 bytes of name and
    // unit even when the name is blank.
    for (int k = 0; k < 2; ++k) {
        if (!(scalars & (0x80u >> k))) continue;
        Snd.ScalarName(k + 1) = vb::Trim(in.text(10));
        Snd.ScalarUnit(k + 1) = vb::Trim(in.text(7));
        c.scalar[k] = !Snd.ScalarName(k + 1).empty();
    }
    // Two bits per column: present, then on pressure levels. 0xB0 is 1011 0000, so column 1 is
    // present on wind levels ("W") and column 2 on pressure levels ("P").
    for (int k = 0; k < 2; ++k) {
        if (!(users & (0x80u >> (2 * k)))) continue;
        Snd.ExtraName(k + 1) = vb::Trim(in.text(15));
        Snd.ExtraUnit(k + 1) = vb::Trim(in.text(7));
        c.userOnPressure[k] = (users & (0x40u >> (2 * k))) != 0;
        Snd.ExtraSet(k + 1) = c.userOnPressure[k] ? "P" : "W";
        c.user[k] = !Snd.ExtraName(k + 1).empty();
    }
    return c;
}

void ReadUserColumn(Cursor& in, int k, long levels) {
    // A power of ten stands before the values: with the byte 2, a stored 1234 becomes 12.34.
    const double scale = std::pow(10.0, static_cast<double>(in.u8()));
    ReadColumn(Snd.ExtraData(k + 1), levels, [&] { return Single(in.s16(), scale); });
}

// Called at the end of both blocks; pressureSet picks the columns that belong to the block being
// read, column 1 before column 2.
void ReadUserColumns(Cursor& in, const Columns& c, bool pressureSet, long levels) {
    for (int k = 0; k < 2; ++k)
        if (c.user[k] && c.userOnPressure[k] == pressureSet) ReadUserColumn(in, k, levels);
}

// What one call keeps while it reads: the check values and the same-time test.
struct ReaderState {
    std::string path;
    bool failed = false;  // a check value did not match
    // A block that the record does not have leaves its value at 0, and that 0 enters the file
    // check.
    uint16_t headerCheck = 0, presCheck = 0, windCheck = 0;
    bool sameTime = true;
    std::string firstDTG;
};

// Does not throw: after a block mismatch the reading goes on with the values already stored, and
// the caller learns of it through Words.MSG. Only the header check makes Read return at once.
void DataFileError(ReaderState& r) {
    platform::CurrentPrompts().MsgBox("The following file contains internal errors." + std::string(vb::CrLf2) + r.path +
                                          std::string(vb::CrLf2) + "Contact NIV for assistance.",
                                      st::Exclamation, "Data file error");
    Words.MSG = "error";
    r.failed = true;
}

// A block's check value against the rule.
void CompareBlockCheck(Cursor& in, ReaderState& r, uint16_t levels, std::size_t start, uint16_t& check) {
    // Must come before the check value is read, since the view runs up to the cursor and would
    // otherwise take in those two bytes. The stored value, not the computed one, is kept for the
    // file check.
    const uint16_t expected = vsfcheck::Block(levels, in.since(start));
    check = static_cast<uint16_t>(in.u16());
    if (check != expected) DataFileError(r);
}

void ReadPressureBlock(Cursor& in, ReaderState& r, const Columns& c) {
    const long n = Snd.PresLvl;
    // Taken before the first column, so the sum also covers the ozone unit name and the scale
    // bytes of the user columns.
    const std::size_t start = in.position();
    // Hundredths in 24 bits: 101325 becomes 1013.25, where 16 bits would end at 655.35.
    ReadColumn(Snd.PRS, n, [&] { return Single(static_cast<long>(in.u24()), 100); });
    ReadColumn(Snd.TMP, n, [&] { return Single(in.s16(), 10); });
    ReadColumn(Snd.DPT, n, [&] { return Single(in.s16(), 10); });
    if (Snd.OzoneFlag) {
        Snd.OzoneUnitName = vb::Trim(in.text(4));
        ReadColumn(Snd.OZONE, n, [&] { return Single(static_cast<long>(in.u16()), 100); });
    }
    if (Snd.OmegaFlag) ReadColumn(Snd.OMEGA, n, [&] { return Single(in.s16(), 100); });
    if (Snd.CloudFracFlag) ReadColumn(Snd.CLOUDFRAC, n, [&] { return in.u8(); });
    // Vapour density comes before liquid water here, though its presence bit comes after.
    if (Snd.VaporDensityFlag) ReadColumn(Snd.VDEN, n, [&] { return Single(static_cast<long>(in.u16()), 1000); });
    if (Snd.LiquidWaterFlag) ReadColumn(Snd.LIQW, n, [&] { return Single(static_cast<long>(in.u16()), 1000); });
    ReadUserColumns(in, c, true, n);
    CompareBlockCheck(in, r, static_cast<uint16_t>(n), start, r.presCheck);
}

void ReadWindBlock(Cursor& in, ReaderState& r, const Columns& c) {
    const long m = Snd.WindLvl;
    const std::size_t start = in.position();
    ReadColumn(Snd.HGT, m, [&] { return in.u16(); });
    // Read as a count, so a value above kVsfMaxCount refuses the whole file.
    ReadColumn(Snd.DIR, m, [&] { return in.count16(); });
    ReadColumn(Snd.SPD, m, [&] { return Single(static_cast<long>(in.u16()), 10); });
    if (Snd.WindWFlag) ReadColumn(Snd.VVEL, m, [&] { return Single(in.s16(), 10); });
    if (Snd.BackscatterFlag) ReadColumn(Snd.BACKSCAT, m, [&] { return Single(static_cast<long>(in.u24()), 100000); });
    if (Snd.SNRFlag) ReadColumn(Snd.SNR, m, [&] { return Single(in.s16(), 100); });
    ReadUserColumns(in, c, false, m);
    CompareBlockCheck(in, r, static_cast<uint16_t>(m), start, r.windCheck);
}

// Decimal degrees from a hemisphere-and-magnitude field in thousandths of a degree.
double Coordinate(uint32_t v, std::string& hemisphere, const char* positive, const char* negative) {
    // 0x80A028 has the top bit set and holds 41000: 41.0 in the positive hemisphere. The number
    // itself is never negative; the hemisphere letter carries the sign.
    hemisphere = (v & 0x800000u) ? positive : negative;
    return static_cast<double>(v & 0x7FFFFFu) / 1000.0;
}

// The part of a record that MainListing needs, copied out because the next record overwrites Snd.
struct RecordHead {
    std::string info, hemLat, hemLon;
    double lat = 0, lon = 0;
};

// One record at the cursor: its head, and unless `headOnly` its scalars and blocks. A listing
// read keeps its listing line as entry `place` of the index.
RecordHead ReadRecord(Cursor& in, ReaderState& r, const Columns& c, long place, bool headOnly, bool keepLine) {
    RecordHead head;
    Snd.VELTINFO = vb::Trim(in.ptext());
    const std::string dtg = in.text(19);
    Snd.SoundingDTG2 = "DTG: " + vb::Trim(dtg);
    // The first record read sets the time the later ones are compared with, as raw 19-character
    // text.
    if (place == 1)
        r.firstDTG = dtg;
    else if (dtg != r.firstDTG)
        r.sameTime = false;
    Snd.LatDM = Coordinate(in.u24(), Snd.LatHem, "N", "S");
    Snd.LonDM = Coordinate(in.u24(), Snd.LonHem, "E", "W");
    ConvertCoord2();
    Snd.ElevM = static_cast<float>(in.s16());
    Snd.ElevUnknown = static_cast<int16_t>(in.s16());
    const uint32_t wmo = in.u24();
    // 0 and 1 both stand for no number; others are padded to five digits, 3005 to "03005".
    Snd.WMO_s = wmo <= 1 ? std::string() : vb::Format(static_cast<double>(wmo), "00000");
    Snd.StationID = vb::Trim(in.text(8));
    // Read even when it is not kept, because the cursor has to pass it to reach the fields behind.
    const std::string listingLine = in.ptext();
    head = {Snd.VELTINFO, Snd.LatHem, Snd.LonHem, Snd.LatDM, Snd.LonDM};
    if (keepLine) {
        Index.SoundingList(place) = listingLine;
        Index.SoundingListAll(place) = listingLine;
    }
    // Stopping in mid-record is possible because the next record is found through the directory,
    // not by reading on.
    if (headOnly) return head;
    Snd.ElevZeroFlag = (in.u8() & 0x80u) ? -1 : 0;
    for (int k = 0; k < 2; ++k)
        if (c.scalar[k]) Snd.Scalar(k + 1) = DecimalScalar(in.u24());
    Snd.PresLvl = static_cast<int16_t>(in.count16());
    Snd.WindLvl = static_cast<int16_t>(in.count16());
    // A count of 0 means that the block is missing together with its check value, so nothing may
    // be read for it.
    if (Snd.PresLvl >= 1) ReadPressureBlock(in, r, c);
    if (Snd.WindLvl >= 1) ReadWindBlock(in, r, c);
    return head;
}

void WriteMainListing(const std::vector<RecordHead>& heads) {
    std::vector<std::string> lines;
    for (const auto& h : heads) lines.push_back(h.info);
    // Decided from the information lines of the records just read.
    Index.MultiStationFile = ManyStations(lines) ? -1 : 0;
    vb::ItemWriter out;
    long i = 0;
    for (const auto& h : heads)
        out.writeWhole(++i).writeText(h.info).writeDouble(h.lat).writeText(h.hemLat).writeDouble(h.lon).writeText(h.hemLon)
            .endLine();
    try {
        const std::string folder = Paths.DriveUser + std::string(kForecastHodoFolder) + "/";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        out.save(folder + std::string(kMainListingFileName));
    } catch (const vb::RuntimeError&) {
        // A listing that cannot be written is logged, and the load carries on.
        LogCheck("LoadSave:LoadVSF:320  MainListing.txt not written");
    }
}

// The scan mode to read: asked for in a listing read without a preset text.
long ChooseScanMode(const std::vector<std::string>& names, bool listing, const std::string& scanMode) {
    // Needs at least one name, which the caller ensures by asking only for two or more modes. A
    // preset scanMode just suppresses the question; the match below uses RadioScanDataType_s.
    if (listing && scanMode.empty()) {
        std::string reply = CurrentSelector().ChooseScanMode(Paths.DataFileName, names);
        Load.RadioScanDataType_s = reply;
        if (reply.empty()) {
            platform::CurrentPrompts().MsgBox("First found Scan Mode will now be assigned: " + names.front(),
                                              st::Exclamation, "Warning: Blank Scan Mode Detected");
            Load.RadioScanDataType_s = names.front();
        }
    }
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == Load.RadioScanDataType_s) return static_cast<long>(k) + 1;
    // No exact match, letter case included, falls back to the first mode.
    return 1;
}

void Read(const std::string& bytes, int16_t soundingNumber, const std::string& scanMode, ReaderState& r) {
    const bool listingRead = soundingNumber == 0;
    // Two flags: listingRead keeps what the caller asked for and decides whether the index is
    // filled, while listing is switched off below when the record is to be loaded in full straight
    // away.
    bool listing = listingRead;
    Cursor in(bytes);
    in.seek(kVsfMagic.size());
    const auto version = static_cast<uint16_t>(in.u16());
    in.skip(1);
    const auto headerValue = static_cast<uint16_t>(in.u16());
    r.headerCheck = static_cast<uint16_t>(in.u16());
    if (r.headerCheck != vsfcheck::Header(version, headerValue)) {
        DataFileError(r);
        return;
    }
    in.skip(6);
    Load.DataFormX = vb::Trim(in.ptext());
    Snd.DataForm_s = "Ombrix (" + Load.DataFormX + ")";
    if (Load.DataFormX == "Radiometric" && Modes.TimeHeightMode) listing = false;
    in.skip(6);
    const Columns columns = ReadColumnDescription(in);

    const long modes = static_cast<long>(in.u8());
    // The number of modes is a divisor further down.
    if (modes == 0) throw VsfDamage{};
    std::vector<std::string> names;
    if (modes >= 2) {
        if (!Load.TextArray.allocated() || Load.TextArray.ubound() < modes) Load.TextArray.redimPreserve(modes);
        for (long k = 1; k <= modes; ++k) {
            names.push_back(in.ptext());
            Load.TextArray(k) = names.back();
        }
        if (listing) WriteScanModes(names);
    }
    const long mode = modes >= 2 ? ChooseScanMode(names, listing, scanMode) : 1;

    const long total = in.count16();
    Index.NumVelts = total;
    if (listingRead) {
        Index.SoundingList.redim(total);
        Index.SoundingListAll.redim(total);
    }
    // A lone sounding is loaded at once instead of listed; its listing line still goes into the
    // index.
    if (total == 1) listing = false;
    // The records of a mode stand together: 12 records in 3 modes make 4 per mode, so mode 2 lists
    // records 5 to 8 and its sounding 3 is record 7.
    const long perMode = vb::CLng(static_cast<double>(total) / static_cast<double>(modes));
    Index.NumVelts = perMode;
    const std::size_t directory = in.position();

    long first = 0, last = 0;
    if (listing) {
        first = (mode - 1) * perMode + 1;
        last = mode * perMode;
    } else {
        // A listing read that became a full read arrives with number 0 and takes the mode's first
        // sounding.
        const long n = std::max<long>(soundingNumber, 1);
        first = last = (mode - 1) * perMode + n;
    }

    std::vector<RecordHead> heads;
    for (long j = first, place = 1; j <= last; ++j, ++place) {
        // Checked before the directory is used. It also refuses a sounding number beyond the file,
        // and a single read of a file with no records.
        if (j < 1 || j > total) throw VsfDamage{};
        // Directory entries are three bytes long, so record 7 has its entry 18 bytes in. The
        // position stored there counts from 1, and 0 would wrap in the subtraction below.
        in.seek(directory + 3 * static_cast<std::size_t>(j - 1));
        const uint32_t position = in.u24();
        if (position == 0) throw VsfDamage{};
        in.seek(position - 1);
        heads.push_back(ReadRecord(in, r, columns, place, listing, listingRead));
    }

    Snd.VSFLoaded = -1;
    Snd.LatLonFormat = "dec";
    // A single record trivially shares its own time, hence the test for two or more.
    if (listing && r.sameTime && perMode >= 2) {
        Load.SameTimeSet = -1;
        WriteMainListing(heads);
    }
    if (perMode <= 1 && !listing && !heads.empty()) {
        // The value is read where the cursor stands, directly behind the last block of the record,
        // so nothing may move the cursor in between.
        const auto fileCheck = static_cast<uint16_t>(in.u16());
        if (fileCheck != vsfcheck::File(r.headerCheck, r.presCheck, r.windCheck)) DataFileError(r);
    }
}

}  // namespace

// Number 0 asks for the listing, a higher one for that sounding of the scan mode.
void LoadVSF(int16_t soundingNumber, const std::string& scanMode) {
    WHATSUB("LoadVSF");
    // Cleared only by a listing read, so the later read of one sounding keeps what the listing
    // found.
    if (soundingNumber == 0) Load.SameTimeSet = 0;
    if (Words.LoadType_s != "BOSS" && !Modes.NoDataChecks) {
        Progress.ProgressText = "Unpacking datafile . . .";
        StatusScreen();
        StatusUpdate();
    }
    // Cleared before reading, so that "error" afterwards comes from this call.
    Words.MSG.clear();
    ReaderState r;
    r.path = Paths.DriveFileName;
    try {
        const std::string bytes = vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName));
        Read(bytes, soundingNumber, scanMode, r);
    } catch (const platform::UnexpectedPrompt&) {
        // Passed on ahead of the catch-all, which would swallow it and open a further message box.
        throw;
    } catch (...) {
        // Past the end of the file, a count the format cannot hold, no scan mode, an unreadable
        // file: the file is refused as it stands.
        LogCheck("LoadSave:LoadVSF:900  DriveFileName = " + Paths.DriveFileName);
        platform::CurrentPrompts().MsgBox("This VSF file contains internal errors." + std::string(vb::CrLf2) + r.path +
                                              std::string(vb::CrLf2) + "Contact NIV for assistance.",
                                          st::Exclamation, "VSF data file error");
        // Fields of Snd, Index and Load filled before the failure keep their new values, so
        // callers have to test Words.MSG.
        Words.MSG = "error";
    }
    Load.LoadedName = Snd.VELTNAME;
}

// Writes the number of names on the first line, then one name per line in file order.
void WriteScanModes(const std::vector<std::string>& names) {
    vb::ItemWriter out;
    out.writeWhole(static_cast<long long>(names.size())).endLine();
    for (const auto& name : names) out.writeText(name).endLine();
    try {
        out.save(Paths.DriveUser + std::string(kScanModesFileName));
    } catch (const vb::RuntimeError&) {
        // A work file for other windows; the file being read is not at fault.
        LogCheck("LoadSave:LoadData:310  RDXscans.txt not written");
    }
}

}  // namespace velt
