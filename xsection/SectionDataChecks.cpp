/*
 * Decides whether the soundings of a section hold the data a parameter needs, and asks the user
 * whether to go on where they do not. RunParameterCheck picks the checks; each walks the
 * soundings, puts its question through Warn and writes "Cancel" into msg when the answer is no.
 * The warn-once flags in SectionCheckState outlive a run, so a question already put for a window
 * is not put again. The soundings are read and never changed; the outcome travels through msg and
 * the state.
 */
#include "xsection/SectionDataChecks.h"

#include "core/Vb.h"
#include "platform/Prompts.h"
#include "xsection/SectionMessages.h"

namespace velt {
namespace {

namespace st = platform::style;
const std::string kCrLf2(vb::CrLf2);
const std::string kWarning = "Warning . . .";
const std::string kUnreliable = "Results will not be reliable in those regions.";
const std::string kAdjust = "Adjust the diagram (F8) to avoid this restriction.";

// An OK/Cancel warning; true when the analysis may go on. A warning taken as OK (busy, zoom,
// already shown, or the condition named) is not shown; an unattended run logs it quietly.
bool Warn(const std::string& text, bool takenAsOK, bool& warned) {
    // A warning passed over while busy or zoomed leaves its flag down and can still appear later.
    // One that was shown counts as accepted from then on, even if it was answered with Cancel.
    if (takenAsOK || warned) return true;
    warned = true;
    // The box call comes first even in an unattended run, because that call does the logging;
    // SectionUnattended then turns its answer into OK.
    return SectionOpenBox(text, st::OKCancel | st::Exclamation, kWarning) == platform::answer::OK ||
           SectionUnattended();
}

}  // namespace

void WindLimitChecks(SectionCheckState& c, const std::vector<CheckedSounding>& s, const std::string& gx,
                     std::string& msg) {
    if (c.ResizeRedraw || c.RedrawWord == "RedrawXanalyses") return;
    if (!c.ReplayingAnalyses) {
        long total = 0;
        for (const CheckedSounding& x : s) total += x.WindLvl;
        if (total == 0) {
            // While the section is busy just the box is left out; the cancel below still happens.
            if (!c.SectionBusy)
                SectionOpenBox("There is no wind data.", st::OKOnly | st::Information, "Data notice . . .");
            msg = "Cancel";
            c.ColorParam_s.clear();
            return;
        }
        for (const CheckedSounding& x : s) {
            if (x.WindLvl != 0) continue;
            if (!Warn("Not all velts have wind data." + kCrLf2 + "Results will not be reliable.",
                      c.SectionBusy || c.ZoomMode, c.WarnedNoWinds)) {
                msg = "Cancel";
                c.ColorParam_s.clear();
            }
            // Answered either way, the check is over: the upper-level test would only warn
            // again about the soundings that have no winds at all.
            return;
        }
    }
    if (gx == "LLWS" || c.ReplayingAnalyses || c.CropTF) return;
    // Lowered before the test and raised before the question, so the flag describes the winds even
    // where the warning is passed over or answered with Cancel. The return above leaves its former
    // value.
    c.UpperWindsLimited = false;
    bool limited = false;
    // Drawing y grows downward, so a larger y is a lower wind. With TopY 2000 a sounding whose
    // highest wind is drawn at 3200 is limited, while one at 2900 is within the 1000 twips
    // allowed.
    for (const CheckedSounding& x : s)
        if (x.TopWindY > c.TopY + 1000) {
            limited = true;
            break;
        }
    if (!limited) return;
    c.UpperWindsLimited = true;
    if (!Warn("Not all soundings have upper-level wind data." + kCrLf2 + "Results will be limited in those regions." +
                  kCrLf2 + kAdjust,
              c.SectionBusy || c.ZoomMode, c.WarnedUpperWinds))
        msg = "Cancel";
}

void TempLimitChecks(SectionCheckState& c, const std::vector<CheckedSounding>& s, const std::string& gx,
                     std::string& msg) {
    if (c.ResizeRedraw || c.RedrawWord == "RedrawXanalyses") return;
    msg.clear();
    if (c.ReplayingAnalyses) return;
    bool any = false;
    for (const CheckedSounding& x : s) any = any || x.PTLvl > 0;
    if (!any) {
        // With no temperatures in any sounding the result is Cancel in every case; the three
        // conditions hide the box alone.
        if (!(c.SectionBusy || c.ZoomMode || c.WarnedNoTemps))
            SectionOpenBox("This dataset contains no temperature data." + kCrLf2 + "This operation will be cancelled.",
                           st::OKOnly | st::Exclamation, "No data . . .");
        msg = "Cancel";
        return;
    }
    for (const CheckedSounding& x : s) {
        if (x.PTLvl != 0) continue;
        if (!Warn("One or more soundings have no temperature data." + kCrLf2 + kUnreliable,
                  c.SectionBusy || c.ZoomMode, c.WarnedNoTemps))
            msg = "Cancel";
        return;
    }
    // Every sounding has levels by now. The last level is taken as the highest one: with
    // TopPressure 100 a sounding ending at 150 mb raises the question, one ending at 100 mb does
    // not.
    for (const CheckedSounding& x : s) {
        if (x.PTLvl <= 0 || !(x.PRS[size_t(x.PTLvl)] > c.TopPressure)) continue;
        if (!Warn("Not all soundings have temperature data to" + vb::Str(c.TopPressure) + " " + c.PressureUnits_s +
                      "." + kCrLf2 + kUnreliable + kCrLf2 + kAdjust,
                  c.SectionBusy || c.ZoomMode || c.AutoSection, c.WarnedTempTop)) {
            msg = "Cancel";
            return;
        }
        break;
    }
    // Parameters accepted with missing dew points. The whole code is compared, case included, so
    // an entry must match gx exactly.
    static constexpr const char* kNoDewTest[] = {"PT", "TMP", "DVAL", "WAVE", "Thermal Index", "Ozone", "HiCAT"};
    for (const char* code : kNoDewTest)
        if (gx == code) return;
    // Levels above the section's top are passed over: with TopPressure 100 a gap at 70 mb raises
    // no question, one at 100 mb does. The missing mark is compared exactly, so it has to be
    // stored as the float 999.9.
    for (const CheckedSounding& x : s)
        for (int j = 1; j <= x.PTLvl; ++j)
            if (x.PRS[size_t(j)] >= c.TopPressure && x.DPT[size_t(j)] == 999.9f) {
                if (!Warn("One or more data levels have missing dewpoints." + kCrLf2 + kUnreliable,
                          c.SectionBusy || c.ZoomMode || c.AutoOpened, c.WarnedDewpoints))
                    msg = "Cancel";
                return;
            }
}

namespace {

// The member pointer lets liquid water and vapour density share one loop. A sounding whose values
// up to the section's top add up to zero or less counts as having no data, and the size test
// allows a column shorter than PTLvl.
void ColumnCheck(SectionCheckState& c, const std::vector<CheckedSounding>& s, std::string& msg,
                 const std::vector<float> CheckedSounding::*values, const std::string& name) {
    msg.clear();
    if (c.ReplayingAnalyses) return;
    for (const CheckedSounding& x : s) {
        double sum = 0;
        for (int j = 1; j <= x.PTLvl; ++j)
            if (x.PRS[size_t(j)] >= c.TopPressure && size_t(j) < (x.*values).size()) sum += (x.*values)[size_t(j)];
        if (sum <= 0) {
            bool shown = false;  // no warn-once flag: shown at every run
            if (!Warn("One or more soundings have no " + name + " data." + kCrLf2 + kUnreliable, false, shown))
                msg = "Cancel";
            return;
        }
    }
}

}  // namespace

void DataCheckLiqWat(SectionCheckState& c, const std::vector<CheckedSounding>& s, std::string& msg) {
    if (c.ResizeRedraw || c.ZoomMode) return;
    ColumnCheck(c, s, msg, &CheckedSounding::LIQW, "Liquid Water");
}

void DataCheckVapDen(SectionCheckState& c, const std::vector<CheckedSounding>& s, std::string& msg) {
    if (c.ZoomMode) return;
    ColumnCheck(c, s, msg, &CheckedSounding::VDEN, "Vapor Density");
}

void DataCheckOmega(SectionCheckState& c, const std::vector<CheckedSounding>& s, std::string& msg) {
    if (c.ZoomMode) return;
    msg.clear();
    if (c.ReplayingAnalyses) return;
    // The flag decides here, not a sum, so a sounding whose omega values are all zero still
    // passes.
    for (const CheckedSounding& x : s)
        if (x.OmegaFlag == 0) {
            bool shown = false;
            if (!Warn("One or more soundings have no Omega data." + kCrLf2 + kUnreliable, false, shown))
                msg = "Cancel";
            return;
        }
}

// The liquid water, vapour density and omega checks run for panels too. Level, Meteogram and
// UserColumn have no check and leave msg untouched.
void RunParameterCheck(ParamCheck check, bool panelRender, SectionCheckState& st,
                       const std::vector<CheckedSounding>& s, const std::string& gx, std::string& msg) {
    switch (check) {
    case ParamCheck::Temp:
        if (!panelRender) TempLimitChecks(st, s, gx, msg);
        break;
    case ParamCheck::Wind:
        if (!panelRender) WindLimitChecks(st, s, gx, msg);
        break;
    case ParamCheck::Both:
        if (!panelRender) {
            WindLimitChecks(st, s, gx, msg);
            TempLimitChecks(st, s, gx, msg);
        }
        break;
    case ParamCheck::LiqWat: DataCheckLiqWat(st, s, msg); break;
    case ParamCheck::VapDen: DataCheckVapDen(st, s, msg); break;
    case ParamCheck::Omega: DataCheckOmega(st, s, msg); break;
    case ParamCheck::Level:
    case ParamCheck::Meteogram:
    case ParamCheck::UserColumn: break;
    }
}

}  // namespace velt
