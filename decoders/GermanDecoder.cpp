// The German fixed-column sounding table (headings ZEIT, DRUCK and, in its second layout,
// STARTZEIT): a header up to the first line beginning "-----", then the soundings one after the
// other, one line of 80 characters or more per level. The columns (1-based, width):
//   layout 1: pressure 18 (18) hPa, height 35 (18) m, temperature 52 (18) deg C, relative
//             humidity 69 (16) %; the fields stand 17 characters apart and overlap by one.
//   layout 2: height 35 (8), pressure 42 (8), temperature 50 (8), relative humidity 58 (6).
// The height is read on the first level only, as the station elevation. A sounding's list title
// is its launch time "dd.mm.yyyy hh.mm".
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/ResearchDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kDataLineLength = 80;
constexpr long kLayoutLines = 5;

struct Columns {
    long pressure, pressureWidth, height, heightWidth, temperature, temperatureWidth, humidity, humidityWidth;
};
constexpr Columns kLayout1{18, 18, 35, 18, 52, 18, 69, 16};
constexpr Columns kLayout2{42, 8, 35, 8, 50, 8, 58, 6};

double Field(const std::string& line, long start, long width) { return vb::CDbl(vb::Trim(vb::Mid(line, start, width))); }
// A blank field is no value: a line without its pressure or temperature gives no level, one
// without its humidity a level without its dew point.
bool Blank(const std::string& line, long start, long width) { return vb::Trim(vb::Mid(line, start, width)).empty(); }

// A title "dd.mm.yyyy hh.mm" (16 characters) becomes "DTG: yyyy-mm-dd hh:mm:00", in VELTINFO
// and SoundingDTG2; any other title stays.
void TitleDate() {
    const std::string& title = Snd.VELTINFO;
    if (!Contains(title, ".") || vb::Len(title) != 16) return;
    const std::string text = vb::Mid(title, 7, 4) + "-" + vb::Mid(title, 4, 2) + "-" + vb::Mid(title, 1, 2) + " " + vb::Mid(title, 12, 5) + ":00";
    Snd.SoundingDTG2 = frame::DTG2(vb::Replace(text, ".", ":"));
    Snd.VELTINFO = Snd.SoundingDTG2;
}

void Decode(int16_t layout) {
    const Columns& c = layout == 1 ? kLayout1 : kLayout2;
    // The header (up to the first rule line) and every line read, each ended by a carriage
    // return: the raw text of the sounding.
    std::string raw;
    for (long n = 1; n <= Load.StoredLineCount; ++n) {
        const std::string& line = Load.StoredLines(n);
        raw += line + "\r";
        if (BeginsWith(line, "-----")) break;
    }
    const std::vector<std::string> lines = frame::ListedSounding();
    frame::SizeLevels(static_cast<long>(lines.size()), frame::PT);
    Snd.HGT.redim(0);
    Snd.DIR.redim(0);
    Snd.SPD.redim(0);
    // The data file itself must still be there, though the lines come from the listing.
    if (!vb::FileExists(vb::ResolvePath(Paths.DriveFileName))) vb::Raise(vb::err::FileNotFound, Paths.DriveFileName);
    bool first = true;
    for (const std::string& line : lines) {
        if (vb::Len(line) < kDataLineLength) break;
        // The first line is the station's, whatever it lacks.
        if (first && !Blank(line, c.height, c.heightWidth)) Snd.ElevM = vb::CInt(Field(line, c.height, c.heightWidth));
        first = false;
        raw += line + "\r";
        if (Blank(line, c.pressure, c.pressureWidth) || Blank(line, c.temperature, c.temperatureWidth)) continue;
        const long p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = vb::CSng(Field(line, c.pressure, c.pressureWidth));
        Snd.TMP(p) = vb::CSng(Field(line, c.temperature, c.temperatureWidth));
        if (Blank(line, c.humidity, c.humidityWidth)) {
            Snd.DPT(p) = kMissingDewPoint;
            continue;
        }
        double humidity = Field(line, c.humidity, c.humidityWidth);
        if (humidity > 100) humidity = 100;
        Snd.DPT(p) = frame::DewPointFromRH(Snd.PRS(p), Snd.TMP(p), humidity, true);
    }
    SortData("");
    frame::TrimLevels(frame::PT);
    frame::WriteRetrieveJoined(raw);
    TitleDate();
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
}

}  // namespace

int16_t GermanLayout() {
    const long last = Load.StoredLineCount < kLayoutLines ? Load.StoredLineCount : kLayoutLines;
    for (long n = 1; n <= last; ++n) {
        const std::string& line = Load.StoredLines(n);
        if (Contains(line, "ZEIT") && Contains(line, "DRUCK")) return Contains(line, "STARTZEIT") ? 2 : 1;
    }
    return 0;
}

void LoadGerman(int16_t layout) {
    frame::Enter("LoadGerman");
    try {
        Decode(layout);
    } catch (const vb::RuntimeError&) {
        // Any fault leaves no level; nothing else is undone.
        Snd.PresLvl = 0;
    }
}

}  // namespace velt
