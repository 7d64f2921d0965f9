/*
 * Splits a sounding data file into the soundings it holds, lists them with a title each, and
 * passes the chosen one to its decoder. RunListing picks one listing function by the finder test.
 * That function reads the file, puts titles into Index and, for many formats, the lines and start
 * numbers into Load, and then ends in a tail that asks for a choice and calls the decoder. The
 * functions talk through the shared globals Index, Load, Words, Snd and Paths, so the order in
 * which these are set and cleared matters. The returned ListingEnd and Words.MSG report how the
 * listing ended. The header builders for IGRA, KMA and TLP fill structures whose apply() copies
 * them into Snd.
 */
#include "decoders/DecoderListings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "core/DiagnosticLog.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderState.h"
#include "decoders/ProfilerSteps.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/Coordinates.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

// First sizes and growth steps of the listing structures.
constexpr long kLineRoom = 10000;
constexpr long kLineStep = 1000;
constexpr long kListRoom = 500;
constexpr long kListStep = 100;
constexpr long kSodarRoom = 10000;
// The IGRA listing hands control to the windows after this many listed soundings.
constexpr long kYieldEvery = 100;

using Lines = std::vector<std::string>;

// The lines of the data file, read once for the listing.
Lines FileLines() { return SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName))); }

// Line numbers start at 1, and a number outside the file yields a shared empty string. The listing
// functions rely on this when they look ahead with ++n near the end of the file. The returned
// reference points into `lines`, so that vector must outlive it.
const std::string& LineAt(const Lines& lines, long n) {
    static const std::string none;
    return n >= 1 && n <= static_cast<long>(lines.size()) ? lines[static_cast<std::size_t>(n - 1)] : none;
}

// The live section update only wants the list.
bool SectionListOnly() { return Load.LiveUpdate == -1; }
// Holds the answer left in Words.OtherMSG. When it is true the tails end without decoding a
// sounding themselves.
bool MultiSelect() { return Words.OtherMSG == "MultiSelect"; }

// A notice that waits for the user; the unattended runs keep its text for their log.
void Notice(const std::string& text, const std::string& title) {
    // Quiet modes must not open a box nobody can answer, so the text goes to StoredError and
    // ErrorFlag is set to -1. The title is dropped in that case.
    if (Modes.quiet()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
        return;
    }
    platform::CurrentPrompts().MsgBox(text, st::Exclamation, title);
}

void StartLineBuffer() {
    ClearLineBuffer();
    Load.StoredLines.redim(kLineRoom);
}

// After this call Load.StoredLineCount is the buffer number of the line just stored. The listing
// functions pass that count to List as a start line, so the order of Store and List matters.
void Store(const std::string& line) { StoreLine(line, kLineStep); }

// Resets the count and gives titles and start lines the same room. List raises NumVelts before it
// writes, so the first title lands at index 1.
void StartList(long room) {
    Index.NumVelts = 0;
    Index.SoundingList.redim(room);
    Load.SoundingStartLines.redim(room);
}

// Adds sounding NumVelts + 1 with its title and the buffer line where it starts (0: none).
// False, with the limit's notice, when the listing is full.
bool List(const std::string& title, long start = 0) {
    // Tested before the count is raised, so a refused sounding leaves NumVelts and the list
    // unchanged. Callers stop reading on false and go on with what is already listed.
    if (Index.NumVelts >= kListingLimit) {
        Notice(kLimitText, kLimitTitle);
        return false;
    }
    const long n = ++Index.NumVelts;
    // Growth goes past the needed entry: with an upper bound of 500, sounding 501 makes the bound
    // 601, so the next hundred titles cause no further copy.
    if (!Index.SoundingList.allocated() || n > Index.SoundingList.ubound()) Index.SoundingList.redimPreserve(n + kListStep);
    Index.SoundingList(n) = title;
    if (start > 0) StoreStartLine(n, start);
    return true;
}

// The sounding selector: -1 when the user chose nothing (MSG "NOFILE"), 0 otherwise.
long Choose(long x) {
    // `x` is passed on to the selector; the tails here use 0 or 3. Both "cancelled" and "kept for
    // the section dataset" come back as -1, so callers have one case to test.
    const long chosen = ListDATA(false, x);
    // A file listed for a section dataset being built has no sounding read from it either.
    const bool none = chosen == kChoiceCancelled || chosen == kListingKept;
    Recogniser.x = none ? -1 : 0;
    if (none) Words.MSG = "NOFILE";
    return Recogniser.x;
}

// c_s is emptied first so that a "NODATA" found there afterwards comes from this decoder call and
// not from an earlier text.
void Decode(const DecoderCall& call) {
    Load.c_s.clear();
    CallDecoder(call);
}

// The user chose no sounding: the listing is erased and the file dropped.
ListingEnd NothingChosen() {
    // Returns EndRule with an empty DataFileName; the empty name is what shows that no file stays
    // loaded.
    EraseDATM();
    Paths.DataFileName.clear();
    return ListingEnd::EndRule;
}

// ---- The tails ------------------------------------------------------------------------------

// The buffered tail of Mitsubishi and RemTech, also the hand-over of the NASA wind profiler
// (`cutBuffer`: the line buffer is cut to its lines before the choice) and Scintec passes.
ListingEnd BufferedTail(const DecoderCall& call, bool cutBuffer = false) {
    // Outcomes are tested in a fixed order: an empty list leaves with "exitsub", a section update
    // leaves with the list alone, a single sounding becomes number 1, and only two or more lead to
    // the selector.
    EraseDATM();
    if (Index.NumVelts == 0) {
        Snd.VELTNAME.clear();
        Words.MSG = "exitsub";
        return ListingEnd::Return;
    }
    if (SectionListOnly()) return ListingEnd::Return;
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts == 1) {
        Index.SoundingNum = 1;
    } else {
        // In this mode several soundings are left listed without asking. A single one does not
        // reach this line and is decoded straight away.
        if (Load.ListMode == "VELTPLOT") return ListingEnd::EndRule;
        if (cutBuffer) Load.StoredLines.redimPreserve(Load.StoredLineCount);
        if (Choose(0) == -1) return NothingChosen();
    }
    if (MultiSelect()) return ListingEnd::EndRule;
    Decode(call);
    // The decoder reports an empty sounding through c_s. The tail then erases the data again and
    // ends with "exitsub" instead of the normal end rule.
    if (Load.c_s == "NODATA") {
        EraseDATM();
        Words.MSG = "exitsub";
        return ListingEnd::Return;
    }
    return ListingEnd::EndRule;
}

