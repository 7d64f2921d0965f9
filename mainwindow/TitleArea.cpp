/*
 * Draws what surrounds the diagram: the sounding number with its step buttons and icons, the
 * screen title, the Mix caption and the METAR line. The functions share MainWin, where
 * DrawTitleArea leaves the box positions and mark colour that the number display then reads. Text
 * is mostly refreshed by painting the background first and writing over it, so the order of the
 * drawing calls matters. The title passes from HotScreenTitles through ScreenTitler, which adds
 * the local time on request.
 */
#include "mainwindow/TitleArea.h"

#include <cmath>
#include <cstdio>

#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoState.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/TimerPanel.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

bool WhiteScreen() { return Pgm.ScreenColor == 15; }

// The font, made smaller where its text would be taller than the box it is written in: the
// palette grows with the window, the sequencer's boxes do not, and larger glyphs ran down over
// the Parcel Data box below them.
void FontWithin(const platform::Font& font, double height) {
    // The font is set before measuring because the height depends on it. The size shrinks in
    // proportion: a 9 point font 150 units tall in a height of 115 becomes 6.9 points. A height of
    // zero or less returns early and is never a divisor.
    Fontz(font);
    const double tall = PrintSizer("|").Height;
    if (tall <= height || tall <= 0) return;
    platform::Font smaller = font;
    smaller.size = font.size * height / tall;
    Fontz(smaller);
}
int FaintColor() { return WhiteScreen() ? 7 : 8; }

// The sounding number and the count, written into the movie box.
void NumbersInBox() {
    // An installed callback takes over the number display completely.
    if (Sequencer.NumbersBox) {
        Sequencer.NumbersBox();
        return;
    }
    const MainWindowState& w = MainWin;
    // The text starts 10 units below the top of the box, so only the rest of the height is
    // available.
    FontWithin(Fonts.FontArial9Bold, w.MovieBoxHeight - 10);
    Prints(w.MovieBoxLeft + 60, w.MovieBoxTop + 10,
           vb::Str(static_cast<double>(Index.SoundingNum)) + "  of " + vb::Str(static_cast<double>(Index.NumVelts)),
           w.MarkColor);
}

void ScannerIcon() {
    MainWindowState& w = MainWin;
    Lines(825, 220, 1025, 300, Draw.ForeColorNum, 1);
    w.GreenIconColor = WhiteScreen() ? 2 : 10;
    w.RedIconColor = WhiteScreen() ? 4 : 12;
    double x0 = 840;
    // Both n and x0 grow by 10 in each turn, so the traces stand 20 units apart: green from 840 to
    // 900, red from 950 to 1010. Each trace is a slanted stroke from the bottom edge followed by
    // one up to the top edge.
    for (int n = 0; n <= 30; n += 10) {
        Lines(x0 + n - 10, 300, x0 + n + 10, 270, w.GreenIconColor, 0);
        Linex(x0 + n - 10, 220, w.GreenIconColor);
        const int m = n + 110;
        Lines(x0 + m, 300, x0 + m - 20, 260, w.RedIconColor, 0);
        Linex(x0 + m + 10, 220, w.RedIconColor);
        x0 += 10;
    }
}

void SequencerIcon() {
    MainWindowState& w = MainWin;
    // The order is left, right, top, bottom. In the SequencerHodo layout the box moves 400 left
    // and 250 down, to 425, 625, 565, 645, and the drawing below follows the stored values.
    int* box = w.SequencerLabelBox;
    box[0] = 825, box[1] = 1025, box[2] = 315, box[3] = 395;
    if (w.SequencerHodo) box[0] -= 400, box[1] -= 400, box[2] += 250, box[3] += 250;
    const double left = box[0], right = box[1], top = box[2], bottom = box[3];
    platform::Surface& s = DrawTarget();
    Lines(left, top, right, bottom, Draw.ForeColorNum, 1);
    w.GreenIconColor = WhiteScreen() ? 2 : 10;
    w.RedIconColor = WhiteScreen() ? 4 : 12;
    double x0 = left + 15;
    int width = 4;
    for (int n = 0; n <= 20; n += 10) {
        // Green strokes are drawn at widths 3, 2 and 1 while the red ones take 1, 2 and 3.
        --width;
        s.SetDrawWidth(width);
        Lines(x0 + 2 * n, bottom, x0 + 20 + 2 * n, bottom - 40, w.GreenIconColor, 0);
        Linex(x0 + 2 * n, top, w.GreenIconColor);
        const double m = n + 65;
        s.SetDrawWidth(4 - width);
        Lines(x0 + 1.7 * m, bottom, x0 - 20 + 1.7 * m, bottom - 50, w.RedIconColor, 0);
        Linex(x0 + 1.7 * m, top, w.RedIconColor);
        x0 += 10;
    }
    // Restores the normal line width, which later drawing would otherwise inherit from the last
    // stroke. The two background lines then clear the rows just outside the box, where thick
    // strokes can run over.
    s.SetDrawWidth(static_cast<int>(Pgm.ThickLines) + 1);
    Lines(left, top - 5, right, top - 5, Draw.BackColorNum, 0);
    Lines(left, bottom + 5, right, bottom + 5, Draw.BackColorNum, 0);
}

}  // namespace

