/*
 * Fills the lists the selector window shows: a fixed table of parameters followed by the named
 * user scalars of the current sounding. MakeCatalog first counts the rows, then sizes the arrays,
 * then writes labels, option groups and descriptions under one shared row number, so the same
 * index reads all three. The order stays that of the table until a user scalar joins; then the
 * rows from 9 on are sorted by label. What the caller gets depends on the sounding and the
 * pressure unit word in force at the time of the call.
 */
#include "diagram/ParameterCatalogue.h"

#include <utility>
#include <vector>

#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// The rows of the table below are plain brace lists, so the order of the members decides which
// string becomes the group, the label or the description. All three are strings: swapping two
// members would still compile and put the wrong text in each column.
struct Entry {
    // The label carries leading blanks that bring it to ten characters. MakeCatalog copies it with
    // the blanks, and only the sort key leaves them out.
    std::string group, label, description;
};

// The fixed entries in their stored order; P is the pressure unit word now in force. Entry 78
// is the severe-weather parameter metric under the key its box row answers to.
std::vector<Entry> FixedEntries(const std::string& P) {
    // The number of rows has to equal kFixedCatalogueEntries, since the arrays are sized from that
    // constant and not from this list. One row more, with no user scalar, would be written past
    // the last element; one row less would leave an empty entry at the end. The trailing numbers
    // are the positions counted from 1. The unit word is joined in at run time: with "hPa", entry
    // 2 reads "850 hPa temperature".
    return {
        {"  ", "BlankSpace", std::string("Insert a blank half-space")},  // 1
        {"TT", "  850 Temp", std::string("850 ") + P + " temperature"},  // 2
        {"TT", "  700 Temp", std::string("700 ") + P + " temperature"},  // 3
        {"TT", "  500 Temp", std::string("500 ") + P + " temperature"},  // 4
        {"HT", "   850 Hgt", std::string("Height of 850 ") + P},  // 5
        {"HT", "   700 Hgt", std::string("Height of 700 ") + P},  // 6
        {"HT", "   500 Hgt", std::string("Height of 500 ") + P},  // 7
        {"  ", "700-500 LR", std::string("700-500 ") + P + " lapse rate (C/km)"},  // 8
        {"  ", "    Boyden", std::string("European (UK) thunderstorm index")},  // 9
        {"  ", "       BRN", std::string("Bulk Richardson Number")},  // 10
        {"  ", " BRN Shear", std::string("Bulk Richardson Number Shear")},  // 11
        {"  ", "       CAP", std::string("Convective limit or Lid index")},  // 12
        {"  ", "CAPE total", std::string("Convective Available Potential Energy (+ && -)")},  // 13
        {"  ", "CAPE+ only", std::string("Convective Available Potential Energy (+ only)")},  // 14
        {"FD", "CAPE 0-xkm", std::string("CAPE for specified layer")},  // 15
        {"  ", "CAPE..Hail", std::string("CAPE within the -10 to -30 degrees C layer")},  // 16
        {"HT", "   CCL Hgt", std::string("Convective Condensation Level")},  // 17
        {"HT", "   Ceiling", std::string("Cloud Ceiling Height")},  // 18
        {"TT", "CeilingTmp", std::string("Temperature at base of ceiling")},  // 19
        {"  ", "  Chandler", std::string("Chandler Burning Index (CBI)")},  // 20
        {"  ", " CIN total", std::string("Convective INhibition Energy (CAPE-)")},  // 21
        {"  ", "Corfidi/Dn", std::string("Corfidi Downshear MSC Vector")},  // 22
        {"  ", "Corfidi/Up", std::string("Corfidi Upshear Meso-Beta Element (MBE) Vector")},  // 23
        {"  ", "    Craven", std::string("Craven SigSvr Parameter (ML-lift only)")},  // 24
        {"  ", "Crit.Angle", std::string("Critical Angle")},  // 25
        {"  ", "        CT", std::string("Cross Totals index")},  // 26
        {"  ", " DCAPE 6km", std::string("Downdraft CAPE+ for 6km MSL")},  // 27
        {"  ", "  DCIN 6km", std::string("Downdraft CAPE- for 6km MSL")},  // 28
        {"  ", "       DCI", std::string("Deep Convective Index")},  // 29
        {"  ", " Delta ePT", std::string("Delta Theta-e, wet microburst potential")},  // 30
        {"FF", "  DMP Gust", std::string("Dry Microbust Gust potential")},  // 31
        {"  ", "      DMPI", std::string("Dry Microbust Potential Index")},  // 32
        {"TT", "DownRush-T", std::string("Surface DownRush Temperature")},  // 33
        {"XX", "      ESRH", std::string("Effective Storm-Relative Helicity")},  // 34
        {"FD", " EHI 0-xkm", std::string("Energy Helicity Index")},  // 35
        {"  ", "  GOES HMI", std::string("GOES Hybrid Microburst Index")},  // 36
        {"HT", " cclEL Hgt", std::string("CCL-based Equilibrium level")},  // 37
        {"HT", " lfcEL Hgt", std::string("LFC-based Equilibrium level")},  // 38
        {"  ", "FireDanger", std::string("Fire Danger Index (FDI)")},  // 39
        {"  ", "FireWeathr", std::string("Fosberg Fire Weather Index (FWI)")},  // 40
        {"  ", "  Flooding", std::string("Flooding potential (%)")},  // 41
        {"  ", "Fog~Advect", std::string("Advection Fog Probability")},  // 42
        {"  ", "Fog~Radiat", std::string("Radiation Fog Probability")},  // 43
        {"TT", "Fog DisTmp", std::string("Fog Dissipation Temperature")},  // 44
        {"  ", "   Fog FSI", std::string("Fog Stability Index")},  // 45
        {"  ", " Fog Point", std::string("Fog formation temperature")},  // 46
        {"  ", "Fog Threat", std::string("Fog potential")},  // 47
        {"  ", "Froude No.", std::string("Froude number")},  // 48
        {"HT", "  FRZG Lvl", std::string("Freezing level")},  // 49
        {"FT", "      Hail", std::string("Hail diameter")},  // 50
        {"  ", "    Haines", std::string("Haines Index (wildfire potential)")},  // 51
        {"  ", "Heat Burst", std::string("Heat Burst Index")},  // 52
        {"  ", "        HI", std::string("Humidity Index")},  // 53
        {"TT", "Inv DisTmp", std::string("Inversion Dissipation Temperature")},  // 54
        {"FT", "       IWV", std::string("Integrated Water Vapor")},  // 55
        {"  ", "        JI", std::string("Jefferson Index")},  // 56
        {"  ", "        KI", std::string("K-Index")},  // 57
        {"  ", "        KO", std::string("KO-Index: European thunderstorm potential")},  // 58
        {"HT", "   LCL Hgt", std::string("Lifting Condensation Level")},  // 59
        {"HT", "   LFC Hgt", std::string("Level of Free Convection")},  // 60
        {"HH", "   LFC-LCL", std::string("LFC/LCL height difference (m)")},  // 61
        {"  ", "        LI", std::string("Lifted Index")},  // 62
        {"  ", " Lift Mode", std::string("Parcel lifting method")},  // 63
        {"  ", " Lift Type", std::string("Parcel lifting type (LFC or CCL)")},  // 64
        {"FF", "       LLJ", std::string("Low Level Jet")},  // 65
        {"  ", "       LPL", std::string("Lifted Parcel Level (") + P + ")"},  // 66
        {"FT", "       LWP", std::string("Liquid Water Path")},  // 67
        {"  ", "      MDPI", std::string("Microburst Day Potential Index")},  // 68
        {"TT", "  Mean DPD", std::string("Mean Dewpoint Depression, SFC-750 ") + P},  // 69
        {"  ", "   Mean RH", std::string("Mean Relative Humidity, SFC-750 ") + P},  // 70
        {"  ", "MeanMixRat", std::string("Mean Mixing Ratio (g/kg) [lower 100 mb]")},  // 71
        {"HT", "Mixing Hgt", std::string("Mixing Height (PBL)")},  // 72
        {"  ", "   MPL Prs", std::string("Maximum Parcel Level Pressure")},  // 73
        {"HT", "   MPL Hgt", std::string("Maximum Parcel Level Height")},  // 74
        {"FF", "       MVV", std::string("Maximum Vertical Velocity")},  // 75
        {"  ", "     NCAPE", std::string("Normalized CAPE")},  // 76
        {"  ", "PrecipType", std::string("Precipitation Type")},  // 77
        {"  ", "       VPM", std::string("VELT Parameter Metric (for severe weather)")},  // 78
        {"  ", "     S{TT}", std::string("S-Index - European thunderstorm potential")},  // 79
        {"  ", "  Severity", std::string("Thunderstorm Severity Index")},  // 80
        {"  ", "SHIP..hail", std::string("SHIP - Significant Hail Parameter")},  // 81
        {"FD", "ShearV xkm", std::string("Bulk wind shear vector, 0-xkm")},  // 82
        {"FD", "Shear1 xkm", std::string("Bulk (normalized) wind shear #1, 0-xkm")},  // 83
        {"FD", "Shear2 xkm", std::string("Bulk (normalized) wind shear #2, 0-xkm")},  // 84
        {"FD", "Shear3 xkm", std::string("Bulk (normalized) wind shear #3, 0-xkm")},  // 85
        {"  ", "        SI", std::string("Showalter Index")},  // 86
        {"HT", "  Stn Elev", std::string("Station elevation")},  // 87
        {"FF", "     Storm", std::string("Severe storm motion vector")},  // 88
        {"  ", "       STP", std::string("Significant Tornado Parameter (STP)")},  // 89
        {"  ", " Supercell", std::string("Supercell Composite Parameter (SCP)")},  // 90
        {"  ", "s-rH 0-3km", std::string("storm-relative Helicity (0-3km layer)")},  // 91
        {"  ", "s-rH 0-2km", std::string("storm-relative Helicity (0-2km layer)")},  // 92
        {"  ", "s-rH 0-1km", std::string("storm-relative Helicity (0-1km layer)")},  // 93
        {"  ", "s-rH 0.5km", std::string("storm-relative Helicity (0.5km layer)")},  // 94
        {"FF", "  SR 0-2km", std::string("Storm Relative (low-level) wind")},  // 95
        {"FF", "  SR 4-6km", std::string("Storm Relative (mid-level) wind")},  // 96
        {"FF", " SR 9-11km", std::string("Storm Relative (anvil-level) wind")},  // 97
        {"  ", "     SWEAT", std::string("Severe WEAther Threat index")},  // 98
        {"FF", "    T1Gust", std::string("Thunderstorm gust potential - T1 method")},  // 99
        {"FF", "    T2Gust", std::string("Thunderstorm gust potential - T2 method")},  // 100
        {"TT", "        Tc", std::string("Convective Temperature (function of CCL)")},  // 101
        {"  ", "  TCTP~UNC", std::string("Tropical Cyclcone Tornado Parameter UNC")},  // 102
        {"  ", " Temp Base", std::string("Temperature Lifting Type")},  // 103
        {"TT", "       THI", std::string("Temperature Humidity Index")},  // 104
        {"  ", "        TI", std::string("Thompson Index")},  // 105
        {"  ", "  TQ Index", std::string("Low-topped convection potential")},  // 106
        {"  ", "Tornado~TC", std::string("Tropical Cycle Tornado Potential (%)")},  // 107
        {"FX", "TransportM", std::string("Transport MEAN Wind (mixing layer)")},  // 108
        {"FX", "TransportP", std::string("Transport PEAK Wind (mixing layer)")},  // 109
        {"HT", "  TROP Lvl", std::string("First tropopause level")},  // 110
        {"  ", "        TT", std::string("Total Totals index")},  // 111
        {"NU", "Vent Index", std::string("Ventilation Index")},  // 112
        {"  ", "VirtTmpCor", std::string("Virtual Temperature Correction")},  // 113
        {"  ", " VGP 0-xkm", std::string("Vorticity Generation Parameter")},  // 114
        {"  ", "        VT", std::string("Vertical Totals index")},  // 115
        {"  ", "       VTP", std::string("Violent Tornado Parameter")},  // 116
        {"FT", "     Water", std::string("Total precipitable water of column")},  // 117
        {"  ", "Waterspout1", std::string("Charleston Waterspout Index")},  // 118
        {"  ", "Waterspout2", std::string("Szilagyi Waterspout Index (SWI)")},  // 119
        {"  ", "Waterspout3", std::string("Key West Waterspout Probability Estimate")},  // 120
        {"HT", "   WBZ Hgt", std::string("Wet-Bulb Zero Height")},  // 121
        {"HU", "       WCD", std::string("Warm Cloud Depth")},  // 122
        {"TT", "Wind-Chill", std::string("Wind-Chill index")},  // 123
        {"FF", "    WindEX", std::string("Microburst gust potential")},  // 124
        {"  ", "      WMSI", std::string("Wet Microburst Severity Index")},  // 125

    };
}

