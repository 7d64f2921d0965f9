/*
 * Shows a text report in a read-only window: ShowNotes opens the modal form, and its load handler
 * sizes it and fills it according to the word in Words.MSG.
 */
#include "diagram/analyze/ui/NotesWindow.h"

#include <fstream>
#include <sstream>

#include "analysis/Turbulence.h"
#include "core/ProgramState.h"

namespace velt {

NotesWindow::NotesWindow() : platform::Form("Notes") {
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    SetClientArea(Text1);
}

void NotesWindow::Form_Load() {
    // Twips at 15 a pixel.
    move(500 / 15, 500 / 15);
    resize(14500 / 15, 6000 / 15);
    if (Words.MSG == "HighTurb") {
        setWindowTitle("High Turbulence Data");
        // A file that cannot be opened leaves the text empty, and the bytes are read as Latin-1.
        std::ifstream in(Paths.DriveUser + kHighTurbReport, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Text1->setPlainText(QString::fromLatin1(text.str().c_str()));
    }
}

void ShowNotes() { platform::Forms::Show("Notes", true); }

}  // namespace velt
