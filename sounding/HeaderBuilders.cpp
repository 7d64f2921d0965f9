#include "sounding/HeaderBuilders.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/DateTexts.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingListing.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The text cut or padded with blanks to `width`; a longer text stays whole.
std::string PadTo(std::string_view text, long width) {
    std::string s(text);
    if (vb::Len(s) < width) s += vb::Space(width - vb::Len(s));
    return s;
}

std::string TwoDigits(long n) { return vb::Format(n, "00"); }

// The blank-separated items of a line.
std::vector<std::string> Items(std::string_view line) {
    std::vector<std::string> items;
    std::string current;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
            if (!current.empty()) items.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) items.push_back(std::move(current));
    return items;
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A model sounding's date line read as its fields: the word, the hour, the day, the month's
// name and the four-digit year (a minute may follow).
bool ModelDateItems(const std::vector<std::string>& items) {
    if (items.size() < 5) return false;
    int16_t month = 0;
    MonthTable_s(month, items[3]);  // the English names the files write
    return AllDigits(items[1]) && AllDigits(items[2]) && month != 0 && items[4].size() == 4 && AllDigits(items[4]);
}

}  // namespace

// ---- FSL layout ---------------------------------------------------------------------------

std::string FSLheaderText(const std::vector<std::string>& lines, std::size_t first, std::string_view kind,
                          bool newFormat, long records) {
    const bool velt = kind == "VELT";
    if (records <= 0) records = velt ? 5 : 4;
    // The records lie on the lines from the sounding's first one; the item reader passes over
    // empty lines as the listing's field reads do.
    std::string block;
    for (std::size_t i = first; i < lines.size() && i < first + 2 * static_cast<std::size_t>(records) + 4; ++i)
        block += lines[i] + "\r\n";
    vb::ItemReader in{block};
    auto field = [&]() { return in.atEndOfItems() ? std::string() : in.readString(); };
    const std::string head = field();
    std::string text = velt ? head : vb::Left(head, 34);
    for (long k = 1; k < records; ++k) text += field();
    if (!velt && !newFormat) text = InsertCharacters(text, 33, "  ");
    return text;
}

FslInfo FSLinfo(std::string_view kind, const std::string& header, bool newFormat) {
    FslInfo f;
    const bool velt = kind == "VELT";
    const long k = FindCharacterN(header, ".", 2, 25);
    const std::string number = vb::Mid(header, k - 16, 5);
    if (number != "99999") {
        f.WMO_s = number;
        // Five digits at most: a field written with an exponent ("9E99") holds no number.
        const double value = vb::Val(number);
        f.x = std::fabs(value) < 100000 ? static_cast<long>(value) : 0;
        const std::string t = vb::Trim(number);
        if (!t.empty() && vb::IsNumeric(t)) f.station = FindStationNumbered(t);
    }

    std::string hour = vb::Mid(header, velt ? 33 : 9, 2);
    if (vb::Left(hour, 1) == " ") hour = "0" + vb::Mid(hour, 2);
    f.e_s = hour;
    if (velt) {
        f.D_s = hour + "Z  " + vb::Mid(header, 40, 2) + vb::Mid(header, 47, 4) + vb::Mid(header, 54, 5);
    } else if (newFormat) {
        f.D_s = hour + "Z  " + vb::Mid(header, 16, 2) + vb::Mid(header, 23, 4) + vb::Mid(header, 30, 5);
    } else {
        int16_t month = vb::CInt(vb::Val(vb::Trim(vb::Mid(header, 23, 4))));
        f.D_s = hour + "Z  " + vb::Mid(header, 16, 2) + " " + MonthTable_s(month, "") + vb::Mid(header, 28, 5);
    }
    // Without the station in the list, the identifier the header carries.
    const std::string place =
        f.station ? vb::Left(StationInfoLine(*f.station), 48) : vb::Mid(header, k + 70, 5) + " / ";
    f.line = vb::Trim(place) + " - " + f.D_s;
    return f;
}

// ---- GSD-style soundings --------------------------------------------------------------------

