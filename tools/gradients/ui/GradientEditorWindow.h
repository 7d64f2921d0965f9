#pragma once
// The gradient editor window GradientEditor: the gradient library with its commands, the bar
// of the gradient shown with its colour and midpoint pens, the type (Smooth or Step) with the
// steps per colour band, and Automatic or Manual scaling with its scale strip. Other windows
// open it modally through ShowGradientEditor with GradientCall.F_s, A_s and OptionMSG and read
// GradientCall.F_s afterwards.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

namespace velt {

class GradientEditor : public platform::Form {
    Q_OBJECT
public:
    GradientEditor();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // Library.
    QCheckBox* Check1 = nullptr;  // " List Preset (P_) gradients"
    QLineEdit* Text1 = nullptr;   // the name box
    QComboBox* ImageCombo1 = nullptr;
    QPushButton *SSCommand4 = nullptr, *SSCommand5 = nullptr, *SSCommand6 = nullptr, *SSCommand3 = nullptr,
                *SSCommand7 = nullptr, *SSCommand10 = nullptr, *SSCommand11 = nullptr, *SSCommand12 = nullptr;
    // Scaling and type.
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;  // Automatic, Manual
    QRadioButton *Option3 = nullptr, *Option4 = nullptr;  // Step, Smooth
    QCheckBox* SSCheck1 = nullptr;                        // " Auto-balance Max/Min limits"
    QCheckBox* SSCheck2 = nullptr;                        // " Logarithmic scale"
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;  // Min, Max, Interval
    QLabel* Label4 = nullptr;                             // "Interval:"
    QWidget* Frame2 = nullptr;                            // the three boxes
    QPushButton* SSCommand9 = nullptr;                    // the scaling Apply
    QPushButton *SpinDown = nullptr, *SpinUp = nullptr;   // the spin button
    QLabel* SSPanel1 = nullptr;                           // the step count
    // Colours.
    QPushButton *SSCommand8 = nullptr, *SSCommand1 = nullptr, *SSCommand2 = nullptr;
    QLabel* Label5 = nullptr;  // "Must add at least 2 colors to display a gradient"
    QLabel* Label6 = nullptr;  // the request for scaling values
    platform::SurfaceView* Picture1 = nullptr;  // the bar
    platform::SurfaceView* Picture3 = nullptr;  // the colour pen strip
    platform::SurfaceView* Picture4 = nullptr;  // the midpoint pen strip
    platform::SurfaceView* Picture7 = nullptr;  // the scale strip
    platform::SurfaceView* Picture2 = nullptr;  // the hidden preview picture
    std::array<platform::SurfaceView*, 15> Picture6{};  // colour pens
    std::array<platform::SurfaceView*, 14> Picture5{};  // midpoint pens

    // The commands and events, callable by name.
    void SSCommand4_Click();  // New
    void SSCommand5_Click();  // Save As / Ok
    void SSCommand6_Click();  // Apply
    void SSCommand3_Click();  // Delete / Cancel
    void SSCommand7_Click();  // Help
    void SSCommand10_Click(); // Export
    void SSCommand11_Click(); // Import
    void SSCommand12_Click(); // Video
    void SSCommand8_Click();  // Add a Color
    void SSCommand1_Click();  // Evenly space colorbands
    void SSCommand2_Click();  // Evenly space mid-points
    void SSCommand9_Click();  // scaling Apply
    void Check1_Click();
    void SSCheck1_Click();
    void SSCheck2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void SpinButton1_SpinDown();
    void SpinButton1_SpinUp();
    void ImageCombo1_Click();
    void Text1_Change();
    // Pens: button 1 left, 2 right; y and x in the pen's twips; left in strip units (0..5000).
    void Picture6_MouseDown(int k, int button, double y);
    void Picture6_DragOver(int k, double newLeft);
    void Picture6_DragDrop(int k);
    void Picture5_MouseDown(int s, int button);
    void Picture5_DragOver(int s, double newLeft);
    void Picture5_DragDrop(int s);

    void RefreshPens();
    void CheckChanged();
    void ResetGradientList();
    void LoadGradientListing();
    void ArrangeLayout();

    std::string GradientName, OpeningName, ParameterName, ManualWord, KeptInterval;
    bool LibraryOnly = false, ApplyPending = false;
    int16_t GradientNumber = 0, PenCount = 0;
    bool ColorsChanged = false, PensMoved = false, MidsMoved = false;
    bool Dragging = false;

private:
    void DrawBar();
    void DrawPen(int k);
    void DrawMidPen(int s);
    void EraseColor(int k);
    void Recolor(int k);
    void StoreScaleBoxes();
    void Naming(bool on);
    int Offset() const;
    double Half() const;
    void ClickSound();
    bool FormBusy = false;
    float keptDrawScale_ = 1;
    double lastMove_ = -1;
    bool justLoaded_ = false;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// Registers the window and installs ShowGradientEditor.
void RegisterGradientEditor();

}  // namespace velt
