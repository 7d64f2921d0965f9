#pragma once
// The Soundingram's Analyze toolbar: one column of 34 parameter buttons per display panel, built
// from the parameter table, with Refresh and Save under the columns. Button geometry is kept in
// twips on each control (properties "twipsLeft", "twipsTop", "twipsWidth", "twipsHeight") so
// that tops read back from a control are the twips it was given, not a pixel rounding of them.

#include <QPushButton>
#include <QLabel>
#include <array>
#include <vector>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "soundingram/ToolbarFamily.h"

namespace velt {

inline constexpr const char* kToolGramCaption = "Analyze";

class ToolGram : public platform::Form {
    Q_OBJECT
public:
    ToolGram();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    // The Click and the MouseDown of every parameter button.
    void ParamClick(const gram::ToolParameter& row, int16_t panel);
    void BossMaker(int16_t panel);
    void LimitMessage();
    void ToolbarSizes();
    void NoDataCheck();
    void ResetButtons(int16_t panel);
    void ReApplySelection();
    void ToolbarLayout(int16_t panel);
    void MarkParameter(int16_t column);
    void cmdGsave_Click();
    void cmdGsave_MouseDown(int Button);
    void cmdRefreshed_Click();
    // The MouseDown of a parameter button (1 left, 2 right): the right button opens the
    // parameter's drawing options, or the comparison line colours with soundings compared.
    void ParamMouseDown(const gram::ToolParameter& row, int16_t panel, int Button);
    // The interval dialog for one code of the parameter `kind` in `panel`; 1 (ParamRedraw) when
    // the user changed what that panel shows, else 0.
    int16_t ParamDialog(int16_t kind, int16_t code, int16_t panel);

    QPushButton* Button(const gram::ToolParameter& row, int16_t panel) const;
    QPushButton* Button(const std::string& name) const;
    platform::ImageSurface& surface() { return view_->surface(); }

    // Twips geometry of a control.
    static void SetTwips(QWidget* w, double left, double top, double width, double height);
    static double TopTwips(const QWidget* w);
    static double WidthTwips(const QWidget* w);
    static double HeightTwips(const QWidget* w);
    static void SetWidthTwips(QWidget* w, double width);
    double WindowHeightTwips() const { return heightTwips_; }
    double WindowWidthTwips() const { return widthTwips_; }
    void SetWindowTwips(double width, double height);

    QPushButton *cmdRefreshed = nullptr, *cmdGsave = nullptr;
    std::array<QLabel*, 4> Label{};  // 1..3
    QPushButton* ParamButton = nullptr;

private:
    void LoadToolbar();
    platform::SurfaceView* view_ = nullptr;
    // Row by row, the buttons of panels 1..3 (index 0 unused).
    std::vector<std::array<QPushButton*, 4>> buttons_;
    double widthTwips_ = 1035, heightTwips_ = 11400;
};

void RegisterToolGram();

}  // namespace velt
