// Soundings whose dew points stop part way up keep their temperatures to the top, and so keep
// heights the file's own: each file below, opened as the program opens it, with its dew points cut
// above 600 hPa, against the heights the file gives (or, for the coded message, against the same
// message with its dew points in place).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "analysis/tests/RealSoundings.h"
#include "app/startup/SupportFiles.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

constexpr double kCut = 600;  // hPa: no dew point above this pressure

struct Height {
    double p;  // hPa
    double z;  // metres above mean sea level
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// ---- The University of Wyoming listing: seven-character columns PRES HGHT TEMP DWPT RELH MIXR ...

bool WyomingData(const std::string& l, int rules) { return rules >= 2 && l.size() >= 14 && !Blank(l.substr(0, 7)); }

// The listing with DWPT, RELH and MIXR left blank above the cut, as a listing shows a sonde
// whose humidity stopped.
std::string WyomingCut(const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    int rules = 0;
    for (std::string& l : lines) {
        if (l.rfind("-----", 0) == 0) ++rules;
        else if (WyomingData(l, rules) && std::stod(l.substr(0, 7)) < kCut && l.size() >= 42)
            l.replace(21, 21, std::string(21, ' '));
    }
    return Joined(lines);
}

std::vector<Height> WyomingHeights(const std::string& text) {
    std::vector<Height> h;
    int rules = 0;
    for (const std::string& l : Lines(text)) {
        if (l.rfind("-----", 0) == 0) ++rules;
        // A level with a temperature: the listing's rows below the ground give a height only.
        else if (WyomingData(l, rules) && l.size() >= 21 && !Blank(l.substr(14, 7)))
            h.push_back({std::stod(l.substr(0, 7)), std::stod(l.substr(7, 7))});
    }
    return h;
}

// ---- IGRA version 2: pressure in Pa in columns 10-15, height 17-21, temperature 23-27, relative
// humidity 29-33, dew point depression 35-39; -9999 not given. The file's first sounding only.

std::string IgraFirstSounding(const std::string& text) {
    std::vector<std::string> out;
    int soundings = 0;
    for (const std::string& l : Lines(text)) {
        if (l.rfind("#", 0) == 0 && ++soundings > 1) break;
        out.push_back(l);
    }
    return Joined(out);
}

std::string IgraCut(const std::string& text) {
    std::vector<std::string> lines = Lines(IgraFirstSounding(text));
    for (std::string& l : lines) {
        if (l.rfind("#", 0) == 0 || l.size() < 39 || std::stod(l.substr(9, 6)) >= kCut * 100) continue;
        l.replace(28, 5, "-9999");
        l.replace(34, 5, "-9999");
    }
    return Joined(lines);
}

std::vector<Height> IgraHeights(const std::string& text) {
    std::vector<Height> h;
    for (const std::string& l : Lines(IgraFirstSounding(text))) {
        if (l.rfind("#", 0) == 0 || l.size() < 27) continue;
        const double z = std::stod(l.substr(16, 5)), t = std::stod(l.substr(22, 5));
        if (z != -9999 && t != -9999) h.push_back({std::stod(l.substr(9, 6)) / 100, z});
    }
    return h;
}

// ---- A coded TEMP of Norman (72357, 357 m in the station list), 22 May 2011 12Z, parts A and B,
// written from the listing's values: temperatures in tenths with the sign in the tenth's parity,
// dew point depressions DD (tenths to 5.0, whole degrees + 50 from 6), winds in knots.

struct CodedLevel {
    const char* head;  // the pressure group (part A: the surface code and height; part B: nnPPP)
    double t, td;      // deg C; td NAN where the message gives none
    const char* wind = nullptr;  // part A's wind group; none in part B
};

std::string TTTDD(double t, double td, bool cut) {
    char g[8];
    std::snprintf(g, sizeof g, "%03d", static_cast<int>(std::lround(std::fabs(t) * 10)));
    std::string s = g;
    const double dd = t - td;
    if (cut || std::isnan(td)) return s + "//";
    std::snprintf(g, sizeof g, "%02d", dd <= 5 ? static_cast<int>(std::lround(dd * 10)) : static_cast<int>(std::lround(dd)) + 50);
    return s + g;
}

double PressureOf(const std::string& head, bool partA) {
    const int v = std::stoi(std::string(head).substr(2, 3));
    if (!partA || std::string(head).rfind("99", 0) == 0) return v < 100 ? v + 1000 : v;
    static const struct {
        const char* code;
        double p;
    } kSurfaces[] = {{"00", 1000}, {"92", 925}, {"85", 850}, {"70", 700}, {"50", 500}, {"40", 400},
                     {"30", 300},  {"25", 250}, {"20", 200}, {"15", 150}, {"10", 100}};
    for (const auto& s : kSurfaces)
        if (std::string(head).rfind(s.code, 0) == 0) return s.p;
    return 0;
}

std::string NormanTemp(bool cut) {
    const CodedLevel partA[] = {
        {"99966", 22.2, 21.0, "18007"}, {"92720", 20.4, 20.4, "20033"}, {"85454", 22.0, 6.0, "21037"},
        {"70096", 7.6, -9.4, "24530"},  {"50577", -11.1, -29.1, "26048"}, {"40743", -24.9, -37.9, "25538"},
        {"30945", -43.5, -52.5, "23024"}, {"25065", -52.1, -62.1, "25541"}, {"20208", -56.5, -66.5, "26563"},
        {"15389", -59.5, -69.5, "26051"}, {"10641", -64.3, -74.3, "20020"}};
    const CodedLevel partB[] = {
        {"00966", 22.2, 21.0}, {"11953", 21.4, 20.7}, {"22896", 18.8, 18.8}, {"33890", 20.0, 20.0},
        {"44886", 22.2, 19.0}, {"55873", 23.2, 13.2}, {"66846", 21.8, 3.8},  {"77802", 18.2, -3.8},
        {"88785", 16.6, -4.7}, {"99653", 2.4, -10.9}, {"11639", 0.6, -11.4}, {"22606", -2.9, -12.9},
        {"33584", -4.5, -14.5}, {"44577", -3.7, -24.7}, {"55571", -3.3, -36.3}, {"66561", -3.9, -31.9},
        {"77539", -6.3, -27.3}, {"88453", -17.1, -34.1}, {"99443", -18.3, -32.3}, {"11389", -26.7, -39.3},
        {"22327", -37.9, -48.1}, {"33286", -46.3, -55.3}, {"44220", -54.1, -64.1}, {"55210", -55.9, -65.9},
        {"66190", -56.5, -66.5}, {"77181", -57.9, -67.9}, {"88173", -56.9, -66.9}, {"99159", -59.3, -69.3},
        {"11155", -58.9, -68.9}, {"22146", -58.7, -68.7}, {"33142", -57.9, -67.9}, {"44140", -56.7, -66.7},
        {"55137", -56.5, -66.5}, {"66127", -59.7, -69.7}, {"77126", -60.1, -70.1}, {"88111", -62.9, -72.9},
        {"99109", -64.3, -73.3}, {"11104", -63.3, -73.3}, {"22100", -64.3, -74.3}};
    std::string a = "TTAA 72121 72357";
    for (const CodedLevel& l : partA) {
        a += std::string(" ") + l.head + " " + TTTDD(l.t, l.td, cut && PressureOf(l.head, true) < kCut) + " " + l.wind;
        if (std::string(l.head) == "99966") a += " 00036 ///// /////";  // 1000 hPa below the ground
    }
    a += " 88999 77999=";
    std::string b = "TTBB 72120 72357";
    for (const CodedLevel& l : partB)
        b += std::string(" ") + l.head + " " + TTTDD(l.t, l.td, cut && PressureOf(l.head, false) < kCut);
    b += "=";
    return "USUS01 KOUN 221200\r\n" + a + "\r\n" + b + "\r\n";
}

class DryLevelHeights : public ::testing::Test {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::QtServices services;
    platform::ScopedServices scopedServices{services};
    test::TempDir user;

