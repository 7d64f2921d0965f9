/*
 * Keeps the cross-section window's settings in two configuration files and hands them to the
 * drawing code. Both files are plain sequences of items known by their position alone, so reader
 * and writer must list the same items in the same order. A view file is read into a copy of XView,
 * its odd values are repaired, and the result becomes XView, from which ShareSectionView fills
 * SectionView and XOpts. A file that fails to read is replaced by one holding the defaults. Paths
 * and the modes in XWin must be set beforehand, because they choose the file name and some forced
 * values.
 */
#include "xsection/SectionViewFiles.h"

#include <algorithm>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/SettingsFile.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

constexpr std::string_view kDefaultTokens = "VELT_@Y@M@D_@H@N";
constexpr std::string_view kDefaultDTGFormat = "YYYY-MM-DD HH:NN:SS";
// Files written before this version keep only the update interval in seconds.
constexpr std::string_view kSplitIntervalVersion = "6422";

// Flags are stored as -1 for set and 0 for clear, the form that tests such as UpdateNoticeOff !=
// -1 rely on.
int16_t Flag(bool b) { return b ? -1 : 0; }

// Reads the items of lines 11 to 13 (the live-section settings).
void ReadLiveLines(vb::ItemReader& r, SectionViewSettings& v) {
    // These fourteen items match the three lines SaveCrossSection writes from AppendLeft to
    // DTGFormat_s; an item added to one side alone would shift every later value.
    v.AppendLeft = r.readInteger();
    v.AppendTop = r.readInteger();
    v.AppendFolder_s = r.readString();
    v.AppendMask_s = r.readString();
    v.PlotLastHours = r.readInteger();
    v.PlotLastMinutes = r.readInteger();
    v.DateBase = r.readInteger();
    // Read as a Long because a whole interval in seconds can pass the 16-bit limit: 10 hours is
    // 36000.
    v.UpdateSeconds = r.readLong();
    v.AppendKind = r.readInteger();
    v.AppendImageType_s = r.readString();
    v.AppendImageFolder_s = r.readString();
    v.AppendImageName_s = r.readString();
    v.AppendImageMode_s = r.readString();
    v.DTGFormat_s = r.readString();
}

// Lines 1 to 21 of the file (line 22 holds nothing that is read). Returns the version text;
// the first item of line 16 goes to `timeZone`.
std::string ReadViewLines(vb::ItemReader& r, SectionViewSettings& v, bool liveLines, std::string& timeZone) {
    // Nothing in the file names an item, so each one must be read or skipped here in the order
    // SaveCrossSection writes it. The skipItem calls stand for the constants the writer puts in
    // unused places; removing one would give every following setting its neighbour's value.
    r.readString();  // the header line
    const std::string version = r.readString();
    v.TopPressure = r.readSingle();
    v.LeftScale_s = r.readString();
    v.RightScale_s = r.readString();
    v.XHeightMode_s = r.readString();
    v.DrawGridTF = r.readFlag();
    v.AutoTopTF = r.readFlag();
    v.LabelType = r.readInteger();
    v.DistType = r.readInteger();
    v.TimeLabels = r.readInteger();
    v.TimeDirection_s = r.readString();
    v.TempUnit_s = r.readString();
    v.ThetaUnit_s = r.readString();
    v.XWindUnits_s = r.readString();
    v.PlotWindsTF = r.readFlag();
    v.CursorDataX = r.readFlag();
    v.SoundingLinesTF = r.readFlag();
    v.WaterUnit_s = r.readString();
    v.WindSize_s = r.readString();
    v.WindDisplay_s = r.readString();
    v.WindColor = r.readInteger();
    v.SectionPanels = r.readInteger();
    v.ContourLabels_s = r.readString();
    v.WindEvery = r.readInteger();
    v.GridResolution = r.readInteger();
    v.GridSmoothing = r.readInteger();
    v.IntervalLeft = r.readInteger();
    v.IntervalTop = r.readInteger();
    v.LegendX = r.readInteger();
    v.CategoryLegendTF = r.readFlag();
    v.ColorizeTF = r.readFlag();
    v.UpdateSoundTF = r.readFlag();
    // A Custom View panel file other than panel "0" does not change the live-section
    // settings: its three lines are read and dropped.
    SectionViewSettings dropped = v;
    // The live lines are consumed in either case, which leaves the reader at RealTimeAutoTF
    // whether or not their values are kept.
    ReadLiveLines(r, liveLines ? v : dropped);
    v.RealTimeAutoTF = r.readFlag();
    v.UpdateNoticeOff = r.readFlag();
    v.DTGLabelsTF = r.readFlag();
    v.UpdateHours = r.readInteger();
    v.UpdateMinutes = r.readInteger();
    v.UpdateSecondsPart = r.readInteger();
    r.skipItem();
    // Handed back apart from v because the caller adopts it only outside fusion mode or for panel
    // "0", the same condition that governs the live-section lines.
    timeZone = r.readString();
    v.FusionToolTF = r.readFlag();
    v.ManualTopTF = r.readFlag();
    v.ColorbarVerticalTF = r.readFlag();
    v.MergeYAxesTF = r.readFlag();
    v.PanelWinds1TF = r.readFlag();
    v.PanelWinds2TF = r.readFlag();
    v.PanelWinds3TF = r.readFlag();
    v.WindLegendTF = r.readFlag();
    v.WidescreenTF = r.readFlag();
    v.LabelBoxTF = r.readFlag();
    r.skipItem();
    r.skipItem();
    v.LogoPlace_s = r.readString();
    v.LogoFile_s = r.readString();
    v.LogoTF = r.readFlag();
    v.FTPImageXTF = r.readFlag();
    v.SelectStep = r.readInteger();
    v.SelectStart = r.readInteger();
    v.SelectMode_s = r.readString();
    r.skipItem();
    v.WeatherSymTF = r.readFlag();
    v.GridOverTF = r.readFlag();
    r.skipItem();
    r.skipItem();
    v.WUnits_s = r.readString();
    r.skipItem();
    v.CropTF = r.readFlag();
    v.PanelWinds4TF = r.readFlag();
    r.skipItem();
    r.skipItem();
    v.ImageNaming_s = r.readString();
    v.ImageTokens_s = r.readString();
    r.skipItem();
    r.skipItem();
    v.WideSkewT = r.readFlag();
    v.CursorLineTF = r.readFlag();
    return version;
}

