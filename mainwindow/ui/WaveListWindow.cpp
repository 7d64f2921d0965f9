/*
 * Lists the trapped lee waves of the current sounding and turns the user's choice into WaveLevel
 * and AllWaveMode before closing. Loading collects the wave levels once; after that a change of
 * unit or order only rebuilds the text through RefreshWaveList. The levels and the text lines are
 * kept lowest first, and inversion is applied only where a list row is turned into a wave or back.
 * SelPos carries the selected wave across refills, since clearing the list loses its current row.
 * Units and order live in the shared WaveListCfg, not in the window.
 */
#include "mainwindow/ui/WaveListWindow.h"

#include <QStyle>
#include <QFont>
#include <algorithm>

#include "analysis/MountainWaveResults.h"
#include "analysis/WaveSettings.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ui/WaveDialogSupport.h"
#include "platform/QtText.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using wavedialogs::Guarded;
using wavedialogs::Px;
using wavedialogs::Twips;

constexpr int16_t kHelpTopic = 1710;
constexpr int kMostWidth = 10410;  // twips
constexpr int kBelowList = 2000;   // twips of the window under the list's top

QString Q(const std::string& s) { return platform::ToQString(s); }

// A distance above zero stands for a second mountain. The units line and the wave lines are both
// built from this answer, so they must be given the same one.
bool TwoMountains() { return Snd.MtnData.Distance > 0; }

}  // namespace

MountainList::MountainList() : platform::Form(kWaveListForm) {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    QFont courier("Courier New");
    courier.setStyleHint(QFont::TypeWriter);
    auto label = [&](QLabel*& l, const char* name, const char* text, bool fixed) {
        l = new QLabel(text, client);
        l->setObjectName(name);
        if (fixed) l->setFont(courier);
    };
    label(Label1, "Label1", "", true);
    label(Label3, "Label3", "", true);
    label(Label2, "Label2", "", false);
    label(Label4, "Label4", "   % of predominate wave ....", false);
    List1 = new QListWidget(client);
    List1->setObjectName("List1");
    List1->setFont(courier);
    auto button = [&](QPushButton*& b, const char* name, const char* caption, const char* tip,
                      std::function<void()> click) {
        b = new QPushButton(caption, client);
        b->setObjectName(name);
        if (tip) b->setToolTip(tip);
        // The click action is moved into the connected lambda, because the local helper is gone
        // once the constructor returns. Guarded catches a run-time error here, before it can pass
        // into Qt's signal code.
        connect(b, &QPushButton::clicked, this, [click = std::move(click)] { Guarded(click); });
    };
    button(SSCommand1, "SSCommand1", "Plot Selected Wave", nullptr, [this] { SSCommand1_Click(); });
    button(SSCommand3, "SSCommand3", "Plot All Waves", nullptr, [this] { SSCommand3_Click(); });
    button(SSCommand5, "SSCommand5", "Invert", nullptr, [this] { SSCommand5_Click(); });
    button(SSCommand9, "SSCommand9", "Print/Save", nullptr, [this] { SSCommand9_Click(); });
    button(SSCommand2, "SSCommand2", "Help", nullptr, [this] { SSCommand2_Click(); });
    button(SSCommand4, "SSCommand4", "m/ft", "meters -or- feet", [this] { SSCommand4_Click(); });
    button(SSCommand7, "SSCommand7", "kts", "knots -or- meters-per-second", [this] { SSCommand7_Click(); });
    button(SSCommand6, "SSCommand6", "nm/km/mi", "nautical-miles -or- kilometers -or- statue-miles",
           [this] { SSCommand6_Click(); });
    button(SSCommand8, "SSCommand8", "fpm", "feet-per-minute -or- meters-per-second", [this] { SSCommand8_Click(); });
    // Filling the list can move the current row by itself; filling_ keeps such moves from being
    // taken for a user's choice.
    connect(List1, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_) Guarded([this] { ShowWavePercent(); });
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { SSCommand1_Click(); }); });
    SetKeyPreview(true);
}

void MountainList::Form_Load() {
    WHATFORM(kWaveListForm);
    // A negative stored top is replaced by 10 twips, which Px rounds to 1 pixel (10 / 15 + 0.5 =
    // 1.17, cut to 1).
    const int top = Sys.MountainListTop < 0 ? 10 : Sys.MountainListTop;
    setGeometry(Px(Sys.MountainListLeft), Px(top), Px(kMostWidth), Px(Sys.MountainListHeight));
    setWindowTitle(Q("VELT Mountain Waves for:  " + Snd.VELTNAME));
    Words.MSG.clear();
    // This has to come before RefreshWaveList, which relies on WaveIdx, WaveCount and SelPos.
    CollectWaves();
    RefreshWaveList();
    if (WaveCount == 0) {
        // The Custom View's list may open without a wave: nothing to plot.
        Label2->setText("Total Waves = 0");
        for (QPushButton* b : {SSCommand1, SSCommand3, SSCommand5}) b->setEnabled(false);
        return;
    }
    Label2->setText(Q(WaveListSummary(WaveCount, Waves.WaveNumber, Waves.AllWaveMode != 0, SelPos)));
}

