#include "xsection/SectionMiniSounding.h"

#include <cmath>

#include "analysis/StandardAtmosphere.h"
#include "analysis/VeltCalc.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/WindSymbol.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionLegends.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionState.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace {

enum class MiniRequest { External, AreaMap, Interpolation, Column };

void Persistent(bool on) {
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(on);
}

// The diagram settings the compact style changes, as the user had them.
struct KeptDiagram {
    DiagramConfig cfg;
    std::string barbSize, dataForm;
};

KeptDiagram KeepDiagram() { return {Cfg, WindColumn.BarbSize_s, Snd.DataForm_s}; }

// Every setting the compact style touches comes back; the trace width as it was (the compact
// value 2 is a width, not a switch).
void RestoreDiagram(const KeptDiagram& k) {
    DiagramConfig& c = Cfg;
    const DiagramConfig& u = k.cfg;
    c.DiagramType = u.DiagramType;
    c.PrevDiagramType = u.PrevDiagramType;
    c.HodoLocation_s = u.HodoLocation_s;
    c.TempUnits_s = u.TempUnits_s;
    c.TempGridScaling_s = u.TempGridScaling_s;
    c.YGridInterval = u.YGridInterval;
    c.TempGridInterval = u.TempGridInterval;
    c.TTdThickLines = u.TTdThickLines;
    c.SurfaceLine = u.SurfaceLine;
    c.AllTTAALines = u.AllTTAALines;
    c.StabilityBars = u.StabilityBars;
    c.AnalysesBox = u.AnalysesBox;
    c.WindPlotsBox = u.WindPlotsBox;
    c.HeightScale = u.HeightScale;
    c.ICAOLine = u.ICAOLine;
    c.TempDualScale = u.TempDualScale;
    c.PlotStormMotion = u.PlotStormMotion;
    c.ThermoMain = u.ThermoMain;
    c.ThermoEurope = u.ThermoEurope;
    c.ThermoFog = u.ThermoFog;
    c.DryAdiabats = u.DryAdiabats;
    c.SatAdiabats = u.SatAdiabats;
    c.MixRatioLines = u.MixRatioLines;
    c.PlotHodo = u.PlotHodo;
    WindColumn.BarbSize_s = k.barbSize;
    Snd.DataForm_s = k.dataForm;
}

// The small diagram: hodograph on the right, big barbs, coarse grids, no boxes, bars, scales
// or analysis displays. A tephigram is shown as a skew-T, and a skew-T as an emagram when the
// section reaches above 100 mb.
void CompactDiagram(bool external) {
    DiagramConfig& c = Cfg;
    c.HodoLocation_s = "Right";
    WindColumn.BarbSize_s = "big";
    c.YGridInterval = 100;
    c.TempGridInterval = 10;
    c.TTdThickLines = 2;
    if (!external) c.TempUnits_s = XView.TempUnit_s;
    c.TempGridScaling_s = "AUTO";
    for (int16_t* off : {&c.SurfaceLine, &c.AllTTAALines, &c.StabilityBars, &c.AnalysesBox, &c.WindPlotsBox,
                         &c.HeightScale, &c.ICAOLine, &c.TempDualScale, &c.PlotStormMotion, &c.ThermoMain,
                         &c.ThermoEurope, &c.ThermoFog})
        *off = 0;
    for (int16_t* lines : {&c.DryAdiabats, &c.SatAdiabats, &c.MixRatioLines})
        if (*lines == 2) *lines = 1;
    if (c.DiagramType == 2) c.DiagramType = 1;
    if (c.DiagramType == 1 && SectionView.TopPressure < 100) c.DiagramType = 0;
}

// The column's line, drawn in invert mode into the kept image: a second call removes it.
void ColumnLine(MiniRequest r, int pointed) {
    const bool column = r == MiniRequest::Column;
    const float x = column ? XDraw.PosX(pointed) : static_cast<float>(pointed);
    CrossSection_LineHighlight(column ? pointed : 0, x, XDraw.GraphTop, XDraw.GraphBottom, 0);
}

}  // namespace

