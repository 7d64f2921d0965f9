/*
 * Copies the sounding held in the program's globals into one value and later moves it back, so
 * that a load which ends without a sounding leaves the earlier one shown. The copy has to be taken
 * before the globals are emptied. Taking and putting back name the same thirteen items, and a new
 * one must be added to both. The words about the file go back separately, from a LoadState the
 * caller kept.
 */
#include "sounding/WholeSounding.h"

#include <utility>

#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "sounding/ForecastClock.h"
#include "sounding/LoadState.h"
#include "sounding/ProfilerState.h"

namespace velt {

WholeSounding TakeWholeSounding() {
    WholeSounding k;
    k.sounding = Snd;
    k.analysis = Analysis;
    k.track = LevelTrack;
    k.times = LevelTimes;
    k.surface = AircraftSurface;
    k.dropsonde = Dropsonde;
    k.radiometer = RdxLevels;
    k.coded = Coded;
    // These five are single members of larger globals, kept one by one so that putting them back
    // leaves the other members alone.
    k.groundBlockOff = Modes.GroundBlockOff;
    k.filtered = Display.FilteredFlag;
    k.forecastHour = FcstClock.ForecastHour;
    k.bufrLevelWinds = Load.BufrLevelWinds;
    k.profiler = Profiler.ProfilerFlag;
    return k;
}

// Moves out of its own parameter, so a caller that passes a named value without std::move still
// has it intact afterwards.
void PutBackWholeSounding(WholeSounding k) {
    Snd = std::move(k.sounding);
    Analysis = std::move(k.analysis);
    LevelTrack = std::move(k.track);
    LevelTimes = std::move(k.times);
    AircraftSurface = std::move(k.surface);
    Dropsonde = std::move(k.dropsonde);
    RdxLevels = std::move(k.radiometer);
    Coded = std::move(k.coded);
    Modes.GroundBlockOff = k.groundBlockOff;
    Display.FilteredFlag = k.filtered;
    FcstClock.ForecastHour = k.forecastHour;
    Load.BufrLevelWinds = k.bufrLevelWinds;
    Profiler.ProfilerFlag = k.profiler;
}

void PutBackFileWords(LoadState shown) {
    // Members are assigned singly because assigning the whole struct would also overwrite what the
    // ended load must still report. BufrLevelWinds is absent here, as it returns with the whole
    // sounding.
    LoadState& l = Load;
    l.FileFormat = std::move(shown.FileFormat);
    l.SoundingsListed = shown.SoundingsListed;
    l.DataFormX = std::move(shown.DataFormX);
    l.RawForm_s = std::move(shown.RawForm_s);
    l.DecodedDTG_s = std::move(shown.DecodedDTG_s);
    l.FirstLine_s = std::move(shown.FirstLine_s);
    l.FSLformat_s = std::move(shown.FSLformat_s);
    l.CodedDTGOnly = shown.CodedDTGOnly;
    l.TextArray = std::move(shown.TextArray);
    l.ListMode = std::move(shown.ListMode);
    l.SameTimeSet = shown.SameTimeSet;
    l.FSLKind = shown.FSLKind;
    l.FSLShortLine = shown.FSLShortLine;
    l.ModelName_s = std::move(shown.ModelName_s);
    l.GSDKind_s = std::move(shown.GSDKind_s);
    l.OgimetPage = shown.OgimetPage;
    l.OgimetSource = std::move(shown.OgimetSource);
    l.ShipFlag = shown.ShipFlag;
    l.MobileFlag = shown.MobileFlag;
    l.BigFileFlag = shown.BigFileFlag;
    l.VSFMultiFlag = shown.VSFMultiFlag;
    l.SourceKind = std::move(shown.SourceKind);
    l.SourceFileName = std::move(shown.SourceFileName);
    l.SourceDrive = std::move(shown.SourceDrive);
    l.SourceForm_s = std::move(shown.SourceForm_s);
    // The start lines are positions in StoredLines, so the buffer, its count and the starts must
    // go back together.
    l.StoredLines = std::move(shown.StoredLines);
    l.StoredLineCount = shown.StoredLineCount;
    l.SoundingStartLines = std::move(shown.SoundingStartLines);
    l.RadioScanDataType_s = std::move(shown.RadioScanDataType_s);
    l.RDX91Seen = shown.RDX91Seen;
    l.RDXFirst31 = shown.RDXFirst31;
    l.RDXLevels = shown.RDXLevels;
    l.DeTectKind = std::move(shown.DeTectKind);
    l.BufkitNoCloudFrac = shown.BufkitNoCloudFrac;
}

}  // namespace velt
