/*
 * Fills the shared mountain block (Snd.MtnData and MtnFlag) by scanning the station list from
 * front to back, or by reading through a RAW file up to its mountain lines. Both sources are read
 * strictly in sequence, so each header or record must be consumed whole before the next value
 * means anything. Mountain clears the block and raises MtnFlag(2) only on a match. MountainLocal
 * relies on that: it saves the block, searches under the local station number and puts the values
 * back when nothing is found or the user declines. Outcomes travel in Words.MSG, which also
 * selects the mode of LoadRAWmountain.
 */
#include "sounding/MountainParameters.h"

#include <array>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt {

namespace {

namespace st = platform::style;

// Items read before the layout is known; the last of them, header[17], decides whether a notes
// section follows.
constexpr long kHeaderItems = 18;
// Ends the list only where a station number is expected; the same value inside a record is plain
// data.
constexpr double kEndOfList = 99999;
constexpr int kLocalMountainHelpTopic = 1670;
// A single byte, the degree sign in Latin-1 and Windows-1252, not a UTF-8 sequence.
constexpr const char* kDegreeSign = "\xB0";

std::string Crlf2() { return std::string(vb::CrLf2); }

void FileMessage(const std::string& title, const std::string& problem) {
    Words.MSG = "error";
    platform::CurrentPrompts().MsgBox("There is a problem with the VELT.MTN mountain parameter file.  " + problem +
                                          Crlf2() + "The VELT.MTN file is located here > " + Crlf2() + Paths.DriveP,
                                      st::Exclamation, title);
}

void ProblemMessage() {
    FileMessage("VELT Mountain file problem",
                "Reload original file from the distribution CD, or correct the problem, or contact NIV for "
                "assistance.");
}

void AlteredFormatMessage() {
    FileMessage("Mountain data file problem", "The format has been altered.  Contact NIV for assistance.");
}

// Reads the header; false (after its message) when the file is not a mountain list. English
// units tell whether heights are feet and widths nautical miles.
bool ReadMountainHeader(vb::ItemReader& in, bool& english) {
    std::array<std::string, kHeaderItems> header;
    for (auto& item : header) item = in.readString();
    if (vb::InStr(header[0], "VELT MOUNTAIN") == 0) {
        ProblemMessage();
        return false;
    }
    english = true;
    // Without a "NOTE:" item the list is taken as English and its first record follows at once, so
    // nothing more may be read here.
    if (vb::Left(header[kHeaderItems - 1], 5) != "NOTE:") return true;
    in.skipItem();
    in.skipItem();
    std::string unitItem = in.readString();
    // One layout has extra items here: when this one starts with "loaded", the unit item stands
    // three items further on.
    if (vb::Left(unitItem, 6) == "loaded") {
        in.skipItem();
        in.skipItem();
        unitItem = in.readString();
    }
    english = vb::Mid(unitItem, 10, 4) == "feet";
    // The rule must be the last item before the records; finding it proves that the next read
    // starts at a station number.
    const std::string rule = in.readString();
    LogCheck("LoadSave:Mountain:500  A$ = " + rule);
    if (vb::Left(rule, 5) != "=====") {
        AlteredFormatMessage();
        return false;
    }
    return true;
}

void MountainHelp(platform::MessageBoxRequest& box) {
    box.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
    box.helpContext = kLocalMountainHelpTopic;
}

// The values found, for the user to confirm. They are held in feet and nautical miles
// whatever the file's units, and are labelled so.
std::string LocalMountainText() {
    const MountainData& d = Snd.MtnData;
    // vb::Str puts a blank before a number that is not negative, hence no space after the equals
    // signs.
    auto line = [](const std::string& suffix, int16_t height, float width, int16_t axis) {
        return "Height" + suffix + " =" + vb::Str(height) + " ft" + "      Mid-Width" + suffix + " =" + vb::Str(width) +
               " nm" + "      Axis" + suffix + " =" + vb::Str(axis) + kDegreeSign;
    };
    std::string text = "The following Local Mountain parameters were found ..." + Crlf2();
    if (Snd.MtnFlag(1) == 2)
        text += line("_1", d.Height1, d.HalfWidth1, d.Axis1) + Crlf2() + line("_2", d.Height2, d.HalfWidth2, d.Axis2);
    else
        text += line("", d.Height1, d.HalfWidth1, d.Axis1);
    return text + Crlf2() + "Do you want to apply these parameters?";
}

}  // namespace

