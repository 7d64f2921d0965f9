#pragma once
// NoteRaw, the raw data editor and encoder: a modal window of three pages over the current
// sounding, the station header ("Station Data"), the pressure levels ("Pres && Temp", Grid1)
// and the wind levels ("Hgt && Wind", Grid2). The grids are the editor's working copy, filled
// in the units the user chose and typed into through one floating cell editor each (PText,
// HText) whose entries are checked before they are written; the sounding arrays take the
// grids back only when the data are saved or printed (PrepSave). The save writes the current
// RAW layout or the older 5x-series one and leaves FileCmd.ReplotNeeded for the opener.

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Vb.h"
#include "core/VbArray.h"
#include "platform/Forms.h"

namespace velt {

// The editor's words that other parts read (the save, the print code, the openers).
struct NoteRawWords {
    int16_t NoSurface = 0;   // -1: the lowest wind level is not at height 0 above ground
    int16_t RawEditTab = 0;  // the page shown: 0 station, 1 pressure/temperature, 2 height/wind
    int16_t EnterTopRow = 0; // the first visible row of the grid when Enter was pressed
    std::string EnterText;   // the editor's text when Enter was pressed
};
inline NoteRawWords NoteRawState;

class NoteRaw : public platform::Form {
    Q_OBJECT
public:
    NoteRaw();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    // ---- Controls ----------------------------------------------------------------------
    QTabWidget* SSTab1 = nullptr;
    QTableWidget *Grid1 = nullptr, *Grid2 = nullptr;
    QLineEdit *PText = nullptr, *HText = nullptr;
    std::array<QLabel*, 3> PTPanel{}, HTPanel{};
    std::array<QLabel*, 2> HTPanelTop{};
    // Command1 Help (P&T), 2 Insert, 3 Delete, 4 Help (H&W), 5 Insert, 6 Delete, 7 Help
    // (station), 8 Save as Default Data, 9 Apply Default Data, 10 and 11 Invert Levels.
    std::array<QPushButton*, 12> Command{};
    // Option1..14 (index 0 unused).
    std::array<QRadioButton*, 15> Option{};
    std::array<QGroupBox*, 9> Frame{};
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    QLineEdit *InfoBox = nullptr, *ElevBox = nullptr, *NSBox = nullptr, *EWBox = nullptr;
    std::array<QLineEdit*, 3> LatBox{}, LngBox{};
    std::array<QLabel*, 3> LatSym{}, LngSym{};
    QCheckBox* SSCheck1 = nullptr;
    QMenu* mnuFile = nullptr;
    QAction *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuContinue = nullptr, *mnuSave50 = nullptr,
            *mnuPrint = nullptr, *mnuExit = nullptr, *mnuHelp = nullptr;

    // ---- Public procedures ---------------------------------------------------------------
    void mnuPrint_Click();
    void PrepSave();
    void FileCheck(const std::string& asking);
    void Multiple();
    // The saves of the File menu: under the current name, with a dialog, in the 5x layout.
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuSave50_Click();

    // ---- Grids ---------------------------------------------------------------------------
    QTableWidget* ActiveGrid = nullptr;
    int16_t PTRows = 0, HWRows = 0;
    int GridRowHeight = 0, GridColWidth = 0;  // pixels
    std::string PrsDecFormat = "0";
    vb::Array<double> HgtList, SpdList;
    std::string CellText;
    int CurRow = 0, CurCol = 0;
    bool GridEntered = false;

