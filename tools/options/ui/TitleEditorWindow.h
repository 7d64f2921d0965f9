#pragma once
// The one-line editor ScreenTitleEditor: the description line of the current sounding, the
// description line of the current cross-section, or the text of a Custom View text panel.
// Closing it by Enter, Esc or the close box always stores what the box shows: Esc keeps the
// edit.

#include <QLineEdit>
#include <string>

#include "platform/Forms.h"

namespace velt {

// The three modes, decided when the window loads.
enum class TitleEditMode { Text, Sounding, Section };

// The Custom View text mode while the diagram is drawn elsewhere; the cross-section mode
// when the section window asked with MSG "Cross", which wins over the Custom View text mode
// (only the section window puts "Cross").
TitleEditMode TitleEditModeFor(bool diagramElsewhere, const std::string& msg);

// The shared scratch texts of the Custom View text mode: the panel's text handed in (A$) and
// the edited text handed back (b$).
struct TitleEditorTexts {
    std::string A_s, b_s;
};
inline TitleEditorTexts TitleText;

class ScreenTitleEditor : public platform::Form {
    Q_OBJECT
public:
    ScreenTitleEditor();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QLineEdit* Text1 = nullptr;
    TitleEditMode Mode = TitleEditMode::Sounding;
};

// The cross-section window's opener (MSG "Cross") and the main window's (its description
// line handed over in Draw.ScreenTitle_s) are installed under the window's name.
void RegisterTitleEditorWindow();

}  // namespace velt
