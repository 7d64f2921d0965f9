/*
 * Lifts single parcels, a layer or a whole sounding from a three-tab window and redraws the
 * diagram with the result. Plot runs cmdPlot_Click, which calls the plot method of the open tab;
 * that method checks the entries, then either runs VeltCalc for one parcel or hands a LiftRequest
 * to RunLift. Inputs and results travel through program-wide state such as Pgm, Engine, Modes and
 * LiftWindow, so assignments made before a call are part of its input. Erase takes back what the
 * open tab has plotted. Form_Load keeps the parcel level index it finds, and Form_Unload puts it
 * back.
 */
#include "mainwindow/ui/MultiLifterWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "analysis/EngineState.h"
#include "analysis/ProfileLookups.h"
#include "analysis/SoundingLift.h"
#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisBox.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Graph.h"
#include "diagram/GreySounding.h"
#include "diagram/PlotLayers.h"
#include "diagram/StabilityBar.h"
#include "diagram/WindProfile.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/KeyMouse.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"

namespace velt {

namespace {

namespace st = platform::style;
// Window positions are stored in twips, 1440 to the inch, which makes 15 to a pixel at 96 dots per
// inch. A stored left of 1500 opens the window at pixel 100.
constexpr int kTwipsPerPixel = 15;
constexpr const char* kFormName = "MultiLifter";
constexpr long kLightRed = 12;
constexpr int16_t kGivenPressure = kGivenParcelPressure;

std::string Text(const QLineEdit* box) { return platform::FromQString(box->text()); }

// A colour of the 16-colour palette.
QColor Palette(long code) {
    // The colour value holds red in its lowest byte, then green, then blue, the reverse of the
    // usual RRGGBB notation. A value of 0x0080FF therefore gives red 255, green 128 and blue 0.
    const long rgb = platform::QBColor(static_cast<int>(code));
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void Pointer(bool busy) {
    platform::SetProgramPointer(busy ? platform::pointer::Hourglass : platform::pointer::Default);
}

// Hands back the same pointer with its own type, so a widget can be created, named and assigned to
// its member in one expression.
template <class T>
T* Named(T* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// The toolbar's lift trace: the parcel just analysed drawn and entered in the list of shown
// analyses (the toolbar's Lift switch off means a new trace is added).
void TraceParcel() {
    Display.LiftOn = 1;
    AppendAnalysis(2);
    Trace(1, Layout.DiagTop);
}

}  // namespace

// Builds the tabs and wires the signals; the values come later from Form_Load, which also replaces
// the placeholder texts of Label3 and Label4. The order of the addTab calls fixes the tab numbers
// 0, 1 and 2 that Plot, Erase, Help and the stored tab rely on.
MultiLifter::MultiLifter() : platform::Form(kFormName) {
    setWindowTitle("VELT Lifting Options . . .");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = Named(new QTabWidget(area), "SSTab1");

    auto* parcel = new QWidget();
    auto* p = new QGridLayout(parcel);
    SSOption1 = Named(new QRadioButton(" Default:", parcel), "SSOption1");
    SSOption2 = Named(new QRadioButton(" Specify pressure level (mb):", parcel), "SSOption2");
    Text1 = Named(new QLineEdit(parcel), "Text1");
    SSCheck1 = Named(new QCheckBox(" Display parameter listing on diagram.", parcel), "SSCheck1");
    SSCheck1->setToolTip("At upper-left portion of diagram");
    Label1 = Named(new QLabel("Note:  Up to 9 parcels can be displayed.", parcel), "Label1");
    p->addWidget(SSOption1, 0, 0, 1, 2);
    p->addWidget(SSOption2, 1, 0);
    p->addWidget(Text1, 1, 1);
    p->addWidget(SSCheck1, 2, 0, 1, 2);
    p->addWidget(Label1, 3, 0, 1, 2);
    SSTab1->addTab(parcel, "Lift Parcel");

    auto* layer = new QWidget();
    auto* l = new QVBoxLayout(layer);
    SSPanel1 = Named(new QFrame(layer), "SSPanel1");
    auto* row = new QHBoxLayout(SSPanel1);
    Label6 = Named(new QLabel("Lift Layer:", SSPanel1), "Label6");
    Text3 = Named(new QLineEdit(SSPanel1), "Text3");
    Label7 = Named(new QLabel("-", SSPanel1), "Label7");
    Text4 = Named(new QLineEdit(SSPanel1), "Text4");
    Label5 = Named(new QLabel("mb/hPa", SSPanel1), "Label5");
    Label8 = Named(new QLabel("by", SSPanel1), "Label8");
    Text5 = Named(new QLineEdit(SSPanel1), "Text5");
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, Text3, Label7, Text4, Label5, Label8, Text5})
        row->addWidget(w);
    SSCheck5 = Named(new QCheckBox(" Animate lifting process", layer), "SSCheck5");
    SSCheck5->setToolTip("Sequenced every 1 mb (hPa)");
    SSCheck6 = Named(new QCheckBox(" Display original sounding", layer), "SSCheck6");
    SSCheck6->setToolTip("Plotted in a grey color");
    Label4 = Named(new QLabel("Label4", layer), "Label4");
    for (QWidget* w : std::initializer_list<QWidget*>{SSPanel1, SSCheck5, SSCheck6, Label4}) l->addWidget(w);
    SSTab1->addTab(layer, "Lift Layer");

