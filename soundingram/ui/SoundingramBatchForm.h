#pragma once
// SoundingramBatch, " Soundingram Batch-Load Options": where the command-line Soundingram run
// finds its one or two soundings, how it names, saves and uploads its picture, and the save
// that freezes the current display settings and analyses for that run.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <string>

#include "platform/Forms.h"

namespace velt {

// The windows the dialog opens in folders after it, installed by the program.
struct SoundingramBatchLinks {
    // The download window as the list of favourite addresses: the address chosen, "" when none.
    std::function<std::string()> UrlListing;
};
inline SoundingramBatchLinks GramBatchWindows;

inline constexpr const char* kGramBatchCaption = " Soundingram Batch-Load Options";
inline constexpr const char* kGramBatchSavedTitle = "Batch Load Settings Saved";

class SoundingramBatch : public platform::Form {
    Q_OBJECT
public:
    SoundingramBatch();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    // The controls of location n (1 the first, 2 the second).
    struct Location {
        QGroupBox* Frame = nullptr;
        QRadioButton *optPC = nullptr, *optPCpath = nullptr, *optURL = nullptr;
        QLineEdit* txtLocation = nullptr;
        QPushButton *cmdBrowse = nullptr, *cmdURLList = nullptr;
        QLabel* lblPattern = nullptr;
        QLineEdit* txtPattern = nullptr;
        QGroupBox* fraMultiple = nullptr;
        QRadioButton *optFirst = nullptr, *optLast = nullptr;
        QCheckBox* chkWMO = nullptr;
        QLineEdit* txtWMO = nullptr;
    };
    std::array<Location, 3> Loc{};  // 1..2
    QCheckBox* chkCompare2 = nullptr;
    QPushButton *cmdSave = nullptr, *cmdConfig = nullptr;
    QGroupBox* fraImage = nullptr;
    QComboBox* cboFormat = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit *txtName = nullptr, *txtPath = nullptr;
    QPushButton *cmdPath = nullptr, *cmdTokens = nullptr, *cmdFTP = nullptr;
    QRadioButton *optAutomatic = nullptr, *optManual = nullptr, *optTokens = nullptr;
    QLabel *lblMarker1 = nullptr, *lblMarker2 = nullptr;
    QCheckBox *chkFTP = nullptr, *chkBeep = nullptr, *chkExit = nullptr;
    QLabel *lblAnalyses = nullptr, *lblFormat = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdExit = nullptr;

    // The checks a box makes when the focus leaves it; false (a message shown, the focus kept)
    // when it refuses the text.
    bool ValidateLocation(int n);
    bool ValidatePattern(int n);
    bool ValidateStation(int n);
    bool ValidateName();
    // "Save current Diagram, Analyses && Image settings": true when the three files were
    // written.
    bool SaveSettings();
    // The station box left: an empty box shows 0, and the number is kept.
    void StationLeft(int n);

private:
    void BuildLocation(int n, QWidget* parent);
    void KindChosen(int n, const std::string& kind);
    void Browse(int n);
    void PatternTyped(int n, const QString& text);
    void CompareToggled(bool on);
    void SecondLocationEnabled();
    void ImageRule();
    void NamingChosen(const std::string& mode);
    void NameTyped(const QString& text);
    void ConfigOptions();
    bool loading_ = false;
};

// Registers the dialog under its name for the Soundingram's Batch-Load Configuration Options.
void RegisterSoundingramBatch();

}  // namespace velt
