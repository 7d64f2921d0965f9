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
#include "diagram/weather/WinterPanels.h"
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

void SvrWx(const std::string& word) {
    WHATSUB("SvrWx");
    HotLayoutValues& L = Hot.Layout;
    const int top = static_cast<int>(Layout.DiagTop);
    const AnalysisResults& a = Analysis;
    if (word == "StormCat") {
        L.StormCatBox = Box(60, 1210, 2700, 3300);
        if (Loaded())
            Panel(L.StormCatBox, "Thunderstorm Category", {{"SWEAT", Value(a.SWEATval, "0")}, {"LI", Value(a.LIval, "0", 99999)}});
        FireAQ("HeatStress");
        return;
    }
    L.HailBox = Box(250, 1300, top + 400, top + 1200);
    L.CharacterBox = Box(50, 1300, top + 1525, top + 2525);
    L.DryMicroBox = Box(180, 1280, top + 2800, top + 3800);
    L.StormCatBox = Box(60, 1210, top + 4000, top + 4600);
    if (!Loaded()) return;
    Panel(L.HailBox, "Hail", {{"Hail size", Value(a.HailVal, "0.00") + " in"}, {"CAPE", Value(a.CAPEplus, "0") + " J/kg"}});
    Panel(L.CharacterBox, "Storm Character",
          {{"BRN", Value(a.BRN, "0")}, {"BRN shear", Value(a.BRNshear, "0")}, {"0-6 km shear", Value(a.Shear06, "0")}});
    Panel(L.DryMicroBox, "Dry Microburst", {{"DMPI", Value(a.DMPI, "0.0")}, {"Gust", Value(a.DMPgust, "0") + " kt"}});
    Panel(L.StormCatBox, "Thunderstorm Category", {{"SWEAT", Value(a.SWEATval, "0")}, {"LI", Value(a.LIval, "0", 99999)}});
}

void InstallWeatherDisplays() {
    DiagramLayers.SvrWx = [] { SvrWx(); };
    DiagramLayers.Winter = [] { Winter(); };
    DiagramLayers.FireAQ = [] { FireAQ(); };
    DiagramLayers.TropicalWx = TropicalWx;
    WeatherLinks.SvrWx = [](const std::string& word) { SvrWx(word); };
}

}  // namespace velt
