/*
 * Measures how far the soundings merged into a composite spread around it in temperature, dew
 * point and wind speed. ReadMergeSources loads the numbered merge files, MergeStdDevTable compares
 * them with the composite, which must still be the current sounding in Snd, and the table goes
 * either to the diagram as bars or to a text report. Words.MSG, set by the caller, selects between
 * the two. Quantity 0 is temperature, 1 dew point and 2 wind speed.
 */
#include "tools/text/MergeStdDev.h"

#include "analysis/ProfileLookups.h"
#include "analysis/SmallMath.h"
#include "analysis/WindLookups.h"
#include "core/DiagramLayout.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Transforms.h"
#include "mainwindow/FileCommands.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionComposite.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr float kNoValue = kNoStdDev;
// Kept as a float because the test is for equality: 999.9 as a double differs from the stored
// float and would never match.
constexpr float kNoDewPoint = 999.9f;
constexpr const char* kReportFile = "StdDev.Doc";
constexpr const char* kBarsOnly = "bars only";
constexpr float kStandardLevels[] = {1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 150, 200, 250, 300, 400, 500, 700, 850, 925, 1000};
constexpr double kFootInMetres = 0.3048;

// The composite's value of quantity q at exactly P; kNoValue when it has no such level.
float CompositeValue(int q, float P) {
    const CurrentSounding& s = Snd;
    for (long i = 1; i <= s.PresLvl; ++i) {
        // There is no interpolation between pressure levels: with levels at 860 and 840 the 850
        // row stays empty. Of duplicate levels the first counts.
        if (s.PRS(i) != P) continue;
        if (q == 0) return s.TMP(i);
        if (q == 1) return s.DPT(i) == kNoDewPoint ? kNoValue : s.DPT(i);
        int16_t dir = 0;
        float spd = 0;
        double height = 0;
        GetWIND(P, 0, dir, spd, height, "");
        return dir == kNoWindDir || spd == kNoWindSpd ? kNoValue : spd;
    }
    return kNoValue;
}

// Source n's temperature or dew point at exactly P.
float SourceThermo(const MergeSource& m, int q, float P) {
    for (long i = 1; i <= m.PresLvl; ++i) {
        if (m.PRS(i) != P) continue;
        if (q == 0) return m.TMP(i);
        return m.DPT(i) == kNoDewPoint ? kNoValue : m.DPT(i);
    }
    return kNoValue;
}

// Source n's wind speed at the composite's height of P, linear in height between the first
// wind at or above it and the highest one below it.
float SourceSpeed(const MergeSource& m, float P) {
    const int32_t feet = GetHeight(P);
    if (feet == kNoHeight) return kNoValue;
    // The composite's height is made relative to the source's own elevation: 5000 ft is 1524 m,
    // and with ElevM 324 the search runs at 1200 m.
    const double h = feet * kFootInMetres - m.ElevM;
    long upper = 0, lower = 0;
    for (long k = 1; k <= m.WindLvl && upper == 0; ++k)
        if (m.HGT(k) >= h) upper = k;
    for (long k = m.WindLvl - 1; k >= 1 && lower == 0; --k)
        if (m.HGT(k) < h) lower = k;
    // With rising heights, speeds of 20 at 1000 m and 30 at 1400 m give 25 at 1200 m. Nothing is
    // extrapolated: above the top wind upper stays 0, and at or below the lowest one lower stays
    // 0.
    if (upper == 0 || lower == 0) return kNoValue;
    const double z1 = m.HGT(lower), z2 = m.HGT(upper);
    if (z2 == z1) return m.SPD(lower);
    return static_cast<float>(m.SPD(lower) + (m.SPD(upper) - m.SPD(lower)) * (h - z1) / (z2 - z1));
}

// A value in a report column: one decimal, right-aligned to 5; "-" for missing.
std::string Column(float v) {
    const std::string t = v == kNoValue ? std::string("-") : vb::Format(v, "0.0");
    return t.size() >= 5 ? t : std::string(5 - t.size(), ' ') + t;
}

