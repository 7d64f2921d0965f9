/*
 * Lets the user choose what to encode as netCDF, checks the entries and hands the work to the
 * netCDF writer. The constructor builds the controls, and Form_Load fills them from the loaded
 * sounding and switches between the encoding and the timer mode. The option, tab and text handlers
 * keep layout_, from_, to_, icao_, wmo_ and dtg_ in step with the controls, and Command1_Click
 * turns these into one writer call. RangeMode, Busy and CancelRequested are state shared with the
 * writer, through which a click on Cancel reaches a running radiometer range.
 * RegisterNetCdfEncoderWindow has to run first, since it registers the window and installs the
 * hooks.
 */
#include "formats/ui/EncodeNetCdfForm.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <ctime>
#include <filesystem>

#include "core/DateTexts.h"
#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/InputChecks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "formats/BufrEncoderSettings.h"
#include "formats/NetCdfRadiometer.h"
#include "formats/NetCdfWriter.h"
#include "mainwindow/EncodeCommands.h"
#include "output/ui/EncoderForm.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/Readouts.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

namespace st = platform::style;

// The k...Height and kRange... values below are twips, divided by this to get pixels: 5385 gives a
// window height of 359 and 7380 gives 492. The range frame is 57 pixels high on opening, 56 with
// one line and 89 with its boxes shown.
constexpr int kTwipsPerPixel = 15;
constexpr int kEncoderHeight = 5385, kTimerHeight = 7380;
constexpr int kRangeOpening = 855, kRangeOneLine = 840, kRangeShown = 1335;
constexpr const char* kTimerWord = "from DownloadTimerForm";

using encoderui::Named;
using encoderui::Text;

// The whole text is selected when a box gets the focus; a box whose check fails when it loses
// the focus gets it back.
class BoxEvents : public QObject {
public:
    // The filter is a child of the form, so it is destroyed with it and form_ stays valid for the
    // filter's whole life.
    BoxEvents(EncodeNetCDF* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* b = qobject_cast<QLineEdit*>(o);
        if (!b) return false;
        // Queued, so that the selection is made after the box has handled the focus event itself.
        if (e->type() == QEvent::FocusIn) QMetaObject::invokeMethod(b, &QLineEdit::selectAll, Qt::QueuedConnection);
        // Only a move to another control of the window checks the box (not the window losing
        // the focus, nor its closing).
        const auto* f = e->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(e) : nullptr;
        // A failed check opens a message box, which moves the focus again; checking_ keeps those
        // focus events from starting a second check inside the first.
        if (f && !checking_ && form_->isVisible() && f->reason() != Qt::ActiveWindowFocusReason &&
            f->reason() != Qt::PopupFocusReason) {
            checking_ = true;
            // Only the WMO number and the date have a check of their own; the other boxes may be
            // left with any text.
            const bool ok = b == form_->Text2 ? form_->Text2_Validate() : b == form_->Text5 ? form_->Text5_Validate() : true;
            // The focus change is still under way here, so the box takes the focus back from the
            // event queue, after the change has ended.
            if (!ok) QMetaObject::invokeMethod(b, [b] { b->setFocus(); }, Qt::QueuedConnection);
            checking_ = false;
        }
        // The filter only watches: false lets the box handle the event as well.
        return false;
    }

private:
    EncodeNetCDF* form_;
    bool checking_ = false;
};

std::string NowText() { return DateToText(vb::Now()); }

}  // namespace

