// The Parcel Lifting & CAPE tab of the Program Options window.
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/MakerAddresses.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "tools/options/ParcelTab.h"
#include "tools/options/ui/ConfigControls.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt {

using namespace configcontrols;

namespace {

namespace st = platform::style;

// The path is joined without a separator, so Paths.DriveP has to end with one.
void ClickSound() { platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true); }

// Kept apart from the letter that follows it, because a hex escape takes in every hex digit after
// it: written as one literal with a C behind it, the C would be read as part of the number.
const char kDegree[] = "\xB0";

}  // namespace

// Creates the controls and connects them; FillParcelControls puts in the values. Choices that
// affect other controls go through Choose, which receives the store action and a help sentence,
// while independent check boxes store directly. Number boxes mark the change while typing and are
// read only later, through the functions registered in enterOrTab_ and leaving_.
void Config::BuildParcelTab(QWidget* page) {
    auto* grid = new QGridLayout(page);
    // Captures nothing, so the box functions further down can keep their own copy of it after this
    // method has returned.
    auto text = [](QLineEdit* box) { return platform::FromQString(box->text()); };
    // Sets only the change mark. The number itself is read by the box's enterOrTab_ or leaving_
    // function, so a box connected here needs at least one of these as well, or its text would
    // never reach the preferences.
    auto typed = [this](QLineEdit* box) {
        connect(box, &QLineEdit::textEdited, this, [] {
            if (!ConfigWin.Loading) ConfigWin.Changed = -1;
        });
    };
    // A check box whose setting follows it, without a refill.
    auto follows = [this](QCheckBox* b, int16_t* setting) {
        connect(b, &QCheckBox::clicked, this, [b, setting] {
            if (ConfigWin.Loading) return;
            *setting = b->isChecked() ? -1 : 0;
            ConfigWin.Changed = -1;
        });
    };
    // The file name is appended directly to the page address, so MakerVideoPage must end where the
    // name can follow.
    auto video = [](const char* file) {
        platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + file);
    };

    // The lifted parcel, its layers and the most-unstable method.
    QGroupBox* lift = Frame("LiftFrame", "Lifted Parcel Level", page);
    auto* liftRows = new QGridLayout(lift);
    Liftopt1 = Option("Liftopt1", " Surface *  . . . . . .  for SBCAPE", "Surface data only", lift, nullptr);
    Liftopt2 = Option("Liftopt2", " Most Unstable  . . . for MUCAPE", "Level with most unstable parcel", lift, nullptr);
    Liftopt3 = Option("Liftopt3", " Mean Layer  . . . . . for MLCAPE", "Determines mean T/Td of selected layer", lift,
                      nullptr);
    LiftOpt4 = Check("LiftOpt4", " Multi-Lift Options",
                     "A Lifting sub-menu will be displayed upon pressing the Toolbar's Lift Options button", lift, nullptr);
    Command4[0] = Named(new QPushButton("Video", lift), "Command4(0)", {}, nullptr);
    Help(Liftopt1,
         " Air parcel will be lifted from the SURFACE  --  subsequently affecting the calculations of LFC, CAPE, and "
         "other indices. ");
    Help(Liftopt2,
         " Air parcel will be lifted from the BEST LEVEL  --  subsequently affecting the calculations of LFC, CAPE, "
         "and other indices.   The Best-Level or Most-Unstable parcel is defined from the highest wet-bulb "
         "potential-temperature.");
    Help(Liftopt3,
         " Air parcel will be lifted from the mean lower layer  --  subsequently affecting the calculations of LFC, "
         "CAPE, and other indices. ");
    Help(LiftOpt4, " The Lift sub-menu allows lifting of parcels, layers, or the entire sounding.");
    // The numbers run against the rows: Line2 stands beside Most Unstable in row 1 and Line1
    // beside Mean Layer in row 2. FillParcelControls shows each line only while the option in its
    // row is chosen.
    Line1 = Named(new QFrame(lift), "Line1", {}, nullptr);
    Line2 = Named(new QFrame(lift), "Line2", {}, nullptr);
    for (QFrame* l : {Line1, Line2}) l->setFrameShape(QFrame::HLine);
    liftRows->addWidget(Liftopt1, 0, 0);
    liftRows->addWidget(Liftopt2, 1, 0);
    liftRows->addWidget(Line2, 1, 1);
    liftRows->addWidget(Liftopt3, 2, 0);
    liftRows->addWidget(Line1, 2, 1);
    liftRows->addWidget(LiftOpt4, 3, 0);
    liftRows->addWidget(Command4[0], 3, 1);
    // The number passed on is not the row of the button: Surface is 1, Most Unstable 2 and Mean
    // Layer 0. The index that FillParcelControls uses for the same three buttons does follow the
    // rows, 0 to 2, so the two must not be mixed.
    connect(Liftopt1, &QRadioButton::clicked, this, [this] { Choose([] { ChooseLiftedParcel(1); }, {}); });
    connect(Liftopt2, &QRadioButton::clicked, this, [this] { Choose([] { ChooseLiftedParcel(2); }, {}); });
    connect(Liftopt3, &QRadioButton::clicked, this, [this] { Choose([] { ChooseLiftedParcel(0); }, {}); });
    connect(LiftOpt4, &QCheckBox::clicked, this,
            [this] { Choose([this] { Pgm.MultiLift = LiftOpt4->isChecked() ? -1 : 0; }, {}); });
    connect(Command4[0], &QPushButton::clicked, this, [video] { video("ParcelLiftingOptions.mp4"); });

    auto* layers = new QGridLayout();
    // ShowUnitLabels finds this label and the one about the CCL by their object names to write
    // their help, because no member points to them. Keep the names in step with the list there.
    QLabel* meanTitle = Label("LabelMeanLayer", "Mean Lower Layer:", page, nullptr);
    Text2 = Box("Text2", "Used to calculate mean parcel temperatures", page, nullptr);
    Label5 = Label("Label5", "mb", page, nullptr);
    QLabel* meanNote = Label("LabelMeanLayerCCL", "This layer is also used to calculate the CCL.", page, nullptr);
    QLabel* searchTitle = Label("LabelSearchLayer", " MUCAPE Search Layer:", page, nullptr);
    Text4 = Box("Text4", "Used to identify most unstable parcel", page, nullptr);
    Label6_1 = Label("Label6(1)", "mb", page, nullptr);
    const std::string searchHelp =
        " Specifies the depth of the lowest atmospheric layer from which the most unstable parcel is located for use "
        "with the BEST LEVEL based lifting calculations.";
    FocusHelp(Text4, searchHelp);
    for (QLabel* l : {searchTitle, Label6_1}) Help(l, searchHelp);
    // (The mean-layer sentence names the pressure unit: ShowUnitLabels writes it.)
    layers->addWidget(meanTitle, 0, 0);
    layers->addWidget(Text2, 0, 1);
    layers->addWidget(Label5, 0, 2);
    layers->addWidget(meanNote, 1, 0, 1, 3);
    layers->addWidget(searchTitle, 2, 0);
    layers->addWidget(Text4, 2, 1);
    layers->addWidget(Label6_1, 2, 2);
    QGroupBox* mu = Frame("MUFrame", "MUCAPE Parcel Identification Method", page);
    auto* muRows = new QVBoxLayout(mu);
    SSOption13[0] = Option("SSOption13(0)", " Highest wet-bulb potential temp.", "Default value", mu, muRows);
    SSOption13[1] = Option("SSOption13(1)", " Calculate CAPE every 1 mb", "Takes longer to compute", mu, muRows);
    QLabel* muNote = Label("LabelMUNote", "and select the parcel having the highest CAPE value.  ", mu, muRows);
    Help(muNote, searchHelp);
    FocusHelp(SSOption13[0],
              " Finds level with highest wet-bulb potential temperature.  This method is the default and very fast.");
    FocusHelp(SSOption13[1],
              " Calculates CAPE every 1 mb through the MUCAPE Search Layer, then selects the level with the highest "
              "CAPE value.   This is a very time-consuming option.  The deeper the MUCAPE Search Layer, the longer the "
              "computation period.");
    // The index is stored as the method: 0 for the wet-bulb search, 1 for CAPE at every mb.
    // FillParcelControls compares with the same numbers.
    for (int16_t i = 0; i < 2; ++i)
        connect(SSOption13[i], &QRadioButton::clicked, this, [this, i] { Choose([i] { Pgm.BestParcelMethod = i; }, {}); });
    layers->addWidget(mu, 3, 0, 1, 3);
    grid->addWidget(lift, 0, 0);
    grid->addLayout(layers, 1, 0);

    // The two layer boxes: Enter or Tab brings the value to its bounds with the click; leaving
    // the box does the same quietly.
    struct Layer {
        QLineEdit* box;
        int16_t* setting;
        double lo, hi;
        bool refresh;
    };
    // The mean layer is held between 1 and 500 and the search layer between 10 and 900, so 1200
    // typed in Text4 becomes 900. These bounds also keep the values well inside an int16_t, which
    // the cast in apply relies on.
    for (const Layer& l : {Layer{Text2, &Pgm.CCLMeanLayer, 1, 500, true}, Layer{Text4, &Pgm.SearchDepth, 10, 900, false}}) {
        typed(l.box);
        // The layer is captured by value because the list of the loop is temporary. A reference
        // would be left dangling when the user later leaves the box.
        auto apply = [this, l, text](bool key) {
            const BoundedValue v = WithinBounds(text(l.box), l.lo, l.hi, true);
            *l.setting = static_cast<int16_t>(v.value);
            l.box->setText(QString::number(*l.setting));
            // Both the sound and the refresh depend on the key flag, so leaving with the mouse
            // stores and shows the corrected number without either.
            if (key && v.click) ClickSound();
            if (key && l.refresh) ShowUnitLabels();
        };
        enterOrTab_[l.box] = [apply] { apply(true); };
        leaving_[l.box] = [apply] {
            apply(false);
            return true;
        };
    }

    // The CAPE base, temperature base and depth.
    QGroupBox* cape = Frame("CapeFrame", "CAPE (Convective Available Potential Energy)", page);
    auto* capeRows = new QGridLayout(cape);
    SSCheck8 = Check("SSCheck8", " Hail Region ( -10C to -30C ) display", {}, cape, nullptr);
    Help(SSCheck8, " Favorable hail growth zone.  CAPE area is shaded with a medium blue color.");
    follows(SSCheck8, &Pgm.HailRegion);
    // Base, temperature and depth each have a frame of their own inside the CAPE frame. This also
    // separates their radio buttons, which are exclusive only among those with the same parent, so
    // one choice can stand in each frame.
    QGroupBox* base = Frame("BaseFrame", "CAPE Base Level", cape);
    auto* baseRows = new QVBoxLayout(base);
    CAPEbase1 = Option("CAPEbase1", " LFC **", "Level of Free Convection", base, baseRows);
    CAPEbase2 = Option("CAPEbase2", " CCL *", "Convective Condensation Level", base, baseRows);
    const std::string basesHelp =
        " CAPE calculations can be performed with respect to the LFC or CCL.  Only select the CCL if the SURFACE "
        "Parcel Level is lifted.";
    const std::string dryHelp =
        " CAPE integration and related calculations will be performed with respect to the Dry Bulb temperature "
        "profile.";
    const std::string virtualHelp =
        " CAPE integration and related calculations will be performed with respect to the Virtually corrected parcel "
        "ascent path.  Sounding stability and mixing layer calculations are also affected.";
    QGroupBox* temp = Frame("TempFrame", "Temperature Base", cape);
    auto* tempRows = new QVBoxLayout(temp);
    Capeopt1 = Option("Capeopt1", " Dry Bulb (with LFC or CCL Lifting)", "Actual air temperature", temp, tempRows);
    Capeopt2 = Option("Capeopt2", " Virtual Correction (with LFC only)", "Temperature adjusted for moisture content",
                      temp, tempRows);
    Command4[1] = Named(new QPushButton("Video", temp), "Command4(1)", {}, tempRows);
    Help(CAPEbase1, basesHelp);
    Help(CAPEbase2, basesHelp);
    Help(Capeopt1, dryHelp);
    Help(Capeopt2, virtualHelp);
    // The flag tells whether the CCL is the base: false selects the LFC, true the CCL. The help
    // sentence is captured by value since the local string is gone by the time of the click.
    connect(CAPEbase1, &QRadioButton::clicked, this, [this, basesHelp] { Choose([] { ChooseCapeBase(false); }, basesHelp); });
    connect(CAPEbase2, &QRadioButton::clicked, this, [this, basesHelp] { Choose([] { ChooseCapeBase(true); }, basesHelp); });
    // Dry bulb is 1 and the virtual correction 2.
    connect(Capeopt1, &QRadioButton::clicked, this, [this, dryHelp] { Choose([] { ChooseTempBase(1); }, dryHelp); });
    connect(Capeopt2, &QRadioButton::clicked, this, [this, virtualHelp] { Choose([] { ChooseTempBase(2); }, virtualHelp); });
    connect(Command4[1], &QPushButton::clicked, this, [video] { video("VirtualCorrection.mp4"); });

    QGroupBox* depth = Frame("DepthFrame", "CAPE Depth **", cape);
    auto* depthRows = new QGridLayout(depth);
    CAPEdepth1 = Option("CAPEdepth1", " Total", "Entire depth of the sounding", depth, nullptr);
    CAPEdepth2 = Option("CAPEdepth2", " LFC  to", "Only from LFC to x- km, AGL", depth, nullptr);
    CAPEdepth3 = Option("CAPEdepth3", " Both", "Display data for both options", depth, nullptr);
    Text9 = Box("Text9", {}, depth, nullptr);
    CapeDepthUnit = Label("CapeDepthUnit", "km, AGL", depth, nullptr);
    const std::string limitHelp = " CAPE integrations are performed between the LFC and specified x-km, AGL.";
    Help(CAPEdepth1, " CAPE integrations are performed through the total sounding column.");
    Help(CAPEdepth3, " CAPE integrations are performed both by the TOTAL and LFC-xkm,AGL methods.");
    Help(CapeDepthUnit, limitHelp);
    depthRows->addWidget(CAPEdepth1, 0, 0);
    depthRows->addWidget(CAPEdepth2, 1, 0);
    depthRows->addWidget(Text9, 1, 1);
    depthRows->addWidget(CapeDepthUnit, 1, 2);
    depthRows->addWidget(CAPEdepth3, 2, 0);
    // CAPEDepthDisplay holds which depth is used, 1 for total, 2 for the limited depth and 3 for
    // both. CAPEdepth, spelled almost alike, holds the kilometres from Text9.
    connect(CAPEdepth1, &QRadioButton::clicked, this, [this] { Choose([] { Pgm.CAPEDepthDisplay = 1; }, {}); });
    connect(CAPEdepth2, &QRadioButton::clicked, this, [this, limitHelp] { Choose([] { Pgm.CAPEDepthDisplay = 2; }, limitHelp); });
    connect(CAPEdepth3, &QRadioButton::clicked, this, [this] { Choose([] { Pgm.CAPEDepthDisplay = 3; }, {}); });
    // Not connected through typed, because this box also shows its help sentence in INFO while the
    // user types.
    connect(Text9, &QLineEdit::textEdited, this, [this, limitHelp] {
        if (ConfigWin.Loading) return;
        ConfigWin.Changed = -1;
        INFO->setText(Shown(limitHelp));
    });
    // This box has only a leaving_ function, so its click does not depend on a key as it does for
    // the layer boxes. The stored number is written back, and the box then shows the whole
    // kilometres that are kept.
    leaving_[Text9] = [this, text] {
        const BoundedValue v = DepthAtLeastOne(text(Text9));
        if (v.click) ClickSound();
        Pgm.CAPEdepth = static_cast<int16_t>(v.value);
        Text9->setText(QString::number(Pgm.CAPEdepth));
        return true;
    };
    capeRows->addWidget(SSCheck8, 0, 0, 1, 2);
    capeRows->addWidget(base, 1, 0);
    capeRows->addWidget(temp, 1, 1);
    capeRows->addWidget(depth, 2, 0, 1, 2);
    grid->addWidget(cape, 0, 1, 2, 1);

    // The maximum parcel level and the downdraft CAPE.
    QGroupBox* mpl = Frame("MPLFrame", "MPL (Maximum Parcel Level)", page);
    MPLchk = Check("MPLchk", " Display MPL during lifting sequence.", "Graphical display of convective lifting potential",
                   mpl, new QVBoxLayout(mpl));
    Help(MPLchk,
         " When displayed, the trace of the parcel lifting sequence will continue past the Equilibrium Level (EL) "
         "until the positive (B+) and negative (B-) CAPE energies cancel each other.  This represents the maximum "
         "potential height of convective cloud tops.");
    follows(MPLchk, &Pgm.MPLDisplay);
    grid->addWidget(mpl, 2, 0);

    QGroupBox* dcape = Frame("DCAPEFrame", "DCAPE", page);
    auto* dcapeRows = new QGridLayout(dcape);
    SSOption4 = Option("SSOption4", "Coldest wetbulb temperature", {}, dcape, nullptr);
    SSOption1 = Option("SSOption1", "Density weighted average", {}, dcape, nullptr);
    SSOption7 = Option("SSOption7", "Average wetbulb temperature", {}, dcape, nullptr);
    Help(SSOption4, " This is the fastest method, but usually over-forecasts downdraft potential.");
    Help(SSOption1, " This is the most recommended option, but takes the most time to calculate.");
    Help(SSOption7,
         " This is faster than the density-weighted option and more accurate than the coldest-wetbulb option.  This "
         "is the default option.");
    QLabel* dcapeDepth = Label("LabelDCAPEDepth", "DCAPE Depth:", dcape, nullptr);
    Text28 = Box("Text28", {}, dcape, nullptr);
    const std::string dcapeHelp = "  DCAPE default depth is 6.0 km.   Allowed range is 0.1 to 9.9 km.";
    Help(dcapeDepth, dcapeHelp);
    FocusHelp(Text28, dcapeHelp);
    SSCheck25 = Check("SSCheck25", " Color DCAPE && DCIN regions with CAPE && CIN", {}, dcape, nullptr);
    Help(SSCheck25,
         " Colors DCAPE && DCIN regions on sounding plot when selected from the Toolbar's CAPE button.  This feataure "
         "only works with the 'Coldest wetbulb temperature' option.   Use the Custom Data Display method to list the "
         "DCIN values on screen.");
    // Only the setting is handled here. Whether the box can be used at all depends on the DCAPE
    // method, and that is set by the method buttons below and by FillParcelControls.
    follows(SSCheck25, &Pgm.DCAPEcolor);
    dcapeRows->addWidget(SSOption4, 0, 0, 1, 3);
    dcapeRows->addWidget(SSOption1, 1, 0, 1, 3);
    dcapeRows->addWidget(SSOption7, 2, 0, 1, 3);
    dcapeRows->addWidget(dcapeDepth, 3, 0);
    dcapeRows->addWidget(Text28, 3, 1);
    dcapeRows->addWidget(Label("LabelDCAPEUnit", "km, AGL", dcape, nullptr), 3, 2);
    dcapeRows->addWidget(SSCheck25, 4, 0, 1, 3);
    // Each button is tied to the word kept in DCAPEmode_s: coldest wet bulb is "fast", density
    // weighted is "slow" and the average is "best". The words are keys, not captions.
    for (auto [b, mode] : {std::pair{SSOption4, "fast"}, std::pair{SSOption1, "slow"}, std::pair{SSOption7, "best"}}) {
        connect(b, &QRadioButton::clicked, this, [this, mode = mode] {
            if (ConfigWin.Loading) return;
            Pgm.DCAPEmode_s = mode;
            // The colouring works only with the coldest wet-bulb method, so the box is enabled for
            // "fast" alone. The mode has to be stored before this line, as the test reads it back.
            // The box keeps its tick while disabled.
            SSCheck25->setEnabled(Pgm.DCAPEmode_s == "fast");
            ConfigWin.Changed = -1;
        });
    }
    typed(Text28);
    leaving_[Text28] = [this, text] {
        // The depth is held to the range named in the help, so 12 becomes 9.9. It is a float and
        // is shown with one decimal: a depth of 6 is written back as "6.0".
        const BoundedValue v = WithinBounds(text(Text28), 0.1, 9.9, false);
        if (v.click) ClickSound();
        Pgm.DCAPEdepth = static_cast<float>(v.value);
        Text28->setText(platform::ToQString(vb::Format(Pgm.DCAPEdepth, "0.0")));
        return true;
    };
    grid->addWidget(dcape, 2, 1);

    // The sea-surface temperature of the waterspout index and the local mountain.
    auto* sea = new QHBoxLayout();
    QLabel* sstTitle = Label("LabelSST", "Sea Surface Temperature:", page, sea);
    Text3 = Box("Text3", {}, page, sea);
    // Created without a caption, as it depends on the stored unit. FillParcelControls writes it
    // first, and each click writes it again.
    Command5 = Named(new QPushButton(page), "Command5", "Toggle temperature units", sea);
    const std::string sstHelp =
        " Input Sea Surface Temperature in degrees Celcius or Fahrenheit.  Value is used in the calculation of the "
        "'Waterspout2' index, which is the SWI or the Szilagyi Waterspout Index, which is primarily used for the Great "
        "Lakes region.";
    Help(sstTitle, sstHelp);
    FocusHelp(Text3, sstHelp);
    typed(Text3);
    // Enter or Tab keeps the value within 0 to 80 with the click; leaving with the mouse within 0 to 99.
    enterOrTab_[Text3] = [this, text] {
        const BoundedValue v = WithinBounds(text(Text3), 0, 80, false);
        Pgm.SST = static_cast<float>(v.value);
        Text3->setText(platform::ToQString(vb::Trim(vb::Str(Pgm.SST))));
        if (v.click) ClickSound();
    };
    leaving_[Text3] = [this, text] {
        // Takes only the value and ignores the click flag, so leaving stays silent here. The text
        // is written back either way, which replaces input that was brought to the bounds.
        Pgm.SST = static_cast<float>(WithinBounds(text(Text3), 0, 99, false).value);
        Text3->setText(platform::ToQString(vb::Trim(vb::Str(Pgm.SST))));
        return true;
    };
    connect(Command5, &QPushButton::clicked, this, [this] {
        if (ConfigWin.Loading) return;
        // Switches between the two units; any stored text other than "C" becomes "C". The number
        // in Text3 is not converted, and the focus is moved there at the end so that a value for
        // the new unit can be entered directly.
        Pgm.SSTunits_s = Pgm.SSTunits_s == "C" ? "F" : "C";
        Command5->setText(platform::ToQString(kDegree + Pgm.SSTunits_s));
        ConfigWin.Changed = -1;
        ClickSound();
        Text3->setFocus();
    });
    SSCheck28 = Check("SSCheck28", " Always use \"Local Mountain\" parameters when no WMO number is available.",
                      "Local Mountain data is represented by WMO No. 00000 in the VELT.MTN file.", page, nullptr);
    Help(SSCheck28,
         " This is primarily used for Froude Number calculations.  Mountain parameter data can be edited by using the "
         "EDIT Menu's 'Edit Mountain Parameter File' option, or by directly editing the VELT.MTN file using a Text "
         "editor such as " + std::string(TextEditorName) + ".");
    // Has its own method instead of follows, because turning the option on can be refused and then
    // has to be undone.
    connect(SSCheck28, &QCheckBox::clicked, this, [this](bool on) { LocalMountain_Click(on); });
    grid->addLayout(sea, 3, 0);
    grid->addWidget(SSCheck28, 3, 1);
    grid->setRowStretch(4, 1);
}

