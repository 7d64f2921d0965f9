#pragma once
// The mini sounding window SoundingMini: the current sounding as a small diagram, drawn by the
// diagram engine as the main window draws it. Modal; it opens at (XMini.MiniLeft, XMini.MiniTop)
// in twips (top 10 when that is above the screen) and takes Words.MSG as its mode. Each
// activation analyses the sounding again and draws it (not beside the Soundingram or the
// mountain-wave display, whose sounding is analysed already and which the window cannot expand
// into); an interpolated sounding is captioned " Interpolated sounding" and asks once whether
// to save it (RAW file, with a description typed in the input prompt). Closed (Esc, F6 beside
// the mountain-wave display, the close box, No) it leaves "Cancel" in Words.AbortMSG. The expand
// button empties AbortMSG, hands the information line over (XMini.ModeMSG, Index.ReuseHeader)
// and, for an interpolated sounding, leaves "ExpandMiniSounding" in Words.MSG; it is refused
// while the section updates itself in real time.
// The section window, its interpolation and the composite map all show their soundings here.

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kSoundingMiniName = "SoundingMini";
inline constexpr const char* kMiniInterpolatedCaption = "Interpolated sounding";

// The window registered under kSoundingMiniName, and XMiniLinks.ShowMini opening it modally.
void RegisterSoundingMini();

}  // namespace velt
