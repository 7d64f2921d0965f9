#include "mainwindow/GoogleEarthView.h"

#include <cmath>
#include <cstdio>

#include "core/GoogleEarth.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DiagramLayers.h"
#include "diagram/LayerUtilities.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/Text1252.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"

namespace velt {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr double kMissing = -999;
constexpr int kHourglass = 11;
// The camera stands over the level at 35 percent of the way up; its range grows with the
// balloon's drift.
constexpr double kCameraShare = 0.35;
constexpr long kRangeBase = 90000, kRangePerMile = 2000, kRangeUnknown = 120000;
constexpr float kTrackSpacing = 30;  // seconds between track points

// The shortest plain decimal form with up to 15 significant digits, never an exponent.
std::string Number(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", v);
    std::string s = b;
    if (s.find_first_of("eE") == std::string::npos) return s;
    std::snprintf(b, sizeof b, "%.15f", v);
    s = b;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

// A text of the program as UTF-8 element content: Windows-1252 bytes, or, in a file name, the
// file system's own UTF-8, which stays as it is.
std::string Xml(const std::string& text) {
    std::string out;
    for (char c : platform::ShownUtf8(text)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Control characters other than the tab are not allowed in XML 1.0.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t') out += ' ';
                else out += c;
        }
    }
    return out;
}

// A station position the sounding does not hold is not 0 N 0 E: the file then places nothing.
bool StationPositionKnown() { return HemisphereKnown(Snd.LatHem) && HemisphereKnown(Snd.LonHem); }

bool HasPosition(long i) { return LevelTrack.LevelLat(i) != kMissing && LevelTrack.LevelLon(i) != kMissing; }

// The level the camera looks from: the one at 35 percent of the levels when it has a position,
// else the nearest level that has one (the lower one first); 0 when no level has one.
long CameraLevel() {
    const long n = Snd.PresLvl;
    const long wanted = vb::CInt(n * kCameraShare) + 1;
    for (long d = 0; d < n; ++d) {
        for (long i : {wanted - d, wanted + d}) {
            if (i >= 1 && i <= n && HasPosition(i)) return i;
        }
    }
    return 0;
}

long CameraRange() {
    const long n = Snd.PresLvl;
    const LevelPositions& t = LevelTrack;
    const float miles = CoordinateCheck(t.LevelLat(1), t.LevelLon(1), t.LevelLat(n), t.LevelLon(n));
    if (miles == kNoDistance) return kRangeUnknown;
    return kRangeBase + kRangePerMile * static_cast<long>(miles);
}

std::string PointForm() {
    const double lat = Snd.LatHem == "S" ? -Snd.LatDM : Snd.LatDM;
    const double lon = Snd.LonHem == "W" ? -Snd.LonDM : Snd.LonDM;
    std::string t;
    t += "<Placemark>" + std::string(kCrLf);
    t += "  <name>... " + Xml(Snd.VELTNAME) + "</name>" + kCrLf;
    t += "  <description>" + Xml(Snd.VELTINFO) + "</description>" + kCrLf;
    t += "    <Point>" + std::string(kCrLf);
    t += "      <coordinates>" + std::string(kCrLf);
    t += "         " + Number(lon) + "," + Number(lat) + ",0" + kCrLf;
    t += "      </coordinates>" + std::string(kCrLf);
    t += "    </Point>" + std::string(kCrLf);
    t += "</Placemark>" + std::string(kCrLf);
    return t;
}

// The track points: the first level with a position, every later one at least 30 s after the
// point written last, and the last level; levels without a position are never points.
std::string TrackPoints() {
    const long n = Snd.PresLvl;
    std::string t;
    bool written = false;
    float last = 0;
    for (long i = 1; i <= n; ++i) {
        if (LevelTrack.LevelLat(i) == kMissing) continue;
        const float seconds = static_cast<float>(LevelTrack.LevelSeconds(i));
        if (!(i == 1 || i == n || !written || seconds >= last + kTrackSpacing)) continue;
        double h = (static_cast<double>(Analysis.LvlHgt(i)) - Snd.ElevF) * 0.3048;
        if (h < 0) h = 0;
        t += "    " + Number(LevelTrack.LevelLon(i)) + "," + Number(LevelTrack.LevelLat(i)) + "," + Number(h) + kCrLf;
        last = seconds;
        written = true;
    }
    return t;
}

std::string TrackForm(long camera) {
    const std::string name = Xml(Snd.VELTNAME);
    std::string t;
    auto line = [&t](const std::string& s) { t += s + kCrLf; };
    line("<Folder>");
    line("  <name>" + name + "</name>");
    line("  <Placemark>");
    line("  <name>" + name + "</name>");
    line("  <description>" + Xml(Snd.VELTINFO) + "</description>");
    line("    <LookAt>");
    line("    <longitude>" + Number(LevelTrack.LevelLon(camera)) + "</longitude>");
    line("    <latitude>" + Number(LevelTrack.LevelLat(camera)) + "</latitude>");
    line("    <range>" + std::to_string(CameraRange()) + "</range>");
    line("    <tilt>20</tilt>");
    line("    <heading>0</heading>");
    line("  </LookAt>");
    line("  <Style>");
    line("    <LineStyle>");
    line("      <color>ff00ffff</color>");
    line("      <width>2</width>");
    line("    </LineStyle>");
    line("    <PolyStyle>");
    line("      <color>7f00ff00</color>");
    line("    </PolyStyle>");
    line("  </Style>");
    line("  <LineString>");
    line("    <altitudeMode>relativeToGround</altitudeMode>");
    line("    <extrude>1</extrude>");
    line("    <coordinates>");
    t += TrackPoints();
    line("    </coordinates>");
    line("   </LineString>");
    line("  </Placemark>");
    line("</Folder>");
    return t;
}

bool HasTrack() {
    const long n = Snd.PresLvl;
    const LevelPositions& t = LevelTrack;
    auto holds = [n](const auto& a) { return a.allocated() && a.ubound() >= n; };
    return t.HasLevelPositions && n >= 1 && holds(t.LevelLat) && holds(t.LevelLon) && holds(t.LevelSeconds) &&
           holds(Analysis.LvlHgt);
}

void Yield() {
    if (DiagramLayers.YieldToEvents) DiagramLayers.YieldToEvents();
}

}  // namespace

