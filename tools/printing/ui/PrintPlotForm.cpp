/*
 * Runs the print dialog: it shows the printer's name, orientation and paper, offers option boxes
 * that suit the kind of page named in Words.MSG, and starts or cancels the print. The constructor
 * lays out the controls and wires the boxes to shared state in Sys and PrintPlot. Form_Load then
 * clears the per-print flags, calls PrintSetup to fit the form to the page, and applies the
 * remembered choices. Setup runs PrintSetup again after a printer choice. ProgressFace turns the
 * same window into a small cancel panel, and unloading saves the system settings.
 */
#include "tools/printing/ui/PrintPlotForm.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "analysis/AlertCheck.h"
#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/PrintHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/PrintDevice.h"
#include "tools/printing/PrintPlotState.h"

namespace velt::printing {

namespace {

constexpr int16_t kPrintingHelpTopic = 1280;

// Twips of the layout to pixels of the screen.
int Px(int twips) { return twips / 15; }

QCheckBox* Box(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* Label(const char* caption, const char* name, QWidget* parent) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

// True is stored as -1; code reading these flags tests for nonzero, not for 1.
int16_t Flag(bool on) { return on ? -1 : 0; }

// A box set from code raises its click as a user's click does.
void SetBox(QCheckBox* box, bool on) {
    // An unchanged box raises no signal, so its handler does not rewrite the shared flags. A
    // caller that needs a flag reset whatever the box shows must write the flag itself, as
    // Form_Load does.
    if (box->isChecked() == on) return;
    box->setChecked(on);
}

}  // namespace

PrintPlotForm::PrintPlotForm() : platform::Form("PrintPlot") {
    setWindowTitle("Print");
    area_ = new QWidget(this);
    area_->setMinimumSize(Px(5400), Px(3200));
    Label1 = Label("Printer:", "Label1", area_);
    Label2 = Label("", "Label2", area_);
    Label3 = Label("Paper Orientation:", "Label3", area_);
    Label4 = Label("", "Label4", area_);
    Label6 = Label("Paper Size:", "Label6", area_);
    Label9 = Label("", "Label9", area_);
    Label1->setGeometry(Px(120), Px(120), Px(1500), Px(250));
    Label2->setGeometry(Px(1700), Px(120), Px(3600), Px(250));
    Label3->setGeometry(Px(120), Px(400), Px(1500), Px(250));
    Label4->setGeometry(Px(1700), Px(400), Px(2000), Px(250));
    Label6->setGeometry(Px(120), Px(680), Px(1500), Px(250));
    Label9->setGeometry(Px(1700), Px(680), Px(2000), Px(250));
    // The captions as wide as the widest of them needs in this font; the values beside them.
    const int captions = std::max({Label1->sizeHint().width(), Label3->sizeHint().width(), Label6->sizeHint().width()});
    // Px(1700) is 113, and the captions start at 8 with a gap of 6, so the values move right once
    // a caption needs more than 99 pixels. At 120 the values start at 134 and are 353 - 134 = 219
    // wide.
    const int valueX = std::max(Px(1700), Label1->x() + captions + Px(100));
    for (QLabel* l : {Label1, Label3, Label6}) l->resize(std::max(l->width(), captions), l->height());
    for (QLabel* l : {Label2, Label4, Label9}) l->setGeometry(valueX, l->y(), Px(5300) - valueX, l->height());

    Frame1 = new QGroupBox(" Options ", area_);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Px(120), Px(1000), Px(5160), Px(1500));
    SSCheck1 = Box(" Print reference lines with darker default colors", "SSCheck1", Frame1);
    SSCheck2 = Box(" Print sounding profile with thick lines", "SSCheck2", Frame1);
    SSCheck3 = Box(" Print a title above the diagram", "SSCheck3", Frame1);
    SSCheck4 = Box(" Print all 6 Listings", "SSCheck4", Frame1);
    SSCheck4->setToolTip("Prints listings at the same time");
    SSCheck1->setGeometry(Px(120), Px(1080), Px(4900), Px(300));
    SSCheck2->setGeometry(Px(120), Px(360), Px(4900), Px(300));
    SSCheck3->setGeometry(Px(120), Px(720), Px(4900), Px(300));
    SSCheck4->setGeometry(Px(120), Px(1080), Px(4900), Px(300));
    // This box shares its row with SSCheck1, so the two must not show together. PrintSetup hides
    // SSCheck1 before it shows this one.
    SSCheck4->setVisible(false);

