#include "diagram/ThicknessTable.h"

#include <array>
#include <string>

#include "analysis/LayerHelpers.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;
constexpr double kRowStep = 100;
// The first column of a comparison's table and the room before the second.
constexpr const char* kCompareColumns = "X1000-500 mb: 1234XXZZ";

struct Row {
    int lower, upper;
};
constexpr std::array<Row, 7> kRows{{{1000, 500}, {1000, 700}, {1000, 850}, {850, 500}, {850, 700}, {700, 500}, {600, 400}}};
constexpr std::size_t k1000850 = 2, k850700 = 4;

bool On(int16_t flag) { return flag != 0; }

// " 1000-500 mb: ", "  850-700 mb: ": the lower pressures right-aligned.
std::string Label(const Row& r) {
    std::string lower = vb::Str(r.lower);
    if (lower.size() == 4) lower = " " + lower;
    return lower + "-" + vb::CStr(r.upper) + " " + Pgm.PressureUnits_s + ": ";
}

struct Value {
    long number = 0;
    std::string text, unit;
};

// The layer's thickness rounded in the unit shown, right-aligned on four digits; "  -" without
// unit for a layer outside the profile.
Value Measure(const Row& r) {
    Value v;
    double t = Thickness(r.lower, r.upper).metres;
    v.unit = " m";
    if (Cfg.ThermoUnits_s == "F") {
        t /= kFoot;
        v.unit = " ft";
    }
    v.number = vb::CLng(t);
    if (v.number == 0) {
        v.text = "  -";
        v.unit.clear();
        return v;
    }
    v.text = vb::CStr(v.number);
    if (v.text.size() == 4) v.text = " " + v.text;
    else if (v.text.size() == 3) v.text = "   " + v.text;
    return v;
}

long RowColour(std::size_t row, bool compare) {
    if (compare) return Draw.ForeColorNum;
    const bool white = Pgm.ScreenColor == 15;
    if (row == k1000850) return white ? 1 : 11;
    if (row == k850700) return white ? 4 : 12;
    return Draw.ForeColorNum;
}

void Table(double& x, double& y) {
    if (Snd.PresLvl == 0) return;
    const bool portrait = Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait;
    Fontz(FontArialF2);
    const double pressureLabel = PrintSizer("1000").Width;
    Fontz(portrait ? Fonts.FontCourier5 : Fonts.FontCourier6);
    // The comparison clears its first-sounding flag before the second sounding's box: the
    // second pass is known by its own flag, and its table is the comparison's second column.
    const bool second = On(PlotState.CompareSecond);
    const bool compare = On(PlotState.CompareFirst) || second;
    // On paper both columns of a comparison take a type that ends the second one before the
    // diagram's pressure labels (right-aligned 40 left of the diagram) and keeps each row on its
    // own line; both passes fit the same texts, so the columns share the type.
    if (compare && Printing()) {
        const double labels = Layout.DiagLeft - 40 - pressureLabel - 40;
        FitPrintedType({{std::string(kCompareColumns) + " 12345 ft", labels}}, kRowStep);
    }
    double left = x + 30, top = y + 50;
    if (compare) {
        x -= 120;
        y += 200;
        if (second) x = PrintSizer(kCompareColumns).Width;
        left = x;
        top = y;
    }
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Value v = Measure(kRows[i]);
        std::string text;
        if (second) {
            text = " " + v.text + v.unit;
        } else if (compare) {
            text = Label(kRows[i]) + v.text;
        } else {
            text = Label(kRows[i]) + v.text + v.unit;
        }
        Prints(left, top + kRowStep * static_cast<double>(i), text, RowColour(i, compare));
        if (i == k1000850) ThicknessTable.Thick1000850 = v.number;
        if (i == k850700) ThicknessTable.Thick850700 = v.number;
    }
}

}  // namespace

void PlotThickness(double& x, double& y) {
    WHATSUB("PlotThickness");
    try {
        Table(x, y);
    } catch (...) {
        Errors();
    }
}

}  // namespace velt
