#include "app/startup/SupportFiles.h"

#include <filesystem>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "diagram/Gradients.h"
#include "formats/BufrState.h"
#include "platform/Prompts.h"
#include "sounding/MountainParameters.h"
#include "sounding/TextHelpers.h"

namespace fs = std::filesystem;

namespace velt {

namespace {

const std::string kCrLf2(vb::CrLf2);

void Warn(const std::string& text, const std::string& title) {
    platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, title);
}

std::string ProgramFolderName() {
    std::string folder = Paths.DriveP;
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string ContactParagraph() {
    return "For contact information, visit " + std::string(MakerHomePage);
}

// The lines of a text file (CR, LF or CR LF); error 53 when it does not exist.
std::vector<std::string> Lines(const std::string& path) {
    vb::ItemReader r = vb::ItemReader::FromFile(path);
    std::vector<std::string> lines;
    while (!r.eof()) lines.push_back(r.lineInput());
    return lines;
}

// Table B and table D count the lines of at least 10 characters, less the two heading lines.
int CountEntries(const std::vector<std::string>& lines, bool checkCommas) {
    int counter = -2;
    for (const std::string& line : lines) {
        ++counter;
        if (line.size() < 10) --counter;
        if (checkCommas && counter > 0 && line.size() >= 2 && NumberOfCharacters(line, ",") != 4)
            Warn("The BUFR Table-B listing is damaged." + kCrLf2 + "Please contact NIV for assistance.",
                 "BUFR decoder warning ...");
    }
    return counter;
}

// ---- Gradient presets ---------------------------------------------------------------------

// Where the copying stood when it failed, for the diagnostic message.
struct PresetProgress {
    std::string header;
    long presets = 0;
    long i = 0;
    long itw = 0;
    long kk = 0;
    std::string ijk, jj, x1, x2, x3, x4;
    long itq = 0;
    std::string name;
};

std::string NumberItem(vb::ItemReader& r) {
    std::string item = vb::Trim(r.readString());
    if (!vb::IsNumeric(item)) vb::Raise(vb::err::TypeMismatch, "\"" + item + "\" where a number belongs");
    return item;
}

void CopyPresets(PresetProgress& at) {
    at = {};
    vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + std::string(kGradientPresets)));
    at.header = r.readString();
    const bool extended = vb::InStr(at.header, "V-") > 0;
    at.presets = r.readInteger();
    for (at.i = 1; at.i <= at.presets; ++at.i) {
        const std::string title = r.readString();
        at.header = title;
        at.itw = vb::InStr(title, ":");
        at.name = at.itw > 0 ? title.substr(static_cast<std::size_t>(at.itw)) : title;
        // The name becomes a file name in the gradient folder: it may not lead out of it.
        if (at.name.find('/') != std::string::npos || vb::Trim(at.name) == "." || vb::Trim(at.name) == "..")
            vb::Raise(vb::err::BadFileName, "preset name \"" + at.name + "\"");
        const std::string stops = NumberItem(r);
        at.kk = static_cast<long>(vb::Val(stops));
        at.ijk = NumberItem(r);
        at.jj = NumberItem(r);
        at.x1 = NumberItem(r);
        at.x2 = NumberItem(r);
        at.x3 = NumberItem(r);
        at.x4 = NumberItem(r);
        const std::string balance = NumberItem(r);
        const std::string logScale = extended ? NumberItem(r) : std::string("0");
        if (at.kk < 0 || at.kk > kMaxPresetStops)
            vb::Raise(vb::err::SubscriptOutOfRange, "preset with " + vb::CStr(at.kk) + " colour stops");

        vb::ItemWriter w;
        w.printLine("VELT GRD File V-" + std::string(VersionCode) + ":" + at.name);
        w.printLine(stops + "," + at.ijk + "," + at.jj + "," + at.x1 + "," + at.x2 + "," + at.x3 + "," + at.x4 + "," +
                    balance + "," + logScale);
        for (long k = 0; k < at.kk; ++k) {
            std::string line;
            for (int v = 0; v < 10; ++v) line += (v ? "," : "") + NumberItem(r);
            w.printLine(line);
        }
        w.save(Support.GradientFolder + "P_" + at.name + ".grd");
        ++at.itq;
    }
}

std::string PresetDiagnostic(const PresetProgress& at) {
    const std::string cr = "\r";
    return "Header: " + at.header + cr + "Presets:" + vb::CStr(at.presets) + cr + "i:" + vb::CStr(at.i) + cr +
           "itw:" + vb::CStr(at.itw) + cr + "kk:" + vb::CStr(at.kk) + cr + "ijk:" + at.ijk + cr + "jj:" + at.jj + cr +
           "x1:" + at.x1 + cr + "x2:" + at.x2 + cr + "x3:" + at.x3 + cr + "x4:" + at.x4 + cr + "itq:" + vb::CStr(at.itq) +
           cr + "Preset b$: " + at.name + cr + "DriveP: " + Paths.DriveP + cr + "Contact NIV for assistance." + cr;
}

}  // namespace