void MountainList::Form_Unload(int& /*Cancel*/) {
    // Positions are kept in twips, as Form_Load expects them: a height of 400 pixels is stored as
    // 6000. The width is not kept, so the window opens at its widest each time.
    Sys.MountainListTop = static_cast<int16_t>(Twips(y()));
    Sys.MountainListLeft = static_cast<int16_t>(Twips(x()));
    Sys.MountainListHeight = static_cast<int16_t>(Twips(height()));
    lines_.clear();
}

void MountainList::Form_Resize() {
    // The widest is 10410 / 15 = 694 pixels. Shrinking the window brings another resize event, and
    // that one does the layout, so this pass can stop here.
    if (width() > Px(kMostWidth)) {
        resize(Px(kMostWidth), height());
        return;
    }
    const int w = width() - Px(240);
    Label1->setGeometry(Px(120), Px(120), w, Px(250));
    Label3->setGeometry(Px(120), Px(370), w, Px(250));
    const int listTop = Label3->geometry().bottom() + Px(100);
    // The list takes the height that is left after 133 pixels for everything else, but at least
    // 20: a 400 pixel window gives it 267.
    const int listHeight = std::max(Px(300), height() - Px(kBelowList));
    List1->setGeometry(Px(120), listTop, w, listHeight);
    const int below = listTop + listHeight + Px(60);
    Label2->setGeometry(Px(120), below, w, Px(250));
    Label4->setGeometry(Px(120), below + Px(260), w, Px(250));
    // Each button as wide as the layout makes it, or as its caption needs; when the row would
    // then run past the window, the two wide ones give up their spare room.
    QPushButton* const row[] = {SSCommand1, SSCommand3, SSCommand5, SSCommand4, SSCommand7,
                                      SSCommand6, SSCommand8, SSCommand9, SSCommand2};
    // Measured from the button's own font, so that a larger font widens the button instead of
    // cutting its caption.
    auto caption = [this](const QPushButton* b) {
        return b->fontMetrics().horizontalAdvance(b->text()) + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    };
    auto widthOf = [&](const QPushButton* b, bool spare) {
        const bool wide = b == SSCommand1 || b == SSCommand3;
        return std::max(wide ? (spare ? Px(1700) : 0) : Px(950), caption(b));
    };
    int total = Px(120);
    for (const QPushButton* b : row) total += widthOf(b, true) + Px(60);
    const bool spare = total <= width();
    int x = Px(120);
    for (QPushButton* b : row) {
        const int bw = widthOf(b, spare);
        b->setGeometry(x, below + Px(540), bw, Px(360));
        x += bw + Px(60);
    }
}

void MountainList::Form_KeyUp(int& KeyCode, int /*Shift*/) {
    // Return acts as "Plot Selected Wave"; with no waves that button is disabled and the key just
    // closes the window.
    if (KeyCode == platform::key::Return) {
        if (SSCommand1->isEnabled()) SSCommand1_Click();
        else Unload();
    } else if (KeyCode == platform::key::Escape || KeyCode == platform::key::Space) {
        Unload();
    }
}

WaveListUnits MountainList::Units() const {
    const auto& c = WaveListCfg;
    return {c.ListHgtUnit_s, c.ListSpdUnit_s, c.ListVVUnit_s, c.ListDistUnit_s};
}

bool MountainList::Inverted() const { return WaveListCfg.ListInvert == -1; }

void MountainList::CollectWaves() {
    // The velt:: prefix is needed: inside the class the plain name means this method, which would
    // call itself.
    WaveIdx = velt::CollectWaves();
    WaveCount = static_cast<long>(WaveIdx.size());
    // A single wave leaves nothing to plot together or to reverse, so all-waves mode is switched
    // off as well as the two buttons.
    if (WaveCount == 1) {
        Waves.AllWaveMode = 0;
        SSCommand3->setEnabled(false);
        SSCommand5->setEnabled(false);
    }
    // If no collected wave lies at WaveLevel, the lowest one stays selected.
    SelPos = 0;
    for (long j = 1; j <= WaveCount; ++j)
        if (WaveIdx[j - 1] == Waves.WaveLevel) SelPos = j - 1;
}

void MountainList::RefreshWaveList() {
    List1->clear();
    // Found before the lines are built, because BuildWaveLines passes it on.
    LongestPos = LongestWave(WaveIdx);
    BuildWaveLines();
    FillWaveList();
    ShowWavePercent();
}

void MountainList::BuildWaveLines() {
    const WaveListUnits u = Units();
    Label1->setText(Q(WaveListHeading()));
    Label3->setText(Q(WaveUnitsLine(u, Pgm.PressureUnits_s, TwoMountains())));
    // The lines are stored lowest first even when the list is inverted; FillWaveList and
    // SSCommand9_Click depend on that order.
    lines_ = velt::BuildWaveLines(WaveIdx, LongestPos, u, TwoMountains());
}

