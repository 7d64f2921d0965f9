#pragma once
// NotePad, the data editor, as the encoders use it: the text an encoder handed over (Export.A_s
// while a pending flag is up) shown for a look and a change before it is saved, with the coded
// TEMP heading or the STANAG status line. Save As writes it under the pending encoder's filter;
// closing without saving marks the hand-over as cancelled.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Forms.h"

namespace velt {

class NotePadForm : public platform::Form {
    Q_OBJECT
public:
    NotePadForm();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QLabel *Heading = nullptr, *StatusLine = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton *mnuSaveAs = nullptr, *mnuExit = nullptr;

    void mnuSaveAs_Click();

private:
    bool saved_ = false;
};

// Puts the data editor behind the main window's source-data command for encoded texts (another
// use of the editor goes where it went before), and the data editor's road into the encoder
// windows' runs.
void RegisterEncodedTextEditor();

}  // namespace velt
