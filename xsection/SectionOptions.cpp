/*
 * Steps and checks the section's upper pressure limit, puts options back from an undo copy, and
 * redraws the section after Apply or Undo. The limit functions work on their arguments alone and
 * touch no shared state. The redraw functions call ShareSectionView first, so the settings are
 * shared before the dataset is read again or drawn. Drawing and panel selectors go through hooks
 * of XForm and XDrawHooks; an unset hook is passed over, except that Graph then calls
 * CrossSection_GraphX itself.
 */
#include "xsection/SectionOptions.h"

#include <algorithm>
#include <cctype>

#include "core/InputChecks.h"
#include "core/ProgramState.h"
#include "diagram/Gradients.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt::xoptions {

namespace {

bool ViewPanel() { return xtool::XTool.ViewPanelMode != 0; }

void Persistent(bool on) {
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(on);
}

void Graph(const std::string& word) {
    if (XForm.GraphX) XForm.GraphX(word);
    else CrossSection_GraphX(word);
}

void PanelSelectors() {
    if (XForm.LoadMultiPanels) XForm.LoadMultiPanels(false);
}

}  // namespace

// Each rung is an exact comparison with a float literal, since a double 0.1 would not equal the
// stored float. 10 gives 50, 600 gives 650, 650 gives 660, and 995 gives 1005, which the cap
// brings back to 1000.
float LimitStepDown(float L) {
    float v;
    if (L == 0.001f) v = 0.01f;
    else if (L == 0.01f) v = 0.1f;
    else if (L == 0.1f) v = 1;
    else if (L == 1.0f) v = 5;
    else if (L == 5.0f) v = 10;
    else if (L == 10.0f) v = 50;
    else if (L < 650.0f) v = L + 50;
    else v = L + 10;
    return std::min(v, 1000.0f);
}

// 650 belongs to the steps of 50 here but to the steps of 10 in LimitStepDown, so both directions
// meet on it: 660 goes to 650 and then to 600. At 0.001 the subtraction turns negative and the
// floor returns 0.001.
float LimitStepUp(float L) {
    float v;
    if (L == 50.0f) v = 10;
    else if (L == 10.0f) v = 5;
    else if (L == 5.0f) v = 1;
    else if (L == 1.0f) v = 0.1f;
    else if (L == 0.1f) v = 0.01f;
    else if (L == 0.01f) v = 0.001f;
    else if (L <= 650.0f) v = L - 50;
    else v = L - 10;
    return std::max(v, 0.001f);
}

std::string TypedLimitText(const std::string& text) { return text < "1" ? std::string("1") : text; }

bool TypedLimitValue(const std::string& text, float& L) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    // The length is checked before std::stol, which throws on a number too long for a long; five
    // digits fit.
    if (text.size() > 5) return false;
    const long v = std::stol(text);
    if (v < 1 || v > 32767) return false;
    L = static_cast<float>(v);
    return true;
}

// "500" is accepted, while "50" converts but lies below 100 and is OutOfRange. "40000" fails the
// conversion, and its digits alone make it OutOfRange instead of NotWhole.
TypedLimit CheckTypedLimit(const std::string& text) {
    if (IntegerCheck(text).test != 0) return TypedLimit::NotWhole;
    float v = 0;
    if (!TypedLimitValue(text, v)) {
        // A whole number beyond the 16-bit range, or a signed one, is out of range too.
        const bool digits = !text.empty() &&
                            std::all_of(text.begin() + ((text[0] == '-' || text[0] == '+') ? 1 : 0), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        return digits ? TypedLimit::OutOfRange : TypedLimit::NotWhole;
    }
    return v < 100 || v > 1000 ? TypedLimit::OutOfRange : TypedLimit::Accepted;
}

// Copied field by field because some settings must keep their present value. A new setting that
// Undo should restore needs its own line here.
void PutBackOptions(const SectionViewSettings& u, SectionViewSettings& v) {
    v.TopPressure = u.TopPressure;
    v.AutoTopTF = u.AutoTopTF;
    v.ManualTopTF = u.ManualTopTF;
    v.SectionPanels = u.SectionPanels;
    v.WidescreenTF = u.WidescreenTF;
    v.WideSkewT = u.WideSkewT;
    v.LeftScale_s = u.LeftScale_s;
    v.RightScale_s = u.RightScale_s;
    v.DrawGridTF = u.DrawGridTF;
    v.MergeYAxesTF = u.MergeYAxesTF;
    v.XHeightMode_s = u.XHeightMode_s;
    v.CursorLineTF = u.CursorLineTF;
    v.DistType = u.DistType;
    v.LabelType = u.LabelType;
    v.TimeDirection_s = u.TimeDirection_s;
    v.TimeLabels = u.TimeLabels;
    v.CursorDataX = u.CursorDataX;
    v.SoundingLinesTF = u.SoundingLinesTF;
    v.TempUnit_s = u.TempUnit_s;
    v.WaterUnit_s = u.WaterUnit_s;
    v.XWindUnits_s = u.XWindUnits_s;
    v.WindColor = u.WindColor;
    v.WindSize_s = u.WindSize_s;
    v.WindDisplay_s = u.WindDisplay_s;
    v.WindLegendTF = u.WindLegendTF;
    v.PlotWindsTF = u.PlotWindsTF;
    v.WindEvery = u.WindEvery;
    v.GridResolution = u.GridResolution;
    v.GridSmoothing = u.GridSmoothing;
    v.LegendX = u.LegendX;
    v.CategoryLegendTF = u.CategoryLegendTF;
    v.ColorizeTF = u.ColorizeTF;
    v.ColorbarVerticalTF = u.ColorbarVerticalTF;
    v.LabelBoxTF = u.LabelBoxTF;
    v.GridOverTF = u.GridOverTF;
    v.CropTF = u.CropTF;
    v.DTGLabelsTF = u.DTGLabelsTF;
    v.DTGFormat_s = u.DTGFormat_s;
    v.LogoTF = u.LogoTF;
    v.LogoFile_s = u.LogoFile_s;
    v.LogoPlace_s = u.LogoPlace_s;
}

std::string WindsGradientFile(const std::string& name) { return GradientFileName(name); }

void TakeWindsGradient(const std::string& answer, std::string& name) {
    // The four characters cut off are the dot and a three-letter extension: "P_Blue.grd" becomes
    // "P_Blue".
    if (answer.size() < 4) return;
    name = answer.substr(0, answer.size() - 4);
}

void ApplyOptions(bool reRead) {
    ShareSectionView();
    if (reRead) {
        std::string word = XWin.CompareX != 0 ? "no" : "";
        CrossSection_Initialize(word);
    }
    // This return comes after the sharing and the re-reading, so the panel's caller draws with the
    // new settings and data.
    if (ViewPanel()) return;
    if (XWin.CompareX != 0) {
        Persistent(true);
        Graph("null");
    } else {
        mnuRefresh_Click();
        PanelSelectors();
    }
}

void RedrawFromUndo() {
    ShareSectionView();
    Persistent(true);
    if (!Words.DataSet_s.empty()) CrossSection_Initialize();
    Graph("");
    PanelSelectors();
    Persistent(false);
}

void SaveOptionsDefault(int32_t top, int32_t left) {
    if (ViewPanel()) return;
    XSys.OptionsTop = top;
    XSys.OptionsLeft = left;
    SaveCrossSection("");
}

}  // namespace velt::xoptions