// When nothing is found MtnFlag(1) keeps its old count, so callers must test MtnFlag(2) for
// success.
void Mountain() {
    // The caller is named, so this procedure does not rename itself.
    LogCheck("LoadSave:Mountain:100  from-F " + Proc.WhatForm);
    LogCheck("LoadSave:Mountain:101  from-S " + Proc.WhatSub);
    // Cleared before the empty-station return, so a sounding without a number does not keep the
    // ridges of the previous one.
    Snd.MtnData = {};
    Snd.MtnFlag(2) = 0;
    Words.MSG.clear();
    if (Snd.WMO_s.empty()) return;

    vb::ItemReader in;
    try {
        in = vb::ItemReader::FromFile(Paths.DriveP + std::string(kMountainFileName));
    } catch (const vb::RuntimeError&) {
        return;  // the start-up check reports a missing list
    }
    try {
        bool english = true;
        if (!ReadMountainHeader(in, english)) return;
        LogCheck("LoadSave:Mountain:600  WMO$ = " + Snd.WMO_s);
        // Stations are compared as numbers, so leading zeros do not matter: "03772" finds 3772,
        // and the local "00000" finds a record numbered 0.
        const double wanted = vb::Val(Snd.WMO_s);
        for (;;) {
            const double station = in.readDouble();
            if (station == kEndOfList) return;
            LogCheck("LoadSave:Mountain:800  test =" + vb::Str(station));
            // All seven values are read even for another station, since only that brings the
            // reader to the next station number.
            std::array<double, 7> v{};
            for (double& x : v) x = in.readDouble();
            if (station != wanted) continue;

            // Converted before rounding: at 0.3048 m to the foot, 305 m gives 1000.66 and is
            // stored as 1001 ft. The axes, v[2] and v[6], are degrees in either unit system and
            // stay as read.
            if (!english) {
                v[0] /= kFeetToMetres;
                v[4] /= kFeetToMetres;
                v[1] /= kNauticalMilesToKm;
                v[5] /= kNauticalMilesToKm;
                v[3] /= kNauticalMilesToKm;
            }
            // Built apart and assigned whole, so an error in a conversion leaves the cleared
            // values instead of half a record.
            MountainData d;
            d.Height1 = vb::CInt(v[0]);
            d.HalfWidth1 = vb::CSng(v[1]);
            d.Axis1 = vb::CInt(v[2]);
            d.Distance = vb::CSng(v[3]);
            d.Height2 = vb::CInt(v[4]);
            d.HalfWidth2 = vb::CSng(v[5]);
            d.Axis2 = vb::CInt(v[6]);
            Snd.MtnData = d;
            // A distance above 0 marks a second ridge; with 0 the record counts as one ridge,
            // whatever its second height says.
            Snd.MtnFlag(1) = d.Distance > 0 ? 2 : 1;
            Snd.MtnFlag(2) = 1;
            Words.OtherMSG = english ? "English" : "Metric";
            return;
        }
    } catch (const vb::RuntimeError&) {
        // A damaged record, or a list without its closing 99999 record.
        ProblemMessage();
    }
}

