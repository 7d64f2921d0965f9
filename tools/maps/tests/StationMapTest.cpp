// The station map: its projections against the figures worked out by hand, the lookup of listing
// lines of fixed stations and mobile reports, the labels and their hit areas, and the window
// opened by File > Open of the real GTS file and by a section's path choice (offscreen).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <cstdio>
#include <string>
#include <vector>

#include "app/HookWiring.h"
#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "tools/maps/CoastConverters.h"
#include "tools/maps/MapDataMaker.h"
#include "tools/maps/StationLookup.h"
#include "tools/maps/ui/MapperWindow.h"
#include "tools/maps/ui/StationMapWindow.h"
#include "tools/selector/ui/FileListWindow.h"
#include "xsection/SectionState.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
namespace sm = stationmap;

const sm::Region& R(const char* code) { return *sm::RegionFor(code); }

// ---- Projections ------------------------------------------------------------------------------

TEST(StationMapProjection, ThePlanePositionsOfTheRegionsFigures) {
    struct Case {
        const char* code;
        float lat, lon;
        double x, y, tol;
    } cases[] = {
        {"NA", 40, -100, 950, -950, 1e-6},
        {"NP", 60, 0, -0.0632, -49.99996, 1e-4},
        {"NP", 60, 90, 49.99999, -0.0316, 1e-4},
        {"SP", -45, 0, 0, 75, 1e-4},
    };
    for (const Case& c : cases) {
        double x = 0, y = 0;
        if (R(c.code).projection == sm::Projection::Lambert) {
            ASSERT_TRUE(sm::LambertConvert(R(c.code), c.lat, c.lon, x, y)) << c.code;
        } else {
            sm::PolarConvert(R(c.code), c.lon, c.lat, x, y);
        }
        EXPECT_NEAR(x, c.x, c.tol) << c.code << " " << c.lat << " " << c.lon;
        EXPECT_NEAR(y, c.y, c.tol) << c.code << " " << c.lat << " " << c.lon;
    }
    float px = 0, py = 0;
    sm::ConvertXY(R("NA"), 950, -950, 13650, 9570, px, py);
    EXPECT_NEAR(px, 7627.94, 0.01);
    EXPECT_NEAR(py, 5521.15, 0.01);
}

TEST(StationMapProjection, TheLambertLimitAndTheLongitudeRules) {
    struct Case {
        float lat;
        bool placed;
    } limits[] = {{89, true}, {-89, true}, {89.01f, false}, {-89.5f, false}};
    for (const Case& c : limits) {
        double x = 12345, y = -6789;
        EXPECT_EQ(sm::LambertConvert(R("US"), c.lat, -100, x, y), c.placed) << c.lat;
        if (!c.placed) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(12345.0, -6789.0)) << c.lat;
        }
    }
    // A polar map takes -30 as 330; the Caribbean adds 360 to a western longitude, the world does not.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    sm::PolarConvert(R("NP"), -30, 70, x1, y1);
    sm::PolarConvert(R("NP"), 330, 70, x2, y2);
    EXPECT_DOUBLE_EQ(x1, x2);
    EXPECT_DOUBLE_EQ(y1, y2);
    float caX = 0, caY = 0, woX = 0, woY = 0, ref = 0;
    sm::Project(R("CA"), 20, -80, 18490, 8000, caX, caY);
    sm::ConvertXY(R("CA"), 280, 20, 18490, 8000, ref, caY);
    EXPECT_FLOAT_EQ(caX, ref);
    sm::Project(R("WO"), 0, -80, 36000, 18000, woX, woY);
    EXPECT_FLOAT_EQ(woX, 10000);  // (-80 - -180) / 360 of the width
}

// The plane positions Debian's proj gives for `points` (longitude, latitude) with `definition`.
std::vector<std::pair<double, double>> Proj(const std::string& definition, const std::vector<std::pair<float, float>>& points,
                                            const test::TempDir& dir) {
    std::string input;
    for (const auto& [lon, lat] : points) input += std::to_string(lon) + " " + std::to_string(lat) + "\n";
    const std::string in = dir.write("points.txt", input);
    std::vector<std::pair<double, double>> out;
    FILE* p = ::popen(("proj -f %.6f " + definition + " " + in).c_str(), "r");
    if (!p) return out;
    double x = 0, y = 0;
    while (std::fscanf(p, "%lf %lf", &x, &y) == 2) out.emplace_back(x, y);
    ::pclose(p);
    return out;
}

TEST(StationMapProjection, LambertAndPolarMapsAgreeWithProj) {
    test::TempDir dir;
    for (const sm::Region& r : sm::Regions()) {
        if (r.projection == sm::Projection::LatLon) continue;
        std::vector<std::pair<float, float>> points;  // longitude, latitude
        std::vector<std::pair<float, float>> pictures;
        for (int lat = -88; lat <= 88; lat += 2)
            for (int lon = -180; lon <= 180; lon += 2) {
                if (r.projection == sm::Projection::Lambert && std::fabs(lon - r.ProjParam3) > 180) continue;
                float px = 0, py = 0;
                if (!sm::Project(r, lat, lon, r.Width, r.Height, px, py)) continue;
                if (px < 0 || py < 0 || px > r.Width || py > r.Height) continue;
                points.emplace_back(lon, lat);
                pictures.emplace_back(px, py);
            }
        ASSERT_FALSE(points.empty()) << r.code;
        std::ostringstream def;
        if (r.projection == sm::Projection::Lambert)
            def << "+proj=lcc +lat_1=" << r.ProjParam1 << " +lat_2=" << r.ProjParam2 << " +lon_0=" << r.ProjParam3
                << " +lat_0=" << r.ProjParam4 << " +R=1000 +x_0=" << r.OffsetX << " +y_0=" << r.OffsetY;
        else
            def << "+proj=aeqd +lat_0=" << (r.code == "NP" ? 90 : -90) << " +lon_0=0 +R=95.49297";
        const auto planes = Proj(def.str(), points, dir);
        ASSERT_EQ(planes.size(), points.size()) << r.code << " (is proj installed?)";
        double worstPlane = 0, worstTwips = 0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            double x = 0, y = 0;
            if (r.projection == sm::Projection::Lambert) sm::LambertConvert(r, points[k].second, points[k].first, x, y);
            else sm::PolarConvert(r, points[k].first, points[k].second, x, y);
            worstPlane = std::max({worstPlane, std::fabs(x - planes[k].first), std::fabs(y - planes[k].second)});
            float px = 0, py = 0;
            sm::ConvertXY(r, static_cast<float>(planes[k].first), static_cast<float>(planes[k].second), r.Width, r.Height, px, py);
            worstTwips = std::max({worstTwips, double(std::fabs(px - pictures[k].first)), double(std::fabs(py - pictures[k].second))});
        }
        if (r.projection == sm::Projection::Lambert) {
            EXPECT_LT(worstPlane, 2) << r.code;
            EXPECT_LT(worstTwips, 25) << r.code;
        } else {
            EXPECT_LT(worstTwips, 20) << r.code;
        }
    }
}

