#include "formats/GribEdition2.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/BitStrings.h"
#include "core/TextSplit.h"
#include "core/ProgramState.h"
#include "core/VbDate.h"
#include "formats/GridArrays.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "formats/GribState.h"
#include "formats/GribUnpack.h"
#include "platform/Prompts.h"

namespace velt::grib {

namespace {

void Accept() { Grib.SecPtr = vb::CLng(Grib.SecPtr + Octets(Grib.SecPtr + 1, 4)); }

// Longitudes east of 180 are kept west of Greenwich; 180 itself stays.
float Longitude(double degrees) { return static_cast<float>(degrees > 180 ? degrees - 360 : degrees); }

// The two scan directions of a scanning-mode octet: bit 1 (most significant) set means the
// points of a row run towards -i; bit 2 set means the rows run towards +j.
void ScanDirections(unsigned mode) {
    Grib.IScan = (mode & 0x80) ? -1 : 1;
    Grib.JScan = (mode & 0x40) ? 1 : -1;
}

// Bit 5 of the resolution and component flags: winds resolved along the grid's axes.
int16_t GridRelative(unsigned flags) { return (flags & 0x08) ? -1 : 0; }

double Millionths(long position) { return SignedOctets(position, 4) / 1000000.0; }

void LatLonGrid(long s) {
    ReaderState& g = Grib;
    const unsigned shape = Octet(s + 15);
    g.Oblate = shape == 6 ? 0 : -1;
    if (shape != 6) return RefuseContact("GRIB-2 earth projection is oblate.");
    if (Octet(s + 16) != 0) return RefuseContact("Unknown GRIB-2 map scale factor.");
    if (Octets(s + 17, 4) != 0) return RefuseContact("Unknown GRIB-2 scaled map factor.");
    g.gLons = vb::CLng(Octets(s + 31, 4));
    g.gLats = vb::CLng(Octets(s + 35, 4));
    g.gLat1 = static_cast<float>(Millionths(s + 47));
    g.gLon1 = Longitude(Millionths(s + 51));
    g.UVshift = GridRelative(Octet(s + 55));
    g.gLat2 = static_cast<float>(Millionths(s + 56));
    g.gLon2 = Longitude(Millionths(s + 60));
    g.Dx = static_cast<float>(Octets(s + 64, 4) / 1000000.0);
    g.Dy = static_cast<float>(Octets(s + 68, 4) / 1000000.0);
    ScanDirections(Octet(s + 72));
    Accept();
}

void LambertGridSection(long s) {
    ReaderState& g = Grib;
    const unsigned shape = Octet(s + 15);
    g.Oblate = shape >= 2 && shape <= 4 ? -1 : 0;
    g.EarthRadius = shape == 0 ? 6367470 : shape == 1 || shape == 6 ? 6371229 : 0;
    if (g.EarthRadius == 0) return RefuseContact("GRIB-2 earth projection is unexpected.");
    if (Octet(s + 16) > 1) return RefuseContact("Unknown GRIB-2 map scale factor.");
    if (Octets(s + 17, 4) != 0) return RefuseContact("Unknown GRIB-2 scaled map factor.");
    g.gLons = vb::CLng(Octets(s + 31, 4));
    g.gLats = vb::CLng(Octets(s + 35, 4));
    g.gLat1 = static_cast<float>(Millionths(s + 39));
    g.gLon1 = Longitude(Millionths(s + 43));
    g.UVshift = GridRelative(Octet(s + 47));
    Octets(s + 48, 4);  // LaD: the latitude where Dx and Dy hold, not used
    g.LoV = Longitude(Millionths(s + 52));
    g.Dx = static_cast<float>(SignedOctets(s + 56, 4) / 1000.0);
    g.Dy = static_cast<float>(SignedOctets(s + 60, 4) / 1000.0);
    ScanDirections(Octet(s + 65));
    g.Latin1 = static_cast<float>(Millionths(s + 66));
    g.Latin2 = static_cast<float>(Millionths(s + 70));
    if (g.Latin1 != g.Latin2) return RefuseContact("GRIB-2 grid contains a 2-point tangent Lambert cone.");
    Accept();
}

// What the parameter table says of a product of discipline 0.
struct Parameter {
    std::string name;  // the field name of a named product
    bool skip = false;
    std::string refusal;
};

Parameter Named(const char* name) {
    Parameter p;
    p.name = name;
    return p;
}
Parameter Skipped() {
    Parameter p;
    p.skip = true;
    return p;
}
Parameter Refused(const std::string& text) {
    Parameter p;
    p.refusal = text;
    return p;
}

bool Between(unsigned n, unsigned low, unsigned high) { return n >= low && n <= high; }

bool OneOf(unsigned n, std::initializer_list<unsigned> list) {
    for (unsigned k : list)
        if (k == n) return true;
    return false;
}

Parameter LookUpParameter(unsigned category, unsigned number) {
    const std::string temp = "File contains an unknown GRIB-2 TEMP type.";
    const std::string mass = "File contains an unknown GRIB-2 MASS type.";
    switch (category) {
        case 0:  // temperature
            if (number == 0) return Named("Temperature K");
            if (number == 6) return Named("DewPoint K");
            if (number == 7) return Named("DewPoint Depression K");
            if (OneOf(number, {1, 2, 3, 4, 10, 11, 21}) || Between(number, 192, 254)) return Skipped();
            return Refused(temp);
        case 1:  // moisture
            if (number == 0) return Named("SH kg/kg");
            if (number == 1) return Named("RH %");
            if (OneOf(number, {3, 7, 11, 13, 22, 39}) || Between(number, 192, 254)) return Skipped();
            return Refused(temp);
        case 2:  // momentum; number 9 (vertical velocity, geometric) is passed over like 8 and 10
            if (number == 0) return Named("Wind Direction deg");
            if (number == 1) return Named("Wind speed m/s");
            if (number == 2) return Named("Uwnd m/s");
            if (number == 3) return Named("Vwnd m/s");
            if (OneOf(number, {4, 5, 8, 9, 10, 15, 16, 22}) || Between(number, 192, 254)) return Skipped();
            return Refused(temp);
        case 3:  // mass
            if (number == 0) return Named("Pressure Pa");
            if (number == 1 || number == 192) return Named("Pressure MSL Pa");
            if (number == 5) return Named("Geopotential height Gpm");
            if (OneOf(number, {2, 3, 6, 9}) || Between(number, 193, 254)) return Skipped();
            return Refused(mass);
        case 14:  // trace gases
            if (number == 0 || number == 192) return Skipped();
            return Refused(mass);
        case 4: case 5: case 6: case 7: case 15: case 16: case 17: case 19: case 192: case 255:
            return Skipped();
        default:
            return Parameter{};
    }
}

// The refusal of a data representation other than simple packing: the file (in the box's title
// and here) and the packing by its name and template number.
std::string UnreadPacking(unsigned number) {
    const char* name = "a packing";
    switch (number) {
        case 1: name = "matrix values"; break;
        case 2: name = "complex packing"; break;
        case 3: name = "complex packing with spatial differencing"; break;
        case 4: name = "IEEE floating point values"; break;
        case 41: name = "PNG compression"; break;
        case 42: name = "CCSDS compression"; break;
        case 50: name = "spectral packing"; break;
        case 51: name = "spherical harmonics packing"; break;
        case 61: name = "simple packing with logarithm pre-processing"; break;
        case 200: name = "run length packing"; break;
        default: break;
    }
    const std::string crlf2(vb::CrLf2);
    return SplitPath(Grib.GRIBfile_s).name + " packs its GRIB-2 data with " + name + " (data representation template 5." +
           std::to_string(number) + "), which VELT does not read." + crlf2 +
           "Only simple packing (template 5.0) can be read: repack the file with simple packing, or request it so "
           "from the data source.";
}

}  // namespace

void Grib2Section4() {
    ReaderState& g = Grib;
    const long s = g.SecPtr;
    if (Octet(s + 5) != 4) return RefuseContact("There is a GRIB-2, Section 4 format problem.");
    g.NextSection = 0;
    g.SkipField = 0;
    if (Octets(s + 6, 2) != 0) return RefuseContact("File contains an unknown vertical coordinate system.");
    const double templateNumber = Octets(s + 8, 2);
    if (templateNumber == 8) {
        g.SkipField = -1;  // an average or accumulation over a time range
        return Accept();
    }
    if (templateNumber != 0) return RefuseContact("FIle contains an unknown GRIB-2 template system.");
    const long m = g.iGRIBseg;
    const Parameter p = LookUpParameter(Octet(s + 10), Octet(s + 11));
    if (!p.refusal.empty()) return RefuseContact(p.refusal);
    if (p.skip) g.SkipField = -1;
    if (!p.name.empty()) g.ParamName(m) = p.name;
    if (g.SkipField == 0) {
        if (Octet(s + 18) != 1) return RefuseContact("File contains an unknown GRIB-2 time interval.");
        g.ValidDTG = g.RefDTG + Octets(s + 19, 4) / 24.0;
        const std::string text = ValidTimeText(g.ValidDTG);
        g.FieldDTG_s(m) = text;
        if (g.DTGscan == -1) ListValidTime(text);
    }
    if (g.SkipField == 0) {
        const unsigned surface = Octet(s + 23);
        const float v = static_cast<float>(Octets(s + 25, 4) / std::pow(10.0, Octet(s + 24)));
        auto store = [&](const char* name, double multiplier) {
            g.LevelName(m) = name;
            g.LevelValue(m) = vb::CLng(multiplier * v);
        };
        switch (surface) {
            case 1: store("Surface", 1); break;
            case 4: store("Zero Degree Isotherm", 1), g.SkipField = -1; break;
            case 6: store("Max Wind Level", 1), g.SkipField = -1; break;
            case 7: store("Tropopause", 1), g.SkipField = -1; break;
            case 100: store("Pa", 0.01); break;  // kept in hPa
            case 102: store("Altitude MSL m", 1), g.SkipField = -1; break;
            case 103: store("Height AGL m", 1); break;
            default:
                if (OneOf(surface, {2, 3, 101, 104, 105, 106, 108, 109}) || Between(surface, 192, 254)) {
                    g.SkipField = -1;
                    break;
                }
                return RefuseContact("File contains an unknown GRIB-2 fixed surface.");
        }
        // The surface temperature gives way to the 2 m temperature.
        if (surface == 1 && g.ParamName(m) == "Temperature K" && g.LevelValue(m) == 0) g.SkipField = -1;
    }
    Accept();
}

void Grib2Section2() {
    if (Octet(Grib.SecPtr + 5) == 2) RefuseContact("A GRIB Local User Section (#2) has been detected.");
}

void Grib2Section3() {
    ReaderState& g = Grib;
    const long s = g.SecPtr;
    if (Octet(s + 5) != 3) return RefuseContact("There is a GRIB-2, Section 3 format problem.");
    if (Octet(s + 6) != 0) return RefuseContact("This GRIB-2 data contains an unknown grid source.");
    if (Octet(s + 11) != 0 || Octet(s + 12) != 0)
        return RefuseContact("This GRIB-2 data contains unknown optional grid information.");
    g.GridMapNumber = vb::CInt(Octets(s + 13, 2));
    if (g.GridMapNumber == 0) return LatLonGrid(s);
    if (g.GridMapNumber == 30) return LambertGridSection(s);
    RefuseContact("File contains an unknown GRIB-2 map type.");
}

void Grib2Section5() {
    ReaderState& g = Grib;
    const long s = g.SecPtr;
    if (Octet(s + 5) != 5) return RefuseContact("There is a GRIB-2, Section 5 format problem.");
    const double representation = Octets(s + 10, 2);
    if (g.SkipField == -1) return Accept();
    // The data are read as simple packing only: a field of another packing is refused by the
    // scan already, so that no map opens on a grid whose soundings cannot be made.
    if (representation == 40) {
        const std::string crlf2(vb::CrLf2);
        DecoderNotice("VELT does not process this format, since it requires" + crlf2 +
                          "acquisition of very expensive 3rd-party software." + crlf2 +
                          "Request data source to use standard gridding formats.",
                      platform::style::OKOnly + platform::style::Exclamation, "Data contains JPEG2000 data compression");
        g.GRIBstatus_s = "error";
        if (g.Gen == -1) Words.ErrorMSG = "GridError";
        return;
    }
    if (representation != 0) return Refuse(UnreadPacking(static_cast<unsigned>(representation)));
    if (g.DTGscan == -1) return Accept();
    // Octets 6 to 9 (the number of points) are not used.
    std::string word;
    for (int k = 12; k <= 15; ++k) word += static_cast<char>(Octet(s + k));
    g.RefValue = BitsToSingle(BytesToBits(word));
    g.BinScaleE = SignedOctets(s + 16, 2);
    g.DecScaleD = SignedOctets(s + 18, 2);
    g.GRIBnbits = static_cast<int16_t>(Octet(s + 20));
    if (Octet(s + 21) != 0) return RefuseContact("Detected an unknown JPEG2000 data field value.");
    // Octets 22 and 23 are tested whatever the template: after a simple-packing section of 21
    // octets they are the first two octets of the bit-map section's length, 0 for any bit map
    // section shorter than 65,536 octets.
    if (Octet(s + 22) != 0) return RefuseContact("Found an unknown GRIB-2 data compression factor.");
    const unsigned ratio = Octet(s + 23);
    if (ratio != 0 && ratio != 255) return RefuseContact("Found an unknown GRIB-2 target compression ratio.");
    Accept();
}

void Grib2Section6() {
    ReaderState& g = Grib;
    g.BMSflag = 0;
    const long s = g.SecPtr;
    if (Octet(s + 5) != 6) return RefuseContact("There is a GRIB-2, Section 6 format problem.");
    if (g.SkipField != -1 && Octet(s + 6) != 255) return RefuseContact("There is an unknown GRIB-2 bitmap indicator.");
    Accept();
}

namespace {

// The valid time the map chose: the DTGlist entry whose number stands in Grid5D (0,1,1,1,1).
std::string ChosenTime() {
    const long k = static_cast<long>(Grids.Grid5D(0, 1, 1, 1, 1).value());
    return k >= 1 && k <= Grib.DTGcount ? Grids.DTGlist(k) : std::string();
}

}  // namespace

void Grib2Section7() {
    ReaderState& g = Grib;
    const long s = g.SecPtr;
    if (Octet(s + 5) != 7) return RefuseContact("There is a GRIB-2, Section 7 format problem.");
    if (g.SkipField == -1) return Accept();
    const long m = g.iGRIBseg;
    if (g.Gen == -1 && ChosenTime() != g.FieldDTG_s(m)) return Accept();
    const std::string& param = g.ParamName(m);
    const std::string& level = g.LevelName(m);
    // Heights up to 10 m above ground count as the surface; a field higher up is passed over.
    double value = g.LevelValue(m);
    if (level == "Height AGL m") {
        if (value <= 10) {
            value = 0;
        } else if (!param.empty()) {
            return Accept();
        }
    }
    if (g.DTGscan == -1) {
        g.LevelIdx = LevelSlot(value);
        return Accept();
    }
    g.GRIBbitPos = 0;
    g.DataPtr = static_cast<int32_t>(s + 6);
    if (ChosenTime().empty()) return Accept();
    if (level == "Zero Degree Isotherm") {
        g.LevelIdx = 1;
    } else if (level == "Max Wind Level") {
        g.LevelIdx = 2;
    } else if (level == "Tropopause") {
        g.LevelIdx = 3;
    } else {
        g.LevelIdx = LevelSlot(value);
    }
    g.GRIBqty = static_cast<int16_t>(QuantityCode(param));
    // A product the sounding does not use (wind speed, dew-point depression, no name) has no
    // quantity cell: it is passed over, never stored in the pressure cells.
    if (g.GRIBqty == 0) return Accept();
    g.TerrainFlag = g.LevelIdx == 0 && g.GRIBqty == 2 ? -1 : 0;
    WalkTargetPoints([&](int point, double x) {
        g.PointIdx = static_cast<int16_t>(point);
        const double y = StoredValue(param, ScaledValue(x));
        if (g.TerrainFlag == -1) {
            Grids.FieldData3D(point, 0, 0) = y;
        } else {
            Grids.FieldData3D(point, g.LevelIdx, g.GRIBqty) = y;
        }
    });
    Accept();
}

void Grib2EndCheck() {
    ReaderState& g = Grib;
    g.NextSection = 0;
    const long s = g.SecPtr;
    if (Octets(s + 1, 4) == static_cast<double>(0x37373737)) {  // "7777"
        g.SecPtr += 4;
        return;
    }
    g.NextSection = static_cast<int16_t>(Octet(s + 5));
    if (g.NextSection == 4) return;
    RefuseContact("There is an unexpected internal GRIB-2 data loop.");
}

}  // namespace velt::grib
