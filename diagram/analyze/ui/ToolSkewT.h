#pragma once
// The Analyze toolbar window ToolSkewT: one push button per control (objectName the control's
// name), the two column labels and the separator lines, drawn from ToolForm. A separate
// top-level tool window; the toolbar's state outlives it (diagram/analyze/AnalyzeToolbar.h).

#include <QPushButton>
#include <map>
#include <string>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

class QLabel;

namespace velt {

// A button that reports its right press (the old mouse-button event with button 2).
class ToolButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
signals:
    void rightPressed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class ToolSkewT : public platform::Form {
    Q_OBJECT
public:
    ToolSkewT();
    ~ToolSkewT() override;

    // ToolForm shown as it stands: the window's size and place, every control and line.
    void ApplyControls();
    platform::ImageSurface& surface() { return view_->surface(); }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

protected:
    bool event(QEvent* e) override;

private:
    platform::SurfaceView* view_ = nullptr;
    std::map<std::string, ToolButton*> buttons_;
    QLabel* label0_ = nullptr;
    QLabel* label1_ = nullptr;
};

// Registers the form and installs the toolbar's window hooks.
void InstallToolSkewT();

}  // namespace velt
