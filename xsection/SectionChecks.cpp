/*
 * Checks a newly loaded sounding against the section being built and keeps the create dialog's
 * list, hour boxes and buttons in step with it. The functions share the globals Snd (the current
 * sounding), Section (the rows taken so far), XDialog (the dialog's state) and Words.MSG, where
 * the checks leave their outcome. Section counts soundings from 1 but the dialog's boxes count
 * from 0, so sounding n belongs to Text3[n - 1]. SourceHasDates sets Section.DTGfromInfo, which
 * CheckAndSave needs before it looks for a time in the information line.
 */
#include "xsection/SectionChecks.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/StationLookup.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CreateSection.h"
#include "xsection/DatasetSaver.h"
#include "xsection/SectionComposite.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

std::string RowText() { return Snd.VELTNAME + "  //  " + Snd.VELTINFO; }

// The match is exact, with no tolerance. The hemispheres count too, since 35 north and 35 south
// carry the same number.
bool SamePlace(long i) {
    const SectionWords& x = Section;
    return static_cast<float>(Snd.LatDM) == x.LatX(i) && static_cast<float>(Snd.LonDM) == x.LonX(i) &&
           Snd.LatHem == x.LatHemX(i) && Snd.LonHem == x.LonHemX(i);
}

// The kinds whose soundings carry their own date-times.
bool DatedKind(const std::string& form) {
    // These names must match in full and in case. The Sodar kinds match by their first five
    // characters, the radiometric ones anywhere in the name and in either case.
    for (const char* kind : {"BUFKIT", "FSL", "Lidar", "ACTA", "DeTect", "FCST", "Mitsubishi", "RemTech", "CASIC",
                             "German", "ECMWF Winds", "Tower", "LAP", "Leosphere/FIXED.csv", "Scintec",
                             "NASA wind profiler"})
        if (form == kind) return true;
    return vb::Left(form, 5) == "Sodar" || vb::InStr(vb::UCase(form), "RADIOMETRIC") > 0;
}

// The number at the start of an hour box; text without a number counts as 0.
double HourValue(int k) {
    if (k < 0 || k >= static_cast<int>(XDialog.Text3.size())) return 0;
    return vb::Val(XDialog.Text3[static_cast<std::size_t>(k)]);
}
// Needed beside HourValue, which is content with a leading number: "3 h" is 3 there but no number
// here. A row without a box is no number either, so CheckAndSave refuses it.
bool HourIsNumber(int k) {
    return k >= 0 && k < static_cast<int>(XDialog.Text3.size()) &&
           vb::IsNumeric(vb::Trim(XDialog.Text3[static_cast<std::size_t>(k)]));
}

// The last visible list row: the list shows 19 rows, 20 when the section is that small.
int LastVisibleRow(int first) {
    // A first row of 0 gives 18 in a section of 60 and 19 in one of 20. Near the end the result
    // stops at the last row: 50 in a section of 60 gives 59.
    const int last = first + (Section.MaxSoundings <= 20 ? 19 : 18);
    return std::min(last, Section.MaxSoundings - 1);
}

// The station number a sounding without a position still names: its WMO number, or the five
// digits a listing's title begins with ("72357 OUN Norman Observations at 12Z 22 May 2011").
std::string NamedStation() {
    const std::string wmo = vb::Trim(Snd.WMO_s);
    // A WMO text that is not a number is passed over, and the title is tried instead.
    if (!wmo.empty() && vb::IsNumeric(wmo)) return wmo;
    const std::string info = vb::Trim(Snd.VELTINFO);
    const std::string first = info.substr(0, info.find(' '));
    const bool digits =
        first.size() == 5 && std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? first : std::string();
}

