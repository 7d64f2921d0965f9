#pragma once
// What the CSV, GSD and BUFKIT encoder windows have in common: the choice of the soundings to
// encode (the plotted one, all, or a From-To range), the preview box, the progress line and the
// Encode / Cancel / Help buttons, the file-name and folder frames of the batch options, and the
// services the runs ask of the window. Each window builds them where its layout wants them
// and keeps what is its own. The BUFR and netCDF encoder windows, which name their controls
// otherwise, build the same pieces through the functions of encoderui.

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "output/encoders/EncoderRun.h"
#include "platform/Forms.h"
#include "platform/QtText.h"

namespace velt {

namespace encoderui {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}
std::string Text(const QLineEdit* box);

// The three sounding choices and the From/To row of a window: rows 0 to 3 of a grid, or, in a
// frame only one line high, the choices side by side on row 0 and From/To on row 1.
struct RangeRows {
    QRadioButton *plotted = nullptr, *all = nullptr, *range = nullptr;
    QLabel *from = nullptr, *to = nullptr;
    QLineEdit *first = nullptr, *last = nullptr;
};
// The controls' names in the order of RangeRows; boxWidth 0 leaves the boxes' width free.
enum class ChoiceRows { Stacked, OneLine };
RangeRows BuildRangeRows(QWidget* parent, QGridLayout* grid, const std::array<const char*, 7>& names, int boxWidth,
                         ChoiceRows choices = ChoiceRows::Stacked);
void ShowRangeBoxes(const RangeRows& rows, bool on);
// The choices as a window opens: the plotted sounding (the caller runs its click), the others
// only for a file of several soundings.
void ChoosePlotted(const RangeRows& rows);

// The progress line of a run over several soundings ("Label2") and the row of the encode,
// Cancel and Help buttons ("Command1" to "Command3"), added to `into`.
QLabel* BuildProgressLine(QWidget* parent, QBoxLayout* into);
std::array<QPushButton*, 3> BuildEncodeButtons(QWidget* parent, QBoxLayout* into);

// A window's Cancel while nothing runs: a batch or timer run that opened it ends, the window
// closes.
void EndRunsAndClose(platform::Form& form);

// The runs' services: the next sounding opened without questions, a notice in the notice box,
// the save dialog (MSG "Cancel" when nothing was chosen).
void OpenNextSounding();
void ShowNotice(const std::string& text, const std::string& title);
std::optional<std::string> AskSaveName(const std::string& filter, const std::string& proposed);
// The progress line `label` of the window `formName` while it is loaded.
template <class F>
std::function<void(const std::string&)> ProgressLine(const std::string& formName, QLabel* F::*label) {
    return [formName, label](const std::string& text) {
        if (auto* form = dynamic_cast<F*>(platform::Forms::Find(formName))) {
            (form->*label)->setText(platform::ToQString(text));
            (form->*label)->repaint();
        }
    };
}

// The folder picker of a File Path frame; cancelled, the stored folder stays. The chosen folder
// is shown and stored.
void BrowseFolder(QLineEdit* shown, std::string& folder);

}  // namespace encoderui

class EncoderForm : public platform::Form {
    Q_OBJECT
public:
    using platform::Form::Form;

    // Escape acts as Cancel.
    void Form_KeyDown(int& KeyCode, int Shift) override;

    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption5 = nullptr;
    // The range boxes and their "From:" and "To:" labels.
    QLabel *Label5 = nullptr, *Label6 = nullptr;
    QLineEdit *Text3 = nullptr, *Text4 = nullptr;
    QCheckBox* Check1 = nullptr;
    // The progress line of a run over several soundings.
    QLabel* Label2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

    virtual void Command1_Click() = 0;
    // During a run it asks the run to stop (MSG "cancel"); after a run it closes the window;
    // before any run it closes the window and ends a batch or timer run that opened it.
    void Command2_Click();
    virtual void SSOption_Click(int option) = 0;

    // The run's services of the window called formName: the open command, the notice box, the
    // window's events and its progress line.
    static void InstallServices(EncoderServices& hooks, const std::string& formName);

protected:
    // True once the window's run has started; the GSD window keeps it until it closes.
    virtual bool RunStarted() const = 0;

    static QLineEdit* Box(QWidget* parent, const char* name, int width = 0);
    static std::string Text(const QLineEdit* box);

    // The three sounding choices and the From/To row, in rows 0 to 3 of range.
    void BuildRange(QWidget* parent, QGridLayout* range);
    void BuildPreview(QWidget* parent, QBoxLayout* into);
    // The progress line and the row of the three buttons.
    void BuildRunButtons(QWidget* parent, QBoxLayout* into);
    // The "File Name" frame with the mask box and the tokens' explanation.
    static QGroupBox* BuildFileName(QWidget* parent, QLineEdit*& mask);
    // The "File Path" frame: the folder (read-only) and "Save data to...".
    static QGroupBox* BuildFilePath(QWidget* parent, QLineEdit*& folder, QPushButton*& browse);
    // The buttons, the sounding choices and the preview box wired to their commands.
    void ConnectCommon(int16_t helpTopic);

    // The soundings choice: 1 the plotted sounding (the first when the file holds one), 2 all
    // of them, 5 a range.
    static void SetRangeOption(int option);
    void ShowRangeBoxes(bool on);
    // The choices as a window opens: the plotted sounding, the others only for a file of
    // several soundings; the preview box as stored.
    void LoadRange();
    // The options dialog of the batch export: the choices, the preview and the range boxes are
    // not the dialog's; the buttons save and close.
    void ShowAsOptionsDialog();
    // Keeps the title bar on the screen.
    void KeepTitleOnScreen();

    // The buttons while a run goes on; done unloads the window, otherwise the buttons come back.
    void BeginRun();
    void EndRun(bool done);

    // The folder picker of the File Path frame; cancelled, the stored folder stays. The chosen
    // folder is shown and stored.
    static void BrowseFolder(QLineEdit* shown, std::string& folder);

    // Entering one of these boxes selects its whole text, so that a value typed replaces it.
    void SelectWholeTextOnEntering(std::initializer_list<QLineEdit*> boxes);
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::vector<QLineEdit*> selectOnEntering_;
    bool running_ = false;  // between BeginRun and EndRun
};

}  // namespace velt