// Trimming keeps the alignment blanks out of the comparison, and upper case puts "s-rH 0-3km"
// among the other names in S instead of after every capital letter. Blanks and signs inside the
// name still count: "CAPE total" comes before "CAPE+ only", and that before "CAPE..Hail", because
// a blank sorts before a plus sign and a plus sign before a full stop.
std::string SortKey(const std::string& label) { return vb::UCase(vb::Trim(label)); }

}  // namespace

// Works in two passes over the user scalars, one to count and one to fill, because the arrays get
// their final size before anything is written. Earlier contents of c are replaced, the rows of
// both chosen columns included.
void MakeCatalog(ParameterCatalogue& c) {
    // Starts from the fixed entries and adds one for each of the six scalar slots with a name.
    // With names in slots 1 and 4 only, n becomes 127.
    long n = kFixedCatalogueEntries;
    for (long k = 1; k <= 6; ++k)
        if (!Snd.ScalarName(k).empty()) ++n;
    // Entries are numbered from 1 to n, and element 0 is left unused here. New arrays also clear
    // what an earlier call left, so the cells not written below start empty.
    c.ChoiceLabels = vb::Array<std::string>(n);
    c.ChoiceGroups = vb::Array<std::string>(n);
    // The second bound of 4 gives the row its columns 0 to 4. Only column 2, the description, is
    // filled here; label and group have arrays of their own.
    c.ChoiceRows = vb::Array2<std::string>(n, 4);
    // Both column tables get room for n rows, as many as the catalogue has entries, although they
    // start with none in use.
    c.Column1Rows = vb::Array2<std::string>(n, 4);
    c.Column2Rows = vb::Array2<std::string>(n, 4);
    // The row last written. It is raised before each write, so the first entry lands in row 1, and
    // it runs on from the fixed entries into the user scalars.
    long i = 0;
    // The table is built anew from the unit word on each call, so a change of pressure unit shows
    // in the descriptions the next time the catalogue is made.
    for (const Entry& e : FixedEntries(Pgm.PressureUnits_s)) {
        ++i;
        c.ChoiceGroups(i) = e.group;
        c.ChoiceLabels(i) = e.label;
        c.ChoiceRows(i, 2) = e.description;
    }
    // The same slots and the same test for an empty name as in the count above. The two must stay
    // alike: if this loop accepted a name the count had left out, i would run past n.
    for (long k = 1; k <= 6; ++k) {
        const std::string& name = Snd.ScalarName(k);
        // An unnamed slot takes no row, so no hole is left: names in slots 1 and 4 fill rows 126
        // and 127.
        if (name.empty()) continue;
        ++i;
        // Two blanks are the group the fixed table gives to entries such as "Boyden" or "BRN". The
        // label built next is padded on the left to the same ten characters as the fixed ones: a
        // name of four letters gets six blanks in front.
        c.ChoiceGroups(i) = "  ";
        // A longer name (never from the readers) keeps its first ten characters.
        c.ChoiceLabels(i) = name.size() >= 10 ? name.substr(0, 10) : std::string(10 - name.size(), ' ') + name;
        // The scalar's unit stands where the fixed entries have their description.
        c.ChoiceRows(i, 2) = Snd.ScalarUnit(k);
    }
    // Without a user scalar the table's own order is kept. With one, the rows from 9 on are sorted
    // so that the scalar stands among the parameters by name and not at the end.
    if (n > kFixedCatalogueEntries) {
        // Entries 1 to 8, from the blank line to the lapse rate, stay at the head of the list. For
        // each place a the inner loop swaps in any later row with a smaller key, so after it place
        // a holds the smallest key left. At most 131 rows come here, which makes 7626 comparisons,
        // few enough for this simple method.
        for (long a = 9; a <= n; ++a)
            for (long b = a; b <= n; ++b)
                if (SortKey(c.ChoiceLabels(b)) < SortKey(c.ChoiceLabels(a))) {
                    // Group, label and description move together, or a label would end up beside
                    // another entry's text. The other columns of the row are still empty and need
                    // no swap; a column filled before the sort would have to be swapped here as
                    // well.
                    std::swap(c.ChoiceGroups(a), c.ChoiceGroups(b));
                    std::swap(c.ChoiceLabels(a), c.ChoiceLabels(b));
                    std::swap(c.ChoiceRows(a, 2), c.ChoiceRows(b, 2));
                }
    }
    // The count is at most 131, the 125 fixed entries and six scalars, so the narrowing to 16 bits
    // loses nothing.
    c.ChoiceCount = static_cast<int16_t>(n);
    // Nothing is chosen yet. The counts, not the sizes of the column arrays, say how many rows are
    // in use.
    c.Column1Count = c.Column2Count = 0;
}

}  // namespace velt
