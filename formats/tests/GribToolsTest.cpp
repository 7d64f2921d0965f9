// The real model file and an edition-1 copy of its isobaric fields, made here with the GRIB
// tools (grib_copy, grib_set), read by the scan and generation runs and compared point by point
// with what grib_get_data prints: the positions of every grid point and, at four points in the
// middle of the grid, every isobaric height, temperature, humidity and wind. The runs' progress
// labels and percentages are followed on a panel of our own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "formats/GribDriver.h"
#include "formats/GribState.h"
#include "formats/GridArrays.h"
#include "formats/tests/GribFixtures.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/ProgressPanel.h"

namespace velt::grib {
namespace {

// stdout of a command, "" when it cannot run.
std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
    return out;
}

struct Point {
    double lat, lon, value;
};
// One isobaric field of the sounding (t, u, v, gh, r) as grib_get_data prints it, its points in the file's order.
struct Field {
    std::string shortName;
    int level = 0;
    std::vector<Point> points;
};

std::vector<Field> IsobaricFields(const std::string& file) {
    std::istringstream in(Output("grib_get_data -p shortName,level -w shortName=t/u/v/gh/r,typeOfLevel=isobaricInhPa '" + file + "' 2>&1"));
    std::vector<Field> fields;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Latitude", 0) == 0) {
            fields.emplace_back();
            continue;
        }
        std::istringstream row(line);
        Point p;
        Field f;
        if (fields.empty() || !(row >> p.lat >> p.lon >> p.value >> f.shortName >> f.level)) {
            ADD_FAILURE() << "grib_get_data: " << line;
            return {};
        }
        fields.back().shortName = f.shortName;
        fields.back().level = f.level;
        fields.back().points.push_back(p);
    }
    return fields;
}

// The information line of the progress panel, caption by caption.
class Labels : public ProgressListener {
public:
    void ShowPanel(const std::string&) override {}
    void SetInfoText(const std::string& text) override { shown.push_back(text); }
    void SetTypeText(const std::string&) override {}
    void SetProgressText(const std::string&) override {}
    void RefreshPanel() override {}
    void ShowLockText(const std::string&) override {}
    void PlaceTypePanel() override {}
    void HidePanel() override {}
    void SetForeColor(int) override {}
    void ShowFlood(int, double) override {}
    std::vector<std::string> shown;
};

class GribTools : public test::GribTest {
protected:
    void SetUp() override {
        GribTest::SetUp();
        Flood = {};
        GridRoad = {};
        Progress.ProgressForm = &labels;
    }
    void TearDown() override {
        Progress.ProgressForm = nullptr;
        Flood = {};
        GridRoad = {};
        GribTest::TearDown();
    }
    // The isobaric t, u, v, gh and r fields of the model file rewritten as edition 1.
    std::string EditionOneCopy(const std::string& model) {
        const std::string two = dir.file("iso.grb2"), one = dir.file("iso.grb1");
        Output("grib_copy -w shortName=t/u/v/gh/r,typeOfLevel=isobaricInhPa '" + model + "' '" + two + "'");
        Output("grib_set -s edition=1 '" + two + "' '" + one + "'");
        return one;
    }
    Labels labels;
};

const int kPicks[4][2] = {{47, 33}, {48, 33}, {47, 34}, {48, 34}};

// The quantity cell of a field and its value as the reader stores it.
struct Quantity {
    int code;
    double (*stored)(double);
};
const std::map<std::string, Quantity> kQuantities = {
    {"gh", {2, [](double v) { return v; }}},
    {"t", {3, [](double v) { return v - 273.15; }}},
    {"r", {4, [](double v) { return v; }}},
    {"u", {5, [](double v) { return -v; }}},
    {"v", {6, [](double v) { return -v; }}},
};

