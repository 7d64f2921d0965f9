/*
 * Carries settings one way, from the shared settings objects into the option window, turning
 * flags, numbers and code words into ticks, selected buttons, captions and greyed-out controls.
 * LoadDiagram drives it: it settles two derived settings first, then passes the window to one
 * helper per group of controls. The helpers only read the settings and touch the window solely
 * through DiagramOptionControls. A partial run, chosen by the word in Words.MSG, skips the helpers
 * for the format, cursor, sounding data, analyses, hodograph and display choices.
 */
#include "diagram/DiagramOptionsLoader.h"

#include <algorithm>

#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"

namespace velt {

namespace {

constexpr int kNo = DiagramOptionControls::kNoIndex;
// The degree sign as a single byte, not UTF-8. It is kept apart from the unit letters because a
// hex escape takes in every hex digit after it: written in one literal, the C or F would become
// part of the escape.
const std::string kDegree = "\xB0";

// Flags are stored as -1 for on, so this tests for non-zero; comparing with 1 would read -1 as
// off.
bool On(int16_t flag) { return flag != 0; }

// A setting as text (CaptionText) and as text with its surrounding blanks removed (TrimText:
// a fraction below 1 then has no leading zero, ".5").
std::string CaptionText(float v) { return vb::CStr(v); }
std::string TrimText(float v) { return vb::Trim(vb::Str(v)); }

void FormatControls(DiagramOptionControls& w) {
    const int16_t type = Cfg.DiagramType;
    // Types 1 and 0 have their own buttons; any other value falls to SSOption36.
    w.SetValue(type == 1 ? "SSOption14" : type == 0 ? "SSOption15" : "SSOption36", kNo, true);
    w.SetValue("SSCheck27", 2, On(Cfg.PlotHodo));

    const bool bars = On(Cfg.StabilityBars);
    w.SetValue("SSCheck6", 0, bars);
    // Greying out the mode buttons does not clear them: the stored mode is still selected below,
    // so it shows even while the bars are off.
    w.SetEnabled("SSOption16", 0, bars);
    w.SetEnabled("SSOption16", 1, bars);
    // A word matching neither test selects nothing, and the buttons stay as they were. The height
    // scale units below work the same way.
    if (Cfg.BarsMode_s == "Temp") w.SetValue("SSOption16", 0, true);
    if (Cfg.BarsMode_s == "Wind") w.SetValue("SSOption16", 1, true);

    const bool scale = On(Cfg.HeightScale);
    w.SetValue("SSCheck6", 1, scale);
    for (int i = 0; i <= 2; ++i) w.SetEnabled("SSOption18", i, scale);
    if (Cfg.HeightScaleUnits_s == "Both") w.SetValue("SSOption18", 0, true);
    if (Cfg.HeightScaleUnits_s == "KM") w.SetValue("SSOption18", 1, true);
    if (Cfg.HeightScaleUnits_s == "KFT") w.SetValue("SSOption18", 2, true);

    w.SetValue("SSCheck8", kNo, On(Cfg.WindPlotsBox));
    w.SetValue("SSCheck10", kNo, On(Cfg.SurfaceLine));
    w.SetValue("SSCheck28", kNo, On(Cfg.ShadeGroundBlock));
    w.SetValue("SSCheck25", kNo, On(Cfg.AllTTAALines));

    const bool box = On(Cfg.AnalysesBox);
    w.SetValue("SSCheck12", kNo, box);
    w.SetEnabled("Option5", 0, box);
    w.SetEnabled("Option5", 1, box);
    w.SetValue("Option5", On(Cfg.AnalysesBoxWide) ? 1 : 0, true);
}

void CursorControls(DiagramOptionControls& w) {
    w.SetValue("SSCursorData", 1, On(Sys.CursorGrid));
    w.SetValue("SSCursorData", 0, On(Sys.CursorData));
}

// Each pressure panel is enabled only while its automatic choice is off, but its caption is filled
// in either case.
void AxisAndGridControls(DiagramOptionControls& w) {
    const bool autoTop = On(Cfg.AutoMBSelect);
    w.SetEnabled("SSPanel1", kNo, !autoTop);
    w.SetValue("SSCheck7", kNo, autoTop);
    const bool autoBase = On(Cfg.AutoMBSelect2);
    w.SetEnabled("SSPanel5", kNo, !autoBase);
    w.SetValue("SSCheck35", kNo, autoBase);

    w.SetValue("SSOption2", Cfg.VerticalMode_s == "PR" ? 0 : 1, true);
    w.SetCaption("SSOption1", 0, Pgm.PressureUnits_s == "mb" ? " Millibars" : " Hectopascal");
    w.SetCaption("SSPanel1", kNo, CaptionText(Cfg.MBLimit));
    // The top comes from the settings, but the base is read from the layout, so the panel shows
    // the base of the diagram now drawn.
    w.SetCaption("SSPanel5", kNo, CaptionText(Layout.MBbase));

    // Ties a grid unit to its button index and to the captions of the coarse and fine interval
    // buttons, which change with the unit.
    struct GridRow {
        const char* units;
        int button;
        std::string coarse, fine;
    };
    // The button numbers do not follow the row order: feet use button 2 and metres button 1. With
    // "FT" and an interval of 100, button 2 of SSOption1 is selected, the captions become 5,000 ft
    // and 1,000 ft, and the coarse one is chosen.
    const GridRow rows[] = {
        {"MB", 0, " Automatic", " 10 " + Pgm.PressureUnits_s},
        {"FT", 2, " 5,000 ft", " 1,000 ft"},
        {"MT", 1, " 1,000 m", "    100 m"},
        {"MI", 3, " 1.0 mi", " 0.1 mi"},
    };
    for (const GridRow& row : rows) {
        if (Cfg.YGridUnits_s != row.units) continue;
        w.SetValue("SSOption1", row.button, true);
        w.SetCaption("SSOption3", 0, row.coarse);
        w.SetCaption("SSOption3", 1, row.fine);
    }
    w.SetValue("SSOption3", Cfg.YGridInterval == 100 ? 0 : 1, true);
    // The stored mode serves directly as the button index, so its numbering must match the control
    // array.
    w.SetValue("SSOption4", Cfg.UVWmode, true);
    w.SetValue("SSOption5", Cfg.HeightMode_s == "MSL" ? 0 : 1, true);
}

void TemperatureControls(DiagramOptionControls& w) {
    // Kelvin is the fallback: whatever is neither "C" nor "F" gives index 2.
    const int unit = Cfg.TempUnits_s == "C" ? 0 : Cfg.TempUnits_s == "F" ? 1 : 2;
    w.SetValue("SSOption9", unit, true);
    w.SetCaption("SSOption9", 0, " " + kDegree + "C");
    w.SetCaption("SSOption9", 1, " " + kDegree + "F");
    w.SetCaption("SSOption9", 2, " " + kDegree + "K");

    w.SetValue("SSOption8", Cfg.TempGridInterval == 10 ? 0 : 1, true);
    w.SetCaption("SSOption8", 1, " 1" + kDegree + " " + Cfg.TempUnits_s);
    w.SetCaption("SSOption8", 0, " 10" + kDegree + " " + Cfg.TempUnits_s);

    const bool automatic = Cfg.TempGridScaling_s == "AUTO";
    w.SetValue("SSOption12", automatic ? 0 : 1, true);
    // These two frames are shown only while the scaling is not automatic.
    w.SetVisible("SSFrame21", kNo, !automatic);
    w.SetVisible("SSFrame22", kNo, !automatic);
}

void DisplayControls(DiagramOptionControls& w) {
    w.SetValue("SSCheck4", kNo, On(Cfg.ICAOLine));
    w.SetValue("SSCheck38", 0, On(Cfg.ShowSoundingTitle));
    w.SetValue("SSCheck38", 1, On(Cfg.ShowMETAR));
    w.SetValue("SSCheck38", 2, On(Cfg.CursorLine));
    w.SetValue("SSCheck38", 3, On(Cfg.ScrollerBar));
    w.SetValue("SSCheck38", 4, On(Cfg.UTCOffsetText));

    const bool logo = On(Cfg.LogoImage);
    w.SetValue("SSCheck22", kNo, logo);
    w.SetValue("SSOption40", Cfg.LogoPosition == 0 ? 0 : 1, true);
    w.SetEnabled("SSCommand29", kNo, logo);
    w.SetEnabled("Text8", kNo, logo);
    w.SetText("Text8", kNo, Cfg.LogoFile_s);
}

void ReferenceLineControls(DiagramOptionControls& w) {
    struct Family {
        int16_t setting;
        const char* none;
        const char* some;
        const char* all;
        const char* labels;
    };
    // The third family numbers its buttons downward, 49 for none to 47 for all, while the other
    // two count upward, so the names cannot be worked out from a common step.
    const Family families[] = {
        {Cfg.DryAdiabats, "SSOption20", "SSOption21", "SSOption22", "SSCheck1"},
        {Cfg.SatAdiabats, "SSOption23", "SSOption24", "SSOption25", "SSCheck2"},
        {Cfg.MixRatioLines, "SSOption49", "SSOption48", "SSOption47", "SSCheck3"},
    };
    for (const Family& f : families) {
        if (f.setting == 0) {
            w.SetValue(f.none, kNo, true);
            w.SetEnabled(f.labels, kNo, false);
        } else {
            // A setting of 1 means some lines and any other non-zero value means all: SatAdiabats
            // of 2 selects SSOption25.
            w.SetValue(f.setting == 1 ? f.some : f.all, kNo, true);
        }
    }
    w.SetValue("SSCheck1", kNo, On(Cfg.DryLabel));
    w.SetValue("SSCheck2", kNo, On(Cfg.SatLabel));
    w.SetValue("SSCheck3", kNo, On(Cfg.WetLabel));

    w.SetText("Text1", kNo, TrimText(Cfg.DryRefVal));
    w.SetValue("SSCheck29", kNo, On(Cfg.DryRefPlot));
    w.SetValue("SSCheck30", kNo, On(Cfg.DryRefLabel));
    w.SetText("Text2", kNo, TrimText(Cfg.SatRefVal));
    w.SetValue("SSCheck31", kNo, On(Cfg.SatRefPlot));
    w.SetValue("SSCheck32", kNo, On(Cfg.SatRefLabel));
    w.SetText("Text3", kNo, TrimText(Cfg.MixRefVal));
    w.SetValue("SSCheck33", kNo, On(Cfg.MixRefPlot));
    w.SetValue("SSCheck34", kNo, On(Cfg.MixRefLabel));
}

void SoundingDataControls(DiagramOptionControls& w) {
    w.SetValue("SSCheck9", kNo, On(Cfg.TTdDots));
    w.SetValue("SSCheck11", kNo, On(Cfg.TTdCircles));
    w.SetValue("SSCheck23", kNo, On(Cfg.MissingTdMark));
    w.ClearList("Combo2");
    for (int i = 1; i <= 9; ++i) w.AddItem("Combo2", std::to_string(i));
    // List positions start at 0 while the thicknesses start at 1, so thickness 3 selects position
    // 2. A stored 0 would give -1 and is raised to 0, the first item.
    w.SetListIndex("Combo2", std::max(Cfg.TTdThickLines - 1, 0));
    w.SetValue(Cfg.TdLines == 0 ? "SSOption39" : Cfg.TdLines == 1 ? "SSOption17" : "SSOption31", kNo, true);

    w.SetValue("SSCheck5", 0, On(Cfg.WindShafts));
    w.SetValue("SSCheck5", 1, On(Cfg.WindDots));
    w.SetValue("SSOption34", Cfg.WindDisplay_s == "Flags" ? 0 : 1, true);
    if (Cfg.WindUnits_s == "KNOTS") w.SetValue("SSOption32", 0, true);
    if (Cfg.WindUnits_s == "M/S") w.SetValue("SSOption32", 1, true);
}

void AnalysesControls(DiagramOptionControls& w) {
    w.SetValue(Cfg.ThermoRef_s == "MSL" ? "SSOption41" : "SSOption42", kNo, true);
    w.SetValue(Cfg.ThermoUnits_s == "M" ? "SSOption37" : "SSOption38", kNo, true);
    w.SetValue(Cfg.PTunits == "K" ? "SSOption51" : "SSOption50", kNo, true);
    w.SetValue("SSCheck13", kNo, On(Cfg.ThermoMain));
    w.SetValue("SSCheck16", kNo, On(Cfg.ThermoEurope));
    // SSCheck16 depends on ThermoMain and is hidden while that is off; its tick is set all the
    // same.
    w.SetVisible("SSCheck16", kNo, On(Cfg.ThermoMain));
    w.SetValue("SSCheck17", kNo, On(Cfg.ThermoCAPE));
    w.SetValue("SSCheck18", kNo, On(Cfg.ThermoFog));
}

void HodographControls(DiagramOptionControls& w) {
    w.SetValue("SSCheck27", 0, On(Cfg.PlotStormMotion));
    w.SetValue("SSCheck27", 1, On(Cfg.PlotMeanWind));
    const bool manual = On(Cfg.HodoManualScale);
    w.SetValue("SSCheck37", kNo, manual);
    w.SetEnabled("Text4", kNo, manual);
    w.SetEnabled("Label16", kNo, manual);
    w.SetEnabled("Label18", kNo, manual);
    // Any location other than "Left" or "Right" selects the third button.
    const int place = Cfg.HodoLocation_s == "Left" ? 0 : Cfg.HodoLocation_s == "Right" ? 1 : 2;
    w.SetValue("HodoLoc", place, true);
    w.SetValue("SSOption13", Cfg.HodoGridOrigin == 1 ? 0 : 1, true);
    w.SetText("Text13", 0, CaptionText(Cfg.HodoDepthTop));
    w.SetText("Text13", 1, CaptionText(Cfg.HodoDepthBase));
    const bool all = Cfg.HodoDepthMode_s == "All";
    w.SetValue("SSOption7", all ? 0 : 1, true);
    // The depth fields still show their stored limits when "All" is chosen; they just cannot be
    // edited.
    w.SetEnabled("Text13", 0, !all);
    w.SetEnabled("Text13", 1, !all);
    w.SetValue("SSOption6", Cfg.HodoDataDots == 1 ? 0 : 1, true);
}

void DisplayChoiceControls(DiagramOptionControls& w) {
    // While soaring mode is active these controls are greyed out. The ticks AnalysesControls gave
    // four of them are left as they are.
    const bool usable = !Modes.SoaringActive;
    for (const char* name : {"SSOption45", "SSOption46", "SSCommand12", "SSCheck13", "SSCheck16", "SSCheck17", "SSCheck18"})
        w.SetEnabled(name, kNo, usable);
    w.SetValue("SSCheck21", kNo, On(Cfg.ThickHeightLines));
    w.SetValue("SSCheck39", kNo, On(Cfg.ThickTempLines));
}

}  // namespace

void LoadDiagram() {
    WHATSUB("LoadDiagram");
    // This must come before AxisAndGridControls, which reads the flag: with the ground block off,
    // SSCheck35 is then ticked and SSPanel5 disabled in the same run. It applies to partial runs
    // too.
    if (!On(Cfg.ShadeGroundBlock)) Cfg.AutoMBSelect2 = -1;
    const bool partial = Words.MSG == "SkewT2";
    DiagramOptionControls* window = DiagramOptions.Instance ? DiagramOptions.Instance() : nullptr;
    if (!partial) {
        if (window) FormatControls(*window);
        // Kept outside the window tests so that a full run refreshes it with no window open. Both
        // flags must be on to give -1; if either is 0 the result is 0.
        Cfg.AnalysesBoxBoth = On(Cfg.AnalysesBox) && On(Cfg.AnalysesBoxWide) ? -1 : 0;
        if (window) CursorControls(*window);
    }
    if (!window) return;
    AxisAndGridControls(*window);
    TemperatureControls(*window);
    DisplayControls(*window);
    ReferenceLineControls(*window);
    if (partial) return;
    SoundingDataControls(*window);
    AnalysesControls(*window);
    HodographControls(*window);
    DisplayChoiceControls(*window);
}

}  // namespace velt
