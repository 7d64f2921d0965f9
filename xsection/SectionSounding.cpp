#include "xsection/SectionSounding.h"

#include <algorithm>
#include <cmath>

#include "analysis/StandardAtmosphere.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLookups.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "mainwindow/FilterRun.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionGrid.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr int kNoTop = 9999;
constexpr double kDegToRad = 3.14159265358979 / 180.0;

// The pressure of the plot's bottom row in a one-panel layout: the columns have at least this
// many cells, and more when a sounding of the range starts at a higher pressure, so that every
// pressure of the range has its cell whatever the panel layout.
int ColumnCells(int16_t first, int16_t last) {
    int cells = SectionGraphXset(300, 1).GraphHeight;
    const SectionDatasetState& x = XData;
    for (int16_t i = first; i <= last; ++i)
        for (long j = 1; j <= x.PTLvlX(i); ++j) cells = std::max(cells, static_cast<int>(x.PRSx(i, j)) + 1);
    return cells;
}

void Check(const char* number) {
    if (Log.LogFlag == -1) LogWrite(std::string("CrossSection:MakeVELT:") + number);
}
template <class V>
void CheckValue(const char* text, V value) {
    if (Log.LogFlag == -1) LogWrite(std::string("CrossSection:MakeVELT:") + text + vb::Str(value));
}

void Progress() { CrossSection_Progresso(); }

bool Interpolating() { return XSounding.InterpolateMode != 0 || Modes.MergeMode != 0; }

int Round(double v) { return static_cast<int>(vb::RoundEven(v)); }

// The number at the start of an elevation text ("1234 m" gives 1234, "about 12" 0).
double LeadingNumber(const std::string& text) { return vb::Val(text); }

bool IsMandatory(int p) {
    static constexpr int kLevels[] = {1000, 925, 850, 700, 500, 400, 300, 250, 200, 150, 100,
                                      70,   50,  30,  20,  10,  7,   5,   3,   2,   1};
    return std::find(std::begin(kLevels), std::end(kLevels), p) != std::end(kLevels);
}

float TenthsOf(float v) { return static_cast<float>(vb::RoundEven(double(v) * 10.0) / 10.0); }
// Hundredths through a 32-bit count: ozone values above 327.67 keep their hundredths too.
float HundredthsOf(float v) {
    const auto n = static_cast<int32_t>(vb::RoundEven(double(v) * 100.0));
    return static_cast<float>(double(n) / 100.0);
}

// Step 3: pressures rounded in place, the five pressures, the surface alignment.
void PreparePressures(int16_t first, int16_t last) {
    SectionDatasetState& x = XData;
    SectionSoundingState& s = XSounding;
    for (int16_t i = first; i <= last; ++i)
        for (long j = 1; j <= x.PTLvlX(i); ++j) x.PRSx(i, j) = static_cast<float>(vb::RoundEven(x.PRSx(i, j)));
    Progress();
    Check("120");

    double sum = 0, weights = 0;
    for (int16_t i = first; i <= last; ++i)
        if (x.PTLvlX(i) >= 2) {
            sum += double(x.PRSx(i, 1)) * s.WeightX(i);
            weights += s.WeightX(i);
        }
    s.Ps = weights != 0 ? Round(sum / weights) : 0;
    Check("130");

    s.PtopT = s.PtopW = s.Pmin = kNoTop;
    for (int16_t i = first; i <= last; ++i) {
        if (x.PTLvlX(i) >= 2) {
            s.PtopT = std::min(s.PtopT, Round(x.PRSx(i, x.PTLvlX(i))));
            s.Pmin = std::min(s.Pmin, Round(x.PRSx(i, 1)));
        } else if (x.WindLvlX(i) > 1) {
            const double top = StandardPressure(x.HGTx(i, x.WindLvlX(i)), "METER");
            s.PtopW = std::min(s.PtopW, Round(top));
        }
    }
    s.Ptop = s.PtopW < s.PtopT ? s.PtopW : s.PtopT;

    // The surface alignment: every surface moved to Ps, the layer down to Pmin stretched or
    // compressed with it, the levels above Pmin left where they are.
    bool differs = false;
    for (int16_t i = first; i <= last; ++i)
        if (x.PTLvlX(i) >= 2 && x.PRSx(i, 1) != x.PRSx(1, 1)) differs = true;
    if (differs) {
        for (int16_t k = first; k <= last; ++k) {
            if (x.PTLvlX(k) < 1) continue;
            const float p1 = x.PRSx(k, 1);
            if (p1 > s.Ps) {
                const double z = std::max(1.0, double(p1) - s.Pmin);
                const double g = (double(s.Ps) - s.Pmin) / z;
                for (long j = 1; j <= x.PTLvlX(k) && x.PRSx(k, j) >= s.Pmin; ++j)
                    x.PRSx(k, j) = static_cast<float>((x.PRSx(k, j) - s.Pmin) * g + s.Pmin);
            } else if (x.PTLvlX(k) >= 2) {
                const double g = double(s.Ps) / p1;
                for (long j = 1; j <= x.PTLvlX(k) && x.PRSx(k, j) >= s.Pmin; ++j)
                    x.PRSx(k, j) = static_cast<float>(x.PRSx(k, j) * g);
            }
        }
    }
    s.NumLev = s.Ps - s.Ptop + 1;
}