// With no or one listed sounding the decoder is called for number 1 without asking, so a file
// whose listing found nothing is still tried. The selector opens from two soundings on.
ListingEnd SimpleTail(const DecoderCall& call) {
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts < 2) {
        Index.SoundingNum = 1;
        Decode(call);
    } else if (Choose(3) == -1) {
        return NothingChosen();
    } else if (!MultiSelect()) {
        Decode(call);
    }
    return ListingEnd::EndRule;
}

// `lap` matters only for an empty list: the LAP file is then dropped without decoding, while the
// other sodar formats still let the decoder try sounding 1.
ListingEnd SodarTail(const DecoderCall& call, bool lap) {
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts <= 1) {
        if (lap && Index.NumVelts == 0) {
            Paths.DataFileName.clear();
            return ListingEnd::EndRule;
        }
        Index.SoundingNum = 1;
        if (!MultiSelect()) Decode(call);
    } else if (Choose(0) == -1) {
        return NothingChosen();
    } else if (!MultiSelect()) {
        Decode(call);
    }
    return ListingEnd::EndRule;
}

// `escaped`: the user stopped the listing.
ListingEnd ArchiveTail(const DecoderCall& call, bool escaped) {
    // Ends the in-progress state that IGRA sets before it reads its lines. KMA does not set it and
    // passes here as well.
    Load.ListingInProgress = 0;
    // The IGRA loop leaves its own texts in OtherMSG. Clearing it before the choice keeps them out
    // of the MultiSelect test further down.
    Words.OtherMSG.clear();
    Snd.VELTNAME = Paths.DataFileName;
    // c_s still holds the last header text built while listing; it replaces the progress hint that
    // the IGRA loop puts into VELTINFO.
    Snd.VELTINFO = Load.c_s;
    // A stopped listing has set NumVelts to 0, so it takes the short branch below without opening
    // the selector, keeps x at -1 and ends in NothingChosen.
    long x = escaped ? -1 : 0;
    if (Index.NumVelts < 2) {
        // The decoder finds the one sounding itself.
        Index.SoundingNum = 1;
    } else {
        if (Load.ListMode == "VELTPLOT") return ListingEnd::EndRule;
        x = Choose(3);
    }
    // Done after the choice but before the decoder runs, so the decoded data is not erased again.
    EraseDATM();
    if (x == -1) return NothingChosen();
    if (!MultiSelect()) Decode(call);
    return ListingEnd::EndRule;
}

// ACTA, Lidar, Leosphere and German: listed with x = 3 (Lidar and Leosphere decode a single
// sounding without the selector), then the decoder and its rule.
ListingEnd ChooseThenDecode(const DecoderCall& call, char rule, bool singleWithoutChoice) {
    // `rule` names the level count that must not be zero after decoding: 'P' tests PresLvl and 'W'
    // tests WindLvl. A zero there drops the file name although the end rule is still returned.
    Recogniser.x = 3;
    Snd.VELTNAME = Paths.DataFileName;
    // An empty list takes this branch too, so the decoder is tried with sounding 1. Without the
    // flag the selector opens even for one sounding.
    if (singleWithoutChoice && Index.NumVelts < 2) {
        Index.SoundingNum = 1;
    } else {
        if (Choose(3) == -1) return NothingChosen();
        if (MultiSelect()) return ListingEnd::EndRule;
    }
    Decode(call);
    if (rule == 'P' && Snd.PresLvl == 0) Paths.DataFileName.clear();
    if (rule == 'W' && Snd.WindLvl == 0) Paths.DataFileName.clear();
    return ListingEnd::EndRule;
}

// ---- First group ----------------------------------------------------------------------------

ListingEnd Tephis(const DecoderCall& call) {
    // Hours 0 to 48 in steps of 3 make 48 / 3 + 1 = 17 entries. The titles are fixed and do not
    // depend on the file's content.
    StartList(17);
    for (int hour = 0; hour <= 48; hour += 3) List("GEM regional forecast:" + std::to_string(hour) + " hours");
    Snd.VELTNAME = Paths.DataFileName;
    // Nothing chosen is nothing read: decoded all the same, the first forecast hour stood in the
    // window as the file's without its line, and an open nobody could answer counted as done.
    if (Choose(0) == -1) return NothingChosen();
    if (!MultiSelect()) Decode(call);
    return ListingEnd::EndRule;
}

// The first word of the file serves as the mark of a sounding: each later line that contains it
// starts a new one. The date is taken from the first 19 characters of the third line below that
// header.
ListingEnd Mitsubishi(const DecoderCall& call) {
    const Lines lines = FileLines();
    const std::string& first = LineAt(lines, 1);
    const long blank = vb::InStr(first, " ");
    if (blank == 0) vb::Raise(5);  // a first line without its station word
    const std::string word = vb::Left(first, blank - 1);
    StartLineBuffer();
    StartList(kListRoom);
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        // Each file line is stored exactly once and in order, so the file line number n is also
        // the buffer line number and can be given to List as the start.
        Store(lines[static_cast<std::size_t>(n - 1)]);
        if (!Contains(lines[static_cast<std::size_t>(n - 1)], word)) continue;
        Snd.SoundingDTG = DateTextNormalize(vb::Left(LineAt(lines, n + 3), 19));
        if (!List(word + " / DTG: " + Snd.SoundingDTG, n)) break;
    }
    return BufferedTail(call);
}

// A sounding starts at a line with "BL#"; the line after it carries the layer number and the date
// parts at fixed columns.
ListingEnd RemTech(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = LineAt(lines, n);
        Store(line);
        if (!Contains(line, "BL#")) continue;
        // Taken before the next line is stored, so the start points at the "BL#" line and not at
        // the one below it.
        const long start = Load.StoredLineCount;
        const std::string& next = LineAt(lines, ++n);
        Store(next);
        // Cuts a date part out of the line and turns its blanks into zeros, so " 7" becomes "07"
        // and the parts keep their width.
        auto copy = [&](long a, long len) { return vb::Replace(vb::Mid(next, a, len), " ", "0"); };
        const std::string dtg = copy(21, 4) + "-" + copy(11, 2) + "-" + copy(17, 2) + " " + copy(29, 2) + ":" + copy(35, 2) + ":00";
        if (!List("BL#:" + vb::Trim(vb::Left(next, 6)) + " / DTG: " + dtg, start)) break;
    }
    return BufferedTail(call);
}

