#pragma once
// The section options dialog DiagramX without its widgets: the ladder of the upper-limit
// arrows, the check of a typed limit, the undo copy of the options, the winds gradient's file
// name, and the dialog's Apply, Undo and Save as Default on the section window. The options are
// the section's view settings (XView, SectionViewFiles.h); the window (xsection/ui/DiagramXForm)
// writes them as its controls change.

#include <cstdint>
#include <string>

#include "core/MakerAddresses.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

// The maker's page of the dialog's videos ("CrossSectionOptionsTab1.mp4" .. "...Tab4.mp4").
inline std::string CrossSectionVideoPage = std::string(MakerVideoPage);

namespace xoptions {

// The upper limit one arrow step lower on the diagram (a larger pressure), at most 1000 mb,
// and one step higher (a smaller pressure), at least 0.001 mb. The ladder 0.001, 0.01, 0.1, 1,
// 5, 10, 50 then steps of 50 up to 650 and of 10 above; compared as single-precision numbers,
// and a value off the ladder steps from where it is.
float LimitStepDown(float L);
float LimitStepUp(float L);

// The text of the typed limit as its box keeps it: a text that sorts below "1" (empty, a
// leading blank, sign or zero) becomes "1".
std::string TypedLimitText(const std::string& text);
// The limit a typed text gives: true and the whole number while the text is one from 1 to
// 32767; false leaves the limit as it was.
bool TypedLimitValue(const std::string& text, float& L);
// The check on leaving the box.
enum class TypedLimit { Accepted, NotWhole, OutOfRange };
TypedLimit CheckTypedLimit(const std::string& text);

// The options the dialog puts back with Undo: every option but the potential-temperature unit,
// the weather symbols, the contour-label size and the four panel wind boxes, which keep what
// they hold when Undo is pressed.
void PutBackOptions(const SectionViewSettings& undo, SectionViewSettings& to);

// The winds gradient handed to the gradient editor: its file name (".grd" after a preset "P_",
// ".grx" otherwise), and the name the editor hands back without its extension; an answer of
// fewer than four characters leaves `name` as it was.
std::string WindsGradientFile(const std::string& name);
void TakeWindsGradient(const std::string& answer, std::string& name);

// Apply: the dataset read again while `reRead` is set ("no" as the panel word in compare
// mode), then the section drawn again unless a Custom View panel is edited (its caller draws):
// the compare diagram with "null", else the common redraw and the panel selectors.
void ApplyOptions(bool reRead);
// Undo's redraw: the dataset read again when one is open, the section drawn and the panel
// selectors rebuilt, with the window's persistent drawing on meanwhile.
void RedrawFromUndo();
// Save as Default: the options written to the window's view file (in compare mode the compare
// diagram's), with the dialog's position; nothing for a Custom View panel, whose caller saves.
void SaveOptionsDefault(int32_t top, int32_t left);

}  // namespace xoptions
}  // namespace velt