// ---- Lookup and labels ------------------------------------------------------------------------

std::vector<sm::StationEntry> Stations() {
    auto s = [](double n, const char* id, const char* name, const char* st, double lat, const char* ns, double lon,
                const char* ew) {
        sm::StationEntry e;
        e.number = n, e.id = id, e.name = name, e.state = st, e.lat = lat, e.ns = ns, e.lon = lon, e.ew = ew;
        return e;
    };
    return {s(500, "----", "FIVE", "XX", 50, "N", 10, "E"), s(1001, "----", "JAN MAYEN", "NO", 70.9, "N", 8.7, "W"),
            s(4360, "BGAM", "TASIILAQ", "GL", 65.6, "N", 37.6, "W"), s(72451, "KDDC", "DODGE CITY", "KS", 37.77, "N", 99.97, "W")};
}

TEST(StationMapLookup, RegionRangesDecideWhichFixedStationsArePlaced) {
    const std::vector<std::string> listing = {"", "72451 12Z", "00500 00Z", "04360 12Z"};
    struct Case {
        const char* code;
        std::vector<long> soundings;
    } cases[] = {{"US", {1, 3}}, {"NA", {1, 3}}, {"EU", {2, 3}}, {"ME", {3}}, {"RU", {1, 2, 3}}, {"SP", {1, 2, 3}}};
    for (const Case& c : cases) {
        std::vector<long> placed;
        for (const auto& e : sm::LoadWMOs(listing, Stations(), c.code)) placed.push_back(e.sounding);
        EXPECT_EQ(placed, c.soundings) << c.code;
    }
}

TEST(StationMapLookup, MobileReportsAreReadWithAPointWhateverTheLocale) {
    const char* kept = std::setlocale(LC_NUMERIC, nullptr);
    const std::string before = kept ? kept : "C";
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const std::vector<std::string> listing = {
        "",
        "00000 - ABCD - SHIP at 12.3N, 45.6W 12Z",
        "00000 - XY12 - LAND MOBILE at 5.5S, 120.2E)",
        "00000 - 1234 - Dropsonde 61 at 20.0N, 80.0W",
        "00000 - 1234 - Dropsonde 62 **** at 21.5N, 81.2W,x",
        "99... no number",
        "AB123 - nothing",
    };
    const auto placed = sm::LoadWMOs(listing, Stations(), "EU");
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_EQ(placed.size(), 3u) << "comma locale in force: " << comma;
    struct Want {
        long sounding;
        const char* id;
        const char* kind;
        double lat;
        const char* ns;
        double lon;
        const char* ew;
        const char* tip;
    } want[] = {
        {1, "ABCD", "SHIP", 12.3, "N", 45.6, "W", " ABCD - SHIP "},
        {2, "XY12", "LAND MOBILE", 5.5, "S", 120.2, "E", " XY12 - LAND MOBILE "},
        {4, "DROP", "Dropsonde 62 ****", 21.5, "N", 81.2, "W", " DROP - Dropsonde 62 **** "},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& e = placed[k];
        EXPECT_EQ(e.sounding, want[k].sounding);
        EXPECT_EQ(e.id, want[k].id);
        EXPECT_EQ(e.name, want[k].kind);
        EXPECT_DOUBLE_EQ(e.lat, want[k].lat);
        EXPECT_EQ(e.ns, want[k].ns);
        EXPECT_DOUBLE_EQ(e.lon, want[k].lon);
        EXPECT_EQ(e.ew, want[k].ew);
        EXPECT_EQ(e.tip, want[k].tip);
    }
}

TEST(StationMapLookup, LabelsBoxesAndTheFirstOfOneSpotIsFound) {
    std::vector<std::string> listing = {"", "01001 00Z"};
    for (int k = 0; k < 10; ++k) listing.push_back("72451 sounding " + std::to_string(k));
    auto na = sm::LoadWMOs(listing, Stations(), "NA");
    ASSERT_EQ(na.size(), 10u);  // 01001 is not in North America's ranges
    EXPECT_EQ(sm::PlaceLabels(na, R("NA"), 13650, 9570), 10);
    EXPECT_EQ(na[0].label, "DDC");
    EXPECT_FLOAT_EQ(na[0].LabelRight - na[0].LabelLeft, 400);
    EXPECT_FLOAT_EQ(na[0].LabelBottom - na[0].LabelTop, 200);
    EXPECT_EQ(na[0].tip, "72451 - KDDC - DODGE CITY - KS ");
    EXPECT_EQ(sm::HitTest(na, na[5].X + 10, na[5].Y, false), 1);
    EXPECT_EQ(sm::HitTest(na, na[5].X + 300, na[5].Y, false), 0);  // past the narrower box

    auto us = sm::LoadWMOs(listing, Stations(), "US");
    sm::PlaceLabels(us, R("US"), 13650, 9570);
    EXPECT_EQ(us[0].label, "KDDC");
    EXPECT_FLOAT_EQ(us[0].LabelLeft, us[0].X - 150);
    EXPECT_FLOAT_EQ(us[0].LabelRight, us[0].X + 325);

    auto eu = sm::LoadWMOs(listing, Stations(), "EU");
    sm::PlaceLabels(eu, R("EU"), 13650, 9570);
    EXPECT_EQ(eu[0].label, "01001");
    // The world map: from 100 twips left of and above the station to 50 right and 100 below.
    auto wo = sm::LoadWMOs(listing, Stations(), "WO");
    sm::PlaceLabels(wo, R("WO"), 36000, 18000);
    struct Probe {
        float dx, dy;
        long hit;
    } probes[] = {{-99, -100, 1}, {49, 99, 1}, {-101, 0, 0}, {51, 0, 0}, {0, 101, 0}, {0, -101, 0}};
    for (const Probe& p : probes) EXPECT_EQ(sm::HitTest(wo, wo[0].X + p.dx, wo[0].Y + p.dy, true), p.hit) << p.dx << "," << p.dy;
}

TEST(StationMapLookup, TheStationListEndsAt99999AndAnEmptyIdentifierIsLabelledByItsNumber) {
    test::TempDir dir;
    const std::string path = dir.write("VELT.STN",
                                       "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\"\r\n"
                                       "1001,\"\",\"JAN MAYEN\",\"NO\",9,70.93,N,8.67,W\r\n"
                                       "99999,\"\",\"\",\"\",0,0,N,0,E\r\n72451,\"KDDC\",\"X\",\"KS\",0,37,N,99,W\r\n");
    auto list = sm::ReadStationList(path);
    ASSERT_EQ(list.size(), 1u);
    auto placed = sm::LoadWMOs({"", "01001 x", "72451 y"}, list, "EU");
    ASSERT_EQ(placed.size(), 1u);
    sm::PlaceLabels(placed, R("EU"), 13650, 9570);
    EXPECT_EQ(placed[0].label, "01001");
}

