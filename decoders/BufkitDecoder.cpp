// The BUFKIT model-sounding file: parameter lines ("SNPARM", "STNPRM"), then one block per
// forecast time: the station line ("STID"), the position line ("SLAT =", "SLON", "SELV"), the
// forecast-step line, the station parameters up to the column header, and two-line level
// records whose fields are separated by single blanks (-9999 missing). In a file of ensemble
// members the line before each "SNPARM" line names the member of the blocks after it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/ModelDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissingCode = -9999;
constexpr long kFirstCapacity = 3000, kGrowth = 300;

// The file's lines read one after the other; reading past the last is the read-past-end fault.
class LineCursor {
public:
    explicit LineCursor(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool atEnd() const { return next_ >= lines_.size(); }
    const std::string& read() {
        if (atEnd()) vb::Raise(vb::err::InputPastEnd, "BUFKIT file");
        return lines_[next_++];
    }
    // The next line read is the file's first.
    bool atStart() const { return next_ == 0; }
    // The line read last is read again next.
    void unread() {
        if (next_ > 0) --next_;
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// The text of field n (1-based) of a record line: fields end at the first blank, so two blanks
// in a row give an empty field, as a field past the end of the line is.
std::string_view FieldText(const std::string& line, long n) {
    std::size_t p = 0;
    for (long k = 1; k < n; ++k) {
        const std::size_t blank = line.find(' ', p);
        if (blank == std::string::npos) return {};
        p = blank + 1;
    }
    const std::size_t blank = line.find(' ', p);
    return std::string_view(line).substr(p, blank == std::string::npos ? std::string::npos : blank - p);
}

// Field n as a number. An empty field is no value, as the missing code is: read as 0 it was a
// 0 deg C level, a saturated dew point, a north wind or a calm, or a height at sea level.
double Field(const std::string& line, long n) {
    const std::string_view text = FieldText(line, n);
    return text.empty() ? kMissingCode : vb::Val(text);
}

void SizeColumns(long n, bool keep) {
    if (keep) {
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.OMEGA, &Snd.CLOUDFRAC}) a->redimPreserve(n);
        Snd.HGT.redimPreserve(n);
        Snd.DIR.redimPreserve(n);
    } else {
        frame::SizeLevels(n, frame::PT | frame::Winds);
        Snd.OMEGA.redim(n);
        Snd.CLOUDFRAC.redim(n);
    }
}

// The position line "SLAT = 35.23 SLON = -97.47 SELV = 350": the latitude from column 7 up to
// "SLON", the longitude from 6 characters after "SLON", the elevation from 7 after "SELV".
void ReadPosition(const std::string& line) {
    const long slon = vb::InStr(line, "SLON"), selv = vb::InStr(line, "SELV");
    if (slon == 0 || selv == 0) vb::Raise(vb::err::InvalidCall, "BUFKIT position line");
    // The layout's missing value -9999.00 is no position: the hemisphere stays empty.
    const double lat = vb::Val(frame::Span(line, 7, slon - 7)), lon = vb::Val(vb::Mid(line, slon + 6));
    if (lat == kMissingCode) {
        Snd.LatDM = 0;
        Snd.LatHem.clear();
    } else {
        frame::SetLatitude(lat);
    }
    if (lon == kMissingCode) {
        Snd.LonDM = 0;
        Snd.LonHem.clear();
    } else {
        frame::SetLongitude(lon);
    }
    Snd.ElevM = static_cast<float>(vb::RoundEven(vb::Val(vb::Mid(line, selv + 7))));
}

// A line that can be a record's second line: the height, or the cloud fraction and the height,
// separated by blanks. An empty line, a block's "STID" line or the first line of the next record
// (eight numbers) is none.
bool HeightLine(const std::string& line, bool cloudFrac) {
    std::size_t words = 0, at = 0;
    std::string first;
    while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        if (words++ == 0) first = line.substr(at, end - at);
        at = end;
    }
    return words == (cloudFrac ? 2u : 1u) && vb::IsNumeric(first);
}

struct Decoded {
    std::string text;  // the decoded text, each line followed by a carriage return
    void add(const std::string& line) {
        text += line;
        text += '\r';
    }
};

