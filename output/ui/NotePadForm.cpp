/*
 * Shows the text held in Export.A_s in an editable window and passes it to SaveEncodedText, or
 * marks the hand-over as cancelled. Form_Load fills the controls, mnuSaveAs_Click writes the text,
 * and Form_Unload reads saved_ to tell a close after saving from one without.
 * RegisterEncodedTextEditor puts this in front of two main window commands and behind three
 * encoder hooks. The outcome travels back through Encoders.EditorCancelled (0 or -1) and
 * Words.MSG.
 */
#include "output/ui/NotePadForm.h"

#include <QHBoxLayout>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/ProgramState.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeBufkitRun.h"
#include "output/encoders/EncodeCsvRun.h"
#include "output/encoders/EncodeGsdRun.h"
#include "output/encoders/EncodedTextSave.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "sounding/EncoderFlags.h"

namespace velt {

NotePadForm::NotePadForm() : platform::Form("NotePad") {
    setWindowTitle(" Data Editor");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    Heading = new QLabel(area);
    Heading->setObjectName("Heading");
    column->addWidget(Heading);
    Text1 = new QPlainTextEdit(area);
    Text1->setObjectName("Text1");
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    Text1->setFont(fixed);
    column->addWidget(Text1);
    StatusLine = new QLabel(area);
    StatusLine->setObjectName("StatusLine");
    column->addWidget(StatusLine);
    auto* buttons = new QHBoxLayout();
    mnuSaveAs = new QPushButton("Save As...", area);
    mnuSaveAs->setObjectName("mnuSaveAs");
    mnuExit = new QPushButton("Close", area);
    mnuExit->setObjectName("mnuExit");
    buttons->addWidget(mnuSaveAs);
    buttons->addWidget(mnuExit);
    column->addLayout(buttons);
    setCentralWidget(area);
    resize(760, 520);
    connect(mnuSaveAs, &QPushButton::clicked, this, [this] { mnuSaveAs_Click(); });
    connect(mnuExit, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
}

void NotePadForm::Form_Load() {
    SetKeyPreview(true);
    // The flag and the cancel mark are both reset on load, so a save or cancel from an earlier
    // showing cannot decide this one.
    saved_ = false;
    Encoders.EditorCancelled = 0;
    // The encoded text is the editor's text; it asks no "save changes" question for it.
    Text1->setPlainText(platform::ToQString(Export.A_s).replace("\r\n", "\n"));
    // Save As reads this flag: while it is false, Export.A_s goes out as it is instead of being
    // rebuilt from the editor.
    Text1->document()->setModified(false);
    const std::string heading = EncodedTextHeading(), status = EncodedTextStatus();
    Heading->setText(platform::ToQString(heading));
    Heading->setVisible(!heading.empty());
    if (!heading.empty()) setWindowTitle(platform::ToQString(" " + heading));
    StatusLine->setText(platform::ToQString(status));
    StatusLine->setVisible(!status.empty());
}

void NotePadForm::mnuSaveAs_Click() {
    // An unchanged text is written byte for byte (a BUFKIT text keeps its lone carriage returns).
    if (Text1->document()->isModified()) Export.A_s = platform::FromQString(Text1->toPlainText().replace('\n', "\r\n"));
    // A save that returns false leaves the window open with the text still in it. saved_ has to be
    // set before Unload, since Form_Unload would otherwise report a cancel.
    if (!SaveEncodedText(Export.A_s)) return;
    saved_ = true;
    Unload(platform::unloadmode::FormCode);
}

void NotePadForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

void NotePadForm::Form_Unload(int& /*Cancel*/) {
    if (saved_) return;
    Encoders.EditorCancelled = -1;
    Words.MSG = "CancelNotePad";
}

void RegisterEncodedTextEditor() {
    platform::Forms::Register<NotePadForm>("NotePad");
    const auto encoded = [] { return !PendingEncoder().empty(); };
    // before is captured while the slot still holds the previous handler, so a call with no
    // encoder pending goes where it went. Captured after the assignment, it would make the handler
    // call itself.
    CommandWindows.NotePad = [encoded, before = CommandWindows.NotePad] {
        if (encoded()) return platform::Forms::Show("NotePad", true);
        if (before) return before();
        NotInThisVersion("The data editor");
        Words.MSG = "CancelNotePad";
    };
    CommandWindows.NotePadSaveAs = [encoded, before = CommandWindows.NotePadSaveAs] {
        if (!encoded()) {
            if (before) before();
            else Words.MSG = "Cancel";
            return;
        }
        // This path saves without showing the window, so it sets the flag that Form_Load and
        // Form_Unload handle otherwise: 0 for saved, -1 for not.
        Encoders.EditorCancelled = SaveEncodedText(Export.A_s) ? 0 : -1;
        Words.MSG = Encoders.EditorCancelled ? "Cancel" : "";
    };
    // The encoder windows hand their texts to the data editor through the source-data command,
    // which shows the editor first or goes to its save step by the preview setting.
    const auto editor = [](bool) { EditSourceData(); };
    CsvEncoderHooks.DataEditor = editor;
    BufkitEncoderHooks.DataEditor = editor;
    GsdEncoderHooks.DataEditor = editor;
}

}  // namespace velt
