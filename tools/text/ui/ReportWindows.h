#pragma once
// The report window Notes (a plain-text report by mode word: thickness layers, duplicate
// levels, exports' rejects, soaring guidance with its e-mail, configuration folders, ...) and
// the file properties window FileInfo.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/Forms.h"

namespace velt {

// What the report window reads beside the program's state words.
struct NotesWords {
    std::string A_s;       // the text of the "Fusion" and "Precip Type" modes
    std::string DataSet_s; // the Custom View's dataset name of the "Fusion" caption
};
inline NotesWords NotesState;

// The e-mail the soaring report is sent by; app/ installs them from the internet layer.
struct NotesHost {
    std::function<bool()> EmailTested;  // the e-mail configuration passed its test
    std::function<void(bool alert, const std::string& body, const std::string& subject, const std::string& attachment)>
        EmailSending;
    std::function<void()> EmailSetup;  // the e-mail configuration window, modal
};
inline NotesHost NotesLinks;

class Notes : public platform::Form {
    Q_OBJECT
public:
    Notes();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    QPlainTextEdit* Text1 = nullptr;
    QAction *mnuPrint = nullptr, *mnuSave = nullptr, *mnuNow = nullptr, *mnuSetup = nullptr, *mnuClose = nullptr;
    QMenu* mnuEmail = nullptr;

    // Writes Thickness.Dat and, unless `forOtherDisplay`, shows it in this window.
    void Thick(bool forOtherDisplay = false);
    void mnuSave_Click();
    void mnuNow_Click();
    std::string TextBytes() const;
    // The text for the printer, whole: a character Windows-1252 lacks is kept (ShownFromUtf8).
    std::string PrintedText() const;

private:
    void ShowFile(const std::string& path);
};

class FileInfo : public platform::Form {
    Q_OBJECT
public:
    FileInfo();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    QPushButton* cmdOK = nullptr;
    std::vector<QLabel*> Captions, Values;
};

// Registers both windows and puts them behind CommandWindows.Notes and FileInfo.
void RegisterReportWindows();

}  // namespace velt