// Compare mode keeps two panels and no cursor readout, wind legend or distance labels.
void CompareForcing(SectionViewSettings& v) {
    // Applied to fresh defaults, after a read and before a save, so that in compare mode neither
    // the settings in use nor the file written from them carry other values for these four.
    v.SectionPanels = 2;
    v.CursorDataX = 0;
    v.WindLegendTF = 0;
    v.DistType = 0;
}

// The hours, minutes and seconds parts are the source and UpdateSeconds is derived from them, so
// the total read from the file is replaced here. A seconds part above 59 is cut, not carried over:
// 0 hours, 1 minute and 75 seconds give 60 + 59 = 119.
void FinishInterval(SectionViewSettings& v) {
    if (v.UpdateSecondsPart > 59) v.UpdateSecondsPart = 59;
    v.UpdateSeconds = UpdateIntervalSeconds(v.UpdateHours, v.UpdateMinutes, v.UpdateSecondsPart);
}

// The defaults must be in XView before the save, since SaveCrossSection writes whatever XView
// holds. KeepDamaged gets the path first, while the file that could not be used has not yet been
// written over.
void Restore(const std::string& key, const std::string& path, const settings::ReadOutcome& outcome) {
    XView = SectionViewDefaults();
    settings::KeepDamaged(path, outcome, settings::Folder::Config);
    SaveCrossSection(key);
}

}  // namespace

// The tests run in order of precedence: a fusion panel's key, then compare mode, then the
// time-section batch, then the plain file. The key counts only in fusion mode, and an empty key
// there falls through to the later tests. With configuration number "1" and CompareX 2 the name
// ends in VELT1X2.XXX.
std::string SectionViewFileName(const std::string& key) {
    const std::string& dir = Paths.DriveConfigs;
    const std::string& cfg = Paths.CFGnum_s;
    if (!key.empty() && XWin.FusionMode) return dir + "VELTview" + key + XWin.FusionView_s + ".XXX";
    if (XWin.CompareX > 0) return dir + "VELT" + cfg + "X" + std::to_string(XWin.CompareX) + ".XXX";
    if (XWin.TimeSectionBatch) return dir + "VELTauto" + cfg + ".XXX";
    return dir + "VELT" + cfg + ".XXX";
}

// Depends on the configuration number alone, so fusion panels, compare mode and batch runs share
// one system file.
std::string SectionSystemFileName() { return Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + ".XXS"; }

