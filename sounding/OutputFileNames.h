#pragma once
// File names of unattended output (coded TEMP, CSV and GSD files, batch and timer images, merged
// files) built from the user's masks over the current sounding's date, station and input file.

#include <functional>
#include <map>
#include <string>

#include "core/VbDate.h"

namespace velt {

// The date and time of the current sounding, each part -1 where the sounding gives none.
struct SoundingTime {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
};
// The sounding's parts: its "DTG: yyyy-mm-dd hh:nn:ss" text when complete; else each part the
// reader stored (SndYear ... SndSecond), and for a coded message (which has no such text) the
// day and hour of its date group (on the hour), with the month and year of a "91919" group or
// of the data file where the month-and-year option takes them from there.
SoundingTime SoundingDateParts();
// The same with the computer clock's parts where the sounding gives none (a year below 100
// counts from 2000).
SoundingTime SoundingDateOrNow();

struct FileNameState {
    // The input file a batch or timer run is processing; its base name fills "@FILENAME".
    std::string DownloadedSourceFile;
    // Day and hour of the last name built, two digits each: the coded-TEMP encoder's YYGG.
    std::string DayHour;
    // The last name built (F$).
    std::string F_s;
    // The computer's clock; tests put a fixed time here.
    std::function<vb::Date()> Clock = [] { return vb::Now(); };
};
inline FileNameState FileNames;

// The file name of `mask` for the current sounding. Each token is replaced at its first
// occurrence only: "@Y" (in any letter case) by the four-digit year; "@M", "@D", "@H", "@N"
// (minute) and "@S" (capitals only) overwritten in place by two digits; "@ICAO" by the station
// identifier, or, without one, removed with the character after it; "@FILENAME" by the input
// file's name without folder and extension. A coded sounding whose day is not known yet takes
// year, month, day and hour from its 15-character date text ("12Z 05 Jan 2019") first; the
// clock gives every part the sounding lacks. The two replacement values taken from outside
// data never name another folder: "/", "\" and control characters become "_", and "." or ".."
// becomes "_". Leaves FileNames.DayHour and FileNames.F_s.
std::string DTGandICAOcreator(const std::string& mask);

// The files of one kind that a batch run wrote for the soundings of the input file it is
// processing, each with the number of the sounding it holds.
struct BatchFileNames {
    std::string Input;
    std::map<std::string, long> Written;
};
// The path a batch run writes `name` to in `folder` for sounding `sounding` of `input`: a name
// that another sounding of the same input file wrote already is numbered (stem "_0002",
// "_0003", ... before the extension) instead of replacing that file; the same sounding keeps its
// own, and the file the run reads is never the one written. Records the path for the sounding.
std::string NumberedBatchPath(BatchFileNames& names, const std::string& input, long sounding,
                              const std::string& folder, const std::string& name);

}  // namespace velt
