/*
 * Reduces the current sounding to its coded levels and puts the result in its place.
 * mnuFilter_Click drives the run: the unfiltered levels go to FilterWork, KeptHeader carries the
 * station data across ClearData, and the two selection stages work with an analysis by VeltCalc
 * between them. The flags in Modes decide what is asked and shown and where the run ends. A
 * forecast or section run returns straight after the selection, while other runs are analysed
 * again, kept with LoadOld and, unless the diagram is embedded, redrawn.
 */
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FilterRun.h"

#include <string>

#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/DisplayOptions.h"
#include "core/Vb.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoRoutines.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/LevelFilter.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ForecastClock.h"
#include "sounding/LoadState.h"

namespace velt {

namespace st = platform::style;

namespace {

void Check(const char* step) { LogCheck(std::string("Sounding:mnuFilter:") + step); }
template <class V>
void CheckValue(const char* step, const V& value) {
    // The caller evaluates the value even with logging off, so an array element passed here needs
    // its own check that the level exists, as the reads of HGT(1) and PRS(1) have.
    if (Log.LogFlag == -1) LogWrite(std::string("Sounding:mnuFilter:") + step + vb::Str(value));
}

// The station header kept across the reset of the sounding.
struct KeptHeader {
    float ElevM = 0;
    int16_t ElevUnknown = 0;
    float LatDM = 0, LonDM = 0;  // through single precision
    std::string LatHem, LonHem, WMO_s, StationID, SondeGroup_s;
    int16_t TropoLvl = 0, TropoLvl2 = 0, TropoLvl3 = 0;
    int16_t OzoneFlag = 0;
    std::string OzoneUnitName;
    int16_t SndHour = -1, SndMinute = -1, ObsHour = -1;
    int16_t LaunchHeightFlag = 0, LaunchHeight = 0;
    vb::Array2<float> XInversions;
    int16_t ForecastHour = 0;  // a filtered forecast sounding stays at its hour