void CrossSection_LoadMiniData(int16_t k) {
    WHATSUB("LoadMiniData");
    const SectionDatasetState& x = XData;
    CurrentSounding& s = Snd;
    s.VELTNAME = x.SourceFileX(k);
    s.VELTINFO = x.InfoX(k);
    s.PresLvl = x.PTLvlX(k);
    s.WindLvl = x.WindLvlX(k);
    s.ElevM = x.ElevXM(k);
    s.ElevF = static_cast<float>(s.ElevM / kFeetToMetres);
    s.ElevUnknown = 0;
    // The column's own station, so that its RAW copy does not carry the last sounding's place.
    s.LatDM = x.LatX(k);
    s.LonDM = x.LonX(k);
    s.LatHem = x.LatHemX(k);
    s.LonHem = x.LonHemX(k);
    const long p = s.PresLvl, w = s.WindLvl;
    for (auto* a : {&s.PRS, &s.TMP, &s.DPT}) a->redim(p);
    s.HGT.redim(w);
    s.DIR.redim(w);
    s.SPD.redim(w);
    s.VVEL.redim(w);
    // The user columns of the section, each per pressure level ("P") or per wind level.
    const vb::Array2<double>* extra[] = {&x.ExtraX1, &x.ExtraX2, &x.ExtraX3};
    for (long c = 1; c <= 3; ++c) {
        s.ExtraName(c) = x.ExtraName(c);
        s.ExtraSet(c) = x.ExtraSet(c);
        s.ExtraUnit(c) = x.ExtraUnit(c);
        if (s.ExtraName(c).empty()) continue;
        s.ExtraData(c).redim(s.ExtraSet(c) == "P" ? p : w);
    }
    auto fillExtra = [&](bool perPressure, long j) {
        for (long c = 1; c <= 3; ++c)
            if (!s.ExtraName(c).empty() && (s.ExtraSet(c) == "P") == perPressure)
                s.ExtraData(c)(j) = static_cast<float>((*extra[c - 1])(k, j));
    };
    for (long j = 1; j <= p; ++j) {
        s.PRS(j) = x.PRSx(k, j);
        s.TMP(j) = x.TMPx(k, j);
        s.DPT(j) = x.DPTx(k, j);
        fillExtra(true, j);
    }
    if (p == 0) {
        // A wind profile: the standard-atmosphere pressure of the station, to two decimals.
        s.PRS.redim(1);
        s.PRS(1) = static_cast<float>(vb::Val(vb::Format(StandardPressure(s.ElevM, "METER"), "###0.00")));
    }
    // The heights as the file gave them (above the station); with a quality filter the ones it
    // kept. A sounding made from the section turns the others into heights above sea level.
    const vb::Array2<double>& heights = x.SNRFlag ? x.HGTx : x.HGTxOrig;
    for (long j = 1; j <= w; ++j) {
        s.DIR(j) = vb::CInt(x.DIRx(k, j));
        s.SPD(j) = x.SPDx(k, j);
        s.VVEL(j) = x.VVELx(k, j);
        s.HGT(j) = heights(k, j);
        fillExtra(false, j);
        // Two levels at one height would make a zero-depth layer.
        if (j > 1 && s.HGT(j) == s.HGT(j - 1)) s.HGT(j) += 0.1;
    }
    s.OzoneFlag = s.LiquidWaterFlag = s.VaporDensityFlag = s.OmegaFlag = s.SNRFlag = 0;
    struct Optional {
        int16_t flagX;
        int16_t* flag;
        vb::Array<float>* column;
        const vb::Array2<float>* source;
        long levels;
    };
    const Optional optional[] = {
        {x.OzoneFlagX(k), &s.OzoneFlag, &s.OZONE, &x.OZONEx, p},
        {x.LiquidWaterFlagX(k), &s.LiquidWaterFlag, &s.LIQW, &x.LIQWx, p},
        {x.VaporDensityFlagX(k), &s.VaporDensityFlag, &s.VDEN, &x.VDENx, p},
        {x.OmegaFlagX(k), &s.OmegaFlag, &s.OMEGA, &x.OMEGAx, p},
        {x.SNRFlagX(k), &s.SNRFlag, &s.SNR, &x.SNRx, w},
    };
    for (const Optional& o : optional) {
        if (o.flagX != -1) continue;
        *o.flag = -1;
        o.column->redim(o.levels);
        for (long j = 1; j <= o.levels; ++j) (*o.column)(j) = (*o.source)(k, j);
    }
    s.WindWFlag = x.WindWFlagX(k);
    s.HT.redim(0);
}

