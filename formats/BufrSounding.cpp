/*
 * Turns decoded elements, one call each, into the header and level lines of a sounding.
 * PutElementData sends a station element to the header fields and a level element to the Rec
 * variables, then hands its key to Bookkeeping, which finds the level borders from the repeating
 * order of the keys. Bookkeeping calls MakeBUFRheader when a second level begins, WriteLevelRecord
 * for a finished level and ResetBUFRsounding after the last one. The state is shared through
 * Assembly, Bufr, Snd and Analysis, so order matters: Bufr.AllOnes and Bufr.ElemScale must still
 * describe the element being passed in.
 */
#include "formats/BufrSounding.h"

#include <cmath>

#include "analysis/DewPoint.h"
#include "analysis/WindLookups.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "formats/BufrState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::bufr {

namespace {

// Offset between kelvin and degrees Celsius: 288.15 K becomes 15.
constexpr double kKelvin = 273.15;
// Marks that no dew point has been computed yet. AssemblyState starts DewGuess with the same
// number, so the two must change together.
constexpr float kNoGuess = 9999;
// 1 January 100 and 31 December 9999 as date serials.
constexpr vb::Date kFirstDate = -657434, kLastDate = 2958465.99999;

AssemblyState& A() { return Assembly; }

bool Missing() { return Bufr.AllOnes != 0; }

// The whole feet of a height in metres.
int32_t Feet(double metres) { return vb::CLng(metres / kFeetToMetres); }

// The record variable of a key.
void SetRecord(const std::string& key, double v) {
    // A key missing from this list changes nothing. A new level element therefore needs its key
    // here, or Bookkeeping could not restore its value when that element opens a level.
    AssemblyState& a = A();
    if (key == "pr") a.RecPres = vb::CSng(v);
    else if (key == "ht") a.RecHgt = vb::CLng(v);
    else if (key == "tt") a.RecTemp = vb::CSng(v);
    else if (key == "td") a.RecDew = vb::CSng(v);
    else if (key == "dd") a.RecDir = vb::CSng(v);
    else if (key == "ff") a.RecSpd = vb::CSng(v);
    else if (key == "uu") a.RecU = vb::CSng(v);
    else if (key == "vv") a.RecV = vb::CSng(v);
    else if (key == "ww") a.RecW = vb::CSng(v);
    else if (key == "om") a.RecOmega = vb::CSng(v);
    else if (key == "cf") a.RecCloud = vb::CSng(v);
}

// ClearLevelRecord leaves omega and cloud fraction alone; without the second line a level lacking
// them would show those of the level before.
void ClearWholeRecord() {
    ClearLevelRecord();
    A().RecOmega = A().RecCloud = -999;
}

// A level is closed by the next occurrence of its first key, the last level of a sounding by
// the last key of a record once as many levels have begun as the replication counted.
void Bookkeeping(const std::string& key, double v, std::string& firstPass) {
    // Example with ReplCount 3 and the keys pr, tt, td: the first pr makes the count 1 and closes
    // nothing. The second pr makes it 2, so the header and level 1 are written and td becomes the
    // last key. The third pr writes level 2, and the td after it writes level 3, because the count
    // has reached 3 and no further pr will come.
    AssemblyState& a = A();
    ReaderState& b = Bufr;
    int32_t& levels = Analysis.AllLvl;
    // The request is used up here, so later elements cannot replace the first key until the walk
    // sets "yes" again.
    if (firstPass == "yes") {
        a.FirstKey_s = key;
        firstPass.clear();
    }
    if (key == a.FirstKey_s && levels == 0) a.FirstValue = v;
    bool close = false, begins = false;
    if (key == a.FirstKey_s) {
        close = begins = true;
        ++levels;
    }
    if (levels == b.ReplCount && key == a.LastKey_s) close = true;
    if (close && levels > 1) {
        // The header comes when the second level begins, not again when a sounding of two
        // levels ends with its last key.
        if (levels == 2 && begins) {
            // PrevKey_s still names the element before this one, which is the one that ended the
            // first record. It is updated only at the end of this function.
            MakeBUFRheader();
            a.LastKey_s = a.PrevKey_s;
        }
        a.NextFirstValue = v;
        // The element that began the new level overwrote the finished level's first value.
        if (!a.FirstKey_s.empty()) SetRecord(a.FirstKey_s, a.FirstValue);
        // The first level of a 309070 sounding takes the station elevation as its height,
        // converted from metres to feet.
        if (b.Is309070 && levels == 2) a.RecHgt = Feet(Snd.ElevM);
        bool keep = true;
        if (a.GroundPres > 0 && b.Is309070) {
            if (a.RecPres > a.GroundPres) {
                keep = false;  // below the base of the profile
                --levels;
            } else if (levels > 2) {
                for (long i = 1; i <= levels - 1 && keep && a.PresList.allocated(); ++i)
                    if (i <= a.PresList.ubound() && a.PresList(i) == a.RecPres) keep = false;
            }
            if (keep) {
                // Growing by 1000 elements at a time keeps the array from being resized for each
                // level.
                if (!a.PresList.allocated() || a.PresList.ubound() < levels - 1) a.PresList.redimPreserve(levels - 1 + 1000);
                a.PresList(levels - 1) = a.RecPres;
            }
        }
        if (keep) WriteLevelRecord();
        b.SoundingFound = levels;
        // Clearing must follow the writing and precede the SetRecord below, which puts the first
        // value of the new level into the emptied record.
        ClearWholeRecord();
        if (levels == b.ReplCount && key == a.LastKey_s) {
            // Returning at once keeps PrevKey_s as the reset left it; falling through would store
            // the old sounding's key in it.
            ResetBUFRsounding();
            return;
        }
        if (!a.FirstKey_s.empty()) SetRecord(a.FirstKey_s, a.NextFirstValue);
        a.FirstValue = a.NextFirstValue;
    }
    a.PrevKey_s = key;
}

// Position is kept as magnitude and hemisphere: -33.5 becomes 33.5 and "S". Zero counts as north,
// and as east in Longitude.
void Latitude(float value) {
    Snd.LatDM = std::fabs(value);
    Snd.LatHem = value >= 0 ? "N" : "S";
}

void Longitude(float value) {
    Snd.LonDM = std::fabs(value);
    Snd.LonHem = value >= 0 ? "E" : "W";
}

void Elevation(double value) {
    // Zero is also a real elevation, so the flag is what tells an unknown one apart.
    if (Missing()) {
        Snd.ElevM = 0;
        Snd.ElevUnknown = 1;
    } else {
        Snd.ElevM = vb::CSng(value);
    }
}

// In this pattern "nn" stands for minutes, since "mm" is the month.
std::string DateText(vb::Date d) { return vb::FormatDate(d, "yyyy-mm-dd hh:nn:ss"); }

// The base time of a forecast file from its name's ten-digit extension yyyymmddhh.
void ForecastBase() {
    AssemblyState& a = A();
    // The file name is parsed once per run. The flag is set even if parsing fails, so FcstBase
    // itself must be tested before use.
    if (a.FcstBaseSet != 0) return;
    a.FcstBaseSet = -1;
    const std::string& name = Paths.DataFileName;
    const long dot = vb::InStrRev(name, ".");
    // A name without a dot is tested as a whole.
    const std::string ext = dot > 0 ? vb::Mid(name, dot + 1) : name;
    a.FcstBase.reset();
    if (vb::Len(ext) != 10) return;
    for (char c : ext)
        if (c < '0' || c > '9') return;
    // The hour is added as a fraction of a day: 12 adds 0.5.
    a.FcstBase = vb::DateSerial(static_cast<int>(vb::Val(vb::Mid(ext, 1, 4))), static_cast<int>(vb::Val(vb::Mid(ext, 5, 2))),
                                static_cast<int>(vb::Val(vb::Mid(ext, 7, 2)))) +
                 vb::Val(vb::Mid(ext, 9, 2)) / 24.0;
}

void ForecastText(float seconds) {
    AssemblyState& a = A();
    if (Missing()) return;
    // This text stands when no base time is known: 21600 seconds give 6 hours.
    a.FcstText_s = "Forecast hours:" + vb::Str(vb::CSng(seconds / 3600.0));
    // The base exists only if element 063000 came before this one and the file name held a usable
    // time.
    if (a.FcstBaseSet == -1 && a.FcstBase) {
        // A date beyond the years 100 to 9999 overflows, as date arithmetic did.
        const vb::Date valid = *a.FcstBase + seconds / 86400.0;
        // The negated range test also catches a result that is not a number.
        if (!(valid >= kFirstDate && valid <= kLastDate)) vb::Raise(vb::err::Overflow, "forecast time");
        a.FcstText_s = "DTG: " + DateText(valid);
    }
}

// Dew point of the level from its specific humidity q; the last result is the first guess of
// the next level.
void DewFromSpecificHumidity(float q) {
    // Needs the level's pressure and temperature in the record already, so both must come before
    // the humidity in the message.
    AssemblyState& a = A();
    if (q == 0 || Missing()) {
        a.RecDew = -999;
        return;
    }
    // The guess must start below the temperature. At 15 degrees without an earlier result it is 5;
    // if the next level is at 4 degrees, a last result of 5 is too high and -1 is used instead.
    if (a.DewGuess == kNoGuess || a.DewGuess == -999) a.DewGuess = vb::CSng(a.RecTemp - 10.0);
    if (a.DewGuess >= a.RecTemp) a.DewGuess = vb::CSng(a.RecTemp - 5.0);
    a.DewGuess = DewPointCalc(a.RecPres, a.RecTemp, q, a.DewGuess, "SH");
    // The dew point is capped at the temperature, and the capped value is what the next level
    // starts from.
    if (a.DewGuess > a.RecTemp) a.DewGuess = a.RecTemp;
    a.RecDew = a.DewGuess;
}

bool Is(const std::string& d, std::initializer_list<const char*> list) {
    for (const char* w : list)
        if (d == w) return true;
    return false;
}

}  // namespace