std::string KmlText() {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + std::string(kCrLf);
    t += "<kml xmlns=\"http://earth.google.com/kml/2.0\">" + std::string(kCrLf);
    const long camera = HasTrack() ? CameraLevel() : 0;
    // A track without a single position shows the station instead.
    if (camera > 0) t += TrackForm(camera);
    else if (StationPositionKnown()) t += PointForm();
    t += "</kml>";
    return t;
}

bool KmlPlacesTheSounding() { return (HasTrack() && CameraLevel() > 0) || StationPositionKnown(); }

void GoogleEarthCommand() {
    WHATSUB("mnuGE");
    const bool fileOnly = Words.MSG == "CreateFile";
    GoogleCheck();
    if (!fileOnly && !Google.GoogleEarthFound) {
        platform::CurrentPrompts().MsgBox("VELT was not able to locate Google Earth on your PC.",
                                          platform::style::Information, "GE problem");
        return;
    }
    const std::string path = Paths.DriveUser + kGoogleEarthFile;
    try {
        vb::WriteFileAtomic(path, KmlText() + kCrLf);
    } catch (const vb::RuntimeError&) {
        platform::CurrentPrompts().MsgBox("The Google Earth file could not be written:\r\n\r\n   " + path,
                                          platform::style::Exclamation, "GE problem");
        return;
    }
    if (!KmlPlacesTheSounding()) {
        // Nothing to show on the Earth: the file is written without a placemark and Google
        // Earth is not started for it.
        platform::CurrentPrompts().MsgBox(kNoPositionText, platform::style::Information, "GE problem");
        return;
    }
    if (fileOnly) return;
    Yield();
    platform::ProgramStart start;
    start.program = Sys.GoogleEarthPath;
    start.arguments = {path};
    const platform::ProgramRun run = platform::CurrentServices().StartProgram(start);
    if (!run.started)
        platform::CurrentPrompts().MsgBox("Google Earth could not be started:\r\n\r\n   " + Sys.GoogleEarthPath +
                                              (run.error.empty() ? std::string() : "\r\n\r\n" + run.error),
                                          platform::style::Exclamation, "GE problem");
    Yield();
}

void GoogleEarthKmlCommand() {
    WHATSUB("mnuKML");
    SetMainWindowPointer(kHourglass);
    Words.MSG = "GoogleEarth";
    if (CommandWindows.NotePad) {
        EditSourceData();
        SetMainWindowPointer(0);
        return;
    }
    // Without the text editor the file is offered for saving as the editor's Save As would.
    Words.MSG = "CreateFile";
    GoogleEarthCommand();
    Words.MSG.clear();
    SetMainWindowPointer(0);
    const std::string made = Paths.DriveUser + kGoogleEarthFile;
    if (!vb::FileExists(made)) return;
    platform::FileDialogRequest r;
    r.title = "  Google Earth KML file creator for:  " + Snd.VELTNAME;
    r.filter = "*.kml|*.kml|*.*|*.*";
    std::string base = Snd.VELTNAME;
    if (const std::size_t dot = base.find_last_of('.'); dot != std::string::npos) base.resize(dot);
    r.fileName = base + ".kml";
    r.initialFolder = Paths.DriveD;
    const std::optional<std::string> target = platform::CurrentPrompts().SaveFile(r);
    if (!target || target->empty()) return;
    try {
        vb::WriteFileAtomic(*target, vb::ReadFileBytes(made));
    } catch (const vb::RuntimeError&) {
        platform::CurrentPrompts().MsgBox("The KML file could not be written:\r\n\r\n   " + *target,
                                          platform::style::Exclamation, "GE problem");
    }
}

void InstallGoogleEarthView() {
    MainMenuCommands["mnuGE"] = GoogleEarthCommand;
    MainMenuCommands["mnuKML"] = GoogleEarthKmlCommand;
}

}  // namespace velt
