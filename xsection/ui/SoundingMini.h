#pragma once
// The mini sounding window SoundingMini: the current sounding as a small diagram, drawn by the
// diagram engine as the main window draws it. Modal; it opens at (XMini.MiniLeft, XMini.MiniTop)
// in twips (top 10 when that is above the screen), takes Words.MSG as its mode ("Interpolated":
// caption "Interpolated sounding" and a Save button for the new sounding), leaves "Cancel" in
// Words.AbortMSG, and its Expand button leaves "ExpandMiniSounding" in Words.MSG. Esc closes it.
// The section window, its interpolation and the composite map all show their soundings here.

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kSoundingMiniName = "SoundingMini";
inline constexpr const char* kMiniCaption = "Mini sounding";
inline constexpr const char* kMiniInterpolatedCaption = "Interpolated sounding";

// The window registered under kSoundingMiniName, and XMiniLinks.ShowMini opening it modally.
void RegisterSoundingMini();

}  // namespace velt
