// The parameter report's block of significant levels and the first share of its indices.
#include <string>

#include "analysis/LowLevelWinds.h"
#include "analysis/ProfileLookups.h"
#include "core/DiagnosticLog.h"
#include "core/Vb.h"
#include "output/export/DumpOptions.h"
#include "output/export/ReportItems.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

using namespace report;

namespace {

// The form decides which values follow the height: A adds the pressure, B the pressure and the
// temperature, C nothing. In the spreadsheet that makes two, three or one cells.
enum class Form { A, B, C };

// A level item: height, pressure and (form B) the level's temperature, always in deg C.
struct LevelItem {
    // The label opens the text line; the word below names the spreadsheet columns, with a unit
    // added to it.
    const char* label;
    const char* word;
    bool present;
    double height;
    // Tells ReportedHeight which reference the height already has, and so whether the station
    // elevation must be added or taken off.
    bool aboveGround;
    double pressure;  // mb, written as a whole number
    double temp;
    Form form;
};

void WriteLevel(const LevelItem& l) {
    const ReportUnits& u = DumpList.Units;
    const std::string word = l.word;
    Item item(l.label);
    // An absent level still writes its values as -999, so the line keeps its fields and the row
    // its columns.
    item.value(l.present ? ReportCell(ReportedHeight(l.height, l.aboveGround)) : ReportCell(kCellMissing),
               word + u.heightHeader);
    item.unit(u.height);
    if (l.form != Form::C) {
        item.value(l.present ? ReportCell(long{vb::CLng(l.pressure)}) : ReportCell(kCellMissing),
                   word + u.pressureHeader);
        // In form B a temperature follows, so the pressure unit needs a blank after it.
        item.unit(l.form == Form::B ? u.pressureBlank : u.pressure);
    }
    if (l.form == Form::B) {
        // The temperature can be missing although the level is present, as when MplTemp finds
        // none. The column name has a fixed "(C)" because the temperature option is not applied
        // here.
        item.value(Rounded(l.temp, 1, !l.present || l.temp == kCellMissing), word + " (C)");
        item.unit("\xb0" "C");
    }
    item.end();
}

// The temperature of the profile at the maximum parcel level, -999 where it does not reach.
double MplTemp(int16_t mplPrs) {
    // A pressure of 0 stands for no level and must not reach the profile lookup.
    if (mplPrs == 0) return kCellMissing;
    const double t = GetTEMP(mplPrs, quantity::Temperature, 0);
    // The lookup has its own missing marker, which is changed here to the -999 that WriteLevel
    // tests for.
    return t == kMissingTemp ? kCellMissing : t;
}

// A temperature item in the report's unit; a missing value leaves the unit field empty.
void TempItem(const char* label, const std::string& column, double celsius, bool missing) {
    const ReportUnits& u = DumpList.Units;
    // Missing is settled before the conversion, so the marker stays -999 in a Fahrenheit report
    // too.
    Item(label).value(missing ? ReportCell(kCellMissing) : ReportCell(ReportedTemp(celsius)), column + u.tempHeader)
        .unit(missing ? "" : u.temp)
        .end();
}

void SpeedItem(const char* label, const std::string& column, double knots, bool missing) {
    const ReportUnits& u = DumpList.Units;
    // Unlike TempItem, the unit stays when the value is missing: the line then reads -999 with "
    // kts" or " m/s".
    Item(label).value(missing ? ReportCell(kCellMissing) : ReportCell(ReportedSpeed(knots)), column + u.windHeader)
        .unit(u.wind)
        .end();
}

void PlainItem(const char* label, const char* column, ReportCell value) {
    Item(label).value(std::move(value), column).end();
}

// A value whose missing marker the report writes as 0.
ReportCell ZeroWhenMissing(double x, int decimals, bool missing) {
    return missing ? ReportCell(0L) : ReportCell(vb::RoundAsFormatted(x, decimals));
}

// The transport wind as one text: its unit follows the height option, and a decimal comma of
// the regional settings becomes a point.
void TransportItem(const char* label, const char* column, const char* which, bool missing) {
    std::string text = "-999";
    if (!missing) {
        // The height option, not the wind option, picks the first argument: 2 for metres,
        // otherwise 1.
        text = TransportVector_s(Dump.DumpHeight_s == "M" ? 2 : 1, 1, which);
        for (char& c : text)
            if (c == ',') c = '.';
    }
    // The spreadsheet gets the vector as a text cell. In the text form label and vector are joined
    // into one field, so they are quoted together.
    if (Sheet()) StoreCell(text, column);
    else Item(label + text).end();
}

}  // namespace

