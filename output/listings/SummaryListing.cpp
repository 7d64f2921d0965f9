/*
 * Fills a grid from the analysed sounding: headings in rows 0 and 1, a thin row 2, and the listed
 * levels from row 3 down. LoadSummary sizes the grid, has Headers write the titles, then walks the
 * levels and takes the wind and icing texts from WindCells and IcingCell. Units, order and level
 * filter come from the program-wide List and Pgm settings, which headings and figures must both
 * follow to agree. Level numbers are written last, once the number of listed rows is known.
 */
#include "output/listings/SummaryListing.h"

#include "analysis/IcingTexts.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/PadText.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/Transforms.h"
#include "output/listings/ListingState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kMsPerKnot = 0.514444;
constexpr int kColumns = 14;
constexpr int kWidths[kColumns] = {800, 800, 800, 700, 700, 500, 600, 600, 400, 650, 800, 1500, 1700, 800};

// Also decides the unit of the vertical wind, in its heading and in its figures, so that it
// matches the horizontal wind.
bool InMetresPerSecond() {
    return List.WindFormat == windformat::VectorMs || List.WindFormat == windformat::UVMs;
}

double Temp(double T) { return List.ListTempUnit == "(C)" ? T : TempCF(T); }

void Headers(ListGrid& g) {
    static const char* const row0[kColumns] = {"",   "Height ", "Pres", "T ",    "Td ",  "RH",
                                               "DD", "/ FF",    " W ",  "CAT ",  "LLWS ", "Icing - Type    ",
                                               "Wave/x---W---Turb  ", ""};
    for (int c = 0; c < kColumns; ++c) g.Text(0, c) = row0[c];
    const bool uv = List.WindFormat == windformat::UVKts || List.WindFormat == windformat::UVMs;
    if (uv) {
        g.Text(0, 6) = " U";
        g.Text(0, 7) = "/ V ";
    }
    // The unit is split over two cells that meet, column 6 being right-aligned and column 7
    // left-aligned: format 2 gives "  (k" and "ts)", which reads "(kts)".
    static const char* const dd[4] = {"(deg", "(deg", "  (k", "  (m"};
    static const char* const ff[4] = {"/ kts)", "/ m/s)", "ts)", "/s)"};
    const int f = List.WindFormat >= 0 && List.WindFormat <= 3 ? List.WindFormat : 0;
    g.Text(1, 0) = "Level";
    g.Text(1, 1) = ListHeightLabel(List.ListHeightUnit);
    g.Text(1, 2) = "(" + Pgm.PressureUnits_s + ")";
    g.Text(1, 3) = List.ListTempUnit;
    g.Text(1, 4) = List.ListTempUnit;
    g.Text(1, 5) = "(%)";
    g.Text(1, 6) = dd[f];
    g.Text(1, 7) = ff[f];
    if (Snd.WindWFlag) {
        g.Text(1, 8) = InMetresPerSecond() ? "(m/s)" : "(kts)";
    } else {
        // Takes back the " W " title that the loop over row0 has just written.
        g.Text(0, 8).clear();
    }
    g.Text(1, 9) = Pgm.CATtype == 1 ? "(FAA)" : "(AF) ";
    switch (Pgm.IceType) {
        case 0: g.Text(1, 11) = "(S-F clouds)    "; break;
        case 1: g.Text(1, 11) = "(AF @ " + vb::CStr(Pgm.IcingRH) + "% RH)"; break;
        default: g.Text(1, 11) = "(AFGWC method)"; break;
    }
    g.Text(1, 12) = "nm    fpm   max   ";
    if (Snd.OzoneFlag) {
        g.Text(0, 13) = Snd.OzoneName;
        g.Text(1, 13) = Snd.OzoneUnitName + "  ";
    }
}

