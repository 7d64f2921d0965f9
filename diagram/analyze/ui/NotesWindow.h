#pragma once
// The text window Notes as the toolbar's High CAT table needs it: modal, at (500, 500) twips,
// 14500 x 6000 twips, captioned "High Turbulence Data", showing HighTurb.Doc of the user
// folder (MSG "HighTurb").

#include <QPlainTextEdit>

#include "platform/Forms.h"

namespace velt {

class NotesWindow : public platform::Form {
    Q_OBJECT
public:
    NotesWindow();
    void Form_Load() override;
    QPlainTextEdit* Text1 = nullptr;
};

// The window shown modally on the report of MSG's word.
void ShowNotes();

}  // namespace velt
