/*
 * Runs the dialog that sets how one analyzed parameter is drawn: contour interval, line style,
 * thickness, colour, units and gradient. The caller's IntervalDialogWords come in through
 * PendingWords; Form_Load copies them into members and arranges the controls for the parameter's
 * name. OK copies the line values and the interval back, and Cancel writes the values held at
 * opening. Many unit and option controls write straight to global settings such as XStore as they
 * are clicked. Form_Load sets Screen.ws to 1 while the dialog is open, and Form_Unload, or else
 * the destructor, puts the earlier value back.
 */
#include "xsection/ui/IntervalSetForm.h"

#include <QStyle>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/DiagnosticLog.h"
#include "core/Hooks.h"
#include "core/settings/HodographSettings.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ToolCommands.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "analysis/ShearWind.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/Gradients.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionMenus.h"
#include "core/settings/SnrValue.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace {

constexpr double kTwips = platform::ImageSurface::kTwipsPerPixel;
// Adding 0.5 before the truncating cast rounds zero and positive measures to the nearest pixel, so
// 2.4 pixels give 2 and 2.5 give 3.
int Px(double twips) { return static_cast<int>(twips / kTwips + 0.5); }

// Position and size are in twips relative to the widget's parent, so a control inside a frame is
// measured from that frame's corner. Returning the widget lets the constructor create, name, place
// and store it in one statement.
template <class W>
W* Place(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
    return w;
}

// Compares whole names, case included; Has and Begins below serve names that carry extra text.
bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
// Searching backwards from position 0 can match only at the start of the text, so the rest of a
// long name is not scanned.
bool Begins(const std::string& s, const char* part) { return s.rfind(part, 0) == 0; }

// Gives an empty text when the array is not allocated or ends before k, which spares the callers a
// bounds check. An empty answer must not count as a match, hence the test for a non-empty name in
// IntervalListOf.
std::string UserName(int k) {
    return XData.ExtraName.allocated() && k <= XData.ExtraName.ubound() ? XData.ExtraName(k) : std::string();
}

// The three interval lists.
std::vector<std::string> WholeList() {
    std::vector<std::string> v;
    for (int k = 1; k <= 10; ++k) v.push_back(std::to_string(k));
    for (const char* s : {"15", "20", "25", "30", "40", "50", "60", "75", "100"}) v.push_back(s);
    return v;
}
// Gives .1 to .9, then 1 to 10, then six wider steps, 25 entries in all. FineWideList and FineList
// build on it, so a change here alters those two as well.
std::vector<std::string> Tenths() {
    std::vector<std::string> v;
    for (int k = 1; k <= 9; ++k) v.push_back("." + std::to_string(k));
    for (int k = 1; k <= 10; ++k) v.push_back(std::to_string(k));
    for (const char* s : {"15", "20", "25", "30", "40", "50"}) v.push_back(s);
    return v;
}
// Puts four finer steps before the 25 of Tenths and three wide ones after them, 32 entries from
// .001 to 500.
std::vector<std::string> FineWideList() {
    std::vector<std::string> v{".001", ".005", ".01", ".05"};
    for (const std::string& s : Tenths()) v.push_back(s);
    for (const char* s : {"100", "250", "500"}) v.push_back(s);
    return v;
}
std::vector<std::string> FineList() {
    std::vector<std::string> v{".01", ".05"};
    for (const std::string& s : Tenths()) v.push_back(s);
    return v;
}

// The tests run in order and the first match wins: a user parameter named exactly "Temperature"
// gets the whole-number list, because the user names are compared later. "Potential Vorticity
// Units" passes the first two tests and gets FineList through the word "Vorticity". A name that
// matches nothing gets an empty list, and the box then offers just the current interval, which can
// still be typed over.
std::vector<std::string> IntervalListOf(const std::string& a) {
    if (OneOf(a, {"Dewpoint", "Temperature", "Potential Temperature", "Virtual Potential Temperature",
                  "Equivalent Potential Temperature", "Equivalent Potential Temperature wrt Ice", "Virtual Temperature",
                  "Wet-Bulb Temperature", "Dewpoint Depression", "Refractivity", "D-Value", "Wind Speed", "Cross-Wind",
                  "U-Component", "V-Component", "Wind Shear"}) ||
        Begins(a, "Potential Instability") || Begins(a, "Relative Humidity"))
        return WholeList();
    const bool user = !a.empty() && (a == UserName(1) || a == UserName(2) || a == UserName(3));
    if (OneOf(a, {"Liquid Water Content", "Precipitable Water", "Density", "Ozone", "Omega", "Richardson Number",
                  "Liquid Water", "Absolute Humidity", "Vapor Density"}) ||
        user || Has(a, "Cloud Water") || Has(a, "CAPE"))
        return FineWideList();
    if (OneOf(a, {"Mixing Ratio", "Thermal Index", "Backscatter", "W-Component"}) || Has(a, "Vorticity"))
        return FineList();
    return {};
}

// The leading number of a text, as Val reads it (0 without one).
double Leading(const QString& t) { return vb::Val(t.toStdString()); }

// A whole number at the start of the text, or nothing.
bool LeadingNumber(const QString& t, double& v) {
    // Only the first character after trimming decides whether there is a number, so "12 kts" gives
    // 12 and "abc" is refused with v left as it was. The cast to unsigned char is needed because
    // isdigit is undefined for negative char values.
    const std::string s = vb::Trim(t.toStdString());
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.' || s[0] == '-' || s[0] == '+'))
        return false;
    v = vb::Val(s);
    return true;
}

// The words of the opening under way, for the window's Load.
IntervalDialogWords* PendingWords = nullptr;

// Wraps the button handlers so that a vb::RuntimeError ends in Errors() and does not travel out
// through Qt's signal dispatch, which does not support exceptions passing through it. Other
// exception types are not caught here.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

}  // namespace