// A level element is stored before Bookkeeping is called, because the last key of a sounding
// writes the record during that very call. Station elements return without touching the level
// count, and a descriptor not named here is ignored.
void PutElementData(const std::string& d, float value, const std::string& text, std::string& firstPass,
                    std::string& out) {
    AssemblyState& a = A();
    ReaderState& b = Bufr;
    out.clear();
    const bool missing = Missing();
    if (Is(d, {"000000", "001007"})) return;
    if (Is(d, {"001011", "001015", "001019", "001198"})) {
        a.SiteName_s = missing ? std::string() : vb::Trim(text);
        return;
    }
    if (Is(d, {"001018", "001062"})) {
        // A missing identifier keeps the earlier one, whereas a missing site name above empties
        // the field.
        if (!missing) Snd.StationID = vb::Trim(text);
        return;
    }
    if (d == "001095") {
        b.ObserverID_s = vb::Trim(text);
        return;
    }
    if (d == "001096") {
        b.StationAcq_s = vb::Trim(text);
        return;
    }
    if (d == "001001") {
        // Leading zeros matter because block and station are joined as text: block 3 and station
        // 63 give "03063".
        a.WMOblock_s = missing ? std::string() : vb::Format(value, "00");
        return;
    }
    if (d == "001002") {
        if (missing) {
            a.WMOstation_s.clear();
            return;
        }
        a.WMOstation_s = vb::Format(value, "000");
        // The number is joined only here, so the block has to arrive before the station.
        if (!a.WMOblock_s.empty() && !a.WMOstation_s.empty()) Snd.WMO_s = a.WMOblock_s + a.WMOstation_s;
        return;
    }
    if (d == "001205") {
        Snd.WMO_s = missing ? std::string() : vb::LTrim(vb::Str(value));
        return;
    }
    // The comparison is by text, so the length test is needed to make the sixth character the
    // last. It then picks the target: "004004" gives index 3, the hour.
    if (d >= "004001" && d <= "004006" && d.size() == 6) {
        int16_t* parts[] = {&a.BUFRyear, &a.BUFRmonth, &a.BUFRday, &a.BUFRhour, &a.BUFRminute, &a.BUFRsecond};
        // A missing element (all ones) counts as none: a launch without its minute and second
        // is on the hour.
        *parts[d[5] - '1'] = missing ? 0 : vb::CInt(value);
        return;
    }
    if (d == "004014") {
        a.IncrHours = vb::CInt(value);
        return;
    }
    if (d == "004194") {
        ForecastText(value);
        return;
    }
    // The displacements of a level from the launch point (005015, 006015 in the level group of
    // the TEMP sequences) are not the station's position.
    if (Is(d, {"005001", "005002"})) {
        if (missing) {
            Snd.LatDM = 0;
            Snd.LatHem.clear();
        } else {
            Latitude(value);
        }
        return;
    }
    if (Is(d, {"006001", "006002"})) {
        if (missing) {
            Snd.LonDM = 0;
            Snd.LonHem.clear();
        } else {
            Longitude(value);
        }
        return;
    }
    if (Is(d, {"007001", "007030"})) {
        Elevation(value);
        return;
    }
    if (d == "007002") {
        // Metres by the BUFR rule (value = j / 10^scale): the walk's conversion divides for a
        // negative scale as well, which suits the pressures in hPa but not this height.
        const int s = b.ElemScale;
        // Example: a stored 12 with scale -1 arrives as 1.2, and the factor 100 makes it 120
        // metres.
        Elevation(s < 0 ? value * std::pow(10.0, -2.0 * s) : value);
        return;
    }
    if (d == "007004" || d == "010004") {
        const float hPa = vb::CSng(Hectopascals(value, b.ElemScale));
        if (missing) {
            // A missing pressure is 0 in the record, not the -999 used for the other level
            // elements.
            a.RecPres = 0;
        } else if (d == "010004" && b.Is309070) {
            a.GroundPres = vb::CSng(hPa * 100.0);
            a.RecPres = hPa;
        } else {
            a.RecPres = hPa;
        }
        // One such pressure is enough to give the sounding's later data lines two decimals;
        // ResetBUFRsounding takes it back.
        if (!missing && b.ElemScale >= 0) a.PascalPressures = true;
        Bookkeeping("pr", a.RecPres, firstPass);
        return;
    }
    if (d == "007007" || d == "010009") {
        if (!missing) {
            a.RecHgt = Feet(value);
            // The elevation stays in metres while the record holds feet. Only the first usable
            // 007007 fills it, and only if no elevation was set before.
            if (d == "007007" && Snd.ElevM == 0) Snd.ElevM = value;
        }
        Bookkeeping("ht", a.RecHgt, firstPass);
        return;
    }
    if (d == "010007") return;
    if (Is(d, {"010194", "010001"})) {
        Elevation(value);
        return;
    }
    if (d == "011001") {
        // A direction of 0 is stored as 360.
        a.RecDir = missing ? -999.0f : (value == 0 ? 360.0f : value);
        Bookkeeping("dd", a.RecDir, firstPass);
        return;
    }
    if (d == "011002") {
        a.RecSpd = missing ? -999.0f : vb::CSng(value / kKnotsToMetresPerSecond);
        Bookkeeping("ff", a.RecSpd, firstPass);
        return;
    }
    // The components with their signs inverted: the direction made from them is the one the
    // wind blows from.
    if (d == "011003") {
        a.RecU = missing ? -999.0f : vb::CSng(-value / kKnotsToMetresPerSecond);
        Bookkeeping("uu", a.RecU, firstPass);
        return;
    }
    if (d == "011006") {
        a.RecW = missing ? -999.0f : vb::CSng(value / kKnotsToMetresPerSecond);
        Bookkeeping("ww", a.RecW, firstPass);
        // Tells WriteLevelRecord to store this element. Setting it after Bookkeeping is early
        // enough, because the first level is written only when the second begins.
        Snd.WindWFlag = -1;
        return;
    }
    if (d == "011004") {
        a.RecV = missing ? -999.0f : vb::CSng(-value / kKnotsToMetresPerSecond);
        Bookkeeping("vv", a.RecV, firstPass);
        return;
    }
    if (d == "011229") {
        a.RecOmega = missing ? -999.0f : vb::CSng(value * 10.0);
        Bookkeeping("om", a.RecOmega, firstPass);
        Snd.OmegaFlag = -1;
        return;
    }
    if (Is(d, {"012001", "012101"})) {
        a.RecTemp = missing ? -999.0f : vb::CSng(value - kKelvin);
        Bookkeeping("tt", a.RecTemp, firstPass);
        return;
    }
    if (Is(d, {"012003", "012103"})) {
        if (missing) {
            a.RecDew = -999;
            if (b.CompressLoop) out = "-999";
        } else {
            a.RecDew = vb::CSng(value - kKelvin);
        }
        Bookkeeping("td", a.RecDew, firstPass);
        return;
    }
    if (d == "012102") return;
    if (Is(d, {"020010", "020198"})) {
        a.RecCloud = missing ? -999.0f : value;
        Bookkeeping("cf", a.RecCloud, firstPass);
        Snd.CloudFracFlag = -1;
        return;
    }
    if (d == "013001") {
        // Works from the record's temperature, so it must run before Bookkeeping, which may write
        // and clear that record.
        DewFromSpecificHumidity(value);
        Bookkeeping("td", a.RecDew, firstPass);
        return;
    }
    if (d == "063000") ForecastBase();
}

