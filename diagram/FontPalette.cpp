/*
 * Turns a size-class word, a screen ratio and two adjustments into the sizes of the shared Fonts
 * object. Two constant tables drive it: kClasses gives the points for each class and step, kFonts
 * ties each font object to a face, a step, a style and an adjustment. SetFonts picks one row of
 * the first table and walks the second, writing into the existing objects in place. References
 * bound to those objects therefore see the new sizes, but a surface that was handed a font earlier
 * needs Fontz again to be sure of using them.
 */
#include "diagram/FontPalette.h"

#include <array>
#include <string>
#include <string_view>

#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/settings/ProgramPreferences.h"

namespace velt {

namespace {

// Size steps 1-11 in points for each size class.
struct SizeClass {
    // Matched letter for letter against FontSize_s, so "large" in lower case finds no row.
    std::string_view name;
    // Index 0 holds step 1. Steps 1 and 2 may share a size, as in "Medium", where both are 5
    // points.
    std::array<float, 11> step;
};
constexpr std::array<SizeClass, 5> kClasses{{
    {"Huge", {6, 7, 8, 9, 10, 11, 12, 13, 15, 26, 80}},
    {"Large", {5, 6, 7, 8, 9, 10, 11, 12, 14, 24, 70}},
    {"Medium", {5, 5, 6, 7, 8, 9, 10, 11, 13, 22, 60}},
    {"Small", {4, 4, 5, 6, 7, 8, 9, 10, 12, 20, 50}},
    {"Tiny", {3, 3, 4, 5, 6, 7, 8, 9, 11, 18, 40}},
}};
// The index of the "Large" row in kClasses, the fallback of SetFonts. It has to follow if the rows
// are reordered or one is put in front.
constexpr std::size_t kLarge = 1;

enum class Style { Regular, Bold, Italic };
// Which preference is added to the scaled size: FontAdjust for Analysis, FontAdjustHodo for Hodo,
// nothing for None.
enum class Adjust { None, Analysis, Hodo };

struct FontEntry {
    // A pointer to member, so one loop can set every font by name. A font added to FontPalette
    // needs its own entry in kFonts, and the array's count raised, or SetFonts never touches it.
    platform::Font FontPalette::*member;
    const char* face;
    int step;  // 1-11
    Style style;
    Adjust adjust = Adjust::None;
};

constexpr const char* kCourier = "Courier New";
constexpr const char* kArial = "Arial";
constexpr const char* kVerdana = "Verdana";

// In the order the fonts have always been set.
const std::array<FontEntry, 42> kFonts{{
    {&FontPalette::FontCourier3, kCourier, 3, Style::Regular},
    {&FontPalette::FontCourier4, kCourier, 4, Style::Regular},
    {&FontPalette::FontCourier5, kCourier, 5, Style::Regular},
    {&FontPalette::FontCourier5Bold, kCourier, 5, Style::Bold},
    {&FontPalette::FontCourier6, kCourier, 6, Style::Regular},
    {&FontPalette::FontCourier6Bold, kCourier, 6, Style::Bold},
    {&FontPalette::FontCourier7, kCourier, 7, Style::Regular},
    {&FontPalette::FontCourier8, kCourier, 8, Style::Regular},
    {&FontPalette::FontCourier8Bold, kCourier, 8, Style::Bold},
    {&FontPalette::FontArial1, kArial, 1, Style::Regular},
    {&FontPalette::FontArial2, kArial, 2, Style::Regular},
    {&FontPalette::FontArial2Bold, kArial, 2, Style::Bold},
    {&FontPalette::FontArial2Hodo, kArial, 2, Style::Regular, Adjust::Hodo},
    {&FontPalette::FontArial2Italic, kArial, 2, Style::Italic},
    {&FontPalette::FontArial5Italic, kArial, 5, Style::Italic},
    {&FontPalette::FontArial3Bold, kArial, 3, Style::Bold},
    {&FontPalette::FontArial4Bold, kArial, 4, Style::Bold},
    {&FontPalette::FontArial5Bold, kArial, 5, Style::Bold},
    {&FontPalette::FontArial6Italic, kArial, 6, Style::Italic},
    {&FontPalette::FontArial3, kArial, 3, Style::Regular},
    {&FontPalette::FontArial3Hodo, kArial, 3, Style::Regular, Adjust::Hodo},
    {&FontPalette::FontArial4, kArial, 4, Style::Regular},
    {&FontPalette::FontArial4Adj, kArial, 4, Style::Regular, Adjust::Analysis},
    {&FontPalette::FontArial4Hodo, kArial, 4, Style::Regular, Adjust::Hodo},
    {&FontPalette::FontArial5, kArial, 5, Style::Regular},
    {&FontPalette::FontArial5Hodo, kArial, 5, Style::Regular, Adjust::Hodo},
    {&FontPalette::FontArial6, kArial, 6, Style::Regular},
    {&FontPalette::FontArial6Adj, kArial, 6, Style::Regular, Adjust::Analysis},
    {&FontPalette::FontArial7, kArial, 7, Style::Regular},
    {&FontPalette::FontArial4Italic, kArial, 4, Style::Italic},
    {&FontPalette::FontArial6Bold, kArial, 6, Style::Bold},
    {&FontPalette::FontArial7Bold, kArial, 7, Style::Bold},
    {&FontPalette::FontArial8, kArial, 8, Style::Regular},
    {&FontPalette::FontArial8Bold, kArial, 8, Style::Bold},
    {&FontPalette::FontArial9Bold, kArial, 9, Style::Bold},
    {&FontPalette::FontArial10Bold, kArial, 10, Style::Bold},
    {&FontPalette::FontArial11Bold, kArial, 11, Style::Bold},
    {&FontPalette::FontVerdana3Bold, kVerdana, 3, Style::Bold},
    {&FontPalette::FontVerdana4Bold, kVerdana, 4, Style::Bold},
    {&FontPalette::FontVerdana5Bold, kVerdana, 5, Style::Bold},
    {&FontPalette::ToolTextFont, kCourier, 4, Style::Regular},
    {&FontPalette::PrinterTextFont, kCourier, 4, Style::Regular},
}};

}  // namespace

void SetFonts(bool force) {
    WHATSUB("SetFonts");
    if (Screen.FontRatio == 0) Screen.FontRatio = 1;
    // The size word is compared exactly; the forced or substituted "Large" is not stored.
    std::size_t row = kLarge;
    if (!force) {
        // Without a match row keeps kLarge, so an empty or unknown word still gives usable sizes.
        for (std::size_t i = 0; i < kClasses.size(); ++i)
            if (kClasses[i].name == Pgm.FontSize_s) row = i;
    }
    const SizeClass& sizes = kClasses[row];
    for (const FontEntry& entry : kFonts) {
        // Single-precision sizes, the adjustment added after the scaling.
        float size = sizes.step[static_cast<std::size_t>(entry.step - 1)] * Screen.FontRatio;
        // The adjustment is in final points and does not grow with FontRatio. In "Medium" with a
        // ratio of 1.5, step 6 gives 9 x 1.5 = 13.5; a FontAdjust of 2 makes FontArial6Adj 15.5,
        // while FontArial6 stays at 13.5.
        if (entry.adjust == Adjust::Analysis) size += Pgm.FontAdjust;
        if (entry.adjust == Adjust::Hodo) size += Pgm.FontAdjustHodo;
        platform::Font& f = Fonts.*entry.member;
        // Every attribute is written, not the size alone, so a change made to a shared font
        // elsewhere is undone here.
        f.name = entry.face;
        f.size = size;
        f.bold = entry.style == Style::Bold;
        f.italic = entry.style == Style::Italic;
        f.underline = false;
        f.strikethrough = false;
    }
}

}  // namespace velt