// The position of that station in the station list; false when it names none the list holds
// (or the list cannot be read). Only the position is taken: the sounding's own elevation and
// information line stay.
bool PlaceOfListedStation() {
    const std::string number = NamedStation();
    if (number.empty()) return false;
    std::optional<StationRecord> found;
    // A runtime error from the lookup counts as no position, so CoordZeroCheck refuses the
    // sounding instead of the load breaking off. Snd is not changed until a station is found.
    try {
        found = FindStationNumbered(number);
    } catch (const vb::RuntimeError&) {
        return false;
    }
    if (!found) return false;
    Snd.LatDM = found->lat;
    Snd.LatHem = found->latHem;
    Snd.LonDM = found->lon;
    Snd.LonHem = found->lonHem;
    ConvertCoord2();
    LogCheck("CrossSectionX:CoordZeroCheck:100  station " + number);
    return true;
}

}  // namespace

void CoordZeroCheck() {
    Words.MSG.clear();
    if (Section.Method == section::Time || Modes.MergeMode) return;
    // The station lookup stands last in the condition because it writes into Snd: it runs only for
    // a sounding without a position, and its success lets that sounding pass.
    if (Snd.LatDM == 0 && Snd.LonDM == 0 && Snd.LatHem.empty() && Snd.LonHem.empty() && !PlaceOfListedStation()) {
        SectionBox(Snd.VELTNAME + " has no coordinates and can not be used.", st::OKOnly | st::Exclamation, " Warning . . .");
        Words.MSG = "ERROR";
    }
}

void CoordCheck() {
    if (Modes.MergeMode) return;
    SectionWords& x = Section;
    if (x.Method == section::Distance) {
        // The waiver returns before MSG is cleared, so an outcome already there stays.
        if (XDialog.CoordWaiver == 1) return;
        Words.MSG.clear();
        for (long i = 1; i <= x.iSetX; ++i) {
            if (!SamePlace(i)) continue;
            // The answer is not read: OK and Cancel both refuse the sounding.
            SectionBox(RowText() + "  does not have unique coordinates." + std::string(vb::CrLf2) +
                           "Select a different sounding with unique Lat/Long coordinates.",
                       st::OKCancel, "Warning . . .");
            Words.MSG = "ERROR";
            return;
        }
        return;
    }
    if (x.Method != section::Time) return;
    Words.MSG.clear();
    x.xLat = static_cast<float>(Snd.LatDM);
    x.xLon = static_cast<float>(Snd.LonDM);
    for (long i = 1; i <= x.iSetX; ++i) {
        // The first row at another place decides and ends the loop. A quick time-height section
        // refuses outright; otherwise the user is asked, and a Yes is kept in CoordAccepted so
        // that later soundings pass without the question.
        if (SamePlace(i)) continue;
        if (x.QuickTimeHeight) {
            SectionBox(RowText() + "  has different coordinates." + std::string(vb::CrLf2) +
                           "This data can not be used for time-height diagrams.",
                       st::OKCancel, "Warning . . .");
            Words.MSG = "ERROR";
        } else if (!XDialog.CoordAccepted) {
            LogCheck("CrossSectionX:CoordCheck:100  i =" + vb::Str(i));
            LogCheck("CrossSectionX:CoordCheck:200  xLat =" + vb::Str(x.xLat));
            LogCheck("CrossSectionX:CoordCheck:300  LatX =" + vb::Str(x.LatX(i)));
            const int answer = SectionBox(RowText() + "  has different coordinates." + std::string(vb::CrLf2) +
                                              "These soundings should have identical Lat/Long coordinates." +
                                              std::string(vb::CrLf2) +
                                              "However, select YES to use this data, or NO to skip this sounding.",
                                          st::YesNo, "Warning . . .");
            if (answer == platform::answer::Yes) XDialog.CoordAccepted = true;
            else Words.MSG = "ABORT";
        }
        return;
    }
}

void AddSoundingToList() {
    CrossSectionXModel& d = XDialog;
    d.List1.push_back(RowText());
    // The new sounding is number n, so iSetX must already count it when this is called.
    const long n = Section.iSetX;
    if (Section.Method == section::Time && n >= 1 && n <= static_cast<long>(d.Text3.size()))
        d.Text3[static_cast<std::size_t>(n - 1)] = std::to_string(Section.HourX(n));
    d.Label4.Visible = true;
    d.Label4.Caption = "Soundings loaded:" + vb::Str(n);
}