namespace {

// The number that ends just before position `end` (1-based) of `t`: its digits, point and sign.
double NumberBefore(const std::string& t, long end) {
    long b = end - 1;
    while (b >= 1) {
        const char c = t[static_cast<std::size_t>(b - 1)];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-')) break;
        --b;
    }
    return vb::Val(vb::Mid(t, b + 1, end - b - 1));
}

constexpr double kGsdMissing = 99999;  // the layout's missing value

// The position of a GSD station line. Without hemisphere letters the numbers stand in fixed
// columns of the trimmed line, signed, a positive longitude meaning west. With letters each
// number is read up to its letter, so that the single blank before the latitude of the
// radiosonde lines ("1  99999  72293 32.85N117.12W") does not shift the fields.
void GsdPosition(const std::string& s, GsdHeader& h) {
    const std::string t = vb::Trim(s);
    h.placed = true;
    if (!Contains(s, "N") && !Contains(s, "S")) {
        const double lat = vb::Val(vb::Trim(vb::Mid(t, 17, 6)));
        const double lon = vb::Val(vb::Trim(vb::Mid(t, 23, 7)));
        // The layout's missing value is no position: read as one, the sounding stood at 99999
        // degrees north and west.
        if (lat == kGsdMissing || lon == kGsdMissing) {
            h.placed = false;
            h.LatDM = h.LonDM = 0;
            h.LatHem.clear();
            h.LonHem.clear();
            return;
        }
        h.LatHem = lat > 0 && vb::Mid(s, 57, 1) != "S" ? "N" : "S";
        h.LatDM = std::abs(lat);
        h.LonHem = lon > 0 && vb::Mid(s, 30, 1) != "E" ? "W" : "E";
        h.LonDM = std::abs(lon);
        return;
    }
    const long n = vb::InStr(t, "N"), so = vb::InStr(t, "S");
    const long lat = n == 0 ? so : so == 0 ? n : std::min(n, so);
    h.LatDM = std::abs(NumberBefore(t, lat));
    h.LatHem = vb::Mid(t, lat, 1);
    long lon = lat + 1;
    while (lon <= vb::Len(t) && vb::Mid(t, lon, 1) != "E" && vb::Mid(t, lon, 1) != "W") ++lon;
    h.LonDM = std::abs(vb::Val(vb::Mid(t, lat + 1, lon - lat - 1)));
    h.LonHem = vb::Mid(t, lon, 1);
}

// A whole number of a header field: beyond the 16-bit range the overflow error, which the load
// reports naming the file.
int16_t Whole(const std::string& text) { return vb::CInt(vb::Val(text)); }

}  // namespace

