// The archive formats: IGRA station files, GSD and FSL pages, the CARDS archives.
#include "core/TextSplit.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderState.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/BulletinScan.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt::fuzz {
namespace {

// A page the bulletin scan classifies: the listing of its model soundings, then the decoder on
// the first and the last (a page of another kind goes elsewhere in the load).
void ModelPage(const std::string& bytes, PageKind kind, const std::string& word, void (*reader)(), void (*reload)()) {
    HandFile("fuzz.txt", bytes);
    BulletinScan page;
    Trapped([&] { page = ScanBulletin(bytes, kListCapacity); });
    if (page.kind != kind) return;
    Snd.DataForm_s = word;
    Trapped([&] { ListModelSoundings(kind); });
    for (long n : ChosenSoundings()) {
        Index.SoundingNum = n;
        Trapped(reader);
        if (reload) Trapped(reload);
    }
}

}  // namespace

VELT_FUZZ_TARGET(igra) {
    HandFile("fuzz.txt", bytes);
    // The cascade's test tells the versions by the length of the line after the first header.
    const std::vector<std::string> lines = SplitLines(bytes, 6);
    Recogniser.IGRAVersion = 2;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] == '#') {
            Recogniser.IGRAVersion = lines[i + 1].size() == 36 ? 1 : 2;
            break;
        }
    CascadeFormat("IGRA");
}

VELT_FUZZ_TARGET(gsd) { ModelPage(bytes, PageKind::Gsd, "GSD", LoadGSD, nullptr); }

VELT_FUZZ_TARGET(fsl) { ModelPage(bytes, PageKind::Fsl, "FSL", LoadFSL, QuikLoadFSL); }

VELT_FUZZ_TARGET(cards6200) { ListedText("CARDS 6200", bytes, LoadCards6200); }

VELT_FUZZ_TARGET(cards6300) { ListedText("CARDS 6300", bytes, LoadCards6300); }

}  // namespace velt::fuzz
