#pragma once
// Add ("Add a Sounding") of the create dialog: one sounding of a single-sounding file, the
// soundings chosen in a multi-sounding file (read again one by one, through their decoder for a
// raw-data file), or several files chosen together. Each sounding is analysed, checked and
// written as the next segment of the section, and listed.

#include <string>

namespace velt {

inline constexpr std::string_view kMultiCrossFileName = "MultiCross.Dat";

void cmdADD_Click();

// The GRIB file whose grid map an Add returns to is forgotten (Load.SourceKind, SourceFileName,
// SourceDrive emptied): the next Add opens a file.
void ForgetGridSource();

// One record of MultiCross.Dat: the folder and file of its first record, the header text and,
// for a raw-data or VSF file, the number.
struct ChosenSounding {
    std::string folder, name, header;
    long number = 0;
};

// Record i (1-based) of the chosen soundings. Each record is one line: a record without its
// number (a type the selector hands over by its line alone) never takes the next line's text.
ChosenSounding ReadChoice(long i, bool numbered);
// HeaderX.Dat rewritten with the one header line of the sounding loaded next.
void WriteHeaderX(const std::string& header);
// The load of a chosen sounding of a listed file prepared: its folder, name and description,
// the automatic choice of its listing line, and HeaderX.Dat.
void PrepareChosenLoad(const ChosenSounding& c);

// The reader of sounding SoundingNum of the listed raw multi-sounding file (or VSF file), by
// the file's kind. False when the sounding is skipped: no reader for the kind (the user is
// told), or the reader reports no usable profile.
bool ReadListedSounding();

}  // namespace velt
