#pragma once
// What the BUFR reader keeps while it turns a file of FM-94 BUFR messages into VELT/CSV text:
// the loaded tables (B, D and the data categories of table updates), the file and the read
// position, the descriptor lists of the message, the operator changes, the state of the
// section-4 walk and of the compressed forms, and the level record and station header of the
// sounding being assembled. One instance of each group; a test resets a group with one
// assignment.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/VbArray.h"
#include "core/VbDate.h"
#include "output/encoders/EncodeCSV.h"

namespace velt::bufr {

// Messages a file may hold (the array of their positions); one more is the subscript error.
inline constexpr long kMaxMessages = 20000;
// Sequences and replicated groups nested deeper than this end the run with error 28 (out of
// stack space, as a runaway recursion would).
inline constexpr int kMaxNesting = 100;
// Levels of the arrays of the 1-second compressed files.
inline constexpr long kMultiSoundLevels = 9999;

// The three table files of the program folder and the work files of the user folder.
inline constexpr const char* kTableB = "BUFR_B.tbl";
inline constexpr const char* kTableD = "BUFR_D.tbl";
inline constexpr const char* kTableC1 = "BUFR_C_1.tbl";
inline constexpr const char* kDecodedFile = "DecodedBINARYfile.txt";
inline constexpr const char* kListingFile = "BUFRdecodeFull.txt";

// One row of table B as the file holds it: descriptor FXXYYY, unit, scale, reference value,
// data width (the last three read as numbers where used).
struct TableBRow {
    std::string Descriptor, Unit, Scale, Reference, Width;
};
// One row of table D: the sequence, its member count and the member list (member i at
// characters 7i-6 to 7i-1).
struct TableDRow {
    std::string Descriptor, Members, List;
};

struct TableState {
    // Rows counted by the start-up check (lines of table B with 10 or more characters, of table
    // D with more than 9, less the two heading lines each). A decoding run raises them with
    // its table updates and puts them back at its end.
    int NumTableB = 0, NumTableD = 0;
    vb::Array<TableBRow> TableB_s;  // 1..NumTableB
    vb::Array<TableDRow> TableD_s;  // 1..NumTableD
    // Data categories defined by table-update messages of the file (three characters each).
    vb::Array<std::string> TableA_s;
    long NumTableA = 0;
};
inline TableState Tables;

struct ReaderState {
    // ---- The file and the message ---------------------------------------------------------
    std::string BufrFile_s;    // path of the file being read
    std::string Bytes;         // its bytes
    vb::Array<long> MessageStart;  // 1-based position of the "B" of each message, 1..NumMessages
    long NumMessages = 0, MessageIndex = 0;
    long MessageEnd = 0;       // last byte of the message being read: no read goes past it
    long FilePos = 0;          // 1-based byte position; after a section reader its last octet
    int BitPos = 0;            // bit offset 0..7 inside the byte at FilePos
    int BufrEdition = 0;
    long DataSubsets = 0;
    int16_t Compressed = 0, TableUpdate = 0, InSection4 = 0;

    // ---- Descriptors ----------------------------------------------------------------------
    vb::Array<std::string> DecodeSec3Sets_s;  // the working list, 1..n
    std::vector<std::string> ExpandedSets_s;  // the expanded list; its size is ExpandedCount
    int SeqDepth = 0;
    int16_t Is309070 = 0, Is309064 = 0, Is309065 = 0, Is309066 = 0;
    std::array<int16_t, 2> MultiSound{0, 0};
    long LevelBase = 0;
    int16_t HTsized = 0;
    // The 309066 file: DecodedBINARYfile.txt open for appending (its text so far).
    bool OutFileOpen = false;
    std::string OutFileText;

    // ---- Outcome --------------------------------------------------------------------------
    std::string BUFRerror_s;   // "error" after any refusal
    std::string DecodedText_s; // the VELT/CSV text of the file
    bool DecodedWritten = false;  // DecodedBINARYfile.txt written in this run
    long SoundingFound = 0;
    float Progress = 0;
    std::string CentreText_s;  // "Data Center: " and the centre's name
    long CentreIndex = 0;
    std::string ObserverID_s, StationAcq_s;

    // ---- The element and the operators ------------------------------------------------------
    std::string ElemUnit_s;
    int ElemScale = 0;
    double ElemRef = 0;  // the reference value times the reference factor
    int ElemBits = 0;
    int ScaleChange = 0, WidthChange = 0;
    double RefFactor = 1;
    int AssocBits = 0;
    std::string OperatorText_s;
    int16_t AllOnes = 0;  // -1: every bit of the field last read was 1 (missing)

    // ---- Table updates ----------------------------------------------------------------------
    int TableUpdateState = 0;
    std::string EntryDescriptor, EntryName, EntryUnit, EntryScaleSign, EntryScale, EntryRefSign, EntryRef,
        EntryWidth, EntryMembers;
    std::string TableAEntry_s;  // the Table A text of a table-update message

    // ---- The walk of section 4 ------------------------------------------------------------
    long ReplCount = 0;
    std::string FirstPass_s;
    long test1 = 0;          // the group size handed up with a replication
    std::string A_s;         // the text of the last character element
    double x = 0;            // the last converted value
    int Nesting = 0;         // depth of the nested walks
    int16_t CompressLoop = 0, HeaderDone = 0, RangeReset = 0, WindsDone = 0;
    long SubsetFirst = 0, SubsetLast = 0;
};
inline ReaderState Bufr;

// The sounding being assembled from the elements.
struct AssemblyState {
    // The level record.
    int32_t RecHgt = -999;
    float RecPres = -999, RecTemp = -999, RecDew = -999, RecDir = -999, RecSpd = -999, RecU = -999, RecV = -999,
          RecW = -999, RecOmega = -999, RecCloud = -999;
    // Level bookkeeping.
    std::string FirstKey_s, LastKey_s, PrevKey_s;
    double FirstValue = 0, NextFirstValue = 0;
    float GroundPres = 0;
    vb::Array<float> PresList;  // pressures written in a 309070 sounding, grown as needed
    // The sounding's pressures were read to the pascal (a scale operator lifted their scale):
    // its data lines keep the hundredths of a hectopascal.
    bool PascalPressures = false;
    float DewGuess = 9999;
    // Station header.
    std::string WMOblock_s, WMOstation_s, SiteName_s, FcstText_s;
    int16_t BUFRyear = 0, BUFRmonth = 0, BUFRday = 0, BUFRhour = 0, BUFRminute = 0, BUFRsecond = 0;
    int16_t IncrHours = 0;
    int16_t FcstBaseSet = 0;
    std::optional<vb::Date> FcstBase;
    std::string InfoLine1_s, InfoLine2_s, SpeedUnit_s;
    // The position of the last header, for the compressed header of a message without one.
    double SavedLat = 0, SavedLon = 0;
    std::string SavedLatHem_s, SavedLonHem_s;
    float SavedElev = 0;
    // The CSV writer, with the pressure layout its header chose for the data lines.
    EncodeCSV Csv;
};
inline AssemblyState Assembly;

}  // namespace velt::bufr
