#include "mainwindow/WeatherDisplays.h"

#include <string>
#include <utility>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DisplayOptions.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/weather/WeatherPanels.h"
#include "mainwindow/HotSpots.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

std::string Value(double v, const char* mask, double missing = -999) {
    return v == missing ? std::string("--") : vb::Trim(vb::Format(v, mask));
}

HotBox Box(int left, int right, int top, int bottom) { return HotBox{left, right, top, bottom}; }

// A panel: blanked, framed, its title centred at the top and its rows below.
void Panel(const HotBox& b, const std::string& title, const Rows& rows) {
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(b.left, b.top, b.right, b.bottom, Draw.BackColorNum, 2);
    Lines(b.left, b.top, b.right, b.bottom, Draw.ForeColorNum, 1);
    Fontz(Fonts.FontArial6Bold);
    CenterText(title, static_cast<int16_t>((b.left + b.right) / 2), static_cast<int16_t>(b.top + 30), Draw.ForeColorNum);
    Fontz(Fonts.FontArial5);
    double y = b.top + 180;
    for (const auto& [label, value] : rows) {
        if (y > b.bottom - 60) break;
        Prints(b.left + 60, y, label, Draw.ForeColorNum);
        PrintRightShift(static_cast<int16_t>(b.right - 60), static_cast<int16_t>(y), value, Draw.ForeColorNum);
        y += 130;
    }
}

bool Loaded() { return !Snd.VELTNAME.empty(); }

}  // namespace

void Winter() {
    WHATSUB("Winter");
    HotLayoutValues& L = Hot.Layout;
    const int top = static_cast<int>(Layout.DiagTop);
    const AnalysisResults& a = Analysis;
    L.ThermogramBox = Box(300, 900, top + 600, top + 1600);
    L.PrecipNomogramBox = Box(50, 1300, top + 2000, top + 3180);
    L.ThicknessBox = Box(50, 1200, top + 3550, static_cast<int>(Layout.DiagBottom));
    if (!Loaded()) return;
    Panel(L.ThermogramBox, "Thermogram", {{"Height", vb::CStr(DisplayOpts.ThermogramKm) + " km"}});
    Panel(L.PrecipNomogramBox, "Precipitation Type",
          {{"Freezing level", Value(a.FrzgPrs, "0", 0) + " mb"}, {"Wet-bulb zero", Value(a.WBZhgt, "0") + " ft"}});
    Panel(L.ThicknessBox, "Thickness", {{"850 mb T", Value(a.T850, "0.0", 9999)}, {"700 mb T", Value(a.T700, "0.0", 9999)}});
}

void InstallWeatherDisplays() {
    DiagramLayers.SvrWx = [] { SvrWx(); };
    DiagramLayers.Winter = Winter;
    DiagramLayers.FireAQ = [] { FireAQ(); };
    DiagramLayers.TropicalWx = TropicalWx;
}

}  // namespace velt
