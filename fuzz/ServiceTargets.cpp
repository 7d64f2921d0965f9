// The service listings: University of Wyoming text and saved pages, Iowa State University CSV,
// NCDC upper-air standard records, the WSI product, the WXBRIEF briefing text and the composite
// profile text; the pre-scan of the program's own CSV text.
#include "core/ProgramState.h"
#include "decoders/LoadCsv.h"
#include "decoders/ServiceDecoders.h"
#include "fuzz/FuzzHarness.h"
#include "sounding/CsvPreScan.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt::fuzz {

VELT_FUZZ_TARGET(wyoming) { ListedText("University of Wyoming", bytes, LoadUWYO); }

VELT_FUZZ_TARGET(iowa) {
    HandFile("fuzz.csv", bytes);
    CascadeFormat("Iowa State University");
}

VELT_FUZZ_TARGET(ncdc) { ListedText("NCDC UA Standard", bytes, LoadNCDCstandard); }

VELT_FUZZ_TARGET(wsi) { ListedText("WSI", bytes, LoadWSI); }

// Each listed sounding read as its choice leaves it: by its header line.
VELT_FUZZ_TARGET(wxbrief) {
    ListedText("WXBRIEF", bytes, [] {
        Index.SelectedHeader = Index.SoundingList(Index.SoundingNum);
        WXBrief();
    });
}

// The pre-scan and the CSV reader on the first and the last sounding it listed.
VELT_FUZZ_TARGET(csvscan) {
    HandFile("fuzz.csv", bytes);
    Trapped(DataFileScan);
    if (Words.MSG == "error" || Index.NumVelts < 1) return;
    for (long n : ChosenSoundings()) {
        Index.SoundingNum = n;
        Snd.DataForm_s = "CSV";
        Trapped(LoadCSV);
    }
}

VELT_FUZZ_TARGET(composite) {
    ListedText("Composite", bytes, LoadWDT);
    // A radiometer's composite file: the whole file is its one sounding, without a listing.
    Snd = {};
    Index = {};
    HandFile("fuzz.txt", bytes);
    SingleSounding("Radiometric/Composite", LoadWDT);
}

}  // namespace velt::fuzz
