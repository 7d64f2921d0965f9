#include "xsection/MultiFileLoad.h"

#include <string>
#include <utility>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FilePickers.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/SectionComposite.h"
#include "xsection/SectionDates.h"
#include "xsection/SectionChecks.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr const char* kProblemTitle = "Data file problem";

// Chooses nothing in a file of several soundings, and notes that it was asked.
struct NoChoice : SoundingSelector {
    bool asked = false;
    SelectorAnswer ChooseSounding(const std::string&) override {
        asked = true;
        return {};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

void Turn() {
    if (XDialog.DoEvents) XDialog.DoEvents();
}

// While the files are loaded the load knows that a section dataset is built from them, and the
// type of the first file; both are cleared afterwards.
class SectionBuildScope {
public:
    SectionBuildScope() {
        Modes.SectionBuild = -1;
        Load.SectionTypes.redim(1, 1);
    }
    ~SectionBuildScope() {
        Modes.SectionBuild = 0;
        Load.SectionTypes.erase();
    }
    SectionBuildScope(const SectionBuildScope&) = delete;
    SectionBuildScope& operator=(const SectionBuildScope&) = delete;
};

// Loads file `name` of the folder DriveD; false when it holds several soundings.
bool ReadOneFile(const std::string& name, bool clearDate) {
    Modes.MergeMode = 0;
    Index.NumVelts = 0;
    Words.LoadType_s = std::string(word::Boss);
    Snd.VELTNAME = name;
    if (clearDate) Snd.SoundingDTG2.clear();
    Turn();
    NoChoice chooser;
    ScopedSelector scope{chooser};
    VeltLoad();
    if (Load.SectionTypes.allocated() && Load.SectionTypes(1).empty() && !Paths.DataFileName.empty())
        Load.SectionTypes(1) = Snd.DataForm_s;
    return !chooser.asked && Index.NumVelts < 2;
}

// The date-time of "... yyyy-mm-dd hh:nn:ss": the last 19 characters, date then time.
vb::Date SortDTG(const std::string& dtg) {
    const std::optional<vb::Date> when = ReadProfileDTG(vb::Right(dtg, 19));
    if (!when) vb::Raise(13, "date-time " + dtg);
    return *when;
}

void Problem(const std::string& text) { SectionBox(text, st::Information, kProblemTitle); }

std::string Several(const std::string& name) {
    return name + " > contains multiple soundings." + std::string(vb::CrLf2) +
           "When selecting multiple files, each file can only contain one sounding.";
}

// The time-order pass: false when a file refuses the whole choice.
bool PutInTimeOrder(std::vector<std::string>& names) {
    std::vector<std::pair<vb::Date, std::string>> list;
    for (const std::string& name : names) {
        if (!ReadOneFile(name, true)) {
            Problem(Several(name) + std::string(vb::CrLf2) + "Reload files that only contain single soundings.");
            return false;
        }
        if (Snd.SoundingDTG2.empty()) {
            Problem(name + std::string(vb::CrLf2) + "When selecting multiple files, each file must contain DTG data." +
                    std::string(vb::CrLf2) + "Reload files that contain DTG (date/time group) data.");
            return false;
        }
        list.emplace_back(SortDTG(Snd.SoundingDTG2), name);
    }
    XDialog.ProcessSSPanel3 = "Sorting data ...";
    RefreshDialog();
    const std::size_t n = list.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i; j < n; ++j)
            if (list[j].first < list[i].first) std::swap(list[i], list[j]);
    for (std::size_t i = 0; i < n; ++i) names[i] = list[i].second;
    return true;
}

// Entry 1 of the files chosen together: their folder, with its final separator.
std::string ChosenFolder(long count) {
    std::string folder = count >= 1 ? Pickers.FileSelections(1) : std::string();
    if (!folder.empty() && folder.back() != '/') folder += "/";
    return folder;
}

// Reads file `name` of the folder DriveD for one sounding of the chosen files: false when it
// holds several (skipped with its message) or gave none. VELTNAME names the file read.
bool ReadOrSkip(const std::string& name) {
    if (!ReadOneFile(name, false)) {
        Problem(Several(name) + "  This file will be skipped.");
        return false;
    }
    if (Paths.DataFileName.empty()) return false;
    Snd.VELTNAME = Paths.DataFileName;
    return true;
}

// The frame of both procedures over the files chosen together: their count taken, merge mode
// off while they are read, and the end steps on every road. A run-time failure (a file that
// cannot be read, a date-time that is no date) ends the files at once; the soundings added so
// far stay.
template <class Body>
void OverChosenFiles(Body&& body) {
    const long count = Pickers.SelectCount;
    Pickers.SelectCount = 0;
    const int16_t keptMerge = Modes.MergeMode;
    Modes.MergeMode = 0;
    try {
        body(ChosenFolder(count), count);
    } catch (const platform::UnexpectedPrompt&) {
        Modes.MergeMode = keptMerge;
        throw;
    } catch (...) {
    }
    Section.LoaderHint_s.clear();
    Words.LoadType_s.clear();
    Modes.MergeMode = keptMerge;
    Pickers.FileSelections.erase();
}

}  // namespace

void LoadMultiFiles() {
    WHATSUB("LoadMultiFiles");
    CrossSectionXModel& d = XDialog;
    SectionBuildScope building;
    OverChosenFiles([&](const std::string& folder, long count) {
        std::vector<std::string> names;
        for (long k = 2; k <= count; ++k) names.push_back(Pickers.FileSelections(k));
        Paths.DriveD = folder;
        if (Section.Method == section::Time && !PutInTimeOrder(names)) {
            Words.MSG = std::string(word::QcCancel);
            return;
        }
        d.ProcessPanel.Visible = false;
        d.Frame1.Visible = true;
        RefreshDialog();
        Turn();
        for (const std::string& name : names) {
            Paths.DriveD = folder;
            if (!ReadOrSkip(name)) continue;
            Words.MSG.clear();
            CoordCheck();
            if (Words.MSG == "ABORT" || Words.MSG == "ERROR") continue;
            VeltCalc(0);
            RefreshDialog();
            if (Words.MSG == word::QcCancel || Words.MSG == word::QcError) continue;
            CreateDataFile(0, 0);
            if (Words.MSG == "ERROR") break;
            AddSoundingToList();
            d.Label3.Caption = "Soundings loaded:" + vb::Str(static_cast<long>(d.List1.size()));
            d.ListIndex = static_cast<int>(d.List1.size()) - 1;
            Turn();
        }
    });
}

void MergeMultiFiles() {
    WHATSUB("MergeMultiFiles");
    OverChosenFiles([](const std::string& folder, long count) {
        Paths.DriveD = folder;
        for (long k = 2; k <= count; ++k) {
            if (!ReadOrSkip(Pickers.FileSelections(k))) continue;
            // Whatever the analysis found, the sounding joins the composite.
            VeltCalc(0);
            WriteMergeFile();
            AddSoundingToList();
        }
    });
}

}  // namespace velt