bool CrossSection_MiniSoundingPlot() {
    WHATSUB("MiniSoundingPlot");
    SectionInputState& in = XInput;
    MiniRequest r;
    if (Modes.MountainWaveMode || Modes.SoundingramMode) {
        r = MiniRequest::External;
    } else if (Words.MSG == kMiniFromAreaMap) {
        r = MiniRequest::AreaMap;
        Words.MSG.clear();
        in.PointedSounding = 400;
    } else {
        r = Words.MSG == kMiniInterpolated ? MiniRequest::Interpolation : MiniRequest::Column;
        if (r == MiniRequest::Interpolation) Words.MSG.clear();
        if (in.PointedSounding <= 0) return false;
        if (r == MiniRequest::Column && in.PointedSounding > Section.iSetX) return false;
    }
    const bool external = r == MiniRequest::External;
    const bool onSection = r == MiniRequest::Column || r == MiniRequest::Interpolation;
    const int pointed = in.PointedSounding;
    platform::Surface* section = Draw.DrawSurface;
    if (onSection) {
        platform::SetProgramPointer(platform::kBusyPointer);
        ColumnLine(r, pointed);
    }
    if (r == MiniRequest::Column) {
        CrossSection_LoadMiniData(static_cast<int16_t>(pointed));
        Snd.VELTINFO = Snd.VELTNAME + " - " + Snd.VELTINFO;
        Snd.VELTNAME = XMini.SoundingName = kMiniSoundingName;
        XMini.MiniFolder = Paths.DriveD;
        SaveRAW("", Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag);
        // The diagram draws an analysed sounding: the column is analysed as the section's own
        // soundings are, without questions.
        const int16_t quiet = Modes.SectionSounding;
        Modes.SectionSounding = -1;
        try {
            VeltCalc(0);
        } catch (...) {
            Modes.SectionSounding = quiet;
            ColumnLine(r, pointed);
            platform::SetProgramPointer(platform::kDefaultPointer);
            throw;
        }
        Modes.SectionSounding = quiet;
    }

    const KeptDiagram kept = KeepDiagram();
    CompactDiagram(external);
    // The titles and legends of the section wait while the window stands over it.
    const int16_t keptTitles = XTitles.HoldTitles, keptLegend = XLegend.HoldTitles;
    XTitles.HoldTitles = XLegend.HoldTitles = -1;
    XMini.MiniShowing = -1;
    if (!external) Persistent(true);

    if (r == MiniRequest::Column) {
        XMini.MiniLeft = static_cast<int>(std::lround(XDraw.GraphLeft + 1.5 * XDraw.PosX(pointed) - 1000));
        XMini.MiniTop = 2500;
    } else {
        XMini.MiniLeft = external ? 7000 : vb::CInt((pointed + 1900) / 2.0);
        XMini.MiniTop = external ? 1500 : 2500;
        Words.MSG = kMiniInterpolated;
    }
    // The window empties AbortMSG when the user expands the sounding; an interpolated one
    // also leaves the word in MSG.
    Words.AbortMSG = word::Cancel;
    if (XMiniLinks.ShowMini) XMiniLinks.ShowMini();

    const bool expand = Words.MSG == kExpandMiniSounding || Words.AbortMSG.empty();
    RestoreDiagram(kept);
    XMini.MiniShowing = 0;
    if (onSection) {
        Words.MSG = "Cancel";
        Draw.DrawSurface = section;
        ColumnLine(r, pointed);
        Persistent(false);
        CrossSection_GraphXset();
        Persistent(true);
    }
    XTitles.HoldTitles = keptTitles;
    XLegend.HoldTitles = keptLegend;
    if (onSection) platform::SetProgramPointer(platform::kDefaultPointer);

    if (!expand) return false;
    Start.LoadQueue = Snd.VELTNAME;
    if (r == MiniRequest::AreaMap || external) {
        Words.MSG = kExpandMiniSounding;
    } else if (r == MiniRequest::Interpolation) {
        if (XInputLinks.ExpandSounding) XInputLinks.ExpandSounding();
    }
    return true;
}

void CrossSection_Progresso() {
    SectionSoundingState& s = XSounding;
    if (s.ProgressCount == kNoProgress) return;
    ++s.ProgressCount;
    if (Modes.CustomViewMode) {
        if (XMiniLinks.CustomViewProgress) XMiniLinks.CustomViewProgress(s.ProgressCount);
    } else if (!Modes.MergeMode) {
        if (s.Progresso) s.Progresso(s.ProgressCount);
    } else {
        if (s.ProgressCount > XMini.BuilderProgressMax) s.ProgressCount = 0;
        if (XMiniLinks.BuilderProgress) XMiniLinks.BuilderProgress(s.ProgressCount);
    }
}

}  // namespace velt
