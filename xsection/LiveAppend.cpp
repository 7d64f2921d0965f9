/*
 * Keeps the dataset file of a live time section in step with incoming soundings.
 * CrossSection_AppendProcessorS takes files of one sounding each and either rebuilds the section
 * for the time window or extends it and trims its old end; CrossSection_AppendProcessorM takes the
 * scans of one radiometer file. Both analyse a sounding with VeltCalc, raise Section.iSetX, and
 * let CreateDataFile write the work file of that number, which is then joined to the dataset.
 * Outside a real-time run the text gathers in Live.DatasetText or a local string and is saved at
 * the end. Failures travel in Words.ErrorMSG.
 */
#include "xsection/LiveAppend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "xsection/CrxFile.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/LiveSearch.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/LiveCycle.h"

namespace velt {

namespace {

namespace st = platform::style;

// These keys are searched for in the dataset's header to find the fields to overwrite, so they
// must match the written text to the character, the two blanks included.
constexpr std::string_view kCreatedKey = "Created:  ";
constexpr std::string_view kFilesKey = "Files included = ";

std::string DatasetPath() { return Paths.DriveX + Words.DataSet_s; }

// Date-times compared in whole seconds, so that a window end computed from hours and minutes
// meets a file's date-time exactly.
long long Seconds(vb::Date d) { return std::llround(d * 86400.0); }
// Both ends belong to the window.
bool Inside(vb::Date t, const LiveWindow& w) { return Seconds(t) >= Seconds(w.start) && Seconds(t) <= Seconds(w.end); }
bool Before(vb::Date t, const LiveWindow& w) { return Seconds(t) < Seconds(w.start); }

// The progress of a run: the Custom View's bar while the view draws the section, else the
// section window's bar under the diagram, redrawn only when what it shows changes.
void Progress(bool shown, long value, long max) {
    if (Modes.CustomViewMode) {
        if (LiveAppendUi.Progress) LiveAppendUi.Progress(shown, value, max);
        return;
    }
    // Value 3 of 8 gives 300 / 8 = 37 percent. The clamp keeps a value above max at 100, and a max
    // of 0 gives 0 without a division.
    const int percent = shown && max > 0 ? static_cast<int>(std::clamp(value, 0L, max) * 100 / max) : 0;
    if (SectionWindow.ProgressVisible == shown && SectionWindow.ProgressValue == percent) return;
    SectionWindow.ProgressVisible = shown;
    SectionWindow.ProgressValue = percent;
    if (SectionWindow.Show) SectionWindow.Show();
}

// "Processing data ..." while a section is rebuilt: the Custom View's own notice, or on the
// section window's diagram white text in a box of palette colour 4, centred on (x, y).
constexpr std::string_view kProcessing = "Processing data ...";
void ProcessingNotice(double x, double y, bool byCentreLine) {
    if (Modes.CustomViewMode) {
        if (LiveAppendUi.Notice) LiveAppendUi.Notice(true, std::string(kProcessing));
        return;
    }
    // Without a surface to draw on the notice is dropped. This test also covers callers that
    // passed 0, 0 because they had no surface to measure.
    if (!Draw.DrawSurface) return;
    Fontz(FontArialC);
    // The box comes before the text, which would otherwise be painted over.
    Lines(x - 1200, y - 500, x + 1200, y + 500, 4, 2);
    TransY();
    if (byCentreLine) {
        CenterText(kProcessing, static_cast<int16_t>(x), static_cast<int16_t>(y - 50), 15);
    } else {
        const TextSize size = PrintSizer(kProcessing);
        Prints(x - size.Width / 2, y - size.Height / 2, kProcessing, 15);
    }
}
// The surface is used unchecked here: callers test Draw.DrawSurface first.
void SurfaceCentre(double& x, double& y) {
    const platform::Surface& s = *Draw.DrawSurface;
    x = s.ScaleLeft() + s.ScaleWidth() / 2;
    y = s.ScaleTop() + s.ScaleHeight() / 2;
}
void EndNotice() {
    if (Modes.CustomViewMode && LiveAppendUi.Notice) LiveAppendUi.Notice(false, "");
}

// The countdown's timer switched off and on again.
void RestartTimer3() {
    if (Modes.CustomViewMode) {
        if (LiveAppendUi.RestartTimer3) LiveAppendUi.RestartTimer3();
        return;
    }
    if (XViewLinks.Timer3) {
        XViewLinks.Timer3(false);
        XViewLinks.Timer3(true);
    }
}

// Chooses nothing in a file of several soundings: a live section takes single-sounding files.
struct NoChoice : SoundingSelector {
    // The empty answers below mean that no sounding was picked. AppendOneFile puts this selector
    // in place while VeltLoad runs.
    bool asked = false;
    SelectorAnswer ChooseSounding(const std::string&) override {
        asked = true;
        return {};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

// The minute field of a file name (0 when the mask has none).
long MinuteField(const std::string& name) {
    // Mask5 is the position, counted from 1, of the two minute digits in the file name.
    if (Live.Mask5 < 1) return 0;
    return static_cast<long>(vb::Val(vb::Mid(name, Live.Mask5, 2)));
}

// Returns a reference into XData, so assigning to Names(i) changes the section's own list. The
// index runs from 1, and KeepNames must have made room for it.
std::string& Names(long i) { return XData.SourceFileX(i); }

// The first call allocates the list. Later calls resize it and keep the names that still fit, so
// it serves for growing as well as for cutting.
void KeepNames(long n) {
    if (!XData.SourceFileX.allocated()) XData.SourceFileX.redim(n);
    else XData.SourceFileX.redimPreserve(n);
}

// The base-time error of a relative base time that was never set.
void BaseTimeError() {
    LiveBox("Try resetting the Base-Time for testing purposes" + std::string(vb::CrLf2) +
                "Click OK, then press CTRL-R for the Real-Time display editor.",
            st::OKOnly, "Base time error");
    RTXstop();
    Words.ErrorMSG = "error";
    Sys.AutoType.clear();
    if (Modes.CustomViewMode) {
        LiveBox("Contact NIV for assistance", st::Exclamation, "Timer end problem");
        return;
    }
    SaveCrossSection("");
    if (XViewLinks.StopVisible) XViewLinks.StopVisible(false);
}

// Starts the section over from Live.AppendList. Files outside the window or without a readable
// date are passed over, and the first one inside becomes the origin of the time axis.
void Rebuild(const LiveWindow& w) {
    double x = 0, y = 0;
    if (Draw.DrawSurface) SurfaceCentre(x, y);
    ProcessingNotice(x, y - 800, false);
    Section.iSetX = 0;
    // Tells AppendSoundingFile to drop the old blocks when the first sounding arrives. It has to
    // be false again on every way out, or a later append would also cut the file down to its
    // header.
    Live.Rebuilding = true;
    bool originSet = false;
    vb::Date origin = 0;
    long originMinute = 0;
    const long n = Live.AppendCount;
    for (long i = 1; i <= n; ++i) {
        Progress(true, i, n);
        const std::string& name = Live.AppendList(i);
        const vb::Date t = GetAppenddate(name);
        if (Words.ErrorMSG == "error" || Words.ErrorMSG == "cancel section") {
            // The word is cleared so that an unreadable date costs only this file and is not taken
            // for a failed append further down.
            Words.ErrorMSG.clear();
            continue;
        }
        if (!Inside(t, w)) continue;
        if (!originSet) {
            originSet = true;
            origin = t;
            originMinute = MinuteField(name);
        }
        // The axis counts from the full hour of the first sounding when the name carries its
        // minutes. With an origin at 10:17, that sounding gets 0 + 17 = 17 and one at 10:47 gets
        // 30 + 17 = 47.
        CrossSection_AppendOneFile(name, WholeMinutes(origin, t) + originMinute);
        // A file that fails to load ends the whole rebuild. Outside a real-time run nothing has
        // been written by then, so the dataset file stays as it was.
        if (Words.ErrorMSG == "error") {
            Live.Rebuilding = false;
            Live.DatasetText.clear();
            return;
        }
    }
    Live.Rebuilding = false;
    // In a real-time run AppendSoundingFile has already written each block. Otherwise the gathered
    // text is saved here in one go, and a window without soundings leaves the earlier file alone.
    if (!Live.RTrunning && Section.iSetX > 0) vb::WriteFileAtomic(DatasetPath(), Live.DatasetText);
    Live.DatasetText.clear();
    RestartTimer3();
}

// The first run of soundings older than the window cut out of the dataset file.
void Trim(const LiveWindow& w) {
    const long n = Section.iSetX;
    Progress(true, 0, n);
    for (long ii = 1; ii <= n; ++ii) {
        if (!Before(GetAppenddate(Names(ii)), w)) continue;
        // Soundings ii to jj form the unbroken run that lies before the window. Only this first
        // run is cut in one call.
        long jj = ii;
        while (jj < n && Before(GetAppenddate(Names(jj + 1)), w)) ++jj;
        if (jj == n) {
            // Every sounding from here on lies before the window.
            if (ii > 1) break;
            const int a = LiveBox("All file DTG values are before Start Time:  " + vb::FormatDate(w.start, "m/d/yyyy h:nn:ss") +
                                      std::string(vb::CrLf2) + "OK to continue -- Cancel to abort.",
                                  st::OKCancel, "No sounding files available");
            if (a == platform::answer::Cancel) {
                RTXstop();
                Words.ErrorMSG = "error";
            } else {
                // A count of 0 makes the next run of AppendProcessorS take the Rebuild path.
                Section.iSetX = 0;
            }
            return;
        }
        std::string text = vb::ReadFileBytes(DatasetPath());
        // The cut runs from the first removed name to the next kept one. What stands before the
        // removed name in its record stays and now leads the kept name, whose own lead goes with
        // the cut. The second search starts at the first hit so that the range cannot turn
        // backwards.
        const std::size_t from = text.find(Names(ii));
        const std::size_t to = text.find(Names(jj + 1), from == std::string::npos ? 0 : from);
        // If either name is not in the file, the file, the count and the name list all stay as
        // they are, still in agreement.
        if (from == std::string::npos || to == std::string::npos) return;
        text.erase(from, to - from);
        text = OverwriteField(text, std::string(kCreatedKey), LiveCreatedText(LiveNow()));
        // With 10 soundings and the run 1 to 3, 3 are removed and 7 remain: names 4 to 10 move to
        // places 1 to 7, and KeepNames cuts the rest.
        const long removed = jj - ii + 1;
        Section.iSetX = static_cast<int16_t>(n - removed);
        Live.FilesIncludedText = FilesIncludedText(Section.iSetX);
        text = OverwriteField(text, std::string(kFilesKey), Live.FilesIncludedText);
        vb::WriteFileAtomic(DatasetPath(), text);
        // The names follow the dataset: the removed soundings are gone from both, so the next
        // run takes its axis origin and its newest name from soundings that are still there.
        for (long k = ii; k + removed <= n; ++k) Names(k) = Names(k + removed);
        KeepNames(Section.iSetX);
        return;
    }
}

// Needs at least one sounding in the section, since the origin and the newest name are read from
// the list.
void Extend(const LiveWindow& w) {
    Progress(true, 0, Live.AppendCount);
    // Read before Trim, which may move another sounding into first place. New soundings thus count
    // from the origin the section had when this run began.
    const vb::Date origin = GetAppenddate(Names(1));
    const long originMinute = MinuteField(Names(1));
    const long n = Live.AppendCount;
    for (long i = 1; i <= n; ++i) {
        Progress(true, i, n);
        const std::string name = Live.AppendList(i);
        // Names are compared as text, so they must sort in order of time. Names(Section.iSetX)
        // moves on with each append: a repeated name is not added twice, and a name that sorts
        // below the newest is passed over for good.
        if (!(name > Names(Section.iSetX))) continue;
        const vb::Date t = GetAppenddate(name);
        if (Words.ErrorMSG == "error" || Words.ErrorMSG == "cancel section") {
            Words.ErrorMSG.clear();
            continue;
        }
        if (!Inside(t, w)) continue;
        CrossSection_AppendOneFile(name, WholeMinutes(origin, t) + originMinute);
    }
    // Trim reads dates through the same error word, so the append's error is set aside and put
    // back only if Trim left none of its own.
    const std::string loadError = Words.ErrorMSG;
    Trim(w);
    if (Words.ErrorMSG.empty()) Words.ErrorMSG = loadError;
}

// "mm/dd/yy hh:nn:ss" (the year of two digits counts from 2000) after the first colon.
std::optional<vb::Date> ScanTime(const std::string& text) {
    const long colon = vb::InStr(text, ":");
    if (colon == 0) return std::nullopt;
    const std::string t = vb::Trim(vb::Mid(text, colon + 1));
    int mo = 0, d = 0, y = 0, h = 0, mi = 0, sec = 0;
    // Five fields are enough: a time without seconds keeps sec at 0.
    if (std::sscanf(t.c_str(), "%d/%d/%d %d:%d:%d", &mo, &d, &y, &h, &mi, &sec) < 5) return std::nullopt;
    if (y < 100) y += 2000;
    // Rejects a day the month does not have, such as 2/30, before it reaches DateSerial.
    if (mo < 1 || mo > 12 || d < 1 || d > vb::DaysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    return vb::DateSerial(y, mo, d) + vb::TimeSerial(h, mi, sec);
}

// One scan of the radiometer file decoded, analysed and written as the next sounding's block;
// `extending`: the scan is added to a section that is shown, whose log marks its analysis.
bool ProcessScan(long scan, bool extending) {
    // The run flag is changed only while the scan is decoded and is put back before the result is
    // looked at, so both outcomes leave it as found.
    const int16_t keptRun = Modes.MultiFileRun;
    Modes.MultiFileRun = -1;
    Sys.Autoload.clear();
    Index.SoundingNum = scan;
    Words.MSG.clear();
    LiveScans.LoadRadiometricScans();
    Modes.MultiFileRun = keptRun;
    // This word is the only failure sign looked at here. It is cleared so that the next scan
    // starts clean, and the scan takes no number in the section.
    if (Words.MSG == "RDX_error") {
        Words.MSG.clear();
        return false;
    }
    if (Section.iSetX >= kSectionLimit) {
        LogWrite("CrossSection:AppendProcessorM  section full, scan not appended:" + vb::Str(scan));
        return false;
    }
    Engine.RecalcMode = 0;
    Words.LoadType_s = "VELTCROS";
    const int16_t keptBuild = Modes.SectionBuild;
    Modes.SectionBuild = -1;
    VeltCalc(0);
    Modes.SectionBuild = keptBuild;
    if (extending) LogCheck("CrossSection:AppendProcessorM:220");
    // The count goes up first because it names the work file. The axis value is the scan's place
    // in the file from 0: scan 1 stands at 0, scan 5 at 4.
    Section.iSetX += 1;
    CreateDataFile(Section.iSetX, static_cast<int32_t>(scan - 1));
    KeepNames(Section.iSetX);
    // Each scan is stored under the name of the one file it came from, so these names do not tell
    // scans apart.
    Names(Section.iSetX) = Paths.DataFileName;
    if (!XData.InfoX.allocated()) XData.InfoX.redim(Section.iSetX);
    else XData.InfoX.redimPreserve(Section.iSetX);
    // Kept because the next real-time pass reads the time of the newest scan out of this text.
    XData.InfoX(Section.iSetX) = Snd.VELTINFO;
    return true;
}

}  // namespace

// Leaves the word that ProcessScan looks for once the scans have been loaded.
void Words_RDXError() { Words.MSG = "RDX_error"; }

// Takes all scans of the current radiometer file. In a real-time run with a section already begun,
// only scans later than its last one are added; otherwise the dataset is written anew from its
// header on.
void CrossSection_AppendProcessorM() {
    WHATSUB("AppendProcessorM");
    LogCheck("CrossSection/AppendProcessorM:100");
    Paths.DriveD = WithSeparator(XView.AppendFolder_s);
    Paths.DriveFileName = Paths.DriveD + Paths.DataFileName;
    Progress(true, 0, Index.NumVelts);
    if (Live.RTrunning && Live.LastRadiometerFile != Paths.DataFileName) {
        Live.LastRadiometerFile = Paths.DataFileName;
        // A different file name in a real-time run empties the section, which sends the code below
        // to the path that writes the whole dataset.
        Section.iSetX = 0;
    } else if (!Live.RTrunning) {
        Live.LastRadiometerFile = Paths.DataFileName;
    }
    Section.AppendFile = -1;
    const long scans = Index.NumVelts;
    // The scans' listing lines, kept: decoding a scan may list the file again.
    std::vector<std::string> listed;
    for (long w = 1; w <= scans; ++w) listed.push_back(Index.SoundingList(w));
    auto turn = [] { platform::DoEvents(); };
    if (Live.RTrunning && Section.iSetX > 0) {
        LogCheck("CrossSection:AppendProcessorM:200");
        Snd.VELTNAME = Paths.DataFileName;
        // Taken once before the loop, so each scan is measured against the section as it stood at
        // the start. If this time cannot be read, no scan is added.
        const std::optional<vb::Date> newest = ScanTime(XData.InfoX(Section.iSetX));
        XDraw.SectionBusy = -1;
        for (long w = 1; w <= scans; ++w) {
            const std::optional<vb::Date> t = ScanTime(DTG_RadioScans(listed[static_cast<std::size_t>(w - 1)]).text);
            if (t && newest && std::llround(*t * 86400.0) > std::llround(*newest * 86400.0)) {
                LogCheck("CrossSection:AppendProcessorM:210");
                Snd.DataForm_s = "Radiometric";
                if (ProcessScan(w, true)) {
                    LogCheck("CrossSection:AppendProcessorM:230");
                    // ProcessScan writes only the scan's work file; this call joins it to the
                    // dataset.
                    AppendSoundingFile();
                    LogCheck("CrossSection:AppendProcessorM:240");
                }
            }
            Progress(true, w, scans);
            turn();
        }
        XDraw.SectionBusy = 0;
        LogCheck("CrossSection:AppendProcessorM:290");
    } else if (Paths.DataFileName.empty()) {
        LogCheck("CrossSection:AppendProcessorM:100");
        Words.ErrorMSG = "error";
    } else {
        LogCheck("CrossSection:AppendProcessorM:100");
        // The header needs a count before any scan is decoded, so the expected number goes in
        // first. It is put right after the loop if fewer scans succeed.
        Section.iSetX = static_cast<int16_t>(std::min<long>(scans, kSectionLimit));
        vb::ItemWriter out;
        out.writeText(ProgramTitle).writeText(kCrxTitleItem).writeText(kCrxStamp).writeText("-123").endLine();
        out.writeText("").writeText(Paths.DriveD).writeText(Live.CreatedText.empty() ? LiveCreatedText(LiveNow())
                                                                                      : Live.CreatedText);
        out.endLine();
        Live.FilesIncludedText = FilesIncludedText(Section.iSetX);
        out.writeText("RT").writeText(section::Time).writeText(section::Forward).writeText(Live.FilesIncludedText);
        out.writeWhole(0).writeText("Second").endLine();
        vb::WriteFileAtomic(DatasetPath(), out.bytes());
        std::string text = vb::ReadFileBytes(DatasetPath());
        XDraw.SectionBusy = -1;
        Section.iSetX = 0;
        double x = 0, y = 0;
        if (Draw.DrawSurface) SurfaceCentre(x, y);
        ProcessingNotice(x, y, true);
        for (long c = 1; c <= scans; ++c) {
            // The work file is found by the section's count, not by c: if scan 2 fails, scan 3
            // becomes sounding 2. The blocks gather in text and are saved once after the loop.
            if (ProcessScan(c, false)) text += vb::ReadFileBytes(SegmentFileName(Section.iSetX));
            Progress(true, c, scans);
            turn();
        }
        Index.SoundingNum = 1;
        XDraw.SectionBusy = 0;
        vb::WriteFileAtomic(DatasetPath(), text);
        if (Section.iSetX < scans) {
            // This word makes AppendSoundingFile rewrite the date and the count without adding a
            // block. With 8 scans of which 2 failed, the header then tells of 6. It must be
            // cleared afterwards, or the next append would leave out its block.
            Words.MSG = "iSetX only";
            AppendSoundingFile();
            Words.MSG.clear();
        }
        RestartTimer3();
    }
    Progress(false, 0, 0);
    EndNotice();
    Section.AppendFile = 0;
    Live.DatasetText.clear();
}

// A clock set in LiveClock goes before the computer's own, in local time or UTC as the view asks.
vb::Date LiveNow() {
    if (XView.TimeZone_s == "Local") return LiveClock.Local ? LiveClock.Local() : vb::Now();
    return LiveClock.Utc ? LiveClock.Utc() : vb::NowUtc();
}

// Counts the minute marks passed, not the time elapsed: from 10:16:59 to 10:17:01 is 1 although
// only two seconds lie between. It is negative when b comes before a.
long WholeMinutes(vb::Date a, vb::Date b) {
    // The serials carry whole seconds; a millisecond of slack keeps 10:17:00 from reading as
    // 10:16:59.999.
    const auto minute = [](vb::Date d) { return static_cast<long long>(std::floor(d * 1440.0 + 1e-6)); };
    return static_cast<long>(minute(b) - minute(a));
}

LiveWindow AppendWindow(vb::Date now) {
    LiveWindow w;
    if (XView.DateBase == 2) {
        Words.ErrorMSG.clear();
        // Returns without setting ok, which AppendProcessorS answers with the base-time error.
        if (Live.BaseTime == 0) return w;
        if (Live.RunStartTime == 0) Live.RunStartTime = now;
        // The window's end moves on from the base time by the minutes since the first run. With a
        // base of 12:00, a first run at 09:00 and now 09:25, it ends at 12:25.
        w.end = Live.BaseTime + static_cast<double>(WholeMinutes(Live.RunStartTime, now)) / 1440.0;
    } else {
        w.end = now;
    }
    // Dates count in days: 6 hours 30 minutes are 6 / 24 + 30 / 1440 = 0.2708 of a day.
    w.start = w.end - XView.PlotLastHours / 24.0 - XView.PlotLastMinutes / 1440.0;
    w.ok = true;
    return w;
}

// Two-digit parts and a four-digit year give a text of 30 characters, so a new stamp covers an old
// one exactly when it is written over it.
std::string LiveCreatedText(vb::Date when) {
    return std::string(kCreatedKey) + vb::FormatDate(when, "mm-dd-yyyy") + "  " + vb::FormatDate(when, "hh:nn:ss");
}

// Writes field over the text from the first place where key stands, without changing the text's
// length. A shorter field leaves the tail of the old one behind, so a field must keep its width. A
// text without the key comes back unchanged.
std::string OverwriteField(std::string text, const std::string& key, const std::string& field) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return text;
    const std::size_t len = std::min(field.size(), text.size() - at);
    text.replace(at, len, field, 0, len);
    return text;
}

// Returns the text up to and including its third line end, or the whole text if it has fewer.
std::string HeaderRecords(const std::string& text) {
    std::size_t at = 0;
    for (int r = 0; r < 3 && at != std::string::npos; ++r) {
        at = text.find_first_of("\r\n", at);
        if (at == std::string::npos) break;
        // CR LF counts as one line end, and a lone CR or LF as one too. Blocks are joined with a
        // bare CR outside a real-time run, so both kinds occur.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        ++at;
    }
    return at == std::string::npos ? text : text.substr(0, at);
}

// The header of a section without soundings: three records that AppendSoundingFile later updates
// in place. Its unit is "Minutes", as AppendOneFile puts minutes on the axis.
std::string EmptyTimeSectionHeader(const std::string& folder, vb::Date created) {
    vb::ItemWriter out;
    out.writeText(ProgramTitle).writeText(kCrxTitleItem).writeText(kCrxStamp).writeText("-123").endLine();
    out.writeText("").writeText(folder).writeText(LiveCreatedText(created)).endLine();
    out.writeText("RT").writeText(section::Time).writeText(section::Forward).writeText(FilesIncludedText(0));
    out.writeWhole(0).writeText("Minutes").endLine();
    return out.bytes();
}

void CrossSection_AppendProcessorS() {
    WHATSUB("AppendProcessorS");
    LogCheck("CrossSection/AppendProcessorS:100");
    Progress(true, 0, Live.AppendCount);
    const LiveWindow w = AppendWindow(LiveNow());
    if (!w.ok) {
        BaseTimeError();
    } else {
        // Comes before Extend and Rebuild, because both read dates and minutes out of file names.
        GetMask(0);
        // Only a real-time run with soundings in hand is extended. A first run, an emptied section
        // and each run outside real time start over.
        if (Live.RTrunning && Section.iSetX > 0) Extend(w);
        else Rebuild(w);
    }
    Progress(false, 0, 0);
    EndNotice();
    Live.DatasetText.clear();
}

// Loads, analyses and appends one file, standing at `minutes` on the axis. A failed load leaves
// ErrorMSG "error"; a sounding refused by the analysis or a full section is passed over without
// it, so a rebuild goes on to the next file.
void CrossSection_AppendOneFile(const std::string& name, long minutes) {
    WHATSUB("AppendOneFile");
    const std::string keptName = Snd.VELTNAME;
    const int16_t keptAppend = Load.SectionAppend;
    Load.SectionAppend = -1;
    Section.AppendFile = -1;
    Paths.DriveD = WithSeparator(XView.AppendFolder_s);
    Paths.DriveFileName = Paths.DriveD + name;
    Paths.DataFileName = name;
    Snd.VELTNAME = name;
    Words.ErrorFlag = 0;
    Index.NumVelts = 0;
    Words.LoadType_s = std::string(word::Boss);
    // Puts back what was changed for the load. Each way out after this point must call it, the
    // rethrown prompt included.
    auto finish = [&] {
        Section.AppendFile = 0;
        Load.SectionAppend = keptAppend;
        Snd.VELTNAME = keptName;
    };
    try {
        NoChoice chooser;
        ScopedSelector scope{chooser};
        VeltLoad();
    } catch (const platform::UnexpectedPrompt&) {
        finish();
        throw;
    } catch (...) {
        // Other exceptions of the load are turned into the flag, so that they end in the same
        // error path as a load that reports its failure itself.
        Words.ErrorFlag = -1;
    }
    if (Words.ErrorFlag == -1 || Paths.DataFileName.empty()) {
        Words.ErrorFlag = 0;
        Words.ErrorMSG = "error";
        finish();
        return;
    }
    Snd.VELTNAME = name;
    Engine.RecalcMode = 0;
    Words.LoadType_s = "VELTCROS";
    Words.MSG.clear();
    // The analysis of a section's sounding reports nothing itself: a refused sounding is skipped.
    const int16_t keptBuild = Modes.SectionBuild;
    Modes.SectionBuild = -1;
    VeltCalc(0);
    Modes.SectionBuild = keptBuild;
    if (Words.MSG == word::QcCancel || Words.MSG == word::QcError) {
        finish();
        return;
    }
    if (Section.iSetX >= kSectionLimit) {
        // A section holds at most kSectionLimit soundings: nothing is added beyond them.
        LogWrite("CrossSection:AppendOneFile  section full, not appended: " + name);
        finish();
        return;
    }
    // The order matters: the raised count names the work file that CreateDataFile writes, and
    // AppendSoundingFile reads that same file back.
    Section.iSetX += 1;
    CreateDataFile(Section.iSetX, static_cast<int32_t>(minutes));
    KeepNames(Section.iSetX);
    Names(Section.iSetX) = name;
    AppendSoundingFile();
    finish();
}

// Joins the work file of sounding Section.iSetX to the dataset text and brings the header's date
// and count up to date. With MSG "iSetX only" it changes just these two fields.
void AppendSoundingFile() {
    WHATSUB("AppendSoundingFile");
    const bool onlyFields = Words.MSG == "iSetX only";
    std::string& text = Live.DatasetText;
    // A real-time run reads the file afresh each time. Otherwise it is read for the first sounding
    // only, and later calls go on with the text held in Live.DatasetText, which must not be
    // cleared in between.
    if (Live.RTrunning || Section.iSetX == 1 || onlyFields) {
        text = vb::ReadFileBytes(DatasetPath());
        // A rebuild starts from the header records alone, so that the blocks agree with the count.
        if (Live.Rebuilding && Section.iSetX == 1) text = HeaderRecords(text);
    }
    LogCheck("CrossSection:AppendSoundingFile:100");
    Live.CreatedText = LiveCreatedText(LiveNow());
    text = OverwriteField(text, std::string(kCreatedKey), Live.CreatedText);
    LogCheck("CrossSection:AppendSoundingFile:200");
    Live.FilesIncludedText = FilesIncludedText(Section.iSetX);
    text = OverwriteField(text, std::string(kFilesKey), Live.FilesIncludedText);
    LogCheck("CrossSection:AppendSoundingFile:300");
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    LogCheck("CrossSection:AppendSoundingFile:400");
    // The line ends at the tail are gone by now, so the file is saved here without a closing line
    // end.
    if (onlyFields) {
        vb::WriteFileAtomic(DatasetPath(), text);
        return;
    }
    LogCheck("CrossSection:AppendSoundingFile:410");
    const std::string block = vb::ReadFileBytes(SegmentFileName(Section.iSetX));
    LogCheck("CrossSection:AppendSoundingFile:420");
    if (Live.RTrunning) {
        // Saved after each sounding, so the file on disk is complete between appends. The text is
        // dropped because the next call reads it again.
        vb::WriteFileAtomic(DatasetPath(), text + "\r\n" + block + "\r\n");
        text.clear();
    } else {
        // Only the held text grows here; Rebuild saves it after its last file. The next call
        // strips the line ends at the tail, so one CR always separates the blocks.
        text += "\r" + block;
    }
}

}  // namespace velt
