#pragma once
// The header groups of a coded TEMP or PILOT message: the unit of its wind speeds, the WMO
// number of a land station, and the call sign, time and position of ship, land-mobile and
// dropsonde reports. They read the part lists (sounding/CodedParts.h) and write the station
// header of the current sounding.

#include <string>

namespace velt {

// The observation date text of a day-hour text YYGG and the day of month (the first two
// digits, less 50 above 50, the 50 marking knots). Without the program's month-and-year option
// the text is day "/" hour "00Z" ("5512" and "0512" give "05/1200Z"); with it the month and
// year are those the message gave (Coded.ObsDateFlag -1: ObsMonth, ObsYear), else those of the
// data file's last change, in the form of the program's DTG setting: 1 "12Z 05 June 2019",
// 2 "19060512", any other " 2019060512" (the year with its leading blank).
struct CodedDate {
    std::string text;
    int day = 0;
};
CodedDate DaterMaker(const std::string& dayHour);

// The month and year of the last change of the coded data file (0 when it cannot be read).
struct MonthYear {
    int month = 0, year = 0;
};
MonthYear DataFileMonthYear();

// MpsFlag: 1 when the day of the date group is given without the 50 that marks knots. Every
// family is read (the date group follows the call sign in ship and land-mobile reports). A
// message of fewer than four groups leaves the unit as it was.
void KnotsCheck();
// The station number of a land report into WMO_s (leading zeros dropped); true when it is
// above 0. No identifier among the first three groups marks the elevation unknown.
bool GetWMO();
void ShipData();
void MobilData();
void DropSondeData();

}  // namespace velt