TEST(StationMapFiles, SettingsDefaultsAreWrittenAtOnceAndTheCacheTextMustBeWhole) {
    test::TempDir dir;
    Paths.DriveConfigs = dir.path() + "/";
    Paths.CFGnum_s = "3";
    Paths.SettingsWritable = -1;
    const sm::MapSettings s = sm::GetWorldLoad();
    EXPECT_EQ(std::make_tuple(s.MapLeft, s.MapTop, s.RegionCode), std::make_tuple(int16_t(2000), int16_t(1000), std::string("NA")));
    EXPECT_EQ(test::ReadAll(dir.file("VELT3.MAP")),
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n2000,1000\r\n\"NA\"\r\n"
              "0,0,0,\"\",\"\",\"\",#FALSE#,#FALSE#,#FALSE#\r\n");
    sm::SaveWorldLoad({1500, 700, "EU"});
    EXPECT_EQ(sm::GetWorldLoad().RegionCode, "EU");

    struct Case {
        const char* text;
        bool read;
    } cases[] = {{"-200,-10,90,-20\r\n950,-950\r\n25,55,-100,40\r\n0,-200,1700,-1500\r\n9570,13650\r\n", true},
                 {"-200,-10,90,-20\r\n950,-950\r\n25,55,-100,40\r\n0,-200,1700,-1500\r\n", false},
                 {"-200,-10,90,-20\r\n950,x\r\n25,55,-100,40\r\n0,-200,1700,-1500\r\n9570,13650\r\n", false}};
    for (const Case& c : cases) {
        sm::Region r = R("NA");
        r.RegionWest = 7;
        EXPECT_EQ(sm::ReadCacheText(dir.write("c.txt", c.text), r), c.read) << c.text;
        EXPECT_EQ(r.RegionWest, c.read ? -200 : 7);
    }
}

// ---- The map images -------------------------------------------------------------------------

TEST(StationMapImages, TheBuildLeavesEveryRegionsPairAndTheWaterLiesWhereTheMapsSay) {
    const std::string bin = std::string(VELT_BIN_DIR) + "/";
    for (const sm::Region& r : sm::Regions()) {
        EXPECT_TRUE(fs::exists(bin + "Velt_WMOmap_" + r.code + ".bmp")) << r.code;
        sm::Region read = r;
        EXPECT_TRUE(sm::ReadCacheText(bin + "Velt_WMOmap_" + r.code + ".txt", read)) << r.code;
    }
    const std::string na = test::ReadAll(bin + "Velt_WMOmap_NA.txt");
    EXPECT_EQ(na.substr(0, na.find('\r')), "-200,-10,90,-20");
    EXPECT_NE(na.find("\r\n9570,13650\r\n"), std::string::npos);
    const QColor water(30, 30, 255), land(30, 80, 0);
    struct Probe {
        const char* code;
        const char* place;
        int x, y;
        QColor colour;
    } probes[] = {
        {"NA", "Gulf of Mexico", 593, 489, water}, {"NA", "Lake Michigan", 594, 339, water},
        {"NA", "Pacific", 202, 386, water},        {"NA", "Dodge City", 509, 387, land},
        {"NA", "Minnesota", 543, 317, land},       {"ME", "Caspian", 512, 89, water},
        {"ME", "Uzbekistan", 702, 83, land},       {"NP", "beside the pole", 340, 340, water},
    };
    for (const Probe& p : probes) {
        QImage image(QString::fromStdString(bin + "Velt_WMOmap_" + p.code + ".bmp"));
        ASSERT_FALSE(image.isNull()) << p.code;
        if (std::string(p.code) == "NA") {
            EXPECT_EQ(image.size(), QSize(910, 638));
        }
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.code << " " << p.place;
    }
    // The pole cross of the Arctic.
    QImage np(QString::fromStdString(bin + "Velt_WMOmap_NP.bmp"));
    EXPECT_EQ(np.pixelColor(np.width() / 2, np.height() / 2 - 1), QColor(0, 0, 0));
}

TEST(StationMapImages, FindMapsTakesBoxesThatMeetTheRegion) {
    test::TempDir dir;
    // Edges equal to the region's are taken through the inclusive tests only; a box wider than
    // the region on both sides inside its latitude band only on the world and Micronesia maps.
    const std::string list = dir.write("MapList.txt",
                                       "\"edge.dat\",-130,-100,60,40\r\n\"wide.dat\",-200,0,50,20\r\n"
                                       "\"far.dat\",100,120,-10,-20\r\n\"END\",0,0,0,0\r\n");
    struct Case {
        const char* code;
        std::vector<std::string> names;
    } cases[] = {{"US", {"edge.dat"}}, {"WO", {"edge.dat", "wide.dat", "far.dat"}}, {"MI", {"edge.dat", "wide.dat", "far.dat"}}};
    for (const Case& c : cases) {
        sm::Region r = R(c.code);
        sm::SetMapDataBox(r);
        EXPECT_EQ(sm::FindMaps(list, r), c.names) << c.code;
    }
}

// ---- The coastline converters ----------------------------------------------------------------

TEST(StationMapConverters, SouthPoleFiguresAndThePoleItself) {
    struct Case {
        double x, y, lon;
    } cases[] = {{1000, 0, 90}, {0, 1000, 0.03621}, {-1000, -1000, -135.05432}};
    for (const Case& c : cases) {
        double lon = 0, lat = 0;
        sm::SouthPoleInverse(c.x, c.y, lon, lat);
        EXPECT_NEAR(lon, c.lon, 1e-5) << c.x << "," << c.y;
        EXPECT_LT(lat, -89.9);
    }
    double lon = 0, lat = 0;
    EXPECT_EQ(test::ErrorOf([&] { sm::SouthPoleInverse(0, 0, lon, lat); }), 11);
}

// The forward Lambert conformal conic of the Russian sources (same constants, pi 22/7), for
// points the inverse must bring back.
void RussiaForward(double latDeg, double lonDeg, double& x, double& y) {
    const double a = 6378206.4, e = 0.08227185, k = sm::DegToRad;
    auto m = [&](double p) { return std::cos(p) / std::sqrt(1 - e * e * std::sin(p) * std::sin(p)); };
    auto t = [&](double p) { return std::tan(sm::MapPi / 4 - p / 2) / std::pow((1 - e * std::sin(p)) / (1 + e * std::sin(p)), e / 2); };
    const double n = (std::log(m(70 * k)) - std::log(m(50 * k))) / (std::log(t(70 * k)) - std::log(t(50 * k)));
    const double F = m(70 * k) / (n * std::pow(t(70 * k), n));
    const double rho0 = a * F * std::pow(t(0), n), rho = a * F * std::pow(t(latDeg * k), n), theta = n * (lonDeg - 110) * k;
    x = rho * std::sin(theta);
    y = rho0 - rho * std::cos(theta);
}

