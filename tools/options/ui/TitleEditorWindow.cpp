/*
 * Lets the user edit one line of text taken from one of three shared places. Form_Load picks the
 * mode from Display.DiagramElsewhere and Words.MSG and fills Text1; Enter and Esc both end in
 * Unload, and Form_Unload stores the text according to that same mode. A caller therefore has to
 * set the source text and Words.MSG before the window is shown, and finds the result in the shared
 * state after it closes.
 */
#include "tools/options/ui/TitleEditorWindow.h"

#include <QVBoxLayout>

#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "mainwindow/FileCommands.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionTitles.h"

namespace velt {

namespace {
constexpr int kTwipsPerPixel = 15;
// Divided as integers by kTwipsPerPixel, these give pixel 200 across and 66 down.
constexpr int kEditorLeft = 3000, kEditorTop = 1000;  // twips from the screen's corner
constexpr const char* kFormName = "ScreenTitleEditor";

// The cross-section's description line (the section window's title over the diagram).
std::string& SectionTitle_s() { return XTitles.ScreenTitle_s; }
}  // namespace

TitleEditMode TitleEditModeFor(bool diagramElsewhere, const std::string& msg) {
    if (msg == "Cross") return TitleEditMode::Section;
    return diagramElsewhere ? TitleEditMode::Text : TitleEditMode::Sounding;
}

ScreenTitleEditor::ScreenTitleEditor() : platform::Form(kFormName) {
    // Lets Form_KeyDown see Esc while the focus is in Text1.
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    Text1 = new QLineEdit(area);
    Text1->setObjectName("Text1");
    Text1->setMinimumWidth(600);
    column->addWidget(Text1);
    setCentralWidget(area);
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Unload(platform::unloadmode::FormCode); });
}

void ScreenTitleEditor::Form_Load() {
    WHATFORM(kFormName);
    // Kept in a member so that Form_Unload stores to the place that belongs to the text loaded
    // here, even if the globals change while the window is open.
    Mode = TitleEditModeFor(Display.DiagramElsewhere != 0, Words.MSG);
    const std::string caption =
        Mode == TitleEditMode::Text ? "Text editor" : "VELT:  " + Snd.VELTNAME + "  --  Description Editor";
    setWindowTitle(platform::ToQString(caption));
    const std::string& shown = Mode == TitleEditMode::Text      ? TitleText.A_s
                               : Mode == TitleEditMode::Section ? SectionTitle_s()
                                                                : Draw.ScreenTitle_s;
    Text1->setText(platform::ToQString(shown));
    // Both ends are below the screen's top, so the 10-twip rule has nothing to move.
    move(kEditorLeft / kTwipsPerPixel, kEditorTop / kTwipsPerPixel);
}

void ScreenTitleEditor::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

void ScreenTitleEditor::Form_Unload(int& /*Cancel*/) {
    const std::string text = platform::FromQString(Text1->text());
    switch (Mode) {
        // The result goes to b_s, so the text handed in through A_s is still there for comparison.
        case TitleEditMode::Text: TitleText.b_s = text; break;
        case TitleEditMode::Section:
            SectionTitle_s() = text;
            // TitleEditModeFor tests MSG first, so a "Cross" left behind would put the next
            // opening into section mode as well.
            Words.MSG.clear();
            break;
        case TitleEditMode::Sounding: Draw.ScreenTitle_s = text; break;
    }
}

void RegisterTitleEditorWindow() {
    platform::Forms::Register<ScreenTitleEditor>(kFormName);
    // One opener serves both the main window's dialog table and the cross-section's link; the mode
    // is worked out at load, not by who called.
    const auto show = [] { platform::Forms::Show(kFormName, true); };
    CommandWindows.Dialogs[kFormName] = show;
    XInputLinks.TitleEditor = show;
}

}  // namespace velt
