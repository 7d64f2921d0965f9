/*
 * Joins a Vaisala ozone file to the sounding file with the same RS-Number, writes the result as a
 * CSV file beside the sounding and loads that file as the current sounding. Control runs through
 * Run::Go: the ozone file is recognised first, because its family (EDT or RS41) decides which
 * marker is looked for in the sounding file and which reader decodes it. The sounding is decoded
 * before the ozone, the two are matched by time, and the merged file is read back. The steps share
 * the global sounding state, Words.MSG as the error signal, and the caller's OzoneMergeFiles.
 */
#include "formats/OzoneMerge.h"

#include <ctime>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/LoadCsv.h"
#include "decoders/VaisalaDecoders.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr std::string_view kAsterisks = "******************";
constexpr std::string_view kAssistance = "Contact NIV for assistance.";
constexpr int kScanLines = 20;  // lines of the ozone file searched for its family
constexpr int kNumberLines = 10;  // lines after a header searched for the RS-Number

std::vector<std::string> Lines(const std::string& path) { return SplitLines(vb::ReadFileBytes(path)); }

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is returned
// as the name.
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The text after the first ":" of a line, trimmed.
std::string AfterColon(const std::string& line) {
    const auto c = line.find(':');
    return c == std::string::npos ? std::string() : vb::Trim(line.substr(c + 1));
}

// The value between the quotes of a line's first attribute; without its closing quote the rest
// of the line.
std::string FirstAttribute(const std::string& line) {
    // Positions count from 1 and 0 means not found. In a="R1234" the equals sign is at 2 and the
    // closing quote at 9, so the value starts at 4 (past the sign and the opening quote) and has 9
    // - 2 - 2 = 5 characters.
    const long p = vb::InStr(line, "=");
    if (p == 0) return {};
    const long q = vb::InStr(p + 5, line, "\"");
    return q == 0 ? vb::Mid(line, p + 2) : vb::Mid(line, p + 2, q - p - 2);
}

// The quoted value that follows `name="` on a line; false when the attribute or its closing
// quote is not there.
bool Attribute(const std::string& line, std::string_view name, std::string& value) {
    const auto at = line.find(std::string(name) + "=\"");
    if (at == std::string::npos) return false;
    // The 2 steps over the equals sign and the opening quote: for TimePk found at offset 5 the
    // value starts at 5 + 6 + 2 = 13.
    const auto start = at + name.size() + 2;
    const auto end = line.find('"', start);
    if (end == std::string::npos) return false;
    value = line.substr(start, end - start);
    return true;
}

