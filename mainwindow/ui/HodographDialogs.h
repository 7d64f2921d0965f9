#pragma once
// The windows of the hodograph views: "Hodograph Options . . ." (Hodogram, modal, six tabs),
// "Hodogram (3-D) Options . . ." (Hodogram3D, modeless), the Manual Hodo-Front Control
// (HodoFrontForm, modal, a drawing surface of its own). The hand-offs to the Program Options go
// through the main window's command. Every control writes its setting at once; the
// flows and rules behind the buttons are mainwindow/HodoOptions.h and mainwindow/FrontButtons.h.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <map>
#include <string>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

namespace velt {

class Hodogram : public platform::Form {
    Q_OBJECT
public:
    Hodogram();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

    // Shows every setting in the controls.
    void ApplyHodo();
    // Shows the storm-motion mode.
    void StormMotionSet();
    // What leaving a text box does: its check (Text2 to Text6), then its setting and the
    // refresh. False when the entry was refused (the box keeps the focus).
    bool LeaveBox(QLineEdit* box);
    // The Enter key in the storm-motion box.
    void StormEnter();

    QTabWidget* SSTab1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QToolButton *SpinButton1Up = nullptr, *SpinButton1Down = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton *SSCommand6 = nullptr, *SSCommand1 = nullptr, *SSCommand4 = nullptr, *SSCommand2 = nullptr;
    QPushButton *Help = nullptr, *Video = nullptr;  // SSCommand3(0) and SSCommand3(1)
    std::string Tag;                                 // "Apply" after a refresh, "UNDO" after Apply

    // A control by its name (SSOption26, Text7, SSCheck8, Label13, ...).
    template <class T>
    T* Control(const std::string& name) const {
        auto it = controls_.find(name);
        return it == controls_.end() ? nullptr : qobject_cast<T*>(it->second);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Shows or leaves out the frontal analyses' tab, the last one: a tab bar whose hidden last
    // tab stays in it cannot scroll its arrows to the tabs before it.
    void ShowFrontTab(bool on);
    QWidget* frontTab_ = nullptr;
    QString frontCaption_;
    QWidget* Add(QWidget* w, const std::string& name);
    QRadioButton* Option(QWidget* parent, QButtonGroup* group, const std::string& name, const char* caption,
                         const char* tip, std::function<void()> handler, bool evenWhenBusy = false);
    QCheckBox* Check(QWidget* parent, const std::string& name, const char* caption, const char* tip,
                     std::function<void(int16_t)> handler, bool evenWhenBusy = false);
    QLineEdit* Text(QWidget* parent, const std::string& name, const char* initial, const char* tip);
    QGroupBox* Frame(QWidget* parent, const std::string& name, const char* caption);
    QLabel* Label(QWidget* parent, const std::string& name, const char* caption);
    void BuildFormatTab(QWidget* tab);
    void BuildWindTab(QWidget* tab);
    void BuildStormTab(QWidget* tab);
    void BuildVectorTab(QWidget* tab);
    void BuildSpecialTab(QWidget* tab);
    void BuildFrontTab(QWidget* tab);
    void BuildButtons(QWidget* area);
    void PlaceButtons();
    void Mark(const std::string& name, bool on = true);
    void Show(const std::string& name, bool on);
    void Enable(const std::string& name, bool on);
    void MarkChanged();
    void AutoMBsync();
    void Apply();
    void Undo();
    void SaveAsDefault();
    void Close();
    void EffectiveHelicity();
    void ConfigureStormLayer();
    void ParameterSelector();
    void ReturnToTab(int tab);
    void Step(bool up);
    void Refresh();  // ApplyHodo from a handler: unless busy

    std::map<std::string, QWidget*> controls_;
    std::map<std::string, QButtonGroup*> groups_;
    bool busy_ = false;
};

class Hodogram3D : public platform::Form {
    Q_OBJECT
public:
    Hodogram3D();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void ApplyHodo3D();
    void Set3D();
    void ReSet3D();
    // Text13 losing the focus: the depth taken from the box.
    void DepthLeft();

    QTabWidget* SSTab1 = nullptr;
    QRadioButton *HodoDepthOpt1 = nullptr, *HodoDepthOpt2 = nullptr, *ScaleOpt1 = nullptr, *ScaleOpt2 = nullptr,
                 *ScaleOpt3 = nullptr, *SSOption32 = nullptr, *SSOption33 = nullptr;
    QLineEdit* Text13 = nullptr;
    QCheckBox* SSCheck9 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton *SSCommand6 = nullptr, *SSCommand1 = nullptr, *SSCommand4 = nullptr, *SSCommand2 = nullptr,
                *SSCommand3 = nullptr, *SSCommand5 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Redraw();
    bool loading_ = false;
    // The settings Undo returns to.
    float undoDepthTop_ = 0, undoDepthBase_ = 0;
    std::string undoDepthMode_, undoWindUnits_, undoScale_;
    int16_t undoThickness_ = 0, undoDots_ = 0;
};

// The Manual Hodo-Front Control ("Hodo-Front Manual Screen"): the sounding analysed at the four
// thermal-wind intervals side by side on its drawing surface, the parameter and rank options,
// the shading check boxes with their legend, and per interval the two return buttons "Return to
// Sounding diagram" and "Return to Hodo-Front diagram" (SSCommand2(n), SSCommand3(n)).
class HodoFrontForm : public platform::Form {
    Q_OBJECT
public:
    HodoFrontForm();
    void Form_Load() override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;
    platform::SurfaceView* Picture() const { return picture_; }
    // The return buttons of column n (0..3): result 1 (to the diagram) or 2 (back to the front).
    void Choose(int n, int result);
    // The parameter options: "Shear", "Gradient" or "Advection".
    void ParameterClick(const std::string& word);
    void RankClick(int16_t rank);
    void ShadeFrontsClick();
    void ShadeInversionsClick();

private:
    void ApplyPanels();
    platform::SurfaceView* picture_ = nullptr;
    platform::Surface* keptSurface_ = nullptr;
    bool loading_ = false;
};

// Registers the three windows and installs them where the main window's commands open them.
void RegisterHodographWindows();

}  // namespace velt
