/*
 * Decodes the product, grid and binary data sections of one edition-1 message, each found through
 * Grib.SecPtr and left by moving SecPtr on by the section's own length. GRIB1PDS comes first: it
 * labels the field, dates it and sets the flags that tell the driver which optional sections
 * follow. GRIB1GDS takes the geometry from a single message, and GRIB1BDS lists levels, checks the
 * packing or unpacks values. How much each does depends on DTGscan, Gen and SkipField. A refused
 * section returns without moving SecPtr, so the driver must test for failure before going on.
 */
#include "formats/GribEdition1.h"

#include <cmath>
#include <string>

#include "core/BitStrings.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "decoders/DecoderHelpers.h"
#include "formats/GribUnpack.h"
#include "formats/GridArrays.h"
#include "platform/Prompts.h"

#include "formats/GribState.h"

namespace velt::grib {

namespace {

// Three octets: a sign bit and 23 bits of thousandths of a degree.
double Angle(long position) { return SignedOctets(position, 3) / 1000.0; }

// Turns 190 into -170; exactly 180 and all negative values stay as they are.
double WestOf180(double degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// The increment derived from the corners; a single row or column has none (0).
float Spacing(double first, double last, long points) {
    // For example, 73 points from 0 to 90 give 90 / 72 = 1.25. The test on points also keeps the
    // division away from zero.
    return points > 1 ? static_cast<float>(std::fabs(first - last) / static_cast<double>(points - 1)) : 0.0f;
}

// The label of a parameter; "" for one the reader does not use.
std::string WmoParameter(unsigned p) {
    // The numbers mean different things in different tables: 130 is a pressure here and a
    // temperature in EcmwfParameter, so the table version has to be read before a label is chosen.
    // The labels are also compared as text elsewhere, so their spelling matters.
    switch (p) {
        case 1: return "Pressure Pa";
        case 2: case 128: case 129: case 130: return "Pressure Pa MSL";
        case 6: return "Geopotential m2/s2";
        case 7: return "Geopotential height Gpm";
        case 11: return "Temperature K";
        case 17: return "DewPoint K";
        case 32: return "Wind speed m/s";
        case 33: return "Uwnd m/s";
        case 34: return "Vwnd m/s";
        case 51: return "SH kg/kg";
        case 52: return "RH %";
        default: return "";
    }
}

std::string EcmwfParameter(unsigned p) {
    switch (p) {
        case 129: return "Geopotential m2/s2";
        case 130: case 167: return "Temperature K";
        case 168: return "DewPoint K";
        case 131: case 165: return "Uwnd m/s";
        case 132: case 166: return "Vwnd m/s";
        case 133: return "SH kg/kg";
        case 134: return "Pressure Pa";
        case 157: return "RH %";
        default: return "";
    }
}

std::string Text(double n) { return std::to_string(static_cast<long long>(n)); }

}  // namespace

void GRIB1PDS() {
    ReaderState& g = Grib;
    // SecPtr stands one octet before the section, so s + n is octet n as the GRIB standard numbers
    // them. The 7 passes over the indicator section in the same way.
    g.SecPtr = g.GRIBstart + 7;
    const long s = g.SecPtr;
    const long m = g.iGRIBseg;
    // Checked in scan runs only; a generation run works on a file that has already been through
    // this.
    if (g.Gen == 0) {
        const unsigned edition = Octet(s);
        if (edition != static_cast<unsigned>(g.GRIBedition)) {
            DecoderNotice("The file begins with Version-" + Text(g.GRIBedition) + ", but MESSAGE (data item) #" + Text(m) +
                              " contains Version-" + Text(edition) + "." + std::string(vb::CrLf2) +
                              "All data items (MESSAGEs) must be the same version.",
                          platform::style::OKOnly + platform::style::Information,
                          "This file contains mixed GRIB Version data.");
            g.GRIBstatus_s = "error";
            return;
        }
    }
    g.TableVersion = static_cast<int16_t>(Octet(s + 4));
    if (!(g.TableVersion <= 131 || g.TableVersion == 133 || g.TableVersion == 255))
        return RefuseContact("File contains Parameter Table #" + Text(g.TableVersion) + " data.");
    g.GridMapNumber = static_cast<int16_t>(Octet(s + 7));
    // The first message fixes the map number for the whole file, and every later one has to agree
    // with it.
    if (g.MapNumber < 1) {
        g.MapNumber = g.GridMapNumber;
    } else if (g.GridMapNumber != g.MapNumber) {
        return RefuseContact("File contains 2 different Map Numbers: No. " + Text(g.GridMapNumber) + " and " +
                             Text(g.MapNumber));
    }
    switch (g.GridMapNumber) {
        case 40: g.GridType_s = "Quasi-Rectangular"; break;
        case 240: g.GridType_s = "PolarStereo"; break;
        // These maps are accepted without a type; GRIB1GDS names it from the grid section.
        case 3: case 4: case 211: case 212: case 218: case 221: case 236: case 252: case 255: break;
        default: return RefuseContact("File contains an unknown Grid map type: No. " + Text(g.GridMapNumber));
    }
    const unsigned flags = Octet(s + 8);
    // The top bit announces a grid section and the next one a bit map: 0x80 is a grid alone, 0xC0
    // is both.
    g.GDSflag = (flags & 0x80) ? -1 : 0;
    g.BMSflag = (flags & 0x40) ? -1 : 0;
    const unsigned parameter = Octet(s + 9);
    const std::string label =
        g.TableVersion == 128 || g.TableVersion == 255 ? EcmwfParameter(parameter) : WmoParameter(parameter);
    // Wind speed keeps its label but is skipped like an unknown parameter. Skipping is not a
    // refusal: the message is still followed to its end.
    if (label.empty() || label == "Wind speed m/s") g.SkipField = -1;
    if (!label.empty()) g.ParamName(m) = label;
    const unsigned levelType = Octet(s + 10);
    const auto levelValue = static_cast<int32_t>(Octets(s + 11, 2));
    g.HybridFlag = 0;
    auto level = [&](const char* name, int32_t value) {
        g.LevelName(m) = name;
        g.LevelValue(m) = value;
    };
    switch (levelType) {
        case 1:
            level("surface lvl", levelValue);
            // Remembers which message holds the surface temperature; together with AGL2m it lets
            // GRIB1BDS pass that message over.
            if (g.ParamName(m) == "Temperature K") g.SfcTempSeg = static_cast<int16_t>(m);
            break;
        case 4: level("0-deg isotherm lvl", levelValue); break;
        case 6: level("max wind lvl", levelValue); break;
        case 7: level("tropopause lvl", levelValue); break;
        case 100: level("hPa", levelValue); break;
        case 102: level("MSL", 0); break;
        case 105:
            level("AGL m", levelValue);
            if (levelValue == 2) g.AGL2m = true;
            break;
        case 109:
            level("Hybrid", levelValue);
            g.HybridFlag = -1;
            break;
        // An unlisted level type costs this field only, not the file.
        default: g.SkipField = -1;
    }
    // Octet 25 is the century (21 for 2001 to 2100), octet 13 the year within it (100 for 2000).
    g.GRIByear = static_cast<int16_t>((Octet(s + 25) - 1) * 100 + Octet(s + 13));
    g.GRIBmonth = static_cast<int16_t>(Octet(s + 14));
    g.GRIBday = static_cast<int16_t>(Octet(s + 15));
    g.GRIBhour = static_cast<int16_t>(Octet(s + 16));
    g.GRIBminute = static_cast<int16_t>(Octet(s + 17));
    const unsigned unit = Octet(s + 18);
    // Minutes per unit of the forecast time: minute, hour or day. 0 marks any other unit, refused
    // next.
    const double perUnit = unit == 0 ? 1 : unit == 1 ? 60 : unit == 2 ? 1440 : 0;
    if (perUnit == 0) return RefuseContact("File contains an unknown GRIB time interval.");
    const unsigned range = Octet(s + 21);
    double p1 = Octet(s + 19);
    // Range 10 spreads the forecast time over octets 19 and 20. Ranges 0 to 4 are dated by octet
    // 19 alone, so octet 20 plays no part in the valid time.
    if (range == 10) {
        p1 = Octets(s + 19, 2);
    } else if (range > 4) {
        return RefuseContact("File contains an unknown TimeRange value.");
    }
    const double minutes = p1 * perUnit;
    // Holds the forecast to the range of a 16-bit integer: 546 hours are 32760 minutes and pass,
    // 547 hours are 32820 and raise the overflow error.
    if (minutes > 32767) vb::Raise(vb::err::Overflow, g.GRIBfile_s + ": forecast minutes");
    // Dates count in days, so hours are divided by 24 and minutes by 1440. A 12:00 run with a
    // 36-hour forecast adds 0.5 + 2160 / 1440 = 2 days, and the month or year rolls over by
    // itself.
    g.ValidDTG = vb::DateSerial(g.GRIByear, g.GRIBmonth, g.GRIBday) + g.GRIBhour / 24.0 +
                 (g.GRIBminute + minutes) / 1440.0;
    const std::string text = ValidTimeText(g.ValidDTG);
    // The first pass only collects the valid times; the field's own time and decimal scale are
    // stored in the passes that use them.
    if (g.DTGscan != 0) {
        ListValidTime(text);
    } else {
        g.FieldDTG_s(m) = text;
        g.DecScaleD = SignedOctets(s + 27, 2);
    }
    // The first three octets of the section hold its length, so this lands just before the next
    // section.
    g.SecPtr = static_cast<int32_t>(s + Octets(s + 1, 3));
}

void GRIB1GDS() {
    ReaderState& g = Grib;
    const long s = g.SecPtr;
    const double length = Octets(s + 1, 3);
    // The geometry is read once, in the second scan pass, from the first field that is not
    // skipped. For every other message the section is merely stepped over.
    if (g.DTGscan != -1 && g.SkipField != -1 && g.GridDone != -1 && g.Gen != -1) {
        g.GridDone = -1;
        const unsigned nv = Octet(s + 4), pv = Octet(s + 5);
        if (nv != 0 || (pv != 255 && pv != 33)) return RefuseContact("File contains an unknown NV/PV indicator.");
        const unsigned type = Octet(s + 6);
        if (type == 0) {
            // A type already set by GRIB1PDS for map 40 or 240 is kept, since those grids are also
            // coded as type 0 or looked up by number.
            if (g.GridType_s.empty()) g.GridType_s = "Plain Grid";
        } else if (type == 3) {
            g.GridType_s = "Lambert Conformal";
        } else {
            return RefuseContact("File contains an unknown Grid type.");
        }
        g.gLons = static_cast<int32_t>(Octets(s + 7, 2));
        g.gLats = static_cast<int32_t>(Octets(s + 9, 2));
        g.gLat1 = static_cast<float>(Angle(s + 11));
        // The longitude of the first point is wrapped before its sign is applied.
        const double lon1 = WestOf180(std::fabs(SignedOctets(s + 14, 3)) / 1000.0);
        g.gLon1 = static_cast<float>(Octet(s + 14) & 0x80 ? -lon1 : lon1);
        const double third = Angle(s + 18);
        // The same three octets are the last latitude of a plain grid and the orientation
        // longitude of a Lambert grid. Maps 40 and 240 also take the second branch; their tables
        // set gLat2 themselves.
        if (g.GridType_s == "Plain Grid") {
            g.gLat2 = static_cast<float>(third);
        } else {
            g.LoV = static_cast<float>(WestOf180(third));
        }
        // In a Lambert grid these octets hold the x increment: gLon2 then holds it / 1000.
        g.gLon2 = static_cast<float>(WestOf180(Angle(s + 21)));
        // Bit 0x40 marks an oblate earth, 0x08 wind components that follow the grid's axes instead
        // of east and north.
        const unsigned flags = Octet(s + 17);
        g.Oblate = (flags & 0x40) ? -1 : 0;
        g.UVshift = (flags & 0x08) ? -1 : 0;
        if (g.GridType_s == "Lambert Conformal") {
            // Lambert increments are three octets in metres, unlike the two octets in thousandths
            // of a degree below.
            g.Dx = static_cast<float>(SignedOctets(s + 21, 3));
            g.Dy = static_cast<float>(SignedOctets(s + 24, 3));
            g.Latin1 = static_cast<float>(Angle(s + 29));
            g.Latin2 = static_cast<float>(Angle(s + 32));
            // Equal latitudes mean a cone touching the earth along one parallel, the only kind
            // accepted.
            if (g.Latin1 != g.Latin2) return RefuseContact("Grid contains a 2-point tangent Lambert cone.");
        } else {
            g.Dx = static_cast<float>(SignedOctets(s + 24, 2) / 1000.0);
            g.Dy = static_cast<float>(SignedOctets(s + 26, 2) / 1000.0);
            // Both octets all ones: no increment given.
            if (g.Dx == static_cast<float>(-32.767) || g.Dy == static_cast<float>(-32.767)) {
                // The values are sign and magnitude, so all ones read as -32767 and become
                // -32.767. If either is absent, both are worked out from the corners and point
                // counts, which therefore have to be stored first.
                g.Dy = Spacing(g.gLat1, g.gLat2, g.gLats);
                g.Dx = Spacing(g.gLon1, g.gLon2, g.gLons);
            }
        }
        const unsigned mode = Octet(s + 28);
        // A set 0x80 bit means points run west and a clear one east; a set 0x40 bit means rows run
        // north and a clear one south. Mode 0x40 thus gives 1 and 1.
        g.IScan = (mode & 0x80) ? -1 : 1;
        g.JScan = (mode & 0x40) ? 1 : -1;
        g.ScanDir_s = (mode & 0x20) ? "Y-axis" : "x-axis";
        // Values whose neighbours run along a column are refused, so the grid's points are taken
        // row by row.
        if (g.ScanDir_s == "Y-axis") return RefuseContact("File contains an unknown Grid Scan Mode.");
    }
    g.SecPtr = static_cast<int32_t>(s + length);
}

}  // namespace velt::grib

namespace velt::grib {

// Does more with each kind of pass: the first finds the level slot, the second also checks the
// packing, and a generation run goes on to store values for the picked points. Every exit but a
// refusal goes through pass(), so that the end check finds its place.
void GRIB1BDS() {
    ReaderState& g = Grib;
    const long s = g.SecPtr;
    const long m = g.iGRIBseg;
    g.DTGmatch = 0;
    const auto pass = [&] { g.SecPtr = static_cast<int32_t>(s + Octets(s + 1, 3)); };
    const std::string& param = g.ParamName(m);
    const std::string& level = g.LevelName(m);
    // Sets LevelIdx: 0 to 3 for the fixed levels, otherwise whatever LevelSlot gives for the
    // level's value.
    const auto slot = [&] {
        g.LevelIdx = 0;
        double value = g.LevelValue(m);
        if (level == "AGL m") {
            if (value <= 10) value = 0;
            if (!param.empty()) return;  // every height above ground of a field is the surface slot
        }
        if (level == "0-deg isotherm lvl") {
            g.LevelIdx = 1;
        } else if (level == "max wind lvl") {
            g.LevelIdx = 2;
        } else if (level == "tropopause lvl") {
            g.LevelIdx = 3;
        } else {
            g.LevelIdx = LevelSlot(value);
        }
    };
    if (g.DTGscan == -1) {
        slot();
        return pass();
    }
    if (g.SkipField == -1) return pass();
    // A 2 m temperature in the file takes the place of the surface temperature.
    if (g.SfcTempSeg == m && g.AGL2m) return pass();
    // Chooses fields by valid time. With 00, 06 and 12 listed and 12 chosen, the 12 fields are
    // read in full, the 06 fields are passed over, and the 00 fields go on with DTGmatch -1 for
    // their terrain.
    if (g.Gen == -1) {
        const std::string first = Grids.DTGlist(1);
        const std::string chosen = Grids.DTGlist(static_cast<long>(Grids.Grid5D(0, 1, 1, 1, 1).value()));
        const std::string& self = g.FieldDTG_s(m);
        // The texts compare in time order.
        if (first <= chosen && self != chosen) {
            if (self != first) return pass();
            g.DTGmatch = -1;
        }
    }
    // The high four bits must be clear, which leaves plain grid-point values in simple packing.
    // The low four are not tested, as they count unused bits at the section's end.
    if ((Octet(s + 4) & 0xF0) != 0) return RefuseContact("Binary Data contains an unknown format.");
    g.BinScaleE = SignedOctets(s + 5, 2);
    if (std::fabs(g.BinScaleE) > 100) return RefuseContact("Binary Data contains an unknown Scale factor.");
    std::string word;
    // Octets 7 to 10 are the reference value in IBM floating point, base 16 and not IEEE, so they
    // are converted from their bits and not copied into a float.
    for (int k = 7; k <= 10; ++k) word += static_cast<char>(Octet(s + k));
    g.RefValue = IBMfloat(BytesToBits(word));
    g.GRIBnbits = static_cast<int16_t>(Octet(s + 11));
    g.GRIBbitPos = 0;
    // The packed values begin at octet 12, directly after the octet with the bits per value.
    g.DataPtr = static_cast<int32_t>(s + 12);
    slot();
    // A scan run stops after the checks, so an unreadable packing is refused while the file loads
    // and not when the map asks for values.
    if (g.Gen != -1) return pass();
    // Code 0 stands for a parameter with no place in FieldData3D.
    g.GRIBqty = static_cast<int16_t>(QuantityCode(param));
    if (g.GRIBqty == 0) return pass();
    // Of the first valid time only the model terrain (surface geopotential) is taken.
    if (g.DTGmatch == -1 && !(g.LevelIdx == 0 && g.GRIBqty == 2)) return pass();
    WalkTargetPoints([&](int point, double x) {
        g.PointIdx = static_cast<int16_t>(point);
        if (g.LevelIdx == 1 && g.GRIBqty == 2) Grids.FieldData3D(point, 1, 1) = 0.0;  // freezing-level height: no pressure
        const double y = StoredValue(param, ScaledValue(x));
        if (g.DTGmatch == -1) {
            // The terrain gets its own place at level 0, quantity 0; the surface slot (0, 2) is
            // left to the chosen time's geopotential.
            Grids.FieldData3D(point, 0, 0) = y;
        } else {
            Grids.FieldData3D(point, g.LevelIdx, g.GRIBqty) = y;
        }
    });
    pass();
}

}  // namespace velt::grib
