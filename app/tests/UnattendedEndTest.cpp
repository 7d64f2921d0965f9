// Unattended runs of the real program end by themselves: whatever their display did to the
// sounding, nobody is asked at the end whether to save it; each names the picture it wrote, and
// a sounding the load or the data check refused gets none, the reason said, with the status of
// an output not made. Every table runs where there is no display and once more where there is
// one (Qt's offscreen platform with the windows kept as on a screen): the same ends.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QImage>
#include <QTcpServer>
#include <QProcess>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/support/ImmediateRunSettings.h"
#include "app/tests/support/ProgramRun.h"
#include "automation/batch/BatchCommand.h"
#include "automation/batch/BatchProcessor.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "core/settings/ProgramPreferences.h"
#include "core/tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using velt::test::FilesIn;
using velt::test::Has;

// The head of a Vaisala MW41 export and its first `levels` one-second records: a sounding dense
// enough for the high-density filter, small enough to draw at once.
void WriteDenseCut(const std::string& from, const std::string& to, int levels) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    int records = -1;
    while (std::getline(in, line) && records < levels) {
        out << line << '\n';
        if (records >= 0) ++records;
        // The records follow the two lines of column names and units.
        if (records < 0 && line.find("Elapsed time") != std::string::npos) {
            std::getline(in, line);
            out << line << '\n';
            records = 0;
        }
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// A DeTect RASS profile of the asd layout whose fourth temperature, 9999.00, is so wide that its
// first digit stands inside the height's column window: the decoder stops on that line with
// three levels read.
std::string DeTectCutProfile() {
    // Height right-aligned in columns 1-7 (its "." at 6), the temperature in columns 9-15 (its
    // "." at 13).
    auto row = [](const std::string& height, const std::string& temperature) {
        return height + " " + temperature + "  12  3";
    };
    return Lines({"KBOU profiler", "temperature profile", "3950.0 -10520.0 1650", "2019-07-01  12:30:00",
                  "30 minute consensus", "averaging", "beams 3", "gates 40", "   HT     TEMP  SNR  N",
                  row("  120.0", "  15.30"), row("  220.0", "  14.10"), row("  320.0", "  13.00"),
                  row("  420.0", "9999.00"), row("  520.0", "  11.80"), "$"});
}

// A TwisterData page cut inside its first level: the header and no level.
std::string TwisterCut() {
    return "GFS Text Sounding | 12 UTC Fri 30 Jun 2023 | Lat: 40.00 | Lon: -105.00|\r\n"
           "PRES\tHGHT\tTEMP\tDWPT\tRELH\tMIXR\tDRCT\tSKNT\t\r\n1000.0\t15";
}

// The share of the picture's width and of its height that its dark pixels span: a display
// drawn at the window's size spans most of both, one drawn before the window took its size
// stays in a corner.
std::pair<double, double> DrawnSpan(const std::string& file) {
    const QImage picture(QString::fromStdString(file));
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0};
    return {double(right - left + 1) / picture.width(), double(bottom - top + 1) / picture.height()};
}

// The IGRA file of three Vienna soundings with the second sounding's first temperature, 3.0 C,
// made 130.0 C: that sounding is refused by the data check, the others are read. The
// temperature is the field of columns 23-27 (tenths of a degree), its flag column 28.
std::string WithHotSecondSounding(const std::string& igra) {
    std::string text = velt::test::ReadAll(igra);
    const std::size_t second = text.find("\n21 -9999  99400B-9999    30B");
    EXPECT_NE(second, std::string::npos) << "the second sounding's first level";
    if (second != std::string::npos) text.replace(second + 23, 6, " 1300B");
    return text;
}

// The same file with its last sounding's first temperature, 2.8 C, made 130.0 C.
std::string WithHotLastSounding(const std::string& igra) {
    std::string text = velt::test::ReadAll(igra);
    const std::size_t third = text.find("\n21 -9999  99100B-9999    28B");
    EXPECT_NE(third, std::string::npos) << "the third sounding's first level";
    if (third != std::string::npos) text.replace(third + 23, 6, " 1300B");
    return text;
}

// The pixels that differ clearly between two pictures of one size; -1 when they are not of one
// size.
int Differences(const std::string& a, const std::string& b) {
    const QImage one(QString::fromStdString(a)), two(QString::fromStdString(b));
    if (one.isNull() || one.size() != two.size()) return -1;
    int n = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (std::abs(qGray(one.pixel(x, y)) - qGray(two.pixel(x, y))) > 100) ++n;
    return n;
}

// The servers an upload or an alert mail of a run meets: one that takes them, one that refuses
// the logon (a wrong password), a port nothing listens on, and one that cuts each upload off.
enum class Peer { None, Good, Closed, WrongPassword, Cuts };

std::string PeerName(Peer p) {
    switch (p) {
        case Peer::Good: return "taken";
        case Peer::Closed: return "closed port";
        case Peer::WrongPassword: return "wrong password";
        case Peer::Cuts: return "cut after 4096 bytes";
        default: return "";
    }
}

// Loopback servers for those peers: an FTP server of one account, another that keeps the first
// 4,096 bytes of each upload and then closes it, an SMTP sink, and a port nothing listens on.
class Peers {
public:
    static constexpr int kCut = 4096;

    explicit Peers(const std::string& scratch)
        : takes_(scratch + "/ftp/"), cuts_(scratch + "/cut/ftp/"), mails_(scratch + "/mails/") {}

    bool Start() {
        for (const std::string& folder : {takes_, cuts_, mails_}) fs::create_directories(folder);
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) return false;
        closed_ = probe.serverPort();
        probe.close();
        return ftp_.StartFtp(takes_, kUser, kPassword) && cutter_.StartFtp(cuts_, kUser, kPassword, 0, kCut) &&
               smtp_.StartSmtpSink(mails_);
    }

    std::string Host(Peer p) const {
        const int port = p == Peer::Closed ? closed_ : p == Peer::Cuts ? cutter_.port() : ftp_.port();
        return "127.0.0.1:" + std::to_string(port);
    }
    std::string Password(Peer p) const { return p == Peer::WrongPassword ? "not-" + std::string(kPassword) : kPassword; }
    int MailPort(Peer p) const { return p == Peer::Closed ? closed_ : smtp_.port(); }
    std::string Root(Peer p) const { return p == Peer::Cuts ? cuts_ : takes_; }
    // What the server of that peer holds, whole or cut off, beside its log of the files it
    // received whole.
    std::vector<std::string> Received(Peer p) const {
        std::vector<std::string> files = FilesIn(Root(p));
        files.erase(std::remove(files.begin(), files.end(), "received.log"), files.end());
        return files;
    }
    std::string ReceivedWhole(Peer p) const { return velt::test::ReadAll(Root(p) + "received.log"); }
    bool Mailed() const {
        for (const std::string& f : FilesIn(mails_))
            if (f.find(".eml") != std::string::npos) return true;
        return false;
    }
    void Clear() const {
        for (const std::string& folder : {takes_, cuts_, mails_})
            for (const std::string& f : FilesIn(folder)) fs::remove(folder + f);
    }

private:
    static constexpr const char* kUser = "tuser";
    static constexpr const char* kPassword = "Tst-ftp-5521";
    std::string takes_, cuts_, mails_;
    velt::test::LoopbackServer ftp_, cutter_, smtp_;
    int closed_ = 0;
};
std::vector<std::string> SplitAt(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + end.size();
    }
    lines.push_back(text.substr(from));
    return lines;
}

std::string JoinWith(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? end : "") + lines[i];
    return text;
}

// The shipped RAW sample (47 pressure levels, 22 winds) with its station at `elevation` metres
// (-999: not given, so the analysis estimates it from the surface pressure) and its surface at
// `surface` mb: the sample's levels above that pressure, under a first level at it.
std::string RawWithSurface(const std::string& sample, const std::string& elevation, double surface) {
    std::vector<std::string> lines = SplitAt(sample, "\r\n");
    std::vector<std::string> levels;
    for (std::size_t i = 4; i < 4 + 47; ++i)
        if (std::stod(lines[i]) < surface) levels.push_back(lines[i]);
    std::ostringstream first;
    first << surface << levels.front().substr(levels.front().find(','));
    levels.insert(levels.begin(), first.str());
    std::string& head = lines[0];
    head = head.substr(0, head.rfind(',', head.rfind(',') - 1)) + "," + std::to_string(levels.size()) + ",22";
    std::string& station = lines[1];
    const std::size_t fifth = station.rfind(',', station.rfind(',') - 1);
    station = station.substr(0, fifth + 1) + elevation + station.substr(station.rfind(','));
    std::vector<std::string> out(lines.begin(), lines.begin() + 4);
    out.insert(out.end(), levels.begin(), levels.end());
    out.insert(out.end(), lines.begin() + 4 + 47, lines.end());
    return JoinWith(out, "\r\n");
}

// The Wyoming sounding with the speed of its 850 hPa wind (the SKNT column) written as `knots`.
std::string WyomingWith850Speed(const std::string& wyoming, const std::string& knots) {
    std::vector<std::string> lines = SplitAt(wyoming, "\n");
    for (std::string& line : lines)
        if (line.rfind("  850.0", 0) == 0) {
            line.replace(49, 7, std::string(7 - knots.size(), ' ') + knots);
            break;
        }
    return JoinWith(lines, "\n");
}

// The IGRA file of three Vienna soundings (one station: a time section's file) with `change`
// made to the levels of its sounding `n` (the lines after its header, each as in the file).
std::string IgraWith(const std::string& igra, std::size_t n, const std::function<void(std::vector<std::string>&)>& change) {
    std::vector<std::string> lines = SplitAt(igra, "\n");
    std::vector<std::size_t> heads;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] == '#') heads.push_back(i);
    heads.push_back(lines.size() - (lines.back().empty() ? 1 : 0));
    std::vector<std::string> levels(lines.begin() + heads[n - 1] + 1, lines.begin() + heads[n]);
    change(levels);
    // The header counts the levels (columns 33-36).
    std::string head = lines[heads[n - 1]];
    const std::string count = std::to_string(levels.size());
    head.replace(32, 4, std::string(4 - count.size(), ' ') + count);
    std::vector<std::string> out(lines.begin(), lines.begin() + heads[n - 1]);
    out.push_back(head);
    out.insert(out.end(), levels.begin(), levels.end());
    out.insert(out.end(), lines.begin() + heads[n], lines.end());
    return JoinWith(out, "\n");
}

// An IGRA level's pressure (columns 10-15, Pa) and wind speed (columns 47-51, tenths of m/s).
void SetIgraPressure(std::string& level, long pascal) {
    const std::string p = std::to_string(pascal);
    level.replace(9, 6, std::string(6 - p.size(), ' ') + p);
}
void SetIgraSpeed(std::string& level, const std::string& tenths) {
    level.replace(46, 5, std::string(5 - tenths.size(), ' ') + tenths);
}
long IgraPressure(const std::string& level) { return std::stol(level.substr(9, 6)); }

// The second sounding starting at `hPa`: its levels below that pressure left out. With every
// station renamed to one the station list lacks, the analysis estimates the elevation from it.
std::string IgraUnlistedSecondFrom(const std::string& igra, long hPa) {
    std::string text = IgraWith(igra, 2, [hPa](std::vector<std::string>& levels) {
        std::vector<std::string> kept;
        for (const std::string& l : levels)
            if (IgraPressure(l) > 0 && IgraPressure(l) <= hPa * 100) kept.push_back(l);
        SetIgraPressure(kept.front(), hPa * 100);
        levels = kept;
    });
    for (std::size_t at = text.find("AUM00011035"); at != std::string::npos; at = text.find("AUM00011035", at))
        text.replace(at, 11, "AUM00099999");
    return text;
}

// How a run must end: its status, the start of the name of its one picture (none when empty),
// and what it says on the error output.
struct End {
    int status = 0;
    std::string picture;
    std::vector<std::string> said;
};

