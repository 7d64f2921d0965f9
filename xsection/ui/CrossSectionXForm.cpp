/*
 * Builds the window of the create-section dialog and keeps it in step with the shared model
 * XDialog. Button and menu events go to free procedures such as cmdStart_Click through Run, which
 * calls the procedure and then lets Sync copy the model back onto the widgets; typed text is
 * handed over without that copy. Form_Load resets the model, installs its callbacks and runs the
 * load and activate procedures, and Form_Unload takes the callbacks away again. The flag syncing_
 * keeps changes made by Sync from being taken for user input.
 */
#include "xsection/ui/CrossSectionXForm.h"

#include <cmath>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "platform/Events.h"
#include "platform/QtText.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CreateSection.h"
#include "xsection/SectionChecks.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr int kHourCells = 20;  // the list shows at most 20 rows

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

void Apply(QWidget* w, const XControl& c) {
    w->setEnabled(c.Enabled);
    w->setVisible(c.Visible);
}

QString Caption(const std::string& text) { return platform::ToQString(text); }

// "&&" in a caption shows as one ampersand.
QString ButtonCaption(const std::string& text) { return platform::ToQString(text); }

}  // namespace

CrossSectionXForm::CrossSectionXForm() : platform::Form(kCreateDialogName) {
    // With key preview the form's own key handler gets Esc whichever child has the focus.
    SetKeyPreview(true);
    auto* client = new QWidget(this);
    auto* grid = new QGridLayout(client);

    SSFrame1 = Named(new QGroupBox(client), "SSFrame1");
    auto* chooser = new QVBoxLayout(SSFrame1);
    SSOption1 = Named(new QRadioButton(SSFrame1), "SSOption1");
    SSOption2 = Named(new QRadioButton(SSFrame1), "SSOption2");
    SSOption4 = Named(new QRadioButton(SSFrame1), "SSOption4");
    SSOption3 = Named(new QRadioButton(SSFrame1), "SSOption3");
    // This option keeps its number in the model's ChosenOption but stays hidden; Sync hides it
    // again after each copy.
    SSOption3->hide();
    for (QRadioButton* b : {SSOption1, SSOption2, SSOption4, SSOption3}) chooser->addWidget(b);
    grid->addWidget(SSFrame1, 0, 0, 2, 1);

    cmdStart = Named(new QPushButton(client), "cmdStart");
    SSCommand1 = Named(new QPushButton(client), "SSCommand1");
    SSCommand1->setToolTip("Right-click for more information");
    SSCommand1->setContextMenuPolicy(Qt::CustomContextMenu);
    SSCommand2 = Named(new QPushButton(client), "SSCommand2");
    Label4 = Named(new QLabel(client), "Label4");
    Label4->setWordWrap(true);
    grid->addWidget(cmdStart, 0, 1);
    grid->addWidget(SSCommand1, 0, 2);
    grid->addWidget(SSCommand2, 0, 3);
    grid->addWidget(Label4, 1, 1, 1, 3);

    Frame1 = Named(new QGroupBox(client), "Frame1");
    auto* frame = new QGridLayout(Frame1);
    Label1 = Named(new QLabel(Frame1), "Label1");
    Text1 = Named(new QLineEdit(Frame1), "Text1");
    Label2 = Named(new QLabel(Frame1), "Label2");
    Text2 = Named(new QLineEdit(Frame1), "Text2");
    Label3 = Named(new QLabel(Frame1), "Label3");
    QFont courier("Courier New");
    Text1->setFont(courier);
    Text2->setFont(courier);
    frame->addWidget(Label1, 0, 0);
    frame->addWidget(Text1, 0, 1);
    frame->addWidget(Label2, 1, 0);
    frame->addWidget(Text2, 1, 1);
    frame->addWidget(Label3, 2, 0, 1, 2);

    grid->addWidget(Frame1, 2, 0, 1, 4);

    // The list, its hour column and its buttons lie below the name and description; in merge
    // mode they show without them.
    ListArea = Named(new QWidget(client), "ListArea");
    auto* area = new QGridLayout(ListArea);
    area->setContentsMargins(0, 0, 0, 0);
    List1 = Named(new QListWidget(ListArea), "List1");
    List1->setFont(courier);
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    area->addWidget(List1, 1, 0, 1, 2);

    SSFrame2 = Named(new QGroupBox(ListArea), "SSFrame2");
    auto* hours = new QVBoxLayout(SSFrame2);
    for (int r = 0; r < kHourCells; ++r) {
        auto* cell = new QLineEdit(SSFrame2);
        cell->setObjectName(QString("Text3_%1").arg(r));
        cell->setMaxLength(4);
        cell->setFont(courier);
        // QLineEdit has no signals for gaining the focus or for the arrow keys, so eventFilter
        // watches the cells for both.
        cell->installEventFilter(this);
        hours->addWidget(cell);
        // The position in hourCells_ is the visible row; eventFilter, HourCell and SyncHourCells
        // all count on that.
        hourCells_.push_back(cell);
    }
    area->addWidget(SSFrame2, 1, 2);
    cmdToggle = Named(new QPushButton(ListArea), "cmdToggle");
    area->addWidget(cmdToggle, 0, 2);

    auto* listButtons = new QHBoxLayout();
    cmdDelete = Named(new QPushButton(ListArea), "cmdDelete");
    cmdUp = Named(new QPushButton(ListArea), "cmdUp");
    cmdDown = Named(new QPushButton(ListArea), "cmdDown");
    cmdRemove = Named(new QPushButton(ListArea), "cmdRemove");
    for (QPushButton* b : {cmdDelete, cmdUp, cmdDown, cmdRemove}) listButtons->addWidget(b);
    area->addLayout(listButtons, 2, 0, 1, 3);
    grid->addWidget(ListArea, 3, 0, 1, 4);

    auto* buttons = new QHBoxLayout();
    cmdADD = Named(new QPushButton(client), "cmdADD");
    cmdSAVE = Named(new QPushButton(client), "cmdSAVE");
    cmdHELP = Named(new QPushButton(client), "cmdHELP");
    cmdVideo = Named(new QPushButton(client), "cmdVideo");
    for (QPushButton* b : {cmdADD, cmdSAVE, cmdHELP, cmdVideo}) buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 4);

    Label5 = Named(new QLabel(client), "Label5");
    ProcessPanel = Named(new QLabel(client), "ProcessPanel");
    ProgressBar1 = Named(new QProgressBar(client), "ProgressBar1");
    grid->addWidget(Label5, 5, 0, 1, 4);
    grid->addWidget(ProcessPanel, 6, 0, 1, 4);
    grid->addWidget(ProgressBar1, 7, 0, 1, 4);
    setCentralWidget(client);

    mnuPopCrossSection = Named(new QMenu(this), "mnuPopCrossSection");
    mnuDelete = mnuPopCrossSection->addAction("Delete");
    mnuDelete->setObjectName("mnuDelete");
    mnuPopCrossSection->addSeparator()->setObjectName("mnuDash");
    mnuUp = mnuPopCrossSection->addAction("Move Up");
    mnuUp->setObjectName("mnuUp");
    mnuDown = mnuPopCrossSection->addAction("Move Down");
    mnuDown->setObjectName("mnuDown");

    // The options use clicked, not toggled: Sync sets them with setChecked, which emits no
    // clicked, so showing the model does not start a procedure.
    connect(SSOption1, &QRadioButton::clicked, this, [this] { Run(SSOption1_Click); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { Run(SSOption2_Click); });
    connect(SSOption4, &QRadioButton::clicked, this, [this] { Run(SSOption4_Click); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { Run(cmdStart_Click); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { Run(SSCommand1_Click); });
    connect(SSCommand1, &QWidget::customContextMenuRequested, this, [] { SSCommand1_RightClick(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Run(cmdVideo_Click); });
    connect(cmdVideo, &QPushButton::clicked, this, [this] { Run(cmdVideo_Click); });
    connect(cmdToggle, &QPushButton::clicked, this, [this] { Run(cmdToggle_Click); });
    connect(cmdADD, &QPushButton::clicked, this, [this] { Run(cmdADD_Click); });
    connect(cmdSAVE, &QPushButton::clicked, this, [this] { Run(cmdSAVE_Click); });
    connect(cmdHELP, &QPushButton::clicked, this, [] { cmdHELP_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { Run(cmdDelete_Click); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { Run(cmdRemove_Click); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { Run(cmdUp_Click); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { Run(cmdDown_Click); });
    connect(mnuDelete, &QAction::triggered, this, [this] { Run(mnuDelete_Click); });
    connect(mnuUp, &QAction::triggered, this, [this] { Run(mnuUp_Click); });
    connect(mnuDown, &QAction::triggered, this, [this] { Run(mnuDown_Click); });
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Run([&] { List1_MouseUp(1, List1->row(item)); }); });
    connect(List1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QListWidgetItem* item = List1->itemAt(at);
        // The menu opens only over the row the model holds as chosen, because its commands take no
        // row of their own.
        if (!item || List1->row(item) != XDialog.ListIndex) return;
        mnuPopCrossSection->exec(List1->viewport()->mapToGlobal(at));
    });
    connect(List1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        // Sync moves this scroll bar too; without the test that move would call List1_Scroll and
        // start a second Sync inside the first.
        if (!syncing_) Run([&] { List1_Scroll(top); });
    });
    // textEdited comes from typing and not from setText, so the texts Sync writes do not return
    // here. Run is left out, so typing does not copy the whole model each time.
    connect(Text1, &QLineEdit::textEdited, this, [](const QString& t) { Text1_Change(platform::FromQString(t)); });
    connect(Text2, &QLineEdit::textEdited, this, [](const QString& t) { Text2_Change(platform::FromQString(t)); });
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    for (int r = 0; r < kHourCells; ++r) {
        // The box number is worked out at the time of the edit, since the list may have scrolled:
        // with TopIndex 5, cell 3 edits box 8.
        connect(hourCells_[static_cast<std::size_t>(r)], &QLineEdit::textEdited, this,
                [r](const QString& t) { Text3_Change(XDialog.TopIndex + r, platform::FromQString(t)); });
    }
}

template <class F>
void CrossSectionXForm::Run(F&& procedure) {
    // Unloaded is tested after the call because the procedure itself may have set it.
    procedure();
    if (!XDialog.Unloaded) Sync();
}

void CrossSectionXForm::Form_Load() {
    // The reset also empties the callbacks, so it has to come before they are assigned below.
    XDialog = {};
    XDialog.Refresh = [this] {
        if (!XDialog.Unloaded) Sync();
    };
    XDialog.DoEvents = [] { platform::DoEvents(); };
    // The dialog may unload itself while it loads or inside one of its own events: the window
    // goes once the event is over.
    XDialog.Close = [this] { QTimer::singleShot(0, this, [this] { Unload(); }); };
    // The load procedure may already use Refresh, DoEvents or Close, so it runs after all three
    // are set. If it unloads the dialog, placing and activating are skipped.
    CrossSectionX_Load();
    if (XDialog.Unloaded) return;
    // The dialog opens where it was last closed in this run (the first time where the window
    // system places it).
    if (Section.XDialogLeft != 0 || Section.XDialogTop != 0)
        move(static_cast<int>(std::lround(Section.XDialogLeft / Screen.TwipsX)),
             static_cast<int>(std::lround(Section.XDialogTop / Screen.TwipsY)));
    CrossSectionX_Activate();
    if (!XDialog.Unloaded) Sync();
}

void CrossSectionXForm::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) CrossSectionX_Escape();
}

void CrossSectionXForm::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    // A model already marked Unloaded has finished its own closing, so it is not asked a second
    // time.
    if (XDialog.Unloaded) return;
    if (CrossSectionX_QueryUnload()) {
        // A true answer keeps the window open; the model may have changed while it was asked, so
        // it is shown again.
        Cancel = 1;
        Sync();
    }
}

