/*
 * Writes the current sounding and its results to one text file per slot and reads them back into
 * the same globals: Snd, Analysis and Shear. The records carry no labels, so LoadSounding and
 * RecallSounding must keep the same order of records and fields, and a change to one needs the
 * same change in the other. The counts, flags and column names in the first three records tell the
 * reader how many records follow. Recalling also fills the wind components in GramNow.
 */
#include "soundingram/ProfileCache.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "analysis/Constants.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ShearWind.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "soundingram/GramState.h"

namespace velt {

namespace {

// Without a column the ozone, liquid-water and vapour-density fields hold -1, omega -9999.
constexpr float kNoColumn = -1.0f;
constexpr float kNoOmega = -9999.0f;

// One record of the file, built field by field.
class Record {
public:
    // Quoting keeps a comma inside a name from being read as the end of the field.
    Record& text(std::string_view s) {
        vb::ItemWriter w;
        w.writeText(s);
        return add(w.bytes());
    }
    Record& flag(int16_t f) {
        vb::ItemWriter w;
        w.writeBool(f != 0);
        return add(w.bytes());
    }
    Record& whole(long long x) { return add(std::to_string(x)); }
    // The shortest plain decimal that reads back to the same value.
    template <class T>
    Record& real(T x) {
        // Fixed notation avoids exponents, and 400 characters hold the longest double written this
        // way. The shortest form is found for T itself, so a float 0.1 is written as 0.1; widened
        // to double first, it would show its rounding error.
        char buf[400];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
        return add(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    }
    void endTo(std::string& out) {
        out += line_;
        out += "\r\n";
        line_.clear();
        first_ = true;
    }

private:
    // The comma goes in front of each field but the first. endTo sets first_ again, which lets one
    // Record build all the lines.
    Record& add(std::string_view field) {
        if (!first_) line_ += ',';
        line_ += field;
        first_ = false;
        return *this;
    }
    std::string line_;
    bool first_ = true;
};

// The next record of the file as a reader of its fields.
vb::ItemReader NextRecord(vb::ItemReader& file) { return vb::ItemReader(file.lineInput()); }

// Counts with a reader of its own, so the caller's reader stays at its first field.
long FieldCount(const std::string& line) {
    vb::ItemReader r(line);
    long n = 0;
    while (!r.atEndOfItems()) {
        r.skipItem();
        ++n;
    }
    return n;
}

// A value that the analysis may have left unsized where its step did not run (a partial run):
// 0 then, as the results of a step that did not run read everywhere else.
template <class T>
T Level(const vb::Array<T>& a, long i) {
    return a.allocated() && i >= a.lbound() && i <= a.ubound() ? a(i) : T{};
}

// Rounded in place as the display masks round (halves away from zero).
void RoundInPlace(vb::Array<float>& a, long i, std::string_view mask) {
    // The value goes through its display text: 45.6789 with "0.0##" becomes 45.679 in the array
    // itself.
    a(i) = static_cast<float>(vb::Val(vb::Format(a(i), mask)));
}

// Writer and reader both use this test to decide whether a column has a record at a level, which
// keeps them in step.
bool NamedColumn(int k, std::string_view set) { return !Snd.ExtraName(k).empty() && Snd.ExtraSet(k) == set; }

}  // namespace

std::string SoundingramCacheFile(int16_t n) {
    return Paths.DriveUser + "SoundingramFile_" + std::to_string(n) + ".txt";
}

void LoadSounding(int16_t n) {
    WHATSUB("LoadSounding");
    if (Modes.SoundingramMode) DupeHeightChecker();
    CurrentSounding& s = Snd;
    AnalysisResults& a = Analysis;
    // The counts are copied after the height check, because dropping repeated heights can change
    // them.
    const long presLvl = s.PresLvl, windLvl = s.WindLvl, allLvl = a.AllLvl;

    long C = 0;
    // C stays 0 without positive CAPE or without pressure levels, and the file then has no CAPE
    // records.
    if (a.CAPEplus > 0 && presLvl > 0) C = a.CAPEmb.ubound();

    std::string out;
    Record r;
    r.text(s.DataForm_s).text(s.VELTNAME).text(s.VELTINFO).whole(presLvl).whole(windLvl).whole(allLvl);
    r.real(s.ElevM).real(s.ElevF).endTo(out);
    r.flag(s.OzoneFlag).text(s.OzoneUnitName).flag(s.LiquidWaterFlag).flag(s.VaporDensityFlag).flag(s.WindWFlag);
    r.flag(s.OmegaFlag).whole(C).endTo(out);
    for (int k = 1; k <= 3; ++k) r.text(s.ExtraName(k)).text(s.ExtraSet(k));
    r.endTo(out);

    for (long i = 1; i <= presLvl; ++i) {
        RoundInPlace(a.RHpct, i, "0.0##");
        RoundInPlace(a.RHicePct, i, "0.0##");
        RoundInPlace(a.AbsHum, i, "0.0##");
        RoundInPlace(a.MixRatio, i, "0.0#####");
        RoundInPlace(a.Theta, i, "##0.0");
        RoundInPlace(a.ThetaE, i, "##0.0");
        RoundInPlace(a.WetBulbT, i, "##0.0");
        RoundInPlace(a.RefracN, i, "##0.0");
        r.real(s.PRS(i)).real(s.TMP(i)).real(s.DPT(i)).real(a.RHpct(i)).real(a.RHicePct(i)).real(a.MixRatio(i));
        r.real(a.AbsHum(i)).endTo(out);
        r.real(a.Theta(i)).real(a.ThetaE(i)).real(a.WetBulbT(i)).real(a.VirtTemp(i)).real(a.ThetaV(i)).endTo(out);
        // These two are rounded for the file alone; the arrays keep their values until a recall.
        // Density rounds halves to even, unlike the masks: 1.125 gives 112.5, then 112, and is
        // written as 1.12.
        const float water = static_cast<float>(vb::Val(vb::Format(Level(a.WaterCM, i), "##0.00")));
        const float density = static_cast<float>(vb::RoundEven(100.0 * a.Density(i)) / 100);
        r.real(water).real(density).real(a.RefracN(i)).whole(a.RefracK(i)).real(Level(a.LWC, i));
        r.real(Level(a.PVU, i)).endTo(out);
        // A missing column still takes its field, so the record has four at every level.
        r.real(s.OzoneFlag ? s.OZONE(i) : kNoColumn).real(s.LiquidWaterFlag ? s.LIQW(i) : kNoColumn);
        r.real(s.VaporDensityFlag ? s.VDEN(i) : kNoColumn).real(s.OmegaFlag ? s.OMEGA(i) : kNoOmega).endTo(out);
        for (int k = 1; k <= 3; ++k)
            if (NamedColumn(k, "P")) r.real(s.ExtraData(k)(i)).endTo(out);
    }

    for (long i = 1; i <= windLvl; ++i) {
        // The direction is where the wind comes from, hence the minus signs: 10 from 270 degrees
        // gives u = 10 and v close to 0.
        const double spd = s.SPD(i), dir = s.DIR(i) / DegPerRad;
        const float u = static_cast<float>(-spd * std::sin(dir)), v = static_cast<float>(-spd * std::cos(dir));
        r.real(s.HGT(i)).whole(s.DIR(i)).real(s.SPD(i)).real(s.WindWFlag ? s.VVEL(i) : 0.0f).real(u).real(v);
        r.endTo(out);
        for (int k = 1; k <= 3; ++k)
            if (NamedColumn(k, "W")) r.real(s.ExtraData(k)(i)).endTo(out);
    }

    for (long i = 1; i <= allLvl; ++i) {
        // A merged level that carries only a wind has no pressure of its own: the record gets
        // the pressure of its height; AllPRS itself stays 0.
        const float p = a.AllPRS(i) != 0 ? a.AllPRS(i) : static_cast<float>(GetPRESS(s.HT(i) * kFeetToMetres));
        r.real(s.HT(i)).real(p).real(Level(a.LvlDir, i)).real(Level(a.LvlSpd, i));
        if (s.HDFProfileFlag == 0) r.real(Level(a.RiLvl, i)).real(Level(a.LvlLSP, i));
        r.endTo(out);
    }

    if (C > 0) {
        // The index i is the pressure in whole millibars. With a top pressure of 100, records 1 to
        // 99 are marked missing and the profile starts at 100.
        const long T = vb::CLng(a.AllPRS(allLvl));
        for (long i = 1; i <= C; ++i) r.real(i < T ? kGramMissing : a.CAPEmb(i)).endTo(out);
    }

    const bool ownShear = Modes.SoundingramMode != 0 || Modes.CustomViewMode != 0;
    vb::Array<float> kept;
    if (ownShear) {
        // ShearWind replaces ShearLvl, so a Custom View copies it first and gets it back after the
        // new records are written. Without wind levels or an earlier profile, it gets back an
        // empty array.
        if (Modes.CustomViewMode) {
            kept.redim(0);
            if (windLvl > 0 && a.ShearLvl.allocated()) kept = a.ShearLvl;
        }
        ShearWind();
    }
    // Shear needs two wind levels. The count is written even when it is 0, because the reader
    // expects that record.
    if (windLvl < 2) Shear.ShearCount = 0;
    r.whole(Shear.ShearCount).endTo(out);
    for (long i = 1; i <= Shear.ShearCount; ++i) r.real(a.ShearLvl(i)).whole(Shear.ShearHgt(i)).endTo(out);
    if (ownShear && Modes.CustomViewMode) a.ShearLvl = kept;

    // The text is complete before the file is touched, so an error further up leaves the slot's
    // earlier file as it was.
    vb::WriteFileAtomic(SoundingramCacheFile(n), out);
}

// Values go into the globals as they are read, so an error partway leaves the fields before it
// already replaced.
void RecallSounding(int16_t n) {
    WHATSUB("RecallSounding");
    vb::ItemReader file = vb::ItemReader::FromFile(SoundingramCacheFile(n));
    CurrentSounding& s = Snd;
    AnalysisResults& a = Analysis;

    vb::ItemReader r = NextRecord(file);
    s.DataForm_s = r.readString();
    s.VELTNAME = r.readString();
    s.VELTINFO = r.readString();
    s.PresLvl = r.readInteger();
    s.WindLvl = r.readInteger();
    a.AllLvl = r.readLong();
    s.ElevM = r.readSingle();
    s.ElevF = r.readSingle();
    r = NextRecord(file);
    s.OzoneFlag = r.readFlag();
    s.OzoneUnitName = r.readString();
    s.LiquidWaterFlag = r.readFlag();
    s.VaporDensityFlag = r.readFlag();
    s.WindWFlag = r.readFlag();
    s.OmegaFlag = r.readFlag();
    const long C = r.readLong();
    r = NextRecord(file);
    // Names and sets must be in place before the level loops, where NamedColumn uses them to tell
    // which records to expect.
    for (int k = 1; k <= 3; ++k) {
        s.ExtraName(k) = r.readString();
        s.ExtraSet(k) = r.readString();
    }

    const long presLvl = s.PresLvl, windLvl = s.WindLvl, allLvl = a.AllLvl;
    // With no pressure levels these arrays are left alone, and PresLvl = 0 is what says they do
    // not belong to this slot.
    if (presLvl >= 1) {
        for (vb::Array<float>* p : {&s.PRS, &s.TMP, &s.DPT, &a.RHpct, &a.RHicePct, &a.MixRatio, &a.AbsHum, &a.Theta,
                                    &a.ThetaE, &a.WetBulbT, &a.VirtTemp, &a.ThetaV, &a.WaterCM, &a.Density, &a.RefracN,
                                    &a.LWC, &a.PVU, &s.OZONE, &s.LIQW, &s.VDEN, &s.OMEGA})
            p->redim(presLvl);
        a.RefracK.redim(presLvl);
        for (int k = 1; k <= 3; ++k)
            if (NamedColumn(k, "P")) s.ExtraData(k).redim(presLvl);
        for (long i = 1; i <= presLvl; ++i) {
            r = NextRecord(file);
            // The list follows the order in which LoadSounding wrote the fields; swapping two
            // entries would swap their data without an error.
            for (vb::Array<float>* p : {&s.PRS, &s.TMP, &s.DPT, &a.RHpct, &a.RHicePct, &a.MixRatio, &a.AbsHum})
                (*p)(i) = r.readSingle();
            r = NextRecord(file);
            for (vb::Array<float>* p : {&a.Theta, &a.ThetaE, &a.WetBulbT, &a.VirtTemp, &a.ThetaV}) (*p)(i) = r.readSingle();
            r = NextRecord(file);
            a.WaterCM(i) = r.readSingle();
            a.Density(i) = r.readSingle();
            a.RefracN(i) = r.readSingle();
            a.RefracK(i) = r.readInteger();
            a.LWC(i) = r.readSingle();
            a.PVU(i) = r.readSingle();
            r = NextRecord(file);
            for (vb::Array<float>* p : {&s.OZONE, &s.LIQW, &s.VDEN, &s.OMEGA}) (*p)(i) = r.readSingle();
            for (int k = 1; k <= 3; ++k)
                if (NamedColumn(k, "P")) s.ExtraData(k)(i) = NextRecord(file).readSingle();
        }
    }

    s.HGT.redim(windLvl);
    s.DIR.redim(windLvl);
    s.SPD.redim(windLvl);
    s.VVEL.redim(windLvl);
    // The components were worked out when the slot was cached and are read here, not computed
    // again.
    GramNow.Ucomp.redim(windLvl);
    GramNow.Vcomp.redim(windLvl);
    for (int k = 1; k <= 3; ++k)
        if (NamedColumn(k, "W")) s.ExtraData(k).redim(windLvl);
    for (long i = 1; i <= windLvl; ++i) {
        r = NextRecord(file);
        s.HGT(i) = r.readDouble();
        s.DIR(i) = r.readInteger();
        s.SPD(i) = r.readSingle();
        s.VVEL(i) = r.readSingle();
        GramNow.Ucomp(i) = r.readSingle();
        GramNow.Vcomp(i) = r.readSingle();
        for (int k = 1; k <= 3; ++k)
            if (NamedColumn(k, "W")) s.ExtraData(k)(i) = NextRecord(file).readSingle();
    }

    s.HT.redim(allLvl);
    for (vb::Array<float>* p : {&a.AllPRS, &a.LvlDir, &a.LvlSpd, &a.RiLvl, &a.LvlLSP}) p->redim(allLvl);
    for (long i = 1; i <= allLvl; ++i) {
        const std::string line = file.lineInput();
        r = vb::ItemReader(line);
        s.HT(i) = r.readDouble();
        a.AllPRS(i) = r.readSingle();
        a.LvlDir(i) = r.readSingle();
        a.LvlSpd(i) = r.readSingle();
        // For a record of four fields the last two arrays keep what redim left in them.
        if (FieldCount(line) > 4) {
            a.RiLvl(i) = r.readSingle();
            a.LvlLSP(i) = r.readSingle();
        }
    }

    // The writer stores CAPE records only when there are pressure levels, so skipping this step
    // misses none. With C = 0 the redim drops the previous sounding's profile.
    if (presLvl > 0) {
        a.CAPEmb.redim(C);
        for (long i = 1; i <= C; ++i) a.CAPEmb(i) = NextRecord(file).readSingle();
    }

    r = NextRecord(file);
    Shear.ShearCount = r.readInteger();
    a.ShearLvl.redim(Shear.ShearCount);
    Shear.ShearHgt.redim(Shear.ShearCount);
    for (long i = 1; i <= Shear.ShearCount; ++i) {
        r = NextRecord(file);
        a.ShearLvl(i) = r.readSingle();
        Shear.ShearHgt(i) = r.readLong();
    }
}

}  // namespace velt