bool SourceHasDates() {
    bool dated = false;
    if (!Snd.SoundingDTG2.empty()) {
        dated = true;
        // The text is added only when the line has neither label, so a line that shows its own
        // date is not given a second one.
        if (vb::InStr(Snd.VELTINFO, "DTG: ") == 0 && vb::InStr(Snd.VELTINFO, "Date/Time: ") == 0)
            Snd.VELTINFO += " // " + Snd.SoundingDTG2;
    } else {
        dated = DatedKind(Snd.DataForm_s);
    }
    if (dated) Section.DTGfromInfo = -1;
    return dated;
}

void TimeDist() {
    if (Modes.MergeMode || Section.AutoTimeSection) return;
    CrossSectionXModel& d = XDialog;
    // Runs whatever the method, because it also extends VELTINFO and sets DTGfromInfo. Placed
    // behind the Distance test it could be skipped.
    const bool dated = SourceHasDates();
    if (dated || Section.Method == section::Distance || Section.DTGfound) {
        d.SSFrame2.Visible = d.cmdToggle.Visible = d.Line1.Visible = false;
        d.List1Width = kListWidthWithoutHours;
        return;
    }
    d.SSFrame2.Visible = d.cmdToggle.Visible = d.Line1.Visible = true;
    d.List1Width = kListWidthWithHours;
    for (long i = 1; i <= Section.iSetX && i <= static_cast<long>(d.Text3.size()); ++i) {
        d.Text3Visible[static_cast<std::size_t>(i - 1)] = true;
        d.Text3[static_cast<std::size_t>(i - 1)] = std::to_string(Section.HourX(i));
    }
}

void AlignHourBoxes() {
    if (Section.Method == section::Distance) return;
    CrossSectionXModel& d = XDialog;
    const int first = d.TopIndex;
    const int last = LastVisibleRow(first);
    const int boxes = static_cast<int>(d.Text3.size());
    // The boxes are hidden first and then shown for the visible rows; otherwise, after scrolling,
    // a box of the former rows would stay on view beside a wrong one.
    for (int k = 0; k < Section.iSetX && k < boxes; ++k) d.Text3Visible[static_cast<std::size_t>(k)] = false;
    for (int k = first, row = 1; k <= last && k < boxes; ++k, ++row) {
        d.Text3Visible[static_cast<std::size_t>(k)] = true;
        d.Text3Top[static_cast<std::size_t>(k)] = row * kListRowTwips;
    }
}

void Text3_KeyDown(int k, int keyCode) {
    CrossSectionXModel& d = XDialog;
    // Boxes count from 0, so the last one is iSetX - 1. The list scrolls by one row when the
    // target lies outside the visible rows, and the focus moves after the boxes are realigned.
    if (keyCode == 40 && k < Section.iSetX - 1) {
        if (k + 1 > LastVisibleRow(d.TopIndex)) {
            d.TopIndex += 1;
            AlignHourBoxes();
        }
        d.FocusedHourBox = k + 1;
    } else if (keyCode == 38 && k > 0) {
        if (k - 1 < d.TopIndex) {
            d.TopIndex -= 1;
            AlignHourBoxes();
        }
        d.FocusedHourBox = k - 1;
    }
}

void Text3_LostFocus(int k) {
    if (k != 0 && k != 1) return;
    CrossSectionXModel& d = XDialog;
    const double a = HourValue(0), b = HourValue(1);
    // Equal or falling first hours give no usable step, so the later boxes keep their text.
    if (!(a < b)) return;
    const double step = b - a;
    const int rows = static_cast<int>(d.List1.size());
    // The first two hours set the step for the rest: 6 and 9 fill in 12, 15, 18 and so on. A box
    // is computed from the text of the one before it, so the loop must run upwards. Hours typed
    // further down are overwritten.
    for (int i = 2; i <= rows - 1 && i < static_cast<int>(d.Text3.size()); ++i)
        d.Text3[static_cast<std::size_t>(i)] = vb::CStr(HourValue(i - 1) + step);
}

