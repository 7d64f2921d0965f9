#pragma once
// MessagePix, " Wind Speed ColorBar": the scale of the diagram's wind-speed colour bar. The
// bar runs from calm (dark blue) to the profile's strongest wind, or, with the custom
// threshold on, to a fixed speed in knots so that the bars of different soundings share one
// scale. Redraw Colorbar stores the choice in the speed file and redraws the bar on the
// main sounding window's surface.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

namespace velt {

class MessagePix : public platform::Form {
    Q_OBJECT
public:
    MessagePix();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    platform::SurfaceView* Picture1 = nullptr;  // the preview bar
    std::vector<QLabel*> Label1;                // 0 calm, 1 maximum, 2 "Knots", 3 the note
    std::vector<QLineEdit*> Text1;              // 0 the threshold, 1 the profile's maximum
    QCheckBox* SSCheck1 = nullptr;
    QPushButton* Command1 = nullptr;

    void SSCheck1_Click();
    void Text1_Change();
    // False keeps the focus in the box: the threshold is refused.
    bool Text1_Validate();
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void DrawPreview();
    bool loading_ = false;
    platform::Surface* mainSurface_ = nullptr;  // the surface the bar is drawn on
};

// The profile's strongest wind (knots) rounded to a whole number.
int ProfileMaximumWind();

}  // namespace velt