void MountainLocal(const std::string& option) {
    WHATSUB("MountainLocal");
    const bool ask = option.empty();
    // Only the asking form stops here; a call with an option looks the record up again even when
    // it is already applied.
    if (ask && Snd.LocalMountainFlag) {
        platform::MessageBoxRequest box;
        box.text = "Your Local Mountain parameters are already loaded." + Crlf2() +
                   "Reload your sounding data file to restore original values.";
        box.style = st::Information | st::HelpButton;
        box.title = "Local Mountain";
        MountainHelp(box);
        platform::CurrentPrompts().MsgBox(box);
        return;
    }

    const std::string keptStation = Snd.WMO_s;
    const MountainData keptData = Snd.MtnData;
    const int16_t keptCount = Snd.MtnFlag(1);
    const int16_t keptLoaded = Snd.MtnFlag(2);
    // Mountain takes its search key from WMO_s, so the local number stands in for the real station
    // during the call.
    Snd.WMO_s = std::string(kLocalMountainStation);
    Words.OtherMSG.clear();
    Snd.MtnFlag(2) = 0;
    Mountain();

    // A damaged or absent list also ends here, and "none" replaces the "error" Mountain may have
    // left. MtnFlag(1) needs no restoring, because Mountain changes it only on a match.
    if (Snd.MtnFlag(2) == 0) {
        Words.MSG = "none";
        Snd.WMO_s = keptStation;
        Snd.MtnData = keptData;
        Snd.MtnFlag(2) = keptLoaded;
        if (ask) {
            platform::MessageBoxRequest box;
            box.text = "No Local Mountain data could be found in the VELT.MTN file." + Crlf2() +
                       "This file can be altered with a Text Editor or by using the EDIT Menu's 'Edit Mountain "
                       "Parameter File' option.";
            box.style = st::Information | st::HelpButton;
            box.title = "VELT Local Mountain";
            MountainHelp(box);
            platform::CurrentPrompts().MsgBox(box);
        }
        Snd.LocalMountainFlag = 0;
        return;
    }

    Words.MSG = "data";
    // Preset so that the silent form, which shows no box, takes the same branch as a confirmed
    // one.
    int reply = platform::answer::Yes;
    if (ask) {
        platform::MessageBoxRequest box;
        box.text = LocalMountainText();
        box.style = st::YesNo | st::Question | st::HelpButton;
        box.title = "Local Mountain";
        MountainHelp(box);
        reply = platform::CurrentPrompts().MsgBox(box);
    }
    if (reply == platform::answer::Yes) {
        Words.MSG = "yes";
        Snd.LocalMountainFlag = -1;
    } else {
        Words.MSG = "no";
        Snd.LocalMountainFlag = 0;
        // Mountain has already overwritten the block with the local values shown in the question,
        // so declining must put the earlier ones back.
        Snd.MtnData = keptData;
        Snd.MtnFlag(1) = keptCount;
        Snd.MtnFlag(2) = 0;
    }
    // The station number stays "00000" in both cases: the sounding now carries the local entry.
}

void LoadRAWmountain() {
    WHATSUB("LoadRAWmountain");
    Snd.LoadResult.clear();
    // Taken once at the start, because MSG is both the request and the place of the answer.
    const bool detect = Words.MSG == "detect";
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveFileName);
        RawHeader h;
        ReadRawStation(in, h);
        ReadRawModes(in, h);
        // A file without ridges is answered "no" before its levels are read, whatever the block in
        // memory holds.
        if (detect && h.MountainCount <= 0) {
            Words.MSG = "no";
            return;
        }
        // The mountain lines come after the levels, so these must be passed over with the modes
        // just read into h.
        SkipRawLevels(in, h);
        if (!detect) {
            Snd.MtnFlag(1) = h.MountainCount;
            if (h.MountainCount > 0) {
                Snd.MtnData = ReadMountainLines(in, h.MountainCount);
                Snd.MtnFlag(2) = 1;
            }
            return;
        }
        const MountainData fromFile = ReadMountainLines(in, h.MountainCount);
        // The count is compared as well as the values; either difference gives "yes".
        Words.MSG = (h.MountainCount != Snd.MtnFlag(1) || !(fromFile == Snd.MtnData)) ? "yes" : "no";
    } catch (const vb::RuntimeError&) {
        Errors();
        Snd.LoadResult = "ERROR";
    }
}

}  // namespace velt