// The signals are connected last, so the texts and tabs set up before that run no handler. Adding
// the first tab, for one, changes the current tab, yet layout_ stays empty until Form_Load gives
// it a value.
EncodeNetCDF::EncodeNetCDF() : platform::Form("EncodeNetCDF") {
    setWindowTitle(" Encode netCDF");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = Named(new QTabWidget(area), "SSTab1");

    auto* conventional = new QWidget(SSTab1);
    auto* conventionalColumn = new QVBoxLayout(conventional);
    SSFrame1 = Named(new QGroupBox("Processing Options", conventional), "SSFrame1");
    auto* boxes = new QGridLayout(SSFrame1);
    Label4_0 = Named(new QLabel("ICAO", SSFrame1), "Label4(0)");
    Text1 = Named(new QLineEdit(SSFrame1), "Text1");
    Label4_1 = Named(new QLabel("WMO No.", SSFrame1), "Label4(1)");
    Text2 = Named(new QLineEdit(SSFrame1), "Text2");
    Label4_2 = Named(new QLabel("Date / Time", SSFrame1), "Label4(2)");
    Text5 = Named(new QLineEdit("2000-12-12 00:00:00", SSFrame1), "Text5");
    Label7_0 = Named(new QLabel("Edit or enter ICAO and WMO information as needed.  Leave blank if unknown.", SSFrame1),
                     "Label7(0)");
    Label7_1 = Named(new QLabel("Must use this mask:  YYYY-MM-DD HH:NN:SS", SSFrame1), "Label7(1)");
    boxes->addWidget(Label4_0, 0, 0);
    boxes->addWidget(Text1, 0, 1);
    boxes->addWidget(Label4_1, 1, 0);
    boxes->addWidget(Text2, 1, 1);
    boxes->addWidget(Label7_0, 2, 0, 1, 2);
    boxes->addWidget(Label4_2, 3, 0);
    boxes->addWidget(Text5, 3, 1);
    boxes->addWidget(Label7_1, 4, 0, 1, 2);
    conventionalColumn->addWidget(SSFrame1);
    SSTab1->addTab(conventional, "Conventional Profiles");

    auto* radiometer = new QWidget(SSTab1);
    auto* radiometerColumn = new QVBoxLayout(radiometer);
    SSFrame2 = Named(new QGroupBox("Processing Options", radiometer), "SSFrame2");
    auto* range = new QGridLayout(SSFrame2);
    // The frame is one line high while the range boxes are hidden: the three choices stand
    // side by side, the From and To boxes on the line below.
    const int edge = range->contentsMargins().left();
    range->setContentsMargins(edge, 2, edge, 2);
    const encoderui::RangeRows rows =
        encoderui::BuildRangeRows(SSFrame2, range, {"SSOption1", "SSOption2", "SSOption5", "Label5", "Label6", "Text3", "Text4"},
                                  0, encoderui::ChoiceRows::OneLine);
    SSOption1 = rows.plotted, SSOption2 = rows.all, SSOption5 = rows.range;
    Label5 = rows.from, Label6 = rows.to;
    Text3 = rows.first, Text4 = rows.last;
    Label3 = Named(new QLabel("The above options are only available when manually accessed from the File / Encode "
                              "Sounding As... menu.",
                              SSFrame2),
                   "Label3");
    Label3->setWordWrap(true);
    Label3->hide();
    range->addWidget(Label3, 2, 0, 1, 4);
    radiometerColumn->addWidget(SSFrame2);
    radiometerColumn->addStretch();
    SSTab1->addTab(radiometer, "Radiometer Profiles");
    column->addWidget(SSTab1);

    // The program opens the AWIPS files it writes here (File > Open reads their one record), so
    // the note no longer tells the user it cannot.
    Label1 = Named(new QLabel("Note.  VELT opens the Conventional Profiles (AWIPS) files it writes here again with "
                              "File > Open.  netCDF files from other sources vary widely in their layout and data "
                              "structure, so not every one of them can be opened.",
                              area),
                   "Label1");
    Label1->setWordWrap(true);
    column->addWidget(Label1);
    Label2 = encoderui::BuildProgressLine(area, column);
    Label2->hide();
    const auto buttons = encoderui::BuildEncodeButtons(area, column);
    Command1 = buttons[0], Command2 = buttons[1], Command3 = buttons[2];

    SSFrame4 = Named(new QGroupBox("File Path", area), "SSFrame4");
    auto* path = new QGridLayout(SSFrame4);
    Text8 = Named(new QLineEdit("Text8", SSFrame4), "Text8");
    SSCommand6 = Named(new QPushButton("...", SSFrame4), "SSCommand6");
    Label8 = Named(new QLabel("The filename will remain the same, except the file extension will be changed to \".nc\" "
                              "to reflect a netCDF encoded file.",
                              SSFrame4),
                   "Label8");
    Label8->setWordWrap(true);
    path->addWidget(Text8, 0, 0);
    path->addWidget(SSCommand6, 0, 1);
    path->addWidget(Label8, 1, 0, 1, 2);
    column->addWidget(SSFrame4);
    setCentralWidget(area);

    auto* events = new BoxEvents(this);
    for (QLineEdit* b : {Text1, Text2, Text3, Text4, Text5}) b->installEventFilter(events);

    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { LayoutFromTab(); });
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption_Click(1); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption_Click(2); });
    connect(SSOption5, &QRadioButton::clicked, this, [this] { SSOption_Click(5); });
    // The box keeps the text as typed; only the copy handed to the encoder is in capitals.
    connect(Text1, &QLineEdit::textChanged, this, [this] { icao_ = vb::UCase(Text(Text1)); });
    // wmo_ holds the last text that passed the check. A refused edit is undone by writing that
    // text back, which runs this handler once more on the restored text.
    connect(Text2, &QLineEdit::textChanged, this, [this] {
        const std::string t = Text(Text2);
        if (IntegerCheck(t).test == 0) {
            wmo_ = t;
            return;
        }
        platform::CurrentPrompts().MsgBox("Only enter numbers.", st::Information, "WMO data");
        Text2->setText(platform::ToQString(wmo_));
    });
    connect(Text5, &QLineEdit::textChanged, this, [this] { dtg_ = Text(Text5); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(kNetCdfHelpTopic); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
}

// The mode is read from Words.MSG, so the caller has to set it before the window loads. The
// sounding choice is set first in both modes, and the timer branch then changes the frame height
// and disables the choices.
void EncodeNetCDF::Form_Load() {
    WHATFORM("EncodeNetCDF");
    SetKeyPreview(true);
    SSFrame2->setFixedHeight(kRangeOpening / kTwipsPerPixel);
    encoderui::ChoosePlotted(Range());
    // A radio button that is set from code with setChecked emits no clicked signal, so the handler
    // is called directly to give RangeMode, from_ and to_ their starting values.
    SSOption_Click(1);
    const bool timer = Words.MSG == kTimerWord;
    if (!timer) {
        resize(width(), kEncoderHeight / kTwipsPerPixel);
        SSFrame4->hide();
    } else {
        resize(width(), kTimerHeight / kTwipsPerPixel);
        // SSOption_Click has just made the frame one line high; the note in Label3 needs the
        // taller frame, so this has to follow that call.
        SSFrame2->setFixedHeight(kRangeShown / kTwipsPerPixel);
        Label3->show();
        for (QWidget* w : {static_cast<QWidget*>(SSOption1), static_cast<QWidget*>(SSOption2),
                           static_cast<QWidget*>(SSOption5), static_cast<QWidget*>(Command1)})
            w->setEnabled(false);
        Command2->setText("Close");
        Command2->setEnabled(true);
        SSFrame4->show();
    }
    // Tab 0 is already current in a new window, so setCurrentIndex(0) emits no signal and
    // LayoutFromTab would not supply the word.
    if (layout_.empty()) layout_ = "AWIPS";
    SSTab1->setCurrentIndex(layout_ == "RDX" ? 1 : 0);
    Text1->setText(platform::ToQString(Snd.StationID));
    Text2->setText(platform::ToQString(Snd.WMO_s));
    // textChanged comes only when a text really changes, so the members are also set here for
    // boxes that already held the same text.
    icao_ = vb::UCase(Text(Text1));
    wmo_ = Text(Text2);
    // The last 19 characters have the length of YYYY-MM-DD HH:NN:SS. A stored text that is not 24
    // characters long is not cut; the present time stands in for it.
    const std::string d = vb::Len(Snd.SoundingDTG2) == 24 ? vb::Right(Snd.SoundingDTG2, 19) : NowText();
    Text5->setText(platform::ToQString(d));
    dtg_ = d;
    const QScreen* screen = this->screen();
    // A window whose frame begins above the screen's top edge could not be dragged by its title
    // bar, so it is moved down.
    if (screen && frameGeometry().top() < screen->geometry().top()) move(x(), 10);
}

void EncodeNetCDF::LayoutFromTab() { layout_ = SSTab1->currentIndex() == 1 ? "RDX" : "AWIPS"; }

// RangeMode tells the writer the kind of choice: 1 for the plotted sounding, the number of
// soundings for all of them, -1 for a typed range. With 12 soundings the second choice gives mode
// 12 and the range 1 to 12.
void EncodeNetCDF::SSOption_Click(int option) {
    const bool range = option == 5;
    encoderui::ShowRangeBoxes(Range(), range);
    SSFrame2->setFixedHeight((range ? kRangeShown : kRangeOneLine) / kTwipsPerPixel);
    if (option == 1) {
        netcdf::NetCdfRange.RangeMode = 1;
        if (Index.NumVelts == 1) Index.SoundingNum = 1;
        from_ = to_ = Index.SoundingNum;
    } else if (option == 2) {
        netcdf::NetCdfRange.RangeMode = Index.NumVelts;
        from_ = 1;
        to_ = Index.NumVelts;
    } else {
        // from_ and to_ keep their former values here; Command1_Click reads the two boxes when the
        // run starts.
        netcdf::NetCdfRange.RangeMode = -1;
        Text3->setText("1");
        Text4->setText(platform::ToQString(vb::Str(Index.NumVelts)));
    }
}

// Val reads a blank text as 0, which is in the range, so the number may be left empty.
bool EncodeNetCDF::Text2_Validate() {
    const double v = vb::Val(Text(Text2));
    if (v >= 0 && v <= 99999) return true;
    platform::CurrentPrompts().MsgBox("WMO No. must be a number from 0 to 99999.", st::OKOnly, "Data range error");
    return false;
}

// A text that makes the date check raise an error counts as a failed check. After a failure the
// box gets the present time, and dtg_ follows through textChanged.
bool EncodeNetCDF::Text5_Validate() {
    int16_t bad = 1;
    try {
        bad = DateTextCheck(Text(Text5));
    } catch (const vb::RuntimeError&) {
        bad = 1;
    }
    if (!bad) return true;
    platform::CurrentPrompts().MsgBox("Please correct the DTG values.", st::Information, "DTG mask error");
    Text5->setText(platform::ToQString(NowText()));
    return false;
}

void EncodeNetCDF::Command1_Click() {
    // The boxes' own checks run first, as when the focus leaves a box for the button.
    if (!Text2_Validate() || !Text5_Validate()) return;
    if (netcdf::NetCdfRange.RangeMode == -1) {
        const std::string a = Text(Text3), b = Text(Text4);
        const bool numbers = vb::IsNumeric(a) && vb::IsNumeric(b);
        if (numbers) {
            from_ = vb::CLng(vb::Val(a));
            to_ = vb::CLng(vb::Val(b));
        }
        // from_ and to_ are judged only if both texts were numbers; otherwise they would still
        // hold an earlier choice.
        if (!numbers || !bufr::RangeValid(from_, to_, Index.NumVelts)) {
            Words.MsgTitle = Snd.VELTNAME;
            Words.MSG = "Selected sounding range is not valid.";
            InfoBoxx();
            return;
        }
    }
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    Command2->setEnabled(true);
    Encoders.EncoderRun = -1;
    // Emptied so that a "cancel" found after the encoding comes from this run.
    Words.MSG.clear();
    std::optional<std::string> C;
    if (layout_ == "RDX") {
        if (Snd.DataForm_s != "Radiometric") {
            platform::CurrentPrompts().MsgBox("Only Radiometer data can be encoded at this time.", st::Information,
                                              "Encoder limitation");
            Encoders.EncoderRun = 0;
            return;
        }
        if (netcdf::NetCdfRange.RangeMode != 1) Label2->show();
        setCursor(Qt::WaitCursor);
        C = netcdf::EncodeRDXrange(from_, to_, netcdf::NetCdfRange.RangeMode);
        unsetCursor();
        // The radiometer encoder returns no text when the run was stopped; the word sends that
        // case past the file making below.
        if (!C) Words.MSG = "cancel";
    } else {
        C = netcdf::EncodeAWIPS({icao_, wmo_, dtg_});
    }
    // A file is made only from a composed text. Both tests are needed, because the AWIPS encoder
    // may also end without a text.
    if (Words.MSG != "cancel" && C) {
        Encoders.EncoderRun = 0;
        netcdf::MakeNetCDFfile(*C);
    }
    Encoders.EncoderRun = 0;
    Unload(platform::unloadmode::FormCode);
}

void EncodeNetCDF::Command2_Click() {
    // During a radiometer range the click is a stop request that the loop takes up at its next
    // load; the run then unloads the window.
    if (netcdf::Rdx.Busy == -1) {
        netcdf::Rdx.CancelRequested = -1;
        return;
    }
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
    hide();
}

void EncodeNetCDF::SSCommand6_Click() {
    Words.MSG = "Identify Data Folder";
    encoderui::BrowseFolder(Text8, Sys.NetCDFFolder);
}

void EncodeNetCDF::Form_KeyPress(int& KeyAscii) {
    // 27 is the Esc key. It is set to 0 to consume it, and the form sees it before the focused
    // control because Form_Load turned the key preview on.
    if (KeyAscii == 27) {
        KeyAscii = 0;
        Command2_Click();
    }
}

// Clearing the whole state drops a stop request too, which would otherwise still be set when the
// next range starts.
void EncodeNetCDF::Form_Unload(int& /*Cancel*/) { netcdf::Rdx = {}; }

void ShowNetCdfEncoder() { platform::Forms::Show("EncodeNetCDF", true); }

// The writer reaches the save dialog, the sounding loader and the progress line through these
// hooks, so it needs no knowledge of the window.
void RegisterNetCdfEncoderWindow() {
    platform::Forms::Register<EncodeNetCDF>("EncodeNetCDF");
    EncoderWindows.EncodeNetCDF = ShowNetCdfEncoder;
    netcdf::NetCdfEncoderHooks.SaveAs = encoderui::AskSaveName;
    netcdf::RdxHookSet& h = netcdf::RdxHooks;
    h.OpenSounding = encoderui::OpenNextSounding;
    h.DoEvents = [] { platform::DoEvents(); };
    h.Progress = encoderui::ProgressLine("EncodeNetCDF", &EncodeNetCDF::Label2);
}

}  // namespace velt