// A field that is a number as a whole (blanks around it allowed); false for text or nothing.
// Read with a decimal point whatever the system's decimal sign.
bool Number(const std::string& field, double& x) {
    const std::string t = vb::Trim(field);
    // The numeric test comes before Val because Val alone would turn text into a number such as 0,
    // and a heading line would then pass as data.
    if (t.empty() || !vb::IsNumeric(t)) return false;
    x = vb::Val(t);
    return true;
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// The view of the run under way, for the decoders' progress.
const OzoneMergeView* g_view = nullptr;

// The progress bar moved by the readers the merge drives, while they run.
class DecodeProgress {
public:
    // The hook's function captures nothing and reaches the view through g_view, so the view must
    // outlive this object and only one such object may exist at a time.
    explicit DecodeProgress(const OzoneMergeView& view) {
        g_view = &view;
        OzoneMergeDecodeProgress.show = [](long lo, long hi, long value) {
            if (g_view && g_view->Progress) g_view->Progress(lo, hi, value);
        };
    }
    // Runs also when a reader throws, so the hook never outlives the decoding it was set for.
    ~DecodeProgress() {
        OzoneMergeDecodeProgress.show = nullptr;
        g_view = nullptr;
    }
    // Not copyable, since the destructor of a copy would take the hook away while the first object
    // still needs it.
    DecodeProgress(const DecodeProgress&) = delete;
    DecodeProgress& operator=(const DecodeProgress&) = delete;
};

// One merge from start to end. It keeps references to the caller's file record and view, so both
// must live as long as the run.
class Run {
public:
    Run(OzoneMergeFiles& f, const OzoneMergeView& view) : f_(f), view_(view) {}

    OzoneMergeEnd Go(const std::string& ozone, const std::string& sounding);

private:
    void Status(const std::string& text) const {
        if (view_.Status) view_.Status(text);
    }
    void Progress(long lo, long hi, long value) const {
        if (view_.Progress) view_.Progress(lo, hi, value);
    }
    // The exit every failed step shares: the window stays open for another try.
    OzoneMergeEnd Fail(const std::string& text, const std::string& title, int icon = platform::style::Information,
                       bool assistance = true) {
        Status("");
        Snd.VELTNAME.clear();
        Modes.OzoneMergeRun = 0;
        platform::SetProgramPointer(platform::kDefaultPointer);
        platform::CurrentPrompts().MsgBox(assistance ? text + std::string(vb::CrLf2) + std::string(kAssistance) : text,
                                          icon, title);
        return OzoneMergeEnd::StaysOpen;
    }
    // Ends the run without a message of its own; a caller that wants one shows it first. Unlike
    // Fail it lets the window close.
    OzoneMergeEnd Close() {
        Modes.OzoneMergeRun = 0;
        platform::SetProgramPointer(platform::kDefaultPointer);
        return OzoneMergeEnd::Closes;
    }
    void DecodeMergeSounding();
    void MergeOzoneLevels();
    OzoneMergeEnd LoadMerged();

    OzoneMergeFiles& f_;
    const OzoneMergeView& view_;
};

// ClearData comes before the format, the run flag and the reader, so that the reader fills an
// emptied sounding. OzoneMergeRun stays -1 from here until Fail, Close or LoadMerged sets it back
// to 0. The folder stored in DriveD at the end is where the merged file is later written and read.
void Run::DecodeMergeSounding() {
    Paths.DriveFileName = f_.SoundingPath;
    Index.NumVelts = 1;
    ClearData();
    Load.FileFormat = "RAW";
    Modes.OzoneMergeRun = -1;
    Status("Decoding the Sounding data.");
    {
        const DecodeProgress progress(view_);
        if (f_.OzoneKind == "EDT") {
            Snd.DataForm_s = "Vaisala EDT";
            LoadVaisalaEDT();
        } else {
            Snd.DataForm_s = "Vaisala RS41";
            LoadVaisalaRS41();
        }
    }
    Snd.VELTNAME = FileNameOf(Paths.DriveFileName);
    Paths.DriveD = FolderOf(Paths.DriveFileName);
}

// Needs the sounding decoded and the ozone lists filled. It gives each pressure level its ozone
// value, recalculates, and writes the CSV file. A failed recalculation is reported only through
// Words.MSG, which Go tests after the return.
void Run::MergeOzoneLevels() {
    platform::SetProgramPointer(platform::kBusyPointer);
    const long n = Snd.PresLvl;
    Progress(0, n + 10, 0);
    Status("Merging the Sounding & Ozone data.");
    std::vector<float> times;
    // Levels count from 1, while the vector made here counts from 0, hence the i - 1 when the
    // matched values are stored below. A level beyond the end of MergeTime gets the time -999.
    for (long i = 1; i <= n; ++i) times.push_back(i <= LevelTrack.MergeTime.ubound() ? LevelTrack.MergeTime(i) : -999.0f);
    const std::vector<float> ozone = MatchOzone(times, f_.OzoneTime, f_.OzoneValue);
    Snd.OZONE.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.OZONE(i) = ozone[static_cast<size_t>(i - 1)];
        Progress(0, n + 10, i);
    }

    Progress(0, 10, 0);
    Status("Performing data checks . . .");
    Index.NumVelts = 1;
    Engine.RecalcMode = 22;
    VeltCalc(0);
    // Leaves before the name is set and the file is written, so a sounding that failed the checks
    // produces no merged file.
    if (Words.MSG == word::QcError) return;
    Snd.VELTNAME = OzoneMergeName(FileNameOf(f_.SoundingPath));
    Snd.VELTINFO = !Snd.SoundingDTG2.empty() ? Snd.SoundingDTG2 : "Created: " + Today();
    Progress(0, Analysis.AllLvl + 10, 0);
    Status("Saving the merged data to file.");
    Snd.CSVLevelSource = 2;
    std::string text;
    EncodeCSV csv;
    // The function holds this run's address and must not stay set after the run. It is taken away
    // after the encoding, and in Go's catch when the encoder throws.
    OzoneMergeProgress = [this](long hi, long value) { Progress(0, hi, value); };
    csv.EncodeCSVheader(text, f_.OzonePath, f_.SoundingPath, "", "");
    csv.EncodeCSVdata(text, "", "");
    OzoneMergeProgress = nullptr;
    vb::WriteFileAtomic(Paths.DriveD + Snd.VELTNAME, text + "\r\n");
}

