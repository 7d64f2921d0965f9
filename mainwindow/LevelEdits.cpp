#include "mainwindow/DisplayCommands.h"
#include "mainwindow/LevelEdits.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Mixing.h"
#include "analysis/ProfileLookups.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"

namespace velt {

namespace {

namespace st = platform::style;
constexpr const char* kCrLf = "\r\n";
constexpr int kHourglass = 11;
constexpr int kNewSoundingHelpTopic = 1340;
constexpr int kFirstWindHelpTopic = 1350;

void Beep() { platform::CurrentServices().Beep(); }

int Ask(const std::string& text, int style, const std::string& title, int helpTopic = 0) {
    platform::MessageBoxRequest box;
    box.text = text;
    box.style = style;
    box.title = title;
    if (helpTopic) {
        box.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
        box.helpContext = helpTopic;
    }
    Words.MSG = text;
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(box);
    return Words.MsgAnswer;
}

// A 1-based copy vector grown or shrunk to n levels, its contents kept.
void Resize(std::vector<float>& v, long n) { v.resize(static_cast<std::size_t>(n) + 1, 0.0f); }
float& At(std::vector<float>& v, long i) { return v.at(static_cast<std::size_t>(i)); }

// The kept copy the mixing measures a changed surface against follows the levels: from the
// level that went in or out upward, each level's copy takes its current values at its new place;
// the levels below keep theirs.
void AlignKeptCopy(long from) {
    const long n = Snd.PresLvl;
    // A copy never taken is taken whole.
    if (!Kept.KeptPRS.allocated() || !Kept.KeptTMP.allocated() || !Kept.KeptDPT.allocated()) from = 1;
    for (vb::Array<float>* c : {&Kept.KeptPRS, &Kept.KeptTMP, &Kept.KeptDPT}) c->redimPreserve(n);
    for (long i = std::max(from, 1L); i <= n; ++i) {
        Kept.KeptPRS(i) = Snd.PRS(i);
        Kept.KeptTMP(i) = Snd.TMP(i);
        Kept.KeptDPT(i) = Snd.DPT(i);
    }
}

// The per-level columns beside the levels' own arrays move with their levels: a column that
// holds a value for each of the `count` levels grows or shrinks with them, and a new level
// gets the column's missing value. Left behind, the values would stand on other levels and be
// saved there.
template <typename T>
bool HoldsLevels(const vb::Array<T>& column, long count) {
    return count > 0 && column.allocated() && column.ubound() >= count;
}

template <typename T>
void InsertInColumn(vb::Array<T>& column, long count, long at, T missing) {
    column.redimPreserve(count + 1);
    for (long i = count; i >= at; --i) column(i + 1) = column(i);
    column(at) = missing;
}

template <typename T>
void DeleteFromColumn(vb::Array<T>& column, long count, long at) {
    for (long i = at; i < count; ++i) column(i) = column(i + 1);
    column.redimPreserve(count - 1);
}

// The columns of one value per pressure level, or per wind level, that hold the `count` levels.
std::vector<vb::Array<float>*> LevelColumns(bool pressureLevels, long count) {
    CurrentSounding& s = Snd;
    std::vector<vb::Array<float>*> all;
    if (pressureLevels)
        all = {&s.OZONE, &s.LIQW, &s.VDEN, &s.OMEGA, &s.CLOUDFRAC};
    else
        all = {&s.VVEL, &s.BACKSCAT, &s.SNR};
    for (long c = 1; c <= 3; ++c)
        if (!s.ExtraName(c).empty() && (s.ExtraSet(c) == "P") == pressureLevels) all.push_back(&s.ExtraData(c));
    std::vector<vb::Array<float>*> held;
    for (vb::Array<float>* column : all)
        if (HoldsLevels(*column, count)) held.push_back(column);
    return held;
}

// The balloon's position and time of each pressure level, where the sounding has a track: a
// level keeps its own when one is added or deleted below it, and a level the user adds has none
// (the mark, never 0 N 0 E).
std::vector<vb::Array<double>*> TrackColumns(bool pressureLevels, long count) {
    std::vector<vb::Array<double>*> held;
    if (!pressureLevels) return held;
    for (vb::Array<double>* column : {&LevelTrack.LevelLat, &LevelTrack.LevelLon, &LevelTrack.LevelSeconds})
        if (HoldsLevels(*column, count)) held.push_back(column);
    return held;
}

void InsertLevelInColumns(bool pressureLevels, long count, long at) {
    // The pressure of a coded wind level, kept beside it until the first analysis; 0 is none.
    const bool ht = !pressureLevels && HoldsLevels(Snd.HT, count);
    for (vb::Array<float>* column : LevelColumns(pressureLevels, count)) InsertInColumn(*column, count, at, kMissing);
    for (vb::Array<double>* column : TrackColumns(pressureLevels, count))
        InsertInColumn(*column, count, at, kNoTrackValue);
    if (ht) InsertInColumn(Snd.HT, count, at, 0.0);
}

void DeleteLevelFromColumns(bool pressureLevels, long count, long at) {
    const bool ht = !pressureLevels && HoldsLevels(Snd.HT, count);
    for (vb::Array<float>* column : LevelColumns(pressureLevels, count)) DeleteFromColumn(*column, count, at);
    for (vb::Array<double>* column : TrackColumns(pressureLevels, count)) DeleteFromColumn(*column, count, at);
    if (ht) DeleteFromColumn(Snd.HT, count, at);
}

// The redraw every change ends with; the traces as loaded are drawn once more under the
// current ones after a pressure level changed.
void RedrawAfterChange(bool pressureLevel) {
    MainWindowState& w = MainWin;
    w.SoundingAltered = -1;
    VeltCalc(0);
    Grapher(false);
    ReplayAnalyses();
    if (pressureLevel) {
        if (DiagramLayers.PlotOldSounding) DiagramLayers.PlotOldSounding(7);
        PlotSounding(12, 0, "NO", 0, 0);
    }
    SoundingTitle();
    Readout.InteractiveEdit = 0;
    Readout.HoldLevel = 0;
    CursorSetup();
    SetMainWindowPointer(0);
}

}  // namespace

int16_t MiddleDirection(double d1, double d2) {
    double mean = (d1 + d2) / 2;
    // Two directions either side of north meet across it, not across south.
    if (std::fabs(d1 - d2) > 180) mean += 180;
    if (mean > 360) mean -= 360;
    int16_t d = vb::CInt(mean);
    if (d <= 0) d = static_cast<int16_t>(d + 360);
    return d;
}

void AddTemp() {
    WHATSUB("AddTemp");
    MainWindowState& w = MainWin;
    CurrentSounding& s = Snd;
    const float P = Readout.CursorPres;
    const float T = Readout.CursorTemp;
    const long n = s.PresLvl;
    if (n == 0) {
        const std::string text = std::string("Each sounding must have at least 1 temperature level.") + kCrLf + kCrLf +
                                 "The first level of temperature data must be manually entered" + kCrLf +
                                 "by using the DeCoded Data Editor . . . Press OK to continue." + kCrLf + kCrLf +
                                 "Be sure to also enter station elevation and coordinates if known.";
        if (Ask(text, st::OKCancel + st::Information + st::HelpButton, "Creating a sounding profile . . .",
                kNewSoundingHelpTopic) == platform::answer::OK) {
            s.VELTINFO.clear();
            s.ElevM = 0;
            ClearData();
            if (MainView.RunCommand) MainView.RunCommand("mnuEditFile");
        }
        return;
    }
    for (long i = 1; i <= n; ++i) {
        if (s.PRS(i) == P) {
            Beep();
            return;
        }
    }
    if (P > s.PRS(1)) {
        Beep();
        return;
    }
    long L = n + 1;
    for (long i = 1; i <= n; ++i) {
        if (P > s.PRS(i)) {
            L = i;
            break;
        }
    }
    float Td = kMissingDewPoint;
    if (L == n + 1) {
        // A new top level keeps the top level's depression; above a missing dew point there
        // is no depression to keep.
        if (s.DPT(n) == kMissingDewPoint) {
            Beep();
            return;
        }
        Td = T - (s.TMP(n) - s.DPT(n));
    } else {
        Td = static_cast<float>(GetTEMP(P, quantity::DewPoint, 0));
    }
    if (Td != kMissingDewPoint && Td > T) {
        Beep();
        return;
    }
    if (Td != kMissingDewPoint) {
        // A quarter of the new temperature's departure from its neighbours goes into the dew point.
        const double ref = L >= n ? s.TMP(n) : (s.TMP(L - 1) + s.TMP(L)) / 2.0;
        Td = static_cast<float>(vb::Round(Td + 0.25 * (T - ref), 1));
        if (Td > T) {
            Beep();
            return;
        }
    }
    SetMainWindowPointer(kHourglass);
    s.PRS.redimPreserve(n + 1);
    s.TMP.redimPreserve(n + 1);
    s.DPT.redimPreserve(n + 1);
    Resize(w.InterPRS, n + 1);
    Resize(w.InterTMP, n + 1);
    Resize(w.InterDPT, n + 1);
    for (long i = n; i >= L; --i) {
        At(w.InterPRS, i + 1) = s.PRS(i + 1) = s.PRS(i);
        At(w.InterTMP, i + 1) = s.TMP(i + 1) = s.TMP(i);
        At(w.InterDPT, i + 1) = s.DPT(i + 1) = s.DPT(i);
    }
    At(w.InterPRS, L) = s.PRS(L) = P;
    At(w.InterTMP, L) = s.TMP(L) = T;
    At(w.InterDPT, L) = s.DPT(L) = Td;
    InsertLevelInColumns(true, n, L);
    s.PresLvl = static_cast<int16_t>(n + 1);
    AlignKeptCopy(L);
    RedrawAfterChange(true);
}

void DeleteTemp(double x, double y) {
    WHATSUB("DeleteTemp");
    MainWindowState& w = MainWin;
    CurrentSounding& s = Snd;
    const long n = s.PresLvl;
    if (n <= 1) {
        Ask(std::string("The sounding must have at least 1 data point.") + kCrLf + kCrLf +
                "VELT assumes this is the surface data.",
            st::OKOnly + st::Exclamation, "Cannot delete data . . .");
        return;
    }
    const long k = Readout.CursorLevel;
    if (k == 1) {
        Ask("The surface data level cannot be deleted.", st::OKOnly + st::Exclamation, "Sorry . . .");
        return;
    }
    if (!Readout.CursorOnLevel || k < 1 || k > n) return;
    SetMainWindowPointer(kHourglass);
    for (long i = k; i < n; ++i) {
        At(w.InterPRS, i) = s.PRS(i) = s.PRS(i + 1);
        At(w.InterTMP, i) = s.TMP(i) = s.TMP(i + 1);
        At(w.InterDPT, i) = s.DPT(i) = s.DPT(i + 1);
    }
    s.PRS.redimPreserve(n - 1);
    s.TMP.redimPreserve(n - 1);
    s.DPT.redimPreserve(n - 1);
    DeleteLevelFromColumns(true, n, k);
    Resize(w.InterPRS, n - 1);
    Resize(w.InterTMP, n - 1);
    Resize(w.InterDPT, n - 1);
    s.PresLvl = static_cast<int16_t>(n - 1);
    AlignKeptCopy(k);
    RedrawAfterChange(true);
    // The notice beside the click, for a second and a half.
    WindowLabel& label = Readout.InfoInter;
    label.Caption = " Level #" + vb::CStr(static_cast<long>(k)) + " deleted ";
    label.Left = (x + 200) / Screen.ws;
    label.Top = y + 20;
    label.Visible = true;
    if (Readout.ApplyLabels) Readout.ApplyLabels();
    if (LevelEditWindow.StartNoticeTimer) LevelEditWindow.StartNoticeTimer();
}

void AddWind(double y) {
    WHATSUB("AddWind");
    MainWindowState& w = MainWin;
    CurrentSounding& s = Snd;
    const long m = s.WindLvl;
    if (m == 0 && s.PresLvl == 0) {
        Ask(std::string("Sounding must first have at least 2 levels of temperature data.") + kCrLf + kCrLf +
                "CTRL-Left-Click over diagram, or press F3 for the data editor.",
            st::OKOnly + st::Exclamation, "Can not add wind data, yet . . .");
        return;
    }
    if (m == 0) {
        const std::string text = std::string("This first Wind will be entered as the Surface Wind,") + kCrLf +
                                 "and its height will be the same as the Surface Elevation. " + kCrLf + kCrLf +
                                 "Press OK to continue.";
        if (Ask(text, st::OKCancel + st::Exclamation + st::HelpButton, "First wind level ...", kFirstWindHelpTopic) !=
            platform::answer::OK)
            return;
        SetMainWindowPointer(kHourglass);
        s.HGT.redim(1);
        s.DIR.redim(1);
        s.SPD.redim(1);
        s.HGT(1) = 0;
        s.DIR(1) = 270;
        s.SPD(1) = 10;
        s.WindLvl = 1;
        Resize(w.InterDIR, 1);
        Resize(w.InterSPD, 1);
        At(w.InterDIR, 1) = 270;
        At(w.InterSPD, 1) = 10;
        RedrawAfterChange(false);
        return;
    }
    if (y < Layout.DiagTop || y > Scaler(s.HGT(1) + s.ElevM, "METER", "")) {
        Beep();
        return;
    }
    const double H = Readout.CursorHgtAGL;
    long L = m + 1;
    for (long i = 1; i <= m; ++i) {
        if (H < s.HGT(i)) {
            L = i;
            break;
        }
    }
    SetMainWindowPointer(kHourglass);
    s.HGT.redimPreserve(m + 1);
    s.DIR.redimPreserve(m + 1);
    s.SPD.redimPreserve(m + 1);
    Resize(w.InterDIR, m + 1);
    Resize(w.InterSPD, m + 1);
    if (L == m + 1) {
        At(w.InterDIR, m + 1) = s.DIR(m);
        At(w.InterSPD, m + 1) = s.SPD(m);
    } else {
        for (long i = m; i >= L; --i) {
            s.HGT(i + 1) = s.HGT(i);
            s.DIR(i + 1) = s.DIR(i);
            s.SPD(i + 1) = s.SPD(i);
            At(w.InterDIR, i + 1) = s.DIR(i);
            At(w.InterSPD, i + 1) = s.SPD(i);
        }
    }
    s.HGT(L) = H;
    if (L == 1) {
        // The lowest level takes the wind the copies hold for the level it went under.
        s.DIR(1) = vb::CInt(At(w.InterDIR, 1));
        s.SPD(1) = At(w.InterSPD, 1);
    } else if (L == m + 1) {
        s.DIR(L) = s.DIR(m);
        s.SPD(L) = s.SPD(m);
    } else {
        s.DIR(L) = MiddleDirection(s.DIR(L - 1), s.DIR(L + 1));
        s.SPD(L) = static_cast<float>(vb::CInt((s.SPD(L - 1) + s.SPD(L + 1)) / 2.0));
    }
    At(w.InterDIR, L) = s.DIR(L);
    At(w.InterSPD, L) = s.SPD(L);
    InsertLevelInColumns(false, m, L);
    s.WindLvl = static_cast<int16_t>(m + 1);
    RedrawAfterChange(false);
}

void DeleteWind() {
    WHATSUB("DeleteWind");
    MainWindowState& w = MainWin;
    CurrentSounding& s = Snd;
    const long m = s.WindLvl;
    if (m == 0) {
        Beep();
        return;
    }
    const long k = Readout.TrackedWindLevel;
    if (k == 1 && m > 1) {
        Ask(std::string("The surface wind can only be deleted after") + kCrLf + "all other upper-level winds are deleted.",
            st::OKOnly + st::Exclamation, "Sorry . . .");
        return;
    }
    if (!Readout.WindLevelHit || k < 1 || k > m) return;
    SetMainWindowPointer(kHourglass);
    for (long i = k; i < m; ++i) {
        s.HGT(i) = s.HGT(i + 1);
        s.DIR(i) = s.DIR(i + 1);
        s.SPD(i) = s.SPD(i + 1);
        At(w.InterDIR, i) = s.DIR(i);
        At(w.InterSPD, i) = s.SPD(i);
    }
    // The last wind level may go too: a sounding without winds is a sounding the program knows.
    s.HGT.redimPreserve(m - 1);
    s.DIR.redimPreserve(m - 1);
    s.SPD.redimPreserve(m - 1);
    DeleteLevelFromColumns(false, m, k);
    Resize(w.InterDIR, m - 1);
    Resize(w.InterSPD, m - 1);
    s.WindLvl = static_cast<int16_t>(m - 1);
    RedrawAfterChange(false);
}

}  // namespace velt
