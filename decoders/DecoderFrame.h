#pragma once
// The steps every radiosonde, Vaisala, radiometer, aircraft and model decoder shares, kept once
// here so that a decoder reads top-down as its own format's steps and repeats none of these.
//
// How a decoder uses it:
//   1. Entry, in this order: frame::Enter("LoadXYZ") (WhatSub, both counts 0); the decoder's own
//      resets; its error trap (a try block around the rest) where the format has one; the input
//      (frame::FileLines for the whole file DriveFileName, frame::FirstLine for the lines the
//      load read before recognition, frame::ListedSounding for one sounding of a listed file);
//      then the level arrays sized once: frame::SizeLevels(line count, groups), or
//      SizeLevels(kLevelLimit, ...) with frame::LevelLimitReached() before each new PT level, or
//      a frame::LineStore that grows by 1,000 lines and then SizeLevels(its count, ...).
//   2. Reading: fields are cut inside their line (vb::Mid, vb::Left, frame::Span,
//      frame::NthField, frame::NthDot) and converted strictly (vb::CDbl, error 13 on a text that
//      is not wholly a number) or leniently (vb::Val); whole numbers through vb::CInt / vb::CLng
//      (halves to even, error 6 out of range), 32-bit values through vb::CSng (error 6 out of
//      range), rounding through a display pattern with frame::Rounded (halves away from zero).
//      Levels are counted with AddLevel (decoders/LevelCount.h); the level gate is
//      frame::BelowLastPressure / frame::AboveLastHeight.
//   3. End, in this order: frame::TrimLevels(groups) once; Snd.CSVLevelSource = 2 where the
//      format sets it (the VELT/CSV writer then writes the decoded levels one for one); the
//      track and time flags (LevelTrack.HasLevelPositions, LevelTrack.LevelTimeMode);
//      ElevUnknown and the header (frame::DTG2, frame::DTG2FromInfo, frame::ListLineDTG,
//      frame::SetLatitude / SetLongitude); retrieve.dat (frame::WriteRetrieveJoined,
//      WriteRetrieveLines or CopyToRetrieve); CommonLevelsWinds().
//   Messages go through DecoderNotice (decoders/DecoderHelpers.h: shown, or kept in
//   StoredError in the unattended runs; the answer in Words.MsgAnswer), the status text
//   through frame::Status.
//
// Faults: a decoder without a trap lets vb::RuntimeError travel to the load driver, whose
// report names WhatSub (the text helpers called through here leave it naming the decoder).
// Every array here is bounds-checked (error 9).
//
// Where the fields live: the station position is LatDM/LatHem and LonDM/LonHem, the decoders'
// level word is Snd.CSVLevelSource, the per-level GPS track and time are LevelTrack.LevelLat,
// LevelLon and LevelSeconds with LevelTrack.HasLevelPositions and LevelTrack.LevelTimeMode,
// the pressure-keyed winds are PWindPRS, PWindDIR, PWindSPD (count PresLvlX) with WindLvlBase,
// the date parts SndYear .. SndMinute.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// With as many wind levels as pressure levels (both above 0): every wind level is also
// registered at the pressure of its PT level (PresLvlX and WindLvlBase the count, PWindPRS,
// PWindDIR, PWindSPD and HT sized 0..n and copied from PRS, DIR, SPD and PRS). Otherwise
// nothing changes. A decoder's last step.
void CommonLevelsWinds();

// The AVAPS files are recognised but not decoded: the user is told so ("Data limitation"); no
// count and no header field changes.
void LoadAVAPS();