// Step 4: the weighted mean column of quantity q (1 temperature, 2 dew point, 3 ozone).
void ProfilePass(int q, int16_t first, int16_t last) {
    SectionDatasetState& x = XData;
    SectionSoundingState& s = XSounding;
    CheckValue("140   mrk =", q);
    std::vector<float>& sum = s.ProfileSum[size_t(q)];
    std::fill(sum.begin() + 1, sum.end(), 0.0f);
    std::fill(s.WeightSum.begin() + 1, s.WeightSum.end(), 0.0f);
    const InterpolateWords words{"Temp", "", Interpolating()};
    for (int16_t i = first; i <= last; ++i) {
        if (x.PTLvlX(i) < 2) continue;
        Progress();
        std::fill(s.WorkColumn.begin() + 1, s.WorkColumn.end(), kNoValue);
        for (long j = 1; j <= x.PTLvlX(i); ++j) {
            const float v = q == 1 ? x.TMPx(i, j) : q == 2 ? x.DPTx(i, j) : x.OZONEx(i, j);
            const int cell = Round(x.PRSx(i, j));
            if (cell >= 0 && cell <= s.Isize) s.WorkColumn[size_t(cell)] = v;
        }
        Progress();
        Words.OtherMSG = "Temp";
        InterpolateColumn(s.WorkColumn, s.Isize, words);
        Progress();
        const float w = s.WeightX(i);
        for (int n = 1; n <= s.Isize; ++n) {
            const float v = s.WorkColumn[size_t(n)];
            if (v == kNoValue || v == kMissingDew) continue;
            sum[size_t(n)] += v * w;
            s.WeightSum[size_t(n)] += w;
        }
        Progress();
    }
    for (int n = 1; n <= s.Isize; ++n) {
        if (s.WeightSum[size_t(n)] > 0)
            sum[size_t(n)] /= s.WeightSum[size_t(n)];
        else if (q == 2)
            sum[size_t(n)] = kMissingDew;
    }
    Progress();
}

