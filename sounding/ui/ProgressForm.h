#pragma once
// The progress panel of a window: ProcessPanel with the file name (ProcessLabel2), the
// information line (ProcessLabel3), the data type (ProcessSSPanel1) and the stage text
// (ProcessSSPanel3), under which the bar that long reads fill stands while ProcessSSPanel3 is a
// flood bar (ProcessSSPanel3Flood), and the two lines of a long analysis search under it
// (ProcessLabel6 and ProcessLabel7). It sits on its host window and is installed as
// velt::Progress.ProgressForm (or as the panel of the cross-section builder or the Custom View
// window).

#include <QWidget>

#include "sounding/ProgressPanel.h"

class QFrame;
class QLabel;
class QProgressBar;

class ProgressForm : public QWidget, public velt::ProgressListener {
    Q_OBJECT
public:
    explicit ProgressForm(QWidget* host = nullptr);

    QFrame* ProcessPanel = nullptr;
    QLabel* ProcessLabel2 = nullptr;
    QLabel* ProcessLabel3 = nullptr;
    QLabel* ProcessSSPanel1 = nullptr;
    QLabel* ProcessSSPanel3 = nullptr;
    QProgressBar* ProcessSSPanel3Flood = nullptr;  // hundredths of a percent
    QLabel* ProcessLabel6 = nullptr;
    QLabel* ProcessLabel7 = nullptr;

    void ShowPanel(const std::string& fileName) override;
    void SetInfoText(const std::string& text) override;
    void SetTypeText(const std::string& text) override;
    void SetProgressText(const std::string& text) override;
    void RefreshPanel() override;
    void ShowLockText(const std::string& text) override;
    void PlaceTypePanel() override;
    void HidePanel() override;
    void SetForeColor(int colorNumber) override;
    void ShowFlood(int floodType, double percent) override;
    void SetFloodColor(long rgb) override;
    void SetSearchLine(int line, const std::string& text) override;
    bool PanelShown() const override;

private:
    int TwipsX(int twips) const;
    int TwipsY(int twips) const;
    // Back from the lock-up notice to the ordinary panel, once texts arrive again.
    void NormalLayout();
    void RestoreLayout();
    void SetText(QLabel* label, const std::string& text);
    bool locked_ = false;
};