TEST(StationMapConverters, RussiaBringsProjectedPointsBackAndEndInAYPlaceStops) {
    for (const auto& [la, lo] : std::vector<std::pair<double, double>>{{42, 40}, {42, 180}, {75, 110}, {60, 150}}) {
        double x = 0, y = 0, lon = 0, lat = 0;
        RussiaForward(la, lo, x, y);
        sm::RussiaInverse(x, y, lon, lat);
        EXPECT_NEAR(lat, la, 1e-4) << la << "," << lo;
        EXPECT_NEAR(lon, lo, 1e-4) << la << "," << lo;
    }
    test::TempDir dir;
    double x = 0, y = 0;
    RussiaForward(60, 120, x, y);
    const std::string in = dir.write("in.txt", "\"title\"\r\n\"seg1\"\r\n0\r\n" + vb::CStr(x) + "," + vb::CStr(y) +
                                                  "\r\n\"END\"\r\n\"seg2\"\r\n5,\"END\"\r\n7,8\r\n\"END\"\r\n");
    sm::ConvertCoastline(in, dir.file("out.txt"), sm::CoastProjection::Russia);
    const std::string out = test::ReadAll(dir.file("out.txt"));
    // The zero before the first x is passed over; "END" where a y is due ends the file there.
    const std::string first = out.substr(out.find("seg1\r\n") + 6);
    const std::string point = first.substr(0, first.find('\r'));
    ASSERT_GT(point.size(), 15u) << out;
    EXPECT_NEAR(vb::Val(point.substr(0, 14)), 120, 1e-6);
    EXPECT_EQ(point[14], ' ');  // the latitude at the next 14-column zone
    EXPECT_NEAR(vb::Val(point.substr(14)), 60, 1e-6);
    EXPECT_TRUE(out.size() >= 11 && out.substr(out.size() - 11) == "seg2\r\nEND\r\n") << out;
}

// ---- The map index and the binary coastline file ---------------------------------------------

TEST(StationMapMaker, MapListOverTheShippedMapDataGivesTheShippedList) {
    test::TempDir dir;
    const std::string bin = std::string(VELT_BIN_DIR) + "/";
    fs::copy(bin + "MapData", dir.file("MapData"));
    sm::MakeMapList(dir.path() + "/");
    auto records = [](const std::string& path) {
        vb::ItemReader in = vb::ItemReader::FromFile(path);
        std::map<std::string, std::vector<double>> r;
        for (;;) {
            const std::string name = in.readString();
            std::vector<double> box;
            for (int k = 0; k < 4; ++k) box.push_back(std::round(in.readDouble() * 10000) / 10000);
            r[name] = box;
            if (name == "END") return r;
        }
    };
    EXPECT_EQ(records(dir.file("MapList.txt")), records(bin + "MapList.txt"));
}

TEST(StationMapMaker, MakeBinaryWritesTheIndexPointsAndMarkers) {
    test::TempDir dir;
    fs::create_directories(dir.file("na"));
    dir.write("na/one.txt", "\"title\"\r\n\"a\",5,6\r\n-180,45\r\n\"END\"\r\n\"b\",5,6\r\n-180,45\r\n-179.99995,45.5\r\n\"END\"\r\n\"END\"\r\n");
    // An old, longer file is overwritten from its start and keeps its tail.
    const std::string output = dir.write("VELTgeo2.dat", std::string(40, 'Q'));
    sm::MakeBinary(dir.path() + "/na/", output);
    const std::string bytes = test::ReadAll(output);
    auto b3 = [&](std::size_t at) { return bytes.substr(at - 1, 3); };
    ASSERT_GE(bytes.size(), 40u);
    // The count, the file's number and its start position 6 just behind the index.
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x01\x01\x00\x00\x06", 5));
    EXPECT_EQ(bytes.substr(5, 6), "XxYyZz");          // the one-point segment's lone marker
    EXPECT_EQ(b3(12), std::string("\x03\x0D\x40"));  // -180 degrees
    EXPECT_EQ(b3(18), std::string("\x03\x0D\x40"));  // -179.99995 rounds half to even
    EXPECT_EQ(b3(21), std::string("\x25\x75\xD8"));  // 45.5 degrees: 2455000
    EXPECT_EQ(bytes.substr(23, 12), "XxYyZzXxYyZz");
    EXPECT_EQ(bytes.substr(35), "QQQQQ");

    test::TempDir empty;
    fs::create_directories(empty.file("na"));
    sm::MakeBinary(empty.path() + "/na/", empty.file("VELTgeo2.dat"));
    EXPECT_EQ(test::ReadAll(empty.file("VELTgeo2.dat")), std::string(2, '\0'));
}

TEST(StationMapMaker, MapBinaryTakesWholeDegreesHalfToEvenAndStopsAtTwoMarkers) {
    test::TempDir dir;
    fs::create_directories(dir.file("na"));
    // A segment, then a one-point segment whose lone marker stands behind the first one's: the
    // file's data end there and the last segment is never drawn.
    dir.write("na/one.txt", "\"t\"\r\n\"a\",5,6\r\n10,45.6\r\n11,45.5\r\n12,44.5\r\n\"END\"\r\n"
                            "\"b\",5,6\r\n20,1\r\n\"END\"\r\n\"c\",5,6\r\n30,1\r\n31,2\r\n\"END\"\r\n\"END\"\r\n");
    sm::MakeBinary(dir.path() + "/na/", dir.file("VELTgeo2.dat"));
    std::vector<sm::DegreeSegment> drawn;
    sm::WalkBinary(test::ReadAll(dir.file("VELTgeo2.dat")), [&](const sm::DegreeSegment& s) { drawn.push_back(s); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], (sm::DegreeSegment{{10, 46}, {11, 46}, {12, 44}}));
    EXPECT_FLOAT_EQ(sm::MapPixel(10, "EW", -180, 50), 9500);
    EXPECT_FLOAT_EQ(sm::MapPixel(46, "NS", 180, 50), 4400);
}

