#pragma once
// The advanced export of the window " Export Sounding Data" (ExportList): its settings and
// their file, the parameter catalogue with its defaults and value sources, the parameter
// selection and its file, the per-sounding record writer and the run over the chosen
// soundings. Plain C++; the window (output/ui/ExportListForm) shows and edits this state.
//
// Names of the functions live in `velt::xport` because the classic export owns several of the
// same words (OpenNextSounding, ...) in `velt`.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/VbArray.h"
#include "core/VbDate.h"

namespace velt::xport {

// ---- The parameter catalogue --------------------------------------------------------------

inline constexpr int16_t kCatalogueSize = 265;

// The six defaults of a long name, in the order FindData returns them.
struct ParameterDefaults {
    std::string kind, label, units, mode, decimals, optionsRef;
};

// The conversion a value goes through before it is written.
// DepressionCF: a difference of temperatures, which in deg F is scaled by 1.8 without the
// offset of 32.
enum class Step : uint8_t { Direct, Text, AglMsl, FeetMeters, DegreesCF, DepressionCF, Speeder, Lengths, VentIdx, DeciMake };

// What the sources of one record read besides the globals: the level counts as the record
// sees them (0 for a sounding without merged levels), the cleaned information line, the run's
// record number and the mode of the entry (for the latitude and longitude sign).
struct RecordContext {
    int16_t levels = 0, windLevels = 0;
    std::string info;
    long counter = 0;
    std::string mode;
};

// A value as a source gives it: missing, a number (`single` when the source holds a 32-bit
// real, so that it is written in that precision) or a text.
struct SourceValue {
    bool missing = false;
    double number = 0;
    bool single = false;
    std::string text;
};

struct CatalogueRow {
    std::string name;
    ParameterDefaults defaults;
    Step step = Step::Direct;
    std::function<SourceValue(const RecordContext&)> source;
};

// The 265 rows in catalogue order.
const std::vector<CatalogueRow>& Catalogue();
// The row of a long name (compared exactly), or nullptr.
const CatalogueRow* FindRow(std::string_view longName);

// ---- Window state ---------------------------------------------------------------------------

struct LayerRowSettings {
    int16_t RowOn = 0;
    std::string RowText, RowHeightUnits = "feet", RowHeightRef = "AGL";
    int16_t RowBase = 0, RowTop = 1;
    std::string RowUnit, RowWindFormat, RowType;
};

// The settings of the options file (".EXP").
struct ExportSettings {
    int16_t WindowTop = 100, WindowLeft = 100;
    int32_t ExportCount = 1;
    std::string RangeMode = "range";
    std::string ExportType = "Spreadsheet";
    std::string SheetFormat = "CSV";
    int32_t MissingValue = -999;
    int16_t CatOn = 0, WaveOn = 0, IceOn = 0, CbiOn = 0, BoltOn = 0, IceTypeOn = 0;
    vb::Array<std::string> CategoryLabels = DefaultCategoryLabels();
    std::string CategoryUnits = "feet", CategoryRef = "AGL";
    int32_t CategoryBase = 0, CategoryTop = 1;
    int16_t CategoryInterval = 100;
    std::string IceTypeLabel = "Type";
    vb::Array<LayerRowSettings> Rows{0, 23};

    static vb::Array<std::string> DefaultCategoryLabels();
};

// The parameter selection: seven parallel lists, entries 1..NumSelected.
struct ParameterSelection {
    vb::Array<std::string> SelKind, SelName, SelLabel, SelUnits, SelMode, SelDecimals, SelOptionsRef;
    int16_t NumSelected = 0;
    int16_t NumLoaded = 0;  // entries the last LoadParameterSet read
};

// The element selection: seven parallel lists, entries 1..NumSelElements (slots 0..250).
struct ElementSelection {
    vb::Array<std::string> ElemKind, ElemName, ElemLabel, ElemUnits, ElemMode, ElemDecimals, ElemOptionsRef;
    int16_t NumLoadedElements = 0;  // entries the last LoadElementSet read
};

// The layer and level editor of the Mean Layers && Levels tab while a row is edited. Heights
// are thousands of EditHeightUnits for layers (feet or metres for a level), pressures mb.
struct LayerEditorState {
    std::string EditAxis = "hgt";   // "hgt" or "prs"
    std::string EditShape = "Layer";  // "Layer" or "Level"
    int16_t EditTypeIndex = 0;
    std::string EditType, EditUnit, EditWindFormat;
    std::string EditHeightUnits = "feet", EditHeightRef = "AGL";
    int32_t EditBase = 0, EditTop = 1;
    int32_t EditLevel = 0;
    int16_t ScrollBusy = 0;     // the window moves the two bars itself
    int16_t EditorLoading = 0;  // the axis choice takes the row's stored limits
    int16_t CheckRevert = 0;    // the next row check-box click only undoes a refused one
    int16_t RowsLoading = 0;    // the rows are being shown at loading
};

struct RecordCell {
    bool isText = false;
    std::string text;
    double number = 0;
    bool single = false;
};

struct ExportListState {
    ExportSettings Set;
    ParameterSelection Sel;
    vb::Array<std::string> ParamNames;
    int16_t NumParams = 0;

