#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/LevelCount.h"
#include "decoders/NationalDecoders.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The comma-separated fields of a line, leading blanks dropped and quotes taken off.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = line.find(',', from);
        std::string f = vb::LTrim(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
        fields.push_back(std::move(f));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return fields;
}

const std::string& At(const std::vector<std::string>& fields, std::size_t k) {
    static const std::string none;
    return k >= 1 && k <= fields.size() ? fields[k - 1] : none;
}

// A field read as a number: blanks around it allowed; an empty field, like anything else that
// is no number, is a type mismatch (read as 0 it would load a blank depression as saturation and
// a blank temperature as 0 C).
double Strict(const std::string& field) { return vb::CDbl(vb::Trim(field)); }

// A blank field is no value: the line loses what it carried (its level, its dew point, its
// wind) and keeps the rest. Anything else is read strictly.
bool Blank(const std::string& field) { return vb::Trim(field).empty(); }

// Line 1: the station number (the first field when it has five characters, else the second),
// the station text after it and the validity text.
void Header(const std::string& line) {
    const std::vector<std::string> f = Fields(line);
    const bool first = vb::Len(At(f, 1)) == 5;
    Snd.WMO_s = At(f, first ? 1 : 2);
    const std::string station = At(f, first ? 2 : 3);
    const long valid = vb::InStr(line, "valid");
    const std::string validity = valid > 0 ? vb::Replace(vb::Mid(line, valid), ",", " ") : std::string();
    Snd.VELTINFO = station + " - " + validity;
}

// The station's position from the station list; its elevation is not used.
void StationPosition() {
    const auto s = FindStation(vb::CLng(Strict(Snd.WMO_s)));
    if (!s) return;
    Snd.LatDM = s->lat;
    Snd.LonDM = s->lon;
    Snd.LatHem = s->latHem;
    Snd.LonHem = s->lonHem;
    ConvertCoord2();
    Snd.LatLonFormat = "dec";
}

// The level lines from line 5 on, up to a short line or the header of a next sounding.
void Levels(const std::vector<std::string>& lines) {
    long i = 0, j = 0;
    bool read = false;  // a level line was read: the first gives the station elevation
    for (std::size_t n = 4; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (i > 1 && (vb::Len(line) < 25 || Contains(line, "valid"))) break;
        const long commas = FindCharacters(line, ",");
        if (commas < 6) continue;
        const std::vector<std::string> f = Fields(line);
        const bool first = !read;
        read = true;
        const bool heightGiven = !Blank(At(f, 2));
        const double height = heightGiven ? vb::CLng(Strict(At(f, 2))) : 0;
        if (first && heightGiven) Snd.ElevM = static_cast<float>(height);
        const bool level = !Blank(At(f, 1)) && !Blank(At(f, 5));
        if (level) {
            ++i;
            Snd.PRS(i) = static_cast<float>(Strict(At(f, 1)));
            Snd.TMP(i) = static_cast<float>(Strict(At(f, 5)));
            Snd.DPT(i) = Blank(At(f, 6)) ? kMissingDewPoint : static_cast<float>(Snd.TMP(i) - Strict(At(f, 6)));
        }
        if (commas == 10 && heightGiven && !Blank(At(f, 9)) && !Blank(At(f, 10))) {
            int16_t dir = vb::CInt(Strict(At(f, 9)));
            if (dir > -1) {
                if (dir == 0) dir = 360;
                ++j;
                Snd.HGT(j) = height - Snd.ElevM;
                Snd.DIR(j) = dir;
                Snd.SPD(j) = static_cast<float>(vb::CInt(Strict(At(f, 10))));
            }
        }
        // A repeated pressure adds no level; the wind its line gave stays.
        for (long k = 1; level && k < i; ++k)
            if (Snd.PRS(k) == Snd.PRS(i)) {
                --i;
                break;
            }
    }
    Snd.PresLvl = vb::CInt(static_cast<double>(i));
    Snd.WindLvl = vb::CInt(static_cast<double>(j));
    Snd.WindLvlBase = Snd.WindLvl;
}

// A wind at the ground estimated from the two lowest winds above it.
void SurfaceWind() {
    if (Snd.WindLvl < 2 || Snd.HGT(1) <= 0 || Snd.PresLvl <= 1) return;
    const long n = Snd.WindLvl + 1;
    Snd.HGT.redimPreserve(n);
    Snd.DIR.redimPreserve(n);
    Snd.SPD.redimPreserve(n);
    for (long k = n; k >= 2; --k) {
        Snd.HGT(k) = Snd.HGT(k - 1);
        Snd.DIR(k) = Snd.DIR(k - 1);
        Snd.SPD(k) = Snd.SPD(k - 1);
    }
    Snd.HGT(1) = 0;
    Snd.WindLvl = vb::CInt(static_cast<double>(n));
    Snd.WindLvlBase = Snd.WindLvl;
    const double r = (Snd.HGT(3) - Snd.HGT(2)) / (Snd.HGT(2) - Snd.HGT(1));
    const float half = Snd.SPD(2) / 2;
    if (Snd.SPD(2) > Snd.SPD(3)) {
        Snd.SPD(1) = half;
    } else {
        Snd.SPD(1) = static_cast<float>(Snd.SPD(2) - (Snd.SPD(3) - Snd.SPD(2)) * r / 2);
        if (Snd.SPD(1) > half) Snd.SPD(1) = half;
    }
    if (Snd.SPD(1) < 0) Snd.SPD(1) = half;
    int dir = 2 * Snd.DIR(2) - Snd.DIR(3);
    if (dir < 1) dir += 360;
    if (dir > 360) dir -= 360;
    Snd.DIR(1) = static_cast<int16_t>(dir);
}

}  // namespace

void LoadCanadian() {
    WHATSUB("LoadCanadian");
    // Lines end in CR LF, CR or a bare line feed: the text is read as it stands and the file is
    // never rewritten. A file of a single line holds no level.
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    if (lines.size() <= 1) return;
    const long n = static_cast<long>(lines.size());
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.HT.redim(0);
    Header(lines[0]);
    StationPosition();
    Levels(lines);
    if (Snd.PresLvl == 0) return;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    SortData("");
    SurfaceWind();
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
