/*
 * Lets the soundings of a multi-sounding file be chosen and writes the chosen ones to the
 * MultiCross file. ChooseSounding takes the numbers from the kept rule through SelectByRule when
 * the section is hidden, and otherwise from a prompt whose answer goes to ParseChoice or, for
 * SOME, to the selection-options window and then SelectByRule. Both ways stop at the room still
 * left in the section. The file is written and the counts are set only for a choice that is not
 * empty. The sounding index and the load flags must describe the file before the call.
 */
#include "xsection/SectionFileList.h"

#include <algorithm>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "xsection/AddSoundings.h"
#include "xsection/SectionState.h"
#include "xsection/SelectionOptions.h"

namespace velt {

namespace {

// At most this many listing lines are shown in the selector's box.
constexpr long kLinesShown = 40;

// The box shows the text beside its entry field, where "&" marks the field's access key: a
// station name holding one ("YUMA PRV GRND &") is shown as it stands through "&&".
std::string ShownAsItStands(const std::string& text) { return vb::Replace(text, "&", "&&"); }

// Only the listing is cut: with 60 soundings, 40 lines and the dots appear, yet 41 to 60 can still
// be typed because ParseChoice checks against the full count.
std::string Offer(long count) {
    std::string text = "Datafile contains" + vb::Str(count) + " soundings:";
    const long shown = std::min(count, kLinesShown);
    for (long i = 1; i <= shown; ++i)
        text += std::string(vb::CrLf) + vb::Str(i) + "  " + ShownAsItStands(vb::Trim(Index.SoundingList(i)));
    if (count > shown) text += std::string(vb::CrLf) + " . . .";
    text += std::string(vb::CrLf2) + "Numbers of the soundings to add, in the order wanted (for example 3, 1, 2 or 5-9), " +
            "or SOME to choose by a rule:";
    return text;
}

void WriteMultiCross(const std::vector<long>& chosen) {
    vb::ItemWriter out;
    out.writeText(Paths.DriveD).writeText(Snd.VELTNAME).endLine();
    // The flags hold for the whole file, so either every sounding record carries a number or none
    // does.
    const bool numbered = Load.BigFileFlag || Load.VSFMultiFlag;
    for (long n : chosen) {
        out.writeText(Index.SoundingList(n));
        if (numbered) out.writeWhole(n);
        out.endLine();
    }
    out.save(Paths.DriveUser + std::string(kMultiCrossFileName));
}

}  // namespace

// An unknown mode gives an empty result. "every" with v1 = 3, v2 = 2, count = 10 gives 2, 5, 8; a
// start below 1 is raised to 1.
std::vector<long> SelectByRule(const std::string& mode, long v1, long v2, long count, long room) {
    std::vector<long> out;
    if (mode == "every") {
        // A step of 0 would repeat one sounding until the room is full, and a negative one would
        // walk below 1.
        if (v1 < 1) return out;
        for (long i = std::max(v2, 1L); i <= count && static_cast<long>(out.size()) < room; i += v1) out.push_back(i);
    } else if (mode == "range") {
        for (long i = std::max(v1, 1L); i <= std::min(v2, count) && static_cast<long>(out.size()) < room; ++i)
            out.push_back(i);
    }
    return out;
}

// Order and duplicates are kept as typed. Blanks separate like commas, so a range must be typed
// without them: "5 - 9" falls into three pieces.
std::vector<long> ParseChoice(const std::string& typed, long count) {
    std::vector<long> out;
    const std::string text = vb::Replace(vb::Replace(typed, ";", ","), " ", ",");
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string piece = vb::Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
        if (piece.empty()) continue;
        const long dash = vb::InStr(piece, "-");
        const std::string a = dash > 0 ? vb::Left(piece, dash - 1) : piece;
        const std::string b = dash > 0 ? vb::Mid(piece, dash + 1) : piece;
        if (!vb::IsNumeric(a) || !vb::IsNumeric(b)) return {};
        const double from = vb::Val(a), to = vb::Val(b);
        // One bad piece, such as 2.5 or 9-5, discards the whole text, not just that piece.
        if (from != vb::Int(from) || to != vb::Int(to) || from < 1 || to > count || to < from) return {};
        for (long i = static_cast<long>(from); i <= static_cast<long>(to); ++i) out.push_back(i);
    }
    return out;
}

SelectorAnswer SectionFileList::ChooseSounding(const std::string& fileName) {
    Words.MSG = "NOFILE";
    SectionWords& x = Section;
    const long count = Index.NumVelts;
    const long room = std::max(0L, static_cast<long>(x.MaxSoundings) - x.iSetX);
    std::vector<long> chosen;
    if (x.Hidden()) {
        chosen = SelectByRule(x.SelectMode, x.SelectValue1, x.SelectValue2, count, room);
    } else {
        while (true) {
            const auto typed = platform::CurrentPrompts().InputBox(Offer(count), vb::UCase(fileName), "1");
            if (!typed) return {};
            if (vb::UCase(vb::Trim(*typed)) == "SOME") {
                // The select-some command: the rule of the selection-options window.
                if (!FileListWindows.InputCrossData) continue;
                FileListWindows.InputCrossData();
                if (SelectionRule.A_s.empty()) continue;
                x.SelectMode = SelectionRule.A_s;
                // The window's two numbers change places for "every": ri2 is the step and ri1 the
                // start, while SelectByRule expects the step first.
                if (x.SelectMode == "every") {
                    x.SelectValue1 = SelectionRule.ri2;
                    x.SelectValue2 = SelectionRule.ri1;
                } else {
                    x.SelectValue1 = SelectionRule.ri1;
                    x.SelectValue2 = SelectionRule.ri2;
                }
                chosen = SelectByRule(x.SelectMode, x.SelectValue1, x.SelectValue2, count, room);
            } else {
                chosen = ParseChoice(*typed, count);
                // Too many numbers are not refused; the first ones typed are kept.
                if (static_cast<long>(chosen.size()) > room) chosen.resize(static_cast<std::size_t>(room));
            }
            if (!chosen.empty()) break;
        }
    }
    if (chosen.empty()) return {};
    WriteMultiCross(chosen);
    Words.OtherMSG = "MultiSelect";
    x.ChosenCount = static_cast<int16_t>(chosen.size());
    x.SelectCount = x.ChosenCount;
    return {0, true};
}

}  // namespace velt