    // The element catalogue (slots 1..NumElements of 0..250) and the selection.
    vb::Array<std::string> ElementNames;
    int16_t NumElements = 0;
    ElementSelection Elem;
    int16_t NumSelElements = 0;
    // Layer state that the other tabs fill; empty until they do.
    int16_t ElementsOn = 0, CategoriesOn = 0, LayerRowsOn = 0, LayerCount = 0;
    int16_t LastRow = 23, EditLayerRow = -1, RowEditing = 0;
    LayerEditorState Edit;
    // The hazard-category columns of the current settings (what "Number of columns needed:"
    // shows): the record writer counts on this, never on the panel's text.
    long CategoryColumns = 0;

    // The run.
    int32_t FirstSounding = 1, LastSounding = 1, SoundingStep = 1;
    int32_t ProgressCount = 0, WrittenCount = 0, FailedRecords = 0;
    int16_t RejectCount = 0;
    int16_t LoadedCount = 0;
    std::string ExportPath, RejectText;
    std::string RejectWho;  // the reject entry's name of a sounding of which nothing was read
    int16_t ExportRunning = 0;

    // The element rows of the current sounding: rows 1..ElementRowCount (row 0 unused) of
    // ElementColumnCount cells; the header kept from the run's first sounding.
    std::vector<std::vector<RecordCell>> ElementTable;
    int16_t ElementRowCount = 0, ElementColumnCount = 0;
    std::vector<std::string> ElementHeaderLabels;