OzoneMergeEnd Run::LoadMerged() {
    Progress(0, 0, 0);
    Status("Analyzing merged data file.");
    // The name is kept in a local and set again after ClearData, so that it does not depend on
    // what the clearing leaves in VELTNAME.
    const std::string name = Snd.VELTNAME;
    Paths.DriveFileName = Paths.DriveD + name;
    ClearData();
    Load.FileFormat = "CSV";
    Snd.DataForm_s = "CSV";
    platform::SetProgramPointer(platform::kBusyPointer);
    Index.NumVelts = 1;
    Snd.VELTNAME = name;
    {
        const DecodeProgress progress(view_);
        LoadCSV();
    }
    Progress(0, 0, 0);
    Status("Preparing plot . . .");
    // Reset only after LoadCSV has returned, so the reader still runs with the merge flag at -1.
    Modes.OzoneMergeRun = 0;
    platform::SetProgramPointer(platform::kDefaultPointer);
    return OzoneMergeEnd::Loaded;
}

OzoneMergeEnd Run::Go(const std::string& ozone, const std::string& sounding) {
    Snd.VELTNAME.clear();
    if (ozone.empty() || sounding.empty())
        return Fail("Insufficient data file information.", "File problem", platform::style::Information, false);
    for (const std::string& path : {ozone, sounding})
        if (!vb::FileExists(path)) {
            platform::CurrentPrompts().MsgBox(path + std::string(vb::CrLf2) + "Above file does not exist.",
                                              platform::style::Information, "File problem");
            return Close();
        }
    platform::SetProgramPointer(platform::kBusyPointer);
    // RecogniseOzoneFile reports success by a filled OzonePath, and the end of this method judges
    // by SoundingPath; values left from an earlier try would give wrong answers to both.
    f_.OzonePath.clear();
    f_.SoundingPath.clear();
    f_.OzoneKind.clear();
    f_.RSNumber.clear();

    if (!RecogniseOzoneFile(ozone, f_))
        return Fail(ozone + std::string(vb::CrLf2) + "Above file is not a known Vaisala Ozone file.",
                    "Ozone data file problem");

    // The sounding file of the same family, and its identifier.
    const std::vector<std::string> lines = Lines(sounding);
    // Only the marker of the ozone file's own family counts. For EDT the identifier is sought in
    // the ten lines after the marker, for RS41 it is the first attribute of the next line.
    const bool edt = f_.OzoneKind == "EDT";
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string id;
        bool found = false;
        if (edt && vb::Trim(lines[i]) == "Information about map: EDT") {
            f_.SoundingPath = sounding;
            for (size_t k = i + 1; k < lines.size() && k <= i + kNumberLines; ++k)
                if (lines[k].find("RS-Number") != std::string::npos) {
                    id = AfterColon(lines[k]);
                    found = true;
                    i = k;
                    break;
                }
            // Resumes after the lines already searched: with the marker at index 5, indexes 6 to
            // 15 were looked at and the loop goes on at 16. The minimum keeps the index inside the
            // file.
            if (!found) i = std::min(lines.size() - 1, i + kNumberLines);
        } else if (!edt && lines[i].find("<SynchronizedSoundingData>") != std::string::npos) {
            f_.SoundingPath = sounding;
            if (i + 1 < lines.size()) id = FirstAttribute(lines[++i]);
            found = true;
        }
        if (!found) continue;
        // The identifiers are compared as exact text, before anything is decoded, so a mismatch
        // leaves the loaded sounding's levels untouched by the readers.
        if (id != f_.RSNumber)
            return Fail("The Vaisala files do not have matching RS-Numbers, and therefore the ozone and sounding data "
                        "can not be merged.",
                        "File match problem");
        Pgm.OzoneFile1_s = f_.OzonePath;
        Pgm.OzoneFile2_s = f_.SoundingPath;
        try {
            // This order is needed: decoding the sounding clears the old data and sets the level
            // count, which the ozone decoder uses for its progress range, and the ozone name, unit
            // and flag it stores must come after that clearing.
            DecodeMergeSounding();
            if (!DecodeOzoneFile(f_, view_))
                return Fail("Vaisala " + f_.OzoneKind + " Ozone decoder found no data.", "Data file error",
                            platform::style::Exclamation, false);
            MergeOzoneLevels();
        } catch (const vb::RuntimeError&) {
            // A decoder stopped at a field it could not read, or the file could not be written.
            OzoneMergeProgress = nullptr;
            Words.MSG = std::string(word::QcError);
        }
        if (Words.MSG == word::QcError) return Fail("VELT encountered a data file problem.", "Merge error");
        return LoadMerged();
    }
    // Reached when no identifier line was found. A filled SoundingPath means the EDT marker was
    // there without an RS-Number, and the run closes without a box; otherwise the file is reported
    // as not matching.
    if (!f_.SoundingPath.empty()) return Close();
    return Fail(sounding + std::string(vb::CrLf2) + "Above file is not a valid Vaisala corresponding sounding file.",
                "Sounding data file problem");
}

}  // namespace