// A report row: the pressure and six values, each field at the next 14-column print zone.
std::string Row(const StdDevLevel& l) {
    std::string p = vb::Str(l.pressure);
    if (p.size() < 6) p = std::string(6 - p.size(), ' ') + p;
    std::string row = p;
    for (int q = 0; q < 3; ++q)
        for (float v : {l.mean[static_cast<std::size_t>(q)], l.sd[static_cast<std::size_t>(q)]}) {
            // The next zone after the text written so far.
            const std::size_t zone = (row.size() / 14 + 1) * 14;
            // After a pressure of 6 characters the fields start at offsets 14, 28, 42, 56, 70 and
            // 84. Text ending exactly on a zone border moves on a whole zone, so two fields never
            // touch.
            row += std::string(zone - row.size(), ' ') + Column(v);
        }
    return row;
}

}  // namespace

// Items must be taken in file order, so values that are not needed are still read and dropped to
// keep the position. The level counts come first because the arrays are sized from them.
MergeSource ReadMergeSource(long n) {
    WHATSUB("ReadMergeSource");
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(MergeFileName(n)));
    MergeSource m;
    in.readString();
    in.readString();
    m.PresLvl = in.readInteger();
    m.WindLvl = in.readInteger();
    m.Latitude = in.readSingle();
    m.LatHem = in.readString();
    m.Longitude = in.readSingle();
    m.LonHem = in.readString();
    m.ElevM = static_cast<int32_t>(vb::CInt(in.readSingle()));
    in.readInteger();  // launch height
    const bool ozone = in.readBoolean();
    in.readString();  // ozone unit
    for (auto* a : {&m.PRS, &m.TMP, &m.DPT}) a->redim(m.PresLvl);
    m.HGT.redim(m.WindLvl);
    m.DIR.redim(m.WindLvl);
    m.SPD.redim(m.WindLvl);
    for (long j = 1; j <= m.PresLvl; ++j) {
        m.PRS(j) = in.readSingle();
        m.TMP(j) = in.readSingle();
        m.DPT(j) = in.readSingle();
        // With ozone each pressure level carries a fourth number; left unread, it would be taken
        // for the next level's pressure.
        if (ozone) in.readSingle();
    }
    for (long k = 1; k <= m.WindLvl; ++k) {
        m.HGT(k) = in.readDouble();
        m.DIR(k) = in.readInteger();
        m.SPD(k) = in.readSingle();
    }
    return m;
}

std::vector<StdDevLevel> MergeStdDevTable(const std::vector<MergeSource>& sources) {
    WHATSUB("MergeStdDevTable");
    std::vector<StdDevLevel> levels;
    for (float p : kStandardLevels) levels.push_back({p, {}, {}});
    // The surface must stay last, as StdDevReportText takes the final entry for its surface row.
    // Without pressure levels it gets 0 and its values are missing.
    levels.push_back({Snd.PresLvl > 0 ? Snd.PRS(1) : 0.0f, {}, {}});
    const auto n = static_cast<int16_t>(sources.size());
    vb::Array<float> values(n);
    for (int q = 0; q < 3; ++q)
        for (StdDevLevel& l : levels) {
            const float mean = CompositeValue(q, l.pressure);
            float sd = kNoValue;
            if (mean != kNoValue && n > 0) {
                for (long k = 1; k <= n; ++k) {
                    const MergeSource& m = sources[static_cast<std::size_t>(k - 1)];
                    // All n slots are refilled for each cell, so nothing carries over from the
                    // level before. A source without a value fills its slot with kNoValue.
                    values(k) = q == 2 ? SourceSpeed(m, l.pressure) : SourceThermo(m, q, l.pressure);
                }
                sd = StdDev(mean, n, 0, values);
            }
            l.mean[static_cast<std::size_t>(q)] = mean;
            l.sd[static_cast<std::size_t>(q)] = sd;
        }
    return levels;
}

