/*
 * Gathers what the properties window shows about the open dataset: labels from the file on disk
 * and the section's words, and a grid with one row per sounding. FillPropertiesTable must run
 * first, since FillFileXInfoGrid takes its number cells from that table. The table is sized by
 * Section.iSetX and the grid by Index.NumVelts, so the table must have at least as many rows as
 * the grid asks for. File names are put in separately, because they are cut again whenever the
 * column width changes.
 */
#include "xsection/FileXInfo.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/ScreenPointer.h"
#include "platform/SystemInfo.h"
#include "sounding/SoundingIndex.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

// The characters of a file name the file column shows: one per 100 twips, and one more.
long FileColumnCharacters(int twips) { return twips / 100 + 1; }

// A value of the table as the grid shows it: the number's text, a blank before it when it is
// not negative.
std::string Cell(float value) { return vb::Str(value); }

// The file's time of last change in the local time of this computer.
std::string FileTime(const std::string& path) {
    const auto when = platform::FileModifiedTime(path);
    // A file whose time cannot be had gives an empty label instead of an error.
    if (!when) return {};
    std::tm local{};
    localtime_r(&*when, &local);
    // The C structure counts years from 1900 and months from 0: 124 and 0 become 2024 and January.
    const vb::Date d = vb::DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                       vb::TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
    return vb::FormatDate(d, "yyyy-mm-dd hh:nn:ss");
}

}  // namespace

void FillPropertiesTable() {
    const SectionDatasetState& x = XData;
    const long n = Section.iSetX;
    vb::Array2<float>& t = FileXInfo.PropertiesX;
    t.redim(n, 5);
    for (long i = 1; i <= n; ++i) {
        const long levels = x.PTLvlX(i), winds = x.WindLvlX(i);
        // A dew point of exactly 999.9f marks a level without one. The float literal matters:
        // compared with the double 999.9, a stored float would never be equal.
        long withDew = 0;
        for (long j = 1; j <= levels; ++j)
            if (x.DPTx(i, j) != 999.9f) ++withDew;
        t(i, 1) = static_cast<float>(levels);
        t(i, 2) = static_cast<float>(withDew);
        // The last pressure level is taken as the top one, so the levels must be held from the
        // ground upwards.
        t(i, 3) = x.PRSx(i, levels);
        t(i, 4) = static_cast<float>(winds);
        t(i, 5) = static_cast<float>(x.HGTx(i, winds));
    }
}

void FileXInfo_Load() {
    WHATFORM("FileXInfo");
    FileXInfoState& f = FileXInfo;
    const std::string path = vb::ResolvePath(Paths.DriveX + Words.DataSet_s);
    f.NameValue = vb::UCase(Words.DataSet_s);
    f.DirectoryValue = vb::UCase(Paths.DriveX);
    f.CreatedValue = FileTime(path);
    std::error_code ec;
    // The error-code form does not throw for a missing file, and the label then reads "0 bytes".
    const auto bytes = std::filesystem::file_size(path, ec);
    f.SizeValue = vb::Trim(vb::Str(static_cast<long long>(ec ? 0 : bytes))) + " bytes";
    f.TypeValue = Section.Method + " mode Cross-Section";
    const long n = Index.NumVelts;
    f.ContentsValue = n < 2 ? std::string("1 sounding") : vb::Trim(vb::Str(n)) + " soundings";
    f.DescriptionValue = Section.Description_s;
    FillFileXInfoGrid();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void FillFileXInfoGrid() {
    FileXInfoState& f = FileXInfo;
    const long n = Index.NumVelts;
    f.Cells.assign(static_cast<std::size_t>(n + 1), {});
    f.Cells[0] = {"  File",        "  Sounding",           " Temp     Levels", "   Td       Levels",
                  "  Top     " + Pgm.PressureUnits_s, "  Wind    Levels", "  Top Hgt        (m, MSL)"};
    // Handing the column its present width fills in the file names by the same path as a width
    // change by the user.
    FileXInfo_FileColumnWidth(f.ColWidth[0]);
    for (long i = 1; i <= n; ++i) {
        auto& row = f.Cells[static_cast<std::size_t>(i)];
        row[1] = " " + XData.InfoX(i);
        for (int k = 1; k <= 5; ++k) row[static_cast<std::size_t>(k + 1)] = Cell(f.PropertiesX(i, k));
    }
    f.Row = f.Col = 0;
}

void FileXInfo_FileColumnWidth(int twips) {
    FileXInfoState& f = FileXInfo;
    f.ColWidth[0] = twips;
    // A width of 2000 twips shows 2000 / 100 + 1 = 21 characters. The loop starts at row 1, which
    // leaves the heading whole.
    const long width = FileColumnCharacters(twips);
    for (long i = 1; i < static_cast<long>(f.Cells.size()); ++i)
        f.Cells[static_cast<std::size_t>(i)][0] = " " + vb::Left(XData.SourceFileX(i), width);
    f.Row = f.Col = 0;
}

// For a longest name of 21 characters this gives 20 * 100 = 2000 twips, which FileColumnCharacters
// turns back into 21. With no rows or only empty names it is 0.
int FileXInfo_WholeNamesWidth() {
    long longest = 0;
    for (long i = 1; i < static_cast<long>(FileXInfo.Cells.size()); ++i)
        longest = std::max(longest, vb::Len(XData.SourceFileX(i)));
    // The inverse of FileColumnCharacters: the narrowest width that holds `longest` characters.
    return static_cast<int>(std::max(longest - 1, 0L) * 100);
}

bool FileXInfo_ClosingKey(int keyCode) { return keyCode == 113 || keyCode == 27 || keyCode == 32; }

}  // namespace velt