GsdHeader GSDheader(const std::string& l1, const std::string& l2in, std::string_view kind,
                    const std::string& acars, bool listing, const std::string& l3, const std::string& l4) {
    GsdHeader h;
    const std::string l2 = vb::Trim(l2in);
    auto date = [&](long monthAt, long dayAt, long hourAt) {
        h.dated = true;
        h.year = Whole(vb::Right(l2, 4));
        h.month = MonthConverter(vb::Mid(l2, monthAt, 3));
        h.day = Whole(vb::Mid(l2, dayAt, 2));
        h.hour = Whole(vb::Mid(l2, hourAt, 2));
    };
    std::string d;
    if (kind == "ACARS") {
        if (BeginsWith(acars, "A: ")) {
            // The time is given in seconds since 1970.
            const long p = vb::InStr(acars, "Secs ");
            const long q = FindNextCharacter(acars, static_cast<double>(p + 9), " ");
            const double seconds = vb::Val(q > 0 ? vb::Mid(acars, p + 5, q - p - 5) : vb::Mid(acars, p + 5));
            const vb::Date t = vb::DateSerial(1970, 1, 1) + vb::Int(seconds) / 86400.0;
            d = " DTG: " + vb::FormatDate(t, "yyyy-mm-dd hh:nn:ss");
        } else {
            date(26, 18, 11);
            d = "  DTG: " + vb::Mid(l2, 33, 4) + "/" + TwoDigits(h.month) + "/" + TwoDigits(h.day) + " " +
                TwoDigits(h.hour) + ":00:00";
        }
        const long secs = vb::InStr(acars, "Secs");
        h.line = vb::Mid(acars, 5, std::max(secs - 6, 0L)) + d;
    } else {
        if (kind == "RADIO") {
            d = vb::Trim(vb::Mid(l2, 11, 4)) + "Z, " + vb::Trim(vb::Mid(l2, 18, 4)) + " " +
                vb::Trim(vb::Mid(l2, 26, 6)) + " " + vb::Trim(vb::Mid(l2, 33, 6)) + " " + vb::Right(l2, 4) +
                " Minutes";
            date(28, 20, 13);
        } else if (kind == "PROF") {
            auto field = [&](long p, long n) { return vb::Replace(vb::Mid(l2, p, n), " ", "0"); };
            const std::string time = field(10, 2) + ":" + field(53, 2) + ":" + field(63, 2);
            const std::string when =
                field(32, 4) + "-" + TwoDigits(MonthConverter(vb::Mid(l2, 25, 3))) + "-" + field(17, 2);
            d = " DTG: " + when + " " + time;
        } else {
            const std::vector<std::string> items = Items(l2);
            if (kind == "RAOB" || ModelDateItems(items)) {
                // Radiosondes and most model files write the word, hour, day, month and year as
                // blank-separated items ("NAM      00     23         Feb     2023"), which the
                // fixed columns below miss.
                auto item = [&](std::size_t n) { return n < items.size() ? items[n] : std::string(); };
                d = item(1) + "Z, " + item(2) + " " + item(3) + " " + item(4);
                h.dated = true;
                h.hour = Whole(item(1));
                h.day = Whole(item(2));
                h.month = MonthConverter(item(3));
                h.year = Whole(item(4));
            } else {
                // The RAP_221 date line has its fields three columns further right.
                const long s = vb::Left(l2, 7) == "RAP_221" ? 3 : 0;
                d = vb::Trim(vb::Mid(l2, 13 + s, 4)) + "Z, " + vb::Trim(vb::Mid(l2, 20 + s, 5)) + " " +
                    vb::Trim(vb::Mid(l2, 27 + s, 7)) + " " + vb::Right(l2, 4);
                date(28 + s, 20 + s, 13 + s);
            }
        }
        h.line = l1 + " " + d;
    }
    if (!listing) GsdPosition(vb::Left(vb::Trim(l3), 4) == "CAPE" ? l4 : l3, h);
    return h;
}

// ---- MAPS and RUC model soundings ------------------------------------------------------------

namespace {

std::string ModelInfo(std::string title, const std::string& l2, bool analysis) {
    // An analysis is shown as the forecast of hour 0.
    if (analysis) title = vb::Left(title, 5) + "00 h " + vb::Mid(title, 6);
    const std::string d =
        vb::Mid(l2, 13, 2) + "Z,  " + vb::Mid(l2, 20, 3) + vb::Mid(l2, 28, 4) + vb::Mid(l2, 35, 4);
    return title + " " + d;
}

}  // namespace

std::string MAPSinfo(const std::string& l1, const std::string& l2) {
    return ModelInfo(l1, l2, vb::Left(l1, 9) == "MAPS anal");
}

std::string RUCinfo(const std::string& l1, const std::string& l2) {
    return ModelInfo(l1, l2, vb::Mid(l1, 6, 8) == "analysis");
}

// ---- BUFKIT ---------------------------------------------------------------------------------