void LevelItems() {
    LogCheck("DataDump:DataLister:200");
    const auto& a = Analysis;
    // CapeShoot leaves the top of the integration in CAPEtopPrs and no height when it finds no
    // maximum parcel level.
    const int16_t mplPrs = a.MPLhgt == 0 ? int16_t{0} : a.CAPEtopPrs;
    // The third entry of a row tests for presence, and the marker differs: 0 for most levels, -999
    // for the mixing height and the ceiling. The rows stand in report order; three of form A, six
    // of form B and one of form C make 25 cells.
    const LevelItem levels[] = {
        {"FRZG Lvl = ", "FRZG Lvl", a.FrzgPrs != 0, double(a.FrzgHgt), true, a.FrzgPrs, 0, Form::A},
        {"WBZ Hgt = ", "WBZ Hgt", a.WBZprs != 0, a.WBZhgt, false, a.WBZprs, 0, Form::A},
        {"cclEL = ", "cclEL", a.cclELhgt > 0, double(a.cclELhgt), true, a.cclELprs, a.cclELtemp, Form::B},
        {"lfcEL = ", "lfcEL", a.ELhgt > 0, double(a.ELhgt), true, a.ELprs, a.ELtemp, Form::B},
        {"LFC = ", "LFC", a.LFCprs != 0, double(a.LFChgt), true, a.LFCprs, a.LFCtemp, Form::B},
        {"CCL = ", "CCL", a.CCLprs != 0, double(a.CCLhgt), true, a.CCLprs, a.CCLtemp, Form::B},
        {"LCL = ", "LCL", a.LCLprs != 0, double(a.LCLhgt), false, a.LCLprs, a.LCLtemp, Form::B},
        {"MPL = ", "MPL", a.CAPEplus != 0 && mplPrs != 0, a.MPLhgt, true, double(mplPrs), 0, Form::B},
        {"Mixing Height = ", "Mixing Height", a.MixHgt != -999, double(a.MixHgt), false, a.MixPrs, 0, Form::A},
        {"Ceiling = ", "Ceiling", a.Ceiling != -999, double(a.Ceiling), true, 0, 0, Form::C},
    };
    // Each row is copied because the table is const and the temperature of the MPL row is still to
    // be filled in. The profile is searched only when that level is present.
    for (LevelItem l : levels) {
        // The word is turned into a std::string because == on two char pointers would compare
        // addresses, not text.
        if (std::string(l.word) == "MPL" && l.present) l.temp = MplTemp(mplPrs);
        WriteLevel(l);
    }
}

