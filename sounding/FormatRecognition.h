#pragma once
// What a data file is, decided by a fixed cascade of tests on its first bytes and lines, and
// the hand-over to the reader of that format. The order of the tests decides: a file that
// would pass two tests is taken by the first.
//
// Readers of other parts of the program (coded messages, archive, model and instrument
// formats, BUFR, GRIB, netCDF) register under their format word. A format that is recognised
// but whose reader is not there is refused by name, never read as something else.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sounding/FileSample.h"

namespace velt {

struct LoadContext;
enum class LoadStep;

// A first line longer than this makes a text file a run-on file.
inline constexpr long kRunOnLength = 1000;

// Where the cascade sends a file.
enum class FormatKind {
    CompressedArchive,    // a gzip or zip archive (DataForm "gzip" or "zip"): refused, to be unpacked first
    Vsf,                  // the program's binary sounding file
    Hdf5,                 // an HDF5 lidar file ("SigmaSpace")
    NetCdfBinary,         // a classic binary netCDF file
    Bufr,
    Grib,
    CrossSectionDataset,  // a cross-section dataset: refused with a pointer to the section window
    DataDump,             // the data-dump listing
    NetCdfText,           // a text dump of a netCDF file: refused
    Radiometer,           // a microwave radiometer file: listed first
    TextFormat,           // one of the text tests of the cascade (DataForm names it)
    RawFormat,            // the raw recognisers' turn
    NativeRaw,            // the program's own RAW file
    NativeCoded,          // the program's own one-sounding coded file
    NativeBad,            // begins like the program's own files but is not one
    Page,                 // a text page: the bulletin scan decides
};

struct Recognition {
    FormatKind kind = FormatKind::Page;
    std::string dataForm;    // the format word ("BUFR", "University of Wyoming", ...)
    std::string fileFormat;  // the format class ("RAW", "CODED", "BOM-II", ...)
    std::string deTectKind;  // profiler files: "asd/temp", "asd/wind" or "other"
    int16_t bufkitNoCloudFrac = 0;
    long headerLine = 0;     // radiometer files: the line of the column header
    bool scanFile = false;   // radiometer files: a line marks scan records
    bool runOn = false;      // radiometer files: the first line is longer than 1000 characters
};

// The cascade over a sample of a file (its length, first and last bytes) and its first lines
// (head[0] is line 1). No side effect.
Recognition RecogniseFormat(const FileSample& sample, const std::vector<std::string>& head);
// The same over a whole file's bytes.
Recognition RecogniseFormat(std::string_view bytes, const std::vector<std::string>& head);
// The cascade over a file on disk (its first 500 lines as the load reads them); the file is
// not read whole.
Recognition RecogniseFile(const std::string& path);

// The raw-data recognisers: DataFinders, then VaisalaFinder, each leaving its word in MSG
// ("", "continue", "plain", "exitsub", "NOFILE", "loaderror"; "loadstop" from VaisalaFinder).
// Until the decoders install theirs, the load recognises a few raw formats by their first
// lines (IdentifyRawFormat) and refuses them by name.
struct RawRecognisers {
    std::function<void()> DataFinders;
    std::function<void()> VaisalaFinder;
    // Between the two: the lidar files, recognised by their header and body; true when the
    // file was one (it is then listed and read), with the step the load goes on with.
    std::function<bool(LoadStep&)> LidarFinder;
};
inline RawRecognisers RawFinders;
// The format word of the raw formats known here by their first lines, "" for any other.
std::string IdentifyRawFormat(const std::vector<std::string>& head);

// Readers by format word. The load calls the reader registered for a word; with none it
// refuses the file by name.
using Reader = std::function<void()>;
void RegisterReader(const std::string& dataForm, Reader reader);
void UnregisterReaders();
// Every reader registered now, by format word, and all of them given back at once: a caller
// that reads with readers of its own for a while restores the ones it found.
std::map<std::string, Reader> RegisteredReaders();
void RestoreReaders(std::map<std::string, Reader> readers);
const Reader* FindReader(const std::string& dataForm);

// Tells the user that `dataForm` was recognised but cannot be read (in the quiet modes the
// text is stored for the run's log) and empties DataFileName.
void RefuseFormat(const std::string& dataForm);

// The reader of a sounding chosen again from the listed file, by DataForm_s. Returns false
// when the load must end at once (the coded reader found no part, or the format was refused).
bool ReadChosenSounding();

// Acts on the recognition of the file held by the load context: lists and reads it, hands it
// over or refuses it, and says where the load goes on.
LoadStep DispatchFormat(LoadContext& ctx);

// A file of one of the text formats the text tests claim: its soundings listed, one chosen,
// the reader of its format run for it, or the format refused by name while that reader is not
// there.
LoadStep ReadTextFormat(LoadContext& ctx, const Recognition& r);

}  // namespace velt