// Every control is created here once, at its design position; Form_Load later shows, hides and
// moves them to suit the parameter. The check boxes and radio buttons are connected through
// clicked, which setChecked does not emit, so loading their state does not run the handlers. The
// combo boxes and the Max and Min boxes use text signals, which do fire when code fills them, and
// Form_Load and FillIntervalList have to allow for that.
IntervalSetForm::IntervalSetForm() : platform::Form(kIntervalSetForm) {
    setWindowTitle("Cross-Section Data Analyses Interval Selector . . .");
    QWidget* area = new QWidget(this);
    setCentralWidget(area);
    Label1 = Place(new QLabel("Interval:", area), "Label1", 120, 240, 735, 255);
    Combo1 = Place(new QComboBox(area), "Combo1", 960, 200, 795, 315);
    Combo1->setEditable(true);
    Label2 = Place(new QLabel(area), "Label2", 1800, 240, 1335, 255);
    Command1 = Place(new QPushButton("OK", area), "Command1", 3240, 175, 735, 375);
    Command2 = Place(new QPushButton("Cancel", area), "Command2", 4080, 175, 855, 375);
    Frame1 = Place(new QFrame(area), "Frame1", 120, 600, 2175, 735);
    Label4 = Place(new QLabel("Directional component:", Frame1), "Label4", 0, 180, 1200, 255);
    Combo2 = Place(new QComboBox(Frame1), "Combo2", 1200, 240, 735, 315);
    Combo2->setEditable(true);
    Label3 = Place(new QLabel("Line Example", area), "Label3", 3000, 720, 1200, 255);
    Picture1 = Place(new QLabel(area), "Picture1", 2400, 960, 2415, 255);
    SSCheck1 = Place(new QCheckBox(" Draw a THICKer line for lines of zero value.", area), "SSCheck1", 120, 1320, 4935, 255);
    SSCheck2 = Place(new QCheckBox(" Plot a dot at the base of sounding line to indicate cloud potential.", area),
                     "SSCheck2", 120, 1440, 4935, 375);
    SSCheck2->setToolTip("Convective cloud formation potential exists when surface temp is >= Tc (critical temp).");
    Command3 = Place(new QPushButton("Change Line Color", area), "Command3", 120, 1800, 1815, 375);
    Command4 = Place(new QPushButton("Change Line Style && Thickness", area), "Command4", 2160, 1800, 2655, 375);
    SSFrame1 = Place(new QGroupBox("Line Style", area), "SSFrame1", 120, 2400, 2295, 1095);
    SSFrame2 = Place(new QGroupBox("Line Thickness", area), "SSFrame2", 2520, 2400, 6135, 1095);
    static const char* kOptionNames[17] = {"",          "SSOption1",  "SSOption2",  "SSOption3",  "SSOption4",  "SSOption5",
                                           "SSOption6", "SSOption7",  "SSOption8",  "SSOption9",  "SSOption10", "SSOption11",
                                           "SSOption12", "SSOption13", "SSOption14", "SSOption15", "SSOption16"};
    // Radio buttons with the same parent exclude each other, so the frame a button is created in
    // decides its group. Options 1 to 3 are the line styles solid, dash and dot.
    for (int k = 1; k <= 3; ++k)
        SSOption[size_t(k)] = Place(new QRadioButton(SSFrame1), kOptionNames[k], 360, 240 * k, 1800, 255);
    // Options 4 to 6 stand for thickness 1 to 3 on rows 1 to 3; option 5, for example, sits at 240
    // * 2 = 480 twips and sets thickness 2.
    for (int k = 4; k <= 6; ++k)
        SSOption[size_t(k)] = Place(new QRadioButton(SSFrame2), kOptionNames[k], 360, 240 * (k - 3), 1800, 255);
    // Stands for thickness 0, the black contours. It has SSFrame2 as its parent so that choosing
    // it clears options 4 to 6. Its left edge at 2520 twips lies outside the frame when Form_Load
    // narrows that to 2415, which takes this choice and its two notes out of view.
    SSOption[11] = Place(new QRadioButton(SSFrame2), kOptionNames[11], 2520, 240, 400, 255);
    Label9 = Place(new QLabel("Black contours with embedded labels.", SSFrame2), "Label9", 3000, 480, 3000, 255);
    Label10 = Place(new QLabel("Line Styles and Colors are not options.", SSFrame2), "Label10", 3000, 720, 3000, 255);
    Line1 = Place(new QFrame(area), "Line1", 5280, 120, 15, 2040);
    Line1->setFrameShape(QFrame::VLine);
    Label6 = Place(new QLabel("First parameter analyzed will be painted with the gradient pattern shown below.", area),
                   "Label6", 5640, 120, 3015, 495);
    Label6->setWordWrap(true);
    // The captions as their texts need: the label above the gradient is as high as its lines.
    for (QLabel* l : {Label9, Label10}) l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    // The caption is measured with a single ampersand because the "&&" in the button's text is
    // displayed as one.
    Command4->resize(std::max(Command4->width(), Command4->fontMetrics().horizontalAdvance("Change Line Style & Thickness") +
                                                     2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8),
                     Command4->height());
    // A word-wrapped label needs more height the narrower it is, so the height is asked for at the
    // width already set.
    Label6->resize(Label6->width(), std::max(Label6->height(), Label6->heightForWidth(Label6->width())));
    Picture2 = Place(new QLabel(area), "Picture2", 5640, 840, 3015, 285);
    Label7 = Place(new QLabel("Gradient: ", area), "Label7", 5760, 1320, 2775, 255);
    Command5 = Place(new QPushButton("Change Gradient", area), "Command5", 6240, 1800, 1815, 375);
    // Out of view in the layout (seen in the wide, tall window).
    Command6 = Place(new QPushButton("Configure Data", area), "Command6", 6840, 3720, 1815, 375);
    Label12 = Place(new QLabel("Config Info", area), "Label12", 6840, 4080, 1935, 255);
    SSCheck3 = Place(new QCheckBox(" Limit values to 0-3 PVU", area), "SSCheck3", 5640, 4440, 2535, 255);
    SSCheck3->setToolTip("Better highlights tropopause region");
    SSCheck4 = Place(new QCheckBox("Magnify negative values.", area), "SSCheck4", 5640, 4800, 2535, 255);
    SSCheck4->setToolTip("Augments negative TI values by 10%");
    SSFrame3 = Place(new QGroupBox("Ozone units", area), "SSFrame3", 2280, 4080, 1335, 1215);
    // Options 7, 8 and 12 share SSFrame3 and therefore exclude each other, although their numbers
    // are not consecutive.
    SSOption[7] = Place(new QRadioButton("nbar", SSFrame3), "SSOption7", 240, 360, 900, 255);
    SSOption[7]->setToolTip("nanobar");
    SSOption[8] = Place(new QRadioButton("mPa", SSFrame3), "SSOption8", 240, 600, 900, 255);
    SSOption[8]->setToolTip("milliPascales");
    SSOption[12] = Place(new QRadioButton("ppb", SSFrame3), "SSOption12", 240, 840, 900, 255);
    SSOption[12]->setToolTip("parts per billion");
    SSFrame5 = Place(new QGroupBox("Units", area), "SSFrame5", 3720, 3720, 1695, 615);
    SSOption[13] = Place(new QRadioButton("kts", SSFrame5), "SSOption13", 120, 280, 700, 255);
    SSOption[13]->setToolTip("knots");
    SSOption[14] = Place(new QRadioButton("m/s", SSFrame5), "SSOption14", 840, 280, 700, 255);
    SSOption[14]->setToolTip("meters/second");
    SSFrame6 = Place(new QGroupBox("Units", area), "SSFrame6", 3720, 4440, 1695, 615);
    SSOption[15] = Place(new QRadioButton(" N", SSFrame6), "SSOption15", 120, 280, 700, 255);
    SSOption[16] = Place(new QRadioButton(" K", SSFrame6), "SSOption16", 840, 280, 700, 255);
    SSFrame4 = Place(new QGroupBox("Shear depth", area), "SSFrame4", 240, 3840, 1935, 1455);
    Text1 = Place(new QLineEdit("1000", SSFrame4), "Text1", 600, 360, 615, 315);
    Text1->setToolTip("Wind shear interval");
    SSOption[9] = Place(new QRadioButton("feet", SSFrame4), "SSOption9", 240, 720, 700, 255);
    SSOption[10] = Place(new QRadioButton("meters", SSFrame4), "SSOption10", 960, 720, 900, 255);
    Label5 = Place(new QLabel("Range: 100 to 1000", SSFrame4), "Label5", 120, 1080, 1700, 255);
    SSFrame7 = Place(new QFrame(area), "SSFrame7", 240, 5520, 1935, 1335);
    SSCheck5 = Place(new QCheckBox(" Autoscale", SSFrame7), "SSCheck5", 240, 240, 1500, 255);
    SSCheck5->setToolTip("Uncheck to manually set diagram range");
    Label13Max = Place(new QLabel("Max:", SSFrame7), "Label13(0)", 240, 600, 600, 255);
    Text2Max = Place(new QLineEdit(SSFrame7), "Text2(0)", 840, 600, 900, 315);
    Label13Min = Place(new QLabel("Min:", SSFrame7), "Label13(1)", 240, 940, 600, 255);
    Text2Min = Place(new QLineEdit(SSFrame7), "Text2(1)", 840, 940, 900, 315);
    // Hidden until a parameter needs them.
    for (QWidget* w : std::initializer_list<QWidget*>{SSCheck3, SSCheck4, SSFrame4, SSFrame7}) w->setVisible(false);

    connect(Command1, &QPushButton::clicked, this, [this] { Guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Guarded([&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Guarded([&] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Guarded([&] { Command4_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Guarded([&] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Guarded([&] { Command6_Click(); }); });
    // Runs on each change of the text, so typing 25 over an empty box takes 2 first and then 25.
    // "-1" marks a change but leaves the previous interval_ in place.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] {
        Mark();
        // Taken as typed, as leaving the box takes it; a text below 0 is not taken.
        const double v = Leading(Combo1->currentText());
        if (v >= 0) interval_ = float(v);
    });
    connect(Combo2, &QComboBox::currentTextChanged, this, [this] { Mark(); });
    // Each box writes its setting at the click, without waiting for OK, as -1 for on and 0 for
    // off. The inner lambda keeps a reference to the setting itself, so whatever is passed in must
    // outlive the dialog, as the fields of XStore do.
    auto flag = [this](QCheckBox* box, int16_t& setting) {
        connect(box, &QCheckBox::clicked, this, [this, &setting](bool on) {
            setting = on ? -1 : 0;
            Mark();
        });
    };
    flag(SSCheck1, XStore.ZeroLineThickTF);
    flag(SSCheck2, XStore.CloudDotTF);
    flag(SSCheck3, XStore.PVULimitTF);
    flag(SSCheck4, XStore.MagnifyNegativeTF);
    for (int k = 1; k <= 3; ++k)
        connect(SSOption[size_t(k)], &QRadioButton::clicked, this, [this, k] {
            // The style number equals the option number, so no conversion is needed here, unlike
            // the thickness below.
            SetStyle(int16_t(k));
            Mark();
        });
    for (int k = 4; k <= 6; ++k)
        connect(SSOption[size_t(k)], &QRadioButton::clicked, this, [this, k] {
            SetThickness(int16_t(k - 3));
            Mark();
        });
    connect(SSOption[11], &QRadioButton::clicked, this, [this] {
        SetThickness(0);
        Mark();
    });
    // gram_ is read at the click and not when the connection is made, because Form_Load sets it
    // after the constructor has run. Only the section's branch updates Label2; in the
    // Soundingram's layout that label is hidden.
    auto ozone = [this](int k, const char* unit) {
        connect(SSOption[size_t(k)], &QRadioButton::clicked, this, [this, unit] {
            // The Soundingram shows ozone in the diagram's display unit.
            if (gram_) {
                Cfg.OzoneUnits_s = unit;
            } else {
                XStore.OzoneUnit_s = unit;
                Label2->setText(unit);
            }
            Mark();
        });
    };
    ozone(7, "nbar");
    ozone(8, "mPa");
    ozone(12, "ppb");
    auto wunit = [this](int k, const char* unit) {
        connect(SSOption[size_t(k)], &QRadioButton::clicked, this, [this, unit] {
            XView.WUnits_s = unit;
            Label2->setText(QString::fromLatin1((" " + XView.WUnits_s).c_str()));
            Mark();
        });
    };
    wunit(13, "kts");
    wunit(14, "m/s");
    // The refractivity unit is held in two places, Pgm and XStore, and both are written together
    // so that they agree. The label then reads " N-Units" or " K-Units".
    auto runit = [this](int k, const char* unit) {
        connect(SSOption[size_t(k)], &QRadioButton::clicked, this, [this, unit] {
            Pgm.RefracUnits_s = unit;
            XStore.RefractivityUnit_s = unit;
            Label2->setText(QString::fromLatin1((" " + Pgm.RefracUnits_s + "-Units").c_str()));
            Mark();
        });
    };
    runit(15, "N");
    runit(16, "K");
    for (int k : {9, 10})
        connect(SSOption[size_t(k)], &QRadioButton::clicked, this, [this, k] {
            Gram.ShearDepthUnit_s = k == 9 ? "feet" : "meters";
            Mark();
        });
    connect(SSCheck5, &QCheckBox::clicked, this, [this] {
        AutoscaleEnable();
        Mark();
    });
    // textChanged also fires when Form_Load fills these boxes; the change mark this leaves is
    // cleared at the end of the load.
    for (QLineEdit* t : {Text2Max, Text2Min}) connect(t, &QLineEdit::textChanged, this, [this] { Mark(); });
}

// Only enables or disables the range controls and leaves the typed bounds as they are, so
// switching autoscale on and off again does not lose them.
void IntervalSetForm::AutoscaleEnable() {
    const bool manual = !SSCheck5->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label13Max, Text2Max, Label13Min, Text2Min}) w->setEnabled(manual);
}

// Leaving the shear depth: a depth outside 100 to 1000 keeps the focus in its box; one in range
// is taken and the Soundingram's shear profile made again with it.
bool IntervalSetForm::ShearDepthLeave() {
    const double v = Leading(Text1->text());
    if (v > 1000 || v < 100) {
        // The message box takes the focus away, which sends the filter another focus event for
        // Text1. While validating_ is set the filter passes over such events, so the check does
        // not start a second message from inside the first.
        validating_ = true;
        Words.MsgAnswer = platform::CurrentPrompts().MsgBox("Range is 100 to 1000", platform::style::OKOnly, "Data range error");
        Text1->setFocus();
        validating_ = false;
        return false;
    }
    // The range was tested on the unrounded value, so 99.6 is refused and not rounded up to 100.
    // What gets here lies between 100 and 1000 and fits an int16_t. The depth has to be stored
    // before ShearWind is called, which takes no argument.
    Gram.ShearDepth = int16_t(vb::CInt(v));
    ShearWind();
    Mark();
    return true;
}

// Checks the shear depth on two occasions: when the box loses the focus, and when the mouse is
// pressed on another control while the box still has it. The constructor creates SSFrame4 before
// Text1, so once Text1 is set the frame can be asked whether it is visible.
bool IntervalSetForm::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    const QEvent::Type t = e->type();
    if (Text1 && w && !validating_ && SSFrame4->isVisible()) {
        // The filter sees the event before the box does. Selecting through a zero timer waits
        // until the box has handled its own focus and mouse events, which could otherwise clear
        // the selection.
        if (w == Text1 && t == QEvent::FocusIn) QTimer::singleShot(0, Text1, [this] { Text1->selectAll(); });
        if (w == Text1 && t == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Switching to another window or opening a popup menu is not taken as leaving the box,
            // so the depth is not checked then. After a refusal the focus is set again through a
            // zero timer, because the present focus change is still under way.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !ShearDepthLeave())
                QTimer::singleShot(0, Text1, [this] { Text1->setFocus(); });
        }
        // While the box holds a depth out of range no other control of the dialog acts.
        if (w != Text1 && w->window() == this && Text1->hasFocus()) {
            const double v = Leading(Text1->text());
            const bool refused = v > 1000 || v < 100;
            // A depth of 50, for instance, brings up the message on the press, and returning true
            // keeps the press from the control that was clicked.
            if (t == QEvent::MouseButtonPress && refused) {
                ShearDepthLeave();
                return true;
            }
            // The release and double click belonging to a refused press are swallowed as well,
            // without showing the message again.
            if ((t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) && refused) return true;
        }
    }
    return platform::Form::eventFilter(watched, e);
}

// After a normal close this does nothing, because Form_Unload has already cleared IntervalSetOpen.
// loaded_ guards the other case: without a Form_Load, wsAtOpen_ holds no value worth putting back.
IntervalSetForm::~IntervalSetForm() {
    // A window destroyed without its Unload (the program ending) still puts the drawing
    // scale back.
    if (MainWin.IntervalSetOpen && loaded_) {
        Screen.ws = wsAtOpen_;
        MainWin.IntervalSetOpen = 0;
    }
}

// Keeps the height in twips as well, because Command4_Click compares it with 3975 exactly and a
// value converted back from pixels might differ by rounding. SizeTo, in contrast, takes pixels.
void IntervalSetForm::SetHeight(int twips) {
    heightTwips_ = twips;
    SizeTo(width(), Px(twips));
}

void IntervalSetForm::SizeTo(int w, int h) {
    // A dialog of a set size: the program opens its lower frames and the parts beside it, the
    // user does not (a larger window would show the parts the layout leaves out of view).
    setMinimumSize(0, 0);
    // Lifts the limits left by the previous setFixedSize before the new size is fixed.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(w, h);
}

// The order matters. The words are corrected first, then copied to members, then the controls are
// arranged by name, and the values for Cancel are kept near the end. The change mark is cleared
// after the controls have been filled.
void IntervalSetForm::Form_Load() {
    WHATFORM("IntervalSet");
    // Words set beforehand take precedence over the pending ones. One of the two must be present,
    // since the next line dereferences the pointer without a test.
    if (!words) words = PendingWords;
    IntervalDialogWords& w = *words;
    loaded_ = true;
    MainWin.IntervalSetOpen = -1;
    meteo_ = w.Unit == "Meteo";
    wsAtOpen_ = Screen.ws;
    Screen.ws = 1.0f;
    // Kept so that Command5_Click can put this mode back before it opens the gradient editor.
    modeAtOpen_ = xtool::XTool.ModeMSG;
    gram_ = Modes.SoundingramMode != 0;
    // Opened by the section window for its own section: only then are the view settings in
    // memory the section's own, fit to be written to its view file.
    sectionOwn_ = Modes.NoDataChecks != 0 && xtool::XTool.ViewPanelMode == 0 && !gram_;
    multiPanel_ = w.MultiPanel;
    if (multiPanel_) {
        Command3->setVisible(false);
        Command4->setVisible(false);
    }
    if (w.SoundingramCount < 0) Command4->setVisible(false);
    const bool colorize = XView.ColorizeTF != 0;
    // Values beyond the known styles and thicknesses fall back to 1, and thickness 0, the black
    // contours, is accepted only while ColorizeTF is on. The corrections go into the caller's
    // words as well, and since the values for Cancel are copied later, Cancel hands back the
    // corrected ones.
    if (w.Style > 3) w.Style = 1;
    if (w.Thickness > 3) w.Thickness = 1;
    if (w.Thickness == 0 && !colorize) w.Thickness = 1;
    code_ = w.Slot;
    style_ = w.Style;
    thickness_ = w.Thickness;
    color_ = w.Color;
    interval_ = w.CurrentInterval;
    // Set here directly because SetThickness, which otherwise keeps it in step with thickness_, is
    // not called during the load.
    blackContours_ = thickness_ == 0;

    const std::string& a = w.Name;
    move(Px(XView.IntervalLeft), Px(XView.IntervalTop));
    SizeTo(Px(5100), Px(2800));
    heightTwips_ = 2800;
    setWindowTitle(QString::fromLatin1((" " + a + "  analysis").c_str()));
    Label2->setText(QString::fromLatin1(w.Unit.c_str()));
    example_.SetBackColor(platform::QBColor(Draw.BackColorNum));

    SSFrame3->setVisible(false);
    if (gram_) {
        // The Soundingram's parameter: colour, thickness, a unit or the shear depth, and the
        // x-axis range.
        for (QWidget* c : std::initializer_list<QWidget*>{Label1, Combo1, Label2, SSCheck1, SSCheck2, Frame1, SSFrame1})
            c->setVisible(false);
        Command4->setText("Change Line Thickness");
        SizeTo(Px(7800), height());
        SSFrame7->move(Px(5520), Px(120));
        SSFrame7->setVisible(true);
        Text2Max->clear();
        Text2Min->clear();
        const int16_t slot = w.GramSlot;
        const SoundingramScaling& g = GramScale;
        // A slot outside the allocated scaling table is treated as autoscaled with empty bounds.
        // OkGramScaling makes the same test before it writes, so such a slot is neither read nor
        // stored.
        if (g.GramAutoScale.allocated() && slot >= 0 && slot <= g.GramAutoScale.ubound()) {
            SSCheck5->setChecked(g.GramAutoScale(slot) != 0);
            // In GramFixedScale, row 1 holds the maximum and row 0 the minimum; OkGramScaling
            // stores them the same way round.
            Text2Max->setText(QString::fromLatin1(vb::CStr(g.GramFixedScale(1, slot)).c_str()));
            Text2Min->setText(QString::fromLatin1(vb::CStr(g.GramFixedScale(0, slot)).c_str()));
        } else {
            SSCheck5->setChecked(true);
        }
        // Called explicitly because setChecked does not emit clicked, the signal that runs this
        // when the user changes the box.
        AutoscaleEnable();
    } else {
        Frame1->setFrameShape(QFrame::NoFrame);
        Frame1->setVisible(a == "Cross-Wind");
        SSCheck1->setChecked(XStore.ZeroLineThickTF != 0);
        SSCheck1->setVisible(OneOf(a, {"Dewpoint", "Temperature", "Wet-Bulb Temperature", "D-Value", "Cross-Wind",
                                       "U-Component", "V-Component", "W-Component", "Thermal Index", "CAPE"}));
        SSCheck2->setChecked(XStore.CloudDotTF != 0);
        SSCheck2->setVisible(a == "CCL");
        // The zero-line box is hidden for "CCL", so the cloud-dot box takes over its row.
        if (a == "CCL") SSCheck2->move(SSCheck2->x(), SSCheck1->y());
        SSFrame5->setVisible(false);
        SSFrame6->setVisible(false);
        SSFrame3->setVisible(false);
        if (a == "W-Component") {
            // The unit frame takes the place of Frame1, which is free because Frame1 is shown only
            // for "Cross-Wind".
            SSFrame5->move(Frame1->pos());
            SSFrame5->setVisible(true);
            (XView.WUnits_s == "kts" ? SSOption[13] : SSOption[14])->setChecked(true);
            Label2->setText(QString::fromLatin1((" " + XView.WUnits_s).c_str()));
        }
        if (!multiPanel_ && Begins(a, "Refractivity")) {
            SSFrame6->move(Frame1->pos());
            SSFrame6->setVisible(true);
            (Pgm.RefracUnits_s == "N" ? SSOption[15] : SSOption[16])->setChecked(true);
            Label2->setText(QString::fromLatin1((" " + Pgm.RefracUnits_s + "-Units").c_str()));
        }
        noContour_ = false;
        // Two flags are kept apart: hideRow removes just the interval label and box, while
        // noContour_ also keeps the thickness frame narrow when a gradient is shown. The names in
        // this list set only the first; the height parameters and the "Meteo" unit set both.
        bool hideRow = OneOf(a, {"CAT", "Clouds", "LLWS", "WAVE", "Lightning", "ICE", "Hi-CAT", "Carburetor Icing", "Ducting",
                                 "Contrails", "Tropopause", "CCL", "LCL", "LFC", "Mixing Height (PBL)", "Fronts", "Inversions",
                                 "Fog Layers"});
        if (Has(a, Pgm.PressureUnits_s.c_str()) && Has(a, "Hgt")) hideRow = noContour_ = true;
        if (meteo_) {
            hideRow = noContour_ = true;
            Label2->clear();
            SSFrame1->setVisible(false);
            Command4->setText("Change Line Thickness");
        }
        if (hideRow) {
            Label1->setVisible(false);
            Combo1->setVisible(false);
        }
        if (a == "Potential Vorticity Units") {
            SSCheck3->move(Px(150), Px(600));
            SSCheck3->setVisible(true);
            SSCheck3->setChecked(XStore.PVULimitTF != 0);
        }
        if (a == "Thermal Index") {
            SSCheck4->setVisible(true);
            SSCheck4->move(Px(120), Px(600));
            SSCheck4->setChecked(XStore.MagnifyNegativeTF != 0);
        }
        // The main window's toolbar: the data of these parameters come from its own options.
        if (Modes.NoDataChecks == 0 &&
            (Has(a, "Cloud Water") || Has(a, "D-Value") || Has(a, "CAPE") || Has(a, "Refrac") || Has(a, "Advection")))
            Command6->move(Label1->x(), Label1->y() - Label1->height() / 2);
        // Must come after interval_ has been copied from the words, because the interval box is
        // filled from it.
        FillIntervalList();
    }
    if (a == "Ozone") {
        SSFrame3->move(Px(200), Px(gram_ ? 300 : 550));
        SSFrame3->setVisible(true);
        // The Soundingram and the section each keep their own ozone unit. A stored unit other than
        // "nbar" or "mPa" shows as ppb, without being changed by the load.
        const std::string& u = gram_ ? Cfg.OzoneUnits_s : XStore.OzoneUnit_s;
        (u == "nbar" ? SSOption[7] : u == "mPa" ? SSOption[8] : SSOption[12])->setChecked(true);
    }
    if (a == "Vertical Wind Shear") {
        SSFrame4->move(Px(120), Px(200));
        SSFrame4->setVisible(true);
        Text1->setText(QString::number(Gram.ShearDepth));
        (Gram.ShearDepthUnit_s == "feet" ? SSOption[9] : SSOption[10])->setChecked(true);
    }
    ShowLineExample();
    // The slot is clamped to the store's bounds before it is used as an index, here and below, so
    // a slot outside them reads the nearest end entry. An empty gradient name leaves the window in
    // its narrow form.
    const bool gradient = !gram_ && colorize && !meteo_ && !XStore.XGradient_s(std::clamp<int>(code_, 0, kSectionStoreSize)).empty();
    if (gradient) {
        bar_.Scale(0, 0, 1000, 10);
        ColorGradient(XStore.XGradient_s(std::clamp<int>(code_, 0, kSectionStoreSize)));
        // The wide thickness frame holds the two notes beside the options whole.
        const int notes = Label9->x() + std::max(Label9->sizeHint().width(), Label10->sizeHint().width()) + Px(120);
        // When contours apply, the frame grows to hold the thickness 0 option and the longer of
        // its two notes. Without them it stays at 2415 twips, and those parts, which start at
        // 2520, are cut off by its edge.
        SSFrame2->resize(noContour_ ? Px(2415) : std::max(Px(6135), notes), SSFrame2->height());
        // The window grows with the frame, so wide fonts that stretch the notes do not push them
        // past the window's right edge.
        SizeTo(std::max(Px(9075), SSFrame2->x() + SSFrame2->width() + Px(240)), height());
    } else {
        SSFrame2->resize(Px(2415), SSFrame2->height());
    }
    for (QWidget* g : std::initializer_list<QWidget*>{Label6, Picture2, Label7, Command5, Line1}) g->setVisible(gradient);
    // The editor is an installable hook; when none is installed, the button stays disabled and
    // Command5_Click does not call an empty function.
    Command5->setEnabled(bool(ShowGradientEditor));
    if (thickness_ == 0) Command3->setEnabled(false);
    LineOptionsEnable();
    styleAtOpen_ = style_;
    thicknessAtOpen_ = thickness_;
    colorAtOpen_ = color_;
    intervalAtOpen_ = interval_;
    shearDepthAtOpen_ = Gram.ShearDepth;
    shearUnitAtOpen_ = Gram.ShearDepthUnit_s;
    // Filling the Max and Min boxes above has already run Mark through textChanged. Clearing the
    // mark at this late point keeps the load from being taken for a change by the user.
    changeMark_ = 0;
    w.ChangeMark = 0;
    if (y() < 0) move(x(), Px(10));
}

void IntervalSetForm::FillIntervalList() {
    // Without the blockers, adding the first item would make it current and fire
    // currentTextChanged, and the handler would overwrite interval_ with that item, for example 1,
    // before it is shown below.
    const QSignalBlocker b1(Combo1), b2(Combo2);
    Combo1->clear();
    for (const std::string& s : IntervalListOf(words->Name)) Combo1->addItem(QString::fromLatin1(s.c_str()));
    // The box is editable, so an interval missing from the list, such as 12, still appears as its
    // text.
    Combo1->setCurrentText(QString::fromLatin1(vb::CStr(interval_).c_str()));
    Combo2->clear();
    // Offers the 72 directions from 5 to 360 degrees in steps of 5; others can be typed.
    for (int d = 5; d <= 360; d += 5) Combo2->addItem(QString::number(d));
    Combo2->setCurrentText(QString::number(XStore.CrossWindDirection));
}

// Redraws the whole sample from style_, thickness_ and color_, so it has to be called after any of
// them changes. The scale uses the label's own size in twips, 2415 by 255, as drawing units.
void IntervalSetForm::ShowLineExample() {
    platform::Surface& s = example_;
    s.Scale(0, 0, 2415, 255);
    s.Cls();
    const int pattern = style_ == 2 ? platform::drawstyle::Dash : style_ == 3 ? platform::drawstyle::Dot
                                                                               : platform::drawstyle::Solid;
    s.SetDrawWidth(1);
    if (thickness_ == 0) {
        // The black contours: a solid line in the scheme's foreground with its label on it.
        s.SetDrawStyle(platform::drawstyle::Solid);
        const long fore = platform::QBColor(Draw.ForeColorNum);
        s.Line(120, 110, 2280, 110, fore);
        // A box in the background colour cuts a gap from 900 to 1300 in the line, and the label is
        // then printed in it. Drawn in another order, the line would run through the number.
        s.Line(900, 20, 1300, 235, s.BackColor(), platform::Shape::FilledBox);
        s.SetForeColor(fore);
        s.SetCurrentX(960);
        s.SetCurrentY(20);
        s.Print("123");
    } else {
        s.SetDrawStyle(pattern);
        s.Line(120, 110, 2280, 110, color_);
        // Thickness is built from parallel lines: 1 draws just the one at 110, 2 adds one at 90,
        // and 3 adds another at 120.
        if (thickness_ >= 2) s.Line(120, 90, 2280, 90, color_);
        if (thickness_ >= 3) s.Line(120, 120, 2280, 120, color_);
    }
    s.SetDrawStyle(platform::drawstyle::Solid);
    Picture1->setPixmap(QPixmap::fromImage(example_.image()));
}

// Works from blackContours_ and not from thickness_, so the flag must be current before the call.
// Black contours take neither colour nor style, so those controls are disabled together.
void IntervalSetForm::LineOptionsEnable() {
    const bool on = !blackContours_;
    Command3->setEnabled(on);
    SSFrame1->setEnabled(on);
    for (int k = 1; k <= 3; ++k) SSOption[size_t(k)]->setEnabled(on);
}

void IntervalSetForm::SetStyle(int16_t s) {
    style_ = s;
    ShowLineExample();
}

void IntervalSetForm::SetThickness(int16_t t) {
    thickness_ = t;
    ShowLineExample();
    blackContours_ = t == 0;
    LineOptionsEnable();
}

// Loads the named gradient into the shared Gradient table and paints the sample bar with it. It
// does not write the name to XStore; Command5_Click does that when the user picks another
// gradient.
void IntervalSetForm::ColorGradient(const std::string& name) {
    LogCheck("IntervalSet:ColorGradient:100");
    std::string f = name;
    Label7->setText(QString::fromLatin1(("Gradient:  " + f).c_str()));
    // The prefix decides the extension: names starting with "P_" are .grd files and others .grx.
    // gradientFile_ keeps the full file name, because the editor is given it and Command5_Click
    // compares it to detect a change.
    f += Begins(f, "P_") ? ".grd" : ".grx";
    gradientFile_ = f;
    const std::string folder = GradientFolderPath();
    if (!vb::FileExists(folder + f)) {
        const std::string e = "Missing gradient file";
        Words.MsgAnswer = platform::CurrentPrompts().MsgBox(
            "The '" + name + "' gradient file can not be found." + std::string(vb::CrLf2) +
                "Select and Save a different gradient for this data type." + std::string(vb::CrLf2) +
                "The 'Default' gradient will be temporarily assigned.",
            platform::style::Exclamation, e);
        Label7->setText("Gradient:  P_ Default");
        // The replacement applies to the table and the bar; the gradient name stored for the
        // parameter stays as it was until another is chosen.
        f = std::string(kDefaultGradientFile);
        gradientFile_ = f;
    }
    auto& g = Gradient;
    // The table is emptied before the file is read, so a vb::RuntimeError from the reading leaves
    // a table with a count of 0 and not the stops of the previous gradient.
    g.GradientTable.redim(10, 0);
    g.GradientTable(0, 0) = 0;
    bar_.Cls();
    try {
        const GradientFileData d = ReadGradientBytes(vb::ReadFileBytes(folder + f));
        LogCheck("IntervalSet:ColorGradient:200");
        const long n = long(d.Segments.size());
        LogCheck("IntervalSet:ColorGradient:201   ii=" + std::to_string(n));
        g.StepMode = d.StepMode;
        g.StepCount = d.StepCount;
        g.AutoBalance = d.AutoBalance;
        // Only the newer file format supplies a log-scale flag; for older files it is set to 0 so
        // that the value of the last gradient does not remain.
        g.LogScale = d.NewFormat ? d.LogScale : 0;
        g.GradientTable.redim(10, n);
        // Cell (0, 0) holds the number of segments, and the segments themselves start at column 1.
        // The zero-based file data therefore move up by one: Segments[0][0] goes to (1, 1).
        g.GradientTable(0, 0) = float(n);
        for (long j = 1; j <= n; ++j)
            for (int c = 1; c <= 10; ++c) g.GradientTable(c, j) = d.Segments[size_t(j - 1)][size_t(c - 1)];
        LogCheck("IntervalSet:ColorGradient:300");
        // ColorIt takes no surface as an argument, so the shared drawing surface is pointed at the
        // bar for the call and set back once it returns.
        platform::Surface* before = Draw.DrawSurface;
        Draw.DrawSurface = &bar_;
        bar_.Scale(0, 0, 1000, 10);
        ColorIt();
        Draw.DrawSurface = before;
        LogCheck("IntervalSet:ColorGradient:400");
    } catch (const vb::RuntimeError&) {
        // The default gradient itself missing or unreadable: the bar stays empty and the table
        // without stops; the warning was shown once above.
    }
    Picture2->setPixmap(QPixmap::fromImage(bar_.image()));
}

// Copies the edited values to the caller's words before unloading. The Soundingram's range or the
// typed wind direction is stored here only when something was marked as changed.
void IntervalSetForm::Command1_Click() {
    IntervalDialogWords& w = *words;
    w.Slot = code_;
    w.Style = style_;
    w.Thickness = thickness_;
    w.Color = color_;
    w.CurrentInterval = interval_;
    w.ChangeMark = changeMark_;
    if (changeMark_ != 0) {
        if (gram_) {
            OkGramScaling();
        } else {
            double d = 0;
            // The fraction is dropped, so 187.9 becomes 187. A text that does not begin with a
            // number leaves the direction as it was.
            if (LeadingNumber(Combo2->currentText(), d)) XStore.CrossWindDirection = int16_t(std::trunc(d));
        }
    }
    Unload();
}

// The manual x-axis range counts only with both bounds and the maximum above the minimum;
// otherwise the parameter is scaled automatically again.
void IntervalSetForm::OkGramScaling() {
    double mx = 0, mn = 0;
    if (!SSCheck5->isChecked()) {
        // Both texts must begin with a number and the maximum must exceed the minimum: 10 and 5
        // are taken, while 5 and 5, or a blank bound, turn autoscale on again.
        const bool whole = LeadingNumber(Text2Max->text(), mx) && LeadingNumber(Text2Min->text(), mn) && mx > mn;
        if (!whole) SSCheck5->setChecked(true);
    }
    SoundingramScaling& g = GramScale;
    const int16_t slot = words->GramSlot;
    if (g.GramAutoScale.allocated() && slot >= 0 && slot <= g.GramAutoScale.ubound()) {
        g.GramAutoScale(slot) = SSCheck5->isChecked() ? -1 : 0;
        // The bounds are written only for a manual range, so a parameter switched to autoscale
        // keeps its earlier bounds, and they appear again when the dialog is next opened.
        if (!SSCheck5->isChecked()) {
            g.GramFixedScale(1, slot) = mx;
            g.GramFixedScale(0, slot) = mn;
        }
    }
    SaveGScaling();
}

// Writes the values held at the end of Form_Load over the words and sets ChangeMark to 0, whatever
// was edited in between. The shear depth and its unit are put back too, because their controls
// write to Gram while the dialog is open.
void IntervalSetForm::Command2_Click() {
    IntervalDialogWords& w = *words;
    w.CurrentInterval = intervalAtOpen_;
    w.Color = colorAtOpen_;
    w.Style = styleAtOpen_;
    w.Thickness = thicknessAtOpen_;
    w.ChangeMark = 0;
    Gram.ShearDepth = shearDepthAtOpen_;
    Gram.ShearDepthUnit_s = shearUnitAtOpen_;
    Words.MSG = "Cancel";
    Unload();
}

void IntervalSetForm::Command3_Click() {
    const std::optional<long> c = platform::CurrentPrompts().ChooseColor(color_);
    // No colour comes back when the choice is abandoned; the line then stays as it is and nothing
    // is marked.
    if (!c) return;
    color_ = *c;
    Mark();
    ShowLineExample();
}

// Switches the window between 2800 and 3975 twips in height. The style and thickness frames reach
// from 2400 down to 3495, so the taller window holds them whole.
void IntervalSetForm::Command4_Click() {
    SSOption[size_t(std::clamp<int>(style_, 1, 3))]->setChecked(true);
    // Turns the thickness back into an option number: 0 gives option 11, and 2 gives 3 + 2 = 5.
    // setChecked does not emit clicked, so this only shows the present choice.
    SSOption[size_t(thickness_ == 0 ? 11 : 3 + std::clamp<int>(thickness_, 1, 3))]->setChecked(true);
    changeMark_ = 0;
    for (int k = 1; k <= 6; ++k) SSOption[size_t(k)]->setVisible(true);
    SetHeight(heightTwips_ == 3975 ? 2800 : 3975);
}

// GradientCall.F_s carries the file name both ways: the present one goes in, and the editor's
// answer is read from it afterwards.
void IntervalSetForm::Command5_Click() {
    const std::string remembered = gradientFile_;
    GradientCall.F_s = gradientFile_;
    GradientCall.A_s = words->Name;
    xtool::XTool.ModeMSG = modeAtOpen_;
    LogCheck("IntervalSet:Command5_Click:100");
    ShowGradientEditor();
    LogCheck("IntervalSet:Command5_Click:200");
    const std::string f = GradientCall.F_s;
    // A name without its four-character extension; a shorter answer changes nothing.
    if (f.size() > 4) {
        // "Warm.grd" becomes "Warm", the form in which the store keeps names; ColorGradient adds
        // the extension again from the prefix.
        const std::string name = f.substr(0, f.size() - 4);
        XStore.XGradient_s(std::clamp<int>(code_, 0, kSectionStoreSize)) = name;
        ColorGradient(name);
    }
    LogCheck("IntervalSet:Command5_Click:300");
    // Opening the editor and returning with the same gradient does not count as a change, since
    // the file names are compared after ColorGradient has updated gradientFile_.
    if (gradientFile_ != remembered) Mark();
}

// The configuration that feeds the parameter's data, on the program options page that
// `ii` names; "Tool" tells the options that a tool opened them.
void IntervalSetForm::Command6_Click() {
    // A copy is taken because the words are shared with the caller; the name is written back after
    // the options close, so the dialog continues with the same parameter.
    const std::string name = words->Name;
    if (Modes.NoDataChecks != 0 && xtool::XTool.ViewPanelMode == 0) {
        if (Has(name, "Cloud Water")) {
            XMenuWords.ii = 1;
            Words.MSG = "Tool";
            section::mnuProgram_Click();
            // The title is rebuilt because the options may have switched the cloud water between
            // mixing ratio and enthalpy, and the title states which one applies.
            if (windowTitle().contains("Cloud Water"))
                setWindowTitle(QString::fromLatin1(
                    ("Cloud Water " + std::string(Pgm.CloudWaterLWC_s == "(mr)" ? "(Mixing-ratio)" : "(Enthalpy)") +
                     " analysis")
                        .c_str()));
        } else if (name == "Backscatter") {
            XMenuWords.ii = 5;
            Words.MSG = "Tool";
            section::mnuProgram_Click();
            Label12->setText(QString::fromLatin1(("SNR Threshold: " + vb::Format(Snr.SNRvalue, "0.000")).c_str()));
        } else if (Has(name, "D-Value")) {
            XMenuWords.ii = 0;
            Words.MSG = "Tool";
            section::mnuProgram_Click();
            Label2->setText(QString::fromLatin1(vb::LCase(Pgm.GPMunits_s).c_str()));
        }
        words->Name = name;
    } else if (Modes.NoDataChecks == 0) {
        ConfigureMainData(name);
    }
    xtool::XTool.XBoxesReset = 0;
}

// The main window's graphic-analyses toolbar opened the dialog: its own options feed the data.
void IntervalSetForm::ConfigureMainData(const std::string& name) {
    auto programOptions = [](int16_t tab) {
        Words.MSG = "Tool";
        FileCmd.ToolbarTab = tab;
        ProgramOptionsCommand();
    };
    if (xtool::XTool.ViewPanelMode) {
        Words.MSG = "Tool";
        Tool.OptionsTab = 1;
        ToolbarHosts.FusionProgramOptions();
    } else if (Has(name, "CAPE")) {
        programOptions(2);
    } else if (Has(name, "Cloud Water") || Has(name, "Refrac")) {
        programOptions(1);
    } else if (Has(name, "Advection")) {
        // Tested before the frontal mode is changed, so that a missing hook does not leave
        // HodoFrontMode altered.
        if (!CommandWindows.Hodogram) throw HookMissing("CommandWindows.Hodogram");
        // The options show their frontal tab only in the frontal mode, for the time they are open.
        const int16_t kept = MainWin.HodoFrontMode;
        MainWin.HodoFrontMode = -1;
        Hodo.HodoOptionsTab = 5;
        CommandWindows.Hodogram();
        MainWin.HodoFrontMode = kept;
    } else {
        velt::mnuSNR_Click();
    }
}

// Escape (key code 27) closes the window without copying edits to the caller's words, whose
// ChangeMark is still the 0 set by Form_Load. Setting the code to 0 marks the key as used.
void IntervalSetForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != 27) return;
    KeyCode = 0;
    Unload();
}