// Uses what has been gathered up to the start of the second level; a station element decoded later
// no longer changes this header's text.
void MakeBUFRheader() {
    AssemblyState& a = A();
    const ReaderState& b = Bufr;
    a.SpeedUnit_s = b.Compressed ? "m/s" : "kts";
    if (!a.SiteName_s.empty()) {
        Snd.VELTINFO = a.SiteName_s;
        if (!a.FcstText_s.empty()) Snd.VELTINFO += ":  " + a.FcstText_s;
    } else if (!a.FcstText_s.empty()) {
        Snd.VELTINFO = a.FcstText_s;
    }
    // Zero means a part was missing or never came. Without a full date the earlier DTG text is
    // left alone.
    if (a.BUFRyear > 0 && a.BUFRmonth > 0 && a.BUFRday > 0) {
        const vb::Date day = vb::DateSerial(a.BUFRyear, a.BUFRmonth, a.BUFRday);
        const vb::Date time = vb::TimeSerial(a.BUFRhour, a.BUFRminute, a.BUFRsecond);
        Snd.SoundingDTG2 = "DTG: " + vb::FormatDate(day, "yyyy-mm-dd") + " " + vb::FormatDate(time, "hh:nn:ss");
        // Adding to the serial carries over midnight: 18 hours plus an increment of 12 gives 06:00
        // on the next day.
        if (a.IncrHours > 0) Snd.SoundingDTG2 = "DTG: " + DateText(day + time + a.IncrHours / 24.0);
    }
    a.InfoLine1_s = vb::Trim(b.TableAEntry_s);
    a.InfoLine2_s.clear();
    // A Table A text takes the first line and moves the centre to the second, which leaves no room
    // for the station acquisition and observer.
    if (!a.InfoLine1_s.empty()) {
        a.InfoLine2_s = b.CentreText_s;
    } else {
        a.InfoLine1_s = b.CentreText_s.empty() ? std::string("Originating Center is not identified") : b.CentreText_s;
        // Comparing the first 20 characters avoids repeating a station acquisition text that
        // already serves as the information line.
        if (vb::Left(Snd.VELTINFO, 20) != vb::Left(b.StationAcq_s, 20)) {
            if (!b.StationAcq_s.empty()) a.InfoLine2_s = "Station Acquisition: " + b.StationAcq_s + "  ";
            if (!b.ObserverID_s.empty()) a.InfoLine2_s += "Observer ID: " + b.ObserverID_s;
        } else {
            a.InfoLine2_s = "Observer ID: " + b.ObserverID_s;
        }
    }
    if (b.Is309064) Snd.VELTINFO += " (1-Second)";
    if (b.Is309066) Snd.VELTINFO += " (Consolidated)";
    std::string header;
    // The data lines must go through this same Csv object, since it remembers the pressure layout
    // chosen for the header.
    a.Csv.EncodeCSVheader(header, a.InfoLine1_s, a.InfoLine2_s, "VELT/CSV/BUFR", a.SpeedUnit_s);
    Bufr.DecodedText_s += header;
    // Saved now because ResetBUFRsounding clears the position in Snd.
    a.SavedLat = Snd.LatDM;
    a.SavedLon = Snd.LonDM;
    a.SavedLatHem_s = Snd.LatHem;
    a.SavedLonHem_s = Snd.LonHem;
    a.SavedElev = Snd.ElevM;
}