    Command1 = Button("OK", "Command1", area_);
    Command2 = Button("Cancel", "Command2", area_);
    Command3 = Button("Setup...", "Command3", area_);
    Command5 = Button("Help", "Command5", area_);
    Command5->setToolTip("Printing Help");
    Command1->setGeometry(Px(120), Px(2640), Px(1200), Px(400));
    Command2->setGeometry(Px(1420), Px(2640), Px(1200), Px(400));
    Command3->setGeometry(Px(2720), Px(2640), Px(1200), Px(400));
    Command5->setGeometry(Px(4020), Px(2640), Px(1200), Px(400));

    // Stays hidden, without a geometry of its own, until ProgressFace sizes and raises it.
    Frame3 = new QGroupBox(area_);
    Frame3->setObjectName("Frame3");
    Frame3->setVisible(false);
    Label5 = Label("Printing . . .", "Label5", Frame3);
    Label5->setGeometry(Px(600), Px(600), Px(2000), Px(300));
    Command4 = Button("Cancel", "Command4", Frame3);
    SetClientArea(area_);
    SetKeyPreview(true);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // The handlers listen to toggled rather than clicked, so changes made by SetBox reach the
    // shared flags too. PrintSetup reads Darklines and Form_Load reads DarklinesMemory; writing
    // both keeps the two readers in agreement.
    connect(SSCheck1, &QCheckBox::toggled, this, [](bool on) {
        Sys.Darklines = Flag(on);
        Sys.DarklinesMemory = Flag(on);
    });
    connect(SSCheck2, &QCheckBox::toggled, this, [](bool on) {
        PrintPlot.ThickPrintLines = Flag(on);
        PrintPlot.SSCheck2 = Flag(on);
    });
    connect(SSCheck3, &QCheckBox::toggled, this, [](bool on) {
        Sys.PrintTitle = Flag(on);
        Sys.PrintTitleMemory = Flag(on);
        PrintPlot.SSCheck3 = Flag(on);
    });
    connect(SSCheck4, &QCheckBox::toggled, this, [](bool on) { PrintPlot.PrintAllListings = Flag(on); });
}

// The flags are zeroed before any box is set because new boxes start unchecked, and leaving them
// so raises no signal that would clear old values. PrintSetup has to run before the remembered
// choices are applied.
void PrintPlotForm::Form_Load() {
    WHATSUB("PrintPlot");
    Proc.WhatForm = "PrintPlot";
    move(Px(2500), Px(2300));
    PrintPlot.PrintAllListings = 0;
    PrintPlot.SSCheck2 = 0;
    PrintPlot.SSCheck3 = 0;
    // What the data text editor shows decides how its text prints.
    PrintPlot.C_s.clear();
    if (Words.MSG == "NotePad") {
        // A missing entry or an empty function leaves C_s empty, and the comparisons with C_s
        // below then all fail.
        const auto tag = PrintSources.Texts.find("NotePadTag");
        if (tag != PrintSources.Texts.end() && tag->second) PrintPlot.C_s = tag->second();
    }
    LogCheck("PrintPlot/Load:100");
    PrintSetup();
    LogCheck("PrintPlot/Load:101");
    if (PrintPlot.C_s == "VELT.STN" || PrintPlot.C_s == "VELT.MTN") {
        // The word changes only after PrintSetup has arranged the form for NotePad; the tests
        // further down see the new word.
        Words.MSG = PrintPlot.C_s;
        Frame1->setVisible(false);
    }
    // The remembered values are applied after PrintSetup's. Where PrintSetup has just checked the
    // box, the handler has already stored -1 in PrintTitleMemory, so the box stays checked.
    SetBox(SSCheck3, Sys.PrintTitleMemory != 0);
    SetBox(SSCheck1, Sys.DarklinesMemory != 0);
    if (PrintPlot.C_s == "EntireFile") {
        // Unchecking goes through the handlers and so zeroes the flags as well; hiding the frame
        // alone would leave the options on.
        SetBox(SSCheck3, false);
        SetBox(SSCheck2, false);
        Frame1->setVisible(false);
    }
    if (Words.MSG == "CrossSection" || Words.MSG == "AreaMapForm") {
        SSCheck1->setVisible(false);
        SSCheck2->setVisible(false);
    }
    if (Words.MSG == "LayerAnalyzer") SSCheck3->setVisible(false);
    if (Words.MSG == "Notes") Frame1->setVisible(false);
    if (PrintPlot.OrientationKept == 1) {
        // One try: a printer that refuses the kept orientation opens without it.
        PrintDevice& printer = Printer();
        if (printer.SetOrientation(PrintPlot.KeptOrientation)) {
            // Label4 was filled before the orientation changed, so the form is read from the
            // printer again.
            PrintSetup();
        } else {
            printer.KillDoc();
        }
    }
    if (y() < 0) move(x(), 10);
    TabOrder();
}

// Has to run again whenever a box moves. As built, the rows are at 24, 48 and 72 pixels, giving
// SSCheck2, SSCheck3, SSCheck1, SSCheck4; the stable sort keeps SSCheck1 before SSCheck4 on their
// common row. After the swap for text pages, SSCheck3 comes first. Hidden boxes stay in the chain,
// as Qt passes over them.
void PrintPlotForm::TabOrder() {
    // The option boxes first, top to bottom as they stand now, then the buttons left to right.
    std::vector<QWidget*> chain{SSCheck1, SSCheck2, SSCheck3, SSCheck4};
    std::stable_sort(chain.begin(), chain.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    for (QWidget* b : {Command1, Command2, Command3, Command5}) chain.push_back(b);
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Fits the form to the current printer and to Words.MSG. It may run several times on one form, so
// the moves use fixed rows rather than offsets.
void PrintPlotForm::PrintSetup() {
    LogCheck("PrintPlot/PrintSetup:100");
    PrintDevice& printer = Printer();
    Label2->setText(platform::ToQString(printer.DeviceName()));
    Label4->setText(printer.Orientation() == 1 ? "Portrait" : "Landscape");
    // The paper the page will be printed on: the queue's own or the Setup's choice, which need
    // not be one of the two the label once knew.
    const std::string paper = printer.PaperName();
    // The device's own paper name comes first. Without one, the size code decides, and anything
    // other than kLegalPaper reads as Letter.
    Label9->setText(!paper.empty() ? platform::ToQString(paper) : printer.PaperSize() == kLegalPaper ? "Legal" : "Letter");
    const std::string& word = Words.MSG;
    if (PrintPlot.PrintSetupOnly == 0) {
        LogCheck("PrintPlot/PrintSetup:200");
        if (DiagramWord(word)) {
            if (Snd.VELTNAME.empty()) {
                SSCheck2->setEnabled(false);
                SSCheck3->setEnabled(false);
            } else {
                // Form_Load zeroed PrintPlot.SSCheck2 but not ThickPrintLines. Checking the box
                // from the latter sets both to -1 through the handler.
                SetBox(SSCheck2, PrintPlot.ThickPrintLines != 0);
                SetBox(SSCheck3, Sys.PrintTitle != 0);
                if (word == "Overlay" || word == "Compare") SSCheck3->setEnabled(false);
                if (word == "Hodofront" || word == "Hodograph") SSCheck1->setVisible(false);
            }
        }
        if (word == "Notes") Command5->setVisible(false);
        LogCheck("PrintPlot/PrintSetup:300");
        // The first three values are added before the comparison, so the box is enabled when their
        // sum, or any one of the three plot values, is nonzero.
        const bool lines = Cfg.DryAdiabats + Cfg.SatAdiabats + Cfg.MixRatioLines != 0 || Cfg.DryRefPlot != 0 ||
                           Cfg.SatRefPlot != 0 || Cfg.MixRefPlot != 0;
        SSCheck1->setEnabled(lines);
        SetBox(SSCheck1, Sys.Darklines != 0);
        // 1 is note text, 2 a word that ListingTab knows, 0 anything else. Both text kinds relabel
        // the boxes, but only 2 offers all listings.
        const int textKind = word == "NoteRaw" || word == "NotePad" ? 1 : ListingTab(word) >= 0 ? 2 : 0;
        if (textKind != 0) {
            // SSCheck3 and SSCheck2 trade rows and take new captions. Their handlers stay the
            // same, so for text pages the same flags carry these other meanings.
            SSCheck3->move(SSCheck3->x(), Px(360));
            SSCheck3->setText(" Include Data Type && # Data Levels");
            SetBox(SSCheck3, true);
            SSCheck2->move(SSCheck2->x(), Px(720));
            SSCheck2->setText(" Include Station Coordinates && Elev");
            SetBox(SSCheck2, true);
            SSCheck1->setVisible(false);
        }
        if (textKind == 2) {
            SSCheck4->move(SSCheck4->x(), SSCheck1->y());
            SSCheck4->setText(" Print all 9 listings");
            SSCheck4->setVisible(true);
        }
        LogCheck("PrintPlot/PrintSetup:400");
        TabOrder();
    }
    // Comes after the word's own settings so that it overrides them: the options are hidden and
    // unchecked, whatever was set above.
    if (word == "Soundingram" || word == "MountainWave" || PrintPlot.PrintSetupOnly != 0) {
        Frame1->setVisible(false);
        SetBox(SSCheck1, false);
        SetBox(SSCheck2, false);
        SetBox(SSCheck3, false);
        SetBox(SSCheck4, false);
        if (PrintPlot.PrintSetupOnly != 0) {
            Label3->setVisible(false);
            Label4->setVisible(false);
        }
    }
    LogCheck("PrintPlot/PrintSetup:999");
}

// With PrintSetupOnly set, OK prints nothing: it records -1 in SetupChosen and closes. Otherwise
// the print command runs, and an exception from it goes to Errors instead of escaping into Qt's
// event handling.
void PrintPlotForm::Command1_Click() {
    if (PrintPlot.PrintSetupOnly != 0) {
        PrintPlot.SetupChosen = -1;
        Unload();
        return;
    }
    try {
        ThePrintCommand();
    } catch (const std::exception&) {
        Errors();
    }
}

void PrintPlotForm::Command2_Click() {
    // Set before Unload, so code that runs on closing already finds it.
    Words.AbortMSG = "Cancel";
    Unload();
}

void PrintPlotForm::Form_KeyPress(int& KeyAscii) {
    // 27 is the Escape key; other keys pass through unchanged.
    if (KeyAscii != 27) return;
    KeyAscii = 0;
    Unload();
}

void PrintPlotForm::Command3_Click() {
    try {
        PrintDevice& printer = Printer();
        LogCheck("PrintPlot/Command3:100");
        platform::PrinterChoice initial;
        initial.printerName = printer.DeviceName();
        initial.landscape = printer.Orientation() == 2;
        initial.copies = printer.Copies();
        initial.paper = printer.Paper();
        LogCheck("PrintPlot/Command3:200");
        const std::optional<platform::PrinterChoice> chosen = platform::CurrentPrompts().ChoosePrinter(initial);
        // A cancelled dialog returns no value and leaves the printer's settings alone; the form is
        // still refreshed below.
        if (chosen) {
            LogCheck("PrintPlot/Command3:300");
            printer.SetOrientation(chosen->landscape ? 2 : 1);
            if (!chosen->printerName.empty()) printer.Select(chosen->printerName);
            printer.SetCopies(chosen->copies);
            // The paper chosen there is kept too: the page is printed on what the user saw.
            printer.SetPaper(chosen->paper);
        }
        LogCheck("PrintPlot/Command3:400");
        // Reads the device again, so the labels show what it accepted, not what was asked for.
        PrintSetup();
        if (printer.DeviceName() != Start.PrinterName) PrinterControl.PrinterChanged = true;
        LogCheck("PrintPlot/Command3:999");
    } catch (const std::exception&) {
        Errors();
    }
}

void PrintPlotForm::Command4_Click() {
    // Hiding the button prevents a second cancel while the first takes effect.
    Command4->setVisible(false);
    Label5->move(Label5->x(), Px(1100));
    Label5->setText("Cancelling Print");
    // What was spooled goes, and the print stops at its next line.
    Printer().KillDoc();
    PrintPlot.StopRequest = -1;
}

void PrintPlotForm::Command5_Click() { ShowHelp(kPrintingHelpTopic); }

void PrintPlotForm::ProgressFace() {
    // repaint draws at once instead of waiting for the event loop, which may not get a turn soon
    // once printing is under way.
    repaint();
    setWindowTitle(Snd.VELTNAME.empty() ? QString("VELT") : platform::ToQString(Snd.VELTNAME));
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label9)})
        w->setVisible(false);
    // The area's minimum was 360 by 213 pixels; it drops to 191 by 169 first so that it does not
    // hold the window above the 200 by 200 asked for next.
    area_->setMinimumSize(Px(2870), Px(2540));
    resize(Px(3000), Px(3000));
    Frame3->setGeometry(0, 0, Px(2870), Px(2540));
    Frame3->setVisible(true);
    Frame3->raise();
    Command4->setGeometry(Px(900), Px(1500), Px(1000), Px(400));
    Label5->move(Px(250), Label5->y());
    if (isVisible()) Command4->setFocus();
    repaint();
}

void PrintPlotForm::Form_Unload(int&) {
    // The system settings keep the option flags; the user's own directory-update choice is
    // put back as it was found.
    const int16_t kept = Pgm.AutoDirUpdate;
    // SaveSystem runs with this flag at -1. The catch below lets a failed save still reach the
    // line that restores the kept value.
    Pgm.AutoDirUpdate = -1;
    try {
        SaveSystem();
    } catch (const std::exception&) {
        Errors();
    }
    Pgm.AutoDirUpdate = kept;
}

// The name given here must match the one ShowPrintPlot asks for.
void RegisterPrintPlot() { platform::Forms::Register<PrintPlotForm>("PrintPlot"); }

void ShowPrintPlot() { platform::Forms::Show("PrintPlot", true); }

}  // namespace velt::printing
