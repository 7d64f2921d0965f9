#pragma once
// DownloadEditor, " Internet Download Editor": one favourite site's name, address, protocol,
// transfer mode and FTP logon. The six texts come in and go back through Net.A_s (the name;
// A$ of the program), Net.b_s, Net.C_s, Net.D_s, Net.E_s and Net.G_s; closed without Save it
// hands back what it was given and leaves MSG "cancel".

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Forms.h"

namespace velt {

class DownloadEditor : public platform::Form {
    Q_OBJECT
public:
    DownloadEditor();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    QLineEdit* Text1 = nullptr;  // Site Name
    QLineEdit* Text2 = nullptr;  // Site URL
    QLineEdit* Text3 = nullptr;  // FTP User Name
    QLineEdit* Text4 = nullptr;  // FTP Password
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;  // HTTP
    QRadioButton* Option2 = nullptr;  // FTP
    QGroupBox* SSFrame2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* SSCommand1 = nullptr;  // Save
    QPushButton* SSCommand2 = nullptr;  // Help

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void Text2_KeyUp(int KeyCode, int Shift);

    std::string protocol() const { return protocol_; }

private:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void ShowModeOptions();
    std::string protocol_;
    bool saved_ = false;
    std::string given_[6];
};

// The two hints are shown once while the program runs.
struct DownloadEditorHints {
    bool year = false, ampersand = false;
};
inline DownloadEditorHints EditorHints;

}  // namespace velt