BufkitHeader BUFKITinfo(const std::string& member, const std::string& l1, const std::string&,
                        const std::string& l3) {
    BufkitHeader h;
    // "STID = KOUN STNM = 723570 TIME = 181219/0400": the identifier stands in fixed columns;
    // the station number is read after its label, which a three-letter identifier moves one
    // column to the left.
    const std::string id = vb::Mid(l1, 8, 4);
    const long stnm = vb::InStr(l1, "STNM");
    std::string number;
    if (id == "STNM") {
        number = vb::Mid(l1, 15, 6);
        h.StationID = "    ";
    } else {
        number = stnm > 0 ? vb::Mid(l1, stnm + 7, 6) : vb::Mid(l1, 20, 6);
        h.StationID = PadTo(id, 4);
    }
    number = PadTo(number, 6);
    h.WMO_s = vb::Trim(vb::Left(number, 5));
    if (!vb::IsNumeric(h.WMO_s)) h.WMO_s.clear();

    // The forecast hour of the profile.
    const long eq = vb::InStr(l3, "=");
    std::string hour = vb::Trim(eq > 0 ? vb::Mid(l3, eq + 1) : l3);
    if (vb::Len(hour) < 2) hour = std::string(static_cast<std::size_t>(2 - vb::Len(hour)), '0') + hour;
    std::string f = PadTo(" " + hour, 10);

    // The time after the third "=".
    long third = 0;
    for (int n = 0; n < 3; ++n) {
        third = vb::InStr(third + 1, l1, "=");
        if (third == 0) break;
    }
    std::string date = third > 0 ? PadTo("     " + vb::Mid(l1, third + 2, 11), 18) : std::string();
    h.SoundingDTG = vb::Trim(date);
    const long slash = vb::InStr(h.SoundingDTG, "/");
    if (slash > 6) {
        const std::string& t = h.SoundingDTG;
        const std::string yy = vb::Mid(t, slash - 6, 2), mm = vb::Mid(t, slash - 4, 2), dd = vb::Mid(t, slash - 2, 2),
                          hh = vb::Mid(t, slash + 1, 2);
        date = "DTG: " + std::string(yy > "40" ? "19" : "20") + yy + "-" + mm + "-" + dd + " " + hh + ":00:00";
        const int y = static_cast<int>(vb::Val(yy));
        h.year = static_cast<int16_t>(y > 40 ? 1900 + y : 2000 + y);
        h.month = vb::CInt(vb::Val(mm));
        h.day = vb::CInt(vb::Val(dd));
        h.hour = vb::CInt(vb::Val(hh));
    }
    if (!member.empty()) {
        const bool signedLabel = BeginsWith(member, "+") || BeginsWith(member, "-");
        f = PadTo(vb::Left(f, 4) + "    " + (signedLabel ? member : " " + member), 28);
    }
    h.line = number + " - " + h.StationID + " - " + f + date;
    return h;
}

// ---- CARDS ----------------------------------------------------------------------------------

namespace {

struct CardsPosition {
    double lat = 0, lon = 0;
    std::string latHem, lonHem;
    float elevM = 0;
    std::string dtg;
};

std::string CardsLine(const std::string& wmo, const CardsPosition& p) {
    return wmo + "    " + vb::Str(p.lat) + p.latHem + " " + vb::Str(p.lon) + p.lonHem + "  Alt:" + vb::Str(p.elevM) +
           " m." + "    " + p.dtg;
}

// The position of a header record: latitude and longitude of `latWidth` and `lonWidth` digits
// in units of 1/`scale` degree, each followed by its hemisphere letter. A position out of range
// (a damaged record) is shown as 0.
CardsPosition PositionOf(const std::string& a, long lat, long latWidth, long lon, long lonWidth, double scale) {
    CardsPosition p;
    p.lat = vb::Round(vb::Val(vb::Mid(a, lat, latWidth)) / scale, 4);
    p.latHem = vb::Mid(a, lat + latWidth, 1);
    p.lon = vb::Round(vb::Val(vb::Mid(a, lon, lonWidth)) / scale, 4);
    p.lonHem = vb::Mid(a, lon + lonWidth, 1);
    if (p.lat > 90) p.lat = 0;
    if (p.lon > 180) p.lon = 0;
    return p;
}

std::string CardsDTG(const std::string& a, long year, long month, long day, long hour) {
    return vb::Mid(a, year, 4) + "/" + vb::Mid(a, month, 2) + "/" + vb::Mid(a, day, 2) + "  " + vb::Mid(a, hour, 2) +
           "h";
}

}  // namespace