class UnattendedEndTest : public velt::test::ProgramRunTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ProgramRunTest::SetUp();
        // Three temperatures chosen for the data export, as its window saves the selection.
        std::string selection = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n3\r\n";
        for (const char* level : {"850", "700", "500"})
            selection += std::string("\"TT\",\"") + level + " mb Temperature\",\"" + level + " T\",\"C\",\"\",\".1\",\"\"\r\n";
        for (int i = 0; i < 10; ++i) selection += "0\r\n";
        std::ofstream(conf("VELT0.EXL"), std::ios::binary) << selection;
    }

    // The program from the data folder, where there is a display when the parameter says so.
    velt::test::ProgramRun Run(const QStringList& arguments, std::vector<std::pair<QString, QString>> env = {}) {
        if (GetParam()) {
            env.emplace_back("QT_QPA_PLATFORM", "offscreen");
            env.emplace_back("VELT_STAY_OPEN", "1");
        }
        return Velt(arguments, 60000, env, data());
    }

    // The logon of an upload kind, written as the program writes it.
    void WriteLogon(const std::string& kind, const std::string& host, const std::string& password) const {
        velt::Paths.DriveConfigs = conf();
        velt::Paths.DriveUser = user();
        velt::Paths.DriveAllUsers = path("all");
        velt::Net.FTPkind = kind;
        velt::Net.FTPhost = host;
        velt::Net.FTPuser = "tuser";
        velt::Net.FTPpassword = password;
        velt::SaveFTP();
        velt::Net = {};
        velt::Paths = {};
    }

    // The mail server on `port` and one alert rule that any wind meets, written as the program
    // writes them.
    void WriteAlertMail(int port) const {
        velt::Paths.DriveConfigs = conf();
        velt::Paths.DriveUser = user();
        velt::Paths.DriveAllUsers = path("all");
        velt::Eml.Server = "127.0.0.1";
        velt::Eml.Port = static_cast<float>(port);
        velt::Eml.From = "velt@example.com";
        velt::Eml.To = "forecaster@example.com";
        velt::EmailTested = -1;
        velt::SaveEmails();
        velt::GetProgram(-1, false);
        std::string rule = "Max Wind   - Maximum wind speed";
        rule.resize(52, ' ');
        rule += ">= 0 kts";
        rule.resize(67, ' ');
        rule += "       Any";
        rule.resize(90, ' ');
        velt::Pgm.AlertCount = 1;
        velt::Pgm.AlertRules.redim(1);
        velt::Pgm.AlertRules(1) = rule;
        velt::Pgm.AlertOption1 = -1;
        velt::SaveProgram();
        velt::Eml = {};
        velt::EmailTested = 0;
        velt::Pgm = {};
        velt::Paths = {};
    }

    // The run's one picture went to the server of `peer` and was named so, or the run said why
    // it did not: a refused connection or logon leaves nothing there, a cut upload its part.
    void ExpectUpload(const velt::test::ProgramRun& r, const Peers& peers, Peer peer) const {
        const std::vector<std::string> written = FilesIn(pictures());
        ASSERT_EQ(written.size(), 1u) << r.out << r.err;
        const std::string local = pictures() + written[0];
        const std::string to = local + " to " + peers.Host(peer);
        if (peer == Peer::Good) {
            EXPECT_TRUE(Has(r.out, "the run uploaded " + to + "\n")) << r.out;
            EXPECT_EQ(peers.Received(peer), written) << r.out << r.err;
            EXPECT_EQ(peers.ReceivedWhole(peer), written[0] + "\n");
            return;
        }
        // The cut is seen while bytes are still sent (a broken pipe) or in the server's answer
        // after them (426), as the timing falls: either is the transfer's own reason.
        const std::string why = peer == Peer::Closed          ? "Failed to connect to 127.0.0.1 port"
                                : peer == Peer::WrongPassword ? "Access denied: 530"
                                                              : "";
        EXPECT_TRUE(Has(r.err, "The upload of " + to + " failed: " + why)) << r.err;
        EXPECT_FALSE(Has(r.out, "the run uploaded")) << r.out;
        EXPECT_TRUE(peers.Received(Peer::Good).empty()) << r.out << r.err;
        if (peer == Peer::Cuts) {
            ASSERT_EQ(peers.Received(peer), written) << r.out << r.err;
            EXPECT_EQ(fs::file_size(peers.Root(peer) + written[0]), static_cast<std::uintmax_t>(Peers::kCut));
            EXPECT_GT(fs::file_size(local), static_cast<std::uintmax_t>(Peers::kCut));
            EXPECT_EQ(peers.ReceivedWhole(peer), "");
        }
    }

    void ClearOutputs() const {
        for (const std::string& folder : {pictures(), exports()})
            for (const std::string& f : FilesIn(folder)) fs::remove(folder + f);
    }

    std::string exports() const { return path("home") + "VELT Exports/"; }

    // The time-section batch's settings: a JPG into the pictures folder, and the end of the
    // program after the batch.
    void WriteSectionBatchSettings() const {
        std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
            << kSettingsHead << "\"JPG\",\"" << pictures()
            << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,-1,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    }

    // The Soundingram batch's settings: a JPG named after its file, the end of the program after
    // the batch, and the newest file of the data folder that matches `pattern` as its sounding.
    void WriteSoundingramBatchSettings(const std::string& pattern) const {
        std::ofstream(conf("VELT0Batch.SDG"), std::ios::binary)
            << kSettingsHead << "\"JPG\",\"" << pictures()
            << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,0,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
        std::ofstream(conf("VELT0.SGB"), std::ios::binary)
            << kSettingsHead << "\"PCpath\",\"PCpath\",0\r\n\"\",\"\",\"" << data() << "\",\"\"\r\n\"\",\"\",\"\",\"\"\r\n\"\",\"\",\""
            << pattern << "\",\"*.*\"\r\n\"Last\",\"Last\"\r\n0,0,0,0\r\n\"Batch Image\",\"VELT_@Y@M@D_@H@N\"\r\n\"JPG\",\""
            << pictures() << "\",\"Automatic\"\r\n0,0,-1\r\n";
    }

    // The time-section batch's view settings with the split screen: one panel and the wide
    // skew-T of the section's soundings on its right.
    void WriteSplitScreenBatchView() const {
        std::ofstream(conf("VELTauto0.XXX"), std::ios::binary)
            << kSettingsHead
            << "100,\"mb\",\"km\",\"MSL\",#TRUE#,#TRUE#\r\n1,1,0,\"FORWARD\"\r\n\"C\",\"K\",\"KNOTS\",#TRUE#,#TRUE#,#TRUE#\r\n"
               "\"in\",\"big\",\"Flags\"\r\n8,1,\"small\",1\r\n300,1\r\n2000,2500,1,#TRUE#\r\n#TRUE#,#TRUE#\r\n"
               "2000,2500,\"\",\"\"\r\n24,0,1,60,0\r\n\"None\",\"\",\"Image\",\"overwrite\",\"YYYY-MM-DD HH:NN:SS\"\r\n"
               "#FALSE#,#FALSE#,#FALSE#\r\n0,0,60,0\r\n\"Local\",#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n"
               "#TRUE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#\r\n0,0,\"Down\",\"\",#FALSE#,#FALSE#\r\n1,1,\"\",\"\",#FALSE#,#FALSE#\r\n"
               "0,0,\"kts\",\"\",#FALSE#,#TRUE#\r\n0,0,\"Manual\",\"VELT_@Y@M@D_@H@N\",#TRUE#,#TRUE#,#TRUE#,#FALSE#\r\n"
               "0,0,\"\",\"\",#TRUE#,#TRUE#,#FALSE#,#FALSE#\r\n";
    }

    static constexpr const char* kSettingsHead = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n";

    // The run ended as `end` says, and wrote nothing beside its inputs.
    void ExpectEnd(const velt::test::ProgramRun& r, const End& end, const std::vector<std::string>& inputs) const {
        EXPECT_EQ(r.exitCode, end.status) << r.out << r.err;
        EXPECT_FALSE(Has(r.err, "Do you want to save changes")) << r.err;
        // Nothing failed in the drawings after the run either.
        EXPECT_FALSE(Has(r.out + r.err, "Source contains bad data")) << r.out << r.err;
        // The error output holds the program's own lines, not the offscreen platform's notices.
        EXPECT_FALSE(Has(r.err, "This plugin does not support")) << r.err;
        const std::vector<std::string> written = FilesIn(pictures());
        if (end.picture.empty()) {
            EXPECT_TRUE(written.empty()) << r.out << r.err;
            EXPECT_TRUE(FilesIn(exports()).empty()) << r.out << r.err;
            EXPECT_FALSE(Has(r.out, "the run wrote")) << r.out;
        } else {
            ASSERT_EQ(written.size(), 1u) << r.out << r.err;
            EXPECT_EQ(written[0].rfind(end.picture, 0), 0u) << written[0];
            EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + written[0] + "\n")) << r.out;
            const auto [across, down] = DrawnSpan(pictures() + written[0]);
            EXPECT_GT(across, 0.4) << written[0];
            EXPECT_GT(down, 0.4) << written[0];
        }
        for (const std::string& said : end.said) EXPECT_TRUE(Has(r.err, said)) << r.err;
        EXPECT_EQ(FilesIn(data()), inputs) << "nothing was saved beside the inputs";
    }
};

// Every display keyword of a batch line over a dense sounding: the picture is written and the
// run ends with status 0, without the save question of a changed sounding.
TEST_P(UnattendedEndTest, EveryBatchDisplayOverADenseSoundingEndsWithItsPicture) {
    VELT_REQUIRE_SAMPLE(vaisala, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    WriteDenseCut(vaisala, data("dense.txt"), 400);
    for (const char* keyword : {"SOUNDING/F", "HODOGRAPH/F", "SEVERE/F", "WINTER/F", "CUSTOM/F"}) {
        SCOPED_TRACE(keyword);
        ClearOutputs();
        const velt::test::ProgramRun r = Run({QString::fromStdString("dense.txt," + std::string(keyword)), "/LOG"});
        ExpectEnd(r, {0, "dense_", {}}, {"dense.txt"});
        // Nobody asked for the level filter: the sounding stays as read to the end of the run.
        const std::string log = velt::test::ReadAll(prog("veltlog.txt"));
        EXPECT_FALSE(Has(log, "Sounding:mnuFilter:100")) << keyword;
        EXPECT_FALSE(Has(log, "the changed sounding was not saved")) << keyword;
    }
}

// START-TIMER with the immediate start over the same dense sounding, with every display the
// Batch & Timer window offers: one picture each, and the run ends without the save question.
TEST_P(UnattendedEndTest, EveryImmediateTimerDisplayEndsWithItsPicture) {
    VELT_REQUIRE_SAMPLE(vaisala, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    WriteDenseCut(vaisala, data("dense.txt"), 400);
    for (const char* display :
         {"Sounding", "Hodograph", "Severe", "Winter", "Fire", "Tropical", "Soundingram", "Custom"}) {
        SCOPED_TRACE(display);
        ClearOutputs();
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PCpath", data(), "dense*", display);
        const velt::test::ProgramRun r = Run({"START-TIMER", "/LOG"});
        ExpectEnd(r, {0, "dense", {}}, {"dense.txt"});
        EXPECT_FALSE(Has(velt::test::ReadAll(prog("veltlog.txt")), "Sounding:mnuFilter:100"));
    }
}

// Two coded TEMP bulletins of one date from stations the station list lacks: their soundings
// have no information line.
std::string UnlistedStations() {
    std::string text;
    for (const char* station : {"99901", "99902"})
        text += "UKUS01 KOUN 051200\r\nTTAA 55121 " + std::string(station) +
                " 99970 26056 18010 00118 ///// ///// 92790 22656 19015\r\n"
                " 85526 18456 20020 70155 08656 22525 50585 09760 24030 40755 20560 25035\r\n"
                " 30963 34761 26040 25087 43561 26545 20245 53960 27050 15413 61160 27040\r\n"
                " 10668 68360 27030 88135 65960 27035 77999=\r\n\r\n";
    return text;
}

// START-TIMER "Now" over every sounding of a file of three ("All"), with the displays that save
// one picture a sounding: each sounding is loaded from the file's own folder and saved under a
// name of its own, each named once, and the run ends with status 0. Soundings whose names come
// out the same (no information line) are numbered, not saved over each other. A sounding of the
// file that is refused makes no picture and is named as that sounding of the file, beside the
// pictures of the others.
TEST_P(UnattendedEndTest, AnImmediateTimerOverEverySoundingOfAFileSavesOnePictureEach) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::copy_file(igra, data("vienna.txt"));
    std::ofstream(data("hot.txt"), std::ios::binary) << WithHotSecondSounding(igra);
    std::ofstream(data("hotlast.txt"), std::ios::binary) << WithHotLastSounding(igra);
    std::ofstream(data("unlisted.txt"), std::ios::binary) << UnlistedStations();
    const struct {
        std::string file;
        int status;
        std::size_t pictures;
        std::string said;
    } files[] = {
        {"vienna.txt", 0, 3, ""},
        {"unlisted.txt", 0, 2, ""},
        {"hot.txt", 4, 2, "No outputs were made of sounding 2 of hot.txt: Temperature is greater than 100 degrees C."},
        {"hotlast.txt", 4, 2,
         "No outputs were made of sounding 3 of hotlast.txt: Temperature is greater than 100 degrees C."},
    };
    for (const auto& f : files) {
        for (const char* display : {"Soundingram", "Sounding", "Custom"}) {
            SCOPED_TRACE(f.file + " " + display);
            ClearOutputs();
            velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data(f.file), "*.*", display, "File",
                                                  [] { velt::Sys.MultipleSoundingsOption_s = "All"; });
            const velt::test::ProgramRun r = Run({"START-TIMER"});
            EXPECT_EQ(r.exitCode, f.status) << r.out << r.err;
            const std::vector<std::string> written = FilesIn(pictures());
            EXPECT_EQ(written.size(), f.pictures) << r.out << r.err;
            const std::string stem = f.file.substr(0, f.file.find('.'));
            for (const std::string& picture : written) {
                EXPECT_EQ(picture.rfind(stem, 0), 0u) << picture;
                EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + picture + "\n")) << r.out;
            }
            std::size_t named = 0;
            for (std::size_t at = r.out.find("the run wrote "); at != std::string::npos;
                 at = r.out.find("the run wrote ", at + 1))
                ++named;
            EXPECT_EQ(named, written.size()) << "each picture named once: " << r.out;
            // Each picture shows its own sounding (its time in its title, at least): the pictures
            // after the first, drawn in the window as it stands then, differ from one another.
            for (std::size_t i = 2; i < written.size(); ++i)
                EXPECT_GT(Differences(pictures() + written[i - 1], pictures() + written[i]), 20) << written[i];
            // What was not made is said of the sounding, never of the whole file.
            EXPECT_FALSE(Has(r.err, "No outputs were made of " + f.file)) << r.err;
            if (!f.said.empty()) {
                EXPECT_TRUE(Has(r.err, f.said)) << r.err;
            }
            EXPECT_EQ(FilesIn(data()), (std::vector<std::string>{"hot.txt", "hotlast.txt", "unlisted.txt", "vienna.txt"}));
        }
    }
}