// Runs for OK, Cancel and Escape alike, so what must happen on every normal close belongs here.
// The position is converted back to twips, the unit in which Form_Load reads it.
void IntervalSetForm::Form_Unload(int& /*Cancel*/) {
    XView.IntervalLeft = int16_t(std::lround(x() * kTwips));
    XView.IntervalTop = int16_t(std::lround(y() * kTwips));
    // An empty name is passed, and only when the section window opened the dialog for its own
    // section; in the other modes the view settings in memory are not that section's.
    if (sectionOwn_) SaveCrossSection("");
    double d = 0;
    if (!gram_ && LeadingNumber(Combo2->currentText(), d)) XStore.CrossWindDirection = int16_t(std::trunc(d));
    Screen.ws = wsAtOpen_;
    // Cleared after the scale has been put back; the destructor reads this flag and then leaves
    // Screen.ws alone.
    MainWin.IntervalSetOpen = 0;
}

// Connects the dialog to the section code through a hook, so callers need only IntervalDialogWords
// and not this class. PendingWords has to be set before Show, because Form_Load picks it up from
// there, and it is cleared afterwards so that a later opening cannot take up old words.
void InstallIntervalSet() {
    platform::Forms::Register<IntervalSetForm>(kIntervalSetForm);
    XPanelForm.IntervalSet = [](IntervalDialogWords& w) {
        PendingWords = &w;
        platform::Forms::Show(kIntervalSetForm, true);
        PendingWords = nullptr;
    };
}

}  // namespace velt
