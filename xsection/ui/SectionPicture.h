#pragma once
// The section window's picture of the section: the diagram drawn by CrossSection.GraphX on
// this view's image, drawn again when the view is resized, with the read-out of the sounding
// under the mouse and the hot spot of the x-axis title.

#include "platform/ImageSurface.h"

namespace velt {

class SectionPicture : public platform::SurfaceView {
    Q_OBJECT
public:
    explicit SectionPicture(QWidget* parent = nullptr);
    // The whole section drawn again.
    void Redraw();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

}  // namespace velt
