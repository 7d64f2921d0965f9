#include "decoders/CodedPartReader.h"

#include <array>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderHelpers.h"
#include "platform/Prompts.h"
#include "sounding/BulletinScan.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The parts in list order.
enum Part { TTAA, TTBB, PPBB, PPAA, TTCC, TTDD, PPCC, PPDD, kParts };

struct List {
    vb::Array<std::string>* groups;
    long* count;
    long* capacity;
};

List ListOf(int part) {
    auto& c = Coded;
    switch (part) {
        case TTAA: return {&c.TTAAgroups, &c.TTAAcount, &c.TTAAmax};
        case TTBB: return {&c.TTBBgroups, &c.TTBBcount, &c.TTBBmax};
        case PPBB: return {&c.PPBBgroups, &c.PPBBcount, &c.PPBBmax};
        case PPAA: return {&c.PPAAgroups, &c.PPAAcount, &c.PPAAmax};
        case TTCC: return {&c.TTCCgroups, &c.TTCCcount, &c.TTCCmax};
        case TTDD: return {&c.TTDDgroups, &c.TTDDcount, &c.TTDDmax};
        case PPCC: return {&c.PPCCgroups, &c.PPCCcount, &c.PPCCmax};
        default: return {&c.PPDDgroups, &c.PPDDcount, &c.PPDDmax};
    }
}

// A tag and the list it fills.
struct Tag {
    const char* text;
    int part;
};
constexpr std::array<Tag, 8> kLandTags = {{{"TTAA", TTAA}, {"TTBB", TTBB}, {"PPBB", PPBB}, {"PPAA", PPAA},
                                           {"TTCC", TTCC}, {"TTDD", TTDD}, {"PPCC", PPCC}, {"PPDD", PPDD}}};
constexpr std::array<Tag, 8> kShipTags = {{{"UUAA", TTAA}, {"UUBB", TTBB}, {"UUCC", TTCC}, {"UUDD", TTDD},
                                           {"QQAA", PPAA}, {"QQBB", PPBB}, {"QQCC", PPCC}, {"QQDD", PPDD}}};
constexpr std::array<Tag, 8> kMobileTags = {{{"IIAA", TTAA}, {"IIBB", TTBB}, {"IICC", TTCC}, {"IIDD", TTDD},
                                             {"EEAA", PPAA}, {"EEBB", PPBB}, {"EECC", PPCC}, {"EEDD", PPDD}}};
constexpr std::array<Tag, 2> kDropTags = {{{"XXAA", TTAA}, {"XXBB", TTBB}}};

enum class Choice { Undecided, No, Yes };

bool HasEnd(std::string_view s) { return Contains(s, "=") || Contains(s, ";"); }

class PartReader {
public:
    explicit PartReader(CodedLineFile& f) : file_(f) {}
    void Run(std::string first);
    bool Drop() const { return drop_; }
    bool Moving() const { return drop_ || Ship() || Mobile(); }

private:
    enum class Next { Examine, ReadNext, Finish };

    // The family of the message being read: its tags and its letters.
    bool Ship() const { return ship_ == Choice::Yes; }
    bool Mobile() const { return mobile_ == Choice::Yes; }
    char TempLetter() const { return drop_ ? 'X' : Ship() ? 'U' : Mobile() ? 'I' : 'T'; }
    char WindLetter() const { return drop_ ? 'X' : Ship() ? 'Q' : Mobile() ? 'E' : 'P'; }
    std::vector<std::string> FamilyTags() const;
    // What ends the passing over of a full part: the B part of the family (land: either).
    bool HoldsBTag(std::string_view line) const {
        return Contains(line, std::string(2, TempLetter()) + "BB") || (!drop_ && !Ship() && !Mobile() && Contains(line, "PPBB"));
    }

    std::string ReadLine() { return file_.lines[file_.next++]; }
    bool FindTag();
    Next ReadPart();
    Next Continuation();
    Next AfterCapacity();

