// The Algorithm Options tab of the Program Options window.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "tools/options/AlgorithmTab.h"
#include "tools/options/ui/ConfigControls.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt {

using namespace configcontrols;

namespace {

namespace st = platform::style;

// Plays the menu click from the program folder. The depth boxes call it when their check reports a
// click along with the value it returns.
void ClickSound() { platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true); }

// Str in the Visual Basic manner keeps a leading place for the sign, so 75 comes out as " 75"; the
// trim leaves "75" for the box.
std::string Trimmed(double v) { return vb::Trim(vb::Str(v)); }
// A single-precision setting in its own seven digits: widened to double first, 0.1 would read
// 0.100000001490116.
std::string Trimmed(float v) { return vb::Trim(vb::Str(v)); }

// Starts with three spaces because it is appended directly to the last sentence of the help text
// of each of the four averaged methods.
const std::string kAveraged = "   If more than one option is selected then the result will be averaged.";

}  // namespace

// Builds the controls, places them in a grid of three columns and connects them, but gives them no
// values: FillAlgorithmTab does that from Pgm. A click stores its setting in Pgm at once, while a
// text box stores when its check runs. The helper lambdas below are locals of this function, so
// the slots and checks copy them instead of referring to them.
void Config::BuildAlgorithmTab(QWidget* page) {
    auto* grid = new QGridLayout(page);
    // Wraps the storing of one setting into a slot that does nothing while the window is loading
    // and otherwise stores first and then marks the options as changed. The store is captured by
    // value, since the slot runs long after this function has returned.
    auto changed = [](auto&& store) {
        return [store] {
            if (ConfigWin.Loading) return;
            store();
            ConfigWin.Changed = -1;
        };
    };
    // Settings of this kind hold -1 for on and 0 for off. The -1 matters where a reader compares
    // with exactly that value, as FillAlgorithmTab does for VICAPSmode, so a plain 1 would not do.
    auto flag = [](QCheckBox* b) { return static_cast<int16_t>(b->isChecked() ? -1 : 0); };
    // A box whose typing marks a change; what it holds is checked when it is left.
    auto leave = [this](QLineEdit* box, std::function<bool()> check) {
        // textEdited comes from the user's typing and not from setText, so a check that rewrites
        // its own box in tidy form does not mark a change by doing so.
        connect(box, &QLineEdit::textEdited, this, [] {
            if (!ConfigWin.Loading) ConfigWin.Changed = -1;
        });
        // One check is kept for each box, and registering a second one for the same box replaces
        // the first. A check returns true once it has stored the value and false when it has
        // refused it.
        leaving_[box] = std::move(check);
    };
    auto text = [](QLineEdit* box) { return platform::FromQString(box->text()); };
    // Shared ending of the checks that refuse a value: it shows the message, asks for the focus to
    // come back to the box and returns false, so a check can return its result directly and leave
    // the setting in Pgm as it was.
    auto refuse = [](QLineEdit* box, const BoxRefusal& r, int icon) {
        platform::CurrentPrompts().MsgBox(r.text, icon, r.title);
        // The call is queued because the check runs while the box is being left: the focus is set
        // after the current event has been dealt with, so the focus change under way does not
        // override it. With the box as its context, the call is dropped if the box is destroyed
        // first.
        QMetaObject::invokeMethod(box, [box] { box->setFocus(); }, Qt::QueuedConnection);
        return false;
    };

    // Turbulence.
    QGroupBox* cat = Frame("SSFrame1(0)", "Turbulence (CAT)", page);
    auto* catRows = new QGridLayout(cat);
    CATopt1 = Option("CATopt1", " FAA", "U.S. Federal Aviation Administration Clear-Air-Turbulence method", cat, nullptr);
    CATopt2 = Option("CATopt2", " USAF", "U.S. Air Force Clear-Air-Turbulence method", cat, nullptr);
    Help(CATopt1,
         "  Federal Aviation Administration (FAA) turbulence (or CAT - Clear Air Turbulence) is based only on "
         "vertical wind shear.  Best reflects Medium aircraft.");
    Help(CATopt2,
         "  United States Air Force (USAF) turbulence (or CAT - Clear Air Turbulence) is based on both wind shear and "
         "wind speed.  Best reflects Light aircraft.");
    SSCheck2 = Check("SSCheck2", " Include PBL TKE", "Turbulence Kinetic Energy (TKE)", cat, nullptr);
    FocusHelp(SSCheck2,
              " PBL = Planetary Boundary Layer.   TKE = Turbulence Kinetic Energy.   PBL is defined by Mixing Height "
              "options available at bottom of this panel.");
    Label14 = Label("Label14", "Roughness:", cat, nullptr);
    Text13 = Box("Text13", "Roughness Length (m)", cat, nullptr);
    FocusHelp(Text13, " Roughness range is from 0.0001 to 2.0    Access HELP for more information.");
    // These controls were created with a null layout because they need chosen cells; the check box
    // spans both columns, above the roughness label and its box.
    catRows->addWidget(CATopt1, 0, 0);
    catRows->addWidget(CATopt2, 0, 1);
    catRows->addWidget(SSCheck2, 1, 0, 1, 2);
    catRows->addWidget(Label14, 2, 0);
    catRows->addWidget(Text13, 2, 1);
    connect(CATopt1, &QRadioButton::clicked, this, changed([] { Pgm.CATtype = 1; }));
    connect(CATopt2, &QRadioButton::clicked, this, changed([] { Pgm.CATtype = 2; }));
    // The roughness belongs to the TKE option, so its label and box follow the tick at once.
    // FillAlgorithmTab sets the same state from the stored flag, and the two places must agree.
    connect(SSCheck2, &QCheckBox::clicked, this, changed([this, flag] {
                Pgm.IncludePBLTKE = flag(SSCheck2);
                Label14->setEnabled(SSCheck2->isChecked());
                Text13->setEnabled(SSCheck2->isChecked());
            }));
    leave(Text13, [this, text, refuse] {
        // This test has to come first: the line that stores the value dereferences the result of
        // WholeTextNumber without looking, and relies on text that is not a number having been
        // refused here.
        if (const auto r = RoughnessProblem(text(Text13))) return refuse(Text13, *r, st::Information);
        Pgm.RoughnessLength = static_cast<float>(*WholeTextNumber(text(Text13)));
        // Shows the stored value with four decimals, the same form FillAlgorithmTab uses, so 0.03
        // becomes 0.0300 in the box.
        Text13->setText(platform::ToQString(vb::Format(Pgm.RoughnessLength, "0.0000")));
        return true;
    });
    grid->addWidget(cat, 0, 0);

    // Icing; the threshold frame belongs to the USAF method.
    QGroupBox* ice = Frame("ICEframe", "Icing (structural)", page);
    auto* iceRows = new QGridLayout(ice);
    ICEopt1 = Option("ICEopt1", " Smith-Feddes", "Based on cloud/moisture data", ice, nullptr);
    ICEopt2 = Option("ICEopt2", " USAF", "Based on Relative Humidity data", ice, nullptr);
    ICEopt3 = Option("ICEopt3", " AFGWC", "Based on T, Td, and lapse rate", ice, nullptr);
    Help(ICEopt1,
         "  Smith-Feddes icing is based on the liquid water content of cloud layers.  Clouds can be provided from "
         "data, manual entry, or automatic generation.  View the Cloud Layer Table (F12) for more information.");
    Help(ICEopt2,
         "  United States Air Force (USAF) icing is based on a relative humidity (RH) threshold, which is user "
         "defineable.");
    Help(ICEopt3,
         "  USAF icing algorithm called AFGWC was developed by the US Air Force Global Weather Central at Offutt AFB, "
         "NE.");
    // The line and the frame beside it are members because FillAlgorithmTab shows or hides the two
    // together, depending on the icing method.
    Line9 = new QFrame(ice);
    Line9->setObjectName("Line9");
    Line9->setFrameShape(QFrame::HLine);
    SSFrame39 = Frame("SSFrame39", "", ice);
    auto* thresholdRows = new QHBoxLayout(SSFrame39);
    Label("Label2", "Icing threshold :", SSFrame39, thresholdRows);
    Text1 = Box("Text1", "Minimum value used to identify icing", SSFrame39, thresholdRows);
    Help(Text1,
         " A 75% relative humidity threshold is recommended for initial processing.  Adjust value based on known "
         "icing conditions.");
    Label("Label1", "%  RH", SSFrame39, thresholdRows);
    Label("Label3", "( Range: 1 - 99 % )", SSFrame39, thresholdRows);
    iceRows->addWidget(ICEopt1, 0, 0);
    iceRows->addWidget(ICEopt2, 1, 0);
    iceRows->addWidget(Line9, 1, 1);
    iceRows->addWidget(SSFrame39, 1, 2);
    iceRows->addWidget(ICEopt3, 2, 0);
    // Counts along with the list of buttons, so their order defines the stored IceType: 0 for
    // ICEopt1, 1 for ICEopt2 and 2 for ICEopt3. Reordering the list would change the meaning of
    // saved settings.
    int16_t kind = 0;
    for (QRadioButton* b : {ICEopt1, ICEopt2, ICEopt3}) {
        // The lambda copies kind as it is before the increment below, so each button keeps its own
        // number. It does not use the changed wrapper, because Refill marks the change itself and
        // the threshold frame has to appear or vanish with the method.
        connect(b, &QRadioButton::clicked, this, [this, kind] {
            if (ConfigWin.Loading) return;
            Pgm.IceType = kind;
            Refill();
        });
        ++kind;
    }
    // Nothing is refused here: the text goes through WithinKeepingDecimals with the bounds 1 and
    // 99, and the box is rewritten from the stored setting, so what the user sees is what was
    // kept.
    leave(Text1, [this, text] {
        Pgm.IcingRH = WithinKeepingDecimals(text(Text1), 1, 99);
        Text1->setText(platform::ToQString(Trimmed(Pgm.IcingRH)));
        return true;
    });
    grid->addWidget(ice, 1, 0);

    // Clouds and cloud water.
    QGroupBox* clouds = Frame("SSFrame1(1)", "Cloud Analyses", page);
    auto* cloudRows = new QVBoxLayout(clouds);
    SSOption23[0] = Option("SSOption23(0)", " VICAPS", "VELT Integrated Cloud And Precipitation System", clouds, cloudRows);
    SSOption23[1] = Option("SSOption23(1)", " Traditional (T/Td)", "Simple Temperate / Dewpoint relationship method",
                           clouds, cloudRows);
    SSCheck13 = Check("SSCheck13", " CFRL (if available)", "CRFL = Cloud FRaction in Layer", clouds, cloudRows);
    Help(SSOption23[0],
         "  Uses Bottom-Up cloud scanning algorithms, which produce significantly better cloud analyses than the old "
         "Traditional method.  VICAPS also produces precipitation type and intensity information, which can be "
         "displayed in a METER report at the bottom of the Sounding diagram (see Diagram/Displays options tab).");
    Help(SSOption23[1],
         "  Uses the very simple Temperature/Dewpoint relationships which over analyze clouds in the lower layers and "
         "under analyze clouds in the upper layers.");
    Help(SSCheck13,
         "  When selected, VELT will always use cloud data if available from the source sounding data (such as "
         "BUFKIT's CFRL data), otherwise, clouds will be automatically generated using the VICAPS or Traditional "
         "methods.  For manual cloud entry options, see the Cloud Layers Table (F12) for details.");
    // With VICAPS the CFRL box is only greyed out. Its tick and Pgm.CFRLmode stay as they are, so
    // the choice is there again when the traditional method is picked.
    connect(SSOption23[0], &QRadioButton::clicked, this, changed([this] {
                Pgm.VICAPSmode = -1;
                SSCheck13->setEnabled(false);
            }));
    connect(SSOption23[1], &QRadioButton::clicked, this, changed([this] {
                Pgm.VICAPSmode = 0;
                // The METAR report under the diagram comes from the VICAPS analysis.
                Cfg.ShowMETAR = 0;
                // Records that the report was switched off by this click and not by the user's own
                // choice of display. Picking VICAPS again changes neither this mark nor
                // Cfg.ShowMETAR in its slot.
                metarSwitchedOff_ = true;
                SSCheck13->setEnabled(true);
            }));
    connect(SSCheck13, &QCheckBox::clicked, this, changed([this, flag] { Pgm.CFRLmode = flag(SSCheck13); }));
    grid->addWidget(clouds, 2, 0);

    QGroupBox* water = Frame("SSFrame21(1)", "Cloud Water (LWC)", page);
    auto* waterRows = new QVBoxLayout(water);
    SSOption22[0] = Option("SSOption22(0)", " Enthalpy equation", "Adiabat (gamma) method", water, waterRows);
    SSOption22[1] = Option("SSOption22(1)", " Mixing-ratio method", "Density weighted method", water, waterRows);
    for (QRadioButton* b : SSOption22)
        Help(b,
             "  These adiabatic LWC (Liquid Water Content) methods only calculate water content when clouds are "
             "detected.  Analysis Toolbars list this data as 'Cloud Water'.");
    // The two words are the stored form of the choice. FillAlgorithmTab compares with "(en)" and
    // takes whatever else it finds as the mixing-ratio method, so the spelling must match there.
    connect(SSOption22[0], &QRadioButton::clicked, this, changed([] { Pgm.CloudWaterLWC_s = "(en)"; }));
    connect(SSOption22[1], &QRadioButton::clicked, this, changed([] { Pgm.CloudWaterLWC_s = "(mr)"; }));
    grid->addWidget(water, 3, 0);

    // The mixing height.
    QGroupBox* pbl = Frame("SSFrame49(0)", "", page);
    auto* pblRows = new QGridLayout(pbl);
    QLabel* pblTitle = Label("Label44(0)", "Mixing Height (PBL) method:", pbl, nullptr);
    Help(pblTitle,
         " Select the method(s) used to define the Mixing Height (PBL - Planetary Boundary Level).   If more than one "
         "is selected, then all results will be averaged into one value.");
    pblRows->addWidget(pblTitle, 0, 0, 1, 4);
    // One check box of the mixing height frame. The index is the box's place in SSCheck21 and part
    // of its object name, not its position on the screen; setting points into the global Pgm and
    // therefore stays valid after this function.
    struct Method {
        int index;
        const char* caption;
        const char* tip;
        int16_t* setting;
        std::string help;
    };
    // The order of the rows gives the order on the screen, which is why index 4 stands before
    // index 3: the four methods fill columns 0 to 3 of one line, and the box for plotting a single
    // level comes last, on a line of its own.
    const Method methods[] = {
        {0, " Holzworth", "Conventional Theta-based method", &Pgm.PBLHolzworth,
         " Holzworth Method.   Height is identified where surface parcel is lifted dry adiabatically until it "
         "intersects sounding profile.   If non found, the height is located at the top of surface inversion, or then "
         "at the bottom of 1st elevated inversion." +
             kAveraged},
        {1, " Heffter", "Theta-based critical inversion method", &Pgm.PBLHeffter,
         " Heffter Method.   Uses the lowest, critical inversion which meets specified Theta gradient and lapse-rate "
         "criteria." +
             kAveraged},
        {2, " Q method", "Based on Specific Humidity gradient", &Pgm.PBLQ,
         " Q Method.   Height is identified at the minimum vertical gradient of Specific Humidity (q).  Considered "
         "experimental by some.  If used, the 'Upper Limit' threshold option becomes very important." +
             kAveraged},
        {4, " Stull", "Virtual potential temperature (theta) method", &Pgm.PBLStull,
         " Stull Method.   Uses the Virtual Potential Temperature for adiabatic lifting." + kAveraged},
        {3, " Only plot the one selected or the averaged PBL level.", "Uncheck to plot all PBL levels.", &Pgm.PBLOnlyOne,
         "The resulting Mixing Level (PBL), whether  single or averaged, will be plotted with a triangle along the "
         "left side of the sounding diagram.  This level will also be used for all export functions."},
    };
    int column = 0;
    for (const Method& m : methods) {
        QCheckBox* b = SSCheck21[m.index] = Check(Indexed("SSCheck21", m.index), m.caption, m.tip, pbl, nullptr);
        FocusHelp(b, m.help);
        // Index 3 is not a method, so it takes the whole width of row 2 and leaves the column
        // counter alone. The others take the next free column: indexes 0, 1, 2 and 4 land in
        // columns 0, 1, 2 and 3.
        if (m.index == 3)
            pblRows->addWidget(b, 2, 0, 1, 4);
        else
            pblRows->addWidget(b, 1, column++);
        // The pointer is copied out of the table because m refers to an element of a local array,
        // which is gone by the time the box is clicked.
        int16_t* setting = m.setting;
        connect(b, &QCheckBox::clicked, this, changed([b, setting, flag] { *setting = flag(b); }));
    }
    QLabel* upper = Label("Label44(1)", "Upper limit:", pbl, nullptr);
    // The check of this box is registered further down, together with those of the EHI and VGP
    // depths, which follow the same rule.
    Text29 = Box("Text29", {}, pbl, nullptr);
    QLabel* upperUnit = Label("Label44(2)", "km, AGL", pbl, nullptr);
    for (QLabel* l : {upper, upperUnit}) Help(l, " Select the upper limit for detecting the Mixing Height (PBL) gradient.");
    FocusHelp(Text29,
              " Select the upper limit for detecting the Mixing Height (PBL).  If none can be found, then a de-facto "
              "height of 250 feet (AGL) will be used.");
    pblRows->addWidget(upper, 3, 0);
    pblRows->addWidget(Text29, 3, 1);
    pblRows->addWidget(upperUnit, 3, 2);
    grid->addWidget(pbl, 4, 0, 1, 2);

    // RHi, desert mode, effective helicity.
    QGroupBox* rhi = Frame("SSFrame48", "Relative Humidity with respect to Ice algorithms  (RHi) ", page);
    auto* rhiRows = new QVBoxLayout(rhi);
    // In a button's caption Qt takes a single ampersand as the mark of a shortcut key, so the
    // doubled one is needed to show one.
    cmdRHIopt1 = Option("cmdRHIopt1",
                        " International Meteorological Table polynomical using Td && T profile data.",
                        "RHi = e.w(Td) / e.si(T)", rhi, rhiRows);
    cmdRHIopt2 = Option("cmdRHIopt2",
                        " Saturation Vapor Pres over ice polynomial frost point (Tf) and T profile data.",
                        "RHi = e.i(Tf) / e.si(T)", rhi, rhiRows);
    Help(cmdRHIopt1,
         "  Calculates RHi values using conventional Vapor Pressure (of Td) over water divided by conventional "
         "Saturation Vapor Pressure (of T) over ice.");
    Help(cmdRHIopt2,
         "  Calculates RHi values using the Saturation Vapor Pressures over ice for both the derived Frostpoint "
         "temperature (Tf) divided by the Dry Bulb (T) temperature.");
    // These words are the stored values. FillAlgorithmTab looks for "Standard" and selects the
    // second option for any other word.
    connect(cmdRHIopt1, &QRadioButton::clicked, this, changed([] { Pgm.RHmethod = "Standard"; }));
    connect(cmdRHIopt2, &QRadioButton::clicked, this, changed([] { Pgm.RHmethod = "Frostpoint"; }));
    grid->addWidget(rhi, 5, 0, 1, 2);

    QGroupBox* desert = Frame("SSFrame44", "", page);
    // The new layout is handed over with the group box as its parent, so the group box owns it and
    // nothing here has to delete it.
    SSCheck18 = Check("SSCheck18", " Desert (high plains) mode", "Affects SI and TT/CT/VT values", desert,
                      new QVBoxLayout(desert));
    FocusHelp(SSCheck18,
              " Calculations affect the Showalter Index, European S-Index, and the Total-Totals, Cross-Totals and "
              "Vertical-Totals parameters.  It is appropriate to use this option for Soundings that have a Station "
              "Elevation greater than 1,500 meters (or 5,000 feet).");
    connect(SSCheck18, &QCheckBox::clicked, this, changed([this, flag] { Pgm.DesertMode = flag(SSCheck18); }));
    QGroupBox* esrh = Frame("SSFrame43", "", page);
    SSCheck15 = Check("SSCheck15", " Effective Storm-Relative Helicity (ESRH) calculations ", {}, esrh,
                      new QVBoxLayout(esrh));
    FocusHelp(SSCheck15,
              " Effective SRH (ESRH) calculations take much more processing time and will significantly slow down "
              "looping && multi-sounding operations.\r Data is automatically applied to the STP and SCP composite "
              "indices.");
    connect(SSCheck15, &QCheckBox::clicked, this, changed([this, flag] { Pgm.EffectiveSRHflag = flag(SSCheck15); }));
    grid->addWidget(desert, 0, 1);
    grid->addWidget(esrh, 1, 1);

    // The storm motion and its steering layer.
    SSFrame11 = Frame("SSFrame11", "Storm Motion Method", page);
    // Both storm methods share the controls of this one grid. Everything is created and placed
    // here once, and LayOutStormMotion then decides which of them show and what Text18 and the
    // label beside it mean.
    auto* storm = new QGridLayout(SSFrame11);
    SSOption24[0] = Option("SSOption24(0)", " Traditional Method", "Based on a single mean wind layer", SSFrame11, nullptr);
    SSOption24[1] = Option("SSOption24(1)", " Bunkers Method", "Based on a 3-layer shear algorithm", SSFrame11, nullptr);
    SSCheck24 = Check("SSCheck24", " use Universal Mean Wind", {}, SSFrame11, nullptr);
    Help(SSOption24[0],
         "  Traditional storm motion method.  Steering flow depth, angular deviation, and speed factor can be varied "
         "for local preferences.");
    Help(SSOption24[1],
         "  Popular U.S. method for supercell storm motion prediction.  The mean steering flow default depth is 0-6 "
         "km.");
    Help(SSCheck24,
         "  Mean wind is pressure-weighted.  Layer base is an effective inflow-layer. Layer top is 65% of the "
         "most-unstable equilibrium level height.  Note that this option requires significantly more processing time "
         "than the other methods.  The default Steering flow layer wind will be used if no CAPE is found.");
    // The position in this list is the index in Label13, which LayOutStormMotion uses to show and
    // hide single labels. Entry 3 is empty because its words depend on the storm method and are
    // set there.
    const char* labels13[] = {"Steering flow layer - upper:", "Steering flow layer - lower:", "km", "",
                              "% of steering flow speed",
                              ("Use the 'Parcel Lifting && CAPE' Tab to adjust the MUCAPE search layer depth to find the "
                               "effective inflow layer."),
                              "Use"};
    for (int i = 0; i < 7; ++i) Label13[i] = Label(Indexed("Label13", i), labels13[i], SSFrame11, nullptr);
    Label13[5]->setWordWrap(true);
    Text5 = Box("Text5", "Defines depth of mean layer", SSFrame11, nullptr);
    Text20 = Box("Text20", "Defines depth of mean layer", SSFrame11, nullptr);
    Text18 = Box("Text18", "Angular deviation from steering flow wind", SSFrame11, nullptr);
    Text19 = Box("Text19", "Percentage of steering flow wind speed", SSFrame11, nullptr);
    FocusHelp(Text5,
              "  Enter a height of 1 to 9 km used to calculate the thickness-weighted mean steering wind.   The "
              "default value is 6 km, AGL.");
    FocusHelp(Text20,
              "  Enter a height of 0 to 6 km used to calculate the thickness-weighted mean steering wind.   The "
              "default value is 0 km, AGL.");
    FocusHelp(Text19, "  75% is the traditional default value.   Valid range is 50% - 99%.");
    storm->addWidget(SSOption24[0], 0, 0, 1, 2);
    storm->addWidget(SSOption24[1], 1, 0, 1, 2);
    storm->addWidget(SSCheck24, 1, 2, 1, 2);
    storm->addWidget(Label13[0], 2, 0);
    storm->addWidget(Text5, 2, 1);
    // The unit spans rows 2 and 3, so one "km" serves both the upper and the lower bound of the
    // layer.
    storm->addWidget(Label13[2], 2, 2, 2, 1);
    storm->addWidget(Label13[1], 3, 0);
    storm->addWidget(Text20, 3, 1);
    storm->addWidget(Label13[6], 4, 0);
    storm->addWidget(Text18, 4, 1);
    storm->addWidget(Label13[3], 4, 2, 1, 2);
    storm->addWidget(Text19, 5, 1);
    storm->addWidget(Label13[4], 5, 2, 1, 2);
    storm->addWidget(Label13[5], 6, 0, 1, 4);
    connect(SSOption24[0], &QRadioButton::clicked, this, [this] {
        if (ConfigWin.Loading) return;
        // The stored numbers run against the order of the buttons: the first button stores 2 and
        // the second stores 1. The refill is needed because a change of method brings in another
        // layer pair and other boxes.
        Pgm.StormMethod = 2;
        Refill();
    });
    connect(SSOption24[1], &QRadioButton::clicked, this, [this] {
        if (ConfigWin.Loading) return;
        Pgm.StormMethod = 1;
        Refill();
    });
    connect(SSCheck24, &QCheckBox::clicked, this, [this, flag] {
        if (ConfigWin.Loading) return;
        // The universal wind swaps the layer boxes for the percentage box, so the tab is refilled
        // here too instead of only marking a change.
        Pgm.BunkersUniversalWind = flag(SSCheck24);
        Refill();
    });
    // The layer of the current method is that method's own pair.
    auto keepPair = [] {
        // Picks the pair by reference, so the two assignments below write into the settings
        // themselves. Under method 1 a layer of 0 to 6 km goes to SRTopBunkers = 6 and
        // SRBotBunkers = 0; under any other number it goes to the traditional pair. Without this,
        // the next LayOutStormMotion would copy the old pair back over the layer just typed.
        int16_t& top = Pgm.StormMethod == 1 ? Pgm.SRTopBunkers : Pgm.SRTopTrad;
        int16_t& bottom = Pgm.StormMethod == 1 ? Pgm.SRBotBunkers : Pgm.SRBotTrad;
        top = Pgm.ShearSRLayerTop;
        bottom = Pgm.ShearSRLayerBot;
    };
    // Common ending of both layer boxes. The check hands back a whole layer, so both bounds are
    // stored and both boxes rewritten, whichever of them was left. It returns true even after a
    // beep, since the layer has been settled and there is nothing to refuse.
    auto steering = [this, keepPair](const SteeringLayer& s) {
        if (s.beep) platform::CurrentServices().Beep();
        Pgm.ShearSRLayerTop = s.top;
        Pgm.ShearSRLayerBot = s.bottom;
        Text5->setText(QString::number(s.top));
        Text20->setText(QString::number(s.bottom));
        // Has to follow the two assignments to ShearSRLayerTop and ShearSRLayerBot, because
        // keepPair copies from them.
        keepPair();
        return true;
    };
    // Each bound is worked out against the other one as stored at the moment of leaving, not as it
    // was when the tab was built: the lambda reads Pgm when it runs.
    leave(Text5, [this, text, steering] { return steering(SteeringTopLeft(text(Text5), Pgm.ShearSRLayerBot)); });
    leave(Text20, [this, text, steering] { return steering(SteeringBottomLeft(text(Text20), Pgm.ShearSRLayerTop)); });
    // Each key typed into a layer box repeats its range.
    connect(Text5, &QLineEdit::textEdited, this, [this] {
        // This is a second slot on the same signal; the one set by leave still marks the change.
        // Setting the text on each key brings the range back if other help has taken its place in
        // the meantime.
        INFO->setText(" Enter a depth of 1 to 9 km used to calculate the thickness-weighted mean steering wind.  "
                      "Default if 6 km.");
    });
    connect(Text20, &QLineEdit::textEdited, this, [this] {
        INFO->setText(" Enter a height of 0 to 6 km used to calculate the thickness-weighted mean steering wind.  "
                      "Default value is 0 km, AGL.");
    });
    leave(Text18, [this, text] {
        // One box serves two settings. With method 2 it holds the angle, bounded by 0 and 90 with
        // decimals kept; otherwise it holds the percentage for the universal wind, a whole number
        // bounded by 30 and 90. So 30 typed under method 2 goes to ShearSRLayerDeg, while 65 typed
        // under method 1 goes to PercentOption. LayOutStormMotion makes the same distinction when
        // it fills the box.
        if (Pgm.StormMethod == 2) {
            Pgm.ShearSRLayerDeg = static_cast<float>(WithinKeepingDecimals(text(Text18), 0, 90));
            Text18->setText(platform::ToQString(Trimmed(Pgm.ShearSRLayerDeg)));
        } else {
            Pgm.PercentOption = RoundedWithin(text(Text18), 30, 90);
            Text18->setText(QString::number(Pgm.PercentOption));
        }
        return true;
    });
    leave(Text19, [this, text] {
        // The bounds are 50 and 99, and decimals are kept. The box belongs to the traditional
        // method alone: LayOutStormMotion hides it under method 1.
        Pgm.ShearSRLayerPct = static_cast<float>(WithinKeepingDecimals(text(Text19), 50, 99));
        Text19->setText(platform::ToQString(Trimmed(Pgm.ShearSRLayerPct)));
        return true;
    });
    grid->addWidget(SSFrame11, 2, 1, 2, 1);

    // The depths of the shear vector, the EHI and the VGP; the inversion thresholds.
    auto* depths = new QGridLayout();
    const std::string shearHelp =
        " Produces a wind-shear-vector.  Enter a depth of .5 or 1-9 km, AGL.  Result can be displayed on the sounding "
        "screen.  Default is 6 km.";
    const std::string ehiHelp =
        "  Energy Helicity Index depth layer.  EHI is a function of storm-relative helicity (srh) and CAPE.  "
        "Determines the depth of storm-relative helicity (srh) layer for EHI calculations.";
    const std::string vgpHelp =
        "  Vorticity Generation Parameter depth layer.  VGP is a function of wind shear and CAPE.  VGP depth defines "
        "the layer used for wind shear calculations.";
    // One line of label, box and unit in a frame of its own. The help is a pointer to one of the
    // strings above, which are locals, so the table is only good within this function.
    struct Depth {
        const char* frame;
        const char* label;
        const char* caption;
        const char* box;
        const char* tip;
        const char* unitName;
        const char* unit;
        const std::string* help;
    };
    const Depth rows[] = {{"SSFrame28", "Label30", " Wind Shear Layer:", "Text15", "Standard shear layer", "Label29", "km",
                           &shearHelp},
                          {"SSFrame19", "Label19", "EHI Depth:", "Text10", "", "Label22", "km, AGL", &ehiHelp},
                          {"SSFrame26", "Label24", "VGP Depth:", "Text11", "", "Label23", "km, AGL", &vgpHelp}};
    // Collects the boxes in the order of the rows. The three assignments after the loop give them
    // to their members by position, so a row that is moved or inserted needs those changed as
    // well.
    QLineEdit* depthBoxes[3] = {};
    for (int i = 0; i < 3; ++i) {
        QGroupBox* f = Frame(rows[i].frame, "", page);
        auto* line = new QHBoxLayout(f);
        QLabel* l = Label(rows[i].label, rows[i].caption, f, line);
        Help(l, *rows[i].help);
        depthBoxes[i] = Box(rows[i].box, rows[i].tip, f, line);
        FocusHelp(depthBoxes[i], *rows[i].help);
        Label(rows[i].unitName, rows[i].unit, f, line);
        depths->addWidget(f, i, 0);
    }
    Text15 = depthBoxes[0];
    Text10 = depthBoxes[1];
    Text11 = depthBoxes[2];
    leave(Text15, [this, text] {
        // The check yields both the value to keep and whether to sound the click. The box is then
        // written from the stored setting through WindShearDepthText, the same function
        // FillAlgorithmTab uses, so both show a depth such as .5 alike.
        const BoundedValue v = WindShearDepth(text(Text15));
        if (v.click) ClickSound();
        Pgm.WindShearXLayerTop = static_cast<float>(v.value);
        Text15->setText(platform::ToQString(WindShearDepthText(Pgm.WindShearXLayerTop)));
        return true;
    });
    // The pairs copy the box pointers as they are now, so this loop must stay below the creation
    // of all three boxes, Text29 in the mixing height frame included. A box created later would be
    // registered under a pointer that is not yet its own.
    for (auto [box, setting] : {std::pair{Text10, &Pgm.EHIdepth}, std::pair{Text11, &Pgm.VGPdepth},
                                std::pair{Text29, &Pgm.PBLUpperLimit}}) {
        // The names from the structured binding are captured as box = box and setting = setting
        // because C++17 does not let a lambda capture them directly. The copies also give each
        // check its own box and setting.
        leave(box, [box = box, setting = setting, text] {
            const BoundedValue v = DepthAtLeastOne(text(box));
            if (v.click) ClickSound();
            *setting = static_cast<int16_t>(v.value);
            // Written from the setting after the conversion to a whole number, so the box shows
            // the depth that will be used and not the text that was typed.
            box->setText(QString::number(*setting));
            return true;
        });
    }

    QGroupBox* inversion = Frame("SSFrame34", "", page);
    auto* inversionRows = new QGridLayout(inversion);
    QLabel* inversionTitle = Label("Label41", "Inversion thresholds:", inversion, nullptr);
    Help(inversionTitle,
         " Finds the first 10 inversions.  Frontal inversions are only detected below the tropopause.");
    Text22 = Box("Text22", "Minimum inversion thickness", inversion, nullptr);
    Text23 = Box("Text23", "Minimum temperature change", inversion, nullptr);
    FocusHelp(Text22, " Set minimum thickness of inversion layers.");
    FocusHelp(Text23, " Set minimum temperature gradient required to identify inversion layers.");
    // Created empty, since its unit with the degree sign is set in FillAlgorithmTab.
    Label43 = Label("Label43", "", inversion, nullptr);
    inversionRows->addWidget(inversionTitle, 0, 0, 1, 2);
    inversionRows->addWidget(Text22, 1, 0);
    inversionRows->addWidget(Label("Label42", "feet", inversion, nullptr), 1, 1);
    inversionRows->addWidget(Text23, 2, 0);
    inversionRows->addWidget(Label43, 2, 1);
    leave(Text22, [this, text, refuse] {
        // A refusal returns before anything is stored. Unlike most boxes of this tab, an accepted
        // thickness is not written back, so the text stays as it was typed until the next fill.
        if (const auto r = InversionThicknessProblem(text(Text22))) return refuse(Text22, *r, 0);
        Pgm.InversionThreshold = vb::CInt(vb::Val(text(Text22)));
        return true;
    });
    leave(Text23, [this, text, refuse] {
        if (const auto r = InversionSegmentProblem(text(Text23))) return refuse(Text23, *r, 0);
        // The dereference is covered by the refusal above, as with the roughness. The box then
        // shows one decimal, so a typed 2 reads 2.0.
        Pgm.InversionSegment = static_cast<float>(*WholeTextNumber(text(Text23)));
        Text23->setText(platform::ToQString(vb::Format(Pgm.InversionSegment, "0.0")));
        return true;
    });
    depths->addWidget(inversion, 3, 0);
    // The three depth frames and the inversion frame form a column of their own across grid rows 0
    // to 3, so their heights do not have to match the taller frames to the left.
    grid->addLayout(depths, 0, 2, 4, 1);

    // Saturation vapour pressure (the lookup tables follow at OK) and ducting.
    QGroupBox* vapour = Frame("SSFrame24", "Saturation Vapor Pressure Calculations", page);
    auto* vapourRows = new QVBoxLayout(vapour);
    VaporOpt1 = Option("VaporOpt1", " w.r.t. Water && Ice accordingly",
                       "Calculates vapor pressures wrt water and ice as appropriate", vapour, vapourRows);
    VaporOpt2 = Option("VaporOpt2", " w.r.t. Water only", "Calculates vapor pressures wrt water only", vapour, vapourRows);
    const std::string vapourHelp =
        " Options for calculation of Saturation Vapor Pressure with-respect-to (w.r.t.) pure water and/or pure ice.  "
        "Selection affects the slope of diagrams' Saturation Adiabats && Saturation Mixing Ratio lines and related "
        "derived sounding parameters w.r.t. freezing temperatures.";
    Help(vapour, vapourHelp);
    FocusHelp(VaporOpt1, vapourHelp);
    FocusHelp(VaporOpt2, vapourHelp);
    for (auto [b, word] : {std::pair{VaporOpt1, "Ice"}, std::pair{VaporOpt2, "Water"}}) {
        // Written out instead of using the changed wrapper because this choice sets a second mark:
        // TablesChanged says that the lookup tables no longer fit the setting, besides the
        // ordinary change. Both are skipped while the window is loading.
        connect(b, &QRadioButton::clicked, this, [word = word] {
            if (ConfigWin.Loading) return;
            Pgm.SatVaporPres_s = word;
            ConfigWin.Changed = -1;
            ConfigWin.TablesChanged = -1;
        });
    }
    grid->addWidget(vapour, 4, 2);

    QGroupBox* ducting = Frame("SSFrame16", "", page);
    auto* ductRows = new QHBoxLayout(ducting);
    const std::string ductHelp =
        " Specifies the N-unit or K-unit gradient for which electromagnetic propagation is likely to encounter ducting "
        "or trapping below the gradient layer.  Standard value is 157 units/km.  N-units are standard refractivity "
        "values and K-units are potential refractivity units.";
    Help(ducting, ductHelp);
    Help(Label("Label17", "Ducting.   Refractivity trapping threshold:", ducting, ductRows), ductHelp);
    Text7 = Box("Text7", "Threshold for electromagnetic ducting identification", ducting, ductRows);
    FocusHelp(Text7, ductHelp);
    Help(Label("Label18", "for N && K units/km", ducting, ductRows), ductHelp);
    leave(Text7, [this, text] {
        // Kept as a whole number with the bounds 10 and 900, and shown again from the setting.
        // Text outside the range brings no message.
        Pgm.DuctingThreshold = RoundedWithin(text(Text7), 10, 900);
        Text7->setText(QString::number(Pgm.DuctingThreshold));
        return true;
    });
    grid->addWidget(ducting, 5, 2);
    // Row 6 holds nothing and takes up all spare height, so the frames in rows 0 to 5 stay
    // together at the top when the window is taller than they need.
    grid->setRowStretch(6, 1);
}

