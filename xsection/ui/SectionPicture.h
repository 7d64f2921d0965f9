#pragma once
// The section window's picture of the section: the diagram drawn by CrossSection.GraphX on
// this view's image (the window draws it again after a resize). Its mouse events go, in the
// picture's units, to the window's input handlers (xsection/SectionInput).

#include <string>

#include "platform/ImageSurface.h"

namespace velt {

class SectionPicture : public platform::SurfaceView {
    Q_OBJECT
public:
    explicit SectionPicture(QWidget* parent = nullptr);
    // The section drawn again: word "" all panels, "null" the panel PanelX erased and drawn
    // again, any other word the panel PanelX.
    void Redraw(const std::string& word = {});

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace velt