// A damaged coastline file fails the command and leaves the old output as it was, where the
// index used to come out short of the files behind the damaged one, reported as done.
TEST(StationMapMaker, ADamagedCoastlineFileLeavesTheOldOutputs) {
    const struct {
        const char* what;
        const char* body;
    } cases[] = {
        {"ends inside a segment", "\"a\",5,6\r\n10,45\r\n11,46\r\n"},
        {"a coordinate that is not a number", "\"a\",5,6\r\n10,45\r\nten,46\r\n\"END\"\r\n\"END\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        fs::create_directories(dir.file("MapData"));
        fs::create_directories(dir.file("na"));
        dir.write("MapData/bad.dat", c.body);
        dir.write("na/bad.txt", std::string("\"title\"\r\n") + c.body);
        const std::string list = dir.write("MapList.txt", "old list");
        const std::string binary = dir.write("VELTgeo2.dat", "old binary");
        EXPECT_THROW(sm::MakeMapList(dir.path() + "/"), vb::RuntimeError);
        EXPECT_THROW(sm::MakeBinary(dir.path() + "/na/", binary), vb::RuntimeError);
        EXPECT_EQ(test::ReadAll(list), "old list");
        EXPECT_EQ(test::ReadAll(binary), "old binary");
    }
}

// ---- The window -------------------------------------------------------------------------------

// Runs `act` once the window `name` is shown (inside its modal loop).
void WhenShown(const std::string& name, std::function<void(platform::Form&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        platform::Form* f = platform::Forms::Find(name);
        if (!f || !f->isVisible() || !f->isActiveWindow()) return;
        timer->stop();
        timer->deleteLater();
        act(*f);
    });
    timer->start();
}

void Move(WorldLoad& w, float x, float y) { w.Picture1_MouseMove(x, y); }
void Click(WorldLoad& w, float x, float y) {
    w.Picture1_MouseMove(x, y);
    w.Picture1_MouseDown(1, x, y);
}

class StationMapWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        Paths.SettingsWritable = -1;
        for (const char* d : {"program", "user", "data"}) fs::create_directories(dir.file(d));
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        InstallFileList();
        InstallStationMapWindow();
    }
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        CloseSoundingWindow();
        SetSelector(nullptr);
        // The road without a display comes back in place of the window.
        LoadHooks.WorldLoad = nullptr;
        InstallHooks();
        Reset();
    }
    static void Reset() {
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Load = {};
        Section = {};
        MainWin.WorldLoadOpen = 0;
        Pgm.FileListMode_s = "MAP";
        Pgm.DefaultDiagram_s = "Main";
    }
    // A plain cache pair for the region: the table's values, the map-data box of the test.
    void Cache(const std::string& code) {
        const sm::Region& r = R(code.c_str());
        const float w = code == "WO" ? 28560 : r.Width, h = code == "WO" ? 15290 : r.Height;
        QImage image(static_cast<int>(w / 15), static_cast<int>(h / 15), QImage::Format_RGB32);
        image.fill(QColor(30, 80, 0));
        ASSERT_TRUE(image.save(QString::fromStdString(Paths.DriveP + "Velt_WMOmap_" + code + ".bmp"), "BMP"));
        std::ofstream(Paths.DriveP + "Velt_WMOmap_" + code + ".txt")
            << "-180,180,90,-90\r\n" << r.OffsetX << "," << r.OffsetY << "\r\n" << r.ProjParam1 << "," << r.ProjParam2
            << "," << r.ProjParam3 << "," << r.ProjParam4 << "\r\n" << r.PlaneLeft << "," << r.PlaneTop << ","
            << r.PlaneRight << "," << r.PlaneBottom << "\r\n" << h << "," << w << "\r\n";
    }
    SoundingWindow& OpenMain() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    void WriteSettings(const std::string& code) {
        Paths.CFGnum_s.clear();
        sm::SaveWorldLoad({2000, 1000, code});
    }
    test::TempDir dir;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(StationMapWindowTest, TheRealGtsFileOpensTheMapAndAClickOnFortWorthLoadsIt) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    for (const char* code : {"NA", "US", "EU"}) Cache(code);
    fs::copy_file(gts, Paths.DriveD + "gts.txt");
    auto& main = OpenMain();
    // First opening: no settings file; the map opens on North America at 2000, 1000.
    std::string firstRegion;
    long labelled = 0;
    std::string tip, hovered;
    float boxW = 0, boxH = 0, dx = 0, dy = 0;
    long europeEntries = -1;
    std::string europeMsg;
    WhenShown("WorldLoad", [&](platform::Form& f) {
        auto& w = static_cast<WorldLoad&>(f);
        firstRegion = w.settings.RegionCode;
        EXPECT_TRUE(fs::exists(Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + ".MAP"));
        platform::FindMenuItem(&w, "mnuUS")->trigger();
        for (const auto& e : w.entries) labelled += e.boxed ? 1 : 0;
        long fwd = 0;
        for (std::size_t i = 0; i < w.entries.size() && !fwd; ++i)
            if (w.entries[i].number == 72249) fwd = static_cast<long>(i + 1);
        ASSERT_GT(fwd, 0);
        const auto e = w.entries[fwd - 1];
        hovered = e.label;
        boxW = e.LabelRight - e.LabelLeft, boxH = e.LabelBottom - e.LabelTop, dx = e.X - e.LabelLeft, dy = e.Y - e.LabelTop;
        Move(w, e.LabelLeft + 20, e.LabelTop + 20);
        tip = w.Picture1->toolTip().toStdString();
        // The label is drawn again in light cyan under the mouse.
        const QImage& img = w.Picture1->surface().image();
        bool cyan = false;
        for (int y = static_cast<int>(e.LabelTop / 15); y < e.LabelBottom / 15 && !cyan; ++y)
            for (int x = static_cast<int>(e.LabelLeft / 15); x < e.LabelRight / 15 && !cyan; ++x)
                cyan = img.pixelColor(x, y) == QColor(0, 255, 255) || img.pixelColor(x, y) == QColor(85, 255, 255);
        EXPECT_TRUE(cyan);
        // Europe: the listing of this file holds North American and Pacific stations only.
        platform::FindMenuItem(&w, "mnuEU")->trigger();
        europeEntries = static_cast<long>(w.entries.size());
        europeMsg = Words.MSG;
        Click(w, e.LabelLeft + 20, e.LabelTop + 20);  // nothing under it on Europe
        platform::FindMenuItem(&w, "mnuUS")->trigger();
        Click(w, e.LabelLeft + 20, e.LabelTop + 20);
    });
    prompts.answerFiles({Paths.DriveD + "gts.txt"});
    for (int k = 0; k < 4; ++k) prompts.answer(1);
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(firstRegion, "NA");
    EXPECT_GT(labelled, 1);
    EXPECT_EQ(hovered, "FWD");
    EXPECT_EQ(std::make_tuple(boxW, boxH, dx, dy), std::make_tuple(475.f, 250.f, 150.f, 150.f));
    EXPECT_EQ(tip, "72249 - FWD - FT WORTH - TX ");
    EXPECT_EQ(europeEntries, 0);
    EXPECT_EQ(europeMsg, "error");
    EXPECT_EQ(Pgm.FileListMode_s, "MAP");
    EXPECT_EQ(sm::MapChoiceMade, -1);
    EXPECT_EQ(vb::Left(Index.SoundingList(Index.SoundingNum), 5), "72249");
    EXPECT_NE(Snd.WMO_s.find("72249"), std::string::npos) << Snd.WMO_s;
    EXPECT_EQ(MainWin.WorldLoadOpen, 0);
}

