/*
 * Checks the file mask and base time entered for a live section, tells whether the open dataset
 * matches the folder and mask, and creates an empty time section. The plain mask tests just return
 * a result, while MaskTokenCheck and MaskOrderCheck add a message box on failure.
 * CurrentDiagramFits reads the dataset named by DriveX and DataSet_s together, the same pair that
 * NewTimeSection replaces, so the two must change as one.
 */
#include "xsection/LiveOptions.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <exception>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace {

namespace st = platform::style;

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The second item of a record line.
std::string SecondItem(const std::string& line) {
    vb::ItemReader r(line);
    r.skipItem();
    return r.readString();
}

}  // namespace

// Place 0 is a valid answer, so the result has to be compared with npos; "YYYY-MM" gives 4. An
// empty mask has no bad character.
std::size_t BadMaskCharacter(const std::string& mask) {
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(mask[i])));
        if (std::string_view("YMDHN#").find(c) == std::string_view::npos) return i;
    }
    return std::string::npos;
}

std::string MissingMaskToken(const std::string& mask) {
    const std::string m = Upper(mask);
    // A shortened token counts as missing: "YYMMDDHHNN" gives "YYYY".
    for (const char* t : {"YYYY", "MM", "DD", "HH", "NN"})
        if (m.find(t) == std::string::npos) return t;
    return {};
}

// Compares the first place of each letter and skips absent ones, so "MMDDHH" passes, while
// "DDMMYYYY" fails because Y is at 4 and M, which must come later, is at 2.
bool MaskInOrder(const std::string& mask) {
    const std::string m = Upper(mask);
    std::size_t last = 0;
    bool any = false;
    for (char c : std::string_view("YMDHN")) {
        const std::size_t at = m.find(c);
        if (at == std::string::npos) continue;
        // Until a letter has been found, last is 0 without meaning a place; `any` lets a mask that
        // starts with Y at 0 pass.
        if (any && at <= last) return false;
        last = at;
        any = true;
    }
    return true;
}

bool MaskTokenCheck(const std::string& mask) {
    if (XView.AppendKind == 1) return true;
    const std::string token = MissingMaskToken(mask);
    if (token.empty()) return true;
    platform::CurrentPrompts().MsgBox("The  " + token + "  mask parameter is missing or incomplete.", st::Information,
                                      " File Mask error");
    return false;
}

bool MaskOrderCheck(const std::string& mask) {
    if (MaskInOrder(mask)) return true;
    platform::CurrentPrompts().MsgBox("The Y-M-D-H-N characters must be in consecutive order," +
                                          std::string(vb::CrLf2) + "For example:  YYYYMMDD_HHNN  -or-  MMDDHH",
                                      st::Information, "Mask character sequence error");
    return false;
}

bool CurrentDiagramFits(const std::string& folder, const std::string& mask, const std::string& shown, bool live) {
    if (Words.DataSet_s.empty()) return false;
    if (XView.AppendKind == 1 && live) return true;
    try {
        // The second item of the second record is the data folder, and that of the fourth record
        // is the first sounding's file name; the first and third records are read just to move
        // past them.
        vb::ItemReader r = vb::ItemReader::FromFile(Paths.DriveX + Words.DataSet_s);
        r.lineInput();
        const std::string dataFolder = SecondItem(r.lineInput());
        r.lineInput();
        const std::string name = SecondItem(r.lineInput());
        // The folder has to match character for character, including case and any closing
        // separator.
        if (dataFolder != folder || name.size() != mask.size()) return false;
        const std::string m = Upper(shown);
        struct Field {
            const char* token;
            int low, high;
        };
        constexpr std::array<Field, 5> fields{{{"YYYY", 1000, 3000}, {"MM", 1, 12}, {"DD", 1, 31}, {"HH", 0, 23},
                                               {"NN", 0, 59}}};
        int expected = 0, valid = 0;
        for (const Field& f : fields) {
            const std::size_t at = m.find(f.token);
            if (at == std::string::npos) continue;
            ++expected;
            // Places are 0-based here. With "YYYYMMDD#HHNN" the name "20240506_1230" scores 5
            // valid of 5 expected. A token that starts beyond the end of the name makes substr
            // throw, which ends in false below.
            const std::string part = name.substr(at, std::string_view(f.token).size());
            if (!AllDigits(part)) continue;
            const int v = std::atoi(part.c_str());
            if (v >= f.low && v <= f.high) ++valid;
        }
        // A shown mask without any token compares 0 with 0 and fits.
        return valid == expected;
    } catch (const std::exception&) {
        return false;
    }
}