// The file's lines are kept in the line buffer with each header line's number: the decoder
// reads the chosen sounding from there.
ListingEnd TLP(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        Store(line);
        if (!Contains(line, "UTC")) continue;
        const long start = Load.StoredLineCount;
        // The builder reads the two lines after the first for a station the list does not give;
        // they are kept in the buffer and not looked at for a new sounding (a header at the end
        // of the file has none).
        const TlpInfo info = InfoTLP(line, [&]() -> std::string {
            if (n + 1 >= lines.size()) return {};
            Store(lines[++n]);
            return lines[n];
        });
        // `start` was saved before InfoTLP ran, because InfoTLP may store two more lines and move
        // StoredLineCount past the header.
        if (!List(info.line, start)) break;
    }
    return SimpleTail(call);
}

// Lines whose first 24 characters repeat the line before belong to the same sounding. Only
// neighbours are compared, so a key that returns later in the file is listed again.
ListingEnd Iowa(const DecoderCall& call) {
    const Lines lines = FileLines();
    long count = -1;
    std::string key;
    // Lets the first line through even when it is empty; it would otherwise equal the initial
    // empty key and be skipped.
    bool firstKey = true;
    // This list counts from 0, unlike the ones filled by List. Entry 0 fits the first bound, and
    // entry 1 raises the bound to 101.
    Index.SoundingList.redim(0);
    for (const auto& line : lines) {
        const std::string here = vb::Left(line, 24);
        if (!firstKey && here == key) continue;
        firstKey = false;
        key = here;
        if (count + 1 > kListingLimit) {
            Notice(kLimitText, kLimitTitle);
            break;
        }
        ++count;
        if (count > Index.SoundingList.ubound()) Index.SoundingList.redimPreserve(count + kListStep);
        Index.SoundingList(count) = here;
    }
    // NumVelts ends as the highest index and not as the number of titles: keys A, A, B, C fill
    // entries 0 to 2 and give 2. An empty file gives 0 instead of -1.
    Index.NumVelts = std::max(count, 0L);
    return SimpleTail(call);
}

// Each line after the header is one sounding, so entry k stands for file line k + 1. The title is
// the line's first 50 characters.
ListingEnd SodarCsv(const DecoderCall& call) {
    const Lines lines = FileLines();
    Index.NumVelts = 0;
    Index.SoundingList.redim(kSodarRoom);
    // The first line is the column header; a file of the header alone lists nothing.
    for (long n = 2; n <= static_cast<long>(lines.size()); ++n) {
        const long k = ++Index.NumVelts;
        Index.SoundingList(k) = vb::Left(LineAt(lines, n), 50);
    }
    return SodarTail(call, false);
}

// The first word of the first line marks the lines to list, and the position of "VR" in that line
// sets how much of each is used as title. With "VR" at column 30 the titles are 28 characters
// long.
ListingEnd SodarTbl(const DecoderCall& call) {
    const Lines lines = FileLines();
    const std::string& first = LineAt(lines, 1);
    const long blank = vb::InStr(first, " ");
    const std::string marker = blank > 0 ? vb::Left(first, blank - 1) : first;
    const long width = vb::InStr(first, "VR") - 2;
    Index.NumVelts = 0;
    Index.SoundingList.redim(kSodarRoom);
    for (const auto& line : lines) {
        if (!BeginsWith(line, marker)) continue;
        const std::string title = vb::Left(line, width);
        // An empty title on the first marked line ends the listing with no sounding; later empty
        // titles do not.
        if (Index.NumVelts == 0 && title.empty()) break;
        const long k = ++Index.NumVelts;
        Index.SoundingList(k) = title;
    }
    return SodarTail(call, false);
}

// Works in two passes over one line counter. The first reads the file header up to the "Code" line
// for project and date, the second walks the data blocks, each a head line followed by as many
// lines as the head states.
ListingEnd LAP(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    std::string project, date;
    long n = 1;
    const long last = static_cast<long>(lines.size());
    bool blocks = false;
    // The step ++n still runs after `blocks` turns true, so the second loop begins on the line
    // right after "Code".
    for (; n <= last && !blocks; ++n) {
        const std::string& line = LineAt(lines, n);
        Store(line);
        if (BeginsWith(line, "Project:")) project = vb::Mid(line, 24);
        if (BeginsWith(line, "Date:")) {
            // Characters 24-31 as a date (month/day/year with a two-digit year), written year/month/day.
            const std::string d = vb::Trim(vb::Mid(line, 24, 8));
            const std::vector<std::string> parts = [&] {
                std::vector<std::string> p;
                std::string cur;
                for (char c : d) {
                    if (c == '/' || c == '-') {
                        p.push_back(cur);
                        cur.clear();
                    } else {
                        cur += c;
                    }
                }
                p.push_back(cur);
                return p;
            }();
            // A year too long for a whole number gives no date.
            const std::optional<int16_t> whole = parts.size() == 3 ? FieldWhole(vb::Val(parts[2])) : std::nullopt;
            if (whole) {
                long year = *whole;
                // Two-digit years turn at 50: 49 becomes 2049 and 50 becomes 1950. A year already
                // written with more digits is left alone.
                if (year < 100) year += year < 50 ? 2000 : 1900;
                // For "07/04/98" the parts are 07, 04 and 98, which gives "DTG: 1998/07/04".
                // Without three parts `date` keeps its previous value.
                date = "DTG: " + std::to_string(year) + "/" + vb::Format(vb::Val(parts[0]), "00") + "/" + vb::Format(vb::Val(parts[1]), "00");
            }
        }
        if (BeginsWith(line, "Code")) blocks = true;
    }
    while (blocks && n <= last) {
        const std::string& head = LineAt(lines, n);
        Store(head);
        const long start = Load.StoredLineCount;
        // The time is four digits without a colon: "1230" appears in the title as 12:30:00.
        const std::string time = vb::Left(head, 4);
        // The block's line count, bounded by the lines the file has: a count written with an
        // exponent ("9E99") holds the rest of the file as a large one does, and is cast within range.
        const long count = static_cast<long>(std::clamp(vb::Val(vb::Trim(vb::Mid(head, 5, 10))), -1.0, static_cast<double>(last)));
        if (!List(project + "  -  " + date + " " + vb::Left(time, 2) + ":" + vb::Mid(time, 3, 2) + ":00", start)) break;
        // Moving past the head before the counted lines means the loop advances even when the
        // count is zero or negative, so such a block cannot hold it in place.
        ++n;
        // Both limits are needed: `count` ends a whole block, and `last` ends a final block that
        // is shorter than its head states. Afterwards n stands on the next head.
        for (long k = 0; k < count && n <= last; ++k, ++n) Store(LineAt(lines, n));
    }
    return SodarTail(call, true);
}