// The program wires its hooks once its windows are installed: a coded file opened then still
// brings up the station map, and a click on a station there loads that sounding.
TEST_F(StationMapWindowTest, AfterTheStartUpWiringACodedFileStillOpensTheMap) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    for (const char* code : {"NA", "US"}) Cache(code);
    fs::copy_file(gts, Paths.DriveD + "gts.txt");
    InstallHooks();
    auto& main = OpenMain();
    bool mapShown = false, listShown = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (platform::Form* list = platform::Forms::Find("FileList"); list && list->isVisible()) {
            listShown = true;
            list->hide();
        }
        auto* map = dynamic_cast<WorldLoad*>(platform::Forms::Find("WorldLoad"));
        if (mapShown || !map || !map->isVisible() || !map->isActiveWindow()) return;
        mapShown = true;
        platform::FindMenuItem(map, "mnuUS")->trigger();
        for (const auto& e : map->entries)
            if (e.number == 72249) {
                Click(*map, e.LabelLeft + 20, e.LabelTop + 20);
                break;
            }
    });
    watch.start();
    prompts.answerFiles({Paths.DriveD + "gts.txt"});
    for (int k = 0; k < 4; ++k) prompts.answer(1);
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    QApplication::processEvents();
    watch.stop();
    EXPECT_TRUE(mapShown);
    EXPECT_FALSE(listShown);
    EXPECT_NE(Snd.WMO_s.find("72249"), std::string::npos) << Snd.WMO_s;
}

// A file of one station whose sounding was chosen in the file list: the main window's WorldMap
// command shows that station, with no word of missing station information.
TEST_F(StationMapWindowTest, TheWorldMapCommandShowsTheStationOfASoundingChosenInTheList) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    for (const char* code : {"EU", "WO"}) Cache(code);
    WriteSettings("EU");
    fs::copy_file(igra, Paths.DriveD + "igra.txt");
    InstallHooks();
    Pgm.FileListMode_s = "LIST";
    auto& main = OpenMain();
    WhenShown("FileList", [](platform::Form& f) {
        // The first sounding clicked, then Enter.
        QListWidget* list = dynamic_cast<FileListForm&>(f).List1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
        QTest::keyClick(list, Qt::Key_Return);
    });
    prompts.answerFiles({Paths.DriveD + "igra.txt"});
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Index.SoundingNum, 1);
    prompts.clear();
    std::vector<double> placed;
    bool listShown = false;
    WhenShown("WorldLoad", [&placed](platform::Form& f) {
        for (const auto& e : static_cast<WorldLoad&>(f).entries) placed.push_back(e.number);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    // The list that a map without stations hands over to is closed again.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&listShown] {
        platform::Form* list = platform::Forms::Find("FileList");
        if (!list || !list->isVisible()) return;
        listShown = true;
        list->hide();
    });
    watch.start();
    platform::FindMenuItem(&main, "mnuMAP")->trigger();
    watch.stop();
    EXPECT_FALSE(listShown);
    EXPECT_FALSE(placed.empty());
    for (double number : placed) EXPECT_EQ(number, 11035);
    for (const auto& asked : prompts.asked()) EXPECT_NE(asked.title, "No WMO data") << asked.text;
}

// A path of stations from a listing of the line forms the map reads.
class StationMapPathTest : public StationMapWindowTest {
protected:
    void SetUp() override {
        StationMapWindowTest::SetUp();
        Cache("US");
        WriteSettings("US");
        Snd.VELTNAME = "listed.txt";
        const std::vector<std::string> lines = {"72249 - FWD 12Z", "72440 - SGF 12Z", "72340 - LZK 12Z",
                                                "00000 - ABCD - SHIP at 30.3N, 90.6W 12Z", "99... no station"};
        Index.NumVelts = static_cast<long>(lines.size());
        Index.MapSoundingList.redim(Index.NumVelts);
        for (long i = 1; i <= Index.NumVelts; ++i) Index.MapSoundingList(i) = lines[i - 1];
        // The listing of the loaded file, which the map's openers copy for it.
        Index.SoundingList = Index.MapSoundingList;
        Modes.NoDataChecks = -1;
    }
    // The label point of the entry of sounding n.
    static std::pair<float, float> At(WorldLoad& w, long n) {
        for (const auto& e : w.entries)
            if (e.sounding == n) return {e.LabelLeft + 20, e.LabelTop + 20};
        ADD_FAILURE() << "sounding " << n << " not placed";
        return {-1000, -1000};
    }
    SelectorAnswer Run(std::function<void(WorldLoad&)> act) {
        WhenShown("WorldLoad", [act](platform::Form& f) { act(static_cast<WorldLoad&>(f)); });
        return LoadHooks.WorldLoad("listed.txt");
    }
};

TEST_F(StationMapPathTest, CreateCrossSectionHandsThePathOverInMultiCross) {
    struct Case {
        bool vsf;
        bool create;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        Snd.VSFLoaded = c.vsf ? -1 : 0;
        Words = {};
        std::string duplicate;
        const SelectorAnswer a = Run([&](WorldLoad& w) {
            for (long n : {3, 1, 4}) Click(w, At(w, n).first, At(w, n).second);
            prompts.clear();
            Click(w, At(w, 1).first, At(w, 1).second);
            if (!prompts.asked().empty()) duplicate = prompts.asked().back().title;
            c.create ? w.mnuPopCreate_Click() : w.mnuPopLoad_Click();
        });
        EXPECT_EQ(duplicate, "Duplicate selection");
        EXPECT_TRUE(a.multiSelect);
        EXPECT_EQ(Section.SelectCount, c.create ? -3 : 3);
        EXPECT_EQ(Section.ChosenCount, 3);
        EXPECT_EQ(Words.OtherMSG, "MultiSelect");
        EXPECT_EQ(Words.MSG, "NOFILE");
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + "MultiCross.Dat");
        EXPECT_EQ(in.readString(), Paths.DriveD);
        EXPECT_EQ(in.readString(), "listed.txt");
        std::vector<std::string> records;
        while (!in.atEndOfItems()) {
            records.push_back(in.readString());
            if (c.vsf) records.back() += "|" + std::to_string(in.readLong());
        }
        const std::vector<std::string> want = c.vsf ? std::vector<std::string>{"72340 - LZK 12Z|3", "72249 - FWD 12Z|1",
                                                                               "00000 - ABCD - SHIP at 30.3N, 90.6W 12Z|4"}
                                                    : std::vector<std::string>{"72340 - LZK 12Z", "72249 - FWD 12Z",
                                                                               "00000 - ABCD - SHIP at 30.3N, 90.6W 12Z"};
        EXPECT_EQ(records, want);
    }
}