// Adds the lines in the order shown and selects the row of SelPos again. With five waves and
// SelPos 1, that is row 1 normally and row 5 - 1 - 1 = 3 when inverted. In all-waves mode no row
// is selected here. The selection comes after filling_ is cleared, so it updates the percentage
// line.
void MountainList::FillWaveList() {
    filling_ = true;
    List1->clear();
    for (long j = 0; j < WaveCount; ++j) List1->addItem(Q(lines_[Inverted() ? WaveCount - 1 - j : j]));
    filling_ = false;
    if (!Waves.AllWaveMode && WaveCount > 0) List1->setCurrentRow(Inverted() ? WaveCount - SelPos - 1 : SelPos);
}

void MountainList::ShowWavePercent() {
    if (WaveCount == 0) {
        Label4->clear();
        return;
    }
    // Row is 0-based as displayed, k the 1-based number counted from the lowest wave. Row 3 of
    // five inverted waves gives SelPos 1 and k = 5 - 4 + 1 = 2.
    const long row = List1->currentRow();
    long k = row + 1;
    // Without a current row SelPos is left alone. Clearing the list reports row -1, and the
    // selection has to outlive that for the refill.
    if (row >= 0) SelPos = Inverted() ? WaveCount - row - 1 : row;
    if (Inverted()) k = WaveCount - k + 1;
    // With no row, k is 0, or WaveCount + 1 when inverted; the clamp brings it to an existing
    // wave. The test for an empty list above keeps the clamp's bounds in order.
    k = std::clamp(k, 1L, WaveCount);
    const double a = Analysis.WaveLenLvl(WaveIdx[k - 1]);
    const long n = Waves.WaveNumber;
    // WaveNumber is a 1-based position in WaveIdx; outside the list the wavelength is passed as 0
    // instead of reading past the vector.
    const double b = n >= 1 && n <= WaveCount ? Analysis.WaveLenLvl(WaveIdx[n - 1]) : 0;
    Label4->setText(Q(WavePercentLine(k, a, b)));
}

void MountainList::SSCommand1_Click() {
    // Also protects the clamp below, whose upper bound would otherwise be 0 and under its lower
    // one.
    if (WaveCount == 0) return;
    Waves.AllWaveMode = 0;
    const long row = List1->currentRow();
    // With no row selected the wave numbered WaveNumber is plotted, brought into range if need be.
    // A selected row is counted from the lowest wave: row 3 of ten inverted waves gives 10 - 4 + 1
    // = 7.
    long j = Waves.WaveNumber;
    if (row >= 0) {
        j = row + 1;
        if (Inverted()) j = WaveCount - j + 1;
    }
    j = std::clamp(j, 1L, WaveCount);
    Waves.WaveLevel = static_cast<int16_t>(WaveIdx[j - 1]);
    Unload();
}

void MountainList::SSCommand3_Click() {
    Waves.AllWaveMode = -1;
    Unload();
}

void MountainList::SSCommand5_Click() {
    // On is -1 and off is 0; Inverted tests for exactly -1, so another nonzero value would count
    // as off.
    WaveListCfg.ListInvert = Inverted() ? 0 : -1;
    RefreshWaveList();
    List1->setFocus();
}

void MountainList::SSCommand4_Click() {
    auto& u = WaveListCfg.ListHgtUnit_s;
    // The leading blank makes " m" as wide as "ft" in the fixed columns. A value other than "ft"
    // turns into "ft".
    u = u == "ft" ? " m" : "ft";
    RefreshWaveList();
}

void MountainList::SSCommand7_Click() {
    auto& u = WaveListCfg.ListSpdUnit_s;
    u = u == "kts" ? "m/s" : "kts";
    RefreshWaveList();
}

void MountainList::SSCommand6_Click() {
    auto& u = WaveListCfg.ListDistUnit_s;
    // Runs nm, km, mi and back to nm; an unknown value also ends at nm.
    u = u == "nm" ? "km" : u == "km" ? "mi" : "nm";
    RefreshWaveList();
}

void MountainList::SSCommand8_Click() {
    auto& u = WaveListCfg.ListVVUnit_s;
    u = u == "fpm" ? "m/s" : "fpm";
    RefreshWaveList();
}

void MountainList::SSCommand2_Click() {
    ShowHelp(kHelpTopic);
    List1->setFocus();
}

void MountainList::SSCommand9_Click() {
    WHATSUB("SSCommand9_Click");
    // The file lists the waves from the lowest up, whatever the window's order.
    vb::WriteFileAtomic(Paths.DriveUser + "Waves.Doc",
                        WavesDocText(Snd.VELTNAME, Snd.VELTINFO, WaveListHeading(),
                                     WaveUnitsLine(Units(), Pgm.PressureUnits_s, TwoMountains()), lines_));
    // Set before Notes is called so that it is in place when the command runs. The file has been
    // written by then, even if the hook turns out to be missing.
    Words.MSG = "Waves";
    if (!CommandWindows.Notes) throw HookMissing("CommandWindows.Notes");
    CommandWindows.Notes();
    List1->setFocus();
}

void RegisterWaveList() { platform::Forms::Register<MountainList>(kWaveListForm); }

}  // namespace velt
