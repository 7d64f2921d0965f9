#pragma once
// Picture1(1), the picture of the wide skew-T: a child picture of the section window's picture,
// placed where CrossSection.WideSkewTplot puts it, with the analysis-box chooser button
// SSCommand19 on it. Its mouse events go to the picture's handlers (xsection/SectionWideSkewT)
// in the picture's own units.

#include <QPushButton>

#include "platform/ImageSurface.h"

namespace velt {

class CrossSectionForm;

class WideSkewTPicture : public platform::SurfaceView {
public:
    explicit WideSkewTPicture(QWidget* parent = nullptr);
    QPushButton* SSCommand19 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// The window's wide skew-T: the picture made (once) over the section's picture and the links
// of the drawing, the section's hooks and the popup's commands installed; and removed again.
void InstallWideSkewT(CrossSectionForm& form);
void RemoveWideSkewT();
// The window's wide skew-T picture (nullptr before InstallWideSkewT).
WideSkewTPicture* WideSkewTPictureOf(CrossSectionForm& form);

}  // namespace velt
