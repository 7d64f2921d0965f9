/*
 * Checks the station list VELT.STN during the start and counts its records in Start.StationCount.
 * CheckVELTstn finds and opens the file, ReadList walks through it and stops at the first fault,
 * and Report turns that finding into a message. A missing file ends the program, while a faulty
 * list only brings the message and the word "error" in Words.MSG.
 */
#include "app/startup/StationList.h"

#include <optional>
#include <string>

#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kTerminator = 99999;
// Counted in items as the reader splits them, not in lines.
constexpr int kHeadingItems = 12;

enum class Fault { None, General, Quadrant, Decimals };

struct Finding {
    Fault fault = Fault::None;
    std::string number;     // the current record's number item, as read
    std::string faultText;  // for a general fault
    std::string name;       // the current record's name
};

// The number of a record's first item; a text that is not a number is a read error.
double NumberOf(const std::string& item) {
    if (!vb::IsNumeric(item)) vb::Raise(vb::err::TypeMismatch, "station number \"" + item + "\"");
    return vb::Val(item);
}

// Returns the first fault found, or Fault::None once the terminator is reached. It adds to
// Start.StationCount without clearing it, so the caller must set that to 0 first.
Finding ReadList(vb::ItemReader& r) {
    Finding found;
    try {
        int score = 0;
        for (int k = 1; k <= kHeadingItems; ++k) {
            const std::string item = r.readString();
            if (k == 1 && vb::InStr(item, "VELT STATION LISTING") > 0) ++score;
            if (k == 11 && vb::InStr(item, "WMO") > 0) ++score;
        }
        // Both marks are needed: the title in item 1 and "WMO" in item 11.
        if (score != 2) {
            found.fault = Fault::General;
            found.faultText = "header lines";
            return found;
        }
        // Below any valid number, so a first station numbered 0 still passes the sequence test.
        double previous = -1;
        found.number = r.readString();
        double number = NumberOf(found.number);
        while (number != kTerminator) {
            r.readString();  // identifier
            found.name = r.readString();
            r.readString();  // region
            r.readString();  // elevation
            const std::string lat = r.readString();
            const std::string latHem = r.readString();
            const std::string lon = r.readString();
            const std::string lonHem = r.readString();
            // Tested before the hemispheres, so a record with a missing decimal point and a wrong
            // quadrant letter is reported as a general fault.
            if (FindCharacters(lat, ".") == 0 || FindCharacters(lon, ".") == 0) {
                found.fault = Fault::General;
                found.faultText = found.name;
                return found;
            }
            if ((latHem != "S" && latHem != "N") || (lonHem != "W" && lonHem != "E")) found.fault = Fault::Quadrant;
            // Overrides the quadrant fault when a record has both, so the message is then about
            // the decimals.
            if (FindCharacters(lat, ".") > 1 || FindCharacters(lon, ".") > 1) found.fault = Fault::Decimals;
            if (found.fault != Fault::None) return found;
            // Numbers must rise strictly: a repeated number is refused just like a smaller one.
            if (number <= previous) {
                found.fault = Fault::General;
                found.faultText = vb::Str(number) + "  " + found.name;
                return found;
            }
            previous = number;
            // The next number is read before the finished record is counted. Two records and 99999
            // give a count of 2; without the terminator the read fails after the second record and
            // the count stays at 1.
            found.number = r.readString();
            number = NumberOf(found.number);
            ++Start.StationCount;
        }
    } catch (const vb::RuntimeError&) {
        // Also reached when a number item is not numeric, as NumberOf raises the same kind of
        // error. The item was stored in found.number before the conversion, so the message shows
        // the text that failed.
        found.fault = Fault::General;
        found.faultText = "end of file or a missing '99999' terminator.";
    }
    return found;
}

// Returns at once for Fault::None, leaving Words.MSG as it was. Otherwise it shows one message and
// returns normally, so the start goes on with the list as it is.
void Report(const Finding& f) {
    const std::string cr = "\r", blankLine = "\r\r", crlf2(vb::CrLf2);
    std::string text;
    switch (f.fault) {
        case Fault::None:
            return;
        case Fault::General:
            text = "The  VELT.STN  Locator File contains one or more errors." + blankLine +
                   "Fix or Replace this file from the Distribution Disk." + blankLine +
                   "Note: WMO numbers must be in numerical sequence." + cr +
                   "          Placement of commas and Lat/Lon decimals are critical." + cr +
                   "          Coordinates must be in decimal degree units." + blankLine + "Error is at or before ... " +
                   f.number + " - " + f.faultText;
            break;
        case Fault::Quadrant:
            text = "The  VELT.STN  Locator File has an error." + blankLine +
                   "The LAT or LONG quadrant indicator is wrong." + cr + "It should be either N, S, E, or W" + crlf2 +
                   "Error is at or before ... " + f.number + " - " + f.name;
            break;
        case Fault::Decimals:
            text = "The  VELT.STN  Locator File has an error." + blankLine + "There are too many coordinate decimals." +
                   cr + "Check and fix Lat/Lon data for the following..." + crlf2 + "WMO Station = " + f.number;
            break;
    }
    platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, "Warning ...");
    Words.MSG = "error";
}

}  // namespace

// Needs Paths.DriveP to be set already. ProgramHalt for a missing file passes up to RunStartup,
// which ends the run with its exit code.
void CheckVELTstn() {
    WHATSUB("CheckVELTstn");
    Start.StationCount = 0;
    const std::string path = vb::ResolvePath(Paths.DriveP + "VELT.STN");
    if (!vb::FileExists(path)) {
        const std::string crlf2(vb::CrLf2);
        platform::CurrentPrompts().MsgBox("Program file VELT.STN could not be found." + crlf2 +
                                              "It should be located in " + Paths.DriveP + crlf2 +
                                              "You must re-install VELT from the distribution disk," + crlf2 +
                                              "or obtain a new file from Kalvor Research Services." + crlf2 +
                                              "For contact information, visit " + std::string(MakerHomePage),
                                          platform::style::Critical, "VELT program halted.");
        throw ProgramHalt(exitcode::Halted, "missing station list");
    }
    // Optional, so that the reader can be made inside the try block, replaced on failure, and
    // still be there for ReadList.
    std::optional<vb::ItemReader> reader;
    try {
        reader.emplace(vb::ItemReader::FromFile(path));
    } catch (const vb::RuntimeError&) {
        reader.emplace(std::string());  // unreadable: reported as a list that ends at once
    }
    Report(ReadList(*reader));
}

}  // namespace velt