    auto* sounding = new QWidget();
    auto* s = new QGridLayout(sounding);
    Text2 = Named(new QLineEdit(sounding), "Text2");
    Label2 = Named(new QLabel("mb/hPa", sounding), "Label2");
    Label3 = Named(new QLabel("Label3", sounding), "Label3");
    SSCheck2 = Named(new QCheckBox(" Display original sounding", sounding), "SSCheck2");
    SSCheck2->setToolTip("Plotted in a grey color");
    SSCheck3 = Named(new QCheckBox(" Animate lifting process", sounding), "SSCheck3");
    SSCheck3->setToolTip("Sequenced every 1 mb (hPa)");
    SSCheck4 = Named(new QCheckBox(" Allow atmospheric compression ON", sounding), "SSCheck4");
    SSCheck4->setToolTip("Both temperatures and winds");
    s->addWidget(Label3, 0, 0, 1, 2);
    s->addWidget(Text2, 1, 0);
    s->addWidget(Label2, 1, 1);
    s->addWidget(SSCheck2, 2, 0, 1, 2);
    s->addWidget(SSCheck3, 3, 0, 1, 2);
    s->addWidget(SSCheck4, 4, 0, 1, 2);
    SSTab1->addTab(sounding, "Lift Sounding");

    auto* buttons = new QHBoxLayout();
    cmdPlot = Named(new QPushButton("Plot", area), "cmdPlot");
    SSCommand1 = Named(new QPushButton("Exit", area), "SSCommand1");
    SSCommand2 = Named(new QPushButton("Erase", area), "SSCommand2");
    SSCommand3 = Named(new QPushButton("Help", area), "SSCommand3");
    SSCommand4 = Named(new QPushButton("Video", area), "SSCommand4");
    for (QPushButton* b : {cmdPlot, SSCommand1, SSCommand2, SSCommand3, SSCommand4}) buttons->addWidget(b);
    column->addWidget(SSTab1);
    column->addLayout(buttons);
    setCentralWidget(area);