std::string StdDevReportText(const std::vector<StdDevLevel>& levels) {
    const std::string rule = " " + std::string(88, '-');
    const std::string& unit = Pgm.PressureUnits_s;
    std::string t;
    const auto line = [&t](const std::string& s) { t += s + "\r\n"; };
    line("");
    line(" Pressure          Temperature                  Dewpoint                   Wind Speed");
    line(" --------      ------------------          ------------------          ------------------");
    line("   (" + unit + ")" + (unit == "mb" ? " " : "") +
         "       Mean   (C)    S.D.          Mean   (C)    S.D.          Mean  (kts)   S.D.");
    line(rule);
    // Written as i + 1 because size() - 1 would wrap round on an empty table.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) line(Row(levels[i]));
    line(rule);
    line(" Surface");
    if (!levels.empty()) line(Row(levels.back()));
    return t;
}

void DrawStdDevBars(const std::vector<StdDevLevel>& levels) {
    WHATSUB("DrawStdDevBars");
    // Half the height of an end tick: a diagram 1000 units high gives 8, so the tick is 16 long.
    const double half = (Layout.DiagBottom - Layout.DiagTop) / 125.0;
    platform::Surface& target = DrawTarget();
    for (const StdDevLevel& l : levels)
        for (int q : {1, 0}) {
            const float sd = l.sd[static_cast<std::size_t>(q)];
            // The table sets a deviation only where a mean exists, so this one test covers both.
            // Dew point comes first, which leaves the temperature bar on top where they overlap.
            if (sd == kNoValue) continue;
            const float mean = l.mean[static_cast<std::size_t>(q)];
            const DiagramPoint lo = PlaceState(mean - sd, l.pressure);
            const DiagramPoint hi = PlaceState(mean + sd, l.pressure);
            const long trace = q == 1 ? Cfg.DewTraceColor : Cfg.TempTraceColor;
            // Each bar is drawn twice in the same place, the trace colour underneath; in reverse
            // order it would cover the second colour.
            for (int pass = 1; pass <= 2; ++pass) {
                const long color = pass == 1 ? trace : 15;
                target.SetDrawWidth(pass == 1 ? 3 : Pgm.ThickLines + 1);
                Lines(lo.x, lo.y - half, lo.x, lo.y + half, color, 0);
                Lines(hi.x, hi.y - half, hi.x, hi.y + half, color, 0);
                Lines(lo.x, lo.y, hi.x, hi.y, color, 0);
            }
        }
    target.SetDrawWidth(1);
}

// Stops at the first unreadable file: if file 3 of 5 fails, false comes back with two entries left
// in sources. With iSetX 0 the result is true and the list empty.
bool ReadMergeSources(std::vector<MergeSource>& sources) {
    sources.clear();
    for (long n = 1; n <= Section.iSetX; ++n) {
        try {
            sources.push_back(ReadMergeSource(n));
        } catch (const vb::RuntimeError&) {
            platform::CurrentPrompts().MsgBox("The merge file " + MergeFileName(n) + " could not be read.",
                                              platform::style::Exclamation, "Data error");
            return false;
        }
    }
    return true;
}

void MergeStandardDeviations() {
    WHATSUB("MergeStandardDeviations");
    const bool bars = Words.MSG == kBarsOnly;
    std::vector<MergeSource> sources;
    if (!ReadMergeSources(sources)) return;
    const std::vector<StdDevLevel> levels = MergeStdDevTable(sources);
    if (bars) {
        // The height lookups of the table empty MSG; the caller's word stays.
        Words.MSG = kBarsOnly;
        DrawStdDevBars(levels);
        return;
    }
    // The report is written before the notes command runs, and also when no such command is set.
    vb::WriteFileAtomic(Paths.DriveUser + kReportFile, StdDevReportText(levels));
    Words.MSG = "S.D.";
    if (CommandWindows.Notes) CommandWindows.Notes();
}

}  // namespace velt
