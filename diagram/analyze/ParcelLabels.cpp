// The parcel overlays of the toolbar: the significant-level labels (the equilibrium levels, the
// CCL, LFC, LCL and the lifted parcel's start, with the strongest wind), the Lift Parcel line
// and the CAPE shading.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/SoundingLift.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/LayerUtilities.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t v) { return v != 0; }
bool VirtualBase() { return Pgm.CAPETempBase == 2; }
std::string TopText() { return vb::Str(Cfg.MBLimit); }
void Apply() {
    if (ToolbarWindow.Apply) ToolbarWindow.Apply();
}

// The wind level count is below the strongest wind's wind level (a strongest wind left from
// another sounding): reported once per sounding, to the quiet-mode reporter in a run nobody
// watches. The labels are drawn as on any sounding, without the strongest-wind barb. The wind
// level is the one counted among the wind levels: the merged-level index of the same wind is
// usually larger than the wind count on a sounding with fewer wind levels than pressure levels.
bool WindDataProblem() {
    if (!(Snd.WindLvl > 0 && Snd.WindLvl < Analysis.MaxWindIdx)) return false;
    const std::string text = "VELT encountered an unexpected wind problem for this sounding ..." +
                             std::string(vb::CrLf2) + Snd.VELTNAME + " // " + Snd.VELTINFO + std::string(vb::CrLf2) +
                             "Please contact NIV for assistance.";
    if (UnattendedRun() || On(Modes.MultiFileRun)) {
        Words.StoredError = text;
    } else if (Tool.WindProblemName != Snd.VELTNAME) {
        Tool.WindProblemName = Snd.VELTNAME;
        platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation + platform::style::OKOnly,
                                          "Wind data problem");
    }
    return true;
}

void StrongestWind() {
    // The barb stands at its wind level's place in the wind column.
    const long lvl = Analysis.MaxWindIdx;
    const auto& y = WindProfile.WindPlotY;
    if (!(Cfg.MBLimit <= 500 && Analysis.MaxWindLvl > 0 && On(Cfg.WindPlotsBox))) return;
    if (lvl < 1 || lvl > Snd.WindLvl || !(Snd.DIR(lvl) > 0) || !y.allocated() || lvl > y.ubound()) return;
    if (!(y(lvl) > Layout.DiagTop)) return;
    // The wind column's own barb settings are left as the wind plot set them.
    const WindColumnState kept = WindColumn;
    WindBarbs(Snd.DIR(lvl), Snd.SPD(lvl), y(lvl), 12);
    WindColumn = kept;
}

struct Mark {
    double P, T;
    const char* text;  // nullptr: the dot only
    double leader;     // the leader's length, signed (negative: to the left)
    double textX;      // the text's start from the dot
};