namespace {

CardsHeader CardsInfo(const std::string& wmo, CardsPosition p, long levels) {
    CardsHeader h;
    h.line = CardsLine(wmo, p);
    h.WMO_s = wmo;
    h.LatDM = p.lat;
    h.LatHem = p.latHem;
    h.LonDM = p.lon;
    h.LonHem = p.lonHem;
    h.ElevM = p.elevM;
    h.SoundingDTG = p.dtg;
    h.levels = levels;
    return h;
}

}  // namespace

void CardsHeader::apply() const {
    Snd.WMO_s = vb::Trim(WMO_s);
    Snd.LatDM = LatDM;
    Snd.LatHem = LatHem;
    Snd.LonDM = LonDM;
    Snd.LonHem = LonHem;
    Snd.ElevM = ElevM;
    Snd.ElevF = static_cast<float>(vb::RoundEven(ElevM / kFeetToMetres));
    Snd.ElevUnknown = ElevUnknown;
    Snd.SoundingDTG = SoundingDTG;
    Snd.VELTINFO = line;
}

CardsHeader CARDSinfo6300(const std::string& a) {
    CardsPosition p = PositionOf(a, 17, 7, 25, 8, 100000);
    p.elevM = static_cast<float>(vb::Val(vb::Mid(a, 34, 5)) / 10);
    p.dtg = CardsDTG(a, 39, 43, 45, 47);
    return CardsInfo(vb::Mid(a, 2, 6), p, static_cast<long>(vb::Val(vb::Mid(a, 106, 3))));
}

CardsHeader CARDSinfo6200(const std::string& a) {
    CardsPosition p = PositionOf(a, 9, 4, 14, 5, 100);
    const double elev = vb::Val(vb::Mid(a, 43, 6));
    p.elevM = elev == -99999 ? 0.0f : static_cast<float>(elev);
    p.dtg = CardsDTG(a, 20, 24, 26, 28);
    CardsHeader h = CardsInfo(vb::Mid(a, 3, 6), p, static_cast<long>(vb::Val(vb::Mid(a, 30, 3))));
    h.ElevUnknown = elev == -99999 ? 1 : 0;
    return h;
}

// ---- NCDC UA Standard -----------------------------------------------------------------------

NcdcInfo INFO_NCDCstandard(const std::string& a) {
    NcdcInfo n;
    n.WMO_s = vb::Left(a, 5);
    n.SoundingDTG = vb::Mid(a, 32, 14);
    const std::string t = vb::Trim(n.WMO_s);
    if (!t.empty() && vb::IsNumeric(t)) n.station = FindStationNumbered(t);
    std::string info = n.station ? StationInfoLine(*n.station) : std::string();
    if (info.empty()) {
        info = vb::Left(a, 45);
        n.WMO_s.clear();
    }
    n.line = info + "    " + n.SoundingDTG;
    return n;
}

void NcdcInfo::apply() const {
    Snd.WMO_s = WMO_s;
    Snd.SoundingDTG = SoundingDTG;
    if (station) ApplyStationRecord(*station);
    Snd.VELTINFO = line;
}

// ---- BOM-II ---------------------------------------------------------------------------------

namespace {

// The text of a mapped field of a row; "" for a field that was not found.
std::string BomField(const std::string& row, const BomColumn& c) {
    return c.start > 0 ? vb::Mid(row, c.start, c.width) : std::string();
}

}  // namespace

