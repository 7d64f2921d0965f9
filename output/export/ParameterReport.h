#pragma once
// DataLister, the parameter report of one sounding of the default classic report: in the text
// form report lines appended to the work file, in the spreadsheet form one row of cells per
// sounding (and once per run, before the first row, the row of column names). A row holds at
// most 200 cells; storing one more, like any other run-time failure, stops the sounding's
// report with the "File creation stopped" box and leaves "error" in MSG.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "core/ItemFile.h"
#include "core/VbArray.h"

namespace velt {

// A real number written with up to 15 significant digits instead of the 7 of a plain real (the
// layer thickness in metres, kept in double precision).
struct ReportDouble {
    double value = 0;
};

using ReportCell = std::variant<std::monostate, std::string, long, double, ReportDouble>;

inline constexpr long kMaxReportCells = 200;

// The unit texts of the report, prepared at its start.
struct ReportUnits {
    std::string pressure, pressureBlank, pressureHeader;  // " mb", " mb ", " (mb)"
    std::string height, heightHeader;                    // " ft MSL ", " (ft)"
    std::string wind, windHeader;
    std::string temp, tempHeader;
    std::string water, waterHeader;
};

struct ParameterReportState {
    long iDumpNumber = 0;  // soundings of the run the report has started
    long iDump = 0;        // cells of the current row
    vb::Array<ReportCell> DumpRow, DumpHeader;
    ReportUnits Units;
    std::string Info;  // the rewritten information line the report writes
    vb::ItemWriter Lines{vb::ItemWriter::Form::Report};  // text-form lines not yet appended
};
inline ParameterReportState DumpList;

// The information line as the report writes it: no commas, " - " as a blank, and for a coded
// message " at " removed and the month names joined to the day and year.
std::string ReportInfoLine(const std::string& info, const std::string& dataForm);

// One value of the spreadsheet row (and its column name while the first sounding is written).
void StoreCell(ReportCell value, const std::string& header);
// A cell or a text-form field as the report writes it: texts quoted, numbers bare.
void WriteReportCell(vb::ItemWriter& w, const ReportCell& c);

// The blocks of items, in the order of the report, each written when its data group is on
// (ReportLevels.cpp, ReportStability.cpp, ReportLayers.cpp).
void LevelItems();
void IndexItemsFirst();
void EuropeanItems();
void IndexItemsSecond();
void FogItems();
void ThicknessItems();
void InversionItems();
void HazardItems();
void TropopauseItems();

struct ParameterBlocks {
    std::function<void()> Levels = LevelItems, IndicesFirst = IndexItemsFirst, European = EuropeanItems,
                          IndicesSecond = IndexItemsSecond, Fog = FogItems, Thickness = ThicknessItems,
                          Inversions = InversionItems, Hazards = HazardItems, Tropopause = TropopauseItems;
};
inline ParameterBlocks DumpBlocks;

void DataLister(const std::string& workFile);

}  // namespace velt