// The place a label's text takes: x from left to right, y from top to bottom.
struct LabelBox {
    double left, right, top, bottom;
    bool movedIn;  // moved from its own place to stay inside the frame
    bool Meets(const LabelBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

void DrawMark(const Mark& m, long k, long textColour, std::vector<LabelBox>& taken) {
    double x = 0, y = Skew(m.P, "");
    switch (Cfg.DiagramType) {
        case 0: x = temp(m.T); break;
        case 1: x = TempSkew(m.T, m.P); break;
        default: {
            const DiagramPoint t = Transform(temp(m.T), TephiSkew(ThetaFind(m.T, m.P)));
            x = t.x;
            y = t.y;
        }
    }
    if (x < Layout.DiagLeft || x > Layout.DiagLeft + Layout.DiagWidth || y < Layout.DiagTop) return;
    float aspect = 1;
    Circles(x, y, k, 13, platform::fillstyle::Solid, aspect);
    if (!m.text) return;
    // A label stands inside the frame (the narrow diagram of the Layer Analyzer has its scroll
    // bars right of it and the window's edge left of it): a label that would pass an edge moves
    // in along its own side while it stays clear of its dot, else it goes to the other side of
    // the dot, its leader with it; where a label so moved and another would cover each other,
    // the later one stands above the earlier.
    constexpr double kInside = 20;  // off the frame's line
    const double left = Layout.DiagLeft + kInside, right = Layout.DiagLeft + Layout.DiagFrameWidth - kInside;
    const double width = DrawTarget().TextWidth(m.text) * Screen.ws;
    const double height = DrawTarget().TextHeight(m.text);
    constexpr double kClear = 30;  // the dot's room
    double start = x + m.textX, leader = m.leader;
    const double mirrored = x - m.textX - width;
    if (start + width > right) {
        if (right - width >= x + kClear) {
            start = right - width;
        } else {
            start = mirrored;
            leader = -leader;
        }
    } else if (start < left) {
        if (left + width <= x - kClear) {
            start = left;
        } else {
            start = mirrored;
            leader = -leader;
        }
    }
    start = std::max(left, std::min(start, right - width));
    const bool movedIn = start != x + m.textX;
    // A label moved in keeps its leader short of its text.
    if (movedIn && leader > 0) leader = std::min(leader, std::max(0.0, start - 10 - x));
    if (movedIn && leader < 0) leader = std::max(leader, std::min(0.0, start + width + 10 - x));
    LabelBox box{start, start + width, y - 70, y - 70 + height, movedIn};
    for (int turn = 0; turn < 4; ++turn) {
        bool moved = false;
        for (const LabelBox& o : taken)
            if ((box.movedIn || o.movedIn) && box.Meets(o)) {
                box.bottom = o.top - 5;
                box.top = box.bottom - height;
                moved = true;
            }
        if (!moved) break;
    }
    taken.push_back(box);
    Lines(x + leader, y, x, y, k, 0);
    Prints(start, box.top, m.text, textColour);
}

void Labels() {
    const AnalysisResults& a = Analysis;
    const long lpl = static_cast<long>(Engine.LPLindex);
    const bool ccl = Pgm.CAPEBaseLevel_s == "CCL", virt = VirtualBase();
    const double Tds = ccl ? a.MeanMixDewPt : Snd.DPT(lpl);
    const long k = Pgm.ScreenColor == 15 ? 1 : 11;
    const long textColour = k;
    TransY();
    if (Printing()) {
        DrawTarget().SetFillStyle(platform::fillstyle::Solid);
        DrawTarget().SetForeColor(ResolveColor(k));
    }
    std::vector<LabelBox> taken;
    const Mark lfcEl{a.ELprs, a.ELtemp, "lfc-EL", -200, -540};
    const Mark cclEl{a.cclELprs, a.cclELtemp, "ccl-EL", 200, 225};
    const Mark cclMark{a.CCLprs, a.CCLtemp, "CCL", virt ? -200.0 : 200.0, virt ? -375.0 : 225.0};
    const Mark lfcMark{a.LFCprs, a.LFCtemp, "LFC", virt ? 200.0 : -200.0, virt ? 225.0 : -375.0};
    const bool push = !virt && a.CCLprs > 0 && std::abs(a.CCLprs - a.LCLprs) < 50;
    const double extra = push ? 250 : 0;
    const Mark lclMark{a.LCLprs, a.LCLtemp, "LCL", virt ? -200 : 200 + extra, virt ? -375 : 225 + extra};

    // Of the two equilibrium levels the higher first, then the higher of the CCL and the LFC.
    const bool lfcElShown = a.ELhgt > 0, cclElShown = a.cclELhgt > 0;
    if (lfcElShown && (!cclElShown || a.ELhgt > a.cclELhgt)) {
        DrawMark(lfcEl, k, textColour, taken);
        if (cclElShown) DrawMark(cclEl, k, textColour, taken);
    } else {
        if (cclElShown) DrawMark(cclEl, k, textColour, taken);
        if (lfcElShown) DrawMark(lfcEl, k, textColour, taken);
    }
    const bool cclShown = a.CCLprs > 0, lfcShown = a.LFCprs > 0;
    if (lfcShown && (!cclShown || a.LFCprs <= a.CCLprs)) {
        DrawMark(lfcMark, k, textColour, taken);
        if (cclShown) DrawMark(cclMark, k, textColour, taken);
    } else {
        if (cclShown) DrawMark(cclMark, k, textColour, taken);
        if (lfcShown) DrawMark(lfcMark, k, textColour, taken);
    }
    if (a.LCLprs > 0) DrawMark(lclMark, k, textColour, taken);

    // The lifted parcel's start, unless the lifter shows several parcels.
    if (Proc.WhatForm == "MultiLifter" || LiftWindow.LiftCount <= 0) {
        if (lpl < 1 || lpl > Snd.PresLvl) return;
        const double start = Snd.PRS(lpl);
        const bool nearLfc = std::abs(a.LFCprs - start) <= 10 || std::abs(a.LFCprs - a.LCLprs) <= 10;
        DrawMark({start, Tds == 999.9f ? Snd.TMP(lpl) : Tds, "Lift", -200, nearLfc ? -650.0 : -450.0}, k,
                 textColour, taken);
        double T0 = Snd.TMP(lpl);
        if (virt) T0 = Analysis.VirtTemp(lpl) - 273.16;
        if (ccl) T0 = a.ConvTemp;
        DrawMark({start, T0, nullptr, 0, 0}, k, textColour, taken);
        LogCheck("ToolSkewT/SigLevels:999   L = " + TopText());
    }
}

}  // namespace

void SigLevels() {
    WHATSUB("SigLevels");
    LogCheck("ToolSkewT/SigLevels:100   L = " + TopText());
    TransN();
    Fontz(Fonts.ToolTextFont);
    LogCheck("ToolSkewT/SigLevels:101");
    Tool.FormOn[1] = 1;
    // The layer analyzer labels the levels without the toolbar ever having been opened.
    if (ToolForm.Buttons.count("cmdSigLvl")) {
        ToolControl& b = ToolForm("cmdSigLvl");
        b.Width = Tool.ButtonWidthBase - 300;
        if (platform::Surface* s = ToolSurface())
            s->Line(b.Width + 30, b.Top + 50, Tool.ButtonWidthBase - 150, b.Top + b.Height - 70, ResolveColor(1),
                    platform::Shape::FilledBox);
        Apply();
    }
    if (Words.OtherMSG == "BossExit") return;
    LogCheck("ToolSkewT/SigLevels:200");
    const bool windProblem = WindDataProblem();
    LogCheck("ToolSkewT/SigLevels:200   L = " + TopText());
    if (!windProblem) StrongestWind();
    LogCheck("ToolSkewT/SigLevels:300   L = " + TopText());
    if (Snd.PresLvl < 2) return;
    Labels();
}

void cmdSigLvl_Click() {
    int16_t& on = Tool.FormOn[1];
    if (on == 1 && ToolReplay.Replay == 0) {
        on = 0;
        RemoveData(1, "");
        return;
    }
    if (Words.MSG != word::Boss && on == 0) AppendAnalysis(1);
    LogCheck("ToolSkewT/cmdSigLvl:100   L =" + TopText());
    if (VirtualBase() && OnFlag(11) == 0) cmdVirtual_Click();
    {
        // A parcel level of -1 (none chosen) is read as the surface while the labels are drawn.
        const float kept = Engine.LPLindex;
        if (Engine.LPLindex == -1) Engine.LPLindex = 1;
        struct Back {
            float v;
            ~Back() { Engine.LPLindex = static_cast<float>(vb::RoundEven(v)); }
        } back{kept};
        SigLevels();
    }
    on = 1;
    LogCheck("ToolSkewT/cmdSigLvl:200   L =" + TopText());
    ReplotHodo();
    LogCheck("ToolSkewT/cmdSigLvl:300   L =" + TopText());
}

void cmdLift_Click() {
    if (Snd.PresLvl < 2) return;
    if (Display.LiftOn == 1 && ToolReplay.Replay == 0) {
        // While the CAPE overlay is shown the line is its own.
        if (Display.CAPEon == 1) return;
        Display.LiftOn = 0;
        RemoveData(2, "");
        if (VirtualBase()) {
            OnFlag(11) = 0;
            RemoveData(11, "");
            ToolForm("cmdVirtual").Enabled = true;
            Apply();
        }
        return;
    }
    LongColorToRGB(Cfg.ParcelColor);
    DrawSwatch("cmdLift", 16);
    if (VirtualBase()) {
        ToolForm("cmdVirtual").Enabled = false;
        Apply();
    }
    if (Words.OtherMSG == "BossExit") return;
    if (Words.MSG != word::Boss && Display.LiftOn == 0) AppendAnalysis(2);
    if (!On(Tool.LiftRefresh)) Trace(1, Layout.DiagTop);
    if (!On(Modes.DragEdit) && Tool.FormOn[1] == 1) SigLevels();
    ReplotHodo();
}

namespace {

// Asked once per sounding name when the options give no CAPE, and never in a run that nobody
// answers or with Auto-Load on.
void NoCapeQuestion() {
    if (Analysis.CAPEplus != 0 || Display.CAPEon != 0 || On(Sys.AutoAnalysisLoad) || On(Modes.TimerMode) ||
        On(Modes.MultiFileRun) || On(Modes.DragEdit) || On(Modes.ForecastMode) || Modes.unattended() ||
        Snd.VELTNAME == Tool.CAPEPromptName)
        return;
    Tool.CAPEPromptName = Snd.VELTNAME;
    const std::string text =
        "The current Parcel-Lifting & CAPE configuration options do not produce CAPE conditions for this sounding." +
        std::string(vb::CrLf2) +
        "Select YES to display VELT's Program Options where the Lift-Parcel-Level and other options can be adjusted." +
        std::string(vb::CrLf2) + "Turn the Toolbar's 'Auto-Load' button ON to bypass this message.";
    const int answer = platform::CurrentPrompts().MsgBox(text, platform::style::YesNo + platform::style::Question,
                                                         kCapeQuestionTitle);
    if (answer != platform::answer::Yes) return;
    OpenProgramOptionsTab(2);
    if (ToolbarWindow.Show && ToolbarWindow.Loaded && ToolbarWindow.Loaded()) ToolbarWindow.Show(false);
    Tool.RebuildOnActivate = 0;
}

}  // namespace

void cmdCAPE_Click() {
    if (Snd.PresLvl < 2) return;
    PickLabelFont();
    if (Display.CAPEon == 1 && ToolReplay.Replay == 0) {
        Display.CAPEon = 0;
        RemoveData(3, "");
        ToolForm("cmdLift").Enabled = true;
        if (VirtualBase()) {
            OnFlag(11) = 0;
            RemoveData(11, "");
            ToolForm("cmdVirtual").Enabled = true;
        }
        Apply();
        return;
    }
    NoCapeQuestion();
    DrawSwatch("cmdCAPE", 12);
    DrawLowerSwatch("cmdCAPE", 9);
    ToolForm("cmdLift").Enabled = false;
    if (VirtualBase()) ToolForm("cmdVirtual").Enabled = false;
    Apply();
    if (Words.OtherMSG == "BossExit") return;
    if (Words.MSG != word::Boss) {
        if (Display.CAPEon == 1) return;
        AppendAnalysis(3);
    }
    LogCheck("ToolSKewT/cmdCAPE:500   L =" + TopText());
    Display.CAPEon = 1;
    if (Analysis.CAPEplus == 0) return;
    platform::SetProgramPointer(platform::kBusyPointer);
    struct PointerBack {
        ~PointerBack() { platform::SetProgramPointer(platform::kDefaultPointer); }
    } pointer;
    Trace(2, Layout.DiagTop);
    const int16_t liftWas = Display.LiftOn;
    Trace(1, Layout.DiagTop);
    Display.LiftOn = liftWas;
    LogCheck("ToolSKewT/cmdCAPE:600   L =" + TopText());
    Words.MSG = "CAPE";
    PlotSounding(0, 0, "NO", 1, 0);
    Words.MSG.clear();
    LogCheck("ToolSKewT/cmdCAPE:700   L =" + TopText());
    if (Tool.FormOn[1] == 1) SigLevels();
    platform::SetProgramPointer(platform::kDefaultPointer);
    LogCheck("ToolSKewT/cmdCAPE:800   L =" + TopText());
    ReplotHodo();
    LogCheck("ToolSKewT/cmdCAPE:900   L =" + TopText());
}

}  // namespace velt
