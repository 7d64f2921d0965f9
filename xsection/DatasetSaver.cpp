#include "xsection/DatasetSaver.h"

#include <filesystem>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/LoadState.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CrxFile.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr const char* kSaveFilter =
    "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.crx|*.crx|*.00z|*.00z|"
    "*.06z|*.06z|*.12z|*.12z|*.18z|*.18z";
constexpr long kCopyProgressSteps = 500;

// The save stopped: the meteogram record of a segment is not where its counts put it.
struct CorruptMeteogram {};

// The records of segment n after its record A, by the counts of its records A to C.
long RecordsAfterA(const CrxSegment& s) {
    long n = 3 + 4L * s.PresLvl + s.WindLvl + s.AllLvl;
    // A segment without merged levels has no standard heights and no parcel record.
    if (s.AllLvl > 0) n += static_cast<long>(kDatasetPressures.size()) + 1;
    n += s.MillibarRows + s.ShearRows;
    for (int k = 1; k <= 3; ++k) n += UserColumnLength(s, k);
    return n;
}

// The time value of list position s: the typed hour, or 0 where the soundings carry their own
// date-times (or a live section is extended).
std::string TimeValue(long s) {
    if (Section.AppendMode || Section.DTGfound) return "0";
    const long box = s - 1;
    const std::string text = box >= 0 && box < static_cast<long>(XDialog.Text3.size()) ? XDialog.Text3[static_cast<std::size_t>(box)] : "";
    return vb::FileNumber(vb::Val(text));
}

// The joined text copied without its empty lines; in a time section each record A ends with
// its sounding's time value.
std::string CopyWithoutEmptyLines(const std::string& joined, const std::vector<CrxSegment>& heads, bool time) {
    std::string out;
    long counter = 0;      // non-empty lines of the current stretch
    long segment = 0;      // the segment being copied (time section)
    long rest = 0;         // its records still to copy before the meteogram record
    long values = -1;      // meteogram values still to copy; -1 while the record is awaited
    long progress = 0;
    for (std::string line : SplitLines(joined)) {
        if (++progress > kCopyProgressSteps) progress = 1;
        if (!Section.AppendMode && !Section.UpdatingDataset) XDialog.ProgressValue = static_cast<int>(progress);
        if (line.empty()) continue;
        ++counter;
        if (time && counter > 3) {
            if (counter == 4) {
                ++segment;
                const std::size_t comma = line.rfind(',');
                line = (comma == std::string::npos ? std::string() : line.substr(0, comma + 1)) + TimeValue(segment);
                const std::size_t k = static_cast<std::size_t>(segment - 1);
                rest = k < heads.size() ? RecordsAfterA(heads[k]) : 0;
                values = -1;
            } else if (rest > 0) {
                --rest;
            } else if (values < 0) {
                if (vb::InStr(line, kMeteogramWord) == 0) throw CorruptMeteogram{};
                const std::size_t comma = line.find(',');
                values = comma == std::string::npos ? 0 : static_cast<long>(vb::Val(line.substr(comma + 1))) - 1;
                if (values <= 0) counter = 3;
            } else if (--values == 0) {
                counter = 3;
            }
        }
        out += line;
        out += vb::CrLf;
    }
    return out;
}

}  // namespace

std::string CreatedText() {
    const vb::Date now = vb::Now();
    return "Created:  " + vb::FormatDate(now, "yyyy-mm-dd") + "  " + vb::FormatDate(now, "hh:nn:ss");
}