BomColumns GetBOM2Format(const std::vector<std::string>& lines) {
    BomColumns m;
    std::size_t h = 0;
    while (h < lines.size() && !BeginsWith(lines[h], "ua,St")) ++h;
    if (h + 1 >= lines.size()) return m;
    const std::string& header = lines[h];
    const std::string& row = lines[h + 1];

    struct Key {
        std::string_view text;
        BomColumn BomColumns::*field;
    };
    static constexpr Key kKeys[] = {
        {"Station Nu", &BomColumns::station},      {"Day/Mon", &BomColumns::dateTime},
        {"Pressur", &BomColumns::pressure},        {"Air tem", &BomColumns::temperature},
        {"Dew poi", &BomColumns::dewPoint},        {"Wind di", &BomColumns::windDir},
        {"Wind sp", &BomColumns::windSpeed},       {"Geopote", &BomColumns::height},
        {"Station Na", &BomColumns::stationName},
    };
    // The column (the number of commas before it) of each field named in the header.
    std::vector<std::pair<BomColumn BomColumns::*, long>> column;
    long commas = 0;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] != ',') continue;
        ++commas;
        const std::string_view after = std::string_view(header).substr(i + 1);
        for (const Key& k : kKeys)
            if (after.substr(0, k.text.size()) == k.text) column.emplace_back(k.field, commas);
    }
    auto columnOf = [&](BomColumn BomColumns::*f) -> long {
        for (const auto& [field, n] : column)
            if (field == f) return n;
        return 0;
    };
    // Rows may carry the station's name after its number although the header does not name it.
    const long firstComma = vb::InStr(5, row, ",");
    const std::string after = firstComma > 0 ? vb::Mid(row, firstComma + 1, 1) : std::string();
    const bool unnamedName = !after.empty() && !std::isdigit(static_cast<unsigned char>(after[0])) &&
                             columnOf(&BomColumns::stationName) == 0;
    if (unnamedName) {
        const long station = columnOf(&BomColumns::station);
        for (auto& [field, n] : column)
            if (field != &BomColumns::station) ++n;
        column.emplace_back(&BomColumns::stationName, station + 1);
    }
    commas = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] != ',') continue;
        ++commas;
        const long start = static_cast<long>(i) + 2;
        const long next = vb::InStr(start, row, ",");
        // A field that stands last runs to the end of the row.
        const long width = (next > 0 ? next : vb::Len(row) + 1) - start;
        for (const auto& [field, n] : column)
            if (n == commas) m.*field = BomColumn{start, width};
    }
    return m;
}

std::string Bom2Station(const std::string& row, const BomColumns& columns) {
    return vb::Trim(BomField(row, columns.station));
}

std::string Bom2When(const std::string& row, const BomColumns& columns) {
    return vb::Trim(BomField(row, columns.dateTime));
}

std::string GetBOM2Title_s(const std::string& row, const BomColumns& columns) {
    const std::string station = BomField(row, columns.station);
    const std::string when = Bom2When(row, columns);
    if (columns.stationName.start == 0) return station + " - " + when;
    return station + " - " + vb::Trim(BomField(row, columns.stationName)) + " - " + when;
}

// ---- DeTect profilers -----------------------------------------------------------------------

namespace {

// The date-time of a profiler block's date line: "other" writes six numbers (yy mm dd hh nn ss),
// the "asd" variants the date in the first 11 characters and the time around the first ":".
std::string DeTectDate(const std::string& dateLine, std::string_view kind) {
    if (kind == "other") {
        const std::vector<std::string> n = Items(vb::Trim(dateLine));
        auto item = [&](std::size_t k) { return k < n.size() ? n[k] : std::string(); };
        return "20" + item(0) + "-" + item(1) + "-" + item(2) + " " + item(3) + ":" + item(4) + ":" + item(5);
    }
    const long colon = vb::InStr(dateLine, ":");
    return vb::Left(dateLine, 11) + (colon > 2 ? vb::Mid(dateLine, colon - 2, 8) : std::string());
}

}  // namespace