    // A ticked box is stored as -1 and a cleared one as 0. The clicked signal comes from the user
    // and not from setChecked, so Form_Load can set the boxes without writing the settings back.
    auto flag = [this](QCheckBox* box, int16_t* target) {
        connect(box, &QCheckBox::clicked, this, [target](bool on) { *target = on ? -1 : 0; });
    };
    flag(SSCheck1, &Sys.MultiLifterListing);
    flag(SSCheck2, &Sys.MultiLifterOriginal);
    flag(SSCheck3, &Sys.MultiLifterAnimate);
    flag(SSCheck4, &Sys.MultiLifterCompression);
    flag(SSCheck5, &Sys.MultiLifterAnimate2);
    flag(SSCheck6, &Sys.MultiLifterOriginal2);
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption1_Click(); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption2_Click(); });
    connect(cmdPlot, &QPushButton::clicked, this, [this] { cmdPlot_Click(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        // Cleared before the unload, so the next Form_Load starts with empty boxes instead of
        // refilling the entries of the last lift.
        LiftWindow.LiftReopen = 0;
        Unload(platform::unloadmode::FormCode);
    });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Erase(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] {
        // Indexed by tab number, so the entries must stay in the order of the tabs: the layer tab,
        // number 1, opens topic 1930.
        static const int topics[] = {1600, 1930, 1610};
        ShowHelp(topics[SSTab1->currentIndex()]);
    });
    // Only a web address of the maker's page is opened (the service refuses other schemes).
    connect(SSCommand4, &QPushButton::clicked, this, [] {
        platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + "ParcelLiftingOptions.mp4");
    });
    for (QWidget* w : std::initializer_list<QWidget*>{SSOption1, Text1, Text2, Text3, Text4, Text5})
        w->installEventFilter(this);
}

// Watches the boxes registered at the end of the constructor. Focus events change the hint in
// Label4 and are then passed on to the base class; an Enter that starts a plot is consumed.
bool MultiLifter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == Text3 || watched == Text4) Label4->setText("Only for layers between the surface and 300 mb.");
        if (watched == Text5) Label4->setText("Enter a negative value to descend (lower) the sounding layer.");
    }
    // Enter plots from the parcel option and the parcel and sounding boxes, not the layer boxes.
    if (event->type() == QEvent::KeyPress && (watched == SSOption1 || watched == Text1 || watched == Text2)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cmdPlot_Click();
            // Returning true stops the key here, so the box or option does not handle the same
            // Enter as well.
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void MultiLifter::Form_Load() {
    WHATFORM(kFormName);
    // The clamp guards against a stored number without a tab: 5 opens tab 2, and -1 opens tab 0.
    SSTab1->setCurrentIndex(std::clamp<int>(Sys.MultiLifterTab, 0, 2));
    move(Sys.MultiLifterLeft / kTwipsPerPixel, Sys.MultiLifterTop / kTwipsPerPixel);
    // Taken before a parcel is plotted, since EraseParcels and Form_Unload write this value back
    // to the engine.
    SavedLPLlevel = Engine.LPLindex;
    ParcelRows.fill({});
    // A given-pressure mode left from an earlier use is not a default. It is replaced by the mode
    // kept in LPLsaved before DefaultLPL is taken from it.
    if (Pgm.LPLmode == kGivenPressure) Pgm.LPLmode = LiftWindow.LPLsaved;
    DefaultLPL = Pgm.LPLmode;
    LiftWindow.LPLsaved = Pgm.LPLmode;
    const std::string& units = Pgm.PressureUnits_s;
    // Str puts a blank before a number that is not negative, and substr(1) drops it: a mean layer
    // of 50 reads "Mean Lower 50 mb" and not "Mean Lower  50 mb".
    std::string mode = Pgm.LPLmode == 1   ? "Surface"
                       : Pgm.LPLmode == 2 ? "Best Level"
                                          : "Mean Lower " + vb::Str(Pgm.CCLMeanLayer).substr(1) + " " + units;
    const long level = static_cast<long>(SavedLPLlevel);
    // The index is held as a float and the cast drops its fraction, so 3.7 reads level 3. An index
    // below 0 or above PresLvl falls back to level 1.
    const float pressure = level >= 0 && level <= Snd.PresLvl ? Snd.PRS(level) : Snd.PRS(1);
    SSOption1->setText(platform::ToQString(" Default:  " + mode + ": " + vb::Str(vb::CInt(pressure)) + " " + units));
    SSOption2->setText(platform::ToQString(" Specify pressure level (" + units + "):"));
    SSOption1->setChecked(true);
    // Called directly because setChecked does not emit clicked; without it LPLchoice, the mode and
    // the state of Text1 would not follow the option.
    SSOption1_Click();
    SSCommand2->setEnabled(false);
    SSCheck1->setChecked(Sys.MultiLifterListing != 0);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5}) box->clear();
    Label5->setText(platform::ToQString(units));
    Label2->setText(platform::ToQString(units));
    SSCheck5->setChecked(Sys.MultiLifterAnimate2 != 0);
    SSCheck6->setChecked(Sys.MultiLifterOriginal2 != 0);
    Label4->setText("Only use integer values during data entry.");
    // Compression starts switched on at each load, whatever was set before, while the other
    // options come back as they were stored.
    Sys.MultiLifterCompression = -1;
    SSCheck2->setChecked(Sys.MultiLifterOriginal != 0);
    SSCheck3->setChecked(Sys.MultiLifterAnimate != 0);
    SSCheck4->setChecked(true);
    // Two sentences on two lines: a label breaks its text at a line feed.
    Label3->setText("Enter pressure increment to lift the current sounding.\nEnter a negative value to descend (lower) "
                    "the sounding.");
    // LiftReopen is 1 after a layer plot and 2 after a whole-sounding plot. The entries of that
    // plot are shown again, with Erase on and Plot off, so the lift is taken back before the next
    // one.
    if (LiftWindow.LiftReopen == 1 || LiftWindow.LiftReopen == 2) {
        SSCommand2->setEnabled(true);
        cmdPlot->setEnabled(false);
        if (LiftWindow.LiftReopen == 1) {
            Text3->setText(platform::ToQString(LiftWindow.LiftEntry1_s));
            Text4->setText(platform::ToQString(LiftWindow.LiftEntry2_s));
            Text5->setText(platform::ToQString(LiftWindow.LiftEntry3_s));
        } else {
            Text2->setText(platform::ToQString(LiftWindow.LiftEntry1_s));
        }
    }
    LiftWindow.LiftReopen = 0;
    // A top edge above the screen would put the title bar out of reach. The division is in whole
    // numbers, 10 / 15 = 0, so the window moves to the very top.
    if (y() < 0) move(x(), 10 / kTwipsPerPixel);
    cmdPlot->setFocus();
}

