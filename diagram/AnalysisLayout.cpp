/*
 * Keeps the lists of switched-on analyses in small text files and restores them from there. A
 * reset function reads a file into shared program state and a set function writes that state back,
 * both building the path with the same helper so that they meet at one file. Lists are 1-based,
 * and the count beside each one decides how many entries are valid. Read faults are caught here,
 * and the file is then replaced by an empty one.
 */
#include "diagram/AnalysisLayout.h"

#include <algorithm>

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/settings/SystemConfig.h"
#include "diagram/LayerBands.h"
#include "diagram/WindSymbol.h"

namespace velt {

namespace {

constexpr int kLiftCode = 2, kCAPECode = 3, kWetBulbCode = 10;

// The overlay switch an overlay code sets; nothing for the other codes.
int16_t* OverlaySwitch(int code) {
    switch (code) {
        case kLiftCode: return &Display.LiftOn;
        case kCAPECode: return &Display.CAPEon;
        case kWetBulbCode: return &Display.WetBulbOn;
        case kInversionCode: return &Display.InversionOn;
        case kFrontCode: return &Display.FrontOn;
        case kFogCode: return &Display.FogOn;
        case kTropoCode: return &Display.TropoOn;
        case kFreezeCode: return &Display.FreezeOn;
        case kMixingCode: return &Display.MixingOn;
        default: return nullptr;
    }
}

// Each code listed here needs a case in OverlaySwitch, because the returned pointer is used
// without a null check.
void ClearOverlaySwitches() {
    for (int code : {kLiftCode, kCAPECode, kWetBulbCode, kInversionCode, kFrontCode, kFogCode, kTropoCode, kFreezeCode,
                     kMixingCode})
        *OverlaySwitch(code) = 0;
}

// The file as written: through an existing file of another case (copied from Windows), else
// under the spelling given.
std::string Existing(const std::string& path) { return vb::ResolvePath(path); }

// Only the first count entries are written, so a count of 0 gives an empty file even when codes
// still holds old values.
void WriteLayout(const std::string& path, bool autoLoad, int16_t count, const vb::Array<int16_t>& codes) {
    vb::ItemWriter w;
    w.writeBool(autoLoad).endLine();
    w.writeWhole(count).endLine();
    for (int i = 1; i <= count; ++i) w.writeWhole(codes(i)).endLine();
    w.save(Existing(path));
}

void WriteSection(const std::string& path, int16_t count, const vb::Array<int16_t>& codes) {
    vb::ItemWriter w;
    w.writeWhole(count).endLine();
    for (int i = 1; i <= count; ++i) w.writeWhole(codes(i)).endLine();
    w.save(Existing(path));
}

}  // namespace

std::string AnalysisLayoutFile(const std::string& panel) {
    // The wide skew-T comes first: while it is on, a panel name has no effect on the path.
    if (WindColumn.WideSkewT != 0) return Paths.DriveUser + "VELT_WideSkewT_analysis.dat";
    if (!panel.empty()) return Paths.DriveUser + "VELT_" + panel + "_analysis.dat";
    return Paths.DriveUser + "VELTanalysis.dat";
}

std::string SectionLayoutFile(const std::string& panel) {
    return Paths.DriveUser + "VELT_" + panel + Modes.CustomViewSuffix + "_Xanalysis.dat";
}

void ResetBosX(const std::string& panel) {
    WHATSUB("ResetBosX");
    Display.BosX = 0;
    ClearOverlaySwitches();
    const std::string path = AnalysisLayoutFile(panel);
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(Existing(path));
        LogCheck("VELT/ResetBosX:100");
        Sys.AutoAnalysisLoad = in.readFlag();
        long count = in.readInteger();
        // With the main switch off, the codes stay in the file unread until the next SetBosX
        // replaces it.
        if (panel.empty() && Sys.AutoAnalysisLoad == 0) count = 0;
        int16_t n = 0;
        for (long i = 1; i <= count; ++i) {
            const int16_t code = in.readInteger();
            if (code == 0) continue;
            bool seen = false;
            // Compares with the codes kept so far. A file listing 3, 0, 3, 10 leaves 3 and 10, so
            // n ends at 2 although the count was 4.
            for (int k = 1; k <= n && !seen; ++k) seen = Display.ActiveList(k) == code;
            if (seen) continue;
            // Tested after the skips, so zeros and repeats take no room; only a 101st distinct
            // code raises the error.
            if (n == kAnalysisListSize) vb::Raise(vb::err::SubscriptOutOfRange, "analysis layout list");
            Display.ActiveList(++n) = code;
            if (int16_t* overlay = OverlaySwitch(code)) *overlay = 1;
        }
        Display.BosX = n;
        if (!panel.empty()) {
            Sys.AutoAnalysisLoad = -1;
            LogCheck("VELT/ResetBosX:200  AutoAnalysisLoad =True");
        }
        LogCheck("VELT/ResetBosX:999");
    } catch (const vb::RuntimeError&) {
        // An unreadable file starts again empty. The overlays of codes read before the fault
        // go too: with an empty list no overlay may stay on.
        Display.BosX = 0;
        Sys.AutoAnalysisLoad = 0;
        ClearOverlaySwitches();
        WriteLayout(path, false, 0, Display.ActiveList);
        LogCheck("VELT/ResetBosX:999");
    }
}

void SetBosX(const std::string& panel) {
    WHATSUB("SetBosX");
    // The path is chosen again from WideSkewT at this moment, so a change of that switch since
    // ResetBosX sends the list to another file.
    WriteLayout(AnalysisLayoutFile(panel), Sys.AutoAnalysisLoad != 0, Display.BosX, Display.ActiveList);
}

void WallToolCalc() {
    WHATSUB("WallToolCalc");
    int width = 0;
    for (int i = 1; i <= Display.BosX; ++i) {
        const int code = Display.ActiveList(i);
        if ((code >= 4 && code <= 9) || (code >= 18 && code <= 22)) width += kWallAnalysisWidth;
    }
    // Codes 4, 5, 18 and 3 give 3 * 315 = 945. Even a full list of 100 wall codes gives 31500,
    // which still fits int16_t.
    Bands.WallWidth = static_cast<int16_t>(width);
}

void RessetBosXC(const std::string& panel) {
    WHATSUB("RessetBosXC");
    const std::string path = SectionLayoutFile(panel);
    SectionAnalysisList& s = SectionAnalyses;
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(Existing(path));
        const int16_t count = in.readInteger();
        // The count is checked before it is used as an index bound.
        if (count < 0 || count > kAnalysisListSize) vb::Raise(vb::err::SubscriptOutOfRange, "section analysis list");
        // Codes go straight into the shared array. If a read fails midway, the array is partly
        // overwritten, but the zero count set below hides those entries.
        for (int i = 1; i <= count; ++i) s.BosXCodes(i) = in.readInteger();
        s.BosXC = count;
    } catch (const vb::RuntimeError&) {
        s.BosXC = 0;
        WriteSection(path, 0, s.BosXCodes);
    }
}

void SetBosXC(const std::string& panel) {
    WHATSUB("SetBosXC");
    WriteSection(SectionLayoutFile(panel), SectionAnalyses.BosXC, SectionAnalyses.BosXCodes);
}

}  // namespace velt