void DrawTitleArea() {
    MainWindowState& w = MainWin;
    const long back = Draw.BackColorNum;
    // The controls need an empty LoopKey, more than one sounding and a view other than the
    // hodogram. Otherwise the function stops here, leaving the stored boxes and DiagramEdited as
    // they were; the hodogram view is not even cleared.
    if (!(w.LoopKey.empty() && Index.NumVelts > 1 && w.HodoView_s != "Hodogram")) {
        if (w.HodoView_s != "Hodogram") {
            ScreenSurface().SetDrawMode(13);
            Lines(15, 15, 4, 400, back, 2);
        }
        return;
    }
    w.MovieBoxLeft = 50;
    w.MovieBoxRight = 775;
    w.MovieBoxTop = 75;
    w.MovieBoxHeight = 125;
    Sequencer.NumBoxLeft = 50;
    Sequencer.NumBoxRight = 775;
    Sequencer.NumBoxTop = 75;
    Sequencer.NumBoxHeight = 125;
    Lines(15, 15, 4, 400, back, 2);
    // Must be set before NumbersInBox, which writes in this colour. An altered sounding gets the
    // faint colour, and the restore test further down relies on that.
    w.MarkColor = WhiteScreen() ? 1 : 14;
    if (w.SoundingAltered) w.MarkColor = FaintColor();
    // The strip of step buttons below the numbers box, 215 to 340.
    FontWithin(Fonts.FontArial11Bold, 125);
    TransY();
    ColorSet(27);
    platform::Surface& s = DrawTarget();
    s.SetFillStyle(1);
    Lines(50, 75, 775, 200, w.MarkColor, 1);
    s.SetFillStyle(0);
    Lines(50, 215, 775, 340, w.MarkColor, 2);
    s.SetFillStyle(1);
    Prints(85, 220, "<", back);
    Prints(65, 215, "|", back);
    Prints(695, 220, ">", back);
    Prints(740, 215, "|", back);
    for (int x : {170, 655, 290, 535}) Lines(x, 215, x, 340, back, 0);
    Prints(210, 215, std::string(1, static_cast<char>(171)), back);
    Prints(575, 215, std::string(1, static_cast<char>(187)), back);
    Lines(414, 215, 414, 340, back, 0);
    Prints(330, 215, "<", back);
    Prints(460, 215, ">", back);
    NumbersInBox();
    Words.MSG.clear();
    // The normal marks are 1 or 14 and the faint ones 7 or 8, so equality identifies the altered
    // sounding marked above. In that state the notice is written across the step buttons and
    // neither icon is drawn.
    if (FaintColor() == w.MarkColor) Words.MSG = "restoremode";
    const bool restore = Words.MSG == "restoremode";
    if (restore) {
        TransN();
        FontWithin(Fonts.FontArial9Bold, 115);
        Prints(55, 225, kRestoreNotice, WhiteScreen() ? 4 : 14);
    }
    // With neither sequencer flag set both icons appear. SequencerHodo leaves only the sequencer
    // icon, and SequencerView alone leaves none.
    if (!restore && !Modes.ScanMode && !w.SequencerView && !w.SequencerHodo && Snd.PresLvl > 2) ScannerIcon();
    if (!restore && !Modes.ScanMode && Snd.PresLvl > 2 && (!w.SequencerView || w.SequencerHodo)) SequencerIcon();
    w.DiagramEdited = 0;
}

void HotMix() {
    MainWindowState& w = MainWin;
    Fontz(Fonts.FontArial8Bold);
    w.MixShown = -1;
    const long text = w.MixHot ? 12 : 4;
    // When not hot, the underline is painted in the background colour, which removes the one left
    // from the hot state.
    const long underline = w.MixHot ? 12 : Draw.BackColorNum;
    Prints(Layout.DiagLeft + 2550, Layout.DiagBottom + 130, kMixCaption, text);
    Lines(Layout.DiagLeft + 2550 + 150, Layout.DiagBottom + 240, Layout.DiagLeft + 2550 + 850,
          Layout.DiagBottom + 240, underline, 0);
}

