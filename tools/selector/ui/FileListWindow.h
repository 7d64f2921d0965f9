#pragma once
// The sounding selector FileList: one line per sounding of the listed file, column buttons
// that sort it, and the command row. In plot mode the user picks one sounding (List1); in
// transfer mode (a section dataset being built, LoadType "VELTCROS") several (List2), which
// are handed over in MultiCross.Dat. Beside it: the listing filter FilterListing and the
// scan-mode selector DataSelector. FileListSelector is the load's selector that shows it.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>

#include <optional>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "sounding/SoundingListing.h"

namespace velt {

// What the selector window leaves for its opener (the window itself is gone by then).
struct FileListOutcome {
    SelectorAnswer answer;
    bool mapWanted = false;     // MAP: the station map takes the choice
    bool escaped = false;       // Esc in a list (x = -1)
    long MultiSelectCount = 0;  // the soundings handed over together
    int16_t BatchLoadRun = 0;   // -1 while an ensemble merge runs: Esc does not close the window
};
inline FileListOutcome FileListResult;

class FileListForm : public platform::Form {
    Q_OBJECT
public:
    FileListForm();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    bool TransferMode() const { return transfer_; }
    QListWidget* ActiveList() const { return transfer_ ? List2 : List1; }
    // The column buttons (1 WMO .. 5 SREF).
    void ColumnClick(int column);
    // PLOT / TRANSFER.
    void SSCommand1_Click();
    // The hand-over of the chosen soundings.
    void PlotChoice();
    void SSCommand2_Click();  // FILTER
    // Select All; with a rule ("every" step and start, "range" first and last) from Select Some.
    void SSCommand3_Click(const std::string& rule = "every", long first = 1, long second = 1);
    void SSCommand4_Click();  // De-Select All
    void SSCommand5_Click();  // Select Some
    void SSCommand6_Click();  // the scan modes
    void SSCommand7_Click();  // MAP
    // A sounding chosen in the active list (by a click or the keys): PLOT enabled, the panel
    // names it.
    void Chosen();
    // The status panel's text for the chosen sounding.
    void ShowSelected();
    // MergeSREF ("Merge SREF Members"): for every forecast date-time of a "BUFKIT SREF" listing
    // the soundings of its members merged into one composite; the composites of all date-times
    // offered for saving as one VELT/CSV text and then loaded.
    void cmdSREFmerge_Click();
    // STOP during the merge: everything the merge set is put back; the merge ends at its next
    // progress step.
    void StopMerge();

    QPushButton *cmdWMO, *cmdICAO, *cmdStation, *cmdData, *cmdSREF;
    QLabel *SSPanel1, *SSPanel2;
    QListWidget *List1, *List2;
    QPushButton *SSCommand1, *SSCommand2, *SSCommand3, *SSCommand4, *SSCommand5, *SSCommand6, *cmdSREFmerge,
        *SSCommand7;
    // The information panel's flood fill: the merge's progress, counting to 100 and again.
    QProgressBar* SSPanel1Flood;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Fill();
    void RefreshCaption();
    void SetPanelColours(int back, int fore);
    // One progress step of the merge; false once STOP was clicked.
    bool MergeProgressStep();
    bool stopFlag_ = false;
    int progress_ = 0;
    bool transfer_ = false;
    bool focusShown_ = false;
    bool selecting_ = false;  // the window's own selection changes, not the user's
    long limit_ = 0;
};

// The listing filter " Filter Sounding Listing": it changes only the filter settings of Sys.
class FilterListingForm : public platform::Form {
    Q_OBJECT
public:
    FilterListingForm();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // Leaving a block box: false, with the warning, when it holds other characters than digits.
    bool ValidateBlock(int box);

    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QCheckBox* SSCheck[9];
    QLineEdit* Text1[16];
    QPushButton *SSCommand1, *SSCommand2, *SSCommand3;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetMethod(bool regions);
    int16_t openedWith_ = 0;
    bool decided_ = false;
};

// The scan-mode selector " Data Selector": the modes of ScanModeList; the choice in
// ScanModeChoice ("" for none).
inline std::vector<std::string> ScanModeList;
inline std::string ScanModeChoice;
class DataSelectorForm : public platform::Form {
    Q_OBJECT
public:
    DataSelectorForm();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Command1_Click();   // Continue
    void SSCommand1_Click(); // Configuration Options

    QLabel* Label1;
    QListWidget* List1;
    QCheckBox* SSCheck1;
    QPushButton *Command1, *SSCommand1;
};

// The load's selector: the window FileList for the soundings, DataSelector for scan modes.
class FileListSelector : public SoundingSelector {
public:
    SelectorAnswer ChooseSounding(const std::string& fileName) override;
    // One showing of the list; nothing when the station map was closed without a choice and
    // the list is to come back.
    std::optional<SelectorAnswer> ChooseOnce(const std::string& fileName);
    std::string ChooseScanMode(const std::string& fileName, const std::vector<std::string>& names) override;
};

// Registers the three windows and makes FileListSelector the load's selector.
void InstallFileList();

}  // namespace velt
