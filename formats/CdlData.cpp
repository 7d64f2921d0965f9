// The data section of a netCDF file's header dump: the coordinate lists of a grid and the
// times with their base date.
#include "core/DateTexts.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/CdlParsers.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

// The text after the first "=" of a field, trimmed, without a trailing ";".
std::string FirstValue(const std::string& f) {
    const long eq = vb::InStr(f, "=");
    std::string v = vb::Trim(eq > 0 ? vb::Mid(f, eq + 1) : f);
    if (!v.empty() && v.back() == ';') v = vb::Trim(vb::Left(v, vb::Len(v) - 1));
    return v;
}

bool EndsWithSemicolon(const std::string& f) { return !f.empty() && f.back() == ';'; }

// One coordinate list ("lat = 30, 40.12 ;") that begins with the field `first`: each value
// after its first comes from the next non-empty field, up to the one that ends in ";". `read`
// turns a value text into the coordinate, `store` gets each with its place (1 for the first).
// Returns the first and the last coordinate.
struct Ends {
    double first = 0, last = 0;
};
template <typename Read, typename Store>
Ends ReadList(DumpReader& in, const std::string& first, Read read, Store store) {
    Ends ends;
    ends.first = ends.last = read(FirstValue(first));
    store(1, ends.first);
    // A list of one value ends on its own line.
    if (EndsWithSemicolon(first)) return ends;
    for (long place = 2;; ++place) {
        std::string f = in.field();
        while (vb::Trim(f).empty()) f = in.field();
        const bool last = EndsWithSemicolon(f);
        if (last) f = vb::Trim(vb::Left(f, vb::Len(f) - 2));
        ends.last = read(FirstValue(f));
        store(place, ends.last);
        if (last) return ends;
    }
}

double Number(const std::string& text) { return vb::CDbl(text); }

// Longitudes run -180..180.
double East(const std::string& text) {
    const double lon = vb::CDbl(text);
    return lon > 180 ? lon - 360 : lon;
}

void ReadLatitudes(DumpReader& in, const std::string& f) {
    NetCdfModule& m = NetCdf;
    const Ends e = ReadList(in, f, Number, [&](long row, double lat) {
        for (long column = 1; column <= m.CDFLons; ++column) Grids.LatLon3D(column, row, 1) = lat;
    });
    m.FirstLat = vb::CSng(e.first);
    GridCorners(e.first, e.last, 3, 2);
}

void ReadLongitudes(DumpReader& in, const std::string& f) {
    NetCdfModule& m = NetCdf;
    const Ends e = ReadList(in, f, East, [&](long column, double lon) {
        for (long row = 1; row <= m.CDFLats; ++row) Grids.LatLon3D(column, row, 2) = lon;
    });
    m.FirstLon = vb::CSng(e.first);
    GridCorners(e.first, e.last, 4, 1);
}

void ReadLevels(DumpReader& in, const std::string& f) {
    const long n = NetCdf.CDFLevels;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
    Snd.DIR.redim(n);
    Snd.HGT.redim(n);
    std::string first = FirstValue(f);
    Snd.PRS(1) = vb::CSng(vb::CDbl(first));
    for (long level = 2; level <= n;) {
        std::string v = in.field();
        if (vb::Trim(v).empty()) continue;
        if (level == n) {
            const long semi = vb::InStr(v, ";");
            if (semi > 0) v = vb::Left(v, semi - 1);
        }
        Snd.PRS(level++) = vb::CSng(vb::CDbl(vb::Trim(v)));
    }
    Grids.GridPrs.redim(n);
    for (long i = 1; i <= n; ++i) Grids.GridPrs(i) = Snd.PRS(i);
}

void TimeFailure() {
    CdfBox("Encountered error when reading Time data." + std::string(vb::CrLf2) + "netCDF decoder problem." +
               std::string(vb::CrLf2) + "Send datafile to NIV for evaluation.",
           st::Exclamation, Paths.DataFileName);
    Snd.LoadResult = "error";
}

// The base date-time of a "time:units" attribute: the text from four characters before its
// first "-" to the end less the closing quote, blank and ";". A date alone is midnight; a time
// of day keeps only its hour.
std::string BaseText(const std::string& units) {
    const long dash = vb::InStr(units, "-");
    if (dash == 0) vb::Raise(vb::err::TypeMismatch, units);
    const long from = dash - 4, to = vb::Len(units) - 3;
    if (from < 1 || to < from) vb::Raise(vb::err::TypeMismatch, units);
    std::string base = vb::Trim(vb::Mid(units, from, to - from + 1));
    if (!Contains(base, " ") && !Contains(base, "T")) return base + " 00:00:00";
    base = vb::Left(base, 19);
    long cut = vb::InStr(base, " ");
    if (cut == 0) cut = vb::InStr(base, "T");
    const std::string date = vb::Left(base, cut - 1);
    std::string day = vb::Mid(base, cut + 1);
    if (day == "00:00:0.0") {
        day = "00:00:00";
    } else {
        const long colon = vb::InStr(day, ":");
        const std::string hour = colon > 0 ? vb::Left(day, colon - 1) : day;
        day = vb::Format(static_cast<long>(vb::CInt(vb::CDbl(hour))), "00") + ":00:00";
    }
    return date + " " + day;
}