void CheckAndSave() {
    WHATSUB("CheckAndSave");
    Words.MSG.clear();
    SectionWords& x = Section;
    CrossSectionXModel& d = XDialog;
    if (x.iSetX > 20) d.ProgressBar1.Visible = true;
    if (x.iSetX > 0) d.ProgressMax = x.iSetX;

    // The date-time test of the information line loaded last: a time written hh:mm:ss.
    const std::string& info = Snd.VELTINFO;
    if (!info.empty() && x.DTGfromInfo) {
        // p is moved to the label's last character, so that the search from p + 1 does not take
        // the label's own colon for one of the time's. In "DTG: 12:30:45" p becomes 5, the colons
        // are at 8 and 11, and the distance of 3 means two digits between them. Without a second
        // colon c2 is 0 and the test fails.
        long p = vb::InStr(info, "DTG: ");
        if (p > 0) p += 4;
        else if ((p = vb::InStr(info, "Time: ")) > 0) p += 5;
        if (p > 0) {
            const long c1 = vb::InStr(p + 1, info, ":");
            const long c2 = c1 > 0 ? vb::InStr(c1 + 1, info, ":") : 0;
            if (c1 > 0 && c2 - c1 == 3) x.DTGfound = -1;
        }
    }

    // The hours: the first may be 0, each following one strictly greater than the one before.
    if (!x.DTGfound && x.Method == section::Time && vb::InStr(vb::UCase(Snd.DataForm_s), "RADIOMETRIC") == 0) {
        // A pass tests the pair i - 1 and i, so a single sounding is not checked at all. Hours 0,
        // 3, 6 pass, while 0, 3, 3 stop at i = 2 before anything is saved. Only the first hour
        // needs the sign test, as the rising order keeps the others above it.
        for (int i = 1; i <= x.iSetX - 1; ++i) {
            if (!x.AppendMode) d.ProgressValue = i;
            const double a = HourValue(0), p = HourValue(i - 1), q = HourValue(i);
            if (a < 0 || p >= q || !HourIsNumber(i - 1) || !HourIsNumber(i)) {
                SectionBox(d.TimeUnits + " values must consecutively increase using positive numbers." +
                               std::string(vb::CrLf2) +
                               "Manually enter 'hour' values in the column to the right of the sounding list.",
                           st::OKOnly | st::Exclamation, "Cross-Section DataSet");
                Words.MSG = "NoExit";
                return;
            }
        }
    }
    d.ProcessSSPanel1 = Snd.DataForm_s;
    if (Modes.MergeMode) {
        // Save makes the composite of the merge files instead of a dataset.
        CrossSection_MakeMergedSounding(x.iSetX);
        d.ProgressBar1.Visible = false;
        return;
    }
    std::string quickHeader;
    SaveDataSet(quickHeader);
    d.ProgressBar1.Visible = false;
}

void QuickStart() {
    SectionWords& x = Section;
    // The option is set before its click procedure, and the selection fields before
    // cmdStart_Click, so that both find the values in place when they run.
    XDialog.ChosenOption = 2;
    SSOption2_Click();
    x.Method = std::string(section::Time);
    x.LoaderHint_s = "Known";
    Modes.XSAutoBuild = -1;
    XDialog.QuickRun = true;
    x.SelectValue1 = 1;
    x.SelectValue2 = 1;
    x.SelectMode = "every";
    cmdStart_Click();
    // Set once more so that it is on after the start, whatever cmdStart_Click did to it. QuickRun
    // and the loader hint hold for this run alone and are reset.
    Modes.XSAutoBuild = -1;
    XDialog.QuickRun = false;
    x.LoaderHint_s.clear();
}

void DisableListButtons() {
    CrossSectionXModel& d = XDialog;
    d.cmdDelete.Enabled = d.cmdUp.Enabled = d.cmdDown.Enabled = d.cmdRemove.Enabled = false;
}

void EnableListButtons() {
    CrossSectionXModel& d = XDialog;
    d.cmdDelete.Enabled = d.cmdUp.Enabled = d.cmdDown.Enabled = d.cmdRemove.Enabled = true;
}

}  // namespace velt