void SaveDataSet(std::string& QuickHeader) {
    WHATSUB("SaveDataSet");
    Words.MSG.clear();
    SectionWords& x = Section;
    std::string& dataSet = Words.DataSet_s;
    const std::string keptFolder = Paths.DriveX, keptName = dataSet;
    const bool dialogSave = !(x.Hidden() || x.AppendMode) && QuickHeader.empty() && !XDialog.SaveAtOnce;
    auto cancel = [&] {
        Words.MSG = "Cancel";
        Paths.DriveX = keptFolder;
        dataSet = keptName;
    };

    // Step 1: the name.
    if (x.Hidden() || x.AppendMode) {
        x.Description_s = CreatedText();
        if (!QuickHeader.empty()) dataSet = QuickHeader;
    } else if (!QuickHeader.empty() || XDialog.SaveAtOnce) {
        dataSet = std::string(kDefaultDataSetName);
        x.Description_s = CreatedText();
        XDialog.Visible = false;
        RefreshDialog();
        platform::SetProgramPointer(platform::kBusyPointer);
    } else {
        platform::FileDialogRequest request;
        request.title = "Save As";
        request.filter = kSaveFilter;
        request.filterIndex = 1;
        request.initialFolder = Paths.DriveX;
        request.fileName = dataSet;
        request.overwritePrompt = true;
        std::optional<std::string> chosen;
        try {
            chosen = platform::CurrentPrompts().SaveFile(request);
        } catch (const platform::UnexpectedPrompt&) {
            throw;
        } catch (...) {
        }
        if (!chosen || chosen->empty()) {
            cancel();
            return;
        }
        Paths.DriveFileName = *chosen;
        const SplitPathResult parts = SplitPath(*chosen);
        Paths.DriveX = parts.folder;
        dataSet = parts.name;
        RefreshDialog();
        platform::SetProgramPointer(platform::kBusyPointer);
    }

    try {
        // Step 2: the header.
        CrxHeader h;
        h.Creator = std::string(ProgramTitle);
        h.Stamp = std::string(kCrxStamp) + "/" + std::string(kCrxReservedCode);
        // The folder of the source files: the one the soundings were loaded from (Add gives the
        // data folder its earlier value back when it ends).
        const std::string& loaded = XDialog.DataFolder.empty() ? Paths.DriveD : XDialog.DataFolder;
        h.Folder = Load.SourceFileName.empty() ? loaded : Load.SourceDrive;
        h.Description = x.Description_s;
        h.Method = x.Method;
        h.Direction = x.Direction_s;
        h.FilesIncluded = FilesIncludedText(x.iSetX);
        XDialog.FilesIncluded = h.FilesIncluded;
        h.CoordWaiver = XDialog.CoordWaiver;
        h.TimeUnits = XDialog.TimeUnits;
        vb::ItemWriter header;
        WriteHeader(header, h);
        const std::string tempFile = Paths.DriveUser + "TempFile";
        std::string joined = header.bytes();

        // Step 3: the segments, each followed by a line end; a time section notes their counts.
        const bool time = x.Method == section::Time;
        std::vector<CrxSegment> heads;
        for (long n = 1; n <= x.iSetX; ++n) {
            if (!x.AppendMode) XDialog.ProgressValue = static_cast<int>(n);
            const std::string bytes = vb::ReadFileBytes(vb::ResolvePath(SegmentFileName(n)));
            joined += bytes;
            joined += vb::CrLf;
            if (time) {
                vb::ItemReader in(bytes);
                heads.push_back(ReadSegmentHead(in, kCrxStamp));
            }
        }
        vb::WriteFileAtomic(tempFile, joined);
        // Step 4: an update that rewrites the dataset shows no bar: the hourglass tells it.
        if (x.UpdatingDataset) platform::SetProgramPointer(platform::kBusyPointer);
        else XDialog.ProgressMax = static_cast<int>(kCopyProgressSteps);

        // Step 5: the copy. It replaces the dataset file only once it is whole.
        const std::string copy = CopyWithoutEmptyLines(joined, heads, time);
        // A fresh installation has no section folder yet: an automatic build (a time-section
        // batch) would fail to write its dataset and draw an empty section.
        std::error_code made;
        std::filesystem::create_directories(vb::ResolvePath(Paths.DriveX), made);
        vb::WriteFileAtomic(Paths.DriveX + dataSet, copy);
    } catch (const CorruptMeteogram&) {
        platform::SetProgramPointer(platform::kDefaultPointer);
        SectionBox("Meteogram data is corrupt", st::Critical, "Cross-Section dataset error");
        cancel();
        return;
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (...) {
        platform::SetProgramPointer(platform::kDefaultPointer);
        if (!dialogSave) throw;
        cancel();
        return;
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
    Words.MSG = "PlotNewX";
    XDialog.DataChanged = false;
}

}  // namespace velt
