#pragma once
// The merge of a Vaisala ozone-sonde profile into the Vaisala sounding of the same flight: both
// files recognised (the text "EDT" export or the XML "RS41" export), their radiosonde
// identifiers matched, the sounding decoded, each pressure level given the ozone record of its
// time, the result written as a VELT/CSV file beside the sounding file and loaded back. The
// window " Merge Vaisala Ozone Data" (formats/ui/OzoneMergeForm) drives it.

#include <functional>
#include <string>
#include <vector>

namespace velt {

// What the window holds while it is loaded.
struct OzoneMergeFiles {
    std::string OzonePath, SoundingPath;
    std::string OzoneKind;  // "EDT" or "RS41"
    std::string RSNumber;   // the radiosonde's identifier in the ozone file
    std::string StartFolder;  // where both pickers open, with its trailing "/"
    std::vector<float> OzoneTime, OzoneValue;  // the records in file order; -999 missing
};

// What the run shows while it works: the status line (repainted at once) and the progress bar.
struct OzoneMergeView {
    std::function<void(const std::string&)> Status;
    std::function<void(long minimum, long maximum, long value)> Progress;
};

// How a run ended: a merged sounding loaded, the window left open for another try (a message
// was shown), or the window to close.
enum class OzoneMergeEnd { Loaded, StaysOpen, Closes };

// The folder part of a path, up to and including its last "/" ("" without one).
std::string FolderOf(const std::string& path);
// The merged file's name: the sounding file's name up to its last "." + "_OzoneMerge.csv".
std::string OzoneMergeName(const std::string& soundingName);

// The ozone file's family and identifier (step 4 of the run): false when it is none of them.
bool RecogniseOzoneFile(const std::string& path, OzoneMergeFiles& f);
// The ozone records of f.OzonePath; false (and no records) when the file has no data start.
bool DecodeOzoneFile(OzoneMergeFiles& f, const OzoneMergeView& view);
// Each level's ozone: the first record at or after the level's time, searching on from the
// record the level before took; -999 past the last record.
std::vector<float> MatchOzone(const std::vector<float>& levelTimes, const std::vector<float>& times,
                              const std::vector<float>& values);

// The whole run of "Merge the Ozone and Sounding data into a single file." on the two paths of
// the window's boxes. Every message goes through the prompts.
OzoneMergeEnd RunOzoneMerge(OzoneMergeFiles& f, const std::string& ozonePath, const std::string& soundingPath,
                            const OzoneMergeView& view);

}  // namespace velt