void MultiLifter::Form_Unload(int& /*Cancel*/) {
    Sys.MultiLifterTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    Sys.MultiLifterLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
    Sys.MultiLifterTab = static_cast<int16_t>(SSTab1->currentIndex());
    // Pgm.LPLmode is not put back here; a given-pressure mode left in it is dealt with by the next
    // Form_Load.
    Engine.LPLindex = SavedLPLlevel;
}

void MultiLifter::SSOption1_Click() {
    LPLchoice = 1;
    Pgm.LPLmode = DefaultLPL;
    Text1->setEnabled(false);
}

void MultiLifter::SSOption2_Click() {
    LPLchoice = 2;
    Pgm.LPLmode = kGivenPressure;
    // The box must be enabled first, because a disabled widget does not accept the focus.
    Text1->setEnabled(true);
    Text1->setFocus();
}

// Takes the hourglass away before the message box waits for the user. It returns nothing, which
// lets the callers leave with "return Refuse(...)" in one statement.
void MultiLifter::Refuse(const std::string& text, const std::string& title, QLineEdit* focus) {
    Pointer(false);
    platform::CurrentPrompts().MsgBox(text, st::OKOnly, title);
    if (focus) focus->setFocus();
}

void MultiLifter::cmdPlot_Click() {
    Pointer(true);
    // A vb::RuntimeError from whatever depth of the three plot paths ends here as one message,
    // with the pointer set back before the box opens.
    try {
        switch (SSTab1->currentIndex()) {
            case 0: PlotParcel(); break;
            case 1: PlotLayer(); break;
            default: PlotWholeSounding(); break;
        }
    } catch (const vb::RuntimeError&) {
        Pointer(false);
        platform::CurrentPrompts().MsgBox("All values must be integers.", st::OKOnly + st::Exclamation,
                                          "Lift value error");
    }
    Pointer(false);
}