// An IGRA file of `count` soundings: the three Vienna soundings over and over, each with a date
// of its own (1 to 20 February 2015, 00 and 12 UTC in turn), so that each picture shows its own
// time. The soundings' texts in order.
std::vector<std::string> ManySoundings(const std::string& igra, int count) {
    const std::string text = velt::test::ReadAll(igra);
    std::vector<std::string> three;
    for (std::size_t at = text.find('#'); at != std::string::npos;) {
        const std::size_t next = text.find("\n#", at);
        three.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at));
        at = next == std::string::npos ? next : next + 1;
    }
    EXPECT_EQ(three.size(), 3u);
    std::vector<std::string> soundings;
    for (int i = 0; i < count && !three.empty(); ++i) {
        std::string s = three[static_cast<std::size_t>(i) % three.size()];
        // The header's month, day and hour: columns 19-20, 22-23 and 25-26.
        char when[32];
        std::snprintf(when, sizeof when, "02 %02d %02d", 1 + i / 2, i % 2 == 0 ? 0 : 12);
        s.replace(18, 8, when);
        soundings.push_back(s);
    }
    return soundings;
}

// START-TIMER "Now" over every sounding of a file of forty that changes while the run reads
// it, as a download rewrites it: cut to its first twelve soundings in place, or replaced by
// another sounding file. Each sounding is read from the file the run opened: the first one
// that the changed file can no longer give is said, the run ends with the status of an output
// not made, and every picture it wrote is of a sounding before that one, each its own.
TEST_P(UnattendedEndTest, AnImmediateTimerOverAFileThatChangesDuringTheRunStopsWhereItChanged) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    const std::vector<std::string> forty = ManySoundings(igra, 40);
    ASSERT_EQ(forty.size(), 40u);
    std::string whole, firstTwelve;
    for (std::size_t i = 0; i < forty.size(); ++i) {
        whole += forty[i];
        if (i < 12) firstTwelve += forty[i];
    }
    const struct {
        const char* change;
        const char* display;
    } rows[] = {{"cut", "Sounding"}, {"replaced", "Sounding"}, {"cut", "Custom"}, {"replaced", "Soundingram"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.change) + " " + row.display);
        ClearOutputs();
        for (const std::string& f : FilesIn(data())) fs::remove(data(f));
        std::ofstream(data("forty.txt"), std::ios::binary) << whole;
        std::ofstream(data("other.txt"), std::ios::binary) << velt::test::ReadAll(oun);
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data("forty.txt"), "*.*", row.display, "File",
                                              [] { velt::Sys.MultipleSoundingsOption_s = "All"; });
        QProcess p;
        std::vector<std::pair<QString, QString>> env;
        if (GetParam()) env = {{"QT_QPA_PLATFORM", "offscreen"}, {"VELT_STAY_OPEN", "1"}};
        Launch(p, {"START-TIMER"}, env, data());
        // The file changes once the run has saved three pictures (a deadline for a slow start,
        // not a timing check); the run is then between two soundings or reading one.
        for (int i = 0; i < 1200 && FilesIn(pictures()).size() < 3 && p.state() != QProcess::NotRunning; ++i)
            p.waitForFinished(50);
        ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before its file changed";
        if (row.change == std::string("cut")) {
            std::ofstream(data("forty.txt"), std::ios::binary | std::ios::trunc) << firstTwelve;
        } else {
            fs::rename(data("other.txt"), data("forty.txt"));
        }
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            FAIL() << "the run did not end by itself: " << p.readAllStandardOutput().toStdString()
                   << p.readAllStandardError().toStdString() << "pictures: " << FilesIn(pictures()).size();
        }
        const std::string out = p.readAllStandardOutput().toStdString();
        const std::string err = p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), 4) << out << err;
        const std::string said = "Sounding ", changed = " of " + data("forty.txt") +
                                                        " could not be read: the file changed during the run";
        const std::size_t at = err.find(changed);
        ASSERT_NE(at, std::string::npos) << err;
        const std::size_t number = err.rfind(said, at);
        ASSERT_NE(number, std::string::npos) << err;
        const int stoppedAt = std::stoi(err.substr(number + said.size(), at - number - said.size()));
        EXPECT_GT(stoppedAt, 3) << err;
        // The pictures are those of the soundings before it, each of its own sounding, each named.
        const std::vector<std::string> written = FilesIn(pictures());
        EXPECT_EQ(written.size(), static_cast<std::size_t>(stoppedAt - 1)) << out << err;
        for (const std::string& picture : written) {
            EXPECT_EQ(picture.rfind("forty", 0), 0u) << picture;
            EXPECT_TRUE(Has(out, "the run wrote " + pictures() + picture + "\n")) << out;
        }
        // Named by their soundings' times: the first ones of the file, in order.
        for (int i = 0; i + 1 < stoppedAt && i < static_cast<int>(written.size()); ++i) {
            char when[40];
            std::snprintf(when, sizeof when, "2015-02-%02d_%02d_00_00", 1 + i / 2, i % 2 == 0 ? 0 : 12);
            EXPECT_TRUE(Has(written[static_cast<std::size_t>(i)], when)) << written[static_cast<std::size_t>(i)];
        }
        for (std::size_t i = 1; i < written.size(); ++i)
            EXPECT_GT(Differences(pictures() + written[i - 1], pictures() + written[i]), 20) << written[i];
    }
}

// The classic export of every sounding of a file, one of which is refused: the refused sounding's
// raw text goes into the file of refused soundings beside the input, which the run names with
// the export it wrote; the sounding left out is said, with the status of an output not made.
TEST_P(UnattendedEndTest, AnExportOverEverySoundingNamesTheFileOfItsRefusedSoundings) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    std::ofstream(data("hot.txt"), std::ios::binary) << WithHotSecondSounding(igra);
    velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data("hot.txt"), "*.*", "None", "Display", [] {
        velt::Sys.MultipleSoundingsOption_s = "All";
        velt::Sys.DownloadDumpOptionTF = -1;
        // The classic export, as Program Options choose it.
        velt::GetProgram(-1, false);
        velt::Pgm.ExportMode = "Standard";
        velt::SaveProgram();
    });
    velt::Pgm = {};
    const velt::test::ProgramRun r = Run({"START-TIMER"});
    EXPECT_TRUE(fs::exists(data("BAD_hot.txt"))) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "the run wrote " + data("BAD_hot.txt") + "\n")) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "the run wrote " + exports() + "hot_data")) << r.out << r.err;
    // The refused sounding is not in the export: said, and the run ends as for an output not made.
    EXPECT_TRUE(Has(r.err, "Sounding 2 of hot.txt was not exported: Temperature is greater than 100 degrees C."))
        << r.err;
    EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
}

// A data export that cannot be written (its folder is gone) is said as an export not written,
// with the export's own reason, also where a sounding of the run was refused and said before
// it: the refused sounding does not stand for the whole export. The classic export and the
// advanced one, the refused sounding in the middle or last.
TEST_P(UnattendedEndTest, AnExportThatCannotBeWrittenIsSaidBesideARefusedSounding) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string vienna = velt::test::ReadAll(igra);
    const std::string gone = data("gone/");
    const struct {
        std::size_t refused;
        const char* mode;
        std::string file;  // the file the export would have written
    } rows[] = {{3, "Standard", "export3_data.txt"}, {2, "Standard", "export2_data.txt"},
                {3, "Advanced", "export3_data.csv"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " export into a missing folder, sounding " + std::to_string(row.refused) +
                     " refused");
        ClearOutputs();
        const std::string name = "export" + std::to_string(row.refused) + ".txt";
        std::ofstream(data(name), std::ios::binary)
            << IgraWith(vienna, row.refused, [](std::vector<std::string>& l) { SetIgraPressure(l.front(), 110150); });
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", "", "*.*", "None", "Display", [&] {
            velt::Sys.MultipleSoundingsOption_s = "All";
            // The picture folder too: the settings take both folders or neither.
            velt::Paths.DriveDump = gone;
            velt::Paths.DrivePix = pictures();
            velt::GetProgram(-1, false);
            velt::Pgm.ExportMode = row.mode;
            velt::SaveProgram();
        });
        velt::Pgm = {};
        const velt::test::ProgramRun r = Run({QString::fromStdString(name + ",SOUNDING/F,EXPORT")});
        EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
        EXPECT_EQ(FilesIn(pictures()).size(), 2u) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, "No outputs were made of sounding " + std::to_string(row.refused) + " of " + name +
                                   ": Surface pressure or elevation is too high."))
            << r.err;
        // The export's own reason, which names the file it could not make.
        EXPECT_TRUE(Has(r.err, "No data export was written for " + name + ": VELT is not able to create")) << r.err;
        EXPECT_TRUE(Has(r.err, gone + row.file)) << r.err;
        EXPECT_FALSE(Has(r.out, "the run wrote " + gone)) << r.out;
        EXPECT_FALSE(fs::exists(gone)) << r.out;
        fs::remove(data("BAD_" + name));
        fs::remove(data(name));
    }
}

// The title of a Soundingram picture: the first band of rows from the top that hold dark
// pixels, its height and width in pixels and the row below it (all 0 when the picture holds
// none).
struct Title {
    int height = 0, width = 0, below = 0;
};
Title TitleBox(const std::string& file) {
    const QImage picture(QString::fromStdString(file));
    int top = -1, bottom = -1, left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        bool dark = false;
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                dark = true;
                left = std::min(left, x), right = std::max(right, x);
            }
        if (dark && top < 0) top = y;
        if (dark) bottom = y;
        if (!dark && top >= 0) break;
    }
    if (top < 0) return {};
    return {bottom - top + 1, right - left + 1, bottom + 1};
}

// The pixels that differ clearly between two pictures of one size from row `from` down; -1
// when they are not of one size.
int DifferencesFrom(const std::string& a, const std::string& b, int from) {
    const QImage one(QString::fromStdString(a)), two(QString::fromStdString(b));
    if (one.isNull() || one.size() != two.size()) return -1;
    int n = 0;
    for (int y = from; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (std::abs(qGray(one.pixel(x, y)) - qGray(two.pixel(x, y))) > 100) ++n;
    return n;
}

// A START-TIMER run with the Soundingram display makes one picture a sounding: over every
// sounding of a file ("All") and over the files of a folder. Each picture is drawn as the window
// shows the Soundingram, the first one too (drawn when the window had just opened): the title of
// every picture of a run is as tall as the others' and as wide, give or take a glyph of its
// time, and the axis and panel texts the same.
TEST_P(UnattendedEndTest, EverySoundingramPictureOfARunHasTheTextSizesOfTheOthers) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    fs::copy_file(igra, data("vienna.txt"));
    const std::string folder = data("folder/");
    fs::create_directories(folder);
    for (const char* name : {"oun1.txt", "oun2.txt", "oun3.txt"}) fs::copy_file(oun, folder + name);
    const struct {
        std::string kind, where, pattern, mode;
    } rows[] = {{"PC", data("vienna.txt"), "*.*", "Recent"}, {"PCpath", folder, "*.txt", "All"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind + " " + row.where);
        ClearOutputs();
        velt::test::WriteImmediateRunSettings(conf(), path("all"), row.kind, row.where, row.pattern, "Soundingram",
                                              "File", [&] {
                                                  velt::Sys.MultipleSoundingsOption_s = "All";
                                                  velt::Sys.DownloadTypeMode_s = row.mode;
                                              });
        const velt::test::ProgramRun r = Run({"START-TIMER"});
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        std::vector<std::string> written = FilesIn(pictures());
        ASSERT_EQ(written.size(), 3u) << r.out << r.err;
        // In the order the run wrote them.
        std::sort(written.begin(), written.end(), [&](const std::string& a, const std::string& b) {
            return r.out.find(pictures() + a) < r.out.find(pictures() + b);
        });
        const Title first = TitleBox(pictures() + written[0]);
        EXPECT_GT(first.height, 0) << written[0];
        for (std::size_t i = 1; i < written.size(); ++i) {
            SCOPED_TRACE(written[i]);
            const Title title = TitleBox(pictures() + written[i]);
            EXPECT_NEAR(title.height, first.height, 1) << "the title's height";
            EXPECT_NEAR(title.width, first.width, 12) << "the title's width";
            // The same sounding in each file: below the title, which names the file, drawn alike.
            if (row.kind == "PCpath") {
                EXPECT_EQ(DifferencesFrom(pictures() + written[0], pictures() + written[i], first.below), 0);
            }
        }
    }
}