// The main window's top menus greyed while the lines are listed (unless the load checks no data:
// a dataset built from many soundings leaves them alone), given back however the listing ends.
class MenusOffWhileListing {
public:
    // The decision is kept in off_, so the destructor restores the menus only if this object
    // greyed them, even if Modes.NoDataChecks changes during the listing.
    MenusOffWhileListing() : off_(!Modes.NoDataChecks && LoadHooks.MenusOff) {
        if (off_) LoadHooks.MenusOff();
    }
    ~MenusOffWhileListing() {
        if (off_ && LoadHooks.MenusOn) LoadHooks.MenusOn();
    }
    // A copy would have its own destructor and give the menus back a second time, possibly while
    // the listing still runs.
    MenusOffWhileListing(const MenusOffWhileListing&) = delete;
    MenusOffWhileListing& operator=(const MenusOffWhileListing&) = delete;

private:
    bool off_;
};

// The hourglass while the file's lines are read; the default pointer again however the reading
// ends.
class HourglassWhileReading {
public:
    HourglassWhileReading() { platform::SetProgramPointer(platform::kBusyPointer); }
    ~HourglassWhileReading() { platform::SetProgramPointer(platform::kDefaultPointer); }
    HourglassWhileReading(const HourglassWhileReading&) = delete;
    HourglassWhileReading& operator=(const HourglassWhileReading&) = delete;
};

// The IGRA lines read into the buffer and listed; false when the user stopped the listing.
bool ListIgraSoundings() {
    // Both guards end with this function, so the menus and the pointer are back before ArchiveTail
    // opens the selector. This also holds for an early return and for an exception caught further
    // up.
    const MenusOffWhileListing menusOff;
    const HourglassWhileReading hourglass;
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = LineAt(lines, n);
        Store(line);
        if (!BeginsWith(line, "#")) continue;
        // Tested here as well as in List because this listing also leaves the limit texts in
        // Words. It is why the result of List can be ignored below.
        if (Index.NumVelts >= kListingLimit) {
            Words.MSG = kLimitTitle;
            Words.OtherMSG = kLimitText;
            Notice(kLimitText, kLimitTitle);
            break;
        }
        // Titles are kept in c_s because ArchiveTail shows the last one as VELTINFO.
        Load.c_s = IGRAinfo(line, Recogniser.IGRAVersion).line;
        List(Load.c_s, Load.StoredLineCount);
        // Only counts such as 100, 200 and 300 go on to the window turn and the progress text;
        // other headers return to the loop at once.
        if (Index.NumVelts % kYieldEvery != 0) continue;
        // The windows get their turn; Esc there may stop the listing.
        Words.OtherMSG = "Don't Unload";
        // Emptied before the windows run, so an "EscapeKey" found afterwards was set during this
        // turn.
        Words.MSG.clear();
        if (LoadHooks.DoEvents) LoadHooks.DoEvents();
        if (Words.MSG == "EscapeKey") {
            Words.MSG.clear();
            if (platform::CurrentPrompts().MsgBox("Cancel data loading process ?", st::YesNo | st::Question, Paths.DataFileName) ==
                platform::answer::Yes) {
                // A zero count makes ArchiveTail skip the selector. Any answer but Yes lets the
                // listing carry on from the same line.
                Index.NumVelts = 0;
                return false;
            }
        }
        // Written after the Esc test, so a confirmed stop shows no further progress text.
        Snd.VELTINFO = "Press ESC to stop loading process.";
        Progress.ProgressText = "Creating a listing of soundings ..." + vb::CStr(Index.NumVelts) + " and counting . . .";
        StatusUpdate();
    }
    return true;
}

// The flag is raised before reading and lowered in ArchiveTail, which both outcomes pass through.
// A stopped listing also loses its file name here.
ListingEnd IGRA(const DecoderCall& call) {
    Load.ListingInProgress = -1;
    const bool escaped = !ListIgraSoundings();
    if (escaped) Paths.DataFileName.clear();
    return ArchiveTail(call, escaped);
}

// Lists a station once, at its first line of at least 21 characters. No lines or start numbers are
// stored.
ListingEnd KMA(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartList(kListRoom);
    // A set rather than a comparison with the line before, so a station that turns up again
    // anywhere in the file is not listed twice.
    std::set<std::string> seen;
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = LineAt(lines, n);
        // Tested before the station is recorded, so a short line does not use up its station's
        // single entry.
        if (vb::Len(line) < 21) continue;
        const std::string station = vb::Left(line, 5);
        if (!seen.insert(station).second) continue;
        Load.c_s = KMAinfo(line).line;
        if (!List(Load.c_s)) break;
    }
    return ArchiveTail(call, false);
}

// ---- Second group ---------------------------------------------------------------------------