    // Must run before ClearData, since it reads the live sounding, analysis, coded parts and
    // forecast clock.
    void Save() {
        ElevM = Snd.ElevM;
        ElevUnknown = Snd.ElevUnknown;
        LatDM = static_cast<float>(Snd.LatDM);
        LonDM = static_cast<float>(Snd.LonDM);
        LatHem = Snd.LatHem;
        LonHem = Snd.LonHem;
        WMO_s = Snd.WMO_s;
        StationID = Snd.StationID;
        SondeGroup_s = Snd.SondeGroup_s;
        TropoLvl = Analysis.TropoLvl;
        TropoLvl2 = Analysis.TropoLvl2;
        TropoLvl3 = Analysis.TropoLvl3;
        OzoneFlag = Snd.OzoneFlag;
        OzoneUnitName = Snd.OzoneUnitName;
        SndHour = Snd.SndHour;
        SndMinute = Snd.SndMinute;
        ObsHour = Coded.ObsHour;
        LaunchHeightFlag = Snd.LaunchHeightFlag;
        LaunchHeight = Snd.LaunchHeight;
        XInversions = Analysis.XInversions;
        ForecastHour = FcstClock.ForecastHour;
    }
    // Runs straight after ClearData, before the levels go back in. A field added to this struct
    // needs a line in both Save and Restore, or the filtered sounding loses it.
    void Restore() const {
        // A missing elevation is held as 0 with its unknown mark.
        if (ElevUnknown == 1 || ElevM == kMissing) {
            Snd.ElevUnknown = 1;
            Snd.ElevM = 0;
        } else {
            Snd.ElevUnknown = 0;
            Snd.ElevM = ElevM;
        }
        // Feet are derived from the metres just restored, so the two elevations agree. An unknown
        // elevation gives 0 in both.
        Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
        Snd.LatDM = LatDM;
        Snd.LonDM = LonDM;
        Snd.LatHem = LatHem;
        Snd.LonHem = LonHem;
        Snd.WMO_s = WMO_s;
        Snd.StationID = StationID;
        Snd.SondeGroup_s = SondeGroup_s;
        Analysis.TropoLvl = TropoLvl;
        Analysis.TropoLvl2 = TropoLvl2;
        Analysis.TropoLvl3 = TropoLvl3;
        Snd.OzoneFlag = OzoneFlag;
        Snd.OzoneUnitName = OzoneUnitName;
        Snd.SndHour = SndHour;
        Snd.SndMinute = SndMinute;
        Coded.ObsHour = ObsHour;
        Snd.LaunchHeightFlag = LaunchHeightFlag;
        Snd.LaunchHeight = LaunchHeight;
        Analysis.XInversions = XInversions;
        FcstClock.ForecastHour = ForecastHour;
    }
};

// Temperature and wind levels are separate lists with their own counts, so each group of arrays is
// sized and copied by its own. Indexes start at 1, and a count of 0 copies nothing.
void CopyUnfiltered() {
    LevelFilterWork& w = FilterWork;
    const long n = Snd.PresLvl, m = Snd.WindLvl;
    w.OrigPRS.redim(n);
    w.OrigTMP.redim(n);
    w.OrigDPT.redim(n);
    for (long i = 1; i <= n; ++i) {
        w.OrigPRS(i) = Snd.PRS(i);
        w.OrigTMP(i) = Snd.TMP(i);
        w.OrigDPT(i) = Snd.DPT(i);
    }
    // Erased first, so that a sounding without ozone does not take over the column of an earlier
    // run.
    w.OrigOZONE.erase();
    if (Snd.OzoneFlag != 0 && Snd.OZONE.allocated()) {
        w.OrigOZONE.redim(n);
        // The ozone column may be shorter than the pressure column, so the copy stops at the
        // shorter of the two. With 120 levels and 100 ozone values, elements 101 to 120 stay as
        // redim left them.
        for (long i = 1; i <= n && i <= Snd.OZONE.ubound(); ++i) w.OrigOZONE(i) = Snd.OZONE(i);
    }
    w.OrigHGT.redim(m);
    w.OrigDIR.redim(m);
    w.OrigSPD.redim(m);
    for (long i = 1; i <= m; ++i) {
        w.OrigHGT(i) = Snd.HGT(i);
        w.OrigDIR(i) = Snd.DIR(i);
        w.OrigSPD(i) = Snd.SPD(i);
    }
}

void ShowNotice() {
    if (FilterWindows.FilterSoundOne) {
        FilterWindows.FilterSoundOne();
        return;
    }
    // Set before asking, so that any answer but OK counts as leaving.
    Words.MSG = "Exit";
    Filtering.test1 = 0;
    const std::string text =
        "This filter reduces the selected sounding to the conventional WMO-coded data levels: mandatory, standard, and "
        "significant.  The sounding's source file is not altered, until specifically saved using the File/Save "
        "command.  Use the Restore command to automatically retrieve the original sounding data.";
    if (platform::CurrentPrompts().MsgBox(text, st::OKCancel + st::Information, kFilterNoticeTitle) == platform::answer::OK)
        Words.MSG = "Continue";
}

void ShowSummary() {
    if (FilterWindows.FilterSoundTwo) {
        FilterWindows.FilterSoundTwo();
        return;
    }
    // The prompt has no check box, so a tick left over from the notice is cleared here. Otherwise
    // the caller would take it as a tick on the summary and switch the summary off.
    Filtering.test1 = 0;
    platform::CurrentPrompts().MsgBox(Filtering.A_s, st::OKOnly + st::Information, kFilterResultsTitle);
}

// The item is looked up first, so a menu without it answers false and is not asked for its check
// mark.
bool MenuChecked(const char* item) { return MainView.Menus.has(item) && MainView.Menus.Checked(item); }

// Ends every run, however it ends: the running mark down, the bar's ticks unhooked, and the
// hourglass the run put up taken down again.
struct RunEnd {
    // Stays false until the run has put up its own pointer, so a cancelled run or an encoding run
    // leaves the pointer as it found it.
    bool hourglass = false;
    ~RunEnd() {
        Modes.FilterRun = 0;
        FilterResults.ProgressBar = nullptr;
        if (hourglass) platform::SetProgramPointer(platform::kDefaultPointer);
    }
};

}  // namespace

// The texts have no space before the numbers because vb::Str, like Basic's Str, puts one in front
// of a number that is not negative: 2500 and 80 give "reduced from 2500 to 80".
std::string FilterSummary(long presBefore, long presAfter, long windBefore, long windAfter) {
    return "Temperature data levels have been reduced from" + vb::Str(presBefore) + " to" + vb::Str(presAfter) +
           std::string(vb::CrLf2) + "Wind data levels have been reduced from" + vb::Str(windBefore) + " to" +
           vb::Str(windAfter);
}

void mnuFilter_Click() {
    WHATSUB("mnuFilter");
    RunModes& modes = Modes;
    MainWindowState& win = MainWin;
    LevelFilterWork& work = FilterWork;
    Modes.FilterRun = -1;
    // Created before the first return, so Cancel and Exit take the running mark down as well.
    RunEnd end;
    // The two switches differ for the encoding runs: with EncodingWMO set, quiet and withBar are
    // both true, so no question is asked but the progress bar still shows.
    const bool quiet = modes.ForecastMode || modes.SectionSounding || modes.EncodingWMO || modes.EncodingCSV;
    const bool withBar = !modes.SectionSounding && !modes.ForecastMode;
    Check("100");

    if (!quiet) {
        Check("101");
        // A sounding with 99 merged levels gets the advice, one with 100 does not. Cancel returns
        // while the sounding is still untouched.
        if (Analysis.AllLvl < kDenseMergedLevels) {
            Filtering.A_s = "This is a non-high-density sounding and does not typically need to be filtered." +
                            std::string(vb::CrLf2) +
                            "VELT may even add data levels as it tries to ensure the existance of mandatory, standard, "
                            "and significant temperature and wind data levels.";
            Words.MsgAnswer =
                platform::CurrentPrompts().MsgBox(Filtering.A_s, st::OKCancel + st::Information, "Filter comment ...");
            if (Words.MsgAnswer == platform::answer::Cancel) return;
        }
        Check("102");
        // MSG is an input here: a caller that arrives with "filter" in it skips the notice. It may
        // therefore be cleared only after this test.
        if (Words.MSG != "filter" && DisplayOpts.FilterNoticeOff == 0) {
            Check("103");
            ShowNotice();
            if (FilterWindows.RefreshSurface) FilterWindows.RefreshSurface();
            if (Words.MSG == "Exit") return;
            // Reached only after Continue, so a tick made in a notice that was then closed is not
            // kept.
            if (Filtering.test1 == 1) DisplayOpts.FilterNoticeOff = -1;
        }
        Check("104");
        Check("105");
        Check("109");
        if (FilterWindows.StandbyPanel) FilterWindows.StandbyPanel(true, kFilterStandbyText);
        Check("110");
    }

    Check("111");
    Words.MSG.clear();
    // The counts are taken before the sounding is cleared, because the summary at the end compares
    // them with the filtered ones.
    work.OrigPresLvl = Snd.PresLvl;
    work.OrigWindLvl = Snd.WindLvl;
    if (!modes.EncodingWMO && !modes.EncodingCSV) {
        platform::SetProgramPointer(platform::kBusyPointer);
        end.hourglass = true;
    }
    if (Snd.WindLvl > 0) CheckValue("112   HGT(1) =", Snd.HGT(1));
    CheckValue("113   WindLvl =", Snd.WindLvl);
    CheckValue("114   PresLvl =", Snd.PresLvl);
    if (Snd.PresLvl > 0) {
        CheckValue("115   PRS(1) =", Snd.PRS(1));
        CheckValue("116   PRS(PresLvl) =", Snd.PRS(Snd.PresLvl));
    }
    Check("117");
    // Both are reset first, so a sounding without winds does not work with the first height and
    // the table of an earlier run.
    work.FirstWindHgt = 0;
    work.MbWindTable = {};
    if (Snd.WindLvl > 0) {
        // RoundEven takes a half to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
        work.FirstWindHgt = vb::RoundEven(Snd.HGT(1));
        Check("118");
        BuildMbWindTable();
        CheckValue("120   k = ", work.MbWindTable.Kmax);
    }

    Check("130");
    CopyUnfiltered();
    Check("131");
    KeptHeader header;
    header.Save();
    Check("132");
    // The order matters: the copies and the header must be complete before this call, and the
    // header and unfiltered levels go back before the selection starts.
    ClearData();
    header.Restore();
    Check("133");
    PutBackUnfilteredLevels();
    PutBackUnfilteredWinds();
    Check("135");

    Check("200");
    // The bar's start is handed in as a callback, so the selection stage decides when it appears.
    // Forecast and section runs leave it at once and get neither bar nor ticks.
    SelectTempLevels([&] {
        if (!withBar) return;
        Check("300");
        if (FilterWindows.ProgressBar) FilterWindows.ProgressBar(true);
        FilterResults.ProgressBar = [](int value) {
            if (FilterWindows.ProgressValue) FilterWindows.ProgressValue(value);
        };
    });
    Check("550");

    Check("600");
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "RAW";
    // Analyses the chosen temperature levels before the wind stage. The winds chosen after it need
    // another analysis, done further down or left to the caller.
    VeltCalc(0);
    CheckValue("650   Wind Lvl =", Snd.WindLvl);
    CheckValue("651   Pres Lvl =", Snd.PresLvl);
    Check("700");
    SelectWindLevels();
    CheckValue("660   Wind Lvl =", Snd.WindLvl);
    Check("800");

    // The copies go with the run.
    work.OrigPRS.erase();
    work.OrigTMP.erase();
    work.OrigDPT.erase();
    work.OrigOZONE.erase();
    work.OrigHGT.erase();
    work.OrigDIR.erase();
    work.OrigSPD.erase();
    work.MbWindTable = {};
    Check("810");

    // The forecast and section returns come before the final analysis, FilteredFlag,
    // SoundingAltered and LoadOld, so those steps are left to the caller. RunEnd still restores
    // the pointer.
    if (modes.ForecastMode) {
        // The caller analyses and draws.
        if (FilterWindows.ClearSurface) FilterWindows.ClearSurface();
        Check("999");
        return;
    }
    if (modes.SectionSounding) {
        Check("999");
        return;
    }
    Check("830");
    if (FilterWindows.ProgressBar) FilterWindows.ProgressBar(false);
    if (FilterWindows.StandbyPanel) FilterWindows.StandbyPanel(false, "");
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "RAW";
    // The wind selection ran after the first analysis, so the results are worked out anew before
    // anything is drawn or kept.
    VeltCalc(0);
    Display.FilteredFlag = -1;
    if (!win.EmbeddedDiagram) {
        // Redraws whichever diagram is on display. The storm mark is drawn after the hodograph so
        // that it lies on top of it.
        if (Layout.HodoShown) {
            HodoRedraw();
            ManualStormMark();
        } else {
            Grapher(false);
        }
    }
    // The sounding now differs from its source, so it is marked as altered, except in download and
    // WMO encoding runs.
    if (!modes.DownloadMode && !modes.EncodingWMO) win.SoundingAltered = -1;
    if (!win.EmbeddedDiagram) {
        SoundingTitle();
        CursorSetup();
    }
    // Comes after the second analysis, so the copy holds the filtered sounding.
    LoadOld();
    Check("840");
    if (!modes.EncodingWMO && !modes.EncodingCSV && DisplayOpts.FilterResultOff == 0) {
        Filtering.A_s = FilterSummary(work.OrigPresLvl, Snd.PresLvl, work.OrigWindLvl, Snd.WindLvl);
        ShowSummary();
        if (Filtering.test1 == 1) DisplayOpts.FilterResultOff = -1;
    }
    Check("900");
    // BosX above 0 means that analyses are listed. They belong to the unfiltered levels, so they
    // are marked stale before the replay.
    if (Display.BosX > 0) {
        FileCmd.AnalysesStale = -1;
        ReplayAnalyses();
    }
    if (!win.EmbeddedDiagram && MenuChecked("mnuHodogram") && MainView.RunCommand) MainView.RunCommand("mnuHodogram");
    Check("999");
}

}  // namespace velt
