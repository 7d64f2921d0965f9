// A reader's box after a load that goes on (a surface wind it made, a level it skipped, a second
// sounding it left out, an elevation it could not ask for) is a notice, not a refusal: the real
// program opened on such a file shows the box and draws the sounding; a batch line over it
// draws and writes the sounding's picture, ends with status 0 and prints the notice once.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/support/ProgramRun.h"
#include "core/tests/support/TestSupport.h"

namespace {

using velt::test::FilesIn;
using velt::test::Has;

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

std::string FixtureText(const std::string& name) { return velt::test::ReadAll(velt::test::Fixture("radiosonde/" + name)); }

// A Vaisala EDT listing of five levels and, after them, the title of a second sounding.
std::string EdtTwoSoundings() {
    std::string text = FixtureText("edt_five_levels_three_winds.txt");
    const std::size_t second = text.find("Information about map");
    return text + text.substr(second, text.find('\n', second) - second + 1);
}

// A forecast text whose third level does not rise above the second (layout of the model
// soundings: pressure, height, temperature, dew point, direction, speed in m/s).
std::string ForecastWithAFlatLevel() {
    auto row = [](double p, double h, double t, double td, double dir, double spd) {
        char b[80];
        std::snprintf(b, sizeof b, "%8.1f%8.1f%7.1f%7.1f%8.1f%7.1f", p, h, t, td, dir, spd);
        return std::string(b);
    };
    return Lines({"Sounding for location: KDEN", " model: NAM", " elevation: 123 m",
                  " YR: 11 MON: 6 DAY: 14 HOUR:  6 LAT.:  39.87  LON.: -104.67",
                  " PRESS HGT(MSL) TEMP  DEW PT  WND DIR  WND SPD", " HPA       M      C      C      DEG      M/S",
                  " E = Estimated Surface Height", " --------------------------------------------",
                  row(1000, 130, 20, 15, 180, 5), row(950, 600, 16, 10, 190, 10), row(900, 600, 14, 10, 200, 3),
                  row(850, 1500, 10, 5, 250, 8), row(700, 3100, 0, -10, 260, 12), row(500, 5800, -15, -30, 270, 20), ""});
}

// A virtual sounding whose second row lies below the first (height, temperature, humidity,
// speed, direction, pressure).
std::string VirtualWithALowLevel() {
    auto row = [](double h, double t, double rh, double spd, double dir, double p) {
        char b[80];
        std::snprintf(b, sizeof b, "%7.1f %7.1f %6.1f %6.1f %6.1f %7.1f", h, t, rh, spd, dir, p);
        return std::string(b);
    };
    return Lines({"2024-03-15_12Z i,j=  10  20 lat,long= 40.020,-105.250 ", "SFALT, SFPRS,", " 1650  830.0",
                  "   HGT    TEMP     RH    SPD    DIR    PRES", row(10, 20, 50, 5, 180, 830), row(0, 19, 50, 5, 180, 829),
                  row(500, 15, 60, 10, 200, 780), row(1500, 5, 50, 7, 270, 700), row(4200, -12, 40, 15, 280, 500), ""});
}

const std::string kSurfaceWind =
    "Since this sounding does not have a Wind value at the first data level, VELT generated a wind value for the "
    "'surface' level from the first wind found.";

class ReaderNoticeRunsTest : public velt::test::ProgramRunTest {};

TEST_F(ReaderNoticeRunsTest, TheSoundingLoadsTheBoxIsShownAndTheBatchLineWritesItsPicture) {
    const struct {
        std::string file, text, title, box;
        std::string opened;  // the start of what the open shows under the title
    } cases[] = {
        {"class.txt", FixtureText("class.txt"), "No 'surface' wind", kSurfaceWind, kSurfaceWind},
        {"task.txt", FixtureText("task.txt"), "No 'surface' wind", kSurfaceWind, kSurfaceWind},
        {"edt.txt", EdtTwoSoundings(), "EDT Decoder Restriction", "File contains more than one sounding.",
         "File contains more than one sounding."},
        {"fcst.txt", ForecastWithAFlatLevel(), "Height problem . . .",
         "Level # 3 is vertically inconsistent and will be skipped.", "Level # 3 is vertically inconsistent"},
        {"virtual.txt", VirtualWithALowLevel(), "Height problem . . .",
         "Level # 2 is vertically inconsistent and will be skipped.", "Level # 2 is vertically inconsistent"},
        // Nobody can be asked for the elevation a high-density file lacks: 0 is taken and said;
        // the open asks for it.
        {"hd.txt", FixtureText("hd.txt"), "Enter station elevation",
         "hd.txt:  the HD file holds no station elevation; 0 meters was taken, since nobody could be asked.", "meters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        for (const std::string& f : FilesIn(data())) std::remove((data() + f).c_str());
        for (const std::string& f : FilesIn(pictures())) std::remove((pictures() + f).c_str());
        std::ofstream(data(c.file), std::ios::binary) << c.text;

        const velt::test::ProgramRun batch = Velt({QString::fromStdString(data(c.file) + ",SOUNDING/F")});
        EXPECT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        const std::vector<std::string> pictures = FilesIn(this->pictures());
        EXPECT_EQ(pictures.size(), 1u) << batch.out << batch.err;
        if (!pictures.empty()) {
            EXPECT_TRUE(Has(batch.out, "the run wrote " + this->pictures() + pictures[0])) << batch.out;
        }
        const std::string notice = "velt: notice: " + c.title + " " + c.box;
        const std::size_t at = batch.err.find(notice);
        EXPECT_NE(at, std::string::npos) << batch.err;
        if (at != std::string::npos) {
            EXPECT_EQ(batch.err.find(notice, at + 1), std::string::npos) << "said once: " << batch.err;
        }
        EXPECT_FALSE(Has(batch.err, "no sounding was loaded")) << batch.err;
        EXPECT_FALSE(Has(batch.err, "No outputs were made")) << batch.err;

        // Opened where nobody answers: the box is shown (printed) and the sounding drawn.
        const velt::test::ProgramRun open = Velt({QString::fromStdString(data(c.file))});
        EXPECT_EQ(open.exitCode, 0) << open.out << open.err;
        EXPECT_TRUE(Has(open.out + open.err, "velt: " + c.title + "\n" + c.opened)) << open.out << open.err;
        EXPECT_TRUE(Has(open.out, "its diagram was written to")) << open.out << open.err;
    }
}

}  // namespace
