#pragma once
// The section window's panel controls as widgets over its picture: per panel the labels
// "Analyze . . ." (Label3) and "Meteogram . . ." (Label4), the analysis chooser (Combo1, Combo2,
// Combo3, Combo7) with its "Overlay contours" box (Check1..Check4) and interval button
// (cmdConfig1, 2, 3, 7), the meteogram chooser (Combo4, Combo5, Combo6, Combo8) with its interval
// button (cmdConfig4, 5, 6, 8), and the refresh button (cmdRefresh1..cmdRefresh4). They show
// the state xsection/SectionPanels keeps, placed in the picture's twips, and hand it their
// clicks. The choosers take the mouse only: every key is swallowed.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <array>

#include "platform/ImageSurface.h"

namespace velt {

class SectionPanelControls : public QObject {
    Q_OBJECT
public:
    // The controls are made as children of the picture `host`, placed by its surface's scale.
    SectionPanelControls(QWidget* host, platform::ImageSurface& surface);

    struct Panel {
        QLabel* Label3 = nullptr;
        QComboBox* Analysis = nullptr;
        QCheckBox* Check = nullptr;
        QPushButton* Config = nullptr;
        QLabel* Label4 = nullptr;
        QComboBox* Meteogram = nullptr;
        QPushButton* MeteoConfig = nullptr;
        QPushButton* Refresh = nullptr;
    };
    const Panel& panel(int p) const { return panels_[size_t(p)]; }

    // The widgets show XPanels.
    void Apply();
    // Installs Apply as the panels' display.
    void Install();
    void Remove();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    template <class F>
    void Run(F handler);
    QWidget* host_;
    platform::ImageSurface& surface_;
    std::array<Panel, 5> panels_{};  // 1..4
};

}  // namespace velt
