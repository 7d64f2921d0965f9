#pragma once
// What the main window draws over its diagram besides the diagram itself: the controls of a
// multi-sounding file in the top left corner (movie box, the six-cell bar, the scanner and
// sequencer icons, the restore notice), the sounding's title line and its highlight, and the
// "   Mix DALR Layer   " caption, and the METAR-style report line under the diagram. All of it goes through the drawing primitives onto the
// current drawing surface.

#include <string>

namespace velt {

// The controls of a multi-sounding file (the last stage of the caption and menu refresh).
void DrawTitleArea();
// The Mix DALR caption, highlighted while MainWin.MixHot is set.
void HotMix();
// The local day and time text of the title: the date and time in the last 19 characters of
// `dtg2` ("yyyy-mm-dd hh:nn:ss") plus `hours`, as " (Sun) 22 May 7:00 AM". Empty when `dtg2`
// is empty or holds no such date.
std::string LocalTimeText(const std::string& dtg2, int hours);
// The title line "VELT:  " + OverlayTitle (+ the local time text while TitleOpt.UTCoffsetText is
// on) at MainWin.TitleX, TitleY in colour `color`.
void ScreenTitler(long color);
// The title highlighted (MainWin.TitleHot 1) or plain again.
void HotScreenTitles();
// The METAR-style report line of the sounding under the diagram: a band cleared in the
// background colour from the frame's left edge across its width, 130 to 250 units below the
// bottom of the last screen build, and the report text 150 below it in the title font. Nothing
// without a sounding or while the download-timer processor works.
void METARdisplayer();

inline constexpr const char* kMixCaption = "   Mix DALR Layer   ";
inline constexpr const char* kRestoreNotice = "RESTORE to activate";

}  // namespace velt