// Step 5: the pressure levels. topP is the pressure the top level is made at.
void PressureLevels(bool ozone, int topP) {
    SectionSoundingState& s = XSounding;
    CurrentSounding& snd = Snd;
    Check("200");
    if (s.NumLev <= 0) {
        snd.PresLvl = 0;
        return;
    }
    const auto& T = s.ProfileSum[1];
    const auto& Td = s.ProfileSum[2];
    auto Oz = [&](int p) { return ozone ? s.ProfileSum[3][size_t(p)] : 0.0f; };
    // One level more than Ps - Ptop + 1: a range whose top is its surface keeps its top level.
    const long size = s.NumLev + 1;
    snd.PRS.redim(size);
    snd.TMP.redim(size);
    snd.DPT.redim(size);
    if (ozone) snd.OZONE.redim(size);
    snd.PRS(1) = float(s.Ps);
    snd.TMP(1) = T[size_t(s.Ps)];
    snd.DPT(1) = Td[size_t(s.Ps)];
    if (ozone) snd.OZONE(1) = Oz(s.Ps);
    snd.PresLvl = 1;
    for (int p = s.Ps - 1; p >= s.PtopT + 1; --p) {
        bool take = IsMandatory(p);
        if (!take) {
            const double bendT = std::fabs((double(T[size_t(p - 1)]) + T[size_t(p + 1)]) / 2.0 - T[size_t(p)]);
            take = bendT > 1.035;
            const bool dewKnown = Td[size_t(p - 1)] != kMissingDew && Td[size_t(p)] != kMissingDew &&
                                  Td[size_t(p + 1)] != kMissingDew;
            if (!take && dewKnown) {
                const double bendTd =
                    std::fabs((double(Td[size_t(p - 1)]) + Td[size_t(p + 1)]) / 2.0 - Td[size_t(p)]);
                take = bendTd > 1.16;
            }
        }
        if (take) {
            snd.PresLvl += 1;
            const long k = snd.PresLvl;
            snd.PRS(k) = float(p);
            snd.TMP(k) = T[size_t(p)];
            snd.DPT(k) = static_cast<float>(vb::Val(vb::Format(Td[size_t(p)], "##0.0")));
            if (ozone) snd.OZONE(k) = Oz(p);
        }
        // A level 1 hPa above the one before it is given up; the next level taken takes its place.
        if (snd.PresLvl >= 2 && snd.PRS(snd.PresLvl - 1) - snd.PRS(snd.PresLvl) == 1) snd.PresLvl -= 1;
    }
    snd.PresLvl += 1;
    CheckValue("300   PresLvl =", snd.PresLvl);
    const long top = snd.PresLvl;
    snd.PRS(top) = float(topP);
    snd.TMP(top) = T[size_t(topP)];
    snd.DPT(top) = Td[size_t(topP)];
    if (ozone) snd.OZONE(top) = Oz(topP);
    CheckValue("400   PresLvl =", snd.PresLvl);
    Progress();
    for (long k = 1; k <= snd.PresLvl; ++k) {
        snd.TMP(k) = TenthsOf(snd.TMP(k));
        snd.DPT(k) = TenthsOf(snd.DPT(k));
        if (ozone) snd.OZONE(k) = HundredthsOf(snd.OZONE(k));
    }
    Progress();
    CheckValue("450   PresLvl =", snd.PresLvl);
}

}  // namespace

