#include "tools/maps/GridSounding.h"

#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "analysis/DewPoint.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/WindLookups.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "formats/DumpText.h"
#include "formats/GridArrays.h"
#include "formats/NetCdfState.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "tools/maps/GridLevels.h"
#include "tools/maps/GridMapState.h"
#include "xsection/SectionWindowWords.h"

namespace velt::gridmap {

namespace {

// Marks a value nobody supplied until the cleaning turns it into the sounding's -999.
constexpr double kAbsent = -2000;
constexpr float kMissing = -999;
constexpr double kKnot = 0.514444;  // m/s per knot

double Tenth(double x) { return vb::RoundEven(x * 10) / 10; }

// A special level of each point (1..4) and the weighted sums (0).
struct SpecialLevel {
    std::array<double, 5> p{}, t{}, dew{}, u{}, v{}, h{};
};

struct Sums {
    std::vector<double> p, t, dew, u, v, h;
    explicit Sums(long n) : p(n + 1), t(n + 1), dew(n + 1), u(n + 1), v(n + 1), h(n + 1) {}
};

class GribProfile {
public:
    bool Build();

private:
    double q(long point, long slot, long quantity) const {
        const auto& cell = Grids.FieldData3D(point, slot, quantity);
        return cell ? *cell : 0.0;
    }
    void Rotate(double& a, double& b) const {
        if (!rotate_) return;
        const double c = GridMap.WindRotCos, s = GridMap.WindRotSin;
        const double a2 = a * c - b * s, b2 = a * s + b * c;
        a = a2, b = b2;
    }
    // The wind of an averaged level from the weighted sums of its components.
    void AveragedWind(long k, double su, double sv, bool calmAsZero) const {
        if (calmAsZero && su == 0 && sv == 0) {
            Snd.DIR(k) = 0;
            Snd.SPD(k) = 0;
            return;
        }
        const WindVector w = UV(su / W_, sv / W_);
        Snd.DIR(k) = w.dir;
        Snd.SPD(k) = static_cast<float>(Tenth(w.spd / kKnot));
    }
    bool Point(long i);
    void Average();
    void Ground();
    void Specials();
    bool Clean();
    void RemoveLevel(long k);