TEST_F(StationMapPathTest, MultiSelectIsOfferedToTheSectionsLoadAndLoadsOneOrSeveral) {
    Modes.NoDataChecks = 0;
    Words.LoadType_s = "VELTCROS";
    struct Case {
        std::vector<long> clicks;
        bool multi;
    } cases[] = {{{2, 1}, true}, {{3}, false}};
    for (const Case& c : cases) {
        Words.OtherMSG = "old";
        std::string hint;
        bool multiOffered = false;
        const SelectorAnswer a = Run([&](WorldLoad& w) {
            multiOffered = w.mnuMulti->isVisible();
            prompts.clear();
            w.Picture1_MouseDown(2, 10, 10);
            if (!prompts.asked().empty()) hint = prompts.asked().back().title;
            w.mnuMulti_Click();
            for (long n : c.clicks) Click(w, At(w, n).first, At(w, n).second);
            w.mnuPopLoad_Click();
        });
        EXPECT_TRUE(multiOffered);
        EXPECT_EQ(hint, "Data selection option");
        EXPECT_EQ(a.multiSelect, c.multi);
        EXPECT_EQ(Section.SelectCount, static_cast<int16_t>(c.clicks.size()));
        if (c.multi) {
            EXPECT_EQ(Words.OtherMSG, "MultiSelect");
            EXPECT_EQ(Words.MSG, "NOFILE");
            EXPECT_EQ(Section.ChosenCount, 2);
        } else {
            // One sounding: handed over as a single choice.
            EXPECT_EQ(a.soundingNum, 3);
            EXPECT_EQ(a.line, "72340 - LZK 12Z");
            EXPECT_EQ(Words.OtherMSG, "");
            EXPECT_EQ(Words.MSG, "");
        }
        EXPECT_EQ(Pgm.FileListMode_s, "MAP");
    }
}

TEST_F(StationMapPathTest, OneStationIsTooFewAndEscAfterPathClicksHandsNothingOver) {
    platform::Surface* const drawing = Draw.DrawSurface;
    const SelectorAnswer few = Run([&](WorldLoad& w) {
        Click(w, At(w, 2).first, At(w, 2).second);
        w.mnuPopCreate_Click();
        EXPECT_EQ(prompts.asked().back().title, "Insufficient soundings");
        Click(w, At(w, 1).first, At(w, 1).second);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(&w, &esc);
    });
    EXPECT_EQ(few.soundingNum, 0);
    EXPECT_FALSE(few.multiSelect);
    // The map's picture is gone with the map: the opener draws on its own surface again.
    EXPECT_EQ(Draw.DrawSurface, drawing);
    EXPECT_EQ(Words.MSG, "NOFILE");
    EXPECT_EQ(Section.SelectCount, 2);
    EXPECT_EQ(sm::MapChoiceMade, -1);
}

TEST_F(StationMapPathTest, ARegionWithItsStationsOutsideSaysSoAndAMissingCacheClosesTheMap) {
    Cache("SP");
    Cache("WO");
    Modes.NoDataChecks = 0;
    Run([&](WorldLoad& w) {
        platform::FindMenuItem(&w, "mnuSP")->trigger();
        EXPECT_EQ(w.VisibleCount, 0);
        EXPECT_EQ(prompts.asked().back().title, "No data found for the Antarctic map");
        EXPECT_EQ(w.windowTitle().toStdString(), "  listed.txt  -  Region: Antarctic");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(&w, &esc);
    });
    EXPECT_EQ(Words.MSG, "NOFILE");
    EXPECT_EQ(sm::GetWorldLoad().RegionCode, "SP");
    // A cache pair missing: the map says so, closes and leaves the list as the selector.
    fs::remove(Paths.DriveP + "Velt_WMOmap_SP.txt");
    prompts.clear();
    LoadHooks.WorldLoad("listed.txt");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().title, "Missing Map Information");
    EXPECT_EQ(prompts.asked().back().text,
              "One or both of the following map files are mssing.\r\n\r\nMap file: " + Paths.DriveP +
                  "Velt_WMOmap_SP.bmp\rData file: " + Paths.DriveP + "Velt_WMOmap_SP.txt\r\n\r\nContact NIV for assistance.");
    EXPECT_EQ(Words.MSG, "NOFILE");
    EXPECT_EQ(Pgm.FileListMode_s, "LIST");
}

TEST_F(StationMapPathTest, ChoosingARegionLogsEveryCheckpointOfTheSetUpInOrder) {
    Cache("EU");
    Log.LogFlag = -1;
    Log.DriveLog = dir.path() + "/";
    Run([&](WorldLoad& w) {
        platform::FindMenuItem(&w, "mnuEU")->trigger();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(&w, &esc);
    });
    Log = {};
    const std::string log = test::ReadAll(dir.file("veltlog.txt"));
    // The last set-up in the log is the one of the Europe choice.
    const std::size_t from = log.rfind("WorldLoad:MenuSet:100");
    ASSERT_NE(from, std::string::npos) << log;
    std::size_t at = from;
    for (const char* n : {"100", "200", "300", "400", "500", "600", "650", "700", "710", "720", "800", "900", "999"}) {
        const std::size_t next = log.find(std::string("WorldLoad:Initialize:") + n, at);
        ASSERT_NE(next, std::string::npos) << n << "\n" << log.substr(from);
        at = next;
    }
}

TEST_F(StationMapWindowTest, TheMapperWindowsMakeBinaryAndMapBinaryDrawTheSourceAndAFailureIsReported) {
    fs::create_directories(dir.file("src/na"));
    dir.write("src/na/one.txt", "\"t\"\r\n\"a\",5,6\r\n-180,90\r\n0,0\r\n\"END\"\r\n\"END\"\r\n");
    WorldMapper w;
    w.MapSourceFolder = dir.path() + "/src/";
    w.RawMapFolder = dir.path() + "/raw/";
    w.MapPictureFile = dir.file("WorldMapper.bmp");
    platform::FindMenuItem(&w, "mnuBinary")->trigger();
    platform::FindMenuItem(&w, "mnuMapB")->trigger();
    const QImage picture(QString::fromStdString(w.MapPictureFile));
    ASSERT_EQ(picture.size(), QSize(1200, 1200)) << (prompts.asked().empty() ? std::string() : prompts.asked().back().text);
    // The line from -180, 90 (the top-left corner) to 0, 0 (x 9000, y 9000 twips).
    EXPECT_EQ(picture.pixelColor(300, 300), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(300, 900), QColor(255, 255, 255));
    prompts.clear();
    platform::FindMenuItem(&w, "mnuSP")->trigger();  // no raw map-data folder
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_NE(prompts.asked().back().text.find("Path does not exist"), std::string::npos) << prompts.asked().back().text;
}