    CodedLineFile& file_;
    std::string line_;
    Choice ship_ = Choice::Undecided, mobile_ = Choice::Undecided;
    bool drop_ = false;
    int part_ = -1;
    std::string tag_;  // the tag as written: the part name, the family's own tag, or empty
    int begun_ = 0;
    long group_ = 0, pos_ = 0;
    bool fileEnd_ = false, messageEnd_ = false;
    bool trapping_ = false;  // past the first continuation line: a fault ends the reading
};

std::vector<std::string> PartReader::FamilyTags() const {
    std::vector<std::string> tags;
    auto add = [&](const auto& table) {
        for (const Tag& t : table) tags.emplace_back(t.text);
    };
    if (drop_) add(kDropTags);
    else if (Ship()) add(kShipTags);
    else if (Mobile()) add(kMobileTags);
    else add(kLandTags);
    return tags;
}

bool PartReader::FindTag() {
    part_ = -1;
    tag_.clear();
    if (drop_) {
        ship_ = mobile_ = Choice::No;
        for (const Tag& t : kDropTags) {
            if (Contains(line_, std::string(t.text) + " ") && *ListOf(t.part).count == 0) {
                part_ = t.part;
                tag_ = t.text;
                return true;
            }
        }
    }
    // Every hit overwrites the one before: the last in this order wins.
    if (ship_ != Choice::Yes) {
        for (const Tag& t : kLandTags) {
            if (!Contains(line_, std::string(t.text) + " ") || *ListOf(t.part).count != 0) continue;
            part_ = t.part;
            tag_ = drop_ ? std::string() : std::string(t.text);
            ship_ = mobile_ = Choice::No;
        }
    }
    if (ship_ != Choice::No) {
        for (const Tag& t : kShipTags) {
            if (!Contains(line_, std::string(t.text) + " ") || *ListOf(t.part).count != 0) continue;
            part_ = t.part;
            tag_ = t.text;
            ship_ = Choice::Yes;
        }
    }
    if (mobile_ != Choice::No) {
        for (const Tag& t : kMobileTags) {
            if (!Contains(line_, std::string(t.text) + " ") || *ListOf(t.part).count != 0) continue;
            part_ = t.part;
            tag_ = t.text;
            mobile_ = Choice::Yes;
        }
    }
    return part_ >= 0;
}

// The lines after the end of a line of the part: the part goes on at position 1 of the next
// continuation line (Examine with the current line when it does not), or ends.
PartReader::Next PartReader::Continuation() {
    trapping_ = true;
    for (;;) {
        if (file_.atEnd()) return Next::Finish;
        std::string line = vb::Trim(ReadLine());
        if (BeginsWith(line, "\"")) line.erase(0, 1);
        if (BeginsWith(line, "<br>")) line.erase(0, 4);
        line_ = line;
        if (BeginsWith(line_, "=") || BeginsWith(line_, ";")) {
            messageEnd_ = true;
            return Next::Examine;
        }
        for (const std::string& t : FamilyTags())
            if (t != tag_ && Contains(line_, t)) return Next::Examine;
        if (vb::Len(line_) < 5) continue;
        if (vb::Len(line_) > 5) {
            const char sixth = line_[5];
            if (sixth != ' ' && sixth != '=' && sixth != ';') {
                // No continuation: the line after it is examined (this one is skipped).
                if (file_.atEnd()) return Next::Finish;
                line_ = ReadLine();
                return Next::Examine;
            }
        }
        pos_ = 1;
        return Next::ReadNext;  // the walk goes on in this line
    }
}

