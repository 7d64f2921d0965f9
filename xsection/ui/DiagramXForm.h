#pragma once
// The section options dialog DiagramX (" Cross-Section Options . . ."): four tabs of the
// section's display options, each control writing its option at once, and the buttons Apply,
// Save as Default, Undo, Close, Help and Video. Shown modally by the section window's Diagram
// Options command, for one diagram of the compare mode and for a Custom View panel.

#include <QImage>
#include <map>
#include <string>

#include "platform/Forms.h"
#include "xsection/SectionViewFiles.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;
class QWidget;

namespace velt {

inline constexpr const char* kDiagramXForm = "DiagramX";

class DiagramXForm : public platform::Form {
    Q_OBJECT
public:
    DiagramXForm();
    ~DiagramXForm() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    // Times the dialog was activated (each fills the controls from the options).
    int activations() const { return activations_; }

    void FillOptionControls();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Build();
    QWidget* BuildFormat();
    QWidget* BuildData();
    QWidget* BuildAnalyses();
    QWidget* BuildLabels();

    // The effects the controls share.
    void MarkChanged();
    void EmptiesList();
    void ClearsWord();
    void UpdatePanelControls();
    void UpdateHeightModeControls();
    void ShowLimit();
    void ShowWindEvery(int n);

    void LimitStep(bool up);
    void PanelStep(bool up);
    void AutoLimit(bool on);
    void ManualLimit(bool on);
    // The typed limit's box in the panel's place (on), or the panel with the limit.
    void ShowTypedLimit(bool on);
    void TypedLimitChanged();
    bool TypedLimitLeave();
    void ScreenLayout(int k, bool on);
    void WindDisplay(const std::string& display);
    void SliderMoved(int pos);

    void WindsGradient();
    void GradientLibrary();
    void FindImage();
    void Apply();
    void SaveDefault();
    void Undo();
    void CloseDialog();
    void Help();
    void Video();

    template <class B>
    B* Find(const std::string& name) const;

    QTabWidget* SSTab1 = nullptr;
    QPushButton *cmdApply = nullptr, *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr,
                *SSCommand4 = nullptr, *SSCommand5 = nullptr;
    QLineEdit *Text1 = nullptr, *Text8 = nullptr;
    QSlider* Slider1 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    std::map<std::string, QWidget*> controls_;

    SectionViewSettings undo_;
    float autoLimit_ = 100;
    bool reRead_ = false, loading_ = false, editorReturn_ = false, validating_ = false, releasedOutside_ = false;
    int activations_ = 0;
};

// Registers the dialog and installs it as the section window's Diagram Options.
void InstallDiagramX();

}  // namespace velt