void CrossSectionXForm::Form_Unload(int& /*Cancel*/) {
    // A hidden run was never placed by anybody: it keeps no place.
    if (!Section.Hidden() && isVisible()) {
        // The place is kept in twips, as Form_Load expects it: x = 100 at 15 twips per pixel is
        // stored as 1500 and divided back to 100. Both values at 0 count there as no stored place.
        Section.XDialogLeft = static_cast<int>(std::lround(x() * Screen.TwipsX));
        Section.XDialogTop = static_cast<int>(std::lround(y() * Screen.TwipsY));
    }
    // When the user closes the window the model does not know it yet; when the model closed itself
    // its unload procedure must not run twice.
    if (!XDialog.Unloaded) CrossSectionX_Unload();
    // The callbacks capture this form while XDialog is shared state that outlives it, so leaving
    // them set would let a later call reach a destroyed window.
    XDialog.Refresh = nullptr;
    XDialog.DoEvents = nullptr;
    XDialog.Close = nullptr;
}

bool CrossSectionXForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && e->type() == QEvent::FocusIn) Run(Text1_GotFocus);
    if (watched == Text2 && e->type() == QEvent::FocusIn) Run(Text2_GotFocus);
    for (int r = 0; r < static_cast<int>(hourCells_.size()); ++r) {
        if (watched != hourCells_[static_cast<std::size_t>(r)]) continue;
        // Cells are fixed to visible rows, so the box behind a cell depends on the current scroll
        // position.
        const int k = XDialog.TopIndex + r;
        if (e->type() == QEvent::FocusIn) {
            Text3_GotFocus(k);
        } else if (e->type() == QEvent::FocusOut && !syncing_) {
            // Sync may hide the cell that has the focus, which sends FocusOut; the syncing_ test
            // above keeps that from counting as the user leaving the box.
            Run([&] { Text3_LostFocus(k); });
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                // The procedure takes Windows virtual key codes, 40 for Down and 38 for Up, in
                // place of Qt's key values.
                Run([&] { Text3_KeyDown(k, key == Qt::Key_Down ? 40 : 38); });
                // The procedure may have moved the focused box or scrolled the list. With box 12
                // focused and TopIndex 8 the focus goes to cell 4; a box outside the visible rows
                // gives a null cell and the focus stays.
                if (QLineEdit* cell = HourCell(XDialog.FocusedHourBox - XDialog.TopIndex)) cell->setFocus();
                // The key is used up here, so the line edit does not act on it as well.
                return true;
            }
        }
    }
    return platform::Form::eventFilter(watched, e);
}