DeTectHeader MakeDeTect(const std::string& site, const std::string& header, int mode, long index, long minutes,
                        std::string_view kind, const std::function<std::string()>& next) {
    DeTectHeader h;
    auto take = [&](long at) {
        if (index == 0) {
            std::string line = next ? next() : std::string();
            StoreLine(line, 100);
            return line;
        }
        if (!Load.StoredLines.allocated() || at < 1 || at > Load.StoredLineCount) vb::Raise(vb::err::SubscriptOutOfRange);
        return Load.StoredLines(at);
    };
    const std::string position = take(index);
    h.C_s = position + "\r";
    if (mode == 2) {
        const std::vector<std::string> items = Items(vb::Trim(position));
        auto item = [&](std::size_t k) { return k < items.size() ? items[k] : std::string(); };
        const double scale = kind == "other" ? 1 : 100;
        const double lat = vb::Val(item(0)) / scale, lon = vb::Val(item(1)) / scale;
        h.placed = true;
        h.LatHem = lat < 0 ? "S" : "N";
        h.LatDM = vb::Val(vb::Format(std::abs(lat), "##0.00"));
        h.LonHem = lon < 0 ? "W" : "E";
        h.LonDM = vb::Val(vb::Format(std::abs(lon), "##0.00"));
        // The elevation runs from the third item to the end of the line.
        const std::string t = vb::Trim(position);
        const std::string third = item(2);
        const std::size_t at = third.empty() ? std::string::npos : t.find(third, item(0).size() + item(1).size() + 2);
        h.ElevM = static_cast<float>(vb::Val(at == std::string::npos ? std::string() : t.substr(at)));
    }
    const std::string dateLine = take(index + 1);
    h.C_s += dateLine + "\r";
    h.SoundingDTG = DeTectDate(dateLine, kind);
    if (minutes > 0) h.SoundingDTG = DateToText(TextToDate(h.SoundingDTG) + minutes / 1440.0);
    h.line = site + " " + header + "  DTG: " + h.SoundingDTG;
    return h;
}

// ---- Forecast soundings ---------------------------------------------------------------------

namespace {

// The largest number a date field of the coordinate line holds (a four-digit year).
constexpr long kMostDateField = 9999;

// A labelled number of the coordinate line ("YR: 19", "MON:12"): the number that starts `read`
// characters after the label's first one, ended by the first blank from `search` on (blanks
// before it are skipped). None when it is too long for a date field.
std::optional<long> LabelledNumber(const std::string& line, std::string_view label, long search, long read) {
    const long p = vb::InStr(line, label);
    const long e = FindNextSpace(line, static_cast<int16_t>(p + search), 0);
    const std::string text = e > 0 ? vb::Mid(line, p + read, e - p + 1) : vb::Mid(line, p + read);
    // The number ends at its first character that is no digit.
    long value = 0;
    for (char c : text) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > kMostDateField) return std::nullopt;
    }
    return value;
}

// The title of the sounding whose header starts at line `a` (0-based), or nothing; the place
// line sets `location` instead.
std::optional<std::string> FcstTitleAt(const std::vector<std::string>& lines, std::size_t a, std::string& location) {
    const std::string* coordinates = nullptr;
    for (std::size_t i = a; i < lines.size() && i <= a + 25; ++i) {
        const std::string& line = lines[i];
        if (location.empty() && Contains(line, "Sounding for location:")) {
            location = vb::Trim(vb::Mid(line, vb::InStr(line, ":") + 1)) + ",   ";
            return std::nullopt;
        }
        if (Contains(line, "\n")) return std::nullopt;
        if (Contains(line, "LAT.:")) {
            coordinates = &line;
            break;
        }
    }
    if (!coordinates) return std::nullopt;
    return FCSTinfo(*coordinates, location);
}

}  // namespace

std::string FCSTinfo(const std::string& line, const std::string& location) {
    if (!Contains(line, "YR:")) return location + vb::Left(vb::LTrim(line), 20);
    // "MON:" and "DAY:" are read from the character after their colon, so that "MON:12" keeps
    // both digits.
    std::optional<long> year = LabelledNumber(line, "YR:", 4, 4);
    const std::optional<long> month = LabelledNumber(line, "MON:", 5, 4), day = LabelledNumber(line, "DAY:", 5, 4),
                              hour = LabelledNumber(line, "HOUR:", 5, 5);
    // A number too long for its field makes no date: the title is the line's start, as for a
    // line without the keys.
    if (!year || !month || !day || !hour) return location + vb::Left(vb::LTrim(line), 20);
    if (*year < 2000) *year += 2000;
    return location + "DTG: " + vb::CStr(*year) + "-" + TwoDigits(*month) + "-" + TwoDigits(*day) + " " +
           TwoDigits(*hour) + ":00:00";
}

