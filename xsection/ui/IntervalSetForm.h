#pragma once
// The interval dialog IntervalSet: how one analysis is drawn (contour interval, line colour,
// style and thickness, the colour-fill gradient) and the options that belong to single
// parameters (thick zero line, CCL cloud dot, 0-3 PVU limit, magnified negative Thermal Index,
// cross-wind direction, the W-Component, refractivity and ozone units). Shown modally for the
// section window's Analyze toolbar, its panel and meteogram lists; the words go in and out
// through IntervalDialogWords.

#include <QImage>
#include <array>
#include <string>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "xsection/SectionPanels.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velt {

inline constexpr const char* kIntervalSetForm = "IntervalSet";

class IntervalSetForm : public platform::Form {
    Q_OBJECT
public:
    IntervalSetForm();
    ~IntervalSetForm() override;

    // The words of this opening; Form_Load reads them, OK and Cancel write them.
    IntervalDialogWords* words = nullptr;

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

    // The drawn line example and gradient bar.
    const QImage& lineExample() const { return example_.image(); }
    const QImage& gradientBar() const { return bar_.image(); }
    // The gradient file name shown (with its extension).
    const std::string& gradientFile() const { return gradientFile_; }

private:
    void FillIntervalList();
    void ShowLineExample();
    void ColorGradient(const std::string& name);
    void LineOptionsEnable();
    void Mark() { changeMark_ = 123; }
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void SetThickness(int16_t t);
    void SetStyle(int16_t s);
    void SetHeight(int twips);
    // Gives the dialog this size, which the user cannot change.
    void SizeTo(int w, int h);
    void AutoscaleEnable();
    bool ShearDepthLeave();
    void OkGramScaling();
    void ConfigureMainData(const std::string& name);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label12 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Picture1 = nullptr, *Picture2 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr;
    QFrame *Frame1 = nullptr, *Line1 = nullptr;
    QCheckBox *SSCheck1 = nullptr, *SSCheck2 = nullptr, *SSCheck3 = nullptr, *SSCheck4 = nullptr;
    QGroupBox *SSFrame1 = nullptr, *SSFrame2 = nullptr, *SSFrame3 = nullptr, *SSFrame4 = nullptr, *SSFrame5 = nullptr,
              *SSFrame6 = nullptr;
    // The shear depth (Text1) and, in the Soundingram's frame SSFrame7, its autoscale box and the
    // manual range (Text2(0) the maximum, Text2(1) the minimum).
    QFrame* SSFrame7 = nullptr;
    QCheckBox* SSCheck5 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2Max = nullptr, *Text2Min = nullptr;
    QLabel *Label5 = nullptr, *Label13Max = nullptr, *Label13Min = nullptr;
    std::array<QRadioButton*, 17> SSOption{};  // 1..16

    platform::ImageSurface example_{161, 17};
    platform::ImageSurface bar_{201, 19};
    int16_t code_ = 0, style_ = 1, thickness_ = 1;
    long color_ = 0;
    float interval_ = 0;
    int16_t styleAtOpen_ = 1, thicknessAtOpen_ = 1;
    long colorAtOpen_ = 0;
    float intervalAtOpen_ = 0;
    float wsAtOpen_ = 1;
    std::string modeAtOpen_, gradientFile_;
    bool loaded_ = false;
    int16_t shearDepthAtOpen_ = 1000;
    std::string shearUnitAtOpen_;
    bool gram_ = false, validating_ = false;
    bool meteo_ = false, multiPanel_ = false, blackContours_ = false, noContour_ = false, sectionOwn_ = false;
    int16_t changeMark_ = 0;
    int heightTwips_ = 2800;
};

// Registers the window and installs it as the section's interval dialog.
void InstallIntervalSet();

}  // namespace velt