ListingEnd Ecmwf(DecoderCall call) {
    // The file is read item by item and not by lines. An item with "Z " at characters 7 and 8 is a
    // sounding header, and its first 14 characters become the title.
    vb::ItemReader in{vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName))};
    Index.NumVelts = 0;
    Index.SoundingList.redim(kSodarRoom);
    while (!in.atEndOfItems()) {
        const std::string field = in.readString();
        if (vb::Mid(field, 7, 2) != "Z ") continue;
        if (!List(vb::Left(field, 14))) break;
    }
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts < 2) {
        Index.SoundingNum = 1;
        // The title itself tells the decoder which sounding to read, so CallDecoder is used
        // directly; Decode would clear c_s first. With nothing listed the decoder gets an empty
        // title.
        Load.c_s = Index.NumVelts == 1 ? Index.SoundingList(1) : std::string();
        CallDecoder(call);
        return ListingEnd::EndRule;
    }
    if (Choose(0) == -1) return NothingChosen();
    if (MultiSelect()) return ListingEnd::EndRule;
    Load.c_s = Index.SoundingList(Index.SoundingNum);
    CallDecoder(call);
    return ListingEnd::EndRule;
}

// A dashed line opens a group of four: the dashes, a header and two more lines. All four are
// stored, and the sounding's start is the buffer number of the fourth.
ListingEnd Acta(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    Snd.WMO_s.clear();
    Words.MSG.clear();
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        Store(LineAt(lines, n));
        if (!BeginsWith(LineAt(lines, n), "-----")) continue;
        const std::string& header = LineAt(lines, ++n);
        Store(header);
        const bool station = BeginsWith(header, "Station=");
        // Only the first station header sets the number and calls Station(); WMO_s must be filled
        // before that call. Later headers find it set and pass by.
        if (station && Snd.WMO_s.empty()) {
            Snd.WMO_s = vb::Mid(header, 9, 5);
            Station();
        }
        Store(LineAt(lines, ++n));
        Store(LineAt(lines, ++n));
        // The group is already in the buffer at this point, so a header without "Station=" keeps
        // the line numbers in step but adds no title.
        if (!station) continue;
        // Date and time stand at fixed columns: "240315" from column 21 and "1200" from column 28
        // give "DTG: 2024-03-15 12:00:00". The century is always written as 20.
        const std::string dtg = "DTG: 20" + vb::Mid(header, 21, 2) + "-" + vb::Mid(header, 23, 2) + "-" + vb::Mid(header, 25, 2) + " " +
                                vb::Mid(header, 28, 2) + ":" + vb::Mid(header, 30, 2) + ":00";
        Snd.SoundingDTG = dtg;
        if (!List(dtg, Load.StoredLineCount)) break;
    }
    return ChooseThenDecode(call, 'P', false);
}

// The first profile starts two lines below the "wd(deg" heading. After that a new one is
// recognised by a change in the last word of a line; lines before the heading are stored only.
ListingEnd Lidar(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    std::string profile;
    Words.MSG.clear();
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        std::string line = LineAt(lines, n);
        Store(line);
        bool mark = false;
        if (BeginsWith(line, "wd(deg")) {
            Store(LineAt(lines, ++n));
            line = LineAt(lines, ++n);
            Store(line);
            // The length is limited to what the line has, so a line shorter than three characters
            // is taken whole.
            profile = vb::Right(line, std::min(3L, vb::Len(line)));
            mark = true;
        } else if (!profile.empty()) {
            const std::string trimmed = vb::RTrim(line);
            const std::size_t blank = trimmed.rfind(' ');
            // With last words 001, 001 and 002, the second line is passed over and the third opens
            // a new profile.
            const std::string word = blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
            if (word != profile) {
                profile = word;
                mark = true;
            }
        }
        if (!mark) continue;
        Snd.SoundingDTG = "DTG: " + vb::Trim(vb::Mid(line, 29, 20));
        if (!List("Profile: " + profile + " / " + Snd.SoundingDTG, Load.StoredLineCount)) break;
    }
    return ChooseThenDecode(call, 'W', true);
}

// Listing begins at the fourth line, and the title is the text before the second comma: "a,b,c" is
// listed as "a,b". The lines are not buffered.
ListingEnd Tower(const DecoderCall& call) {
    const Lines lines = FileLines();
    Index.NumVelts = 0;
    Index.SoundingList.redim(1000);
    for (long n = 4; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = LineAt(lines, n);
        const long second = FindCharacterN(line, ",", 2, 0);
        // A line with fewer than two commas is listed whole.
        if (!List(second > 0 ? vb::Left(line, second - 1) : line)) break;
    }
    Recogniser.x = 0;
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts >= 2) {
        if (Load.ListMode == "VELTPLOT") return ListingEnd::EndRule;
        if (Choose(0) == -1) return NothingChosen();
        if (MultiSelect()) return ListingEnd::EndRule;
    }
    Decode(call);
    // The decoder has been tried with an empty list by now; the file name is then dropped whatever
    // it read.
    if (Index.NumVelts == 0) Paths.DataFileName.clear();
    return ListingEnd::EndRule;
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool LeapYear(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// A date and time text read month first (m/d/y) or, with a four-digit first field, year first,
// written yyyy-mm-dd hh:nn:ss; "" when it is no valid date.
std::string ReadDateTime(const std::string& text) {
    std::vector<long> f;
    std::vector<long> widths;
    std::string cur;
    auto push = [&] {
        // Two separators in a row, or one at either end, add no empty field.
        if (cur.empty()) return;
        // A number beyond any date part ("2D019" reads 2E+19) is no date part either.
        const double value = vb::IsNumeric(cur) ? vb::Val(cur) : -1;
        f.push_back(value >= 0 && value < 1e6 ? static_cast<long>(value) : -1);
        widths.push_back(vb::Len(cur));
        cur.clear();
    };
    for (char c : text) {
        if (c == '/' || c == ':' || c == ' ' || c == '-') push();
        else cur += c;
    }
    push();
    // Five fields are a date with hour and minute, where the seconds become 0; six include the
    // seconds.
    if (f.size() < 5 || f.size() > 6) return {};
    long y = 0, m = 0, d = 0;
    if (widths[0] == 4) {
        y = f[0], m = f[1], d = f[2];
    } else {
        m = f[0], d = f[1], y = f[2];
        if (widths[2] <= 2) y += y < 50 ? 2000 : 1900;
    }
    const long hh = f[3], nn = f[4], ss = f.size() == 6 ? f[5] : 0;
    static const long days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 100 || m < 1 || m > 12 || d < 1) return {};
    // The leap day is added for February only: 29 February passes for 2024 (28 + 1) and is refused
    // for 2023 (28 + 0).
    if (d > days[m - 1] + (m == 2 && LeapYear(y) ? 1 : 0)) return {};
    if (hh < 0 || hh > 23 || nn < 0 || nn > 59 || ss < 0 || ss > 59) return {};
    return vb::Format(static_cast<double>(y), "0000") + "-" + vb::Format(static_cast<double>(m), "00") + "-" +
           vb::Format(static_cast<double>(d), "00") + " " + vb::Format(static_cast<double>(hh), "00") + ":" +
           vb::Format(static_cast<double>(nn), "00") + ":" + vb::Format(static_cast<double>(ss), "00");
}

