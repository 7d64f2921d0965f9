/*
 * Builds one report line by letting each group procedure append its text to Analysis.MetarText in
 * the order StartMetar sets. A group with nothing to say is left out together with its blank.
 * Apart from the altimeter setting, which is calculated on the spot, the procedures only translate
 * figures already there, the transport wind, precipitation type and fog table among them, so those
 * analyses have to run first.
 */
#include "analysis/MetarCode.h"

#include <cmath>
#include <string>

#include "analysis/BatteryNeighbours.h"
#include "analysis/Qnh.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr float kMissingDew = 999.9f;

void Append(const std::string& group) {
    if (!group.empty()) Analysis.MetarText += " " + group;
}

// A whole number of two digits, or three from 100 up.
std::string Digits(double v) { return vb::Format(v, v < 100 ? "00" : "000"); }

// The sign is taken before rounding, so -0.4 gives M00 and 0.4 gives 00.
std::string Temp(double t) { return (t < 0 ? "M" : "") + vb::Format(std::abs(t), "00"); }

}  // namespace

void StartMetar() {
    WHATSUB("StartMetar");
    TraceCall("StartMetar");
    if (Snd.PresLvl < 2 || Modes.OverlayMode != 0 || Modes.CompareMode != 0) return;
    Analysis.MetarText = "METAR";
    MetarHeader();
    Analysis.MetarText += " AUTO";
    MetarWind();
    MetarWx();
    MetarFog();
    MetarClouds();
    MetarTemps();
    MetarQNH();
}

void MetarHeader() {
    WHATSUB("MetarHeader");
    if (!Snd.StationID.empty() && Snd.StationID != "----") Append(Snd.StationID);
    std::string dtg;
    if (Snd.DataForm_s != "CODED" && !Snd.SoundingDTG2.empty()) {
        // Day, hour and minute of "yyyy-mm-dd hh:mm:ss"; a shorter text has no such fields.
        if (Snd.SoundingDTG2.size() >= 19) {
            // Counting from the right end skips whatever precedes the date; day 14 at 12:30 gives
            // 141230.
            const std::string t = vb::Right(Snd.SoundingDTG2, 19);
            dtg = vb::Mid(t, 9, 2) + vb::Mid(t, 12, 2) + vb::Mid(t, 15, 2);
        }
    } else if (Snd.DataForm_s == "CODED" && Snd.SndDay > 0) {
        dtg = vb::Format(Snd.SndDay, "00") + vb::Format(Snd.SndHour, "00") + "00";
    }
    if (!dtg.empty()) Append(dtg + "Z");
}

void MetarWind() {
    WHATSUB("MetarWind");
    if (Snd.WindLvl <= 0) return;
    const double dir = Snd.DIR(1), spd = Snd.SPD(1);
    // Rounded to tens of degrees: 274 gives 270, and 358 gives 360, which is written 000.
    std::string d = vb::Format(vb::RoundEven(dir / 10) * 10, "000");
    if (d == "360") d = "000";
    // Below 6 knots the direction is dropped, and with it the gust group.
    if (spd < 6) d = "VRB";
    std::string group;
    if (spd == 0) {
        group = "00000";
    } else {
        group = d + Digits(spd);
        const double gust = Analysis.TransportSpdM;
        // The mixed-layer mean wind serves as the gust: 10 knots at the surface and a mean of 18
        // give G18. A missing mean (-999) fails the comparison.
        if (d != "VRB" && spd + 5 < gust) group += "G" + Digits(gust);
    }
    Append(group + "KT");
}

void MetarWx() {
    WHATSUB("MetarWx");
    auto& a = Analysis;
    a.MetarWxText.clear();
    std::string& text = a.PrecipTypeText;
    if (text.empty()) return;
    bool lightSnow = false;
    if (text.rfind("--", 0) == 0) {
        const auto blank = text.rfind(' ');
        // The dash is sought back from the last blank, so the tail keeps the words after it:
        // "----RA SN" gives "RA SN", then "DZ SN".
        const auto dash = blank == std::string::npos ? text.rfind('-') : text.rfind('-', blank);
        std::string tail = text.substr(dash + 1);
        if (const auto ra = tail.find("RA"); ra != std::string::npos) {
            tail.replace(ra, 2, "DZ");
        } else if (const auto sn = tail.find("SN"); sn != std::string::npos) {
            tail.replace(sn, 2, "SZ");
        } else {
            return;  // very light ice pellets alone: no weather group
        }
        lightSnow = tail == "SZ";
        text = tail;
    }
    a.MetarWxText = text;
    Append(lightSnow ? "-SN" : text);
}

void MetarFog() {
    auto& a = Analysis;
    a.MetarFogText.clear();
    const auto& t = a.FogLayerTable;
    if (!t.allocated() || t(0, 0) <= 0) return;
    // The first fog layer alone decides the group.
    a.MetarFogText = t(1, 3) == 3 ? "FG" : "FZFG";
    Append(a.MetarFogText);
}

void MetarClouds() {
    WHATSUB("MetarClouds");
    int few = 0, sct = 0, bkn = 0;
    std::string groups;
    auto add = [&groups](const std::string& amount, long base) {
        // Hundreds of feet, stepped up even from an exact multiple: 5,200 ft gives 055 and 5,500
        // ft gives 060, while 5,000 ft stays 050.
        double b = static_cast<double>(base) / 100;
        // The next multiple of 5 (up to 10,000 ft) or of 10 above, not the nearest one.
        if (b > 100)
            b = std::floor(vb::RoundEven(b + 10) / 10) * 10;
        else if (b > 50)
            b = std::floor(vb::RoundEven(b + 5) / 5) * 5;
        groups += (groups.empty() ? "" : " ") + amount + vb::Format(b, "000");
    };
    for (long k = 1; k <= Snd.CloudCount; ++k) {
        const std::string& amount = Snd.CloudAmount(k);
        // FEW counts only as the first group, SCT once and not after a BKN, BKN twice, and an OVC
        // ends the list: FEW, SCT, SCT, BKN lose the second SCT.
        if (amount == "FEW" && few + sct + bkn == 0) {
            add(amount, Snd.CloudBase(k));
            ++few;
        } else if (amount == "SCT" && sct + bkn == 0) {
            add(amount, Snd.CloudBase(k));
            ++sct;
        } else if (amount == "BKN" && bkn < 2) {
            add(amount, Snd.CloudBase(k));
            ++bkn;
        } else if (amount == "OVC") {
            add(amount, Snd.CloudBase(k));
            break;
        }
    }
    Append(groups.empty() ? "SKC" : groups);
}

void MetarTemps() {
    WHATSUB("MetarTemps");
    std::string group = Temp(Snd.TMP(1)) + "/";
    // A missing dew point leaves the slash at the end, as in 15/.
    if (Snd.DPT(1) != kMissingDew) group += Temp(Snd.DPT(1));
    Append(group);
}

void MetarQNH() {
    WHATSUB("MetarQNH");
    // Inches are written in hundredths, 29.92 as A2992; with any other unit setting a value of
    // 1013.2 gives Q1013.
    const QnhResult q = QNHcalc();
    if (Pgm.QNH_s == "in Hg")
        Append("A" + vb::Format(vb::RoundEven(q.QNHvalue * 100.0), "0000"));
    else
        Append("Q" + vb::Format(vb::RoundEven(q.QNHvalue), "0000"));
}

}  // namespace velt