    bool rotate_ = false, hybrid_ = false;
    long N_ = 0, n_ = 0;
    double W_ = 0, groundSum_ = 0, fallback_ = 0;
    bool groundData_ = false, groundHeight_ = false;
    // Every point gave its surface pressure (slot 0), so the ground level's pressure is the
    // model's own and not a sea-level or standard-atmosphere stand-in.
    bool surfacePressure_ = true;
    float groundPressure_ = 0;  // mb, the averaged ground level's
    std::vector<double> U_, V_;  // the wind components of the point being read
    Sums sums_{0};
    SpecialLevel iso_, maxWind_, tropo_;
};

// Part B for one point: its profile into the level arrays, then its share of the sums.
bool GribProfile::Point(long i) {
    const double w = Grids.GridPick(i, 0);
    // The ground height; a file without one in slot 0 gives it in quantity 0 of slot 0.
    Snd.ElevM = vb::CInt(q(i, 0, 2));
    if (Snd.ElevM == -1) Snd.ElevM = 0;
    if (Snd.ElevM == 0) Snd.ElevM = vb::CInt(q(i, 0, 0));
    if (q(i, 0, 1) > 0 || q(i, 0, 7) > 0) groundData_ = true;
    if (q(i, 0, 2) > 0) groundData_ = groundHeight_ = true;
    if (!(q(i, 0, 1) > 0)) surfacePressure_ = false;

    Words.ErrorMSG.clear();
    n_ = 0;
    const long size = N_ + 1;
    Snd.PRS.redim(size), Snd.TMP.redim(size), Snd.DPT.redim(size);
    Snd.DIR.redim(size), Snd.SPD.redim(size), Snd.HGT.redim(size);
    U_.assign(static_cast<std::size_t>(size + 1), 0);
    V_.assign(static_cast<std::size_t>(size + 1), 0);

    for (long m = 0; m <= N_; ++m) {
        const double q1 = q(i, m, 1), q2 = q(i, m, 2), q3 = q(i, m, 3), q4 = q(i, m, 4);
        double a = q(i, m, 5), b = q(i, m, 6);
        if (m == 1) {
            const double p = q1 / 100;
            if (p == 0) continue;
            double dew = kAbsent;
            if (!(q4 < 1 || q4 > 100)) dew = std::min(0.0f, DewPointCalc(p, 0, static_cast<float>(q4), 0, "RH"));
            Rotate(a, b);
            iso_.p[i] = p, iso_.t[i] = 0, iso_.dew[i] = dew, iso_.u[i] = a, iso_.v[i] = b;
            iso_.h[i] = vb::CLng(q2);
            continue;
        }
        if (m == 2 || m == 3) {
            SpecialLevel& s = m == 2 ? maxWind_ : tropo_;
            const double p = q1 / 100;
            // 0 deg C and below count as missing here.
            const double t = q3 <= 0 ? kAbsent : q3;
            double dew = kAbsent;
            if (!(q4 < 1 || q4 > 100 || t <= 0)) dew = std::min(0.0f, DewPointCalc(p, t, static_cast<float>(q4), 0, "RH"));
            Rotate(a, b);
            s.p[i] = p, s.t[i] = t, s.dew[i] = dew, s.u[i] = a, s.v[i] = b, s.h[i] = vb::CLng(q2);
            continue;
        }
        if (m == 4 || (m == 0 && hybrid_)) continue;

        ++n_;
        const long n = n_;
        if (n == 1) {
            Snd.PRS(1) = static_cast<float>(q1 / 100);
            if (Snd.PRS(1) == 0) Snd.PRS(1) = static_cast<float>(q(i, m, 7) / 100);
            if (Snd.PRS(1) == 0) fallback_ = Grids.Grid5D(0, 0, 0, N_, 1).value();
        } else if (hybrid_) {
            Snd.PRS(n) = static_cast<float>(q1 / 100);
            if (Snd.PRS(n) == 0) {
                Words.ErrorMSG = kDataError;
                return false;
            }
        } else {
            Snd.PRS(n) = static_cast<float>(Grids.Grid5D(0, 0, 0, m, 1).value());
        }
        Snd.TMP(n) = static_cast<float>(vb::RoundAsFormatted(q3, 1));
        const double q8 = q(i, m, 8), q9 = q(i, m, 9);
        float dew = 0;
        if (q4 != 0) {
            dew = DewPointCalc(Snd.PRS(n), Snd.TMP(n), static_cast<float>(std::min(q4, 100.0)), 0, "RH");
        } else if (q8 != 0) {
            dew = static_cast<float>(q8);
        } else if (q9 != 0) {
            dew = DewPointCalc(Snd.PRS(n), Snd.TMP(n), static_cast<float>(q9), Snd.TMP(n) - 8, "SH");
        } else {
            dew = DewPointCalc(Snd.PRS(n), Snd.TMP(n), 0, 0, "RH");
        }
        Snd.DPT(n) = std::min(dew, Snd.TMP(n));
        Rotate(a, b);
        U_[static_cast<std::size_t>(n)] = a, V_[static_cast<std::size_t>(n)] = b;
        Snd.HGT(n) = vb::CLng(q2);
    }

    groundSum_ += Snd.ElevM * w;
    for (long k = 1; k <= n_; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        sums_.p[at] += w * Snd.PRS(k);
        sums_.t[at] += w * Snd.TMP(k);
        sums_.dew[at] += w * Snd.DPT(k);
        sums_.u[at] += w * U_[at];
        sums_.v[at] += w * V_[at];
        sums_.h[at] += w * Snd.HGT(k);
    }
    for (SpecialLevel* s : {&iso_, &maxWind_, &tropo_}) {
        s->p[0] += w * s->p[i], s->t[0] += w * s->t[i], s->dew[0] += w * s->dew[i];
        s->u[0] += w * s->u[i], s->v[0] += w * s->v[i], s->h[0] += w * s->h[i];
    }
    W_ += w;
    return true;
}

// Part C: the weighted means of the regular levels.
void GribProfile::Average() {
    LogCheck("WorldMap:Generator:400");
    for (long k = 1; k <= n_; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        Snd.PRS(k) = static_cast<float>(Tenth(sums_.p[at] / W_));
        Snd.TMP(k) = static_cast<float>(Tenth(sums_.t[at] / W_));
        Snd.DPT(k) = std::min(static_cast<float>(Tenth(sums_.dew[at] / W_)), Snd.TMP(k));
        AveragedWind(k, sums_.u[at], sums_.v[at], false);
        Snd.HGT(k) = vb::CLng(sums_.h[at] / W_);
        // Isobaric levels take the standard atmosphere's height until the hydrostatic heights.
        if (!hybrid_ && k > 1) Snd.HGT(k) = GPM(Snd.PRS(k), 0);
    }
}

// Part D: the ground height and a first level without a pressure.
void GribProfile::Ground() {
    if (hybrid_) {
        double lowest = 9999;
        for (long k = 1; k <= n_; ++k) lowest = std::min(lowest, Snd.HGT(k));
        Snd.ElevM = static_cast<float>(lowest);
    } else {
        Snd.ElevM = vb::CInt(groundSum_ / W_);
        if (n_ >= 1) Snd.HGT(1) = Snd.ElevM;
    }
    if (n_ >= 1) groundPressure_ = Snd.PRS(1);
    if (n_ < 1 || Snd.PRS(1) != 0) return;
    const auto standard = [] { return static_cast<float>(vb::CInt(StandardPressure(Snd.HGT(1), "METER"))); };
    if (groundData_ && groundHeight_) {
        Snd.PRS(1) = standard();
    } else {
        Snd.PRS(1) = fallback_ > 0 ? static_cast<float>(fallback_) : standard();
    }
}

// Part E: the freezing level, the maximum wind and the tropopause after the regular levels.
void GribProfile::Specials() {
    auto append = [&](const SpecialLevel& s, bool freezing) {
        const double p = Tenth(s.p[0] / W_);
        if (p == 0) return;
        if (freezing) {
            if (!(n_ >= 1 && Snd.TMP(1) > 0)) return;
            for (long k = 1; k <= n_; ++k)
                if (Snd.TMP(k) == 0) return;
        } else {
            for (long k = 1; k <= n_; ++k)
                if (Snd.PRS(k) == static_cast<float>(p)) return;
        }
        const long n = ++n_;
        Snd.PRS(n) = static_cast<float>(p);
        Snd.TMP(n) = freezing ? 0.0f : static_cast<float>(Tenth(s.t[0] / W_));
        Snd.DPT(n) = std::min(static_cast<float>(Tenth(s.dew[0] / W_)), Snd.TMP(n));
        AveragedWind(n, s.u[0], s.v[0], true);
        Snd.HGT(n) = vb::CLng(s.h[0] / W_);
    };
    append(iso_, true);
    append(maxWind_, false);
    append(tropo_, false);
}

void GribProfile::RemoveLevel(long k) {
    for (long m = k; m < n_; ++m) {
        Snd.PRS(m) = Snd.PRS(m + 1), Snd.TMP(m) = Snd.TMP(m + 1), Snd.DPT(m) = Snd.DPT(m + 1);
        Snd.HGT(m) = Snd.HGT(m + 1), Snd.DIR(m) = Snd.DIR(m + 1), Snd.SPD(m) = Snd.SPD(m + 1);
    }
    --n_;
}

// Part F: order, duplicate and underground levels, missing values, relative heights; false
// (Data Error) when fewer than two levels are left.
bool GribProfile::Clean() {
    SortByPressure(static_cast<int16_t>(n_), 1);
    LogCheck("WorldMap:Generator:800");
    auto cut = [&] {
        const long ub = std::max<long>(n_, 0);
        Snd.PRS.redimPreserve(ub), Snd.TMP.redimPreserve(ub), Snd.DPT.redimPreserve(ub);
        Snd.HGT.redimPreserve(ub), Snd.DIR.redimPreserve(ub), Snd.SPD.redimPreserve(ub);
        Snd.PresLvl = Snd.WindLvl = static_cast<int16_t>(n_);
    };
    for (bool again = true; again;) {
        again = false;
        for (long k = 1; k <= n_ - 1; ++k) {
            if (Snd.PRS(k) == Snd.PRS(k + 1)) {
                RemoveLevel(k);
                again = true;
                break;
            }
        }
    }
    cut();
    // An isobaric level at a higher pressure than the model's ground lies under it, whatever
    // the standard atmosphere's height of that pressure says (under low pressure the standard
    // height of 950 mb can stand above a ground of 943.9 mb): it goes, and the ground is the
    // first level.
    const bool underGround = !hybrid_ && surfacePressure_ && groundPressure_ > 0;
    for (bool again = true; again;) {
        again = false;
        for (long k = 1; k <= n_; ++k) {
            if (Snd.HGT(k) < Snd.ElevM || (underGround && Snd.PRS(k) > groundPressure_)) {
                RemoveLevel(k);
                cut();
                again = true;
                break;
            }
        }
    }
    for (long k = 1; k <= n_; ++k) {
        if (Snd.TMP(k) < -200 || std::isnan(Snd.TMP(k))) Snd.TMP(k) = Snd.DPT(k) = kMissing;
        if (Snd.DPT(k) < -200) Snd.DPT(k) = kMissing;
        if (Snd.TMP(k) - Snd.DPT(k) >= 80) Snd.DPT(k) = kMissing;
        if (Snd.DIR(k) == 360 && Snd.SPD(k) == 0) Snd.DIR(k) = static_cast<int16_t>(kMissing), Snd.SPD(k) = kMissing;
    }
    if (n_ >= 1) {
        const double base = Snd.HGT(1);
        for (long k = 1; k <= n_; ++k) Snd.HGT(k) -= base;
    }
    if (Snd.ElevM < 0 || std::isnan(Snd.ElevM)) Snd.ElevM = 0;
    if (Snd.PresLvl < 2) {
        if (GridMapWindow.GaugeCleared) GridMapWindow.GaugeCleared();
        DecoderNotice("Data only contains one level of data." + std::string(vb::CrLf2) + "Select another DTG data time.",
                      platform::style::OKOnly + platform::style::Information, "GRIB data limitation . . .");
        Words.ErrorMSG = kDataError;
        return false;
    }
    HydrostaticHeights(Snd.PresLvl);
    return true;
}

bool GribProfile::Build() {
    const auto& h = Grids.Grid5D;
    rotate_ = h(0, 0, 0, 0, 7).value() != 0;
    hybrid_ = h(1, 0, 0, 0, 7).value() != 0;
    N_ = static_cast<long>(h(0, 0, 0, 1, 0).value());
    sums_ = Sums(N_);
    for (long i = 1; i <= 4; ++i)
        if (!Point(i)) return false;
    if (W_ == 0) {
        // No finder gives four weightless points; a table emptied by someone else does.
        Words.ErrorMSG = kDataError;
        return false;
    }
    Average();
    Ground();
    Specials();
    return Clean();
}

// Part G: the location of the sounding and its information line.
void Location() {
    const GridMapState& v = GridMap;
    const double lat = v.CursorLat;
    double lon = v.CursorLon;
    if (lon > 180) lon -= 360;
    Snd.LatHem = lat >= 0 ? "N" : "S";
    Snd.LonHem = lon >= 0 ? "E" : "W";
    const std::string latText = vb::Format(std::fabs(lat), "#0.00");
    const std::string lonText = vb::Format(std::fabs(lon), "##0.00");
    Snd.LatDM = vb::Val(latText);
    Snd.LonDM = vb::Val(lonText);
    const std::string& dtg = GridRoad.SelectedDTGText;
    Snd.VELTINFO = latText + " " + Snd.LatHem + " " + lonText + " " + Snd.LonHem + " // DTG: " +
                   dtg.substr(0, dtg.size() >= 2 ? dtg.size() - 2 : 0);
    Snd.CSVLevelSource = 2;
}

// Part H: the text, its file, the program's current file, and the load.
bool EncodeWriteLoad() {
    GridMapState& v = GridMap;
    const bool grib = v.GridFileType == ".GRB";
    v.GeneratedText.clear();
    // A grid point is no station. The one record of an AWIPS file names its station number:
    // the sounding gets it back once loaded, but the text does not carry it, whose reader would
    // put the station list's place and elevation in place of the file's own.
    const std::string recordWmo = v.GridFileType == ".CDF" && NetCdf.RecNumFlag ? Snd.WMO_s : std::string();
    Snd.WMO_s.clear();
    Words.MSG.clear();
    EncodeCSV csv;
    std::string header, data;
    csv.EncodeCSVheader(header, GridRoad.SelectedDTGText, "", grib ? "VELT/CSV/GRIB" : "VELT/CSV/netCDF", "");
    Snd.CSVLevelSource = 2;
    csv.EncodeCSVdata(data, "", "");
    const std::string text = header + data;
    try {
        WriteWorkFile(kDecodedFile, text + "\r\n");
    } catch (const std::exception&) {
        // The file could not be written (an older one stays): nothing is handed on.
        Words.ErrorMSG = kDataError;
        return false;
    }
    v.GeneratedText = text;
    // The first sounding from a grid file: its folder and name are kept for a return to it.
    if (GridRoad.LastGridFile.empty()) {
        GridRoad.LastGridFolder = Paths.DriveD;
        GridRoad.LastGridFile = Paths.DataFileName;
        Paths.DriveD = Paths.DriveUser;
    }
    Snd.VELTNAME = kDecodedFile;
    Paths.DataFileName = Snd.VELTNAME;
    Paths.DriveFileName = Paths.DriveUser + kDecodedFile;
    if (XWin.FromGridMap || v.TimeSeriesDone) {
        Snd.WMO_s = recordWmo;
        return true;
    }
    // The sounding loaded now is the grid file's: its caption, Save As and the next open name it.
    Load.SourceKind = std::string(grib ? form::Grib : form::NetCdf);
    Load.SourceFileName = GridRoad.LastGridFile;
    Load.SourceDrive = GridRoad.LastGridFolder;
    LogCheck("WorldMap:Generator:900");
    Snd.DataForm_s = std::string(grib ? form::Grib : form::NetCdf);
    Words.LoadType_s.clear();
    LoadData();
    if (Snd.VELTNAME == kDecodedFile) Snd.WMO_s = recordWmo;
    LogCheck("WorldMap:Generator:999");
    return true;
}

}  // namespace

void Generator() {
    WHATSUB("Generator");
    LogCheck("WorldMap:Generator:100");
    GridMapState& v = GridMap;
    if (Words.MSG == "CDF") v.GridFileType = ".CDF";
    if (v.GridFileType != ".CDF") {
        GribProfile profile;
        if (!profile.Build()) return;
        Location();
    }
    EncodeWriteLoad();
}

}  // namespace velt::gridmap