// Puts the settings in Pgm into the controls. The slots listen to clicked and textEdited, which
// setChecked and setText do not emit, so filling the tab neither stores settings nor marks a
// change. It is not purely a reading step, though: LayOutStormMotion also writes the current
// steering layer in Pgm. In the button pairs and the icing trio, the last option stands for every
// value not tested for.
void Config::FillAlgorithmTab() {
    ProgramPreferences& p = Pgm;
    (p.CATtype == 1 ? CATopt1 : CATopt2)->setChecked(true);
    SSCheck2->setChecked(p.IncludePBLTKE != 0);
    Text13->setText(platform::ToQString(vb::Format(p.RoughnessLength, "0.0000")));
    Label14->setEnabled(p.IncludePBLTKE != 0);
    Text13->setEnabled(p.IncludePBLTKE != 0);
    Text1->setText(platform::ToQString(Trimmed(p.IcingRH)));
    (p.IceType == 0 ? ICEopt1 : p.IceType == 1 ? ICEopt2 : ICEopt3)->setChecked(true);
    // Only IceType 1, the relative humidity method, uses the threshold. The frame and its line are
    // hidden for the others, although the box inside has been filled all the same.
    SSFrame39->setVisible(p.IceType == 1);
    Line9->setVisible(p.IceType == 1);
    // Compares with exactly -1, so any other value shows the traditional method. The CFRL box
    // below is enabled by the opposite test, which keeps it in step with the two buttons' slots.
    SSOption23[p.VICAPSmode == -1 ? 0 : 1]->setChecked(true);
    SSCheck13->setEnabled(p.VICAPSmode != -1);
    SSCheck13->setChecked(p.CFRLmode != 0);
    // Fills Text5, Text18, Text19, Text20 and SSCheck24, which is why those controls do not appear
    // elsewhere in this method.
    LayOutStormMotion();
    SSOption22[p.CloudWaterLWC_s == "(en)" ? 0 : 1]->setChecked(true);
    Text15->setText(platform::ToQString(WindShearDepthText(p.WindShearXLayerTop)));
    Text10->setText(QString::number(p.EHIdepth));
    Text11->setText(QString::number(p.VGPdepth));
    Text22->setText(QString::number(p.InversionThreshold));
    // The box shows the segment as an edit leaves it.
    Text23->setText(platform::ToQString(vb::Format(p.InversionSegment, "0.0")));
    SSCheck15->setChecked(p.EffectiveSRHflag != 0);
    SSCheck18->setChecked(p.DesertMode != 0);
    // The numbers are indexes into SSCheck21 and must agree with the table in BuildAlgorithmTab: 3
    // is the box for a single level and 4 is Stull.
    for (auto [i, v] : {std::pair{0, p.PBLHolzworth}, std::pair{1, p.PBLHeffter}, std::pair{2, p.PBLQ},
                        std::pair{3, p.PBLOnlyOne}, std::pair{4, p.PBLStull}})
        SSCheck21[i]->setChecked(v != 0);
    Text29->setText(QString::number(p.PBLUpperLimit));
    Text7->setText(QString::number(p.DuctingThreshold));
    (p.SatVaporPres_s == "Ice" ? VaporOpt1 : VaporOpt2)->setChecked(true);
    (p.RHmethod == "Standard" ? cmdRHIopt1 : cmdRHIopt2)->setChecked(true);
    // The caption is decoded as UTF-8 because of the degree sign, which lies outside ASCII.
    Label43->setText(QString::fromUtf8("+\u00B0C/segment"));
}