void MakeSectionWinds(int16_t first, int16_t last) {
    SectionDatasetState& x = XData;
    SectionSoundingState& s = XSounding;
    CurrentSounding& snd = Snd;
    long levels = 0;
    for (int16_t i = first; i <= last; ++i) levels += x.WindLvlX(i);
    if (levels == 0) {
        snd.WindLvl = 0;
        return;
    }
    Check("500");
    for (int16_t i = first; i <= last; ++i)
        for (long k = 1; k <= x.WindLvlX(i); ++k) x.HGTx(i, k) = x.HGTxOrig(i, k) + x.ElevXM(i);
    Check("510");
    // The column reaches the highest wind of the range, also when a sounding's levels are not
    // in rising order.
    int hmax = 0;
    for (int16_t i = first; i <= last; ++i)
        for (long k = 1; k <= x.WindLvlX(i); ++k) hmax = std::max(hmax, Round(x.HGTx(i, k)));
    Check("520");
    s.Isize = hmax;
    const size_t cells = size_t(hmax) + 101;
    s.WorkColumn.assign(cells, 0.0f);
    s.WeightSum.assign(cells, 0.0f);
    s.ProfileSum.assign(4, std::vector<float>(cells, 0.0f));

    s.ZelevM = float(hmax);
    CheckValue("521   ZelevM =", s.ZelevM);
    for (int16_t i = first; i <= last; ++i) {
        if (x.WindLvlX(i) < 1) continue;
        const double v = x.HGTx(i, 1) - x.ElevXM(i);
        if (v < s.ZelevM) {
            s.ZelevM = static_cast<float>(v);
            CheckValue("522   ZelevM =", s.ZelevM);
            CheckValue("523   i =", i);
            CheckValue("524   HGTx(i, 1) =", x.HGTx(i, 1));
            CheckValue("525   ElevXM(i) =", x.ElevXM(i));
        }
    }
    CheckValue("527   ElevM =", snd.ElevM);
    CheckValue("528   ZelevM =", s.ZelevM);
    if (s.ZelevM < snd.ElevM) s.ZelevM = snd.ElevM;
    CheckValue("529   ZelevM =", s.ZelevM);
    Check("530");

    // No parameter word: the wind-component rule of the column filler must not apply here.
    const InterpolateWords words{"Wind", "", Interpolating()};
    for (int q = 1; q <= 3; ++q) {
        CheckValue("550   mrk =", q);
        std::vector<float>& sum = s.ProfileSum[size_t(q)];
        for (int n = 0; n <= s.Isize; ++n) {
            sum[size_t(n)] = kNoValue;
            s.WeightSum[size_t(n)] = 0;
        }
        for (int16_t i = first; i <= last; ++i) {
            Progress();
            std::fill(s.WorkColumn.begin(), s.WorkColumn.begin() + s.Isize + 1, kNoValue);
            for (long k = 1; k <= x.WindLvlX(i); ++k) {
                const int cell = std::max(0, Round(x.HGTx(i, k)));
                const double dir = x.DIRx(i, k) * kDegToRad, spd = x.SPDx(i, k);
                const double v = q == 1 ? spd * std::sin(dir) : q == 2 ? spd * std::cos(dir) : spd;
                s.WorkColumn[size_t(cell)] = static_cast<float>(v);
            }
            Progress();
            Words.OtherMSG = "Wind";
            InterpolateColumn(s.WorkColumn, s.Isize, words);
            Progress();
            const float w = s.WeightX(i);
            for (int n = 0; n <= s.Isize; ++n) {
                const float v = s.WorkColumn[size_t(n)];
                if (v == kNoValue) continue;
                if (sum[size_t(n)] == kNoValue) sum[size_t(n)] = 0;
                sum[size_t(n)] += v * w;
                s.WeightSum[size_t(n)] += w;
            }
        }
        for (int n = 0; n <= s.Isize; ++n)
            if (s.WeightSum[size_t(n)] > 0) sum[size_t(n)] /= s.WeightSum[size_t(n)];
        Progress();
    }

    Check("570");
    snd.HGT.redim(s.Isize);
    snd.DIR.redim(s.Isize);
    snd.SPD.redim(s.Isize);
    Check("600");
    snd.WindLvl = 0;
    snd.ElevM = s.ZelevM;
    CheckValue("610   ElevM =", snd.ElevM);
    CheckValue("611   Isize =", s.Isize);
    bool firstStep = true;
    for (double h = s.ZelevM; h <= s.Isize - 1; h += 100) {
        const float x3 = static_cast<float>(h);
        snd.WindLvl += 1;
        const long k = snd.WindLvl;
        snd.HGT(k) = double(x3) - snd.ElevM;
        const int c = Round(x3);
        const float c1 = s.ProfileSum[1][size_t(c)], c2 = s.ProfileSum[2][size_t(c)];
        if (c1 == kNoValue || c2 == kNoValue) {
            snd.WindLvl -= 1;
        } else {
            snd.DIR(k) = UV(c1, c2).dir;
            snd.SPD(k) = s.ProfileSum[3][size_t(c)];
        }
        if (firstStep) CheckValue("612   x3 =", x3);
        firstStep = false;
        // A level close above the last one kept goes when its direction or its speed is much
        // the same (the difference of the numbers: 355 and 5 degrees differ by 350).
        const long n = snd.WindLvl;
        if (n >= 4) {
            const float t = snd.SPD(n) > 75 ? 10.0f : snd.SPD(n) > 25 ? 5.0f : 2.0f;
            if (snd.HGT(n) - snd.HGT(n - 1) < 600 &&
                (std::abs(snd.DIR(n) - snd.DIR(n - 1)) < t || std::fabs(snd.SPD(n) - snd.SPD(n - 1)) < t))
                snd.WindLvl -= 1;
        }
    }
    Check("615");
    Check("620");
    Progress();
}