// START-TIMER with the special options over a time series of one station (the three Vienna
// soundings, the newest last): each of its soundings keeps its time slot (the newest the
// current one, the one before it "1hr_prior", then "3hr_prior"), and a refused sounding fills
// none: it is said with its reason and the images of its slot as not made, the older soundings
// stay in their own slots, and a refused newest sounding, which every image shows, leaves no
// image at all. Every image and the export written are named, and the run ends with the
// status of an output not made when a sounding was refused.
TEST_P(UnattendedEndTest, TheSpecialOptionsRunKeepsEachSoundingInItsSlotAndNamesWhatItMade) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string vienna = velt::test::ReadAll(igra);
    const std::string why = "Surface pressure or elevation is too high.";
    // The newest sounding's time (header columns 14-26) as the image names write it, and each
    // sounding's time as its information line does.
    std::vector<std::string> times;
    for (const std::string& line : SplitAt(vienna, "\n"))
        if (!line.empty() && line[0] == '#')
            times.push_back(line.substr(13, 4) + "-" + line.substr(18, 2) + "-" + line.substr(21, 2) + " " +
                            line.substr(24, 2) + ":00:00");
    ASSERT_EQ(times.size(), 3u);
    const std::string& newest = times[2];
    const std::string stem = newest.substr(0, 4) + newest.substr(5, 2) + newest.substr(8, 2) + "_" +
                             newest.substr(11, 2) + newest.substr(14, 2) + "-";
    // The labels of the slots each row makes, with the work file of each slot and the
    // sounding it holds (none for a slot whose sounding was refused; the older soundings keep
    // theirs when the newest is refused, and no image is made of them).
    const struct {
        std::size_t refused;  // 0: none
        std::vector<std::string> labels;
        std::vector<std::pair<std::string, std::size_t>> workFiles;
    } rows[] = {
        {0, {"00hr", "01hr", "03hr"}, {{"Current", 3}, {"1hr_prior", 2}, {"3hr_prior", 1}}},
        {1, {"00hr", "01hr"}, {{"Current", 3}, {"1hr_prior", 2}, {"3hr_prior", 0}}},
        {2, {"00hr", "03hr"}, {{"Current", 3}, {"1hr_prior", 0}, {"3hr_prior", 1}}},
        {3, {}, {{"Current", 0}, {"1hr_prior", 2}, {"3hr_prior", 1}}},
    };
    const std::string labelOf[] = {"", "03hr", "01hr", "00hr"};  // by sounding number
    for (const auto& row : rows) {
        SCOPED_TRACE("sounding " + std::to_string(row.refused) + " refused");
        ClearOutputs();
        for (const auto& [work, n] : row.workFiles) fs::remove(path("all") + work + ".txt");
        const std::string name = "series" + std::to_string(row.refused) + ".txt";
        std::ofstream(data(name), std::ios::binary)
            << (row.refused == 0 ? vienna : IgraWith(vienna, row.refused, [](std::vector<std::string>& l) {
                   SetIgraPressure(l.front(), 110150);
               }));
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data(name), "*.*", "Sounding", "File", [] {
            velt::Sys.SpecialOptions = -1;
            velt::Sys.DownloadDumpOptionTF = -1;
        });
        const velt::test::ProgramRun r = Run({"START-TIMER"});
        EXPECT_EQ(r.exitCode, row.refused == 0 ? 0 : 4) << r.out << r.err;
        std::vector<std::string> expected;
        for (const std::string& label : row.labels)
            for (const char* kind : {"skewt_", "tephi_"}) expected.push_back(kind + stem + label + ".JPG");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FilesIn(pictures()), expected) << r.out << r.err;
        for (const std::string& picture : expected)
            EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + picture + "\n")) << r.out;
        // The export of the current sounding.
        const std::vector<std::string> exported = FilesIn(exports());
        EXPECT_EQ(exported.size(), row.refused == 3 ? 0u : 1u) << r.out << r.err;
        for (const std::string& e : exported) {
            EXPECT_EQ(e.rfind(stem + "00hr", 0), 0u) << e;
            EXPECT_TRUE(Has(r.out, "the run wrote " + exports() + e + "\n")) << r.out;
        }
        if (row.refused > 0) {
            const std::string said = "No outputs were made of sounding " + std::to_string(row.refused) + " of " + name;
            EXPECT_TRUE(Has(r.err, said)) << r.err;
            EXPECT_TRUE(Has(r.err, why)) << r.err;
            // A refused older sounding: the images of its slot, named.
            if (row.refused < 3) {
                for (const char* kind : {"skewt_", "tephi_"})
                    EXPECT_TRUE(Has(r.err, kind + stem + labelOf[row.refused])) << r.err;
            }
        }
        for (const auto& [work, n] : row.workFiles) {
            SCOPED_TRACE(work);
            const std::string file = path("all") + work + ".txt";
            if (n == 0) {
                EXPECT_FALSE(fs::exists(file));
            } else {
                EXPECT_TRUE(Has(velt::test::ReadAll(file), times[n - 1])) << velt::test::ReadAll(file);
            }
        }
        fs::remove(data(name));
    }
    // Nothing to read (the file is not there, the folder holds no file of the pattern): said,
    // and the run ends as one that made less than it was asked for.
    fs::create_directories(path("none"));
    const std::pair<std::string, std::string> nothing[] = {
        {"PC", data("gone.txt")},
        {"PCpath", path("none")},
    };
    for (const auto& [kind, where] : nothing) {
        SCOPED_TRACE(kind);
        ClearOutputs();
        velt::test::WriteImmediateRunSettings(conf(), path("all"), kind, where, "*.txt", "Sounding", "File",
                                              [] { velt::Sys.SpecialOptions = -1; });
        const velt::test::ProgramRun r = Run({"START-TIMER"});
        EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
        EXPECT_TRUE(Has(r.err, where + (kind == "PC" ? " does not exist." : "  . . .  is empty."))) << r.err;
        EXPECT_TRUE(FilesIn(pictures()).empty()) << r.out << r.err;
    }
}

// START-TIMER "Now" with every output option of the Batch & Timer window and every display it
// offers: no run waits for a person. Shown only, the display makes no file and the run says so;
// a print where no printer is set up is said, not asked, and ends with the status of an output
// not made; one the spooler takes is named with its job, and the run ends as for a print made.
// A saved picture is uploaded and an alert met sends its mail, each named; an upload or a mail
// that fails (nothing listens, the logon is refused, the server cuts the upload off) is said
// with why, no box waits, and the run ends with the status of an output not made.
TEST_P(UnattendedEndTest, EveryImmediateTimerOutputOptionWithEveryDisplayEndsAndSaysWhatItMade) {
    VELT_REQUIRE_SAMPLE(vaisala, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    WriteDenseCut(vaisala, data("dense.txt"), 400);
    Peers peers(dir.path());
    ASSERT_TRUE(peers.Start());
    const std::vector<std::string> every = {"Sounding", "Hodograph", "Severe",      "Winter",
                                            "Fire",     "Tropical",  "Soundingram", "Custom"};
    // The upload road of the main window's displays is one; the Soundingram and the Custom View
    // save and send their pictures on roads of their own.
    const std::vector<std::string> roads = {"Sounding", "Soundingram", "Custom"};
    const std::string noFile = "The run wrote no file: the Batch & Timer options ask for none";
    const struct {
        const char* option;  // as the window's choices set it
        Peer peer;           // of the upload or the mail; for a print, whether a spooler takes it
        End end;
        const std::vector<std::string>* displays;
        std::string says;  // on the standard output
    } options[] = {
        {"Display", Peer::None, {0, "", {}}, &every, noFile},
        {"Print", Peer::None, {4, "", {"The diagram was not printed: no printer is set up."}}, &every, ""},
        {"Print", Peer::Good, {0, "", {}}, &every, " to Office as job 41\n"},
        {"Upload", Peer::Good, {0, "dense", {}}, &every, ""},
        {"Upload", Peer::Closed, {4, "dense", {}}, &roads, ""},
        {"Upload", Peer::WrongPassword, {4, "dense", {}}, &roads, ""},
        {"Upload", Peer::Cuts, {4, "dense", {}}, &roads, ""},
        {"E-mail", Peer::Good, {0, "", {}}, &every, "the run mailed its alert to forecaster@example.com\n"},
        {"E-mail", Peer::Closed, {4, "", {"The alert mail to forecaster@example.com was not sent: "}}, &roads, ""},
    };
    for (const auto& o : options) {
        const bool upload = o.option == std::string("Upload"), mail = o.option == std::string("E-mail");
        const bool print = o.option == std::string("Print");
        for (const std::string& display : *o.displays) {
            // The window offers no print of the Custom View: its choice of the view turns a
            // print into "Display".
            if (print && display == "Custom") continue;
            SCOPED_TRACE(std::string(o.option) + " " + PeerName(o.peer) + " " + display);
            ClearOutputs();
            peers.Clear();
            WriteLogon("BTimage", peers.Host(upload ? o.peer : Peer::Good), peers.Password(o.peer));
            WriteAlertMail(peers.MailPort(mail ? o.peer : Peer::Good));
            const std::string option = upload ? "File" : mail ? "Display" : o.option;
            velt::test::WriteImmediateRunSettings(conf(), path("all"), "PCpath", data(), "dense*", display, option, [&] {
                velt::Sys.FTPSavedImage = upload ? -1 : 0;
                velt::Sys.EmailOnAlert = mail ? -1 : 0;
            });
            velt::test::LoopbackServer spooler;
            std::vector<std::pair<QString, QString>> env;
            if (print && o.peer == Peer::Good) {
                ASSERT_TRUE(spooler.StartSpooler(dir.path(), "Office", "accepting"));
                env.emplace_back("CUPS_SERVER", QString::fromStdString(spooler.address()));
            }
            const velt::test::ProgramRun r = Run({"START-TIMER"}, env);
            ExpectEnd(r, o.end, {"dense.txt"});
            if (!o.says.empty()) {
                EXPECT_TRUE(Has(r.out, o.says)) << r.out;
            }
            if (print && o.peer == Peer::Good) {
                EXPECT_TRUE(Has(r.out, "the run handed the diagram")) << r.out;
                // The spooler received the job's document.
                std::istringstream jobs(velt::test::ReadAll(dir.path() + "/spooler.port.jobs"));
                long job = 0, bytes = 0;
                EXPECT_TRUE(jobs >> job >> bytes) << r.out << r.err;
                EXPECT_EQ(job, 41);
                EXPECT_GT(bytes, 1000);
                fs::remove(dir.path() + "/spooler.port.jobs");
            }
            // Something was asked of the run: it does not say the options ask for none.
            if (o.says != noFile) {
                EXPECT_FALSE(Has(r.out, "ask for none")) << r.out;
            }
            EXPECT_FALSE(Has(r.out + r.err, "FTP Logon Problem")) << r.out << r.err;
            if (upload) ExpectUpload(r, peers, o.peer);
            else EXPECT_TRUE(peers.Received(Peer::Good).empty()) << r.out << r.err;
            EXPECT_EQ(peers.Mailed(), mail && o.peer == Peer::Good) << r.out << r.err;
        }
    }
}

// The uploads of a batch line and of the SOUNDINGRAM, DOPPLER and TIME-SECTION commands, and the
// alert mail of a batch line: each made is named, each that failed is said with why and ends the
// run with the status of an output not made; no box waits, and the picture is written all the
// same.
TEST_P(UnattendedEndTest, TheUploadsAndAlertMailsOfEveryCommandLineRunAreNamedOrSaidFailed) {
    VELT_REQUIRE_SAMPLE(vaisala, "vaisala/vaisala_mw41_edt_20200218_2219.txt");
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    WriteDenseCut(vaisala, data("dense.txt"), 400);
    fs::copy_file(igra, data("sec.txt"));
    fs::copy_file(std::string(VELT_SOURCE_DIR) + "/testdata/lidar/vad.hpl", data("VAD_46_20181031_001500.hpl"));
    Peers peers(dir.path());
    ASSERT_TRUE(peers.Start());
    // The Soundingram's picture, its upload and the end of the program after the batch; it
    // fetches the newest file matching sec*.txt.
    const std::string header = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n";
    std::ofstream(conf("VELT0Batch.SDG"), std::ios::binary)
        << header << "\"JPG\",\"" << pictures()
        << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,0,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    std::ofstream(conf("VELT0.SGB"), std::ios::binary)
        << header << "\"PCpath\",\"PCpath\",0\r\n\"\",\"\",\"" << data() << "\",\"\"\r\n\"\",\"\",\"\",\"\"\r\n\"\",\"\",\""
        << "sec*.txt\",\"*.*\"\r\n\"Last\",\"Last\"\r\n0,0,0,0\r\n\"Batch Image\",\"VELT_@Y@M@D_@H@N\"\r\n\"JPG\",\""
        << pictures() << "\",\"Automatic\"\r\n-1,0,-1\r\n";
    // The lidar and section batches' pictures, uploaded, and the end of the program after them.
    std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
        << header << "\"JPG\",\"" << pictures()
        << "\",\"Batch Image\",-1\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,0,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    const struct {
        std::string line;
        const char* kind;  // the upload's logon; none: the alert mail
        Peer peer;
        std::string picture;
    } cases[] = {
        {"dense.txt,SOUNDING/F", "BTimage", Peer::Good, "dense"},
        {"dense.txt,SOUNDING/F", "BTimage", Peer::Closed, "dense"},
        {"dense.txt,SOUNDING/F", "BTimage", Peer::WrongPassword, "dense"},
        {"dense.txt,SOUNDING/F", "BTimage", Peer::Cuts, "dense"},
        {"dense.txt,SOUNDING/F", nullptr, Peer::Good, "dense"},
        {"dense.txt,SOUNDING/F", nullptr, Peer::Closed, "dense"},
        {"SOUNDINGRAM", "SGimage", Peer::Good, "sec.JPG"},
        {"SOUNDINGRAM", "SGimage", Peer::Closed, "sec.JPG"},
        {"SOUNDINGRAM", "SGimage", Peer::WrongPassword, "sec.JPG"},
        {"SOUNDINGRAM", "SGimage", Peer::Cuts, "sec.JPG"},
        {"DOPPLER,VAD_46_20181031_001500.hpl", "BatchDOPimage", Peer::Good, "VAD_46_20181031_001500.JPG"},
        {"DOPPLER,VAD_46_20181031_001500.hpl", "BatchDOPimage", Peer::WrongPassword, "VAD_46_20181031_001500.JPG"},
        {"TIME-SECTION,sec.txt", "BatchXXimage", Peer::Good, "VELT_TimeSection_sec.JPG"},
        {"TIME-SECTION,sec.txt", "BatchXXimage", Peer::Closed, "VELT_TimeSection_sec.JPG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + " " + (c.kind ? c.kind : "alert mail") + " " + PeerName(c.peer));
        ClearOutputs();
        peers.Clear();
        const bool upload = c.kind != nullptr;
        // The other kind's logon names a server that takes everything: only this case's fails.
        for (const char* kind : {"BTimage", "SGimage", "BatchDOPimage", "BatchXXimage"})
            WriteLogon(kind, peers.Host(upload && c.kind == std::string(kind) ? c.peer : Peer::Good),
                       peers.Password(upload && c.kind == std::string(kind) ? c.peer : Peer::Good));
        WriteAlertMail(peers.MailPort(upload ? Peer::Good : c.peer));
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data("dense.txt"), "*.*", "None", "Display",
                                              [&] {
                                                  velt::Sys.FTPSavedImage = upload ? -1 : 0;
                                                  velt::Sys.EmailOnAlert = upload ? 0 : -1;
                                              });
        const velt::test::ProgramRun r = Run({QString::fromStdString(c.line)});
        const bool failed = c.peer != Peer::Good;
        EXPECT_EQ(r.exitCode, failed ? 4 : 0) << r.out << r.err;
        const std::vector<std::string> written = FilesIn(pictures());
        ASSERT_EQ(written.size(), 1u) << r.out << r.err;
        EXPECT_EQ(written[0].rfind(c.picture, 0), 0u) << written[0];
        EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + written[0] + "\n")) << r.out;
        EXPECT_FALSE(Has(r.out + r.err, "FTP Logon Problem")) << r.out << r.err;
        if (upload) {
            ExpectUpload(r, peers, c.peer);
        } else {
            EXPECT_TRUE(peers.Received(Peer::Good).empty()) << r.out << r.err;
            EXPECT_EQ(peers.Mailed(), !failed) << r.out << r.err;
            EXPECT_EQ(Has(r.out, "the run mailed its alert to forecaster@example.com\n"), !failed) << r.out;
            EXPECT_EQ(Has(r.err, "The alert mail to forecaster@example.com was not sent: Failed to connect to 127.0.0.1"),
                      failed)
                << r.err;
        }
    }
}