    // The spreadsheet record being built: columns 1..ColumnCount.
    int16_t SoundingCounter = 0, ColumnCount = 0;
    std::vector<std::string> HeaderLabels;  // kept from the first record for the whole run
    std::vector<RecordCell> RecordValues;
};
inline ExportListState XL;

// Program-wide words of the advanced export (they outlive the window).
struct AdvancedExportWords {
    int16_t ExportTabIndex = 0;
    std::string ExportFileInfix;  // "X" for the time-height batch configuration
    // The time-height batch's export options, copied from its batch image settings
    // (BatchImage) by the run that exports.
    int16_t BatchExport = 0;
    std::string BatchExportFolder;  // empty: the data folder DriveD
    int16_t BatchExportUpload = 0;
    std::string BatchExportWhich = "Last";
    std::string F_s;            // the path the window leaves for its opener
    // The clock of the file names and the text file's date; empty: the computer's clock.
    std::function<vb::Date()> Clock;
};
inline AdvancedExportWords XW;

// ---- Services of the window, the record writer and the run ------------------------------------

// Every box of the advanced export: in unattended runs (BatchActive or the time-height batch
// export on) the quiet-mode reporter stores the text instead. Returns the answer (1 OK).
int Notice(const std::string& text, int style, const std::string& title);
bool Unattended();

// What an export with nothing to export (SomethingToExport false) says, and writes no file.
inline constexpr const char* kNothingSelected =
    "No parameters are selected for the export, so no export file was written.  Choose them on the Individual "
    "Parameters tab (or the Sounding Elements, Layer Data and Mean Layers & Levels tabs) of File > Export "
    "Sounding Data..., or choose the Standard export mode in the Program Options (F9).";

// Catalogue and defaults.
void LoadParameterList();
// For a catalogue long name writes the six outputs; otherwise leaves them alone and shows
// "Problem Parameter = " name " in FindData.".
void FindData(const std::string& longName, std::string& kind, std::string& label, std::string& units,
              std::string& mode, std::string& decimals, std::string& optionsRef);

// The element catalogue: the 40 long names into ElementNames, the selection emptied.
inline constexpr int16_t kElementSlots = 250;
void LoadElementList();
// The six defaults of an element; an unknown name leaves them alone and shows
// "Problem Element = " name.
void FindElementData(const std::string& longName, std::string& kind, std::string& label, std::string& units,
                     std::string& mode, std::string& decimals, std::string& optionsRef);

// The settings files: DriveConfigs + "VELT" + ExportFileInfix + CFGnum$ + extension.
std::string ExportConfigFile(std::string_view extension);
void ReadExportOptions();
// The saves return false, after reporting the writer's error naming the file, when the file
// could not be written.
bool SaveExportOptions();
// The selection file ".EXL".
bool SaveParameterSet();
void LoadParameterSet();
// The element selection file ".EXS".
bool SaveElementSet();
void LoadElementSet();
// The set-up of the parameter selection at loading: the catalogue, then the saved selection.
void SetupParameterSelection();

// The count of columns and rows the other tabs add (ShowExportCounts' arithmetic).
void CountExportColumns();
bool SomethingToExport();

// ---- Conversions of the record writer -------------------------------------------------------

struct Converted {
    double value = 0;
    bool failed = false;  // an unknown units word or decimals text (the warning was shown)
};
Converted DeciMake(double value, std::string_view decimals);
Converted FeetMeters(double feet, std::string_view units, std::string_view decimals);
Converted AglMsl(double feetAgl, std::string_view units, std::string_view mode, std::string_view decimals);
Converted DegreesCF(double celsius, std::string_view units, std::string_view decimals);
Converted DepressionCF(double celsius, std::string_view units, std::string_view decimals);
Converted Speeder(double knots, std::string_view units, std::string_view decimals);
Converted Lengths(double inches, std::string_view units, std::string_view decimals);
Converted VentIdx(double m2s, std::string_view units);
// Whole degrees with 360 written as 0 (halves to even).
long DirectionForExport(double direction);
// The date-time row's text: "DTG:" cut off, trimmed, UTCoffset hours added for the local row,
// one blank each side. Error 13 when the local row's text does not read as a date.
std::string DateTimeText(const std::string& dtg, bool local);
// The information line with commas removed, " - " as one blank and, for coded data, " at "
// removed and " Jan " .. " Dec " without their blanks.
std::string CleanInfo(const std::string& info, const std::string& dataForm);

// One cell in the quoted-item form; one spreadsheet row (CSV quoted, TSV joined by tabs).
void WriteCell(vb::ItemWriter& w, const RecordCell& c);
void WriteRow(std::string& out, const std::vector<RecordCell>& cells);
std::vector<RecordCell> Labels(const std::vector<std::string>& labels);

// The element rows of the loaded, analysed sounding: every merged level, one value per
// selected element. A text file's lines go to textLines; a spreadsheet's to ElementTable.
void ExportElements(std::string& textLines);

// The layer and level rows: every ticked row with a definition text, one value (two for a
// wind row) for the loaded, analysed sounding; text lines to textLines, spreadsheet cells to
// the record.
void ExportLayers(std::string& textLines);
// The definition text the editor stores for `row` (0..23) from its state; pressureUnits is the
// displays' pressure word ("mb" or "hPa").
std::string LayerRowText(int row, const LayerEditorState& e, const std::string& pressureUnits);

// The hazard-category columns: the count per sounding for the current settings, and the
// values of a spreadsheet record (a text export gets none).
long CategoryColumnsNeeded();
void AddCategoryValues();

// Writes the record of the loaded, analysed sounding into `out` (the work file's bytes).
// Leaves Words.MSG "" after a complete record, "error" after a failure.
void DataExporter(std::string& out);

// ---- The run ---------------------------------------------------------------------------------

struct RunServices {
    std::function<void()> OpenSounding;              // the main window's open road
    std::function<void()> DoEvents;                  // one turn of the event loop
    std::function<void(const std::string&)> Progress;  // the progress line
    std::function<void(long)> RejectedCount;         // Label14(1)
    std::function<void()> ShowProgressFrame;
};

// The automatic file name of a batch run (folder, base, "_data", mode, extension).
std::string BatchExportPath();
// The proposed name and filter list of the save dialog.
std::string ProposedExportName();
std::string ExportFilter();
// The range of an interactive run read from the options tab's boxes; false when invalid.
bool ReadRange(const std::string& from, const std::string& to, const std::string& start, const std::string& step,
               long soundings);
// The range of an unattended run (set at loading).
void SetBatchRange(long numVelts);
void OpenNextSounding(long n, const RunServices& s);
void LogRejectedSounding(const RunServices& s);
void ExportSoundings(const RunServices& s);
// The run proper: the reject list's first lines, RejectFile afresh, the loop with
// AdvancedExportRun (Modes.ExportRun) on.
void RunExport(const RunServices& s);
// The closing report ("File ... has been created with ...").
std::string ReportText();

// The upload of a time-height batch export: filled by automation/ (the FTP transfer window).
struct UploadHook {
    Hook<void(const std::string& path)> UploadExport{"ExportUpload.UploadExport"};
};
inline UploadHook ExportUpload;

}  // namespace velt::xport