TEST_F(GribTools, BothEditionsMatchTheToolsPointByPoint) {
    VELT_REQUIRE_SAMPLE(model, "grib/eta_2004120812_f24.grb");
    struct Case {
        const char* what;
        std::string file;
        int edition, map, signature, messages;
        std::vector<std::string> firstLabels;  // the information line before any field label
        long fieldLabels;                      // "Scanning field #" labels
        double scanPercent;                    // the bar at the end of the scan run
    };
    const Case cases[] = {
        {"edition 2", model, 2, 30, 14595, 154, {"Finding number of DTG data fields", "Creating grid matrix"}, 0, 0},
        {"edition-1 copy", EditionOneCopy(model), 1, 211, 14776, 95,
         {"Finding number of DTG data fields", "Creating grid matrix"}, 95, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Field> fields = IsobaricFields(c.file);
        ASSERT_EQ(fields.size(), 95u) << "grib_get_data (libeccodes-tools) on " << c.file;
        prompts.clear();
        labels.shown.clear();
        Flood = {};
        Paths.DriveFileName = c.file;
        Paths.DataFileName = "model.grb";
        Snd.VELTNAME.clear();
        Words.MSG.clear();
        GRIDdecoder();
        EXPECT_TRUE(prompts.asked().empty());
        ASSERT_EQ(Grib.GRIBstatus_s, "");
        EXPECT_EQ(Grib.GRIBedition, c.edition);
        EXPECT_EQ(Grib.GRIBcount, c.messages);
        EXPECT_EQ(Grids.Grid5D(0, 0, 1, 0, 0).value(), c.map);
        EXPECT_EQ(Grids.Grid5D(0, 0, 0, 0, 0).value(), c.signature);
        ASSERT_EQ(Grids.DTGlist.ubound(), 1);
        EXPECT_EQ(Grids.DTGlist(1), "2004-12-09 12:00:00 Z");

        // Progress: the labels in their order, the main window's bar a flood bar.
        ASSERT_GE(labels.shown.size(), c.firstLabels.size());
        EXPECT_EQ(std::vector<std::string>(labels.shown.begin(), labels.shown.begin() + 2), c.firstLabels);
        EXPECT_EQ(static_cast<long>(labels.shown.size()) - 2, c.fieldLabels);
        if (c.fieldLabels > 0) {
            EXPECT_EQ(labels.shown[2], "Scanning field # 1:  2004-12-09 12:00:00 Z - Geopotential height Gpm - hPa Level: 100");
        }
        EXPECT_EQ(FrontFloodBar().FloodType, 1);
        EXPECT_EQ(FrontFloodBar().FloodPercent, c.scanPercent);

        // Every grid point where the tools put it (they print three decimals).
        const std::vector<Point>& where = fields.front().points;
        ASSERT_EQ(where.size(), 93u * 65u);
        double worst = 0;
        for (std::size_t k = 0; k < where.size(); ++k) {
            const long i = static_cast<long>(k % 93) + 1, j = static_cast<long>(k / 93) + 1;
            const double lon = where[k].lon > 180 ? where[k].lon - 360 : where[k].lon;
            worst = std::max({worst, std::fabs(Grids.LatLon3D(i, j, 1) - where[k].lat),
                              std::fabs(Grids.LatLon3D(i, j, 2) - lon)});
        }
        EXPECT_LT(worst, 0.03);

        // The generation run at the four points: every isobaric field the tools print.
        Grids.GridPick.redim(4, 2);
        for (int p = 1; p <= 4; ++p) {
            Grids.GridPick(p, 1) = static_cast<float>(kPicks[p - 1][0]);
            Grids.GridPick(p, 2) = static_cast<float>(kPicks[p - 1][1]);
        }
        Grids.Grid5D(0, 1, 1, 1, 1) = 1.0;
        Words.MSG = "generating";
        FrontFloodBar().FloodPercent = 7;
        GRIDdecoder();
        ASSERT_EQ(Grib.GRIBstatus_s, "");
        EXPECT_EQ(Flood.GridMapBar.FloodPercent, 100);
        EXPECT_EQ(FrontFloodBar().FloodPercent, 7);  // the map's panel shows a generation run
        for (const Field& f : fields) {
            const Quantity& q = kQuantities.at(f.shortName);
            const long slot = 5 + (f.level - 100) / 50;
            ASSERT_EQ(Grib.LevelList(slot), f.level);
            for (int p = 1; p <= 4; ++p) {
                const long k = (kPicks[p - 1][1] - 1) * 93 + (kPicks[p - 1][0] - 1);
                const auto& got = Grids.FieldData3D(p, slot, q.code);
                ASSERT_TRUE(got.has_value()) << f.shortName << " " << f.level << " point " << p;
                EXPECT_NEAR(*got, q.stored(f.points[static_cast<std::size_t>(k)].value), 0.005)
                    << f.shortName << " " << f.level << " point " << p;
            }
        }
        // 500 hPa at point 1 as decoded by hand from the model file.
        const double at500[][2] = {{3, -24.15}, {5, -21}, {6, 7}, {2, 5508}, {4, 48}};
        for (const auto& v : at500) EXPECT_NEAR(*Grids.FieldData3D(1, 13, static_cast<long>(v[0])), v[1], 0.5) << v[0];
    }
}

}  // namespace
}  // namespace velt::grib
