#pragma once
// The mini sounding window SoundingMini: the current sounding as a small diagram, drawn by the
// diagram engine as the main window draws it. Modal; it opens at (XMini.MiniLeft, XMini.MiniTop)
// in twips (top 10 when that is above the screen), takes Words.MSG as its mode ("Interpolated":
// caption "Interpolated sounding" and a Save button for the new sounding). Closed (Esc, the close
// box) it leaves "Cancel" in Words.AbortMSG: the sounding was looked at and let go. Its Expand
// button leaves "ExpandMiniSounding" in Words.MSG and AbortMSG empty, so that the caller goes on
// with the sounding in the main window.
// The section window, its interpolation and the composite map all show their soundings here.

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kSoundingMiniName = "SoundingMini";
inline constexpr const char* kMiniCaption = "Mini sounding";
inline constexpr const char* kMiniInterpolatedCaption = "Interpolated sounding";

// The window registered under kSoundingMiniName, and XMiniLinks.ShowMini opening it modally.
void RegisterSoundingMini();

}  // namespace velt
