#pragma once
// The modal windows of special data: the surface level of an aircraft sounding (ACARSform),
// the merge of a Vaisala ozone profile into its sounding (VaisalaOzoneMerge) and the display
// threshold of the signal-quality measure (ToolSNR). Each is opened by its name through the
// forms registry; the program puts them behind the menu commands that reach them.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include "formats/AircraftSurfaceEntry.h"
#include "formats/OzoneMerge.h"
#include "platform/Forms.h"

namespace velt {

class ACARSform : public platform::Form {
    Q_OBJECT
public:
    ACARSform();
    void Form_Load() override;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
                *SSCommand5 = nullptr, *SSCommand6 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr;

    void SSCommand1_Click();  // "Add Surface Data"
    void SSCommand6_Click();  // "Continue"
    void UnitClick(AcarsBox box);
    // The check of one box as the focus leaves it: false (message shown, focus kept) when refused.
    bool Text_Validate(QLineEdit* box);
    const AcarsEntry& entry() const { return entry_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void RefreshLabels();
    AcarsBox BoxOf(const QLineEdit* box) const;
    AcarsEntry entry_;
    bool validating_ = false;
};

class VaisalaOzoneMerge : public platform::Form {
    Q_OBJECT
public:
    VaisalaOzoneMerge();
    void Form_Load() override;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1[5] = {};

    void Pick(QLineEdit* box);
    void SSCommand3_Click();
    const OzoneMergeFiles& files() const { return files_; }

private:
    OzoneMergeFiles files_;
    OzoneMergeView view_;
};

class ToolSNR : public platform::Form {
    Q_OBJECT
public:
    ToolSNR();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    QGroupBox* SSFrame1 = nullptr;
    QLineEdit* RichTextBox1 = nullptr;
    QScrollBar *VScroll1 = nullptr, *VScroll2 = nullptr, *VScroll3 = nullptr, *VScroll6 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr;

    void SSCommand1_Click();  // Apply
    void SSCommand2_Click();  // Save and close
    void SSCommand3_Click();  // Restore and close
    void SSCommand4_Click();  // Restore
    void SyncSNRControls();
    float openingValue() const { return opening_; }
    float lastApplied() const { return lastApplied_; }

private:
    void TextChanged();
    void BarChanged(QScrollBar* bar);
    void AfterSNRBarChange(const std::string& text);
    void SetText(const std::string& text);
    void EnableButtons(bool apply);
    float opening_ = 0, lastApplied_ = 0;
    bool busy_ = false;  // the dialog itself is setting its controls
};

// Registers the three windows by name.
void RegisterSpecialDataWindows();

}  // namespace velt