// Puts the stored values into the tab. FillParcelTab works out which option of each group is
// chosen and which controls may be used; plain numbers and flags are read directly from the
// preferences. The setChecked calls do not send clicked, so none of the handlers connected in
// BuildParcelTab runs.
void Config::FillParcelControls() {
    const ParcelTabView v = FillParcelTab();
    const ProgramPreferences& p = Pgm;
    // The order must match the meaning of v.lift: 0 surface, 1 most unstable, 2 mean layer. The
    // depth and DCAPE arrays below depend on their index in the same way.
    QRadioButton* lifts[] = {Liftopt1, Liftopt2, Liftopt3};
    lifts[v.lift]->setChecked(true);
    Line2->setVisible(v.lift == 1);
    Line1->setVisible(v.lift == 2);
    LiftOpt4->setChecked(p.MultiLift != 0);
    LiftOpt4->setEnabled(v.multiLiftEnabled);
    Text2->setText(QString::number(p.CCLMeanLayer));
    Text4->setText(QString::number(p.SearchDepth));
    // No option for another number.
    for (QRadioButton* b : SSOption13) b->setAutoExclusive(false);
    for (int i = 0; i < 2; ++i) SSOption13[i]->setChecked(p.BestParcelMethod == i);
    // Must be restored after the loop, or the user could check both methods at once.
    for (QRadioButton* b : SSOption13) b->setAutoExclusive(true);
    (v.lfc ? CAPEbase1 : CAPEbase2)->setChecked(true);
    CAPEbase2->setEnabled(v.cclEnabled);
    (v.dryBulb ? Capeopt1 : Capeopt2)->setChecked(true);
    // v.depth counts from 0, while Pgm.CAPEDepthDisplay counts from 1: the limited depth is index
    // 1 here and is stored as 2.
    QRadioButton* depths[] = {CAPEdepth1, CAPEdepth2, CAPEdepth3};
    depths[v.depth]->setChecked(true);
    Text9->setText(QString::number(p.CAPEdepth));
    // The casts give the list one element type, as it mixes radio buttons and a label, and a
    // range-for over a braced list cannot deduce a common base class.
    for (QWidget* w : {static_cast<QWidget*>(CAPEdepth2), static_cast<QWidget*>(CAPEdepth3),
                       static_cast<QWidget*>(CapeDepthUnit)})
        w->setEnabled(v.depthLimitEnabled);
    // Listed in the order of the rows: coldest, density weighted, average. This is the same order
    // as "fast", "slow" and "best" in BuildParcelTab.
    QRadioButton* dcapes[] = {SSOption4, SSOption1, SSOption7};
    dcapes[v.dcape]->setChecked(true);
    SSCheck25->setEnabled(v.dcapeColorEnabled);
    Text28->setText(platform::ToQString(vb::Format(p.DCAPEdepth, "0.0")));
    MPLchk->setChecked(p.MPLDisplay != 0);
    SSCheck28->setChecked(p.MountainTurbulence != 0);
    SSCheck8->setChecked(p.HailRegion != 0);
    // Replaces the plain caption given at creation with one that has the degree signs, put
    // together from kDegree so that the letter C stays outside the escape.
    SSCheck8->setText(platform::ToQString(std::string(" Hail Region ( -10") + kDegree + "C to -30" + kDegree +
                                          "C ) display."));
    SSCheck25->setChecked(p.DCAPEcolor != 0);
    Text3->setText(platform::ToQString(vb::Format(p.SST, "0.0")));
    Command5->setText(platform::ToQString(kDegree + p.SSTunits_s));
}

