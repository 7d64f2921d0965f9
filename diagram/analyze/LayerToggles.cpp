// The inversion, mixing-height and tropopause toggles. The diagram build draws these overlays
// itself while their switches are 1; the Clicks keep the switch and the list, have the diagram
// drawn again and paint the swatch.

#include <string>

#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t v) { return v != 0; }

int InversionsFound() {
    return Analysis.XInversions.allocated() ? static_cast<int>(Analysis.XInversions(0, 0)) : 0;
}

void ApplyForm() {
    if (ToolbarWindow.Apply) ToolbarWindow.Apply();
}

// Asked once per sounding name when the thresholds find no inversion, and never in a run that
// nobody answers or with Auto-Load on.
void NoInversionQuestion() {
    if (InversionsFound() != 0 || Display.InversionOn != 0 || On(Sys.AutoAnalysisLoad) || On(Modes.TimerMode) ||
        On(Modes.MultiFileRun) || On(Modes.DragEdit) || On(Modes.ForecastMode) || Modes.unattended() ||
        Snd.VELTNAME == Tool.InversionPromptName)
        return;
    Tool.InversionPromptName = Snd.VELTNAME;
    const std::string text =
        "The current Inversion Threshold configuration options can not detect inversions for this sounding." +
        std::string(vb::CrLf2) +
        "Select YES to display VELT's Program Options screen where program Algorithm Options can be adjusted." +
        std::string(vb::CrLf2) + "Turn the Toolbar's 'Auto-Load' button ON to bypass this message.";
    const int answer = platform::CurrentPrompts().MsgBox(text, platform::style::YesNo + platform::style::Question,
                                                         kInversionQuestionTitle);
    if (answer == platform::answer::Yes) OpenProgramOptionsTab(1);
    if (ToolbarWindow.Show && ToolbarWindow.Loaded && ToolbarWindow.Loaded()) ToolbarWindow.Show(false);
    Tool.RebuildOnActivate = 0;
}

// The switch-on step shared by the three: listed unless replayed, and outside the redraw
// cycle the diagram drawn again with the overlay. In the "BossExit" pass the host has just
// drawn the overlay from the flags its list file set: no question and no redraw then.
void SwitchOn(int code, int16_t& on) {
    if (Words.MSG == word::Boss) return;
    // The "BossExit" pass rebuilds the list, which the flags set from the list file outlive.
    if (on == 0 || Words.OtherMSG == "BossExit") AppendAnalysis(code);
    if (ToolReplay.Replay != -1) {
        on = 1;
        if (Words.OtherMSG != "BossExit") RedrawAnalyses();
    }
}

// The triangle swatch of the level toggles: three lines and a flood fill, pointing right.
void TriangleSwatch(const std::string& button, long color, double halfHeight) {
    ToolControl& b = ToolForm(button);
    b.Width = Tool.ButtonWidthBase - 300;
    platform::Surface* s = ToolSurface();
    if (s) {
        const long rgb = ResolveColor(color);
        const double x0 = Tool.ButtonWidthBase - 270, yc = b.Top + b.Height / 2;
        s->Line(x0, yc - 90, x0, yc + 90, rgb);
        s->Line(x0, yc - 90, x0 + 150, yc + halfHeight, rgb);
        s->Line(x0, yc + 90, x0 + 150, yc - halfHeight, rgb);
        s->FloodFill(x0 + 50, yc, rgb, rgb, platform::FloodKind::Border);
    }
    ApplyForm();
}

}  // namespace

void cmdInversion_Click() {
    if (Snd.PresLvl < 2) return;
    Tool.A_s = "Inversions";
    PickLabelFont();
    if (Display.InversionOn == 1 && ToolReplay.Replay == 0) {
        Display.InversionOn = 0;
        RemoveData(17, "");
        return;
    }
    if (Words.OtherMSG != "BossExit") NoInversionQuestion();
    SwitchOn(17, Display.InversionOn);
    ColorSet(17);
    ToolControl& b = ToolForm("cmdInversion");
    b.Width = Tool.ButtonWidthBase - 300;
    if (platform::Surface* s = ToolSurface()) {
        const double x1 = Tool.ButtonWidthBase - 270, x2 = Tool.ButtonWidthBase - 150;
        s->Line(x1, b.Top + 50, x2, b.Top + b.Height - 60, ResolveColor(17), platform::Shape::FilledBox);
        s->Line(x1, b.Top + 50, x2, b.Top + b.Height - 60, ResolveColor(1), platform::Shape::Box);
    }
    ApplyForm();
}

namespace {

void LevelToggle(const char* button, int code, const char* title, long color, double halfHeight) {
    if (Snd.PresLvl < 2) return;
    Tool.A_s = title;
    PickLabelFont();
    int16_t& on = OnFlag(code);
    if (on == 1 && ToolReplay.Replay == 0) {
        on = 0;
        RemoveData(code, "");
        RestoreWidth(button);
        return;
    }
    SwitchOn(code, on);
    if (color >= 16) ColorSet(static_cast<double>(color));
    TriangleSwatch(button, color, halfHeight);
}

}  // namespace

void cmdMixing_Click() { LevelToggle("cmdMixing", 29, "Mixing Height", 62, 9); }

void cmdTropo_Click() { LevelToggle("cmdTropo", 27, "Tropopause", 5, 5); }

// The freezing line is drawn by the diagram build while FreezeOn is 1.
void cmdFreeze_Click() { LevelToggle("cmdFreeze", 28, "Freezing Line", 9, 5); }

// The fog layers are drawn by the diagram build while FogOn is 1; the swatch is a yellow box.
void cmdFog_Click() {
    if (Snd.PresLvl < 2) return;
    Tool.A_s = "Fog Layer";
    PickLabelFont();
    if (Display.FogOn == 1 && ToolReplay.Replay == 0) {
        Display.FogOn = 0;
        RemoveData(26, "");
        return;
    }
    SwitchOn(26, Display.FogOn);
    ColorSet(59);
    ToolControl& b = ToolForm("cmdFog");
    b.Width = Tool.ButtonWidthBase - 300;
    if (platform::Surface* s = ToolSurface()) {
        const double x1 = b.Width + 30, x2 = Tool.ButtonWidthBase - 150;
        s->Line(x1, b.Top + 50, x2, b.Top + b.Height - 60, ResolveColor(59), platform::Shape::FilledBox);
        s->Line(x1, b.Top + 50, x2, b.Top + b.Height - 60, ResolveColor(1), platform::Shape::Box);
    }
    ApplyForm();
}

}  // namespace velt
