#pragma once
// The GSD (FSL) sounding text as the GSD encoder writes it: per sounding a block of a title
// line, the type line, identification lines 1 to 3 and one 49-column data line per level
// (surface first, then every level by falling pressure), each field right-aligned in seven
// columns and 99999 where a value is missing. Also where the block's header data come from
// (the sounding, or the window's boxes), their checks, and the batch export of the current
// sounding.

#include <cstdint>
#include <string>

namespace velt {

// Which field a refused check marks.
enum class GsdField { None, Station, Wmo, Date, DataType };

// The header data of a block (the window's boxes) and the window's run state.
struct GsdHeaderData {
    std::string HeaderDataType, HeaderStation, HeaderWMO;
    std::string HeaderYear, HeaderMonth, HeaderDay, HeaderHour, HeaderMinute;
    // The station identifier of soundings without one; "-1" until first set.
    std::string FallbackStation = "-1";
};

struct GsdEncoderState {
    GsdHeaderData Header;
    int16_t LastLineIndex = 0;  // index of the last data record of the block last written
    std::string D_s;            // the data lines of the block being written
    long FirstSounding = 0, LastSounding = 0;
    int16_t RunStarted = 0;     // -1 once a run has started
    std::string Text;           // the text of the last run
    std::string LastExportPath; // the file the batch export wrote last, kept for the upload
    GsdField Refused = GsdField::None;  // the field whose check refused the Encode button last
};
inline GsdEncoderState Gsd;

inline constexpr int16_t kGsdHelpTopic = 2295;
// The longest data type word a block can carry, and the word of the program's own soundings.
inline constexpr long kGsdTypeWordMax = 7;
inline constexpr const char* kGsdOwnWord = "VELT";

// The boxes of the window that the Encode button checks.
struct GsdBoxes {
    std::string station, wmo, year, month, day, hour, minute, dataType;
};

struct GsdProblem {
    GsdField field = GsdField::None;
    std::string text, title;
};

namespace gsd {

// A text right-aligned in `width` columns; a wider text is cut to the width.
std::string PadField(const std::string& text, long width = 7);

// The data lines of the current, analysed sounding into Gsd.D_s; Gsd.LastLineIndex the index
// of the last record. False (nothing written) for a sounding without merged levels.
bool EncodeGSDdata();
// The block's header lines from Gsd.Header joined with Gsd.D_s into Export.A_s. In timer runs
// the stored replacement station identifier and WMO number stand in when not empty.
void EncodeGSDheader();
// Fills Gsd.Header from the current sounding: its date (the clock's when it has none), the data
// type word, its station identifier (else the fallback) and WMO number. False when the data
// type word is too long outside a timer run (it is named in a warning; the window closes).
bool LoadGSDheaderData();

// The first refusal of the Encode button's header checks (the options mode checks the station
// identifier, where an empty box is accepted, and the WMO number only); field None when all pass.
GsdProblem HeaderProblem(const GsdBoxes& boxes, bool optionsMode);

}  // namespace gsd

// The batch GSD export of the current sounding: the block written with one more line end to the
// GSD folder under the expanded file-name mask, through a temporary file renamed over the
// target. Outside timer runs a missing folder is reported and nothing is written. Afterwards MSG
// holds the file name (empty when nothing was written).
void ExportAndEncodeGSD();

}  // namespace velt