// Stores the option at once and then, only when it was turned on, checks whether the mountain data
// has been entered. Turning it off needs no data and shows no message.
void Config::LocalMountain_Click(bool on) {
    if (ConfigWin.Loading) return;
    Pgm.MountainTurbulence = on ? -1 : 0;
    ConfigWin.Changed = -1;
    if (!on) return;
    const std::string crlf2(vb::CrLf2);
    const std::string file = Paths.DriveP + "VELT.MTN";
    // A value of 0 here means the option cannot be used yet. The user is told which file to fill
    // in and where it is, and the option is taken back.
    if (PathSys.MountainFileEdited == 0) {
        platform::CurrentPrompts().MsgBox(
            "This option can only be used after 'Local Mountain' parameters are entered in the VELT.MTN configuration "
            "file." +
                crlf2 + "These local mountain parameters (height, width, orientation) must be associated with WMO Number = 00000." +
                crlf2 + "This file is located here:" + crlf2 + file,
            st::Information, "Must first configure mountain data.");
        Pgm.MountainTurbulence = 0;
        // Clears the tick in the window to match the setting. As setChecked does not send clicked,
        // this does not call the method a second time.
        SSCheck28->setChecked(false);
        ConfigWin.Changed = 0;
        return;
    }
    // Reached only when the option stays on. The box informs and its answer is not used, so the
    // setting is kept whichever way it is closed.
    platform::CurrentPrompts().MsgBox(
        "Caution.  Activating this option will automatically load 'Local Mountain' parameters for all soundings, "
        "unless those soundings have a WMO Number AND associated mountain parameters are available in the VELT.MTN "
        "file, which is located here:" +
            crlf2 + file,
        st::Information, "Local Mountain data warning.");
}

}  // namespace velt
