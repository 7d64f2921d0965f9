#include "decoders/QuickCopy.h"

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void WriteQuickCopy(const std::string& name) {
    vb::ItemWriter out;
    out.writeWhole(Snd.PresLvl).writeWhole(Snd.WindLvl).writeWhole(Snd.PresLvlX).endLine();
    for (long k = 1; k <= Snd.PresLvl; ++k) out.writeSingle(Snd.PRS(k)).writeSingle(Snd.TMP(k)).writeSingle(Snd.DPT(k)).endLine();
    for (long k = 1; k <= Snd.WindLvl; ++k)
        out.writeDouble(Snd.HGT(k)).writeWhole(Snd.DIR(k)).writeSingle(Snd.SPD(k)).endLine();
    for (long k = 1; k <= Snd.PresLvlX; ++k)
        out.writeSingle(Snd.PWindPRS(k)).writeSingle(Snd.PWindSPD(k)).writeSingle(Snd.PWindDIR(k)).endLine();
    out.writeDouble(Snd.LatDM).writeDouble(Snd.LonDM).writeText(Snd.LatHem).writeText(Snd.LonHem).endLine();
    // The pressures (Singles, as the readers give them) of the winds on their levels' lines: the
    // analysis after a refit places the winds by them, as it did after the load.
    const long h = Snd.HT.allocated() ? Snd.HT.ubound() : 0;
    out.writeWhole(h).endLine();
    for (long k = 1; k <= h; ++k) out.writeSingle(static_cast<float>(Snd.HT(k))).endLine();
    out.save(Paths.DriveUser + name);
}

void ReadQuickCopy(const std::string& name) {
    vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + name);
    const long pres = in.readInteger(), wind = in.readInteger(), x = in.readInteger();
    // The counts are whole numbers of 16 bits.
    for (long n : {pres, wind, x})
        if (n < 0 || n > 32767) vb::Raise(vb::err::Overflow, name);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(pres);
    Snd.HGT.redim(wind);
    Snd.DIR.redim(wind);
    Snd.SPD.redim(wind);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(x);
    for (long k = 1; k <= pres; ++k) {
        Snd.PRS(k) = in.readSingle();
        Snd.TMP(k) = in.readSingle();
        Snd.DPT(k) = in.readSingle();
    }
    for (long k = 1; k <= wind; ++k) {
        Snd.HGT(k) = in.readDouble();
        Snd.DIR(k) = in.readInteger();
        Snd.SPD(k) = in.readSingle();
    }
    for (long k = 1; k <= x; ++k) {
        Snd.PWindPRS(k) = in.readSingle();
        Snd.PWindSPD(k) = in.readSingle();
        Snd.PWindDIR(k) = in.readSingle();
    }
    Snd.LatDM = in.readDouble();
    Snd.LonDM = in.readDouble();
    Snd.LatHem = in.readString();
    Snd.LonHem = in.readString();
    // A copy of the older layout ends with the position: it holds no winds' pressures, so HT is
    // emptied and the next analysis computes the heights afresh.
    const long h = in.atEndOfItems() ? 0 : in.readInteger();
    if (h < 0 || h > 32767) vb::Raise(vb::err::Overflow, name);
    Snd.HT.redim(h);
    for (long k = 1; k <= h; ++k) Snd.HT(k) = in.readSingle();
    Snd.PresLvl = static_cast<int16_t>(pres);
    Snd.WindLvl = static_cast<int16_t>(wind);
    Snd.PresLvlX = static_cast<int16_t>(x);
    Snd.WindLvlBase = Snd.WindLvl;
}

}  // namespace velt