// The wind cells of a level; false when they stay empty (no vertical wind either).
bool WindCells(ListGrid& g, long row, long i) {
    // A negative direction, or direction 0 with a speed, counts as no wind, so a north wind shows
    // only when stored as 360. Past this test, direction 0 implies speed 0.
    const float d = Analysis.LvlDir(i), s = Analysis.LvlSpd(i);
    if (d < 0 || (d == 0 && s != 0)) return false;
    if (d == 0) {
        // A calm reads "n/a" in the direction cell; the speed cell stays empty, so that the
        // words are not split over two columns in the window or on paper.
        g.Text(row, 6) = "n/a";
        g.Text(row, 7).clear();
        return true;
    }
    switch (List.WindFormat) {
        case windformat::VectorKts:
        case windformat::VectorMs:
            // A level with a direction but no speed shows 0, not its direction: 270 at 0 kts reads
            // "0" and "/ 0".
            g.Text(row, 6) = vb::Format(s == 0 ? 0.0f : d, "##0");
            g.Text(row, 7) = "/ " + (List.WindFormat == windformat::VectorMs
                                         ? vb::Format(s * kMsPerKnot, "##0.0")
                                         : vb::Format(s, Snd.DecimalSpeedFlag == -1 ? "##0.0" : "##0"));
            break;
        default: {
            const MotionComponents uv = UVextractor("", vb::CInt(d), s);
            const double k = List.WindFormat == windformat::UVMs ? kMsPerKnot : 1;
            g.Text(row, 6) = vb::Format(uv.u * k, "##0.0");
            g.Text(row, 7) = "/ " + vb::Format(uv.v * k, "##0.0");
            break;
        }
    }
    return true;
}

std::string IcingCell(long i) {
    switch (Pgm.IceType) {
        case 0:
            if (Analysis.IceLvl(i) != 0 && Analysis.IceLvl(i) != -9999) {
                const IcingTexts ice = Ice(i);
                return ice.IceIntensityText + " " + ice.IceTypeText;
            }
            return {};
        case 1: {
            IcingTexts ice = Ice(i);
            if (Analysis.IceUSAF(i) == 0) return {};
            // Mid counts from 1, so this keeps characters 6 to 9, skipping "BASE" and the
            // character after it.
            if (ice.IceTypeText.rfind("BASE", 0) == 0) ice.IceTypeText = "Base:" + vb::Mid(ice.IceTypeText, 6, 4) + " mb";
            return ice.IceIntensityText + " " + ice.IceTypeText + "  ";
        }
        default: {
            const IcingTexts ice = IceVELT(i);
            if (ice.Intensity != 0) return ice.IceIntensityText + " " + ice.IceTypeText;
            return {};
        }
    }
}

}  // namespace

std::string LevelsLabel(long count) { return vb::Trim(vb::CStr(count)) + "  Levels "; }

void WriteLevelsFile(long count) {
    vb::ItemWriter w;
    w.writeWhole(count).endLine();
    w.save(Paths.DriveUser + kLevelsFile);
}