std::vector<std::string> FCSTmaker(const std::vector<std::string>& lines, std::vector<long>* titleLines,
                                   std::string* place) {
    std::vector<std::string> titles;
    std::string location;
    const std::size_t last = lines.size() > 30 ? lines.size() - 30 : 0;
    for (std::size_t i = 0; i < last; ++i) {
        const std::string& line = lines[i];
        std::optional<std::string> title;
        if (location.empty() && Contains(line, "Sounding for location:")) title = FcstTitleAt(lines, i, location);
        if (Contains(line, "DAY:") && Contains(line, "HOUR:")) title = FcstTitleAt(lines, i, location);
        if (title && !title->empty()) {
            titles.push_back(*title);
            if (titleLines) titleLines->push_back(static_cast<long>(i) + 1);
        }
    }
    if (place) *place = location;
    return titles;
}

// ---- Radiometers ----------------------------------------------------------------------------

namespace {

// The numbers of a date-time text "mm/dd/yy[yy] hh:nn[:ss]" or "yyyy-mm-dd hh:nn[:ss]" (a "T"
// may join the two parts); none for any other text.
std::optional<vb::Date> ParseDateTime(const std::string& text) {
    std::vector<long> n;
    std::vector<char> separators;
    long value = -1;
    for (char c : vb::Trim(text)) {
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            if (value > 99999) return std::nullopt;
            continue;
        }
        if (value < 0) return std::nullopt;
        n.push_back(value);
        separators.push_back(c);
        value = -1;
    }
    if (value >= 0) n.push_back(value);
    if (n.size() < 3 || n.size() > 6 || separators.size() < 2) return std::nullopt;
    long year = 0, month = 0, day = 0;
    if (separators[0] == '/' && separators[1] == '/') {
        month = n[0];
        day = n[1];
        year = n[2] < 100 ? 2000 + n[2] : n[2];
    } else if (separators[0] == '-' && separators[1] == '-' && n[0] >= 1000) {
        year = n[0];
        month = n[1];
        day = n[2];
    } else {
        return std::nullopt;
    }
    const long hour = n.size() > 3 ? n[3] : 0, minute = n.size() > 4 ? n[4] : 0, second = n.size() > 5 ? n[5] : 0;
    if (month < 1 || month > 12 || day < 1 || day > vb::DaysInMonth(static_cast<int>(year), static_cast<int>(month)) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return vb::DateSerial(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)) +
           vb::TimeSerial(static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
}

}  // namespace

RadioDTG DTG_RadioScans(const std::string& record) {
    RadioDTG r;
    const long first = vb::InStr(record, ",");
    const long second = first > 0 ? vb::InStr(first + 1, record, ",") : 0;
    const std::string field = first == 0 ? std::string() : second > 0 ? vb::Mid(record, first + 1, second - first - 1)
                                                                      : vb::Mid(record, first + 1);
    const std::optional<vb::Date> when = ParseDateTime(field);
    const std::string formatted = when ? vb::FormatDate(*when, "mm/dd/yy hh:nn:ss") : field;
    r.text = "Date/Time: " + formatted;
    r.valid = when.has_value();
    if (r.valid) {
        r.month = vb::CInt(vb::Val(vb::Mid(formatted, 1, 2)));
        r.day = vb::CInt(vb::Val(vb::Mid(formatted, 4, 2)));
        r.year = vb::CInt(vb::Val(vb::Mid(formatted, 7, 2)));
        r.hour = vb::CInt(vb::Val(vb::Mid(formatted, 10, 2)));
        r.minute = vb::CInt(vb::Val(vb::Mid(formatted, 13, 2)));
    }
    return r;
}

void ReportRadioDTG(const RadioDTG& t) {
    const std::string text = "Data file may not have been saved in a TEXT or ASCII format." + std::string(vb::CrLf2) +
                             "Problem DTG found:  " + vb::Mid(t.text, 12) + "\r" + std::string(50, '-') +
                             std::string(vb::CrLf2) + "View data in a text editor for visual confirmation.";
    if (Modes.quiet())
        Words.StoredError = text;
    else
        platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, "Probable Date/Time (DTG) error ...");
}

}  // namespace velt