// Each command of the map-data maker beeps at its milestones: MakeBinary once its source
// folder is taken and at its end, MapASCII once per pass and at its end, the others at their end.
TEST_F(StationMapWindowTest, TheMapperCommandsBeepAtTheirMilestones) {
    for (const char* d : {"src/na", "src/sa", "program/MapData"}) fs::create_directories(dir.file(d));
    const std::string segment = "\"a\",5,6\r\n-80,20\r\n-75,25\r\n\"END\"\r\n\"END\"\r\n";
    dir.write("src/na/one.txt", "\"t\"\r\n" + segment);
    dir.write("src/sa/two.dat", "\"t\"\r\n" + segment);
    dir.write("program/MapData/one.dat", segment);
    WorldMapper w;
    w.MapSourceFolder = dir.path() + "/src/";
    w.RawMapFolder = dir.path() + "/raw/";
    w.MapPictureFile = dir.file("WorldMapper.bmp");
    const std::pair<const char*, long> cases[] = {{"mnuBinary", 2}, {"mnuMapB", 1}, {"mnuMapList", 1}, {"mnuMapA", 3}};
    for (const auto& [menu, beeps] : cases) {
        platform::RecordingServices services;
        platform::ScopedServices scope{services};
        prompts.clear();
        platform::FindMenuItem(&w, menu)->trigger();
        EXPECT_TRUE(prompts.asked().empty()) << menu << ": " << prompts.asked().front().text;
        EXPECT_EQ(std::count(services.requests.begin(), services.requests.end(), "Beep"), beeps) << menu;
    }
}

TEST_F(StationMapWindowTest, TheCaribbeanMapperSkipsJumpsOfTenDegreesAndWritesTheCachePair) {
    fs::create_directories(Paths.DriveP + "MapData");
    std::ofstream(Paths.DriveP + "MapList.txt") << "\"one.dat\",-80,-60,25,20\r\n\"END\",0,0,0,0\r\n";
    // Longitudes 280, 285, 300 and 289 on the Caribbean plane.
    std::ofstream(Paths.DriveP + "MapData/one.dat") << "\"s\",5,6\r\n-80,20\r\n-75,20\r\n-60,25\r\n-71,20\r\n\"END\"\r\n\"END\"\r\n";
    WorldLoad w;
    w.settings.RegionCode = "CA";
    w.mnuMapper_Click();
    const QImage image(QString::fromStdString(Paths.DriveP + "Velt_WMOmap_CA.bmp"));
    ASSERT_EQ(image.size(), QSize(1233, 533));
    const QColor black(0, 0, 0);
    EXPECT_EQ(image.pixelColor(340, 267), black);  // 280 to 285
    EXPECT_EQ(image.pixelColor(420, 267), black);  // 285 to 289, joined from the end of the last line
    EXPECT_NE(image.pixelColor(500, 222), black);  // 300 is 20 degrees from the kept 280: not joined
    EXPECT_EQ(image.pixelColor(5, 5), QColor(30, 30, 255));
    sm::Region back = R("CA");
    ASSERT_TRUE(sm::ReadCacheText(Paths.DriveP + "Velt_WMOmap_CA.txt", back));
    EXPECT_EQ(std::make_tuple(back.RegionWest, back.RegionEast, back.RegionNorth, back.RegionSouth),
              std::make_tuple(int16_t(-100), int16_t(0), int16_t(40), int16_t(-30)));
}

// The world map opens maximised, its picture inside the window; a region map after it stands in
// a window of its own size again.
TEST_F(StationMapPathTest, TheWorldMapIsMaximisedAndARegionMapIsNot) {
    auto& main = OpenMain();
    Cache("WO");
    WriteSettings("WO");
    Modes.NoDataChecks = 0;
    bool worldMaximised = false, pictureInside = false, regionMaximised = true;
    QSize regionWindow, regionPicture;
    WhenShown("WorldLoad", [&](platform::Form& f) {
        auto& w = static_cast<WorldLoad&>(f);
        QApplication::processEvents();
        worldMaximised = w.isMaximized();
        pictureInside = w.rect().contains(QRect(w.Picture1->mapTo(&w, QPoint(0, 0)), w.Picture1->size()));
        platform::FindMenuItem(&w, "mnuUS")->trigger();
        QApplication::processEvents();
        regionMaximised = w.isMaximized();
        regionWindow = w.size();
        regionPicture = w.Picture1->size();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    platform::FindMenuItem(&main, "mnuMAP")->trigger();
    EXPECT_TRUE(worldMaximised);
    EXPECT_TRUE(pictureInside);
    EXPECT_FALSE(regionMaximised);
    EXPECT_EQ(regionWindow.width(), regionPicture.width());
    EXPECT_LT(regionWindow.height(), regionPicture.height() + 60);
}

TEST_F(StationMapPathTest, TheMainWindowsMapCommandOpensTheMapAndNoPlaceableStationGoesToTheList) {
    auto& main = OpenMain();
    Snd.VELTNAME = "listed.txt";
    Modes.NoDataChecks = 0;
    std::string caption;
    WhenShown("WorldLoad", [&](platform::Form& f) {
        caption = f.windowTitle().toStdString();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(&f, &esc);
    });
    platform::FindMenuItem(&main, "mnuMAP")->trigger();
    EXPECT_EQ(caption, "  listed.txt  -  Region: United States");
    EXPECT_EQ(Words.MSG, "NOFILE");
    EXPECT_EQ(MainWin.WorldLoadOpen, 0);

    // Nothing placeable on the stored region nor on the world map: "No WMO data", then the list.
    Cache("WO");
    Index.MapSoundingList.redim(1);
    Index.MapSoundingList(1) = "99... nothing";
    Index.NumVelts = 1;
    Index.SoundingList = Index.MapSoundingList;
    bool listShown = false;
    WhenShown("FileList", [&](platform::Form& f) {
        listShown = true;
        f.hide();
    });
    prompts.clear();
    LoadHooks.WorldLoad("listed.txt");
    EXPECT_TRUE(listShown);
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().front().title, "No WMO data");
    EXPECT_EQ(prompts.asked().front().text, "Data does not contain sufficient WMO information.");
    EXPECT_EQ(sm::GetWorldLoad().RegionCode, "WO");
    EXPECT_EQ(Words.MSG, "NOFILE");
}

}  // namespace
}  // namespace velt