// A line with "/" among its first five characters opens a profile. Its date may be written in
// several ways, which are brought to month-first order here so that ReadDateTime can check them.
ListingEnd Leosphere(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    Words.MSG.clear();
    for (const auto& line : lines) {
        Store(line);
        if (vb::InStr(vb::Left(line, 5), "/") == 0) continue;
        std::string text;
        const int colons = FindCharacters(line, ":");
        bool dayFirst = true;
        // The number of colons tells the layout: one means no seconds, so ":00" is added. With
        // two, a "/" at column 3 means day first, and elsewhere the text is already month first.
        if (colons == 1) {
            text = vb::Left(line, 16) + ":00";
        } else if (colons == 2) {
            if (vb::InStr(line, "/") == 3) {
                text = vb::Left(line, 19);
            } else {
                text = vb::Left(line, 20);
                dayFirst = false;
                text = vb::Replace(text, "  ", " ");
            }
        }
        // Swaps day and month: "25/12/2023 14:30:00" becomes "12/25/2023 14:30:00", which
        // ReadDateTime returns as "2023-12-25 14:30:00".
        if (!text.empty() && dayFirst) text = vb::Mid(text, 4, 2) + "/" + vb::Mid(text, 1, 2) + vb::Mid(text, 6);
        const std::string dtg = text.empty() ? std::string() : ReadDateTime(text);
        if (dtg.empty()) {
            // A date line the listing cannot read.
            Words.MSG = "loaderror";
            // One unreadable date ends the whole listing, without the selector or the decoder. A
            // line with no colon or more than two arrives here too, because its text stayed empty.
            return ListingEnd::Return;
        }
        Snd.SoundingDTG = "Profile DTG: " + dtg;
        if (!List(Snd.SoundingDTG, Load.StoredLineCount)) break;
    }
    return ChooseThenDecode(call, 'W', true);
}

// Finds the first sounding by the line below the first dashes and takes its height as the station
// height. Later soundings are recognised by lines with the same height, so ElevM drives the whole
// search.
ListingEnd German(const DecoderCall& call) {
    const Lines lines = FileLines();
    const long total = static_cast<long>(lines.size());
    ClearLineBuffer();
    Load.StoredLines.redim(std::max(total, 1L));
    StartList(kListRoom);
    bool surface = false;
    // Stands for "height not known yet". The tests below depend on this exact value to tell the
    // first sounding from later ones.
    Snd.ElevM = -999.0f;
    Words.MSG.clear();
    const bool layout2 = call.layout == 2;
    for (long n = 1; n <= total; ++n) {
        std::string line = LineAt(lines, n);
        Store(line);
        const bool known = Snd.ElevM > -999.0f;
        // Once the height is known, an empty line is followed at once by the next line, which is
        // then tested as a possible sounding start. Near the end of the file this look-ahead is
        // not made.
        if (line.empty() && known && Load.StoredLineCount + 1 < total) {
            line = LineAt(lines, ++n);
            Store(line);
        }
        // A repeated column heading takes up this line and the one after it; the line below those
        // is the one to examine.
        if ((BeginsWith(line, "START") || BeginsWith(line, "ZEIT ")) && known) {
            Store(LineAt(lines, ++n));
            line = LineAt(lines, ++n);
            Store(line);
        }
        if (Snd.ElevM == -999.0f && BeginsWith(line, "-----")) {
            line = LineAt(lines, ++n);
            Store(line);
            surface = true;
        }
        bool mark = false;
        // A height too large for a whole number ("9E99") is no height: it neither gives the
        // station height nor matches it, and the next line with one does.
        const std::optional<long> h =
            vb::Len(line) > 70 ? FieldFix(vb::Val(vb::Trim(layout2 ? vb::Mid(line, 34, 8) : vb::Mid(line, 35, 18))))
                               : std::nullopt;
        if (h) {
            if (surface) {
                Snd.ElevM = static_cast<float>(*h);
                mark = true;
                surface = false;
            } else if (Snd.ElevM > -999.0f && static_cast<float>(*h) == Snd.ElevM) {
                mark = true;
            }
        }
        if (!mark) continue;
        line = vb::Left(line, 46);
        // The date text sits in a different place in the two layouts: 16 characters from column 18
        // in layout 2, otherwise the first 16 of the line.
        if (!List(layout2 ? vb::Mid(line, 18, 16) : vb::Left(line, 16), Load.StoredLineCount)) break;
    }
    return ChooseThenDecode(call, 'P', false);
}

// The lines are not buffered, so the start number given to List is the line's number in the file,
// i + 1.
ListingEnd Ncar(const DecoderCall& call) {
    const Lines lines = FileLines();
    Index.NumVelts = 0;
    Index.SoundingList.redim(kSodarRoom);
    // Each sounding is read from its "lat,long=" line on.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Contains(lines[i], "lat,long=") && !List(lines[i], static_cast<long>(i) + 1)) break;
    if (SectionListOnly()) {
        Words.MSG = "exitsub";
        return ListingEnd::Return;
    }
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts >= 2) {
        if (Load.ListMode == "VELTPLOT") return ListingEnd::EndRule;
        if (Choose(0) == -1) return NothingChosen();
    } else {
        Index.SoundingNum = 1;
    }
    if (MultiSelect()) return ListingEnd::EndRule;
    Decode(call);
    return ListingEnd::EndRule;
}