// Keeps the final slash, so a file name can be appended directly. A path without a slash gives an
// empty folder.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Only the last extension is replaced: flight.01.txt becomes flight.01_OzoneMerge.csv.
std::string OzoneMergeName(const std::string& soundingName) {
    const auto dot = soundingName.find_last_of('.');
    return (dot == std::string::npos ? soundingName : soundingName.substr(0, dot)) + "_OzoneMerge.csv";
}

// Fills the path, family and RS-Number from the first lines of the file. The path is set as soon
// as a marker is seen, so the result can be true with an empty RSNumber.
bool RecogniseOzoneFile(const std::string& path, OzoneMergeFiles& f) {
    const std::vector<std::string> lines = Lines(path);
    int counted = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        ++counted;
        if (vb::Trim(lines[i]) == "Information about map: CALC_OZONE") {
            f.OzonePath = path;
            f.OzoneKind = "EDT";
            for (size_t k = i + 1; k < lines.size() && k <= i + kNumberLines; ++k) {
                // Moves the outer index along, so lines searched for the RS-Number are not scanned
                // again and do not add to counted.
                i = k;
                if (lines[k].find("RS-Number") != std::string::npos) {
                    f.RSNumber = AfterColon(lines[k]);
                    break;
                }
            }
        }
        if (i < lines.size() && lines[i].find("<CalculatedOzone>") != std::string::npos) {
            f.OzonePath = path;
            f.OzoneKind = "RS41";
            if (i + 1 < lines.size()) f.RSNumber = FirstAttribute(lines[++i]);
        }
        if (!f.RSNumber.empty() || counted >= kScanLines) break;
    }
    return !f.OzonePath.empty();
}

