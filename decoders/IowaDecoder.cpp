// The Iowa State University sounding archive: comma-separated level lines, each beginning with
// the station identifier and the sounding's time; the first 24 characters are the key that
// joins the lines of one sounding.

#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/ServiceStations.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr long kKeyLength = 24;
constexpr long kWorkLevels = 1000;

// Field n (from 1) of a comma-separated line; a line with fewer fields cannot be read.
std::string FieldOf(const std::vector<std::string>& fields, std::size_t n) {
    if (n > fields.size()) vb::Raise(vb::err::InvalidCall, "Iowa State level line without field " + std::to_string(n));
    return fields[n - 1];
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        fields.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return fields;
        from = comma + 1;
    }
}

// "M" marks a missing value; an empty field is none either.
bool IsMissing(const std::string& field) { return field == "M" || vb::Trim(field).empty(); }

struct WorkLevels {
    std::vector<float> p, t, td;
    std::vector<double> h;
    std::vector<int16_t> dir;
    std::vector<float> spd;
    // The height of the sounding's lowest line read so far (the last line of the file), the
    // station's whatever its wind.
    double lowest = 0;
    bool lowestGiven = false;

    // One level line: a temperature level unless the temperature is "M", a wind level unless
    // the direction is "M". Numbers are read strictly.
    void Line(const std::string& line) {
        const std::vector<std::string> f = Fields(line);
        const std::string lineHeight = FieldOf(f, 5);
        lowestGiven = !IsMissing(lineHeight);
        if (lowestGiven) lowest = static_cast<double>(vb::CLng(vb::CDbl(lineHeight)));
        const std::string temperature = FieldOf(f, 6);
        if (!IsMissing(temperature) && !IsMissing(FieldOf(f, 4))) {
            if (static_cast<long>(t.size()) >= kWorkLevels) vb::Raise(vb::err::SubscriptOutOfRange, "Iowa State temperature levels");
            const double tc = vb::CDbl(temperature);
            const std::string dew = FieldOf(f, 7);
            double dc = IsMissing(dew) ? kMissingDewPoint : vb::CDbl(dew);
            if (!IsMissing(dew) && dc > tc) dc = tc;
            const double pc = vb::CDbl(FieldOf(f, 4));
            t.push_back(static_cast<float>(tc));
            td.push_back(static_cast<float>(dc));
            p.push_back(static_cast<float>(pc));
        }
        const std::string direction = FieldOf(f, 8);
        if (!IsMissing(direction) && !IsMissing(FieldOf(f, 9)) && !IsMissing(lineHeight)) {
            if (static_cast<long>(dir.size()) >= kWorkLevels) vb::Raise(vb::err::SubscriptOutOfRange, "Iowa State wind levels");
            int16_t d = vb::CInt(vb::CDbl(direction));
            const double s = vb::CDbl(FieldOf(f, 9));
            // 0 degrees with a speed is a north wind, with none a calm: both 360.
            if (s == 0 || d == 0) d = 360;
            const double height = static_cast<double>(vb::CLng(vb::CDbl(FieldOf(f, 5))));
            dir.push_back(d);
            spd.push_back(static_cast<float>(s));
            h.push_back(height);
        }
    }
};

}  // namespace

void LoadIOWA() {
    WHATSUB("LoadIOWA");
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;

    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    // The chosen sounding's first line: after the header line with one sounding, else the first
    // line that carries the chosen key.
    std::size_t at = 1;
    if (Index.NumVelts > 1) {
        const long n = Index.SoundingNum < 1 ? 1 : Index.SoundingNum;
        const std::string wanted = Index.SoundingList(n);
        while (at < lines.size() && vb::Left(lines[at], kKeyLength) != wanted) ++at;
    }
    WorkLevels work;
    std::string key, text;
    if (at < lines.size()) {
        key = vb::Left(lines[at], kKeyLength);
        for (; at < lines.size() && vb::Left(lines[at], kKeyLength) == key; ++at) {
            text += lines[at] + "\r";
            work.Line(lines[at]);
        }
    }
    vb::WriteFileAtomic(Paths.DriveUser + "retrieve.dat", text + "\r\n");

    const long p = static_cast<long>(work.p.size());
    const long w = static_cast<long>(work.dir.size());
    Snd.PresLvl = static_cast<int16_t>(p);
    Snd.WindLvl = static_cast<int16_t>(w);
    Snd.PRS.redim(p);
    Snd.TMP.redim(p);
    Snd.DPT.redim(p);
    for (long i = 1; i <= p; ++i) {
        const std::size_t k = static_cast<std::size_t>(p - i);
        Snd.PRS(i) = work.p[k];
        Snd.TMP(i) = work.t[k];
        Snd.DPT(i) = work.td[k];
    }
    // HT keeps the wind heights in file order; the lowest (last) wind line is the ground.
    Snd.HT.redim(kWorkLevels);
    for (long i = 1; i <= w; ++i) Snd.HT(i) = work.h[static_cast<std::size_t>(i - 1)];
    // The heights stand above the sounding's lowest line, the station, whatever its wind; the
    // lowest wind line where that line gives no height.
    const bool fromLowestLine = work.lowestGiven;
    Snd.ElevM = static_cast<float>(fromLowestLine ? work.lowest : Snd.HT(w));
    Snd.HGT.redim(w);
    Snd.DIR.redim(w);
    Snd.SPD.redim(w);
    for (long i = 1; i <= w; ++i) {
        const std::size_t k = static_cast<std::size_t>(w - i);
        Snd.HGT(i) = work.h[k] - Snd.ElevM;
        Snd.DIR(i) = work.dir[k];
        Snd.SPD(i) = work.spd[k];
    }

    Snd.StationID = vb::Left(key, 4);
    const std::string id = Snd.StationID;
    const std::optional<ListedStation> s = FindListedStation([&](const std::string& listed) { return listed == id; });
    if (s) {
        Snd.ElevM = s->elevM;
        Snd.LatDM = s->lat;
        Snd.LatHem = s->latHem;
        Snd.LonDM = s->lon;
        Snd.LonHem = s->lonHem;
        Snd.WMO_s = s->number;
        Snd.VELTINFO = Snd.StationID + " - " + s->name;
    } else {
        // A station the list does not know stands at the file's own lowest height.
        const bool known = fromLowestLine || w > 0;
        Snd.ElevUnknown = known ? 0 : 1;
        if (!known) Snd.ElevM = 0;
        Snd.VELTINFO = Snd.StationID;
    }
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    Snd.SoundingDTG2 = "DTG: " + vb::Right(key, 19);
    Snd.VELTINFO += " - " + Snd.SoundingDTG2;
}

}  // namespace velt