// Reads the level records into the arrays; the counts stand in the globals only when all went
// well.
void ReadRecords(LineCursor& in, Decoded& out, bool cloudFrac, int16_t& t, int16_t& w) {
    long capacity = kFirstCapacity;
    int16_t base = 0;
    // The last record placed: its pressure and its height above sea level.
    double lastPressure = 0, lastHeight = 0;
    bool haveLast = false;
    while (!in.atEnd()) {
        const std::string first = in.read();
        out.add(first);
        Load.c_s = first;
        if (vb::Val(first) == 0) break;
        std::string second = in.read();
        out.add(second);
        // A short line is passed over when a height line follows it. A record whose own height
        // line is empty (a model's top level at a fraction of a hectopascal) has none: the line
        // after it is the empty line before the next block, or that block's "STID" line. Read as
        // the height, it put the level at the file's 0 m, under the ground; it is left for the
        // next record, which ends the records there.
        bool heightGiven = true;
        if (vb::Len(second) < 4) {
            const std::string next = in.read();
            if (HeightLine(next, cloudFrac)) {
                second = next;
                out.add(second);
            } else {
                in.unread();
                heightGiven = HeightLine(second, cloudFrac);
            }
        }
        AddLevel(t);
        AddLevel(w);
        // A record without temperature still gives a wind level, so the wind count can pass
        // the capacity before the temperature count does.
        if (t > capacity || w > capacity) {
            capacity += kGrowth;
            SizeColumns(capacity, true);
        }
        Snd.PRS(t) = static_cast<float>(frame::Rounded(vb::Val(FieldText(first, 1)), 2));
        Snd.TMP(t) = static_cast<float>(frame::Rounded(Field(first, 2), 1));
        const double dew = Field(first, 4);
        Snd.DPT(t) = dew == kMissingCode ? kMissingDewPoint : static_cast<float>(frame::Rounded(dew, 1));
        if (Snd.DPT(t) != kMissingDewPoint && Snd.DPT(t) > Snd.TMP(t)) Snd.DPT(t) = Snd.TMP(t);
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(Field(first, 6))));
        Snd.SPD(w) = static_cast<float>(frame::Rounded(Field(first, 7), 1));
        Snd.OMEGA(t) = static_cast<float>(frame::Rounded(Field(first, 8), 1));
        double height = 0;
        if (cloudFrac) {
            Snd.CLOUDFRAC(t) = static_cast<float>(frame::Rounded(Field(second, 1), 1));
            height = Field(second, 2);
        } else {
            height = vb::Trim(second).empty() ? kMissingCode : vb::Val(second);
        }
        // A record without its height is placed as one whose height line is missing.
        if (height == kMissingCode) heightGiven = false;
        if (!heightGiven) {
            // Placed above the record below by the standard atmosphere's thickness between the
            // two pressures; without a record below, the level is left out.
            const float p = Snd.PRS(t);
            if (!haveLast || !(p > 0 && p < lastPressure)) {
                --t;
                --w;
                continue;
            }
            height = lastHeight + GPM(p, 0) - GPM(static_cast<float>(lastPressure), 0);
        }
        lastPressure = Snd.PRS(t);
        lastHeight = height;
        haveLast = true;
        if (t == 1) base = vb::CInt(height);
        double above = height - base;
        if (above < 0 && t == 1) above = 0;
        Snd.HGT(w) = vb::RoundEven(above);
        if (Snd.TMP(t) == kMissingCode) --t;  // the wind level stays
        if (Snd.DIR(w) < 0 || Snd.SPD(w) < 0) --w;
    }
}

}  // namespace

void LoadBUFKIT(int16_t noCloudFrac) {
    frame::Enter("LoadBUFKIT");
    Load.TextArray.redim(3);
    SizeColumns(kFirstCapacity, false);
    LineCursor in(frame::FileLines(Paths.DriveFileName));
    const bool cloudFrac = noCloudFrac == 0;
    const std::string headerKey = cloudFrac ? "CFRL HGHT" : "HGHT";
    // Only a listing line that names a member (characters 23-41) is matched with its member.
    const bool tracking = Snd.DataForm_s == "BUFKIT SREF" && !vb::Trim(vb::Mid(Snd.VELTINFO, 23, 19)).empty();
    std::string member, previous;
    Decoded out;
    // A fault of the reading ends the decoder at once: nothing decoded, no retrieve.dat.
    try {
        bool found = false;
        while (!found && !in.atEnd()) {
            const bool firstLine = in.atStart();
            const std::string line = in.read();
            if (Contains(line, "SNPARM")) {
                out.add(line);
                if (tracking && !firstLine) member = previous;
            }
            previous = line;
            if (Contains(line, "STNPRM")) out.add(line);
            if (!Contains(line, "STID")) continue;
            Load.TextArray(0) = member;
            Load.TextArray(1) = line;
            Load.TextArray(2) = in.read();
            Load.TextArray(3) = in.read();
            const BufkitHeader h = BUFKITinfo(member, Load.TextArray(1), Load.TextArray(2), Load.TextArray(3));
            Snd.StationID = h.StationID;
            Snd.WMO_s = h.WMO_s;
            found = h.line == Snd.VELTINFO;
        }
        if (found) {
            out.add(" ");
            for (long k = 1; k <= 3; ++k) out.add(Load.TextArray(k));
            for (;;) {
                const std::string line = in.read();
                out.add(line);
                if (Contains(line, headerKey)) break;
            }
        }
        ReadPosition(Load.TextArray(2));
        int16_t t = 0, w = 0;
        ReadRecords(in, out, cloudFrac, t, w);
        Snd.PresLvl = t;
        Snd.WindLvl = w;
    } catch (const vb::RuntimeError&) {
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
        return;
    }
    Snd.OmegaFlag = -1;
    Snd.CloudFracFlag = cloudFrac ? -1 : 0;
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.OMEGA.redimPreserve(Snd.PresLvl);
    Snd.CLOUDFRAC.redimPreserve(Snd.PresLvl);
    out.add(" ");
    frame::WriteRetrieveJoined(out.text);
    Snd.CSVLevelSource = 2;
    CommonLevelsWinds();
    frame::DTG2FromInfo();
    Mountain();
}

}  // namespace velt
