/*
 * Fills the four weather hooks of DiagramLayers, through which other code, such as the keyboard
 * wind edit, redraws these displays.
 */
#include "mainwindow/WeatherDisplays.h"

#include "diagram/DiagramLayers.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/WinterPanels.h"

namespace velt {

void InstallWeatherDisplays() {
    DiagramLayers.SvrWx = [] { SvrWx(); };
    DiagramLayers.Winter = [] { Winter(); };
    DiagramLayers.FireAQ = [] { FireAQ(); };
    DiagramLayers.TropicalWx = TropicalWx;
}

}  // namespace velt