void IndexItemsFirst() {
    LogCheck("DataDump:DataLister:300");
    // The missing markers below differ from value to value (0, -999, 999.9, 9999), so a new item
    // must test for the one its own analysis value uses.
    const auto& a = Analysis;
    const ReportUnits& u = DumpList.Units;
    const bool metric = Dump.DumpHeight_s == "M";
    // DPT(1) is read only when the sounding has a level. The f suffix matters: a float holding
    // 999.9 is not equal to the double 999.9.
    TempItem("Surface Dewpoint Temperature = ", "Sfc Td", Snd.PresLvl > 0 ? Snd.DPT(1) : 0,
             Snd.PresLvl == 0 || Snd.DPT(1) == 999.9f);
    TempItem("850 Dewpoint Temperature = ", "850 Td", a.Td850, a.Td850 == 999.9f || a.Td850 == 0);
    // The conversion comes before the rounding: 1.234 in gives 3.13 cm, whereas rounding to 1.23
    // first would give 3.12.
    Item("Water = ")
        .value(Rounded(a.Water(0) * (metric ? kInchesToCm : 1), 2, Snd.PresLvl == 0), "Water" + u.waterHeader)
        .unit(u.water)
        .end();
    PlainItem("Waterspout1 = ", "Waterspout1", Rounded(a.WSpout1, 0, a.WSpout1 == -999));
    Item("Hail = ")
        .value(Rounded(a.HailVal * (metric ? kInchesToCm : 1), 2, a.HailVal == 0), "Hail" + u.waterHeader)
        .unit(u.water)
        .end();
    PlainItem("T1/T2Gust Direction = ", "T1/T2Gust Dir", long{a.T1GustDir});
    // A gust of 0 counts as no result and is reported as -999.
    SpeedItem("T1Gust = ", "T1Gust", a.T1Gust, a.T1Gust == 0);
    SpeedItem("T2Gust = ", "T2Gust", a.T2Gust, a.T2Gust == 0);
    TempItem("Surface DownRush Temperature = ", "Sfc DownRushTemp", a.DownRushT, a.DownRushT >= 9999);
    SpeedItem("WindEx = ", "WindEx", a.WindEXval, a.WindEXval == 0);
    // The index is reported only for a sounding with at least two pressure levels and one wind
    // level.
    PlainItem("Ventilation Index = ", "Vent Index",
              Rounded(a.VentIndexVal, 0, Snd.PresLvl < 2 || Snd.WindLvl < 1));
    // The direction alone decides whether the vector is missing; the text is then "-999" and no
    // vector is requested.
    TransportItem("Transport Mean Vector = ", "TransportM", "Mean", a.TransportDirM == -999);
    TransportItem("Transport Peak Vector = ", "TransportP", "Peak", a.TransportDirP == -999);
    PlainItem("MDPI = ", "MDPI", Rounded(a.MDPI, 1, a.MDPI == -999));
    // The marker 9999 is not passed on: a missing difference is written as -999, like the other
    // items here.
    PlainItem("LFC - LCL (m) = ", "LFC-LCL (m)", Rounded(a.LFCxLCL, 0, a.LFCxLCL == 9999));
    PlainItem("WMSI = ", "WMSI", Rounded(a.WMSI, 0, a.WMSI == -999));
    PlainItem("GOES HMI = ", "GOES HMI", Rounded(a.HMIval, 0, a.HMIval == -999));
    PlainItem("Delta Theta-e = ", "Delta Theta-e", Rounded(a.DeltaEPT, 1, a.DeltaEPT == 9999));
    PlainItem("500-700 mb lapse rate (C/km) = ", "500-700 mb lapserate (C/km)",
              Rounded(a.LR700500, 1, a.LR700500 == 9999));
    // These indices write 0 when they are missing: readers of the files count on it.
    PlainItem("SWEAT = ", "SWEAT", ZeroWhenMissing(a.SWEATval, 1, a.SWEATval == -999));
    // A TQ of 9999 is written as 0, so a reader of the report cannot tell a missing index from a
    // true 0.
    PlainItem("TQ Index = ", "TQ Index", ZeroWhenMissing(a.TQ, 1, a.TQ == 9999));
    PlainItem("CAP = ", "CAP", ZeroWhenMissing(a.CAPval, 1, a.CAPval == -999));
    PlainItem("Supercell Composite Parameter (SCP) = ", "Supercell Composite Parameter (SCP)",
              ZeroWhenMissing(a.SCP, 1, a.SCP == 0));
    PlainItem("STP - Significant Tornado Parameter = ", "STP - Significant Tornado Parameter",
              ZeroWhenMissing(a.STP, 1, a.STP == -999));
    PlainItem("SHIP - Significant Hail Parameter = ", "SHIP - Significant Hail Parameter",
              ZeroWhenMissing(a.SHIP, 1, a.SHIP == -999));
    PlainItem("Craven = ", "Craven", ZeroWhenMissing(a.CravenIdx, 0, a.CravenIdx == 0));
    // Whether a wind speed is missing is read from the direction of the same level: 999 there
    // makes the speed -999, whatever the speed variable holds.
    SpeedItem("850 wind speed = ", "850 wind", a.Spd850, a.Dir850 == 999);
    SpeedItem("500 wind speed = ", "500 wind", a.Spd500, a.Dir500 == 999);
    SpeedItem("200 wind speed = ", "200 wind", a.Spd200, a.Dir200 == 999);
}

}  // namespace velt