// With scale 0 the value is in pascals, so 85000 gives 850. With scale -1 the walk has already
// made 850 out of a stored 8500.
double Hectopascals(double converted, int scale) { return scale >= 0 ? converted / 100 : converted; }

void WriteLevelRecord() {
    const AssemblyState& a = A();
    AnalysisResults& r = Analysis;
    r.AllPRS(1) = a.RecPres;
    r.AllTMP(1) = a.RecTemp;
    r.AllDPT(1) = a.RecDew;
    r.LvlDir(1) = a.RecDir;
    r.LvlSpd(1) = a.RecSpd;
    Snd.HT(1) = a.RecHgt;
    if (Snd.WindWFlag == -1) r.AllVVEL(1) = a.RecW;
    if (Snd.OmegaFlag == -1) r.AllOMEGA(1) = a.RecOmega;
    if (Snd.CloudFracFlag == -1) r.AllCLOUD(1) = a.RecCloud;
    // Components are used only when direction and speed are both missing and both components are
    // present, so a reported wind is not replaced.
    if (r.LvlDir(1) == -999 && r.LvlSpd(1) == -999 && a.RecU != -999 && a.RecV != -999) {
        const WindVector w = UV(a.RecU, a.RecV);
        r.LvlDir(1) = w.dir;
        r.LvlSpd(1) = vb::CSng(w.spd);
    }
    // AllLvl is also Bookkeeping's level counter. It is lowered to 1 for the encoder, which gets a
    // single level, and must be restored or the count would start over.
    const int32_t levels = r.AllLvl;
    Snd.CSVLevelSource = 1;
    r.AllLvl = 1;
    std::string line;
    Assembly.Csv.EncodeCSVdata(line, a.PascalPressures ? "0.00" : "", "");
    Bufr.DecodedText_s += line;
    r.AllLvl = levels;
}