    std::string Cell(QTableWidget* g, int row, int col) const;
    void SetCell(QTableWidget* g, int row, int col, const std::string& text);
    void SetUpGrid(int16_t rows);
    // The grid's columns and rows sized to the grid: its columns share its width, its 25 shown
    // rows its height.
    void FitGrid(QTableWidget* g);
    void LoadGrids();
    void GridLabels();
    void PTLabels();
    void HgtLabels();
    void SetEditorCaption();
    void SetTabs();
    void SSTab1_Click(int page);
    void FlipGrids(int16_t count);
    void MoveTextCell(int16_t& rows);
    void GrdKeyPress(int KeyAscii, QLineEdit* editor);
    // The grid events: a key typed on the grid (Enter moves on, Space and others open the
    // editor), the double-click, the focus arriving.
    void Grid_KeyPress(QTableWidget* g, int KeyAscii);
    void Grid_DblClick(QTableWidget* g);
    void Grid_GotFocus(QTableWidget* g);
    // The cell editors' events: Enter (13) or Esc (27), and the loss of focus, which commits.
    void Text_KeyPress(QLineEdit* editor, int KeyAscii);
    void Text_LostFocus(QLineEdit* editor);
    // The entry check of grid 1 or 2 on the current cell of ActiveGrid; leaves QCResult.
    void QC_Text(int grid, std::string& text, QLineEdit* editor);
    std::string QCResult;
    int EditRow = 0, EditCol = 0;
    std::string SkipChange, FocusText;
    bool CellsCommitted = true;
    bool EditorOpen(QLineEdit* editor) const;

    // ---- Units ----------------------------------------------------------------------------
    void Option_Click(int index);
    void TenthsData();

    // ---- Level commands -------------------------------------------------------------------
    void InsertLevel(QTableWidget* g);
    void DeleteLevel(QTableWidget* g);
    void InvertLevels(QTableWidget* g);

    // ---- Saving -----------------------------------------------------------------------------
    void ChangeData();
    void Consistency();
    void VerifyData();
    void SaveRAW5x();
    void ResetNoteRaw();

    // ---- Station page -----------------------------------------------------------------------
    void LoadINFO();
    void Elevation();
    void InfoError();
    void SpaceLat(int index);
    void SpaceLon(int index);
    void ElevBox_KeyPress(int& KeyAscii);
    void ElevBox_Change();
    void ElevBox_LostFocus();
    void SSCheck1_Click();
    void CoordBox_Change(bool latitude, int index);
    void CoordBox_KeyPress(bool latitude, int index, int& KeyAscii);
    void CoordBox_LostFocus(bool latitude, int index);
    void HemBox_KeyPress(bool latitude, int& KeyAscii);
    void Option13_Click();
    void Option14_Click();
    void Command8_Click();
    void Command9_Click();
    std::string Tag, ElevText;

    // Kept when the window loaded (KeepNoteRaw).
    struct Kept {
        int16_t PresLvl = 0, WindLvl = 0;
        std::string VELTINFO;
        // The elevation exactly as loaded: a discarded edit must not leave it rounded.
        float ElevM = 0;
        int16_t ElevUnknown = 0;
        float Latitude = 0, Longitude = 0;
        std::string LatHem, LonHem;
    } Keep;

private:
    void KeepNoteRaw();
    void Close();
    void Save(const std::string& kind);
    int16_t& LevelCount(QTableWidget* g);
    int16_t& RowCount(QTableWidget* g);
    double RowOrder(QTableWidget* g) const;
    int LevelOfRow(QTableWidget* g, int row) const;
    QLineEdit* EditorOf(QTableWidget* g) const;
    QTableWidget* GridOf(QLineEdit* editor) const;
    void Renumber(QTableWidget* g, int rows);
    void EnableGridButtons(QTableWidget* g, bool on);
    void ShowLevels();
    void SetEntryForm(bool decimal);
    int TopRow(QTableWidget* g) const;
    void SetTopRow(QTableWidget* g, int row);
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The editor is laid out for 560x640 pixels; a larger window (maximised) spreads the pages'
    // controls over its room and gives the grids its size.
    void KeepDesignLayout();
    void LayOutToWindow();
    std::vector<std::pair<QPointer<QWidget>, QRect>> design_;
    QSize designArea_;
    bool inUnload_ = false;
    bool enterCommitted_ = false;  // the cell just accepted by Enter, committed without a second check
    bool checking_ = false;
};

// Puts the editor behind the main window's "Edit DeCoded Data", "Print DeCoded Data" and
// "Clear Screen" (CommandWindows.NoteRaw, UnloadNoteRaw, ToolWindows.PrintNoteRaw) and the
// print code's raw data listing (PrintSources.PrepSave and RawUnits).
void RegisterNoteRaw();

}  // namespace velt
