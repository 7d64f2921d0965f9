#pragma once
// Set-up of the hodograph tests: the diagram tests' clean state plus the hodograph's own, and
// the Norman sounding of 2011-05-22 12Z (the University of Wyoming's listing in the shared test
// data) saved as a RAW file in the scratch folder and opened from there, then analysed.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/HodoGeometry.h"
#include "analysis/VeltCalc.h"
#include "analysis/WindLayers.h"
#include "analysis/tests/WyomingListing.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/HelicityContours.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt::test {

// A small sounding: pressure levels every 100 mb from 1000 mb and the winds given (metres above
// ground, degrees, knots) at a station at sea level.
inline void SmallWinds(const std::vector<std::vector<double>>& winds) {
    Snd.PresLvl = 9;
    Snd.PRS.redim(9);
    Snd.TMP.redim(9);
    Snd.DPT.redim(9);
    for (long i = 1; i <= 9; ++i) {
        Snd.PRS(i) = static_cast<float>(1100 - 100 * i);
        Snd.TMP(i) = static_cast<float>(20 - 8 * i);
        Snd.DPT(i) = static_cast<float>(10 - 8 * i);
    }
    Snd.WindLvl = static_cast<int16_t>(winds.size());
    Snd.HGT.redim(Snd.WindLvl);
    Snd.DIR.redim(Snd.WindLvl);
    Snd.SPD.redim(Snd.WindLvl);
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        Snd.HGT(i) = winds[static_cast<std::size_t>(i - 1)][0];
        Snd.DIR(i) = static_cast<int16_t>(winds[static_cast<std::size_t>(i - 1)][1]);
        Snd.SPD(i) = static_cast<float>(winds[static_cast<std::size_t>(i - 1)][2]);
    }
    Snd.VELTNAME = "SMALL.RAW";
}

class HodographTest : public DiagramTest {
protected:
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};

    void SetUp() override {
        DiagramTest::SetUp();
        ResetHodograph();
    }
    void TearDown() override {
        ResetHodograph();
        DiagramTest::TearDown();
    }
    static void ResetHodograph() {
        HodoView = {};
        HodoWork = {};
        HodoGeo = {};
        HelicityContour = {};
        HodoFront = {};
        FrontAnalysis = {};
        FrontLayers = {};
        Hodo = {};
        Snd = {};
        Cfg = {};
        Pgm = {};
    }

    // The Norman sounding as a RAW file, loaded and analysed; false when the shared sample is
    // missing (the caller skips).
    bool LoadOun() {
        const std::string path = RealSample("wyoming/OUN_2011052212.txt");
        if (path.empty()) return false;
        const std::vector<Row> rows = ReadListing(path);
        double station = std::nan("");
        std::vector<Row> p, w;
        for (const Row& r : rows) {
            if (std::isnan(r.temp)) continue;
            if (std::isnan(station)) station = r.hght;
            p.push_back(r);
            if (!std::isnan(r.drct)) w.push_back(r);
        }
        Snd = {};
        Snd.PresLvl = static_cast<int16_t>(p.size());
        Snd.PRS.redim(Snd.PresLvl);
        Snd.TMP.redim(Snd.PresLvl);
        Snd.DPT.redim(Snd.PresLvl);
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            const Row& r = p[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = static_cast<float>(r.pres);
            Snd.TMP(i) = static_cast<float>(r.temp);
            Snd.DPT(i) = std::isnan(r.dwpt) ? 999.9f : static_cast<float>(r.dwpt);
        }
        Snd.WindLvl = Snd.WindLvlBase = static_cast<int16_t>(w.size());
        Snd.HGT.redim(Snd.WindLvl);
        Snd.DIR.redim(Snd.WindLvl);
        Snd.SPD.redim(Snd.WindLvl);
        for (long i = 1; i <= Snd.WindLvl; ++i) {
            const Row& r = w[static_cast<std::size_t>(i - 1)];
            Snd.HGT(i) = r.hght - station;
            Snd.DIR(i) = static_cast<int16_t>(r.drct == 0 ? 360 : r.drct);
            Snd.SPD(i) = static_cast<float>(r.sknt);
        }
        Snd.ElevM = static_cast<float>(station);
        Snd.ElevF = static_cast<float>(vb::RoundEven(station / 0.3048));
        Snd.LatDM = 35.18;
        Snd.LonDM = 97.44;
        Snd.LatHem = "N";
        Snd.LonHem = "W";
        Snd.VELTINFO = "72357 OUN Norman 12Z 22 May 2011";
        const std::string file = scratch.path() + "/OUN.RAW";
        SaveRAW(file, 0, 0, 0, 0, 0);
        Snd = {};
        Paths.DriveFileName = file;
        LoadRAW("");
        Snd.VELTNAME = "OUN.RAW";
        Paths.DataFileName = "OUN.RAW";
        VeltCalc(0);
        EXPECT_NE(Words.MSG, "QC-ERROR") << Words.StoredError;
        Words.MSG.clear();
        return Snd.WindLvl > 20;
    }

    // The main window's Hodograph view of the loaded sounding on the recording screen.
    void HodographView() {
        Display.HodoView = -1;
        HodoView.HodoDisplay = -1;
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = Snd.WindLvl;
        HodoRedraw();
    }

    // The 17 numbers of HodoData.Dat.
    std::vector<double> HodoDataFields() const {
        std::ifstream in(Paths.DriveUser + "HodoData.Dat");
        std::string line;
        std::getline(in, line);
        std::vector<double> out;
        std::stringstream s(line);
        for (std::string item; std::getline(s, item, ',');) out.push_back(std::stod(item));
        return out;
    }
};

}  // namespace velt::test