    void SetUp() override { TearDown(); }
    void TearDown() override {
        Index = {};
        Engine = {};
        Words = {};
        Paths = {};
        Snd = {};
        Analysis = {};
    }

    // The pressure levels' heights (metres above sea level) of the text opened as a file of that
    // name; empty when it does not open.
    std::vector<Height> Opened(const std::string& name, const std::string& text) {
        const std::string path = user.path() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        if (!test::OpenRealSounding(path, std::string(VELT_SOURCE_DIR) + "/share/", user.path() + "/")) return {};
        VeltCalc(0);
        std::vector<Height> h;
        for (long i = 1; i <= Snd.PresLvl; ++i) h.push_back({Snd.PRS(i), Analysis.LvlHgt(i) * 0.3048});
        return h;
    }
};

TEST_F(DryLevelHeights, EveryHeightStaysWithTheFilesAboveTheLastDewPoint) {
    VELT_REQUIRE_SAMPLE(wyoming, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const struct {
        const char* name;
        std::function<std::string()> cut;
        std::function<std::vector<Height>()> reference;
        double within;  // metres
    } cases[] = {
        // The listing's own heights with every dew point in place stand up to 21 m from the
        // program's hypsometric ones (327.3 hPa, a level the listing puts at 29,000 ft).
        {"OUN.txt", [&] { return WyomingCut(test::ReadAll(wyoming)); },
         [&] { return WyomingHeights(test::ReadAll(wyoming)); }, 25},
        {"AUM00011035.txt", [&] { return IgraCut(test::ReadAll(igra)); },
         [&] { return IgraHeights(test::ReadAll(igra)); }, 20},
        {"norman.txt", [] { return NormanTemp(true); }, [this] { return Opened("norman-full.txt", NormanTemp(false)); },
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Height> reference = c.reference();
        const std::vector<Height> shown = Opened(c.name, c.cut());
        ASSERT_FALSE(shown.empty()) << ::testing::PrintToString(prompts.messages());
        long dry = 0, compared = 0;
        for (long i = 1; i <= Snd.PresLvl; ++i) dry += Snd.DPT(i) == 999.9f;
        EXPECT_GT(dry, 10) << "the dew points above " << kCut << " hPa are cut";
        for (const Height& r : reference) {
            for (const Height& s : shown) {
                if (std::fabs(s.p - r.p) > 0.05) continue;
                ++compared;
                EXPECT_NEAR(s.z, r.z, c.within) << r.p << " hPa";
                break;
            }
        }
        EXPECT_GT(compared, 10);
    }
}

}  // namespace
}  // namespace velt