ListingEnd Nasa(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    std::string previous;
    bool header = true;
    for (const auto& line : lines) {
        // A line of blanks ends the profiles as an empty one does; kept, it was read as a gate of
        // the last profile and cost it all its winds.
        if (vb::Trim(line).empty()) break;
        Store(line);
        // Only the unbroken run of lines with "UTC" at the top is header. The first line without
        // it ends the header and is itself examined as data.
        if (header && !Contains(line, "UTC")) header = false;
        if (header) continue;
        const long p1 = vb::InStr(line, ",");
        const long p2 = p1 > 0 ? vb::InStr(p1 + 1, line, ",") : 0;
        if (p1 == 0 || p2 == 0) continue;
        std::string time = vb::Mid(line, p1 + 1, p2 - p1 - 1);
        // The gates of one profile share the same time, so only the first of them is listed. The
        // comparison uses the time as written, before a leading zero is added.
        if (time == previous) continue;
        previous = time;
        const long s = vb::InStr(line, "/");
        if (s == 0 || s > p1) continue;
        // For "7/04/2023,9:30:00," the slash is at 2 and the comma at 10: month "07", day of 10 -
        // 6 - 2 = 2 characters "04", year "2023" from column 6, and the seven-character time
        // becomes "09:30:00".
        const std::string month = vb::Format(vb::Val(vb::Left(line, s - 1)), "00");
        const std::string day = vb::Mid(line, s + 1, std::max(p1 - 6 - s, 0L));
        const std::string year = vb::Mid(line, std::max(p1 - 4, 1L), 4);
        if (vb::Len(time) == 7) time = "0" + time;
        Snd.SoundingDTG = year + "-" + month + "-" + day + " " + time;
        if (!List("DTG: " + Snd.SoundingDTG, Load.StoredLineCount)) break;
    }
    return BufferedTail(call, true);
}

// A sounding starts at its "#   z " column heading. Its date stands somewhere above, so it is
// looked for backwards in the lines already stored.
ListingEnd Scintec(const DecoderCall& call) {
    const Lines lines = FileLines();
    StartLineBuffer();
    StartList(kListRoom);
    Snd.VELTINFO = LineAt(lines, 3);
    for (const auto& line : lines) {
        Store(line);
        if (!BeginsWith(line, "#   z ")) continue;
        std::string date;
        // Begins at the line above the heading and stops at the nearest date line, so a later
        // profile takes its own date when it has one.
        for (long k = Load.StoredLineCount - 1; k >= 1 && date.empty(); --k) {
            const std::string& above = Load.StoredLines(k);
            if (frame::ScintecDateLine(above)) date = vb::Left(above, 19);
        }
        // A heading with no date line above it discards the whole listing, including the count
        // reached so far.
        if (date.empty()) {
            Index.NumVelts = 0;
            Words.MSG = "exitsub";
            return ListingEnd::Return;
        }
        Snd.SoundingDTG = date;
        if (!List(Snd.VELTINFO + " / DTG: " + date, Load.StoredLineCount)) break;
    }
    return BufferedTail(call);
}

}  // namespace

// Blanks one and two become "-", three to five become ":", and then the first colon turns back
// into a blank. "2023 04 05 06 07 08" passes through "2023-04-05:06:07:08" and ends as "2023-04-05
// 06:07:08".
std::string DateTextNormalize(const std::string& text) {
    std::string s = text;
    int blanks = 0;
    for (char& c : s) {
        if (c != ' ') continue;
        ++blanks;
        if (blanks <= 2) c = '-';
        else if (blanks <= 5) c = ':';
        else break;
    }
    const std::size_t colon = s.find(':');
    if (colon != std::string::npos) s[colon] = ' ';
    return s;
}

void ListedHeader::apply() const {
    Snd.WMO_s = WMO_s;
    Snd.SoundingDTG = SoundingDTG;
    // Only the version 2 IGRA header fills this second date; for the others the value already in
    // Snd stays.
    if (!SoundingDTG2.empty()) Snd.SoundingDTG2 = SoundingDTG2;
    Snd.ElevM = ElevM;
    Snd.ElevUnknown = ElevUnknown;
    Snd.VELTINFO = VELTINFO;
    Snd.ElevF = station ? static_cast<float>(vb::RoundEven(station->elevM / kFeetToMetres)) : 0.0f;
    // Without a station the identifier and position in Snd keep their earlier values; ElevUnknown
    // tells whether the elevation can be used.
    if (!station) return;
    Snd.StationID = station->id;
    Snd.LatDM = station->lat;
    Snd.LonDM = station->lon;
    Snd.LatHem = station->latHem;
    Snd.LonHem = station->lonHem;
    Snd.LatLonFormat = "dec";
}

namespace {

// The station of a header's number from the station list: its text and elevation.
void LookUp(ListedHeader& h, const std::string& unknown) {
    // WMO_s must be set before this call. A number that is not numeric is not searched for, and is
    // treated like one the list does not hold: VELTINFO then shows it with the `unknown` text.
    const std::string number = vb::Trim(h.WMO_s);
    if (vb::IsNumeric(number)) h.station = FindStationNumbered(number);
    const std::optional<StationRecord>& s = h.station;
    h.VELTINFO = s ? StationInfoLine(*s) : h.WMO_s + unknown;
    if (s) h.ElevM = s->elevM;
    h.ElevUnknown = s ? 0 : 1;
}

}  // namespace

// Version 2 and the older layout differ in columns. "#USM00072518 2020 03 15 12" in version 2
// gives station 72518 and "DTG: 2020-03-15 12:00:00"; otherwise the station starts at column 2 and
// ten date characters are copied unchanged from column 7.
ListedHeader IGRAinfo(const std::string& header, int version) {
    ListedHeader h;
    h.WMO_s = vb::Mid(header, version == 2 ? 8 : 2, 5);
    if (version == 2) {
        h.SoundingDTG = "DTG: " + vb::Mid(header, 14, 4) + "-" + vb::Mid(header, 19, 2) + "-" + vb::Mid(header, 22, 2) +
                        " " + vb::Mid(header, 25, 2) + ":00:00";
        h.SoundingDTG2 = h.SoundingDTG;
    } else {
        h.SoundingDTG = vb::Mid(header, 7, 10);
    }
    LookUp(h, " - ---- - Unknown station  ");
    h.line = h.VELTINFO + "    " + h.SoundingDTG;
    return h;
}

