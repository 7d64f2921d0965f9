#include "mainwindow/MainWindowView.h"

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "diagram/ConfigTitle.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/SoundingTitle.h"
#include "mainwindow/TitleArea.h"
#include "platform/Prompts.h"

namespace velt {

void SoundingTitle() {
    WHATSUB("SoundingTitle");
    const TitleInputs in = GatherTitleInputs();
    const TitleOutcome out = ComputeSoundingTitle(in, MainView.Menus);
    if (out.returnedEarly) {
        if (MainView.Apply) MainView.Apply();
        return;
    }
    Words.MSG = out.MSG;
    if (out.caption) MainView.Caption = *out.caption;
    // The drawn parts go on the main window's picture, when there is one.
    const bool onPicture = Draw.MainWindowSurface && Draw.DrawSurface == Draw.MainWindowSurface;
    if (onPicture && !Draw.PrintFlag) {
        MainWindowState& w = MainWin;
        if (out.drawScreenTitle) {
            w.TitleX = vb::CInt(Layout.DiagLeft + 50);
            w.TitleY = 11;
            w.MarkColor = Draw.ForeColorNum;
            ScreenTitler(w.MarkColor);
        }
        if (out.drawMetar) METARdisplayer();
        if (out.redrawMix) HotMix();
        if (out.drawTitleArea) DrawTitleArea();
    }
    // The configuration's title on the picture, and on a printed page when the path file asks
    // for it there too.
    if (out.printConfig && (onPicture || Draw.PrintFlag)) PrintConfig("");
    if (MainView.Apply) MainView.Apply();
}

namespace {

// A caption as the menu shows it: the access-key marks gone, "&&" shown as "&".
std::string Shown(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace

void NotInThisVersion(const std::string& what) {
    platform::CurrentPrompts().MsgBox(Shown(what) + " is not part of this version of VELT yet.",
                                      platform::style::Information, "VELT");
}

}  // namespace velt