void SupportFileCheck() {
    WHATSUB("SupportFileCheck");
    for (std::string_view name : kSupportFiles) {
        if (vb::FileExists(vb::ResolvePath(Paths.DriveP + std::string(name)))) continue;
        platform::CurrentPrompts().MsgBox(
            "Program support file  " + std::string(name) + "  could not be found in  " + ProgramFolderName() + "." +
                kCrLf2 + "This file must be present before continuing." + kCrLf2 +
                "Please re-install VELT, or contact NIV for assistance at " + std::string(MakerEmail) + ".",
            platform::style::Critical, "VELT  program  halted.");
        throw ProgramHalt(exitcode::Halted, "missing support file " + std::string(name));
    }
}

void MapDataCheck() {
    std::error_code ec;
    if (!fs::is_directory(Paths.DriveP + "MapData/", ec))
        Warn("You will not be able to process GRIB or netCDF data without the MapData folder & files." + kCrLf2 +
                 "Restore the MapData folder & files or contact NIV for assistance.",
             "Gridded map data is missing");
    if (!vb::FileExists(vb::ResolvePath(Paths.DriveP + "MapList.txt")))
        Warn("You will not be able to process GRIB or netCDF data without this file." + kCrLf2 +
                 "Restore the MapList.txt file or contact NIV for assistance.",
             "Gridded map reference data file is missing");
}

void BufrTableCheck() {
    WHATSUB("BufrTableCheck");
    bufr::TableState& tables = bufr::Tables;
    tables.NumTableB = tables.NumTableD = 0;
    try {
        for (const char* name : {"BUFR_B.tbl", "BUFR_D.tbl", "BUFR_C_1.tbl"}) {
            if (vb::FileExists(vb::ResolvePath(Paths.DriveP + name))) continue;
            Warn("BUFR support file  " + std::string(name) + "  could not be found in  " + ProgramFolderName() + "." +
                     kCrLf2 + "This file must be present to process BUFR data." + kCrLf2 +
                     "You must re-install VELT from the distribution disk, or ask NIV for assistance.",
                 "BUFR Table problem");
        }
        const std::string b = vb::ResolvePath(Paths.DriveP + "BUFR_B.tbl");
        if (vb::FileExists(b)) tables.NumTableB = CountEntries(Lines(b), true);
        const std::string d = vb::ResolvePath(Paths.DriveP + "BUFR_D.tbl");
        if (vb::FileExists(d)) tables.NumTableD = CountEntries(Lines(d), false);
        const std::string c = vb::ResolvePath(Paths.DriveP + "BUFR_C_1.tbl");
        if (vb::FileExists(c)) {
            const std::vector<std::string> lines = Lines(c);
            for (std::size_t k = 2; k < lines.size(); ++k)
                if (NumberOfCharacters(lines[k], ",") != 1)
                    Warn("There can only be one comma (,) in the following line ..." + kCrLf2 + lines[k],
                         "Problem with BUFR Table:   " + c + "      ");
        }
    } catch (...) {
        Errors();
    }
}

void MountainFileCheck() {
    const std::string path = vb::ResolvePath(Paths.DriveP + std::string(kMountainFileName));
    std::string first;
    const bool present = vb::FileExists(path);
    if (present) {
        try {
            first = vb::ItemReader::FromFile(path).readString();
        } catch (const vb::RuntimeError&) {
        }
        if (vb::InStr(first, "VELT MOUNTAIN PARAMETER LISTING") > 0) return;
    }
    const std::string reinstall =
        "You must re-install VELT from the distribution disk, or obtain a new file from Kalvor Research Services.";
    std::string text = present ? "Your VELT.MTN file is corrupted." + kCrLf2 + "It is located here > " + Paths.DriveP +
                                     kCrLf2 + "You must fix the problem, or re-install VELT from the distribution disk, "
                                              "or obtain a new file from Kalvor Research Services."
                               : "Program file VELT.MTN could not be found." + kCrLf2 + "It should be located in " +
                                     Paths.DriveP + kCrLf2 + reinstall;
    Warn(text + kCrLf2 + "This may cause unexpected program problems." + kCrLf2 + ContactParagraph(),
         "VELT Mountain File problem");
}

void GradientFiler() {
    LogCheck("VELTWIN/GradientFiler:100");
    if (Paths.SettingsWritable == 0) return;
    PresetProgress at;
    for (int pass = 1; pass <= 2; ++pass) {
        Support.GradientFolder = Paths.DriveConfigs + "Gradients/";
        Gradient.GradientPath = Support.GradientFolder;
        std::error_code ec;
        fs::create_directories(Support.GradientFolder, ec);
        try {
            CopyPresets(at);
            break;
        } catch (const vb::RuntimeError&) {
            if (pass == 1)
                Warn("Press Ok and VELT will try to correct the problem." + kCrLf2 +
                         "Note your gradients will be reset to default values.",
                     "Bad Preset Gradients File Warning");
            else
                Warn(PresetDiagnostic(at), "Bad Preset Gradients File Problem");
        }
    }
    const std::string items = Paths.DriveP + "CrossSectionItems.txt";
    if (!vb::FileExists(vb::ResolvePath(items)))
        Warn(items + " is missing." + kCrLf2 + "Contact NIV for assistance.", "Missing system file");
}

void ResolutionWarning(int resolution) {
    if (resolution >= 800) return;
    Warn("WARNING: VELT is designed to function on screen resolutions of 800 x 600 or greater." + kCrLf2 +
             "Some VELT options may not properly function at this screen resolution.",
         "Inadequate Screen Resolution");
}

}  // namespace velt