// Takes its two folders from Paths at the moment of the call, so the paths must be known before
// any defaults are built.
SectionViewSettings SectionViewDefaults() {
    SectionViewSettings v;
    v.AppendFolder_s = Paths.DriveX;
    v.AppendImageFolder_s = Paths.DrivePix;
    if (XWin.CompareX > 0) CompareForcing(v);
    return v;
}

// The sum is 32 bits wide because the parts fit 16 bits but their total may not. For 1 hour, 30
// minutes and 15 seconds it is 3600 + 1800 + 15 = 5415.
int32_t UpdateIntervalSeconds(int16_t hours, int16_t minutes, int16_t seconds) {
    return int32_t{hours} * 3600 + int32_t{minutes} * 60 + int32_t{seconds};
}

// Loads the view that SectionViewFileName picks for the key. Each way out leaves XView complete,
// its interval derived and the shared copies refreshed, so callers need not call ShareSectionView
// themselves.
void GetCrossSection(const std::string& key) {
    LogCheck("CrossSection/GetCrossSection:100");
    const std::string path = SectionViewFileName(key);
    const bool liveLines = !XWin.FusionMode || key == "0";
    // Starting from the current XView lets the live-section settings and time zone survive when a
    // fusion panel other than "0" is loaded. It also keeps a read that stops halfway from leaving
    // XView partly changed.
    SectionViewSettings v = XView;
    std::string version, timeZone;
    const settings::ReadOutcome outcome =
        settings::TryRead(path, [&](vb::ItemReader& r) { version = ReadViewLines(r, v, liveLines, timeZone); });
    if (!outcome.ok) {
        Restore(key, path, outcome);
        FinishInterval(XView);
        ShareSectionView();
        LogCheck("CrossSection/GetCrossSection:999");
        return;
    }
    if (v.ImageNaming_s.empty()) v.ImageNaming_s = "Manual";
    if (v.ImageTokens_s.empty()) v.ImageTokens_s = kDefaultTokens;
    // A fusion view has a single panel whatever its file says. As this comes before the range
    // check below, a bad panel count in such a file is overwritten and does not cause a restore.
    if (XWin.FusionMode) {
        v.WideSkewT = 0;
        v.SectionPanels = 1;
    } else {
        v.FusionToolTF = 0;
    }
    if (!XWin.FusionMode || key == "0") v.TimeZone_s = timeZone;
    // With the date labels off the format returns to the default, and the next save writes that
    // default, so a custom format lasts only while the labels are on.
    if (!v.DTGLabelsTF) v.DTGFormat_s = kDefaultDTGFormat;
    if (v.TopPressure == 0) v.TopPressure = 100;
    if (v.WUnits_s.empty()) v.WUnits_s = "kts";
    if (v.SectionPanels < 1 || v.SectionPanels > 4) {
        // A panel count no window can show: the file is damaged.
        settings::ReadOutcome damaged = outcome;
        // The read itself succeeded, so a copy of its outcome is turned into a failure to send
        // this file down the same restore path as an unreadable one.
        damaged.ok = false;
        damaged.error = vb::err::Overflow;
        Restore(key, path, damaged);
        FinishInterval(XView);
        ShareSectionView();
        LogCheck("CrossSection/GetCrossSection:999");
        return;
    }
    // Comes after the range check, so a compare file still has to hold a panel count from 1 to 4
    // even though 2 replaces it.
    if (XWin.CompareX > 0) CompareForcing(v);
    // Widescreen wins when both are set, so the two are not on together after a load.
    if (v.WidescreenTF) v.WideSkewT = 0;
    // Only -1 suppresses the confirmation in mnuUpdateSection_Click; any other nonzero value is
    // treated as not set, and the notice is shown.
    if (v.UpdateNoticeOff != -1 && v.UpdateNoticeOff != 0) v.UpdateNoticeOff = 0;
    // For this and the next two settings the text "0" counts as no value and gets a usable
    // default.
    if (v.AppendImageName_s == "0") v.AppendImageName_s = "Image";
    if (v.AppendImageMode_s == "0") v.AppendImageMode_s = "overwrite";
    if (v.DTGFormat_s == "0") v.DTGFormat_s = kDefaultDTGFormat;
    if (v.TimeZone_s.empty()) v.TimeZone_s = "Local";
    if (v.LogoPlace_s.empty()) v.LogoPlace_s = "Down";
    // A logo file that is no longer on disk is forgotten, and the next save records the empty
    // name.
    if (!v.LogoFile_s.empty() && !vb::FileExists(vb::ResolvePath(v.LogoFile_s))) v.LogoFile_s.clear();
    if (version < kSplitIntervalVersion) {
        v.UpdateSecondsPart = static_cast<int16_t>(std::min<int32_t>(v.UpdateSeconds, 32767));
        v.UpdateHours = 0;
        v.UpdateMinutes = 0;
    }
    FinishInterval(v);
    // XView changes in one step once all repairs are done, and must do so before ShareSectionView,
    // which copies from it.
    XView = v;
    ShareSectionView();
    LogCheck("CrossSection/GetCrossSection:999");
}