bool DecodeOzoneFile(OzoneMergeFiles& f, const OzoneMergeView& view) {
    if (view.Status) view.Status("Decoding the Ozone data.");
    const long levels = Snd.PresLvl;
    if (view.Progress) view.Progress(0, levels + 100, 0);
    const bool edt = f.OzoneKind == "EDT";
    const std::vector<std::string> lines = Lines(f.OzonePath);
    // One past the size stands for "no header found", because a start equal to the size is
    // possible when an EDT header ends the file.
    size_t start = lines.size() + 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (edt ? lines[i].find(kAsterisks) != std::string::npos : lines[i].find("Row SoundingIdPk") != std::string::npos) {
            // In EDT the line of asterisks and the one after it are skipped. In RS41 the marker is
            // part of a data row, so reading starts on that same line.
            start = edt ? i + 2 : i;
            break;
        }
    }
    f.OzoneTime.clear();
    f.OzoneValue.clear();
    if (start > lines.size()) return false;
    if (view.Progress) view.Progress(0, levels + 100, std::min<long>(levels, static_cast<long>(lines.size() - start)));
    for (size_t i = start; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!edt && line.find("</Calc") != std::string::npos) break;
        if (line.empty()) continue;
        double t = 0, v = 0;
        if (edt) {
            // Fixed columns counted from 1: time in 1 to 9, ozone in 11 to 20. A line where either
            // is not a number is passed over.
            if (!Number(vb::Mid(line, 1, 9), t) || !Number(vb::Mid(line, 11, 10), v)) continue;
            // The file's missing mark becomes the -999 that MatchOzone also gives to a level
            // without a match.
            if (v == -32768) v = -999;
        } else {
            std::string time, pressure;
            if (!Attribute(line, "TimePk", time) || !Attribute(line, "PartialPressure", pressure) || !Number(time, t))
                continue;
            // Time is rounded to one decimal and the pressure below to two, so 12.34 is kept as
            // 12.3 and 3.456 as 3.46.
            t = vb::Val(vb::Format(t, "0.0"));
            if (pressure == "-32768") {
                v = -999;
            } else {
                if (!Number(pressure, v)) continue;
                v = vb::Val(vb::Format(v, "0.00"));
            }
        }
        f.OzoneTime.push_back(static_cast<float>(t));
        f.OzoneValue.push_back(static_cast<float>(v));
    }
    Snd.OzoneUnitName = "mPa";
    Snd.OzoneFlag = -1;
    Snd.OzoneName = "Ozone";
    return true;
}

// Takes for each level the first sample at or after its time, without interpolation. Both time
// lists must ascend, since the search never goes back, and values needs an entry for each time.
// With samples at 0, 2 and 4, levels at 1 and 2 both get the sample at 2, and a level at 5 gets
// -999.
std::vector<float> MatchOzone(const std::vector<float>& levelTimes, const std::vector<float>& times,
                              const std::vector<float>& values) {
    std::vector<float> out;
    size_t s = 0;
    for (const float t : levelTimes) {
        float v = -999;
        for (size_t j = s; j < times.size(); ++j)
            if (times[j] >= t) {
                v = values[j];
                // Stays on the matched sample instead of moving past it, so that the next level
                // may use it too.
                s = j;
                break;
            }
        out.push_back(v);
    }
    return out;
}

// The two paths must not refer to strings inside f, because Go empties those before it reads the
// files.
OzoneMergeEnd RunOzoneMerge(OzoneMergeFiles& f, const std::string& ozonePath, const std::string& soundingPath,
                            const OzoneMergeView& view) {
    Run run(f, view);
    return run.Go(ozonePath, soundingPath);
}

}  // namespace velt
