#pragma once
// ListVelt, the modal listings window: nine tabbed listings of the analysed sounding, built when
// their tab is shown, with the height-unit and wind-format selectors, the temperature and
// standard-level switches, Invert, Print, File (saving listings to a file), the configure
// buttons, the keys that close the window or move into the listing, and the right-click menu
// that copies cells or text. The position, size, tab and choices are kept in VELT<cfg>.SYL.
//
// The grids show their two header rows as the column titles and their level numbers as the row
// titles; the grid data (ListGrid) keeps the old layout, rows 0 to 2 headers and data from row 3.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include "output/listings/ListGrid.h"
#include "platform/Forms.h"

namespace velt {

class ListVelt : public platform::Form {
    Q_OBJECT
public:
    ListVelt();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Controls, named as the program names them.
    QTabWidget* SSTab1 = nullptr;
    QTableWidget *Grid1 = nullptr, *Grid3 = nullptr, *Grid2 = nullptr;
    QTextEdit *RichTextBox2 = nullptr, *RichTextBox1 = nullptr;
    QPlainTextEdit *Text3 = nullptr, *Text4 = nullptr, *Text1 = nullptr, *Text2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label2 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QFrame *Picture1 = nullptr, *Shape1 = nullptr;  // the progress bar and its filled part
    QMenu* mnuPop = nullptr;
    QAction *mnuUndo = nullptr, *mnuCopy = nullptr, *mnuAll = nullptr;

    // The grid data behind Grid1, Grid3 and Grid2.
    ListGrid& GridData(QTableWidget* grid);
    QTableWidget* ActiveGrid() const { return activeGrid_; }

    // Listings of the tabs built here.
    void LoadSummary();
    void LoadComplete();
    // The interval table of IntervalMode and IntervalStep: computed into the work files when
    // IntervalRebuild is -1 (the progress frame and its Cancel replace the buttons meanwhile),
    // then loaded into Grid3.
    void LoadInterval();
    // The CAPE table of IntervalMode and IntervalStep, the same way with CapeRebuild, its own
    // work files and Grid2.
    void LoadCAPE();
    // The analyses report: "Analyses.Dat" written and shown in RichTextBox1.
    void LoadAnalyses();
    // The severe-weather checklist: "Weather.Dat" and "Weather.Txt" written, the first shown in
    // Text3.
    void LoadWeather();
    // The three parcels side by side in Text4: computed once per analysis (Label3 asks to wait
    // meanwhile, and the columns appear one after the other), then reloaded from "Indices.Dat".
    void LoadIndices();
    // The storm table: "Stormy.Dat" written and shown in Text1.
    void LoadStorm();
    // The fog table: "FogTable.Dat" written and shown in Text2.
    void LoadFog();

    // Window procedures.
    void SSTab1_Click(int tab);
    void InstallPrintSources();
    void RemovePrintSources();
    void RefreshListing();
    void SizeListingControl();
    void ScrollActiveGrid();
    void FillUnitCombo();
    void FillWindFormatCombo();
    void ApplyWindFormat();
    void ApplyListMode();
    void SSCheck1_Click();
    void Command2_Click();                  // Invert
    void Command3_Click();                  // Help
    void Command4_Click(bool sound = true); // degrees C / F
    void Command5_Click(bool sound = true); // kts / m/s
    void Command6_Click();                  // Print
    void Command7_Click();                  // File
    void Command8_Click();                  // Configure
    void Command9_Click();                  // Configure Storm Motion Method
    void Command10_Click();                 // Configure CAPE && Lift Method
    void Command11_Click();                 // Video

    // The right-click menu: opened over a grid or a rich-text box (shown at `at` unless
    // `show` is false), its enabling, and its three commands.
    void GridPopup(QTableWidget* grid, const QPoint& at, bool show = true);
    void TextPopup(const QPoint& at, bool show = true);
    void PopUpMenuActive();
    void mnuUndo_Click();
    void mnuCopy_Click();
    void mnuAll_Click();
    int PopupState() const { return popupState_; }

    // The tab's control (the focus goes there).
    QWidget* TabControl(int tab) const;

private:
    void Layout();
    void PlaceRow();
    void ShowGrid(QTableWidget* grid);
    void SyncSelection(QTableWidget* grid);
    // Runs a listing; a run-time error is reported and the tab keeps its previous text.
    bool Guarded(const std::function<void()>& body);
    void PlayClick();
    // The buttons and selectors the tab shows (the table of RefreshListing).
    void ShowTabControls(int tab);
    void ShowIntervalProgress(bool on);
    void ExtendProgress(long position, long count, const QColor& colour);
    // The interval (cape false) or CAPE table: count, warning, computation with the progress
    // frame and Cancel, then the grid from the work file.
    void LoadLevelTable(bool cape);

    QTableWidget* activeGrid_ = nullptr;
    ListGrid grid1_, grid3_, grid2_;
    int popupState_ = 0;
    std::string popupTarget_;
    int popupTextBox_ = 0;
    long popupWholeLength_ = 0;
    bool forwardingKey_ = false;  // a key handed on to a grid
    // The kind and step "INTERP.DAT" and "CapeINTERP.DAT" were computed with in this window
    // (-1: none yet). Cancel brings that table back.
    int16_t intervalFileMode_ = -1, intervalFileStep_ = 0;
    int16_t capeFileMode_ = -1, capeFileStep_ = 0;
};

// Registers the window and installs the openers: the main window's Listings command and the
// opening with MSG "Tool" (the severe-weather hot spot and the tropical options' button); and
// the severe-weather checklist as the analysis run's compute-only VPM step.
void RegisterListingWindows();
// Opens the listings window modally on the current sounding.
void ShowListVelt();
// The openers of the windows around it. The first button of the tropical weather options: the
// window on its Severe Weather tab. A cross-section's "Data Listings": the window loaded afresh
// for the section's interactive sounding, which `loadSounding` makes the current sounding, and
// analysed before it is shown. A Custom View panel's "Data Listings": loaded afresh, on the
// Severe Weather tab for a storm-category panel.
void ShowListVeltOnSevere();
void ShowListVeltForSection(const std::function<void()>& loadSounding);
void ShowListVeltForPanel(bool stormPanel);

}  // namespace velt