void MultiLifter::PlotWholeSounding() {
    MainWin.SoundingAltered = -1;
    LiftWindow.LiftReopen = 2;
    LiftWindow.LiftEntry1_s = Text(Text2);
    // Val reads an empty box or plain letters as 0, so these are refused together with a typed 0.
    // A negative number passes and lowers the sounding.
    if (vb::Val(Text(Text2)) == 0) return Refuse("You forgot to enter a pressure value.", "Sorry", Text2);
    // A lift still in place is taken back first, so a second increment is not stacked on the
    // first.
    if (Modes.LiftedSoundingFlag == -1) Erase();
    LiftSounding();
}

void MultiLifter::PlotLayer() {
    MainWin.SoundingAltered = -1;
    LiftWindow.LiftReopen = 1;
    LiftWindow.LiftEntry1_s = Text(Text3);
    LiftWindow.LiftEntry2_s = Text(Text4);
    LiftWindow.LiftEntry3_s = Text(Text5);
    // An empty message means that the entries are accepted. Otherwise the check also names the box
    // to correct, and a name other than Text3 or Text4 leads to Text5.
    const LayerLiftCheck check = CheckLayerLift(Text(Text3), Text(Text4), Text(Text5), Pgm.PressureUnits_s);
    if (!check.message.empty()) {
        QLineEdit* focus = check.focus == "Text3" ? Text3 : check.focus == "Text4" ? Text4 : Text5;
        return Refuse(check.message, "Sorry", focus);
    }
    // Lift reads the bounds from these members, so they must be set before LiftSoundingLayer is
    // called.
    LayerBottom = check.bottom;
    LayerTop = check.top;
    if (Modes.LiftedSoundingFlag == -1) Erase();
    LiftSoundingLayer();
}

void MultiLifter::PlotParcel() {
    if (LPLchoice == 1) Pgm.LPLmode = DefaultLPL;
    if (LPLchoice == 2) Pgm.LPLmode = kGivenPressure;
    if (Pgm.LPLmode == kGivenPressure) {
        const double P = vb::Val(Text(Text1));
        // Pressure falls with height, so level 1 is the upper limit and the last level the lower
        // one. The lower limit itself is refused: with levels from 1000 to 100, an entry of 1000
        // passes, while 100 and 1001 do not. An empty box counts as 0 and is refused too.
        if (P > Snd.PRS(1) || P <= Snd.PRS(Snd.PresLvl))
            return Refuse("Pressure value is out of range.", "Please try again", Text1);
        Engine.LiftPrs = static_cast<float>(P);
        if (static_cast<float>(GetTEMP(Engine.LiftPrs, quantity::DewPoint, 0)) == kMissingDewPoint)
            return Refuse("Dewpoint data does not exist for this level.", "Please try again", Text1);
    }
    Pointer(true);
    Engine.RecalcMode = 10;
    // ParcelPass is set just for the length of this calculation and cleared straight after, so
    // later VeltCalc calls run as ordinary ones. EraseParcels brackets its call in the same way.
    Engine.ParcelPass = -1;
    VeltCalc(0);
    Engine.ParcelPass = 0;
    TraceParcel();
    ThermoData("");
    const AnalysisResults& a = Analysis;
    ParcelRows[0] = kParcelHeading;
    // Raised before it is used as an index, because row 0 holds the heading: the first parcel goes
    // to row 1.
    LiftWindow.LiftCount = static_cast<int16_t>(LiftWindow.LiftCount + 1);
    const double el = Pgm.CAPEBaseLevel_s == "LFC" ? a.ELhgt : a.cclELhgt;
    ParcelRows[LiftWindow.LiftCount] = ParcelRow(a.ParcelOriginPrs, a.CAPEplus, a.CINval, a.VGP, a.EHI, el, a.BRN);
    MainView.Menus.Enable("mnuRefreshed", true);
    // Enable changes the menu state, and Apply is the hook that follows it up. The hook may be
    // unset, hence the test.
    if (MainView.Apply) MainView.Apply();
    Display.LiftOn = 0;
    SSCommand2->setEnabled(true);
    // The button text and the red note tell the user that the limit is reached; EraseParcels sets
    // both back.
    if (LiftWindow.LiftCount >= kMaxLiftParcels) {
        cmdPlot->setEnabled(false);
        cmdPlot->setText("Max Limit");
        QPalette pal = Label1->palette();
        pal.setColor(QPalette::WindowText, Palette(kLightRed));
        Label1->setPalette(pal);
    }
    if (Sys.MultiLifterListing == -1) DrawListing();
    Pointer(false);
}