// Like failures of several soundings of one file are said in one line that names the soundings:
// START-TIMER "Now" over every sounding of a file of three whose pictures cannot be written, and
// whose alert mails go to a server that is not there.
TEST_P(UnattendedEndTest, LikeFailuresOfSeveralSoundingsAreSaidOnceWithTheSoundings) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    fs::copy_file(igra, data("vienna.txt"));
    Peers peers(dir.path());
    ASSERT_TRUE(peers.Start());
    const struct {
        bool mail;  // else the pictures
        std::string said;
    } rows[] = {
        {false, "No diagram picture was written for vienna.txt: "},
        {true, "The alert mail to forecaster@example.com was not sent: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.said);
        ClearOutputs();
        WriteAlertMail(peers.MailPort(Peer::Closed));
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data("vienna.txt"), "*.*", "Sounding",
                                              row.mail ? "Display" : "File", [&] {
                                                  velt::Sys.MultipleSoundingsOption_s = "All";
                                                  velt::Sys.EmailOnAlert = row.mail ? -1 : 0;
                                              });
        // The settings and work files of the run fit under the file-size limit; no picture does.
        std::vector<std::pair<QString, QString>> env;
        if (GetParam()) env = {{"QT_QPA_PLATFORM", "offscreen"}, {"VELT_STAY_OPEN", "1"}};
        const velt::test::ProgramRun r = Velt({"START-TIMER"}, 60000, env, data(), [mail = row.mail] {
            if (mail) return;
            const rlimit limit{48 * 1024, 48 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
        const std::size_t at = r.err.find(row.said);
        ASSERT_NE(at, std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(row.said, at + 1), std::string::npos) << "said once: " << r.err;
        const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
        EXPECT_TRUE(line.ends_with(" (soundings 1 to 3)")) << line;
    }
}

// A sounding the load or the data check refused, or that its decoder gave up on part-way, makes
// none of the outputs its line asks for (picture, coded TEMP, data export), not even a Custom
// View picture; the run says why and ends with status 4. The same file whole is drawn and saved.
TEST_P(UnattendedEndTest, ARefusedSoundingMakesNoOutputAndSaysWhy) {
    VELT_REQUIRE_SAMPLE(arm, "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf");
    VELT_REQUIRE_SAMPLE(grib, "grib/eta_2004120812_f24.grb");
    VELT_REQUIRE_SAMPLE(bufr, "bufr/temp_small.bufr");
    fs::copy_file(arm, data("sgp.cdf"));
    fs::copy_file(grib, data("eta.grb"));
    fs::copy_file(bufr, data("temp.bufr"));
    const std::string whole = velt::test::ReadAll(arm);
    // The second half zeros: a sound file whose later records hold no values.
    std::ofstream(data("sgp_half.cdf"), std::ios::binary)
        << whole.substr(0, 230656) + std::string(whole.size() - 230656, '\0');
    std::ofstream(data("cut.txt"), std::ios::binary) << TwisterCut();
    std::ofstream(data("profiler.txt"), std::ios::binary) << DeTectCutProfile();
    // An aircraft listing whose one report is cut after its pressure.
    std::ofstream(data("acars.txt"), std::ios::binary)
        << Lines({"DEN ascent flight 1234", " P_alt   mb    T    Td     dir  kt", "    ft   mb    C     C     deg  kt",
                  "------------------------------------", "  5000  850"});
    std::string hot = velt::test::ReadAll(prog("SAMPLE.RAW"));
    const std::size_t level = hot.find("\r\n950,24.5,");
    ASSERT_NE(level, std::string::npos);
    hot.replace(level, 11, "\r\n950,124.5,");
    std::ofstream(data("hot.raw"), std::ios::binary) << hot;
    // Text that no reader takes for a sounding.
    std::ofstream(data("junk.txt"), std::ios::binary) << "a shopping list\r\nbread\r\nmilk\r\n";
    const std::vector<std::string> inputs = {"acars.txt", "cut.txt",      "eta.grb", "hot.raw",     "junk.txt",
                                             "profiler.txt", "sgp.cdf", "sgp_half.cdf", "temp.bufr"};
    const std::string hotWhy = "Temperature is greater than 100 degrees C.";
    const std::string halfWhy = "sgp_half.cdf: Some wind data have no Pressure or Height";
    const struct {
        std::string line;
        End end;
    } cases[] = {
        {"sgp.cdf,CUSTOM/F", {0, "sgp_", {}}},
        {"sgp_half.cdf,CUSTOM/F", {4, "", {halfWhy}}},
        {"sgp_half.cdf,SOUNDING/F", {4, "", {halfWhy}}},
        {"cut.txt,SOUNDING/F,ENCODE,EXPORT", {4, "", {"Sounding must have at least 1 data level."}}},
        {"cut.txt,CUSTOM/F", {4, "", {"Sounding must have at least 1 data level."}}},
        {"profiler.txt,SOUNDING/F", {4, "", {"DeTect decoder error - type unknown."}}},
        {"acars.txt,SOUNDING/F", {4, "", {"acars.txt holds no complete report under its column header"}}},
        {"hot.raw,SOUNDING/F,ENCODE,EXPORT", {4, "", {"no sounding was loaded from hot.raw: " + hotWhy}}},
        {"hot.raw,HODOGRAPH/F", {4, "", {hotWhy}}},
        {"junk.txt,SOUNDING/F", {4, "", {"junk.txt"}}},
        // The Custom View's open names the file and the reader's reason, not the view's notice.
        {"junk.txt,CUSTOM/F", {4, "", {"No outputs were made of junk.txt"}}},
        {"eta.grb,CUSTOM/F", {4, "", {"No outputs were made of eta.grb: A grid point of"}}},
        {"temp.bufr,CUSTOM/F", {4, "", {"No outputs were made of temp.bufr: Table C data Operand 222000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ClearOutputs();
        // Each line meets the Custom View as a first start does, with no layout stored yet and
        // the view's first notice still to give.
        for (const auto& e : fs::directory_iterator(conf()))
            if (e.path().filename().string().find("_CV") != std::string::npos) fs::remove(e.path());
        ExpectEnd(Run({QString::fromStdString(c.line)}), c.end, inputs);
    }
    // The immediate timer run over a refused sounding ends as the batch line does.
    const struct {
        std::string file, display, why;
    } timed[] = {
        {"hot.raw", "Sounding", hotWhy},
        {"hot.raw", "Custom", hotWhy},
        {"cut.txt", "Sounding", "Sounding must have at least 1 data level."},
        {"junk.txt", "Sounding", "junk.txt"},
    };
    for (const auto& c : timed) {
        SCOPED_TRACE("START-TIMER " + c.file + " " + c.display);
        ClearOutputs();
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data(c.file), "*.*", c.display);
        ExpectEnd(Run({"START-TIMER"}), {4, "", {c.why}}, inputs);
    }
}

// A sounding the analysis refuses (its station's elevation and surface pressure disagree, the
// elevation it estimates lies above 10,000 m, a wind above 500 kt, a run-time error of the
// analysis) makes nothing on any road nobody answers: the open without a display, a batch line,
// the Custom View's, START-TIMER, SOUNDINGRAM and TIME-SECTION. Each says why and ends with
// the status of a file not loaded (the open) or of an output not made; a time section leaves
// that sounding out, names it and is drawn from the others. A sounding just inside each limit
// is drawn and saved on every road.
TEST_P(UnattendedEndTest, ASoundingTheAnalysisRefusesMakesNothingOnAnyRoad) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string sample = velt::test::ReadAll(prog("SAMPLE.RAW")), wyoming = velt::test::ReadAll(oun),
                      vienna = velt::test::ReadAll(igra);
    // A wind level's height so great that the analysis's merge of the levels fails on it.
    std::string farWind = sample;
    farWind.replace(farWind.find("\r\n16000,265,62"), 14, "\r\n1E+20,265,62");
    auto secondSurface = [&](long pascal) {
        return IgraWith(vienna, 2, [pascal](std::vector<std::string>& l) { SetIgraPressure(l.front(), pascal); });
    };
    auto secondSpeed = [&](const std::string& tenths) {
        return IgraWith(vienna, 2, [tenths](std::vector<std::string>& l) { SetIgraSpeed(l.front(), tenths); });
    };
    const std::string pressureWhy = "Surface pressure or elevation is too high.",
                      heightWhy = "Surface elevation is above 10,000 meters.", windWhy = "Extremely high or bad wind data.";
    const struct {
        std::string file, text;  // a file of one sounding; no text: the row is a time section's only
        std::string section;  // a time section's file whose second sounding is refused (or drawn) alike
        std::string why;      // empty: drawn
        std::string opened = {};  // what the open without a display says of it, when not `why`
    } rows[] = {
        // The station at 0 m: 845 hPa stands 1505 m up, 846 hPa 1496 m (within 1500 m). An IGRA
        // sounding takes its station's elevation from its surface pressure: only a pressure
        // above 1100 hPa disagrees with it.
        {"p845.raw", RawWithSurface(sample, "0", 845), "", pressureWhy},
        {"p846.raw", RawWithSurface(sample, "0", 846), "", ""},
        {"p1101.raw", RawWithSurface(sample, "0", 1101), secondSurface(110100), pressureWhy},
        {"p1100.raw", RawWithSurface(sample, "0", 1100), secondSurface(110000), ""},
        // Estimated from the surface: 264 hPa gives 10,009 m, 265 hPa 9,984 m.
        {"est264.raw", RawWithSurface(sample, "-999", 264), IgraUnlistedSecondFrom(vienna, 264), heightWhy},
        {"est265.raw", RawWithSurface(sample, "-999", 265), IgraUnlistedSecondFrom(vienna, 265), ""},
        // 2573 tenths of m/s are 500.2 kt, 2572 are 499.96 kt.
        {"fast.txt", WyomingWith850Speed(wyoming, "40000"), secondSpeed("2573"), windWhy},
        {"huge.txt", WyomingWith850Speed(wyoming, "1E+30"), "", windWhy},
        {"kt500.txt", WyomingWith850Speed(wyoming, "500"), secondSpeed("2572"), ""},
        {"far.raw", farWind, "", "Non-standard format and/or bad data.",
         "This sounding has bad data or a non-standard format."},
        // A section's soundings skip the data check, which refuses 100 degrees C: 310.0 reaches
        // the analysis's own check.
        {"t310.txt", "",
         IgraWith(vienna, 2, [](std::vector<std::string>& l) { l.front().replace(22, 5, " 3100"); }),
         "Extremely high/low temperature data."},
    };
    for (const auto& row : rows) {
        if (!row.text.empty()) std::ofstream(data(row.file), std::ios::binary) << row.text;
        if (!row.section.empty()) std::ofstream(data("sec_" + row.file), std::ios::binary) << row.section;
    }
    // A time section's file whose every sounding stands at 1101 hPa: none is left to build it from.
    std::string allRefused = vienna;
    for (std::size_t n = 1; n <= 3; ++n)
        allRefused = IgraWith(allRefused, n, [](std::vector<std::string>& l) { SetIgraPressure(l.front(), 110100); });
    std::ofstream(data("sec_all.txt"), std::ios::binary) << allRefused;
    const std::vector<std::string> inputs = FilesIn(data());
    WriteSectionBatchSettings();
    for (const auto& row : rows) {
        const std::string stem = row.file.substr(0, row.file.find('.'));
        const bool refused = !row.why.empty();
        const End batch = refused ? End{4, "", {row.why}} : End{0, stem + "_", {}};
        SCOPED_TRACE(row.file);
        // Opened where nobody can answer: the open has nothing to show.
        if (!GetParam() && !row.text.empty()) {
            SCOPED_TRACE("open");
            ClearOutputs();
            fs::remove(user("Sounding.png"));
            const velt::test::ProgramRun r = Run({QString::fromStdString(row.file)});
            EXPECT_EQ(r.exitCode, refused ? 3 : 0) << r.out << r.err;
            EXPECT_EQ(fs::exists(user("Sounding.png")), !refused) << r.out << r.err;
            EXPECT_EQ(Has(r.out, "its diagram was written to"), !refused) << r.out;
            if (refused) {
                EXPECT_TRUE(Has(r.err, "no sounding was loaded from " + data(row.file))) << r.err;
                EXPECT_TRUE(Has(r.err, row.opened.empty() ? row.why : row.opened)) << r.err;
            }
        }
        for (const char* words : {",SOUNDING/F,EXPORT", ",CUSTOM/F"}) {
            if (row.text.empty()) break;
            SCOPED_TRACE(words);
            ClearOutputs();
            ExpectEnd(Run({QString::fromStdString(row.file + words)}), batch, inputs);
        }
        for (const char* display : {"Sounding", "Custom"}) {
            if (row.text.empty()) break;
            SCOPED_TRACE(std::string("START-TIMER ") + display);
            ClearOutputs();
            velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data(row.file), "*.*", display);
            ExpectEnd(Run({"START-TIMER"}), batch, inputs);
        }
        if (!row.text.empty()) {
            SCOPED_TRACE("SOUNDINGRAM");
            ClearOutputs();
            WriteSoundingramBatchSettings(row.file);
            const End gram = refused ? End{4, "", {"No Soundingram picture was written: ", row.why}} : End{0, stem + ".JPG", {}};
            ExpectEnd(Run({"SOUNDINGRAM"}), gram, inputs);
        }
        if (!row.section.empty()) {
            SCOPED_TRACE("TIME-SECTION");
            ClearOutputs();
            const std::string name = "sec_" + stem;
            const std::vector<std::string> said = {"Sounding 2 of sec_" + row.file + " was left out of the time section: " + row.why};
            const velt::test::ProgramRun r = Run({QString::fromStdString("TIME-SECTION,sec_" + row.file)});
            ExpectEnd(r, {refused ? 4 : 0, "VELT_TimeSection_" + name + ".JPG", refused ? said : std::vector<std::string>{}},
                      inputs);
            EXPECT_EQ(Has(r.err, "was left out of the time section"), refused) << r.err;
            // The dataset the section was built into holds the soundings that were not refused.
            const std::string wrote = "the run wrote ", dataset = "VELT_TimeSection_" + name + ".txt\n";
            const std::size_t end = r.out.find(dataset), from = r.out.rfind(wrote, end);
            ASSERT_NE(end, std::string::npos) << r.out;
            const std::string path = r.out.substr(from + wrote.size(), end + dataset.size() - 1 - from - wrote.size());
            EXPECT_TRUE(Has(velt::test::ReadAll(path), refused ? "Files included = 0002" : "Files included = 0003"))
                << path;
            fs::remove(path);
        }
    }
    ClearOutputs();
    const velt::test::ProgramRun r = Run({"TIME-SECTION,sec_all.txt"});
    std::vector<std::string> said = {"No time section was built from " + data("sec_all.txt")};
    for (const char* n : {"1", "2", "3"})
        said.push_back("Sounding " + std::string(n) + " of sec_all.txt was left out of the time section: " + pressureWhy);
    ExpectEnd(r, {3, "", said}, inputs);
}

// A TIME-SECTION command whose settings end the program after the batch: its picture drawn at
// the window's size and named, and so is the dataset the section was built into. One over a
// file that is not there, a pattern that matches none or a file the section window cannot build
// from makes no picture, says why and ends with status 3.
TEST_P(UnattendedEndTest, ATimeSectionCommandEndsWithItsPictureOrSaysWhyItMadeNone) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    VELT_REQUIRE_SAMPLE(arm, "netcdf/sgpsondewnpnC1.b1.20190101.053200.cdf");
    fs::copy_file(igra, data("sec.txt"));
    fs::copy_file(arm, data("sgp.cdf"));
    // Coded TEMP bulletins of two stations.
    std::ofstream(data("two.txt"), std::ios::binary)
        << "UKUS01 KOUN 051200\r\n"
           "TTAA 55121 72357 99970 26056 18010 00118 ///// ///// 92790 22656 19015\r\n"
           " 85526 18456 20020 70155 08656 22525 50585 09760 24030 77999=\r\n"
           "TTBB 55120 72357 00970 26056 11900 22256 22850 18456 33700 08656=\r\n"
           "TTAA 55121 10113 99012 05056 27010 00100 04456 27015 92780 01656 28020\r\n"
           " 85450 02456 29025 70040 12756 30030 50570 27760 31040 77999=\r\n"
           "TTBB 55120 10113 00012 05056 11950 03056 22850 02456 33700 12756=\r\n";
    WriteSectionBatchSettings();
    const std::string dataset = prog("crosdata/") + "VELT_TimeSection_sec.txt";
    const struct {
        std::string line;
        End end;
        std::string dataset;
        bool soundingDiagramBeside = false;  // the batch's view draws the wide skew-T beside the section
    } cases[] = {
        {"TIME-SECTION,sec.txt", {0, "VELT_TimeSection_sec.JPG", {}}, dataset},
        // Its saturation adiabats are drawn from the tables the start loads (no "Source contains
        // bad data" from a table never read).
        {"TIME-SECTION,sec.txt", {0, "VELT_TimeSection_sec.JPG", {}}, dataset, true},
        {"TIME-SECTION,gone.txt", {3, "", {"The file " + data("gone.txt") + " does not exist: no time section was built."}}, ""},
        {"TIME-SECTION,none*.txt", {3, "", {"No file matches " + data("none*.txt")}}, ""},
        {"TIME-SECTION,sgp.cdf", {3, "", {"No time section was built from " + data("sgp.cdf")}}, ""},
        // Nobody is there to pick one station on the station map.
        {"TIME-SECTION,two.txt",
         {3, "", {"No time section was built from " + data("two.txt") +
                  ": the file holds soundings of 2 stations; a time section is built from one station's soundings"}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + (c.soundingDiagramBeside ? " beside its sounding diagram" : ""));
        ClearOutputs();
        fs::remove(dataset);
        fs::remove(conf("VELTauto0.XXX"));
        if (c.soundingDiagramBeside) WriteSplitScreenBatchView();
        const velt::test::ProgramRun r = Run({QString::fromStdString(c.line)});
        ExpectEnd(r, c.end, {"sec.txt", "sgp.cdf", "two.txt"});
        if (!c.dataset.empty()) {
            EXPECT_TRUE(fs::exists(c.dataset));
            EXPECT_TRUE(Has(r.out, "the run wrote " + c.dataset + "\n")) << r.out;
        }
    }
}

// The DOPPLER and SOUNDINGRAM commands whose settings end the program after the batch: each
// picture made is named; a scan that is not there, or a file that holds no lidar scan, makes
// none and ends the run with status 3; a Soundingram whose folder holds no matching file makes
// none and ends with status 4; each says why.
TEST_P(UnattendedEndTest, ALidarOrSoundingramCommandNamesItsPicturesOrSaysWhyItMadeNone) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(grib, "grib/eta_2004120812_f24.grb");
    const std::string lidar = std::string(VELT_SOURCE_DIR) + "/testdata/lidar/";
    fs::copy_file(lidar + "vad.hpl", data("VAD_46_20181031_001500.hpl"));
    fs::copy_file(lidar + "rhi.hpl", data("RHI_46_20181031_002000.hpl"));
    fs::copy_file(igra, data("sec.txt"));
    fs::copy_file(oun, data("oun.txt"));
    fs::copy_file(grib, data("eta.grb"));
    std::ofstream(data("junk.txt"), std::ios::binary) << "a shopping list\r\nbread\r\nmilk\r\n";
    const std::vector<std::string> inputs = FilesIn(data());
    const std::string header = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n";
    // The lidar batch's pictures (it shares the section batch's settings) and the Soundingram's:
    // JPG pictures named after their file, and the end of the program after the batch.
    std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
        << header << "\"JPG\",\"" << pictures()
        << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,0,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
    const struct {
        std::string line, pattern;  // the Soundingram's pattern
        int status;
        std::vector<std::string> pictures, said;
    } cases[] = {
        {"DOPPLER,VAD_46_20181031_001500.hpl,RHI_46_20181031_002000.hpl", "", 0,
         {"RHI_46_20181031_002000.JPG", "VAD_46_20181031_001500.JPG"}, {}},
        {"DOPPLER,VAD_46_20181031_001500.hpl,nosuch.hpl", "", 3, {"VAD_46_20181031_001500.JPG"},
         {"nosuch.hpl does not exist: no picture was made of it."}},
        {"DOPPLER,oun.txt", "", 3, {}, {"oun.txt holds no lidar scan"}},
        {"SOUNDINGRAM", "sec*.txt", 0, {"sec.JPG"}, {}},
        {"SOUNDINGRAM", "none*.txt", 4, {}, {"No Soundingram picture was written:", "matches the search pattern"}},
        // A newest file that gives no sounding with a level is refused as a batch line refuses it.
        {"SOUNDINGRAM", "eta*.grb", 4, {},
         {"No Soundingram picture was written: The batch data file gave no sounding:",
          "A grid point of eta.grb must be chosen on the grid map, in a window"}},
        {"SOUNDINGRAM", "VAD*.hpl", 4, {},
         {"No Soundingram picture was written: The batch data file gave no sounding:",
          "VAD_46_20181031_001500.hpl holds a lidar scan, not a sounding with a level."}},
        {"SOUNDINGRAM", "junk*.txt", 4, {}, {"No Soundingram picture was written: The batch data file gave no sounding:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + " " + c.pattern);
        ClearOutputs();
        if (!c.pattern.empty()) WriteSoundingramBatchSettings(c.pattern);
        const velt::test::ProgramRun r = Run({QString::fromStdString(c.line)});
        EXPECT_EQ(r.exitCode, c.status) << r.out << r.err;
        EXPECT_EQ(FilesIn(pictures()), c.pictures) << r.out << r.err;
        for (const std::string& picture : c.pictures)
            EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + picture + "\n")) << r.out;
        if (c.pictures.empty()) {
            EXPECT_FALSE(Has(r.out, "the run wrote")) << r.out;
        }
        for (const std::string& said : c.said) EXPECT_TRUE(Has(r.err, said)) << r.err;
        // Nothing the run fetched stopped it with a run-time error.
        EXPECT_FALSE(Has(r.err, "batch run stopped")) << r.err;
        EXPECT_FALSE(Has(r.err, "Unexpected error")) << r.err;
        EXPECT_EQ(FilesIn(data()), inputs) << "nothing was saved beside the inputs";
    }
}

// The time of each sounding of an IGRA file, as its header gives it (year, month, day and hour in
// columns 14-17, 19-20, 22-23 and 25-26) and a batch picture's name writes it.
std::vector<std::string> IgraTimes(const std::string& igra) {
    std::vector<std::string> times;
    for (const std::string& line : SplitAt(igra, "\n"))
        if (!line.empty() && line[0] == '#')
            times.push_back(line.substr(13, 4) + "-" + line.substr(18, 2) + "-" + line.substr(21, 2) + "_" +
                            line.substr(24, 2) + "_00_00");
    return times;
}

// Every loop of the unattended runs over files or soundings goes on past a member that gives
// nothing: the files of a folder's list (START-TIMER with every display it offers), the
// soundings of one file ("All", START-TIMER and every display keyword of a batch line), the two
// soundings of a Soundingram batch, the soundings of a time section and the scans of a DOPPLER
// line. The member refused first, in the middle or last, by the station, wind or temperature
// checks, or a grid, a lidar scan or a file no reader takes: every other member is made and
// named, the refused one is said with its reason, and the run ends with the status of an output
// not made (the lidar window's of a file not read). The displays come from the program's own
// lists; the kinds and places of the refused member turn with the rows, so that each kind stands
// before another member at least once and each display meets every place where its road differs.
TEST_P(UnattendedEndTest, EveryLoopOverFilesOrSoundingsGoesOnPastARefusedMember) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    VELT_REQUIRE_SAMPLE(grib, "grib/eta_2004120812_f24.grb");
    const std::string lidar = std::string(VELT_SOURCE_DIR) + "/testdata/lidar/";
    const std::string sample = velt::test::ReadAll(prog("SAMPLE.RAW")), wyoming = velt::test::ReadAll(oun),
                      vienna = velt::test::ReadAll(igra);
    const std::string pressureWhy = "Surface pressure or elevation is too high.",
                      windWhy = "Extremely high or bad wind data.",
                      hotWhy = "Temperature is greater than 100 degrees C.";
    std::string hot = sample;
    hot.replace(hot.find("\r\n950,24.5,"), 11, "\r\n950,124.5,");
    // The kinds of a file of one sounding that gives none.
    const struct Refusal {
        std::string kind, ext, text, why;
    } refusals[] = {
        {"station", "txt", RawWithSurface(sample, "0", 845), pressureWhy},
        {"wind", "txt", WyomingWith850Speed(wyoming, "40000"), windWhy},
        {"temperature", "raw", hot, hotWhy},
        {"grid", "grb", velt::test::ReadAll(grib), "A grid point of"},
        {"scan", "hpl", velt::test::ReadAll(lidar + "vad.hpl"), "holds a lidar scan, not a sounding with a level."},
        {"unreadable", "txt", "a shopping list\r\nbread\r\nmilk\r\n", "it could not be read"},
    };
    // The kinds of a refused sounding of a file of several: its surface at 1101.5 hPa, a wind of
    // 603 kt, a temperature of 130 C.
    const struct Sounding {
        std::string kind, why;
        std::function<void(std::vector<std::string>&)> change;
    } soundings[] = {
        {"pressure", pressureWhy, [](std::vector<std::string>& l) { SetIgraPressure(l.front(), 110150); }},
        {"wind", windWhy, [](std::vector<std::string>& l) { SetIgraSpeed(l.front(), "3102"); }},
        {"temperature", hotWhy, [](std::vector<std::string>& l) { l.front().replace(22, 5, " 1300"); }},
    };
    const std::vector<std::string> times = IgraTimes(vienna);
    ASSERT_EQ(times.size(), 3u);
    const std::string good2 = WyomingWith850Speed(wyoming, "500");  // at the wind check's limit

    // What a row must find: the status, a part of the name of each picture (one each, named),
    // and the lines said.
    auto expectMade = [&](const velt::test::ProgramRun& r, int status, const std::vector<std::string>& pictured,
                          const std::vector<std::string>& said) {
        EXPECT_EQ(r.exitCode, status) << r.out << r.err;
        EXPECT_FALSE(Has(r.err, "Do you want to save changes")) << r.err;
        EXPECT_FALSE(Has(r.out + r.err, "Unexpected error")) << r.out << r.err;
        EXPECT_FALSE(Has(r.out + r.err, "Source contains bad data")) << r.out << r.err;
        const std::vector<std::string> written = FilesIn(pictures());
        EXPECT_EQ(written.size(), pictured.size()) << r.out << r.err;
        for (const std::string& part : pictured) {
            const auto match = std::count_if(written.begin(), written.end(),
                                             [&](const std::string& w) { return Has(w, part); });
            EXPECT_EQ(match, 1) << part << ": " << r.out;
        }
        for (const std::string& w : written) EXPECT_TRUE(Has(r.out, "the run wrote " + pictures() + w + "\n")) << r.out;
        for (const std::string& line : said) EXPECT_TRUE(Has(r.err, line)) << line << "\n" << r.err;
    };

    // 1. A folder's files, "Process all files found.", with each display of the Batch & Timer
    // options. A display whose road differs by the place of the refused file (the main window's,
    // the Soundingram that unloads it, the Custom View's own open) meets all three places.
    {
        std::size_t turn = 0, place = 0;
        int row = 0;
        for (const std::string& display : velt::TimerDisplays()) {
            const bool everyPlace = display == "Sounding" || display == "Soundingram" || display == "Custom";
            const std::vector<std::size_t> places =
                everyPlace ? std::vector<std::size_t>{1, 2, 3} : std::vector<std::size_t>{place++ % 3 + 1};
            for (std::size_t at : places) {
                const Refusal& k = refusals[turn++ % std::size(refusals)];
                SCOPED_TRACE("folder: " + display + ", " + k.kind + " file at " + std::to_string(at));
                ClearOutputs();
                const std::string folder = data("folder" + std::to_string(++row) + "/");
                fs::create_directories(folder);
                std::ofstream(folder + "good1.txt", std::ios::binary) << wyoming;
                std::ofstream(folder + "good2.txt", std::ios::binary) << good2;
                // The run takes the files in the order the folder lists them: the refused one is
                // given a name that the listing puts at its place.
                std::string refused;
                for (int n = 0; n < 200 && refused.empty(); ++n) {
                    const std::string name = "refused" + std::to_string(n) + "." + k.ext;
                    std::ofstream(folder + name, std::ios::binary) << k.text;
                    std::vector<std::string> listed;
                    for (const auto& e : fs::directory_iterator(folder)) listed.push_back(e.path().filename().string());
                    if (listed.size() == 3 && listed[at - 1] == name) refused = name;
                    else fs::remove(folder + name);
                }
                ASSERT_FALSE(refused.empty());
                velt::test::WriteImmediateRunSettings(conf(), path("all"), "PCpath", folder, "*.*", display, "File",
                                                      [] { velt::Sys.DownloadTypeMode_s = "All"; });
                expectMade(Run({"START-TIMER"}), 4, {"good1", "good2"},
                           {"No outputs were made of " + refused + ": ", k.why,
                            "1 of the 3 files found in " + folder + " (*.*) made no outputs: " + refused});
            }
        }
    }

    // A folder of seven files whose first is a lidar scan, two good soundings among five that
    // give none: what each refused file leaves (a grid's map, a reason kept) is not the next
    // one's, whose own reason is said.
    {
        SCOPED_TRACE("folder of seven files");
        ClearOutputs();
        const std::string folder = data("seven/");
        fs::create_directories(folder);
        // The readers know a file by what it holds: the contents go to the files in the order
        // the folder lists them.
        for (int n = 1; n <= 7; ++n) std::ofstream(folder + "file" + std::to_string(n) + ".dat", std::ios::binary);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        ASSERT_EQ(names.size(), 7u);
        const std::string* contents[] = {&refusals[4].text, &wyoming, &refusals[3].text, &refusals[0].text,
                                         &good2, &refusals[1].text, &refusals[5].text};
        for (std::size_t i = 0; i < names.size(); ++i) std::ofstream(folder + names[i], std::ios::binary) << *contents[i];
        const std::string &scan = names[0], &grid = names[2], &station = names[3], &wind = names[5],
                          &unreadable = names[6];
        const std::string good1Stem = names[1].substr(0, names[1].find('.')) + "_",
                          good2Stem = names[4].substr(0, names[4].find('.')) + "_";
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PCpath", folder, "*.*", "Sounding", "File",
                                              [] { velt::Sys.DownloadTypeMode_s = "All"; });
        expectMade(Run({"START-TIMER"}), 4, {good1Stem, good2Stem},
                   {"No outputs were made of " + scan + ": " + scan + " " + refusals[4].why,
                    "No outputs were made of " + grid + ": " + refusals[3].why,
                    "No outputs were made of " + station + ": " + refusals[0].why,
                    "No outputs were made of " + wind + ": " + refusals[1].why,
                    "No outputs were made of " + unreadable + ": " + refusals[5].why,
                    "5 of the 7 files found in " + folder + " (*.*) made no outputs: " + scan + ", " + grid + ", " +
                        station + ", " + wind + ", " + unreadable});
    }

    // 2. The soundings of one file, "All": START-TIMER with the displays of the three roads at
    // every place, and each display keyword of a batch line.
    {
        std::size_t turn = 0;
        auto fileWithRefused = [&](std::size_t at, const Sounding& k) {
            const std::string name = "all_" + k.kind + std::to_string(at) + ".txt";
            std::ofstream(data(name), std::ios::binary) << IgraWith(vienna, at, k.change);
            return name;
        };
        auto othersOf = [&](std::size_t at) {
            std::vector<std::string> others;
            for (std::size_t i = 1; i <= times.size(); ++i)
                if (i != at) others.push_back(times[i - 1]);
            return others;
        };
        for (const char* display : {"Sounding", "Soundingram", "Custom"}) {
            for (std::size_t at = 1; at <= 3; ++at) {
                const Sounding& k = soundings[turn++ % std::size(soundings)];
                SCOPED_TRACE(std::string("All: START-TIMER ") + display + ", " + k.kind + " sounding " + std::to_string(at));
                ClearOutputs();
                const std::string name = fileWithRefused(at, k);
                velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", data(name), "*.*", display, "File",
                                                      [] { velt::Sys.MultipleSoundingsOption_s = "All"; });
                const velt::test::ProgramRun r = Run({"START-TIMER"});
                expectMade(r, 4, othersOf(at),
                           {"No outputs were made of sounding " + std::to_string(at) + " of " + name + ": " + k.why});
                EXPECT_FALSE(Has(r.err, "No outputs were made of " + name)) << r.err;
                fs::remove(data(name));
            }
        }
        std::size_t place = 0;
        for (const auto& [keyword, display] : velt::BatchLineDisplays()) {
            const std::size_t at = place++ % 3 + 1;
            const Sounding& k = soundings[turn++ % std::size(soundings)];
            SCOPED_TRACE("All: batch line " + keyword + "/F, " + k.kind + " sounding " + std::to_string(at));
            ClearOutputs();
            const std::string name = fileWithRefused(at, k);
            velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", "", "*.*", "None", "Display",
                                                  [] { velt::Sys.MultipleSoundingsOption_s = "All"; });
            const velt::test::ProgramRun r = Run({QString::fromStdString(name + "," + keyword + "/F")});
            expectMade(r, 4, othersOf(at),
                       {"No outputs were made of sounding " + std::to_string(at) + " of " + name + ": " + k.why});
            // The reason is the refused sounding's: the run does not give it as one kept of another.
            EXPECT_FALSE(Has(r.out, k.why)) << r.out;
            fs::remove(data(name));
        }
    }

    // 3. The two soundings of a Soundingram batch, each the newest file of its pattern: the
    // Soundingram is drawn of the one that loaded.
    {
        std::ofstream(data("gram_good.txt"), std::ios::binary) << wyoming;
        const struct {
            std::string first, second;
            const Refusal& refused;
        } rows[] = {{"gram_wind.txt", "gram_good.txt", refusals[1]}, {"gram_good.txt", "gram_scan.hpl", refusals[4]}};
        for (const auto& row : rows) {
            SCOPED_TRACE("SOUNDINGRAM " + row.first + " " + row.second);
            ClearOutputs();
            const std::string refused = row.first == "gram_good.txt" ? row.second : row.first;
            std::ofstream(data(refused), std::ios::binary) << row.refused.text;
            std::ofstream(conf("VELT0Batch.SDG"), std::ios::binary)
                << kSettingsHead << "\"JPG\",\"" << pictures()
                << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,0,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
            std::ofstream(conf("VELT0.SGB"), std::ios::binary)
                << kSettingsHead << "\"PCpath\",\"PCpath\",-1\r\n\"\",\"\",\"" << data() << "\",\"" << data()
                << "\"\r\n\"\",\"\",\"\",\"\"\r\n\"\",\"\",\"" << row.first << "\",\"" << row.second
                << "\"\r\n\"Last\",\"Last\"\r\n0,0,0,0\r\n\"Batch Image\",\"VELT_@Y@M@D_@H@N\"\r\n\"JPG\",\"" << pictures()
                << "\",\"Automatic\"\r\n0,0,-1\r\n";
            expectMade(Run({"SOUNDINGRAM"}), 4, {"gram_good.JPG"},
                       {"The Soundingram picture was drawn without one of its two soundings: ", data(refused),
                        row.refused.why});
            fs::remove(data(refused));
        }
        fs::remove(data("gram_good.txt"));
    }

    // 4. The soundings of a time section: the first or the last refused leaves the others drawn;
    // every one refused, or the one sounding of a file, builds none and leaves no empty dataset,
    // neither a new one nor one over the section an earlier run built from a file of its name.
    {
        WriteSectionBatchSettings();
        // The section folder of the settings, as the runs that built a section name it.
        std::string folder;
        for (std::size_t at : {1, 3}) {
            const Sounding& k = soundings[at == 1 ? 0 : 1];
            SCOPED_TRACE("TIME-SECTION, " + k.kind + " sounding " + std::to_string(at));
            ClearOutputs();
            const std::string name = "sec_" + k.kind + std::to_string(at) + ".txt";
            std::ofstream(data(name), std::ios::binary) << IgraWith(vienna, at, k.change);
            const std::string stem = name.substr(0, name.find('.'));
            const velt::test::ProgramRun r = Run({QString::fromStdString("TIME-SECTION," + name)});
            expectMade(r, 4, {"VELT_TimeSection_" + stem + ".JPG"},
                       {"Sounding " + std::to_string(at) + " of " + name + " was left out of the time section: " + k.why});
            const std::string wrote = "the run wrote ", dataset = "VELT_TimeSection_" + stem + ".txt\n";
            const std::size_t end = r.out.find(dataset), from = r.out.rfind(wrote, end);
            ASSERT_NE(end, std::string::npos) << r.out;
            folder = r.out.substr(from + wrote.size(), end - from - wrote.size());
            EXPECT_TRUE(Has(velt::test::ReadAll(folder + "VELT_TimeSection_" + stem + ".txt"), "Files included = 0002"));
            fs::remove(folder + "VELT_TimeSection_" + stem + ".txt");
            fs::remove(data(name));
        }
        // 1101.5 hPa, 603 kt and 305 C: the time section's soundings skip the data check, so the
        // analysis's own check refuses the temperature.
        std::string allRefused = IgraWith(vienna, 1, soundings[0].change);
        allRefused = IgraWith(allRefused, 2, soundings[1].change);
        allRefused = IgraWith(allRefused, 3, [](std::vector<std::string>& l) { l.front().replace(22, 5, " 3050"); });
        const struct {
            std::string name, text, whole;
            std::vector<std::string> reasons;
        } rows[] = {
            {"sec_every.txt", allRefused, "every one of its 3 soundings was refused",
             {pressureWhy, windWhy, "Extremely high/low temperature data."}},
            {"sec_one.txt", WyomingWith850Speed(wyoming, "40000"), "its one sounding was refused", {windWhy}},
        };
        for (const auto& row : rows) {
            for (const bool earlier : {false, true}) {
                SCOPED_TRACE("TIME-SECTION " + row.name + (earlier ? " over an earlier dataset" : ""));
                ClearOutputs();
                std::ofstream(data(row.name), std::ios::binary) << row.text;
                const std::string dataset = folder + "VELT_TimeSection_" + row.name;
                fs::remove(dataset);
                const std::string before = "an earlier run's section\r\n";
                if (earlier) std::ofstream(dataset, std::ios::binary) << before;
                std::vector<std::string> said = {"No time section was built from " + data(row.name) + ": " + row.whole};
                for (std::size_t i = 0; i < row.reasons.size(); ++i)
                    said.push_back("Sounding " + std::to_string(i + 1) + " of " + row.name +
                                   " was left out of the time section: " + row.reasons[i]);
                const velt::test::ProgramRun r = Run({QString::fromStdString("TIME-SECTION," + row.name)});
                expectMade(r, 3, {}, said);
                EXPECT_FALSE(Has(r.out, "the run wrote")) << r.out;
                EXPECT_FALSE(Has(r.err, "missing or corrupt data")) << r.err;
                if (earlier) {
                    EXPECT_EQ(velt::test::ReadAll(dataset), before);
                } else {
                    EXPECT_FALSE(fs::exists(dataset)) << velt::test::ReadAll(dataset);
                }
                fs::remove(dataset);
                fs::remove(data(row.name));
            }
        }
    }

    // 5. The scans of a DOPPLER line: a file that holds no scan first, in the middle or last.
    {
        fs::copy_file(lidar + "vad.hpl", data("VAD_46_20181031_001500.hpl"));
        fs::copy_file(lidar + "rhi.hpl", data("RHI_46_20181031_002000.hpl"));
        std::ofstream(data("oun.txt"), std::ios::binary) << wyoming;
        fs::copy_file(grib, data("eta.grb"));
        std::ofstream(data("junk.txt"), std::ios::binary) << refusals[5].text;
        std::ofstream(conf("VELT0Batch.XXX"), std::ios::binary)
            << kSettingsHead << "\"JPG\",\"" << pictures()
            << "\",\"Batch Image\",0\r\n0,-1\r\n0,0,0,0,\"Last\",\"\"\r\n0,0,0,0,\"Automatic\",\"VELT_@Y@M@D_@H@N\"\r\n\"\"\r\n";
        const std::string vad = "VAD_46_20181031_001500.hpl", rhi = "RHI_46_20181031_002000.hpl";
        const struct {
            std::string line, refused;
        } rows[] = {{"oun.txt," + vad + "," + rhi, "oun.txt"},
                    {vad + ",eta.grb," + rhi, "eta.grb"},
                    {vad + "," + rhi + ",junk.txt", "junk.txt"}};
        for (const auto& row : rows) {
            SCOPED_TRACE("DOPPLER," + row.line);
            ClearOutputs();
            expectMade(Run({QString::fromStdString("DOPPLER," + row.line)}), 3,
                       {"VAD_46_20181031_001500.JPG", "RHI_46_20181031_002000.JPG"},
                       {"The file " + row.refused + " holds no lidar scan"});
        }
    }
}

