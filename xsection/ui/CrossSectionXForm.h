#pragma once
// CrossSectionX " Create a New Cross-Section", the window of the create-section dialog. The
// dialog's procedures live in xsection/ and work on its model (XDialog); this window shows the
// model and hands its events to them. The hour column is one editable cell per visible list
// row: cell r stands for the hour box Text3(top row + r).

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kCreateDialogName = "CrossSectionX";

class CrossSectionXForm : public platform::Form {
    Q_OBJECT
public:
    CrossSectionXForm();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // Copies the dialog's model onto the widgets.
    void Sync();
    // The cell of the hour column beside visible list row r (0 the top row).
    QLineEdit* HourCell(int r) const { return r >= 0 && r < static_cast<int>(hourCells_.size()) ? hourCells_[static_cast<std::size_t>(r)] : nullptr; }
    int HourCells() const { return static_cast<int>(hourCells_.size()); }

    QGroupBox *SSFrame1 = nullptr, *Frame1 = nullptr, *SSFrame2 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption3 = nullptr, *SSOption4 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *cmdVideo = nullptr, *cmdStart = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QWidget* ListArea = nullptr;  // the list with its hour column and buttons
    QListWidget* List1 = nullptr;
    QPushButton *cmdToggle = nullptr, *cmdADD = nullptr, *cmdSAVE = nullptr, *cmdHELP = nullptr;
    QPushButton *cmdDelete = nullptr, *cmdUp = nullptr, *cmdDown = nullptr, *cmdRemove = nullptr;
    QLabel* ProcessPanel = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QMenu* mnuPopCrossSection = nullptr;
    QAction *mnuDelete = nullptr, *mnuUp = nullptr, *mnuDown = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Runs a procedure of the dialog, then shows the model again; a procedure that unloaded the
    // dialog leaves nothing to show.
    template <class F>
    void Run(F&& procedure);
    void SyncHourCells();
    std::vector<QLineEdit*> hourCells_;
    bool syncing_ = false;
};

// Registers the dialog, the selection-options window and the least section window, and puts
// the section window behind the main window's cross-section command.
void RegisterSectionWindows();

}  // namespace velt