// Writes the whole list again from the top after each parcel. The heading stands at DiagTop + 50,
// the dashes at + 150 and parcel i at 150 + 100 * i, so the first is at + 250 and the second at +
// 350.
void MultiLifter::DrawListing() {
    TransN();
    const long colour = Pgm.ScreenColor == 15 ? 1 : 11;
    double y = Layout.DiagTop - 50;
    const double x = Layout.DiagLeft + 25;
    for (int i = 0; i <= LiftWindow.LiftCount; ++i) {
        y += 100;
        Prints(x, y, ParcelRows[i], colour);
        if (i == 0) {
            y += 100;
            Prints(x, y, std::string(41, '-'), colour);
        }
    }
}

// What is erased depends on the open tab: the parcels on tab 0, the lifted layer or sounding on
// the others, and there just when LiftedSoundingFlag says that a lift is in place.
void MultiLifter::Erase() {
    Pointer(true);
    LiftWindow.LiftReopen = 0;
    if (SSTab1->currentIndex() == 0) {
        EraseParcels();
    } else if (Modes.LiftedSoundingFlag == -1) {
        RestoreCommand();
    }
    cmdPlot->setEnabled(true);
    SSCommand2->setEnabled(false);
    Pointer(false);
}

// Works back from the newest parcel to the first. With three parcels, RemoveData gets "exit"
// twice; at the last one the default parcel is calculated again before the final removal. The
// saved index and default mode must be set before that VeltCalc, or it would run with those of the
// last plot. With no parcels the loop is skipped and just the window is reset.
void MultiLifter::EraseParcels() {
    Engine.LPLindex = SavedLPLlevel;
    for (int n = LiftWindow.LiftCount; n >= 1; --n) {
        if (n > 1) {
            RemoveData(2, "exit");
            continue;
        }
        Pgm.LPLmode = DefaultLPL;
        ToolReplay.Replay = 0;
        Engine.RecalcMode = 10;
        Engine.ParcelPass = -1;
        VeltCalc(0);
        Engine.ParcelPass = 0;
        // The last trace goes and the analyses still shown are drawn again.
        Display.LiftOn = 0;
        RemoveData(2, "");
    }
    MainWin.SoundingAltered = 0;
    LiftWindow.LiftCount = 0;
    cmdPlot->setText("Plot");
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Palette(0));
    Label1->setPalette(pal);
    SSOption1->setChecked(true);
    SSOption1_Click();
}

void MultiLifter::LiftSoundingLayer() { Lift(true); }
void MultiLifter::LiftSounding() { Lift(false); }