// Seconds (one profile) or hours (a grid) of a time value, rounded to whole ones.
long WholeTime(const std::string& text) { return vb::CLng(vb::CDbl(text)); }

// One profile: the first time gives the date-time group, each later one the time of its level.
void ProfileTimes(DumpReader& in, vb::Date base) {
    NetCdfModule& m = NetCdf;
    std::string f = in.field();
    while (!BeginsWith(f, "data:")) f = in.field();
    f = in.field();
    while (!BeginsWith(f, "time =")) f = in.field();
    const long first = WholeTime(vb::Mid(f, 8));
    Grids.DTGlist(1) = DateToText(base + first / 86400.0);
    Snd.VELTINFO = Grids.DTGlist(1);
    Snd.SoundingDTG2 = "DTG: " + Grids.DTGlist(1);
    for (long level = 1; level < m.CDFLevels;) {
        f = in.field();
        if (vb::Trim(f).empty()) continue;
        ++level;
        if (level == m.CDFLevels) f = vb::Replace(f, ";", "");
        m.LvlTime(level) = static_cast<double>(WholeTime(f) - first);
    }
    m.LvlTimeMode = 2;
}

// A grid: each time as hours after the base.
void GridTimes(DumpReader& in, vb::Date base, long count) {
    std::string f = in.field();
    while (!Contains(f, "time = ")) f = in.field();
    const long eq = vb::InStr(f, "=");
    std::string v = vb::Mid(f, eq + 1);
    if (Contains(v, ";")) v = vb::Left(v, vb::Len(v) - 1);
    for (long t = 1; t <= count; ++t) {
        if (t > 1) {
            v = in.field();
            while (vb::Trim(v).empty()) v = in.field();
            if (t == count) v = vb::Left(v, vb::Len(v) - 1);
        }
        Grids.DTGlist(t) = DateToText(base + WholeTime(v) / 24.0);
    }
}

}  // namespace

void InterrogateData() {
    WHATSUB("InterrogateData");
    try {
        DumpReader in = DumpReader::WorkFile(kMainDumpFile);
        bool data = false;
        while (!in.eof()) {
            std::string f = in.field();
            if (!data) {
                if (f != "data:") continue;
                data = true;
                f = in.field();
            }
            if (BeginsWith(f, "latitude") || BeginsWith(f, "lat =")) {
                ReadLatitudes(in, f);
            } else if (BeginsWith(f, "longitud") || BeginsWith(f, "lon =")) {
                ReadLongitudes(in, f);
            } else if (BeginsWith(f, "levels = ") || BeginsWith(f, "levelist = ") || BeginsWith(f, "pressure = ")) {
                ReadLevels(in, f);
            }
        }
    } catch (const vb::RuntimeError&) {
        CdfBox("Encountered error when reading array data." + std::string(vb::CrLf2) +
                   "Send datafile to NIV for evaluation.",
               st::Exclamation, Paths.DataFileName);
        NetCdf.CDFRecNum = 0;
    }
}

void InterrogateTime() {
    WHATSUB("InterrogateTime");
    NetCdfModule& m = NetCdf;
    Snd.LoadResult.clear();
    try {
        DumpReader in = DumpReader::WorkFile(kMainDumpFile);
        int state = 0;
        int16_t count = 0;  // a count beyond 16 bits is the overflow error
        while (!in.eof()) {
            std::string f = in.field();
            if (state == 0) {
                if (f != "dimensions:") continue;
                for (int k = 1; k <= 5 && !in.eof(); ++k) {
                    const std::string d = in.field();
                    if (!BeginsWith(d, "time")) continue;
                    if (m.SingleFlag) {
                        count = m.CDFLevels;
                    } else if (Contains(d, "UNLIMITED")) {
                        const long open = vb::InStr(d, "(");
                        if (open > 0) {
                            const long blank = vb::InStr(open + 1, d, " ");
                            count = vb::CInt(vb::CDbl(vb::Mid(d, open + 1, blank > 0 ? blank - open - 1 : -1)));
                        }
                    } else if (k == 1 && Contains(d, "time = 1 ")) {
                        count = 1;
                    } else {
                        continue;
                    }
                    break;
                }
                state = 2;
                if (count <= 0) {
                    TimeFailure();
                    return;
                }
                Grids.DTGlist.redim(count);
                continue;
            }
            if (state == 2) {
                if (f == "variables:") state = 3;
                continue;
            }
            if (!Contains(f, "time(time)")) continue;
            std::string units;
            for (int k = 1; k <= 5 && !in.eof(); ++k) {
                const std::string a = in.field();
                if (Contains(a, "time:units")) {
                    units = a;
                    break;
                }
            }
            if (units.empty()) continue;
            Grids.DTGlist(1) = BaseText(units);
            const vb::Date base = TextToDate(Grids.DTGlist(1));
            if (m.SingleFlag)
                ProfileTimes(in, base);
            else
                GridTimes(in, base, count);
            return;
        }
        // No "dimensions:" at all is a damaged dump; a time without units gives no date.
        if (state == 0) TimeFailure();
    } catch (const vb::RuntimeError&) {
        TimeFailure();
    }
}

}  // namespace velt
