/*
 * Prepares the program's global load state for one input, writes the bytes out as a real file and
 * drives the listings and decoders on it with nobody at the screen. Run resets the state and calls
 * the target, which usually calls HandFile first and then one of the helpers that list, choose and
 * decode. These pass no state between them except through globals such as Snd, Index, Load and
 * Paths, so the order of calls matters. Decoder calls go through Trapped, which swallows run-time
 * faults and nothing else.
 */
#include "fuzz/FuzzHarness.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/HookWiring.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderContract.h"
#include "decoders/DecoderFind.h"
#include "decoders/DecoderListings.h"
#include "decoders/DecoderState.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextListings.h"

namespace velt::fuzz {
namespace {

// Built on first use, because RegisterTarget objects in other source files fill it during static
// initialization, whose order across files is not fixed.
std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

// Nobody answers: every box takes the answer that lets the load go on without coming back
// (never Retry), every dialog is cancelled but the open dialog of OpenedFile, which answers
// with its file once.
class UnattendedPrompts : public platform::Prompts {
public:
    std::string openAnswer;
    int MsgBox(const platform::MessageBoxRequest& r) override {
        // The low three bits select the button set; the mask drops any higher bits, so a style of
        // 36 is matched as 4.
        switch (r.style & 7) {
            case platform::style::AbortRetryIgnore: return platform::answer::Ignore;
            case platform::style::YesNoCancel:
            case platform::style::YesNo: return platform::answer::Yes;
            case platform::style::RetryCancel: return platform::answer::Cancel;
            default: return platform::answer::OK;
        }
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::vector<std::string> OpenFiles(const platform::FileDialogRequest&) override {
        if (openAnswer.empty()) return {};
        // Taking the answer empties it, so a second open dialog in the same load is cancelled
        // instead of opening the file again.
        return {std::exchange(openAnswer, std::string())};
    }
    std::optional<std::string> SaveFile(const platform::FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> BrowseFolder(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<long> ChooseColor(long) override { return std::nullopt; }
    std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice&) override { return std::nullopt; }
    std::optional<platform::PrinterChoice> ChoosePrinter(const platform::PrinterChoice&) override { return std::nullopt; }
};

// The listings' choice: the last sounding listed.
class LastSoundingSelector : public SoundingSelector {
public:
    // NumVelts is read when the listing asks, so it must be set by then.
    SelectorAnswer ChooseSounding(const std::string&) override { return {Index.NumVelts, false}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

// The work folder of this process (retrieve.dat and the other work files of the decoders),
// removed at the end. Its name outlives the static destructors, which run before the removal.
const std::string& WorkFolder() {
    static const std::string* const folder = [] {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        std::string pattern = (base / "velt-fuzz-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so pattern is the folder's path from
        // here on.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no work folder for the fuzz target");
        // The closing slash lets callers append a bare file name.
        auto* name = new std::string(pattern + "/");
        std::atexit([] {
            std::error_code ignored;
            // The error_code form reports failure without throwing; an exception leaving an exit
            // handler would terminate the process.
            std::filesystem::remove_all(WorkFolder(), ignored);
        });
        return name;
    }();
    return *folder;
}

UnattendedPrompts& Answers() {
    static UnattendedPrompts prompts;
    return prompts;
}

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    InstallHooks();
    platform::SetPrompts(&Answers());
    static LastSoundingSelector selector;
    SetSelector(&selector);
}

}  // namespace

// A name registered twice keeps the later entry, without a warning.
RegisterTarget::RegisterTarget(const char* name, Target run) { Targets()[name] = run; }

Target FindTarget(const std::string& name) {
    const auto it = Targets().find(name);
    return it == Targets().end() ? nullptr : it->second;
}

// Clears only the objects assigned here; the BUFR, GRIB and netCDF targets reset their own format
// state at their start. Exceptions are not caught, so whatever passes Trapped reaches the caller.
void Run(Target target, const uint8_t* data, std::size_t size) {
    SetUpOnce();
    Snd = {};
    Index = {};
    Load = {};
    Words = {};
    Recogniser = {};
    Helpers = {};
    Modes = {};
    Paths.DriveUser = Paths.DriveConfigs = Paths.DriveAllUsers = WorkFolder();
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    // Built with an explicit size, so zero bytes inside the input are kept.
    target(std::string(reinterpret_cast<const char*>(data), size));
}

// Must follow the resets in Run, which would wipe the names and lines set here. DriveFileName gets
// the full path, DataFileName and VELTNAME the bare name.
void HandFile(const std::string& name, const std::string& bytes) {
    Paths.DriveFileName = WorkFolder() + name;
    Paths.DriveD = WorkFolder();
    vb::WriteFileAtomic(Paths.DriveFileName, bytes);
    Paths.DataFileName = Snd.VELTNAME = name;
    const std::vector<std::string> lines = SplitLines(bytes, kHeaderLines);
    Load.TextArray.redim(1, kHeaderLines);
    // TextArray counts from 1: lines[0] goes to TextArray(1).
    for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i) + 1) = lines[i];
}

// Five listed give {1, 5}; a single one gives {1}, so it is not decoded twice; none gives an empty
// list and the callers' loops do nothing.
std::vector<long> ChosenSoundings() {
    if (Index.NumVelts < 1) return {};
    if (Index.NumVelts == 1) return {1};
    return {1, Index.NumVelts};
}

// Whatever decode changed before the fault stays changed, so a later call in the same target
// starts from that state.
void Trapped(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const vb::RuntimeError&) {
        // The load driver reports it naming the file and drops the sounding.
    }
}

void ListedText(const std::string& dataForm, const std::string& bytes, void (*reader)()) {
    HandFile("fuzz.txt", bytes);
    Snd.DataForm_s = dataForm;
    const std::vector<std::string> head = SplitLines(bytes, kHeaderLines);
    bool listed = false;
    // A listing that faults leaves listed false and ends the target like one that was refused.
    Trapped([&] { listed = ListTextFormat(dataForm, bytes, head) == ListingResult::Listed; });
    if (!listed) return;
    for (long n : ChosenSoundings()) {
        Index.SoundingNum = n;
        // Set again for each sounding, since the listing or the reader before may have changed the
        // word or left text in c_s.
        Snd.DataForm_s = dataForm;
        Load.c_s.clear();
        Trapped(reader);
    }
}

void CascadeFormat(const std::string& dataForm) {
    for (const FinderTest& t : FinderTable()) {
        if (t.dataType != dataForm) continue;
        Snd.DataForm_s = t.dataType;
        // A row without a file format leaves Load.FileFormat as it was.
        if (!t.fileFormat.empty()) Load.FileFormat = t.fileFormat;
        DecoderCall call;
        call.decoder = t.decoder;
        call.dataType = t.dataType;
        Trapped([&] { RunListing(t, call); });
        // The first row with this data type wins; later rows of the same type are not run.
        return;
    }
    // Thrown outside Trapped, so a misspelt format name stops the run at once instead of passing
    // as a target that tests nothing.
    throw std::logic_error("no test of the cascade names " + dataForm);
}

// Needs HandFile before it: only the data type and a count and choice of one are set here.
void SingleSounding(const std::string& dataForm, void (*reader)()) {
    Snd.DataForm_s = dataForm;
    Index.NumVelts = 1;
    Index.SoundingNum = 1;
    Trapped(reader);
}

namespace {

// The number the first line begins with, 0 when it is none or too large to be a line number.
long StartChoice(const std::string& line) {
    try {
        const double x = vb::Val(line);
        // The range test comes before the cast, which is undefined for a double that long cannot
        // hold. NaN fails it too: 12.7 gives 12, -3 and NaN give 0.
        return x >= 0 && x < 1e9 ? static_cast<long>(x) : 0;
    } catch (const vb::RuntimeError&) {
        return 0;
    }
}

}  // namespace

void FuzzedBuffer(const std::string& bytes, void (*reader)()) {
    ClearLineBuffer();
    Load.StoredLines.redim(100);
    std::string line;
    long first = -1;
    // The added line end closes a last line that has none. CR and LF each end a line, so "7\r\nA"
    // is stored as "7", an empty line and "A".
    for (char c : bytes + "\n") {
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        // StartChoice is never negative, so this runs for the first line only, even when that line
        // is empty.
        if (first < 0) first = StartChoice(line);
        StoreLine(line, 100);
        line.clear();
    }
    const long count = Load.StoredLineCount;
    if (count < 1) return;
    Index.NumVelts = 1;
    Index.SoundingNum = 1;
    Index.SoundingList.redim(1);
    Index.SoundingList(1) = "FUZZ / DTG: 2016-05-11 10:20:30";
    Load.SoundingStartLines.redim(1);
    // The remainder keeps the start inside the stored lines, 1 to count: with 3 lines, 7 gives 2
    // and 0 gives 1. The return above rules out a division by zero.
    StoreStartLine(1, 1 + first % count);
    Trapped(reader);
}

void OpenedFile(const std::string& name, const std::string& bytes) {
    HandFile(name, bytes);
    // Undoes the names HandFile set, so that the load has to get the file from the open dialog.
    Snd.VELTNAME.clear();
    Paths.DataFileName.clear();
    Words.LoadType_s.clear();
    Answers().openAnswer = Paths.DriveFileName;
    Trapped(VeltLoad);
    // The prompts object outlives this input; an answer left by a load that never asked would
    // otherwise open in a later one.
    Answers().openAnswer.clear();
}

}  // namespace velt::fuzz
