// The WXBRIEF weather-briefing text: a header line per sounding (the WMO number in columns
// 1-5, the time in 12-16, "Z  VELT DATA" in 16-27), then a fixed-column table after a line
// beginning "==== ": pressure levels in a left and a right block, the wind of each left level,
// and winds by height in feet; the sounding ends at the line after "MEAN LAYER WINDS".

#include <string>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/TextBlockCopy.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kMostLevels = 400;  // of each kind
constexpr int kTableLines = 20;    // only the first table is read, at most this many lines

void SizeLevels() {
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.PresLvlX = 0;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD})
        a->redim(kMostLevels);
    Snd.HGT.redim(kMostLevels);
    Snd.DIR.redim(kMostLevels);
    Snd.HT.redim(0);
}

void CutLevels() {
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redimPreserve(Snd.PresLvlX);
}

// A pressure level: the temperature's text and the dew-point depression's (blank: no dew point).
void AddLevel(double pressure, const std::string& temperature, const std::string& depression) {
    if (Snd.PresLvl >= kMostLevels) return;
    const long i = ++Snd.PresLvl;
    const float t = static_cast<float>(vb::Val(temperature));
    Snd.PRS(i) = static_cast<float>(pressure);
    Snd.TMP(i) = t;
    Snd.DPT(i) = vb::Trim(depression).empty() ? 999.9f : static_cast<float>(t - vb::Val(depression));
}

void AddPressureWind(double pressure, double direction, double speed) {
    if (Snd.PresLvlX >= kMostLevels) return;
    const long i = ++Snd.PresLvlX;
    Snd.PWindPRS(i) = static_cast<float>(pressure);
    Snd.PWindDIR(i) = static_cast<float>(direction);
    Snd.PWindSPD(i) = static_cast<float>(speed);
}

void AddHeightWind(double metres, int16_t direction, double speed) {
    if (Snd.WindLvl >= kMostLevels) return;
    const long i = ++Snd.WindLvl;
    Snd.HGT(i) = metres;
    Snd.DIR(i) = direction;
    Snd.SPD(i) = static_cast<float>(speed);
}

// One line of the table, its columns counted from 1.
void TableLine(const std::string& l) {
    // The left block: a pressure level and its wind; a "?" in the temperature marks it bad.
    const double left = vb::Val(vb::Mid(l, 1, 4));
    const bool leftGood = !Contains(vb::Mid(l, 14, 5), "?") && left >= 1;
    if (leftGood && vb::Mid(l, 17, 1) == ".") AddLevel(left, vb::Mid(l, 14, 5), vb::Mid(l, 20, 4));
    if (leftGood) {
        const std::string d = vb::Mid(l, 27, 3);
        const double direction = (d == " 00" || d == "  0" || d == "000") ? 360 : vb::Val(d);
        // A blank speed is no wind (read as 0 it was a calm the line never gave).
        if (direction > 0 && !frame::BlankField(l, 32, 3)) AddPressureWind(left, direction, vb::Val(vb::Mid(l, 32, 3)));
    }
    // The right block: a pressure level.
    const double right = vb::Val(vb::Mid(l, 40, 4));
    if (right >= 1 && vb::Mid(l, 49, 1) == ".") AddLevel(right, vb::Mid(l, 46, 5), vb::Mid(l, 52, 4));
    // A wind by height, on whole thousands of feet only.
    // A blank direction or speed is no wind (read as 0 they were a north wind or a calm).
    if (vb::Mid(l, 61, 3) == "000" && !frame::BlankField(l, 67, 3) && !frame::BlankField(l, 72, 3)) {
        int16_t direction = vb::CInt(vb::Val(vb::Mid(l, 67, 3)));
        if (direction == 0) direction = 360;
        AddHeightWind(vb::Val(vb::Mid(l, 59, 5)) * kFeetToMetres, direction, vb::Val(vb::Mid(l, 72, 3)));
    }
}

}  // namespace

void WXBrief() {
    WHATSUB("WXBrief");
    SizeLevels();
    // The chosen sounding's header line; the only one of a file of one sounding.
    std::string header = Index.SelectedHeader;
    if (Index.NumVelts <= 1) header = Index.SoundingList.size() > 1 ? Index.SoundingList(1) : std::string();
    {
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveFileName));
        if (Index.NumVelts > 1)
            while (in.readString() != header) {
            }
        while (!BeginsWith(in.readString(), "==== ")) {
        }
        // The table ends with the file, its 20th line or the mean-layer winds that close the
        // sounding: the lines after them belong to the next sounding.
        for (int k = 0; k < kTableLines && !in.eof(); ++k) {
            const std::string line = in.lineInput();
            if (Contains(line, "MEAN LAYER WINDS")) break;
            TableLine(line);
        }
    }
    Snd.WindLvlBase = Snd.WindLvl;
    SortData("");
    DupePressureChecker();

    Snd.WMO_s = vb::Left(header, 5);
    Snd.VELTINFO.clear();
    if (Station()) Snd.VELTINFO += " - " + vb::Mid(header, 12, 5);
    else Snd.VELTINFO = vb::Left(header, 16);
    Load.FileFormat = "OTHER";
    Snd.DataForm_s = "WXBRIEF";
    if (Index.NumVelts > 1) RetrieverX();
    CutLevels();
}

}  // namespace velt