// Writes the current XView; the key only helps to choose the file. When the folder may not be
// written it returns quietly and the settings stay in memory.
void SaveCrossSection(const std::string& key) {
    LogCheck("CrossSection/SaveCrossSection:100");
    if (!settings::MayWrite(settings::Folder::Config)) return;
    // A reference, not a copy: the compare forcing below also changes the settings in use.
    SectionViewSettings& v = XView;
    if (XWin.CompareX > 0) CompareForcing(v);
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    // From here on the order mirrors ReadViewLines item by item, so a new setting needs its place
    // in both.
    w.writeSingle(v.TopPressure).writeText(v.LeftScale_s).writeText(v.RightScale_s).writeText(v.XHeightMode_s);
    w.writeBool(v.DrawGridTF).writeBool(v.AutoTopTF).endLine();
    w.writeWhole(v.LabelType).writeWhole(v.DistType).writeWhole(v.TimeLabels).writeText(v.TimeDirection_s).endLine();
    w.writeText(v.TempUnit_s).writeText(v.ThetaUnit_s).writeText(v.XWindUnits_s);
    w.writeBool(v.PlotWindsTF).writeBool(v.CursorDataX).writeBool(v.SoundingLinesTF).endLine();
    w.writeText(v.WaterUnit_s).writeText(v.WindSize_s).writeText(v.WindDisplay_s).endLine();
    w.writeWhole(v.WindColor).writeWhole(v.SectionPanels).writeText(v.ContourLabels_s).writeWhole(v.WindEvery).endLine();
    w.writeWhole(v.GridResolution).writeWhole(v.GridSmoothing).endLine();
    w.writeWhole(v.IntervalLeft).writeWhole(v.IntervalTop).writeWhole(v.LegendX).writeBool(v.CategoryLegendTF).endLine();
    w.writeBool(v.ColorizeTF).writeBool(v.UpdateSoundTF).endLine();
    w.writeWhole(v.AppendLeft).writeWhole(v.AppendTop).writeText(v.AppendFolder_s).writeText(v.AppendMask_s).endLine();
    w.writeWhole(v.PlotLastHours).writeWhole(v.PlotLastMinutes).writeWhole(v.DateBase).writeWhole(v.UpdateSeconds);
    w.writeWhole(v.AppendKind).endLine();
    w.writeText(v.AppendImageType_s).writeText(v.AppendImageFolder_s).writeText(v.AppendImageName_s);
    w.writeText(v.AppendImageMode_s).writeText(v.DTGFormat_s).endLine();
    w.writeBool(v.RealTimeAutoTF).writeBool(v.UpdateNoticeOff).writeBool(v.DTGLabelsTF).endLine();
    // The closing 0 fills the item that the reader skips before the time zone; the other constants
    // up to the CursorLineTF line fill skipped places in the same way.
    w.writeWhole(v.UpdateHours).writeWhole(v.UpdateMinutes).writeWhole(v.UpdateSecondsPart).writeWhole(0).endLine();
    w.writeText(v.TimeZone_s).writeBool(v.FusionToolTF).writeBool(v.ManualTopTF).writeBool(v.ColorbarVerticalTF);
    w.writeBool(v.MergeYAxesTF).endLine();
    w.writeBool(v.PanelWinds1TF).writeBool(v.PanelWinds2TF).writeBool(v.PanelWinds3TF).writeBool(v.WindLegendTF);
    w.writeBool(v.WidescreenTF).writeBool(v.LabelBoxTF).endLine();
    w.writeWhole(0).writeWhole(0).writeText(v.LogoPlace_s).writeText(v.LogoFile_s).writeBool(v.LogoTF);
    w.writeBool(v.FTPImageXTF).endLine();
    w.writeWhole(v.SelectStep).writeWhole(v.SelectStart).writeText(v.SelectMode_s).writeText("");
    w.writeBool(v.WeatherSymTF).writeBool(v.GridOverTF).endLine();
    w.writeWhole(0).writeWhole(0).writeText(v.WUnits_s).writeText("").writeBool(v.CropTF).writeBool(v.PanelWinds4TF);
    w.endLine();
    w.writeWhole(0).writeWhole(0).writeText(v.ImageNaming_s).writeText(v.ImageTokens_s).writeBool(true).writeBool(true);
    w.writeBool(v.WideSkewT).writeBool(v.CursorLineTF).endLine();
    w.writeWhole(0).writeWhole(0).writeText("").writeText("").writeBool(true).writeBool(true).writeBool(false);
    w.writeBool(false).endLine();
    // The name is worked out again from the key, XWin and Paths, so a change of mode between load
    // and save sends the settings to a different file.
    settings::Save(SectionViewFileName(key), w);
    LogCheck("CrossSection/SaveCrossSection:999");
}