// Sets `when` on success and leaves it alone otherwise. Shape and digits are checked before atoi,
// which would turn letters into 0; "2024-05-06" with "1230" gives that day at 12:30.
bool RelativeBaseTime(const std::string& dateText, const std::string& timeText, double& when) {
    if (dateText.size() != 10 || dateText[4] != '-' || dateText[7] != '-' || timeText.size() != 4 ||
        !AllDigits(timeText))
        return false;
    const std::string y = dateText.substr(0, 4), mo = dateText.substr(5, 2), d = dateText.substr(8, 2);
    if (!AllDigits(y) || !AllDigits(mo) || !AllDigits(d)) return false;
    const int year = std::atoi(y.c_str()), month = std::atoi(mo.c_str()), day = std::atoi(d.c_str());
    const int hour = std::atoi(timeText.substr(0, 2).c_str()), minute = std::atoi(timeText.substr(2, 2).c_str());
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > vb::DaysInMonth(year, month) || hour > 23 ||
        minute > 59)
        return false;
    when = vb::DateSerial(year, month, day) + vb::TimeSerial(hour, minute, 0);
    return true;
}

void NewTimeSection() {
    const std::string keptFolder = Paths.DriveX, keptSet = Words.DataSet_s;
    Words.DataSet_s.clear();
    platform::FileDialogRequest req;
    req.filter =
        "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|*.06z|"
        "*.12z|*.12z|*.18z|*.18z";
    req.filterIndex = 1;
    req.initialFolder = keptFolder;
    req.overwritePrompt = true;
    // The ways out without a new file all come through here, so the dataset that was open before
    // stays the current one.
    auto cancel = [&] {
        Words.MSG = "Cancel";
        Paths.DriveX = keptFolder;
        Words.DataSet_s = keptSet;
    };
    try {
        const auto chosen = platform::CurrentPrompts().SaveFile(req);
        if (!chosen || chosen->empty()) return cancel();
        const std::size_t cut = chosen->find_last_of("/\\");
        // The separator stays with the folder, because DriveX and DataSet_s are joined without
        // adding one.
        const std::string folder = cut == std::string::npos ? std::string() : chosen->substr(0, cut + 1);
        const std::string name = cut == std::string::npos ? *chosen : chosen->substr(cut + 1);
        if (name.empty()) return cancel();
        // One reading of the clock serves both the stored text and the file header, so the two
        // agree.
        const vb::Date now = LiveNow();
        Live.CreatedText = LiveCreatedText(now);
        Modes.RealTimeMode = 0;
        XData.InfoPrefix.clear();
        Snd.DataForm_s.clear();
        Load.DataFormX.clear();
        Live.Mask1 = 0;
        Section.Method = std::string(section::Time);
        Section.Direction_s = std::string(section::Forward);
        Section.iSetX = 0;
        // The file is written before DriveX and DataSet_s name it; if writing throws, they go back
        // to the old dataset instead of naming a section that was not written.
        vb::WriteFileAtomic(folder + name, EmptyTimeSectionHeader(XView.AppendFolder_s, now));
        Paths.DriveX = folder;
        Words.DataSet_s = name;
    } catch (const std::exception&) {
        cancel();
    }
}

}  // namespace velt