// The data export of a batch line over every sounding of a file ("All") holds the soundings that
// loaded, whichever was refused, the last one included: the classic export (Program Options'
// Standard mode) lists them and copies the refused one's raw text into the file of refused
// soundings beside the input, the advanced export writes a row for each of them; the refused
// sounding is said, with the status of an output not made.
TEST_P(UnattendedEndTest, AnExportOverEverySoundingHoldsTheSoundingsThatLoaded) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string vienna = velt::test::ReadAll(igra);
    const std::string why = "Surface pressure or elevation is too high.";
    // Each sounding's header line, its time as the information line writes it, and its
    // temperatures at 850, 700 and 500 hPa (columns 23-27, tenths of a degree).
    std::vector<std::string> heads, times;
    std::vector<std::vector<double>> temperatures;
    for (const std::string& line : SplitAt(vienna, "\n")) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            heads.push_back(line);
            times.push_back(line.substr(13, 4) + "-" + line.substr(18, 2) + "-" + line.substr(21, 2) + " " +
                            line.substr(24, 2) + ":00:00");
            temperatures.emplace_back(3, -999.0);
            continue;
        }
        const long p = IgraPressure(line);
        for (std::size_t i = 0; i < 3; ++i)
            if (p == std::array<long, 3>{85000, 70000, 50000}[i]) temperatures.back()[i] = std::stol(line.substr(22, 5)) / 10.0;
    }
    ASSERT_EQ(heads.size(), 3u);
    const struct {
        std::size_t refused;
        const char* mode;
    } rows[] = {{3, "Standard"}, {2, "Standard"}, {3, "Advanced"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " export, sounding " + std::to_string(row.refused) + " refused");
        ClearOutputs();
        const std::string name = "export" + std::to_string(row.refused) + ".txt", stem = name.substr(0, name.find('.'));
        std::ofstream(data(name), std::ios::binary)
            << IgraWith(vienna, row.refused, [](std::vector<std::string>& l) { SetIgraPressure(l.front(), 110150); });
        velt::test::WriteImmediateRunSettings(conf(), path("all"), "PC", "", "*.*", "None", "Display", [&] {
            velt::Sys.MultipleSoundingsOption_s = "All";
            velt::GetProgram(-1, false);
            velt::Pgm.ExportMode = row.mode;
            velt::SaveProgram();
        });
        velt::Pgm = {};
        const velt::test::ProgramRun r = Run({QString::fromStdString(name + ",SOUNDING/F,EXPORT")});
        EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
        const std::string n = std::to_string(row.refused);
        EXPECT_TRUE(Has(r.err, "No outputs were made of sounding " + n + " of " + name + ": " + why)) << r.err;
        EXPECT_EQ(FilesIn(pictures()).size(), 2u) << r.out << r.err;
        const bool classic = row.mode == std::string("Standard");
        const std::string exported = exports() + stem + (classic ? "_data.txt" : "_data.csv");
        EXPECT_TRUE(Has(r.out, "the run wrote " + exported + "\n")) << r.out << r.err;
        EXPECT_FALSE(Has(r.err, "No data export was written")) << r.err;
        const std::string text = velt::test::ReadAll(exported);
        if (classic) {
            for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(Has(text, times[i - 1]), i != row.refused) << times[i - 1];
            EXPECT_TRUE(Has(text, "\"NUMBER OF SOUNDINGS LISTED = \",2")) << text;
            // The refused sounding's raw text, and only its, beside the input.
            const std::string bad = velt::test::ReadAll(data("BAD_" + name));
            for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(Has(bad, heads[i - 1]), i == row.refused) << bad;
            EXPECT_TRUE(Has(r.out, "the run wrote " + data("BAD_" + name) + "\n")) << r.out;
            EXPECT_TRUE(Has(r.err, "Sounding " + n + " of " + name + " was not exported: " + why)) << r.err;
        } else {
            // A row of the three temperatures for each sounding that loaded, in order.
            std::vector<std::string> lines = SplitAt(text, "\r\n");
            lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
            ASSERT_EQ(lines.size(), 3u) << text;
            std::size_t line = 1;
            for (std::size_t i = 1; i <= 3; ++i) {
                if (i == row.refused) continue;
                std::istringstream values(lines[line++]);
                for (double expected : temperatures[i - 1]) {
                    double value = 0;
                    char comma = 0;
                    EXPECT_TRUE(values >> value) << text;
                    values >> comma;
                    EXPECT_NEAR(value, expected, 0.051) << "sounding " << i << ": " << text;
                }
            }
            EXPECT_FALSE(fs::exists(data("BAD_" + name)));
        }
        fs::remove(data("BAD_" + name));
        fs::remove(data(name));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, UnattendedEndTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WhereADisplayIs" : "WithoutADisplay";
                         });

}  // namespace
