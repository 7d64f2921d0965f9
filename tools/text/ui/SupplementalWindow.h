#pragma once
// The supplemental data editor " Supplemental Sounding Data": the station elevation, position
// and information line of the loaded sounding. In merge mode (the composite command) it also
// asks the user to confirm the averaged position, redraws the composite from retrieve.dat and
// offers to print the list of merged soundings. Its outcome is left in shared state.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>

#include "platform/Forms.h"

namespace velt {

struct SupplementalOutcome {
    // 0 after an accept, -1 when the elevation or the information line changed: the analysis
    // must run again.
    int16_t RecalcFlag = 0;
};
inline SupplementalOutcome SupplementalOut;

class Supplemental : public platform::Form {
    Q_OBJECT
public:
    Supplemental();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    QGroupBox *FrameCoordinates, *FrameElevation, *FrameInfo, *FrameDisplay;
    QLineEdit *Text12, *Text11, *Text1, *Text2;
    QRadioButton *Option12, *Option11, *Option14, *Option13;
    QPushButton *Command1, *Command2, *Command3;
    QRadioButton *SSOption1, *SSOption2, *SSOption3;
    QCheckBox* SSCheck1;
    QLabel *Label1, *Label2, *Label3, *Label5;

    bool mergeMode() const { return merge_; }
    // The window's height in twips as the layout sets it.
    int heightTwips() const { return heightTwips_; }

    void Command1_Click();
    void SSOption1_Click();
    void SSOption2_Click();
    void SSOption3_Click();
    void Command3_Click();

private:
    void Place(QWidget* w, int left, int top, int width, int height);
    bool RedrawComposite();
    bool merge_ = false;
    bool accepted_ = false;
    bool printList_ = false;
    int heightTwips_ = 0;
    // The values shown at load, put back by a close without an accept.
    double keptLat_ = 0, keptLon_ = 0;
    float keptElev_ = 0;
    std::string keptLatHem_, keptLonHem_, keptInfo_;
};

// The lighter (white screen) or darker trace colour made from a pure base colour for the
// sources of the spaghetti plot: each part that is 0 counts as 60, times the factor, cut to 255.
long SpaghettiColor(long base, double factor);

// Registers the window and puts it behind the supplemental-data commands of the main window.
void RegisterSupplementalWindow();

}  // namespace velt