PartReader::Next PartReader::ReadPart() {
    const List list = ListOf(part_);
    const long capacity = *list.capacity;
    const std::string pair(2, TempLetter()), windPair(2, WindLetter());
    for (long step = 1; step <= capacity; ++step) {
        // The next group start.
        if (group_ == 0) {
            pos_ += 6;
        } else {
            const long blank = FindNextSpace(line_, vb::CInt(static_cast<double>(pos_)), 0);
            pos_ = blank == 0 ? vb::Len(line_) + 1 : FindNextSpace(line_, vb::CInt(static_cast<double>(blank)), 1);
            if (pos_ == 0) pos_ = vb::Len(line_) + 1;
        }
        if (pos_ > vb::Len(line_)) {
            pos_ = 1;
            if (fileEnd_) return Next::Finish;
            const Next n = Continuation();
            if (n != Next::ReadNext) return n;
        }
        fileEnd_ = file_.atEnd();
        if (step > 15 && !HasEnd(line_) && (Contains(line_, pair) || Contains(line_, windPair))) return Next::Examine;

        // The group: five characters, or the whole run up to the next blank when longer; the
        // last group of a line is cut to five.
        const long blank = vb::InStr(pos_, line_, " ");
        const long run = (blank > 0 ? blank : vb::Len(line_) + 1) - pos_;
        const std::string group = blank > 0 && run > 5 ? vb::Mid(line_, pos_, run) : vb::Mid(line_, pos_, 5);
        if (HasEnd(group)) {
            messageEnd_ = true;
            break;
        }
        // A run of fewer than four characters ("NIL", a stray "51") is no group; a tag of four
        // letters is kept with the blank behind it.
        if (vb::Len(group) >= 5 && run >= 4) {
            ++*list.count;
            (*list.groups)(*list.count) = group;
            ++group_;
        }
        if (HasEnd(vb::Mid(line_, pos_ + 5, 3))) {
            messageEnd_ = true;
            break;
        }
    }
    if (messageEnd_) return Next::Examine;
    return AfterCapacity();
}

// A part that filled its list: the rest of the message is passed over up to its end or the
// family's B part.
PartReader::Next PartReader::AfterCapacity() {
    if (HasEnd(line_)) return Next::Examine;
    while (!file_.atEnd()) {
        line_ = ReadLine();
        if (HasEnd(line_) || HoldsBTag(line_)) return Next::Examine;
    }
    return Next::Finish;
}

void PartReader::Run(std::string first) {
    line_ = std::move(first);
    drop_ = Snd.DataForm_s == "DropSonde";
    try {
        for (;;) {
            if (Snd.DataForm_s == "Weather Network" && vb::UCase(vb::Left(line_, 4)) == "DATA") break;
            if (file_.atEnd() && vb::Len(line_) < 25) break;
            if (begun_ >= kParts) break;
            if (vb::Len(line_) == 4) line_ += " ";  // a bare tag line
            drop_ = Snd.DataForm_s == "DropSonde";
            if (!FindTag()) {
                if (file_.atEnd()) break;
                line_ = ReadLine();
                continue;
            }
            const long at = tag_.empty() ? 1 : vb::InStr(line_, tag_);
            if (vb::Len(line_) > 5 && vb::Mid(line_, at + 4, 1) != " ") {
                if (file_.atEnd()) break;
                line_ = ReadLine();
                continue;
            }
            // The start of the part: whatever stands before the message is dropped.
            if (!drop_) {
                const char t = TempLetter(), w = WindLetter();
                std::size_t k = 0;
                while (k < line_.size() && !((line_[k] >= '0' && line_[k] <= '9') || line_[k] == t || line_[k] == w)) ++k;
                line_.erase(0, k);
            }
            pos_ = -5;
            group_ = 0;
            fileEnd_ = messageEnd_ = false;
            ++begun_;
            line_ = vb::Trim(line_);
            // A tag alone on its line keeps its blank, so that it is stored as the part's first
            // group like any other tag.
            if (vb::Len(line_) == 4 && line_ == tag_) line_ += " ";
            const Next n = ReadPart();
            if (n == Next::Finish) break;
        }
    } catch (const vb::RuntimeError&) {
        if (!trapping_) throw;
    }
}

// The lines a text is read as; line feeds inside a line are line ends too.
std::vector<std::string> SplitAll(const std::string& text) { return JoinBareTags(SplitLines(text)); }

