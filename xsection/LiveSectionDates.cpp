/*
 * Finds where a profile's text carries its date-time and turns that text into a date. GetMask and
 * GetAppenddate both split on LiveMasksInUse: a live section goes through livemask with the
 * positions held in Live, so its masks must be set before its texts are converted, while other
 * sections look for a marker word in the text itself. GetMask reports failure in Words.OtherMSG
 * and GetAppenddate in Words.ErrorMSG, so callers must test those words.
 */
#include "xsection/LiveSectionDates.h"

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "xsection/LiveMasks.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDates.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace {

constexpr std::string_view kDtgWord = "DTG: ";
constexpr std::string_view kDateTimeWord = "Date/Time: ";

// An unallocated array or an index outside its bounds gives an empty string, so masks can be asked
// for before the section holds a sounding.
std::string Entry(const vb::Array<std::string>& a, long i) { return a.allocated() && i >= a.lbound() && i <= a.ubound() ? a(i) : std::string(); }

livemask::DateInputs LiveDateInputs() {
    livemask::DateInputs in;
    in.DTGlabels = XView.DTGLabelsTF;
    in.DTGseries = Live.DTGseries;
    in.DTGsource = XData.DTGsource;
    in.RTstopShown = Live.RTstopShown;
    in.AppendContent = XView.AppendKind;
    return in;
}

// The masks and dates of a live section, or of a mask the options window tests.
void LiveGetMask(int sounding) {
    const SectionDatasetState& x = XData;
    livemask::MaskInputs in;
    in.maskTest = Words.OtherMSG == "masktest";
    in.haveDataSet = !Words.DataSet_s.empty();
    in.firstSource = Entry(x.SourceFormX, 1);
    in.firstInfo = Entry(x.InfoX, 1);
    in.indexInfo = Entry(x.InfoX, sounding < 1 ? 1 : sounding);
    in.RTmask = XView.AppendMask_s;
    in.DTGsource = x.DTGsource;
    in.DTGseries = Live.DTGseries;
    in.DTGlabels = XView.DTGLabelsTF;
    in.DTGformat = XView.DTGFormat_s;
    in.RTstopShown = Live.RTstopShown;
    in.AppendContent = XView.AppendKind;
    in.InfoPrefix = x.InfoPrefix;
    LogCheck("TimerCode:GetMask:101  test =" +
             vb::Str(static_cast<int16_t>(in.maskTest || (in.haveDataSet &&
                                                          vb::InStr(in.firstSource, "Radiometric") == 0)
                                              ? -1
                                              : 0)));
    // Only NoMask goes on to the notice; any other rule counts as success and leaves OtherMSG
    // untouched.
    const livemask::MaskRule rule = livemask::Apply(in, Live, XView.AppendMask_s);
    if (rule != livemask::MaskRule::NoMask) return;
    LiveBox("Use the Real-Time display screen to establish the DTG mask.", platform::style::Information,
            "Real-time DTG mask is not available");
    Words.OtherMSG = "error";
    if (!Modes.CustomViewMode && XViewLinks.StopVisible) XViewLinks.StopVisible(false);
}

vb::Date LiveGetAppenddate(const std::string& text, int profile) {
    const livemask::DateTexts t = livemask::Cut(text, Live, LiveDateInputs());
    // Only a text that converted becomes LastGoodDTG, so the message for a later failure can quote
    // a good example.
    if (const auto when = livemask::Convert(t)) {
        Live.LastGoodDTG = text;
        return *when;
    }
    const std::string m = livemask::ProblemText(text, profile, XView.DTGFormat_s, Live.LastGoodDTG);
    // In a cycle the countdown started, LiveBox answers OK without asking, so the result is
    // "error" and never "cancel section".
    const int a = LiveBox(m, platform::style::Exclamation + platform::style::OKCancel, "DTG data problem");
    Words.ErrorMSG = a == platform::answer::Cancel ? "cancel section" : "error";
    return 0;
}

}  // namespace

bool LiveMasksInUse() { return Modes.RealTimeMode != 0 || Live.RTstopShown != 0 || Live.RTrunning != 0; }

// "DTG: " wins when both words occur. The result is the first character after the word: "DTG:
// 2024-05-01 12:00:00" has the word at 1 and its length is 5, which gives 6.
long ProfileDTGPosition(const std::string& text) {
    if (const long k = vb::InStr(text, kDtgWord); k > 0) return k + static_cast<long>(kDtgWord.size());
    if (const long k = vb::InStr(text, kDateTimeWord); k > 0) return k + static_cast<long>(kDateTimeWord.size());
    return 0;
}

void GetMask(int sounding) {
    if (LiveMasksInUse() || Words.OtherMSG == "masktest") {
        LiveGetMask(sounding);
        return;
    }
    const SectionDatasetState& x = XData;
    std::string text;
    // Without a first profile the text stays empty, its position is 0, and the branch below clears
    // the masks.
    if (x.SourceFileX.size() > 1) text = x.DTGsource == "info" ? x.InfoX(1) : x.SourceFileX(1);
    const long at = ProfileDTGPosition(text);
    // The time labels read the fields of the first and the last profile at the six masks, so
    // they are the fields of yyyy-mm-dd hh:nn:ss where the date-times are read (0: none).
    LiveSectionState& m = Live;
    // The year has four digits on this road; a "20" left by a live section would make DateText
    // read only two of them.
    m.YR2000_s.clear();
    if (at == 0 || !ReadProfileDTG(vb::Mid(text, at, 19))) {
        LiveDates.YearPos = 0;
        LiveDates.DTGMarker.clear();
        m.Mask1 = m.Mask2 = m.Mask3 = m.Mask4 = m.Mask5 = m.Mask6 = 0;
        Words.OtherMSG = "error";
        return;
    }
    LiveDates.YearPos = static_cast<int16_t>(at);
    LiveDates.DTGMarker = vb::InStr(text, kDtgWord) > 0 ? std::string(kDtgWord) : std::string(kDateTimeWord);
    const auto field = [at](int offset) { return static_cast<int16_t>(at + offset); };
    // With the date-time at 6, the fields stand at 6, 11, 14, 17, 20 and 23.
    m.Mask1 = field(0);
    m.Mask2 = field(5);
    m.Mask3 = field(8);
    m.Mask4 = field(11);
    m.Mask5 = field(14);
    m.Mask6 = field(17);
}

vb::Date GetAppenddate(const std::string& text, int profile) {
    // Cleared first, since 0 is itself a valid date and only ErrorMSG tells a failure from a
    // result.
    Words.ErrorMSG.clear();
    if (LiveMasksInUse()) return LiveGetAppenddate(text, profile);
    const long at = ProfileDTGPosition(text);
    if (at > 0)
        if (const auto when = ReadProfileDTG(vb::Mid(text, at, 19))) return *when;
    Words.ErrorMSG = "error";
    return 0;
}

}  // namespace velt