// Arranges the storm frame for the current method and loads that method's own steering layer into
// Pgm.ShearSRLayerTop and ShearSRLayerBot. It starts from a common state with the layer and speed
// controls showing, and then hides what the method does not use. For a number other than 1 or 2
// neither button is checked and the layer is left as it stands.
void Config::LayOutStormMotion() {
    ProgramPreferences& p = Pgm;
    // Brings back what an earlier call may have hidden; without this, the layer boxes would stay
    // away after a switch from the universal wind to the traditional method.
    for (QWidget* w : {static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text20), static_cast<QWidget*>(Label13[0]),
                       static_cast<QWidget*>(Label13[1]), static_cast<QWidget*>(Label13[2]),
                       static_cast<QWidget*>(Text19), static_cast<QWidget*>(Label13[4])})
        w->setVisible(true);
    Label13[5]->setVisible(false);
    // No option for another number.
    for (QRadioButton* b : SSOption24) b->setAutoExclusive(false);
    // Exclusive buttons do not let the checked one be cleared by setChecked(false), so with
    // exclusivity on, a number that matches neither button would leave the old choice showing. It
    // is switched on again right after, for the user's clicks.
    SSOption24[0]->setChecked(p.StormMethod == 2);
    SSOption24[1]->setChecked(p.StormMethod == 1);
    for (QRadioButton* b : SSOption24) b->setAutoExclusive(true);
    if (p.StormMethod == 1) {
        // Replaces the layer in use with the one remembered for this method, so each method comes
        // back with its own depths. An edit survives this because the checks of the two boxes have
        // already copied it into the pair.
        p.ShearSRLayerTop = p.SRTopBunkers;
        p.ShearSRLayerBot = p.SRBotBunkers;
        SSCheck24->setVisible(true);
        SSCheck24->setChecked(p.BunkersUniversalWind != 0);
        const bool universal = p.BunkersUniversalWind != 0;
        // The universal wind finds its layer from the percentage, so "Use", the percentage box,
        // its caption and the note show only with it, and the controls of the fixed layer show
        // only without it. SSCheck24 itself stays visible in both cases, so the option can be
        // turned off again.
        for (QWidget* w : {static_cast<QWidget*>(Label13[6]), static_cast<QWidget*>(Text18),
                           static_cast<QWidget*>(Label13[3]), static_cast<QWidget*>(Label13[5])})
            w->setVisible(universal);
        for (QWidget* w : {static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text20), static_cast<QWidget*>(Label13[0]),
                           static_cast<QWidget*>(Label13[1]), static_cast<QWidget*>(Label13[2]),
                           static_cast<QWidget*>(Text19), static_cast<QWidget*>(Label13[4])})
            w->setVisible(!universal);
        if (universal) {
            Text18->setText(QString::number(p.PercentOption));
            Label13[3]->setText("% of the Most-Unstable CAPE EL (MUEL) height.");
            FocusHelp(Text18, "  65% is the default value.   Valid range is 30 - 90 degrees.");
        }
        // Method 1 has no speed factor. These two lines must follow the loop above, which has just
        // made both controls visible when the universal wind is off.
        Text19->setVisible(false);
        Label13[4]->setVisible(false);
    } else if (p.StormMethod == 2) {
        p.ShearSRLayerTop = p.SRTopTrad;
        p.ShearSRLayerBot = p.SRBotTrad;
        // Text18 and its caption may have been hidden by method 1 without the universal wind, and
        // the common start above does not cover them, so they are shown again here.
        Text18->setVisible(true);
        Label13[3]->setVisible(true);
        Text18->setText(platform::ToQString(Trimmed(p.ShearSRLayerDeg)));
        Text19->setText(platform::ToQString(Trimmed(p.ShearSRLayerPct)));
        Label13[3]->setText("degree angular deviation");
        FocusHelp(Text18, "  30 degrees is the traditional default value.   Valid range is 0 - 90 degrees.");
        Label13[6]->setVisible(false);
        SSCheck24->setVisible(false);
    }
    // Done after the branches, so that the boxes show the pair the method has just brought in and
    // not the layer of the method before.
    Text5->setText(QString::number(p.ShearSRLayerTop));
    Text20->setText(QString::number(p.ShearSRLayerBot));
}

// Reloads the window after a choice that changes which controls show or what they hold. The
// clicked slot must have stored its setting in Pgm before calling this, since the reload works
// from the stored options.
void Config::Refill() {
    // The refill keeps a pending change of the system configuration.
    const int16_t system = ConfigWin.SystemChanged;
    LoadOptions();
    ConfigWin.SystemChanged = system;
    // Set after LoadOptions so that the click that led here counts as a change, whatever the
    // reload has left in the mark.
    ConfigWin.Changed = -1;
}

}  // namespace velt