namespace frame {

// The most PT levels the decoders that size to a fixed capacity take.
inline constexpr long kLevelLimit = 10000;

// ---- Entry and end --------------------------------------------------------------------------

// The groups of level arrays a decoder sizes and trims.
enum Levels : unsigned {
    PT = 1,         // PRS, TMP, DPT (to PresLvl)
    Winds = 2,      // HGT, DIR, SPD (to WindLvl)
    Track = 4,      // LevelTrack.LevelLat, LevelLon, LevelSeconds (to PresLvl)
    Time = 8,       // LevelTrack.LevelSeconds alone (to PresLvl)
    Ozone = 16,     // OZONE (to PresLvl)
};

// WhatSub = name; PresLvl = WindLvl = 0.
void Enter(const char* name);
// The groups sized 0..n (cleared), and HT emptied (element 0 only).
void SizeLevels(long n, unsigned groups);
// The groups cut to the final counts, their contents kept.
void TrimLevels(unsigned groups);
// For the decoders that give one level of each kind per line (WindLvl = PresLvl, the wind of
// level k in slot k): the wind levels whose line gave no wind, or no height for it, taken out,
// the others closing up in order (WindLvl their count). The PT levels stay: a line keeps its
// pressure, temperature and humidity whatever its wind lacks. `noWind` is indexed by level
// (1..WindLvl); a level past its end keeps its wind.
void DropMarkedWinds(const std::vector<bool>& noWind);
// Before a new PT level of a decoder sized to kLevelLimit: true when PresLvl already holds the
// limit, after telling the user ("Data problem"); the decoder then stops reading and keeps its
// levels.
bool LevelLimitReached();

// ---- Reading ---------------------------------------------------------------------------------

// Every line of the file (resolved as files copied from Windows are), each ending at CR LF, CR
// or LF; the file is never rewritten. Error 53 when it is missing.
std::vector<std::string> FileLines(const std::string& path);
// Line n of the lines the load read before recognition (Load.TextArray), "" for a line the
// file does not have.
const std::string& FirstLine(long n);

// A line store that starts with room for 10,000 lines and grows by 1,000 whenever it is full.
class LineStore {
public:
    LineStore();
    void add(std::string line);
    long count() const { return static_cast<long>(lines_.size()); }
    // Line n, 1..count (error 9 outside).
    const std::string& operator()(long n) const;
    long capacity() const { return capacity_; }

private:
    std::vector<std::string> lines_;
    long capacity_ = 0;
};

// The lines of sounding Index.SoundingNum of a listed file: Load.StoredLines from its start up
// to the line before the next start, the last sounding up to Load.StoredLineCount. Error 9 for
// a sounding the listing does not hold.
std::vector<std::string> ListedSounding();

// count characters from position start (>= 1) of the line: error 5 for a start below 1 or a
// negative count, "" past the end.
std::string Span(std::string_view line, long start, long count);
// True when the field holds nothing but blanks (or tabs), or lies past the end of the line: the
// layout wrote no value there. Read leniently such a field is 0, which is no temperature, dew
// point, pressure, height or wind any of the fixed-column layouts means by it.
bool BlankField(std::string_view field);
bool BlankField(std::string_view line, long start, long count);
// The field read leniently (vb::Val), or `missing` (the layout's own missing code) when it is
// blank.
double LenientOr(std::string_view line, long start, long count, double missing);
// The n-th field (1-based) between separators (",", "\t", "|", ...); "" when the line has
// fewer fields.
std::string NthField(std::string_view line, long n, char separator);
// Position of the n-th occurrence of the character in the line (FindCharacterN), 0 when it has
// fewer; NthDot for ".". The first occurrence at or after `start` (FindNextCharacter), and the
// first blank after `after` (FindNextSpace), 0 for none. These keep WhatSub naming the decoder.
long NthOf(std::string_view line, std::string_view character, long n);
long NthDot(std::string_view line, long n);
long NextOf(std::string_view line, long start, std::string_view character);
long NextBlank(std::string_view line, long after);

// ---- Conversions -----------------------------------------------------------------------------

// The value written with a pattern of that many decimals ("0", "0.0", "##0.00", ...) and read
// back: halves away from zero.
double Rounded(double x, int decimals);
// Metres per second to knots, Kelvin to Celsius, feet to metres.
double Knots(double metresPerSecond);
double Celsius(double kelvin);
double FeetToMetres(double feet);
// A direction of 0 stored as 360.
double Direction360(double degrees);
// A direction above 360 set to 360.
double CapDirection(double degrees);
// A dew point above the temperature set to the temperature.
double CapDewPoint(double dewPoint, double temperature);
// The dew point (deg C) from a relative humidity (percent) at pressure (mb) and temperature
// (deg C), through DewPointCalc with "RH"; capped at the temperature when asked. A humidity
// outside 0..100, for which DewPointCalc answers -999 (and warns), gives the missing dew point
// 999.9: -999 is no dew point and must not be drawn or analysed as one.
float DewPointFromRH(double pressure, double temperature, double humidity, bool capAtTemperature = false);

// A date text as the system reads one ("06/15/2012" month first, "2012-06-15", "15 Jun 2012",
// "Jun 15, 2012"; a two-digit year below 30 in the 2000s) written "yyyy-mm-dd". Error 13 for a
// text that is no date.
std::string DateText(std::string_view text);

// ---- The level gate ----------------------------------------------------------------------

// A new PT level's pressure below that of the last kept level (always true with none kept).
bool BelowLastPressure(double pressure);
// A new wind level's height above that of the last kept level (always true with none kept).
bool AboveLastHeight(double height);

// ---- retrieve.dat ------------------------------------------------------------------------

// retrieve.dat in the user folder: the raw text (lines each already followed by a carriage
// return) written with one print, so that the file ends with CR LF.
void WriteRetrieveJoined(std::string_view text);
// retrieve.dat: each line followed by CR LF, as the lines are read.
void WriteRetrieveLines(const std::vector<std::string>& lines);
// retrieve.dat: a plain copy of the data file's bytes.
void CopyToRetrieve(const std::string& path);
// The path of retrieve.dat.
std::string RetrievePath();

// ---- Header ------------------------------------------------------------------------------

// "DTG: " followed by the date-time text.
std::string DTG2(std::string_view dateTime);
// When VELTINFO holds "DTG:" and is longer than 15 characters: SoundingDTG2 = VELTINFO from
// "DTG:" to its end. Otherwise nothing changes.
void DTG2FromInfo();
// The list line of the profiler formats: SoundingDTG = the text after "DTG: " of VELTINFO, and
// SndYear .. SndMinute read from it as a date and time (error 13 when it is none).
void ListLineDTG();
// A signed position into LatDM and LatHem ("N", "S"), or LonDM and LonHem ("E", "W").
void SetLatitude(double signedDegrees);
void SetLongitude(double signedDegrees);

// ---- Messages ----------------------------------------------------------------------------

// The status text ProgressText shown in the progress panel.
void Status(const std::string& text);

}  // namespace frame
}  // namespace velt