void ClearLevelRecord() {
    AssemblyState& a = A();
    a.RecHgt = -999;
    a.RecPres = a.RecTemp = a.RecDew = a.RecDir = a.RecSpd = a.RecU = a.RecV = a.RecW = -999;
}

void ResetBUFRsounding() {
    ReaderState& b = Bufr;
    // Between messages of one sounding the keys, position and level count have to survive.
    if (b.MultiSound[0]) return;
    AssemblyState& a = A();
    a.FirstKey_s.clear();
    a.LastKey_s.clear();
    a.PrevKey_s.clear();
    a.SiteName_s.clear();
    a.FcstText_s.clear();
    a.PascalPressures = false;
    a.InfoLine1_s.clear();
    a.InfoLine2_s.clear();
    Snd.VELTINFO.clear();
    Snd.LatHem.clear();
    Snd.LonHem.clear();
    Snd.WMO_s.clear();
    // Together with the emptied first key this makes Bookkeeping start over, so the next sounding
    // needs "yes" in firstPass.
    Analysis.AllLvl = 0;
    a.IncrHours = 0;
    Snd.LatDM = Snd.LonDM = 0;
    Snd.ElevM = 0;
    b.SubsetFirst = b.SubsetLast = b.LevelBase = 0;
    // The next sounding starts from its own temperature, not from the top of this one.
    a.DewGuess = kNoGuess;
    b.Is309070 = b.Is309064 = b.Is309065 = b.Is309066 = 0;
}

}  // namespace velt::bufr