ListedHeader KMAinfo(const std::string& line) {
    ListedHeader h;
    h.WMO_s = vb::Left(line, 5);
    h.SoundingDTG = vb::Mid(line, 7, 12);
    LookUp(h, " - ---- - Unknown station");
    // A longer station text is kept whole.
    std::string info = h.VELTINFO;
    // Padding to 48 characters lines the dates up in the list: a station text of 40 gets 8 blanks.
    if (vb::Len(info) < 48) info += vb::Space(48 - vb::Len(info));
    h.VELTINFO = h.line = info + h.SoundingDTG;
    return h;
}

// Builds the title and station data for a TLP header. `next` supplies the following lines and is
// called only when the station is not in the list, so a known station consumes no further lines of
// the file.
TlpInfo InfoTLP(const std::string& line, const std::function<std::string()>& next) {
    TlpInfo h;
    const std::string t = vb::Mid(line, 6, 5);
    // The integer check alone is not enough: a field of blanks is tested separately so that it is
    // not looked up as a number.
    const bool numeric = IntegerCheck(t).test == 0 && !vb::Trim(t).empty();
    long number = 0;
    std::string info;
    if (numeric) {
        h.WMO_s = t;
        number = static_cast<long>(vb::Val(t));
        if (const std::optional<StationRecord> s = FindStation(number)) {
            h.StationFound = true;
            h.placed = true;
            h.ElevM = s->elevM;
            h.ElevF = static_cast<float>(vb::CLng(s->elevM / kFeetToMetres));
            h.LatDM = s->lat;
            h.LatHem = s->latHem;
            h.LonDM = s->lon;
            h.LonHem = s->lonHem;
            info = StationInfoLine(*s);
        }
    } else {
        h.StationID = t;
        h.WMO_s = "00000";
    }
    if (!h.StationFound) {
        const std::string id = numeric ? std::string("----") : vb::Trim(h.StationID);
        const std::string digits = numeric ? vb::Format(static_cast<double>(number), "00000") : std::string("00000");
        const long utc = vb::InStr(line, "UTC");
        const std::string rest = utc > 0 ? vb::Trim(vb::Mid(line, utc + 3)) : vb::Mid(line, 4);
        info = digits + " - " + id + " - " + rest;
        // The position and elevation stand on the third line of the sounding.
        const std::string second = next ? next() : std::string();
        const std::string third = next ? next() : std::string();
        h.A_s = line + second + "\r" + third + "\r";
        std::vector<std::string> numbers;
        // Collects up to three blank-separated numbers: latitude, longitude and elevation. It ends
        // early when no further character is found or when a number runs to the end of the line.
        for (long from = 1; numbers.size() < 3;) {
            const long a = FindNextCharacter(third, static_cast<double>(from), "");
            if (a == 0) break;
            const long b = FindNextSpace(third, static_cast<int16_t>(a), 0);
            numbers.push_back(b > 0 ? vb::Mid(third, a, b - a) : vb::Mid(third, a));
            if (b == 0) break;
            from = b;
        }
        // The sign is turned into the hemisphere and the value kept positive: "-33.9 151.2 12"
        // gives 33.9 S, 151.2 E and 12 m. With only one number the position is left unset.
        if (numbers.size() >= 2) {
            const double lat = vb::Val(numbers[0]), lon = vb::Val(numbers[1]);
            h.placed = true;
            h.LatHem = lat >= 0 ? "N" : "S";
            h.LatDM = std::abs(lat);
            h.LonHem = lon < 0 ? "W" : "E";
            h.LonDM = std::abs(lon);
        }
        // 9999 marks an unknown elevation, and a missing third number is treated the same way.
        const double elev = numbers.size() >= 3 ? vb::Val(numbers[2]) : 9999;
        if (elev == 9999) {
            h.ElevUnknown = 1;
        } else {
            h.ElevM = static_cast<float>(elev);
            h.ElevF = static_cast<float>(vb::CLng(elev / kFeetToMetres));
        }
    }
    // The station text is filled to 45 characters, so that with the three blanks after it the
    // header's date part starts in the same column for shorter texts. Longer ones are not cut.
    if (vb::Len(info) < 45) info += vb::Space(45 - vb::Len(info));
    h.line = info + "   " + vb::Mid(line, 12, 28);
    return h;
}

void TlpInfo::apply() const {
    Snd.WMO_s = WMO_s;
    if (!StationID.empty()) Snd.StationID = StationID;
    // A position is written only when one was found. ConvertCoord2 comes after the four fields
    // because it is meant to see the new position.
    if (placed) {
        Snd.LatDM = LatDM;
        Snd.LatHem = LatHem;
        Snd.LonDM = LonDM;
        Snd.LonHem = LonHem;
        ConvertCoord2();
    }
    Snd.ElevUnknown = ElevUnknown;
    // An unknown elevation is stored as 0 together with the ElevUnknown flag, so a reader has to
    // test the flag to tell it from sea level.
    Snd.ElevM = ElevUnknown ? 0.0f : ElevM;
    Snd.ElevF = ElevUnknown ? 0.0f : ElevF;
}

ListingEnd RunListing(const FinderTest& t, DecoderCall call) {
    // A raw-data file listed here is read again sounding by sounding through its decoder.
    if (t.fileFormat == "RAW") Load.BigFileFlag = -1;
    // A format with no listing of its own falls through to the plain end rule, with nothing listed
    // and no decoder called.
    switch (t.listing) {
        case Listing::Tephis: return Tephis(call);
        case Listing::Mitsubishi: return Mitsubishi(call);
        case Listing::RemTech: return RemTech(call);
        case Listing::TLP: return TLP(call);
        case Listing::Iowa: return Iowa(call);
        case Listing::SodarCsv: return SodarCsv(call);
        case Listing::SodarTbl: return SodarTbl(call);
        case Listing::LAP: return LAP(call);
        case Listing::IGRA: return IGRA(call);
        case Listing::KMA: return KMA(call);
        case Listing::Ecmwf: return Ecmwf(call);
        case Listing::Acta: return Acta(call);
        case Listing::Lidar: return Lidar(call);
        case Listing::Tower: return Tower(call);
        case Listing::Leosphere: return Leosphere(call);
        case Listing::German: return German(call);
        case Listing::Ncar: return Ncar(call);
        case Listing::Nasa: return Nasa(call);
        case Listing::Scintec: return Scintec(call);
        case Listing::None: break;
    }
    return ListingEnd::EndRule;
}

}  // namespace velt