void CrossSectionXForm::SyncHourCells() {
    const CrossSectionXModel& d = XDialog;
    for (int r = 0; r < kHourCells; ++r) {
        QLineEdit* cell = hourCells_[static_cast<std::size_t>(r)];
        const std::size_t k = static_cast<std::size_t>(d.TopIndex + r);
        // With 18 boxes and TopIndex 5, cells 0 to 12 stand for boxes 5 to 17 and cells 13 to 19
        // are hidden. The size test has to come first, as it guards both lookups by k.
        const bool shown = k < d.Text3.size() && d.Text3Visible[k];
        cell->setVisible(shown);
        // Text is written only when it differs, because setText would move the cursor of a cell
        // being edited.
        if (shown && platform::FromQString(cell->text()) != d.Text3[k]) cell->setText(platform::ToQString(d.Text3[k]));
    }
}

void CrossSectionXForm::Sync() {
    // The flag has to stay set until the last widget is written, since the scroll bar and the hour
    // cells send events on the way.
    syncing_ = true;
    const CrossSectionXModel& d = XDialog;
    setWindowTitle(Caption(d.Caption));
    // Sync can hide the window but does not show it.
    if (!d.Visible && isVisible()) hide();
    SSFrame1->setTitle(Caption(d.SSFrame1.Caption));
    SSFrame1->setEnabled(!d.SSFrame1Locked);
    SSFrame1->setVisible(d.SSFrame1.Visible);
    // The order follows the option numbers, not the order on screen, so that k + 1 can be compared
    // with ChosenOption.
    const XControl* options[] = {&d.SSOption1, &d.SSOption2, &d.SSOption3, &d.SSOption4};
    QRadioButton* buttons[] = {SSOption1, SSOption2, SSOption3, SSOption4};
    for (int k = 0; k < 4; ++k) {
        buttons[k]->setText(Caption(options[k]->Caption));
        buttons[k]->setChecked(d.ChosenOption == k + 1);
    }
    SSOption3->hide();
    struct ButtonControl {
        QPushButton* w;
        const XControl* c;
    };
    for (const ButtonControl& b : {ButtonControl{cmdStart, &d.cmdStart}, ButtonControl{SSCommand1, &d.SSCommand1},
                                   ButtonControl{SSCommand2, &d.SSCommand2}, ButtonControl{cmdVideo, &d.cmdVideo},
                                   ButtonControl{cmdToggle, &d.cmdToggle}, ButtonControl{cmdADD, &d.cmdADD},
                                   ButtonControl{cmdSAVE, &d.cmdSAVE}, ButtonControl{cmdHELP, &d.cmdHELP},
                                   ButtonControl{cmdDelete, &d.cmdDelete}, ButtonControl{cmdUp, &d.cmdUp},
                                   ButtonControl{cmdDown, &d.cmdDown}}) {
        b.w->setText(ButtonCaption(b.c->Caption));
        platform::FitCaption(*b.w);
        Apply(b.w, *b.c);
    }
    cmdRemove->setText(ButtonCaption(d.cmdRemove.Caption));
    platform::FitCaption(*cmdRemove);
    Apply(cmdRemove, d.cmdRemove);
    Apply(Frame1, d.Frame1);
    ListArea->setVisible(d.Height > kChooserHeight);
    // The dialog of a new section is only as high as its type chooser: the buttons below the
    // list wait with it, so that nothing is added or saved before a kind is chosen and started.
    if (d.Height <= kChooserHeight)
        for (QPushButton* b : {cmdADD, cmdSAVE, cmdHELP, cmdVideo}) b->hide();
    for (const auto& [w, c] : {std::pair{Label1, &d.Label1}, std::pair{Label2, &d.Label2}, std::pair{Label3, &d.Label3},
                               std::pair{Label4, &d.Label4}, std::pair{Label5, &d.Label5}}) {
        w->setText(Caption(c->Caption));
        Apply(w, *c);
    }
    // The model's colour has red in its lowest byte while a style sheet wants red first, so the
    // bytes are written out in turn, padded to two hex digits: 255 becomes #ff0000.
    Label4->setStyleSheet(QString("color: #%1%2%3")
                              .arg(d.Label4Color & 0xFF, 2, 16, QChar('0'))
                              .arg((d.Label4Color >> 8) & 0xFF, 2, 16, QChar('0'))
                              .arg((d.Label4Color >> 16) & 0xFF, 2, 16, QChar('0')));
    if (platform::FromQString(Text1->text()) != Words.DataSet_s) Text1->setText(Caption(Words.DataSet_s));
    if (platform::FromQString(Text2->text()) != Section.Description_s) Text2->setText(Caption(Section.Description_s));

    // The rows are compared first and rebuilt only on a difference, because clearing the list also
    // drops its selection and scroll position.
    bool same = List1->count() == static_cast<int>(d.List1.size());
    for (int i = 0; same && i < List1->count(); ++i) same = platform::FromQString(List1->item(i)->text()) == d.List1[static_cast<std::size_t>(i)];
    if (!same) {
        List1->clear();
        for (const std::string& row : d.List1) List1->addItem(Caption(row));
    }
    List1->setCurrentRow(d.ListIndex);
    // Selecting a row can scroll it into view, so the model's top row is set after the selection
    // and has the last word.
    List1->verticalScrollBar()->setValue(d.TopIndex);
    // The model measures in twips, 15 to a pixel: 3000 becomes 200 pixels.
    List1->setMinimumWidth(d.List1Width / 15);

    SSFrame2->setTitle(Caption(d.SSFrame2.Caption));
    Apply(SSFrame2, d.SSFrame2);
    SyncHourCells();
    ProcessPanel->setText(Caption(d.ProcessSSPanel1 + "  " + d.ProcessSSPanel3));
    Apply(ProcessPanel, d.ProcessPanel);
    ProgressBar1->setRange(0, d.ProgressMax);
    // QProgressBar ignores a value outside its range, so a value beyond the maximum is cut to it
    // and shows a full bar.
    ProgressBar1->setValue(std::min(d.ProgressValue, d.ProgressMax));
    Apply(ProgressBar1, d.ProgressBar1);
    // The height alone follows the model, 6000 twips giving 400 pixels; the width stays as the
    // user left it, and a height of 0 changes nothing.
    if (d.Height > 0) resize(width(), d.Height / 15);
    syncing_ = false;
}

}  // namespace velt
