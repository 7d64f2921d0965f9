#pragma once
// The section window's Analyze toolbar ToolXSection ("Analyze . . ."): one push button per
// control of xtool::XToolForm (objectName the control's name) over a picture that carries the
// colour keys; and the pressure line selector ToolXSprs. What the buttons do is
// xsection/SectionToolbar.h; the windows show its state and hand it their events.

#include <QPushButton>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

class QCheckBox;

namespace velt {

// A toolbar button that reports every press with its mouse button (1 left, 2 right, 4 middle)
// and shift state (1 Shift, 2 Ctrl, 4 Alt) before the Click a left press gives.
class SectionToolButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
signals:
    void pressedWith(int button, int shift);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class ToolXSectionForm : public platform::Form {
    Q_OBJECT
public:
    ToolXSectionForm();

    // XToolForm shown as it stands: the window's size and place and every control.
    void ApplyControls();
    platform::ImageSurface& surface() { return view_->surface(); }
    SectionToolButton* button(const std::string& name) const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // How much wider than the layout's twips the toolbar is drawn: 1, or what the widest
    // caption needs. It only grows while the window lives.
    double captionScale() const { return scale_; }

private:
    double CaptionScale();
    void ScaleKeys();

    platform::SurfaceView* view_ = nullptr;
    std::map<std::string, SectionToolButton*> buttons_;
    double scale_ = 1;
};

// The pressure line selector: twelve check boxes SSCheck1..12 with their caption-less configure
// buttons Command1..12 and Close (Command13).
class ToolXSprsForm : public platform::Form {
    Q_OBJECT
public:
    ToolXSprsForm();
    QCheckBox* check(int k) const { return checks_[size_t(k)]; }

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    std::array<QCheckBox*, 13> checks_{};
};

// The meteogram parameter selector: a check box per catalogue index (objectName its SSCheck
// name) with its configure box, the special parameters' frame, the smoothing and shadow boxes,
// Close and Data Units Help.
class ToolXSindicieForm : public platform::Form {
    Q_OBJECT
public:
    ToolXSindicieForm();
    QCheckBox* check(int index) const { return checks_[size_t(index)]; }

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    // Sizes each check box as its caption needs and moves the columns, the frames and the row
    // below them apart as far as that takes; returns the window's width.
    int LayOut(bool special);

    std::array<QCheckBox*, 87> checks_{};
    QCheckBox* smoothing_ = nullptr;
    QCheckBox* shadow_ = nullptr;
    // The check boxes of each column of the parameter frame, with their configure boxes.
    std::array<std::vector<std::pair<QCheckBox*, QPushButton*>>, 6> columns_;
    QWidget *frame1_ = nullptr, *frame2_ = nullptr, *close_ = nullptr, *help_ = nullptr, *hint_ = nullptr;
};

// Registers the three windows and installs the toolbar's hooks and the section window's Analyze
// command.
void InstallToolXSection();

}  // namespace velt