// Works on a copy like GetCrossSection, so XSys changes only after a complete read; otherwise it
// returns to its defaults and the file is written anew.
void GetCrossSectionSys() {
    const std::string path = SectionSystemFileName();
    SectionSystemSettings s = XSys;
    const settings::ReadOutcome outcome = settings::TryRead(path, [&](vb::ItemReader& r) {
        // The header and version are read just to reach the settings; no value here depends on the
        // version.
        r.readString();
        r.readString();
        s.OptionsTop = r.readLong();
        s.OptionsLeft = r.readLong();
        s.BuilderLeft = r.readInteger();
        s.BuilderTop = r.readInteger();
        s.ToolbarWidth = r.readInteger();
        s.ZoomNoticeOff = r.readFlag();
    });
    if (outcome.ok) {
        XSys = s;
        return;
    }
    XSys = SectionSystemSettings{};
    settings::KeepDamaged(path, outcome, settings::Folder::Config);
    SaveCrossSectionSys();
}

void SaveCrossSectionSys() {
    if (!settings::MayWrite(settings::Folder::Config)) return;
    const SectionSystemSettings& s = XSys;
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeWhole(s.OptionsTop).writeWhole(s.OptionsLeft).endLine();
    w.writeWhole(s.BuilderLeft).writeWhole(s.BuilderTop).endLine();
    w.writeWhole(s.ToolbarWidth).writeBool(s.ZoomNoticeOff).endLine();
    settings::Save(SectionSystemFileName(), w);
}

// The copying goes one way, so after a change to XView the drawing keeps its old values until this
// runs again.
void ShareSectionView() {
    SectionView.TopPressure = XView.TopPressure;
    SectionView.SectionPanels = XView.SectionPanels;
    SectionView.SectionHeightMode = XView.XHeightMode_s;
    SectionView.ColorizeTF = XView.ColorizeTF;
    // Reduces the colour number to a flag for SectionView: -1 sets it and any other value clears
    // it. XOpts below gets the number itself, so a WindColor of 3 gives 0 here and 3 there.
    SectionView.WindColors = Flag(XView.WindColor == -1);
    SectionView.WideSkewTOn = XView.WideSkewT;
    // What the drawing reads of the view.
    SectionDrawOptions& o = XOpts;
    o.LeftScale_s = XView.LeftScale_s;
    o.RightScale_s = XView.RightScale_s;
    o.DrawGridTF = XView.DrawGridTF;
    o.LabelType = XView.LabelType;
    o.DistType = XView.DistType;
    o.TimeLabels = XView.TimeLabels;
    o.XWindUnits_s = XView.XWindUnits_s;
    o.PlotWindsTF = XView.PlotWindsTF;
    // The leading 0 is filler that lets a panel's number serve as its index: panel 1 is at index 1
    // and panel 4 at index 4.
    o.PanelWindsTF = {0, XView.PanelWinds1TF, XView.PanelWinds2TF, XView.PanelWinds3TF, XView.PanelWinds4TF};
    o.SoundingLinesTF = XView.SoundingLinesTF;
    o.WindColor = XView.WindColor;
    o.ContourLabels_s = XView.ContourLabels_s;
    o.GridResolution = XView.GridResolution;
    o.ColorbarVerticalTF = XView.ColorbarVerticalTF;
    o.MergeYAxesTF = XView.MergeYAxesTF;
    o.WidescreenTF = XView.WidescreenTF;
    o.LogoPlace_s = XView.LogoPlace_s;
    o.LogoFile_s = XView.LogoFile_s;
    o.LogoTF = XView.LogoTF;
    o.WeatherSymTF = XView.WeatherSymTF;
    o.DTGLabelsTF = XView.DTGLabelsTF;
    o.CursorDataX = XView.CursorDataX;
}

}  // namespace velt