bool TooShort() {
    return Coded.TTAAcount < 4 && Coded.TTBBcount < 5 && Coded.PPAAcount < 5 && Coded.PPBBcount < 5;
}

void ReportTooShort() {
    Words.MSG = "NoTAorTB";
    if (DecoderUnattended()) {
        Words.StoredError = "Insufficient TTAA/TTBB/PPAA data, or non-standard format.";
        Words.ErrorFlag = -1;
        return;
    }
    // The main window's loop passes over such files when the user asked it to.
    if (Coded.LoopRun && Pgm.Skiploop == -1) return;
    if (Flood.ScreenPointer) Flood.ScreenPointer(0);
    platform::CurrentPrompts().MsgBox("NOTE   . . .   " + Paths.DataFileName + "  has insufficient TTAA or TTBB or PPAA data," +
                                          std::string(vb::CrLf2) + "or, this file contains a data format not recognized by VELT.",
                                      platform::style::Critical, "Insufficient Data");
}

}  // namespace

CodedLineFile CodedLines(const std::string& text) { return {SplitAll(text), 0}; }

void LoadCODED(CodedLineFile& file) {
    WHATSUB("LoadCODED");
    if (Snd.DropsondeFlag == 1) Snd.DataForm_s = "DropSonde";
    // ClearData forgets the observation time the retrieval found for this message.
    const int16_t day = Coded.ObsDay, hour = Coded.ObsHour;
    ClearData();
    Coded.ObsDay = day;
    Coded.ObsHour = hour;
    Coded.TTAAmax = Coded.TTBBmax = Coded.PPBBmax = Coded.PPAAmax = kGroupsAB;
    Coded.TTCCmax = Coded.TTDDmax = Coded.PPCCmax = Coded.PPDDmax = kGroupsCD;
    for (int p = 0; p < kParts; ++p) {
        const List l = ListOf(p);
        *l.count = 0;
        l.groups->redim(*l.capacity);
    }
    Snd.HT.redim(0);

    // A first line that holds line feeds is read as the lines it holds.
    const std::vector<std::string> first = SplitAll(Load.c_s);
    if (first.size() > 1)
        file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(file.next), first.begin() + 1, first.end());
    PartReader reader(file);
    reader.Run(first.empty() ? std::string() : first.front());

    for (int p = 0; p < kParts; ++p) {
        const List l = ListOf(p);
        if (*l.count == 0) {
            l.groups->redim(0);
            continue;
        }
        l.groups->redimPreserve(*l.count);
        // A number before the tag (the station given in front of the message): the station
        // group of the message itself, at position 4, goes.
        const std::string head = vb::Replace((*l.groups)(1), " ", "");
        if (!head.empty() && head[0] >= '0' && head[0] <= '9' && *l.count >= 4) {
            for (long k = 4; k < *l.count; ++k) (*l.groups)(k) = (*l.groups)(k + 1);
            --*l.count;
            l.groups->redimPreserve(*l.count);
        }
    }
    if (Coded.TTBBcount == 0) {
        Coded.TTDDcount = 0;
        Coded.TTDDgroups.redim(0);
    }
    if (Coded.PPBBcount == 0) {
        Coded.PPDDcount = 0;
        Coded.PPDDgroups.redim(0);
    }
    const bool tooShort = TooShort();
    Snd.DataForm_s = "CODED";
    Snd.DropsondeFlag = reader.Drop() ? 1 : 0;
    if (reader.Moving()) Snd.MovingPlatform = -1;
    if (tooShort) ReportTooShort();
}

bool LoadCODED(const std::string& text) {
    CodedLineFile file = CodedLines(text);
    Load.c_s = file.lines.empty() ? std::string() : file.lines.front();
    file.next = file.lines.empty() ? 0 : 1;
    LoadCODED(file);
    return Coded.TTAAcount + Coded.TTBBcount + Coded.PPBBcount + Coded.PPAAcount + Coded.TTCCcount + Coded.TTDDcount +
               Coded.PPCCcount + Coded.PPDDcount >
           0;
}

}  // namespace velt