// Runs both kinds of lift; layer chooses the input box and the pair of animate and original
// options. The steps must keep their order: store and draw the sounding as it was, run the lift,
// then redraw and recalculate from the lifted levels.
void MultiLifter::Lift(bool layer) {
    const bool animate = (layer ? Sys.MultiLifterAnimate2 : Sys.MultiLifterAnimate) != 0;
    const bool original = (layer ? Sys.MultiLifterOriginal2 : Sys.MultiLifterOriginal) != 0;
    Modes.LiftedSoundingFlag = 0;
    MainWin.LayerLifted = 0;
    velt::Load.FileFormat = "RAW";
    Snd.PresLvlX = 0;
    Snd.HT.redimPreserve(0);
    // Clears the view of the diagram while the steps are animated; show() near the end brings the
    // window back.
    if (animate) hide();
    // The Events callback below lets the program handle user input in the middle of the lift.
    // These two flags mark that time for other code and are cleared after the final drawing.
    LiftWindow.LiftRunning = -1;
    Readout.LiftBusy = -1;
    LiftRequest q;
    // The entry is made a whole number, as the lift goes in steps of 1 mb: 25.4 becomes 25. The
    // sign is kept, and a negative increment lowers the air.
    q.increment = vb::CInt(vb::Val(Text(layer ? Text5 : Text2)));
    q.layer = layer;
    // For a whole sounding the bounds are whatever the last layer plot left, or 0, and layer =
    // false marks the request as one without bounds.
    q.layerBottom = LayerBottom;
    q.layerTop = LayerTop;
    // This applies to a layer lift as well, although its check box stands on the sounding tab.
    q.compression = Sys.MultiLifterCompression != 0;
    Display.BosX = 0;
    // Must come before RunLift changes the levels, because the grey curve drawn after the lift
    // shows the sounding from before it.
    StoreGreySounding();
    Graph("");
    if (original) PlotSounding(Draw.ShadeColor, 0, "NO", 0, 0);
    Modes.LiftedSoundingFlag = -1;
    MainWin.LayerLifted = -1;

    LiftDrawing drawing;
    drawing.animate = animate;
    // Captures layer by value, so the callback does not depend on the local variable. In a
    // whole-sounding lift the main window is brought to the front after each plotted step.
    drawing.Plot = [layer](long colour) {
        PlotSounding(colour, 0, "NO", 0, 0);
        if (!layer && MainView.ShowAndFocus) MainView.ShowAndFocus();
    };
    drawing.Events = [] { QApplication::processEvents(); };
    drawing.Halted = [](const std::string& text, const std::string& title) {
        platform::CurrentPrompts().MsgBox(text, st::OKOnly + st::Information, title);
    };
    RunLift(q, drawing);

    // Starts from a fresh diagram, which removes the curves of the single steps. The grey original
    // is drawn first so that the lifted sounding lies on top of it where they cross.
    Graph("");
    if (original) PlotGreySounding(7);
    PlotSounding(kLightRed, 0, "NO", 0, 0);
    VeltCalc(0);
    ThermoData("");
    PlotWinds(Draw.ForeColorNum, 0);
    if (Cfg.StabilityBars != 0) StabilityBar4();
    if (Pgm.EffectiveSRHflag == -1)
        Lines(Layout.DiagLeft, Layout.DiagBottom + 150, Layout.DiagLeft + 5000, Layout.DiagBottom + 250,
              Draw.BackColorNum, 2);
    Display.BosX = 0;
    Tool.RebuildOnActivate = -1;
    LiftWindow.LiftRunning = 0;
    Readout.LiftBusy = 0;
    std::string name = kLiftedSoundingFile;
    SaveRAWquick(name);
    LoadOld();
    SSCommand2->setEnabled(true);
    show();
    Pointer(false);
}

// The same name keys the form registry and the dialog table, so the entry in CommandWindows finds
// the form that was registered here.
void InstallMultiLifter() {
    platform::Forms::Register<MultiLifter>(kFormName);
    CommandWindows.Dialogs[kFormName] = [] { platform::Forms::Show(kFormName, true); };
}

}  // namespace velt