std::string LoadSummary(ListGrid& g) {
    WHATSUB("LoadSummary");
    const long all = Analysis.AllLvl;
    // Emptied first so that no cell of an earlier listing stays: Headers leaves some cells
    // unwritten, such as (1, 13) without ozone.
    g.Resize(0, 0);
    g.Resize(all + 3, kColumns);
    for (int c = 0; c < kColumns; ++c) {
        g.FixedAlign[c] = c == 0 ? CellAlign::Center : (c == 7 ? CellAlign::Left : CellAlign::Right);
        g.ColAlign[c] = c == 7 ? CellAlign::Left : CellAlign::Right;
        g.ColWidth[c] = c == 0 ? kWidths[0] : 1;
    }
    g.RowHeight[2] = 100;
    for (int c = 1; c < kColumns; ++c) g.ColWidth[c] = kWidths[c];
    if (!Snd.WindWFlag) g.ColWidth[8] = 1;
    Headers(g);

    const bool invert = List.ListInvert == -1;
    long k = 0;
    for (long n = 1; n <= all; ++n) {
        const long i = invert ? all - n + 1 : n;
        // k counts the rows in use and n the levels visited; they part once a level is skipped.
        ++k;
        const long row = k + 2;
        // The row may still hold the cells of a skipped level. Column 1 is overwritten below and
        // column 0 is filled after the loop.
        for (int c = 2; c < kColumns; ++c) g.Text(row, c).clear();
        const ListedHeight h = ConvertListHeight(i);
        g.Text(row, 1) = vb::Format(h.value, ListHeightMask(List.ListHeightUnit));
        const bool ownPressure = Analysis.AllPRS(i) > 0 && Snd.PresLvl > 0;
        float P = 0;
        if (ownPressure) {
            P = Analysis.AllPRS(i);
            g.Text(row, 2) = vb::Format(P, List.PressureFormat);
            g.Text(row, 3) = vb::Format(Temp(Analysis.AllTMP(i)), "###0.0");
            if (Analysis.AllDPT(i) != kMissingDewPoint) {
                g.Text(row, 4) = vb::Format(Temp(Analysis.AllDPT(i)), "###0.0");
                // AllRH is a fraction; halves round to the even number, so 0.625 shows as 62.
                g.Text(row, 5) = vb::Format(vb::RoundEven(Analysis.AllRH(i) * 100.0), "##0");
            } else {
                g.Text(row, 4) = "m";
            }
        } else {
            // A level without its own pressure gets one from its height, converted from feet to
            // metres: 5000 ft goes in as 1524 m. The standard-level test below needs P in both
            // cases.
            P = static_cast<float>(GetPRESS(Snd.HT(i) * kMetresPerFoot));
            g.Text(row, 2) = vb::Format(P, List.PressureFormat);
        }
        if (List.StandardLevelsOnly == -1 && !IsStandardLevel(P)) {
            // The next listed level takes the row back.
            --k;
            continue;
        }
        // WindCells must stay on the left of the &&: it writes columns 6 and 7 as a side effect,
        // and these are needed without vertical wind too.
        if (WindCells(g, row, i) && Snd.WindWFlag)
            g.Text(row, 8) = vb::Format(Analysis.AllVVEL(i) * (InMetresPerSecond() ? kMsPerKnot : 1.0), "##0.0");
        if (!Analysis.CATcat_s(i).empty()) g.Text(row, 9) = Analysis.CATcat_s(i);
        if (!Analysis.LLWScat_s(i).empty()) g.Text(row, 10) = Analysis.LLWScat_s(i);
        if (Snd.PresLvl > 0) g.Text(row, 11) = IcingCell(i);
        if (!Analysis.WAVEcat_s(i).empty())
            g.Text(row, 12) = vb::Format(Analysis.WaveLenLvl(i), "##0.00") + " " +
                              PadText(vb::CStr(vb::CLng(Analysis.WaveVVLvl(i))), 5) + "  " + Analysis.WAVEcat_s(i);
        if (Snd.OzoneFlag && ownPressure) g.Text(row, 13) = vb::Format(Analysis.AllOZONE(i), "##0.00") + "  ";
    }
    if (List.StandardLevelsOnly == -1) {
        // Cuts the rows that skipped levels left unused, including a half-filled last one: 40
        // levels with 12 listed go from 43 rows to 15. The listed rows must survive this resize.
        g.Resize(3 + k, kColumns);
        List.ListLevelCount = static_cast<int16_t>(k);
    } else {
        List.ListLevelCount = static_cast<int16_t>(all);
    }
    const long count = List.ListLevelCount;
    // Numbers count the listed rows, not the sounding's levels. Three inverted rows read 3, 2, 1,
    // which needs the final count.
    for (long r = 3; r < 3 + count; ++r) g.Text(r, 0) = vb::CStr(invert ? count - (r - 3) : r - 2);
    WriteLevelsFile(count);
    return LevelsLabel(count);
}

}  // namespace velt
