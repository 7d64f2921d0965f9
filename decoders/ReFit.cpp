#include <string>

#include "core/ProgramState.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/CodedMerge.h"
#include "decoders/LoadCsv.h"
#include "decoders/ServiceDecoders.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

// The CSV decoder reads retrieve.dat (the raw text of the chosen sounding) as a file of one
// sounding; the index and the data file are put back however the decoder ends, so that next,
// previous and Save still act on the listed file.
void RefitCsv() {
    struct Restore {
        long numVelts = Index.NumVelts;
        std::string file = Paths.DriveFileName;
        ~Restore() {
            Index.NumVelts = numVelts;
            Paths.DriveFileName = file;
        }
    } restore;
    Index.NumVelts = 1;
    Paths.DriveFileName = Paths.DriveUser + "retrieve.dat";
    LoadCSV();
}

}  // namespace

void RefitArchiveSounding() {
    bool refitted = false;
    auto refit = [&refitted](void (*decoder)()) {
        decoder();
        refitted = true;
    };
    // Each test runs on its own: a coded message of a listed form gets both.
    if (Load.FileFormat == "CODED") refit(MergeCode);
    if (Snd.DataForm_s == "FSL") refit(QuikLoadFSL);
    if (Snd.DataForm_s == "GSD") refit(QuikLoadGSD);
    if (Snd.DataForm_s == "University of Wyoming") refit(QuikLoadUWYO);
    if (Snd.DataForm_s == "Vaisala AED") {
        // The high-density decoder reads DriveFileName again; without a reader of the word the
        // sounding stays as it is.
        if (const Reader* reader = FindReader("Vaisala AED")) {
            (*reader)();
            refitted = true;
        }
    }
    if (Snd.DataForm_s == "CSV") refit(RefitCsv);
    // The levels are the decoder's again, with the pressures it gave its winds: the next analysis
    // reads them as it read them after the load, and the merged levels of the earlier analysis
    // belong to the sounding that was there before.
    if (refitted) Analysis.AllLvl = 0;
}

}  // namespace velt