void CrossSection_MakeVELT(double firstIn, double lastIn, const int16_t& ozoneFlag) {
    WHATSUB("MakeVELT");
    const int16_t first = vb::CInt(firstIn), last = vb::CInt(lastIn);
    SectionDatasetState& x = XData;
    SectionSoundingState& s = XSounding;
    CurrentSounding& snd = Snd;
    const bool ozone = ozoneFlag != 0;

    // 1. Start.
    s.ProgressCount = 0;
    for (long k = 1; k <= 3; ++k) snd.ExtraName(k).clear();
    Check("100");
    Progress();

    // 2. The station elevation by the mode word.
    if (Words.MSG == elevmode::Manual) {
    } else if (Words.MSG == elevmode::Distance) {
        double sum = 0, weights = 0;
        for (int16_t i = first; i <= last; ++i) {
            sum += double(x.ElevXM(i)) * s.WeightX(i);
            weights += s.WeightX(i);
        }
        if (weights == 0) throw vb::RuntimeError(vb::err::DivisionByZero, "MakeVELT: weights add up to 0");
        snd.ElevM = float(Round(sum / weights));
    } else {
        snd.ElevM = float(Round(LeadingNumber(s.TextArray.allocated() ? s.TextArray(0) : std::string())));
    }
    Check("110");

    // 3. The pressures and the working columns.
    PreparePressures(first, last);
    s.Isize = ColumnCells(first, last);
    const int quantities = ozone ? 3 : 2;
    s.ProfileSum.assign(4, std::vector<float>(size_t(s.Isize) + 1, 0.0f));
    s.WorkColumn.assign(size_t(s.Isize) + 1, 0.0f);
    s.WeightSum.assign(size_t(s.Isize) + 1, 0.0f);

    // 4. The profiles. Whether some temperature sounding reaches the top is kept for the top
    // level.
    bool topReached = true;
    for (int q = 1; q <= quantities; ++q) {
        ProfilePass(q, first, last);
        if (q == 1 && s.Ptop >= 0 && s.Ptop <= s.Isize) topReached = s.WeightSum[size_t(s.Ptop)] > 0;
    }

    // 5. The pressure levels. A wind-only sounding may reach higher than every temperature
    // sounding; where no temperature sounding has data there (the columns are not extended
    // beyond their data while interpolating), a top level there would be a made-up 0 deg C, so
    // the top stays at the highest temperature data.
    const int topP = s.PtopW < s.PtopT && !topReached ? s.PtopT : s.Ptop;
    PressureLevels(ozone, topP);

    // 6. The winds.
    MakeSectionWinds(first, last);
    Check("630");

    // 7. Finishing.
    Progress();
    const long winds = snd.WindLvl;
    if (snd.HGT.allocated() && winds >= 0) {
        snd.HGT.redimPreserve(winds);
        snd.DIR.redimPreserve(winds);
        snd.SPD.redimPreserve(winds);
    }
    if (!Modes.MergeMode && Section.Method == section::Time) {
        snd.LatDM = x.TimeLatX;
        snd.LonDM = x.TimeLonX;
        snd.LatHem = x.LatHemX(1);
        snd.LonHem = x.LonHemX(1);
    }
    Check("700");
    // The build runs the analysis and the filter unattended.
    const int16_t keptQuiet = Modes.SectionSounding;
    Modes.SectionSounding = -1;
    snd.PresLvlX = 0;
    snd.ElevF = 0;
    const int16_t merge = Modes.MergeMode;
    Modes.MergeMode = 0;
    if (merge) {
        snd.OzoneFlag = snd.LiquidWaterFlag = snd.VaporDensityFlag = snd.OmegaFlag = snd.WindWFlag = 0;
        snd.CloudFracFlag = snd.BackscatterFlag = snd.SNRFlag = 0;
    }
    snd.OzoneFlag = ozoneFlag;
    if (snd.WindLvl > 0) CheckValue("710   HGT(1) =", snd.HGT(1));
    else Check("710   HGT(1) =");
    try {
        VeltCalc(0);
        Check("720");
        if (snd.PresLvl > 50) mnuFilter_Click();
        Check("730");
    } catch (...) {
        Modes.SectionSounding = keptQuiet;
        Modes.MergeMode = merge;
        throw;
    }
    Modes.SectionSounding = keptQuiet;
    Modes.MergeMode = merge;

    if (s.NumLev > 0 && snd.PresLvl >= 2 && snd.PRS(snd.PresLvl - 1) - snd.PRS(snd.PresLvl) <= 5) snd.PresLvl -= 1;
    Check("800");
    if (!Modes.MergeMode) {
        Check("900");
        snd.VELTNAME = kInterpolatedSoundingFile;
        snd.ElevUnknown = 0;
        std::string name;
        SaveRAWquick(name);
    }

    // 9. The working storage goes; a sounding that took a wind-only profile's top keeps only the
    // levels up to the highest temperature data.
    s.WorkColumn.clear();
    s.ProfileSum.clear();
    s.WeightSum.clear();
    if (s.PtopW < kNoTop) {
        for (long k = 1; k <= snd.PresLvl; ++k)
            if (snd.PRS(k) < s.PtopT) {
                snd.PresLvl = static_cast<int16_t>(k - 1);
                break;
            }
    }
    Check("999");
}

void InterpolateAtCursor(int16_t j, double f) {
    SectionSoundingState& s = XSounding;
    if (!s.WeightX.allocated() || s.WeightX.ubound() < Section.iSetX) s.WeightX.redim(Section.iSetX);
    s.WeightX(j - 1) = static_cast<float>(1.0 - f);
    s.WeightX(j) = static_cast<float>(f);
    s.InterpolateMode = -1;
    Words.MSG = elevmode::Distance;
    const int16_t noOzone = 0;
    CrossSection_MakeVELT(j - 1, j, noOzone);
}

}  // namespace velt
