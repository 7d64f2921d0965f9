#include "decoders/TextBlockCopy.h"

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The entries of a page that mark its soundings by a field holding `marker`: from the entry
// equal to `wanted`, every further item up to the next marked field; `asLines` takes those
// items as whole lines.
void CopyMarkedBlock(const std::string& bytes, const std::string& marker, const std::string& wanted, bool asLines,
                     vb::ItemWriter& out) {
    vb::ItemReader in{bytes};
    while (!in.atEndOfItems()) {
        const std::string field = in.readString();
        if (!Contains(field, marker)) continue;
        const std::string next = in.atEndOfItems() ? std::string() : in.readString();
        const std::string entry = field + ",  " + vb::LTrim(next);
        if (entry != wanted) continue;
        out.printLine(entry);
        while (!in.atEndOfItems()) {
            const std::string item = asLines ? in.lineInput() : in.readString();
            if (Contains(item, marker)) break;
            out.printLine(item);
        }
        return;
    }
}

// From the line equal to `wanted` to the line after the first "MEAN LAYER WINDS" line.
void CopyBriefingBlock(const std::string& bytes, const std::string& wanted, vb::ItemWriter& out) {
    const std::vector<std::string> lines = SplitLines(bytes);
    bool copying = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!copying && lines[k] != wanted) continue;
        copying = true;
        out.printLine(lines[k]);
        if (!Contains(lines[k], "MEAN LAYER WINDS")) continue;
        if (k + 1 < lines.size()) out.printLine(lines[k + 1]);
        return;
    }
}

}  // namespace

std::string WriteChosenLine() {
    // During a comparison or overlay both files lie in the user folder, so that no file of the
    // data folder (or of the current folder) can be overwritten.
    const bool second = Modes.CompareMode || Modes.OverlayMode;
    vb::ItemWriter header;
    header.printLine(Index.SelectedHeader);
    header.save(Paths.DriveUser + (second ? "Temp1" : "Header.Dat"));
    return Paths.DriveUser + (second ? "Temp2" : "retrieve.dat");
}

std::string RetrieverX(const std::vector<std::string>& cardsRecords) {
    WHATSUB("RetrieverX");
    const std::string textName = WriteChosenLine();
    vb::ItemWriter out;
    const std::string& form = Snd.DataForm_s;
    if (form == "CARDS 6300" || form == "CARDS 6200") {
        for (const auto& r : cardsRecords) out.printLine(r);
    } else {
        const std::string bytes = vb::ReadFileBytes(vb::ResolvePath(Paths.DriveD + Snd.VELTNAME));
        const std::string wanted = vb::LTrim(Index.SelectedHeader);
        if (form == "WXBRIEF") CopyBriefingBlock(bytes, Index.SelectedHeader, out);
        else if (form == "Weather Network") CopyMarkedBlock(bytes, "Data for:", wanted, false, out);
        else if (form == "WSI") CopyMarkedBlock(bytes, "UPPER AIR", wanted, true, out);
    }
    out.save(textName);
    return out.bytes();
}

}  // namespace velt