std::string LocalTimeText(const std::string& dtg2, int hours) {
    if (dtg2.size() < 19) return {};
    const std::string t = dtg2.substr(dtg2.size() - 19);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    char tail = 0;
    // The extra %c catches text after the seconds: exactly 6 conversions means a full time and
    // nothing behind it. Unreadable text gives an empty string, and the title then appears without
    // a time.
    if (std::sscanf(t.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6) return {};
    if (mo < 1 || mo > 12 || d < 1 || d > vb::DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 59) return {};
    // The offset may carry the hour past midnight, and the sum moves the date along: 22:30 with 5
    // hours becomes 27:30, shown as 3:30 AM of the next day.
    const vb::Date at = vb::DateSerial(y, mo, d) + vb::TimeSerial(h + hours, mi, se);
    const int hour = vb::Hour(at);
    // Hours 0 and 12 are both written as 12, the first with AM and the second with PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return " (" + vb::FormatDate(at, "ddd") + ") " + vb::FormatDate(at, "d mmm") + " " + std::to_string(hour12) + ":" +
           vb::FormatDate(at, "nn") + (hour < 12 ? " AM" : " PM");
}

void ScreenTitler(long color) {
    const MainWindowState& w = MainWin;
    Fontz(Fonts.FontArial8Bold);
    // The hodograph sequence draws its frame left of the diagram's edge: the title starts
    // over that frame, and its cleared box goes with it.
    const bool hodoSequence = HodoView.HodoSequenceMode != 0;
    const double frameLeft = HodoWork.HodoSeqBox[0];
    // In a hodograph sequence the shift cancels TitleX, so the title starts exactly at the frame's
    // left edge; this takes precedence over the 100 units for WxDisplay.
    const double shift = hodoSequence ? frameLeft - w.TitleX : Display.WxDisplay ? 100 : 0;
    const double boxShift = hodoSequence ? frameLeft - Layout.DiagLeft : 0;
    const std::string timeText = TitleOpt.UTCoffsetText != 0 ? LocalTimeText(Snd.SoundingDTG2, Pgm.UTCoffset) : "";
    const std::string title = "VELT:  " + w.OverlayTitle + timeText;
    const double width = PrintSizer(title).Width;
    const double left = Layout.DiagLeft + boxShift;
    Lines(left, 0, left + width + 100, Layout.DiagTop - 10, Draw.BackColorNum, 2);
    Prints(w.TitleX + shift, w.TitleY, title, color);
    ScreenSurface().SetDrawWidth(static_cast<int>(Pgm.ThickLines) + 1);
    if (!Layout.WindOnlyDiagram)
        Lines(left, Layout.DiagTop, left + Layout.DiagFrameWidth, Layout.DiagTop, Draw.ForeColorNum, 0);
}

void METARdisplayer() {
    // Without a sounding name, or during timer processing, the previous line is left untouched.
    // Otherwise its band is cleared before the new text is written.
    if (Snd.VELTNAME.empty() || TimerPanel.TimerProcessing) return;
    const double left = Layout.DiagLeft, bottom = Layout.ScreenBottom;
    Lines(left, bottom + 130, left + Layout.DiagFrameWidth, bottom + 250, Draw.BackColorNum, 2);
    Fontz(FontTitle);
    Prints(left, bottom + 150, Analysis.MetarText, Draw.ForeColorNum);
}

void HotScreenTitles() {
    const MainWindowState& w = MainWin;
    const bool hot = w.TitleHot == 1;
    const long hotColor = WhiteScreen() ? 9 : 11;
    const long title = hot ? hotColor : Draw.ForeColorNum;
    const long underline = hot ? hotColor : Draw.BackColorNum;
    // ScreenTitler clears the title's background, so the underline has to come after it. When the
    // underline is in the background colour it erases the old one and may cut into the letters,
    // which is why the title is drawn a second time.
    ScreenTitler(title);
    const double x0 = w.TitleX + (Display.WxDisplay ? 100 : 0);
    Lines(x0, w.TitleY + 90, w.TitleX + 3000, w.TitleY + 90, underline, 0);
    if (underline == Draw.BackColorNum) ScreenTitler(title);
}

}  // namespace velt
