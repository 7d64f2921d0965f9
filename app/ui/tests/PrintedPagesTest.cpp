// The pages a user prints from the main window and the mountain-wave window, on
// the Norman sounding of 22 May 2011 12Z: each printed to a PDF file through the program's own
// printing and read back word by word, so that a text cut at the paper's edge, one standing on
// another or one missing from the page is seen as the paper shows it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/MountainWaveResults.h"
#include "analysis/WaveSettings.h"
#include "app/ui/FirstWindows.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/StartupState.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/HodographDialogs.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/SoaringWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Printers.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/tests/LoadTestSupport.h"
#include "decoders/ArchiveDecoders.h"
#include "decoders/DecoderFind.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/tests/PrintDialogDriver.h"
#include "tools/printing/ui/PrintingInstall.h"
#include "tools/printing/ui/QtPrintDevice.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// A word of a printed page and its box, in points from the page's top left corner.
struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

struct Page {
    double width = 0, height = 0;
    std::vector<Word> words;
    // The page as the paper shows it, in grey at `kInkScale` pixels a point: a word that lies
    // under a white box (a blanked margin) is still in the text pdftotext reads, not on paper.
    QImage paper;
};

constexpr double kInkScale = 2;

std::string Unescaped(std::string s) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"},
                                   {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    }
    return s;
}

// The first page of a PDF file as pdftotext places its words.
Page ReadPage(const std::string& pdf, int number = 1) {
    const std::string boxes = test::RunTool(
        "pdftotext", {"-bbox", "-f", QString::number(number), "-l", QString::number(number), QString::fromStdString(pdf), "-"});
    Page page;
    std::smatch size;
    if (std::regex_search(boxes, size, std::regex("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""))) {
        page.width = std::stod(size[1]);
        page.height = std::stod(size[2]);
    }
    const std::regex word("xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>");
    for (auto m = std::sregex_iterator(boxes.begin(), boxes.end(), word); m != std::sregex_iterator(); ++m)
        page.words.push_back({Unescaped((*m)[5]), std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]),
                              std::stod((*m)[4])});
    const std::string image = test::RunTool("pdftoppm", {"-r", QString::number(72 * kInkScale), "-gray", "-f",
                                                         QString::number(number), "-l", QString::number(number),
                                                         QString::fromStdString(pdf)});
    page.paper = QImage::fromData(QByteArray::fromStdString(image), "PGM").convertToFormat(QImage::Format_Grayscale8);
    return page;
}

// The first page of a PDF file in colour, at `kInkScale` pixels a point.
QImage ColourPage(const std::string& pdf) {
    const std::string image = test::RunTool("pdftoppm", {"-r", QString::number(72 * kInkScale), "-f", "1", "-l", "1",
                                                         QString::fromStdString(pdf)});
    return QImage::fromData(QByteArray::fromStdString(image), "PPM");
}

class PrintedPagesTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        VELT_SKIP_WITHOUT_REAL_DATA();
        if (test::RunTool("pdftotext", {"-v"}) == "<missing>") GTEST_SKIP() << "pdftotext reads the pages back";
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = dir.path() + "/data/";
        fs::create_directories(Paths.DriveUser);
        fs::create_directories(Paths.DriveD);
        Log.DriveLog = Paths.DriveUser;
        RegisterSoundingWindow();
        InstallMountainWaveWindow();
        printing::InstallPrinting();
        printing::PrintPlot.Yield = nullptr;
        printing::ProgramPrinter().Select("PDF");
        Start.PrinterName = "PDF";
    }
    void TearDown() override {
        AlertResults.BatchRun = 0;
        Modes.CompareMode = 0;
        PrintToFile.clear();
        Modes.MountainWaveMode = 0;
        CloseSoundingWindow();
        Words.MSG = "Fusion";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        Reset();
    }
    // Each test starts from the program's first state: a view or scale one test chose is not
    // the next one's.
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Log = {};
        MainWin = {};
        Cfg = {};
        Sys = {};
        Pgm = {};
        FileCmd = {};
        Hot = {};
        Display = {};
        Screen = {};
        Waves = {};
        WaveDraw = {};
        WaveCfg = {};
        WaveListCfg = {};
        HodoView = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    static void Trigger(QWidget* window, const char* item) {
        QAction* a = platform::FindMenuItem(window, item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }
    SoundingWindow& OpenNorman() {
        auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({test::RealSample("wyoming/OUN_2011052212.txt")});
        Trigger(&main, "mnuOpen");
        EXPECT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        return main;
    }
    // The print command of a window at once, without its dialog, as an unattended run prints.
    std::string PrintAtOnce(QWidget* window, const char* item, const std::string& name) {
        const std::string pdf = dir.path() + "/" + name + ".pdf";
        PrintToFile = pdf;
        AlertResults.BatchRun = -1;
        Trigger(window, item);
        AlertResults.BatchRun = 0;
        PrintToFile.clear();
        EXPECT_TRUE(fs::exists(pdf)) << name << ": " << Words.StoredError;
        return pdf;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scopedPrompts{prompts};
};

// Whether the first letter of a word shows on the paper: some pixel of its share of the word's
// box (the left one of a level word, the bottom one of a word turned upwards) is not white.
bool FirstLetterInked(const Page& page, const Word& w) {
    if (page.paper.isNull() || w.text.empty()) return false;
    const double letters = static_cast<double>(QString::fromStdString(w.text).size());
    const bool upright = w.yMax - w.yMin > (w.xMax - w.xMin) * 1.5 && letters > 1;
    double x0 = w.xMin, x1 = w.xMax, y0 = w.yMin, y1 = w.yMax;
    if (upright) {
        y0 = y1 - (y1 - y0) / letters;
    } else {
        x1 = x0 + (x1 - x0) / letters;
    }
    const int left = std::max(0, static_cast<int>(std::floor(x0 * kInkScale)));
    const int right = std::min(page.paper.width() - 1, static_cast<int>(std::ceil(x1 * kInkScale)));
    const int top = std::max(0, static_cast<int>(std::floor(y0 * kInkScale)));
    const int bottom = std::min(page.paper.height() - 1, static_cast<int>(std::ceil(y1 * kInkScale)));
    for (int y = top; y <= bottom; ++y) {
        const uchar* row = page.paper.constScanLine(y);
        for (int x = left; x <= right; ++x)
            if (row[x] < 235) return true;
    }
    return false;
}

// Every word inside the paper and showing on it, and no two words on one spot but the pairs of `apart` (texts the
// page places by data or by scales that are not the page's own blocks).
void ExpectWordsApartInsidePage(const Page& page, const std::string& what,
                                const std::vector<std::pair<std::string, std::string>>& apart = {}) {
    ASSERT_GT(page.width, 0) << what;
    ASSERT_FALSE(page.paper.isNull()) << what << ": the page did not render";
    ASSERT_FALSE(page.words.empty()) << what;
    for (const Word& w : page.words) {
        EXPECT_TRUE(w.xMin >= 0 && w.yMin >= 0 && w.xMax <= page.width && w.yMax <= page.height)
            << what << ": \"" << w.text << "\" at " << w.xMin << " " << w.yMin << " off the page";
        EXPECT_TRUE(FirstLetterInked(page, w))
            << what << ": \"" << w.text << "\" at " << w.xMin << " " << w.yMin << " not on the paper (covered)";
    }
    const auto exempt = [&](const Word& a, const Word& b) {
        return std::any_of(apart.begin(), apart.end(), [&](const auto& p) {
            return (p.first == a.text && p.second == b.text) || (p.first == b.text && p.second == a.text);
        });
    };
    for (std::size_t i = 0; i < page.words.size(); ++i)
        for (std::size_t j = i + 1; j < page.words.size(); ++j) {
            const Word &a = page.words[i], &b = page.words[j];
            const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double tall = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
            if (across > 0.5 && down > tall * 0.3 && !exempt(a, b))
                ADD_FAILURE() << what << ": \"" << a.text << "\" at " << a.xMin << " " << a.yMin << " over \"" << b.text
                              << "\" at " << b.xMin << " " << b.yMin;
        }
}

// Every word of a printed diagram right of its blanked left margin, whose white box covers what
// the drawing put left of its x 0: the page's left 400 units (500 on a landscape page) of the
// 7000 (7500) that a screen's divide narrows the page to.
void ExpectWordsRightOfBlankedMargin(const Page& page, const std::string& what, double divide) {
    const bool portrait = page.height > page.width;
    const double edge = page.width * (portrait ? 400.0 / 7000 : 500.0 / 7500) * divide;
    for (const Word& w : page.words) {
        EXPECT_GE(w.xMin, edge) << what << ": \"" << w.text << "\" at " << w.xMin << " " << w.yMin
                                << " under the blanked margin";
    }
}

// The gap, in points, from the word `left` to the first word `right` after it on its row; -1
// when there is no such pair.
double GapBetween(const Page& page, const std::string& left, const std::string& right) {
    for (const Word& l : page.words) {
        if (l.text != left) continue;
        const Word* next = nullptr;
        for (const Word& w : page.words)
            if (w.text == right && std::abs(w.yMin - l.yMin) < 1 && w.xMin >= l.xMin && (!next || w.xMin < next->xMin))
                next = &w;
        if (next) return next->xMin - l.xMax;
    }
    return -1;
}

// The word after `label` on its row; "" when none.
std::string ValueAfter(const Page& page, const std::string& label) {
    for (const Word& l : page.words) {
        if (l.text != label) continue;
        const Word* next = nullptr;
        for (const Word& w : page.words)
            if (std::abs(w.yMin - l.yMin) < 1 && w.xMin > l.xMin && (!next || w.xMin < next->xMin)) next = &w;
        return next ? next->text : std::string();
    }
    return {};
}

// A click in the middle of a button, as the user's pointer gives it.
void Click(QWidget* button) { test::LeftClickAt(*button, QPointF(button->width() / 2.0, button->height() / 2.0)); }

bool Has(const Page& page, const std::string& text) {
    return std::any_of(page.words.begin(), page.words.end(), [&](const Word& w) { return w.text == text; });
}

// The hodograph and the frontal analysis printed from the main window as an unattended run
// prints them: the wind table, the results block, the frontal listing and the settings lines
// each inside its box and the page, none over another, the three storm-relative helicity values
// on the page and the wind table down to the surface level.
TEST_F(PrintedPagesTest, TheWindViewsPrintEveryTextInsideItsBoxAndThePage) {
    SoundingWindow& w = OpenNorman();
    struct Case {
        const char* view;
        std::vector<std::pair<std::string, std::string>> apart;
    };
    // The height scale's "KM" stands beside the pressure scale's top label (as on the screen);
    // the labels of the 925 and 900 mb points of the frontal trace lie where their winds are.
    const Case cases[] = {{"mnuHodograph", {{"100", "KM"}}}, {"mnuHodoFront", {{"900", "925"}}}};
    // On the A4 of a printer that does not tell its paper, and on the Letter of one that does:
    // Letter is wider and shorter.
    struct Paper {
        const char* name;
        double width, height;  // points
    };
    // From a screen of the old 4:3 proportions and from a wide one, whose drawing divides x by
    // 1.2 (a 1600 x 1000 screen).
    for (const float divide : {1.0f, 1.2f})
    for (const Paper& paper : {Paper{"A4", 595, 842}, Paper{"Letter", 612, 792}})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " on " + paper.name + " at " + std::to_string(divide));
        platform::PrinterState printer;
        printer.name = "PDF";
        if (paper.name != std::string("A4")) printer.paper = paper.name;
        const platform::ScopedPrinterList printers({printer}, {});
        Trigger(&w, c.view);
        Screen.ws = divide;
        const Page page = ReadPage(PrintAtOnce(&w, "mnuPrint", std::string(c.view) + paper.name + std::to_string(divide)));
        Screen.ws = 1;
        EXPECT_NEAR(page.width, paper.width, 1);
        EXPECT_NEAR(page.height, paper.height, 1);
        ExpectWordsApartInsidePage(page, c.view, c.apart);
        // The surface level of the Norman sounding ends the table (upward) or starts it.
        EXPECT_TRUE(Has(page, "966.0"));
        if (std::string(c.view) == "mnuHodograph") {
            // The pressure scale beside the wind column reaches the low levels as on the screen.
            EXPECT_TRUE(Has(page, "900"));
            for (const char* label : {"s-rH/3km:", "s-rH/2km:", "s-rH/1km:"})
                EXPECT_TRUE(std::regex_match(ValueAfter(page, label), std::regex("[0-9]+"))) << label;
        }
    }
}

// The words that follow `label` on its row, `count` of them, joined by blanks; "" when the
// label is not on the page.
std::string WordsAfter(const Page& page, const std::string& label, int count) {
    for (const Word& l : page.words) {
        if (l.text != label) continue;
        std::vector<const Word*> row;
        for (const Word& w : page.words)
            if (std::abs(w.yMin - l.yMin) < 1 && w.xMin > l.xMin) row.push_back(&w);
        std::sort(row.begin(), row.end(), [](const Word* a, const Word* b) { return a->xMin < b->xMin; });
        std::string out;
        for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i) out += (i ? " " : "") + row[size_t(i)]->text;
        return out;
    }
    return {};
}

// The hodograph view whatever top pressure the user gives it in the Hodograph Options (its spin
// buttons step it down to 5 mb), printed through File > Print Image and its dialog's OK: the
// page's layer caption names the top the screen names, and the pressure scale beside the wind
// column reaches down to the Norman surface (966 mb) as the screen's does, its 900 mb label
// included, with the surface's wind in the table. A top stepped but closed without Apply is not
// on the screen: the page keeps the screen's top, and so does the window after the print.
TEST_F(PrintedPagesTest, ThePrintedHodographColumnReachesTheSurfaceWhateverItsTop) {
    SoundingWindow& w = OpenNorman();
    RegisterHodographWindows();
    Trigger(&w, "mnuHodograph");
    struct Case {
        const char* top;    // stepped to in the dialog
        bool apply;         // Apply before Close
        const char* shown;  // the top the screen and the page show
    };
    const Case cases[] = {{"50", true, "50"}, {"10", true, "10"}, {"5", true, "5"}, {"100", true, "100"},
                          {"5", false, "100"}};
    for (const Case& c : cases) {
        const std::string top = c.top;
        SCOPED_TRACE(top + (c.apply ? " applied" : " not applied"));
        // Options > Diagram in the hodograph view opens the Hodograph Options: the top is
        // stepped with the spin buttons, applied or not, and the dialog closed.
        bool stepped = false;
        QTimer::singleShot(0, [&] {
            auto* d = static_cast<Hodogram*>(platform::Forms::Find("Hodogram"));
            if (!d || !d->isVisible()) return;
            const bool down = Cfg.MBLimit > std::stof(top);
            for (int k = 0; k < 30 && d->SSPanel1->text().toStdString() != top; ++k)
                Click(down ? d->SpinButton1Down : d->SpinButton1Up);
            stepped = d->SSPanel1->text().toStdString() == top;
            if (c.apply) Click(d->SSCommand6);
            Click(d->SSCommand2);
        });
        Trigger(&w, "mnuDiag");
        ASSERT_TRUE(stepped);
        const std::string pdf = dir.path() + "/top" + top + (c.apply ? "" : "pending") + ".pdf";
        PrintToFile = pdf;
        test::AnswerPrintDialog("Command1");
        Trigger(&w, "mnuPrint");
        PrintToFile.clear();
        ASSERT_TRUE(fs::exists(pdf)) << Words.StoredError;
        // The window drawn again after the print keeps its top.
        EXPECT_EQ(Hodo.HodoMBLimit, std::stoi(c.shown));
        const Page page = ReadPage(pdf);
        ASSERT_GT(page.width, 0);
        EXPECT_EQ(WordsAfter(page, "Sfc", 3), std::string("- ") + c.shown + " mb");
        // The lowest label of the pressure scale, right of the hodograph and its results (the
        // title's year is no label).
        double lowestPressure = 0;
        for (const Word& word : page.words) {
            if (word.xMin < page.width * 0.78 || !std::regex_match(word.text, std::regex("[0-9]+"))) continue;
            const double v = std::stod(word.text);
            if (v >= 100 && v <= 1050) lowestPressure = std::max(lowestPressure, v);
        }
        EXPECT_GE(lowestPressure, 900);
        EXPECT_TRUE(Has(page, "966.0"));
    }
}

// The diagram's station lines and weather panels in each of its displays, the Layer Analyzer's
// heading and the mountain-wave page's heading, note and results: each inside the page and
// clear of the other texts. The Layer Analyzer printed right after opening reads the layer the
// screen shows (both bars at the Norman surface, 966 mb); its temperature unit stands alone at
// the scale's end, with no label under it, and its wind unit clear of the height word; the wave
// page's two wind captions stand apart. Every page is printed as from a screen of the old 4:3 proportions and as from a
// wide one, whose drawing divides x by 1.2 (a 1600 x 1000 screen).
TEST_F(PrintedPagesTest, TheDiagramLayerAnalyzerAndMountainWavePagesKeepTheirTextsInside) {
    SoundingWindow& w = OpenNorman();
    const float divides[] = {1.0f, 1.2f};
    // The sounding diagram in each of its displays: the weather panels centre their captions
    // and values by their printed widths.
    for (const char* view : {"mnuSounding", "mnuSevereWx", "mnuWinter", "mnuFire", "mnuTropical"})
    for (const float divide : divides) {
        SCOPED_TRACE(std::string(view) + " at " + std::to_string(divide));
        Trigger(&w, view);
        Screen.ws = divide;
        const Page sounding = ReadPage(PrintAtOnce(&w, "mnuPrint", view + std::to_string(divide)));
        Screen.ws = 1;
        // The temperature scale writes its last label with the unit over the plain one.
        ExpectWordsApartInsidePage(sounding, view, {{"40\xC2\xB0" "C", "40"}});
        ExpectWordsRightOfBlankedMargin(sounding, view, divide);
        // The station lines stand under the plain diagram's pressure scale.
        if (std::string(view) == "mnuSounding") {
            EXPECT_EQ(ValueAfter(sounding, "QNH"), "=");
        }
    }
    Trigger(&w, "mnuSounding");
    Trigger(&w, "mnuScale");
    for (const float divide : divides) {
        SCOPED_TRACE(divide);
        Screen.ws = divide;
        const Page layer = ReadPage(PrintAtOnce(&w, "mnuPrintLayer", "layer" + std::to_string(divide)));
        Screen.ws = 1;
        ExpectWordsApartInsidePage(layer, "layer");
        EXPECT_TRUE(Has(layer, "profile."));
        EXPECT_EQ(ValueAfter(layer, "Prs:"), "966");
        // The height word is the diagram's height mode; two blanks of the unit's type lie between.
        const double gap = GapBetween(layer, Cfg.HeightMode_s, "KNOTS");
        EXPECT_GE(gap, 4) << Cfg.HeightMode_s;
    }
    Trigger(&w, "mnuSounding");
    Trigger(&w, "mnuWave");
    QWidget* wave = platform::Forms::Find(kMountainWaveForm);
    ASSERT_NE(wave, nullptr);
    for (const float divide : divides) {
        SCOPED_TRACE(divide);
        Screen.ws = divide;
        Hot.Words.AutoProcessing = -1;
        const Page page = ReadPage(PrintAtOnce(wave, "mnuPrint", "wave" + std::to_string(divide)));
        Hot.Words.AutoProcessing = 0;
        Screen.ws = 1;
        ExpectWordsApartInsidePage(page, "wave");
        EXPECT_GE(GapBetween(page, "Sounding", "Winds"), 4);
        EXPECT_TRUE(std::regex_match(ValueAfter(page, "Elevation:"), std::regex("[0-9]+"))) << "no station elevation";
        EXPECT_TRUE(Has(page, "potential."));
    }
}

// The page rendered by Ghostscript in grey at `kInkScale` pixels a point, with its texts or
// without them: where the first is darker than the second, a text's own letters show on the
// paper.
QImage GhostPage(const std::string& pdf, bool texts) {
    QStringList args{"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pgmraw", "-r" + QString::number(72 * kInkScale),
                     "-dFirstPage=1", "-dLastPage=1", "-sOutputFile=-"};
    if (!texts) args << "-dFILTERTEXT";
    args << QString::fromStdString(pdf);
    return QImage::fromData(QByteArray::fromStdString(test::RunTool("gs", args)), "PGM")
        .convertToFormat(QImage::Format_Grayscale8);
}

// The height scale beside a printed diagram: its headings "KM", "FT" and "(x1000)", and its
// labels, the whole numbers from the kilometres' heading to the thousands of feet's, between
// the headings' top and the height word under the scale (the diagram's height mode).
struct HeightScaleWords {
    std::vector<const Word*> words;
    double feetLeft = 0;  // left of it the kilometres, right of it the thousands of feet
};
HeightScaleWords FindHeightScale(const Page& page) {
    HeightScaleWords scale;
    const Word *km = nullptr, *ft = nullptr, *under = nullptr;
    for (const Word& w : page.words) {
        if (w.text == "KM" && (!km || w.yMin < km->yMin)) km = &w;
        if (w.text == "FT" && (!ft || w.yMin < ft->yMin)) ft = &w;
    }
    if (!km || !ft) return scale;
    for (const Word& w : page.words)
        if (w.text == Cfg.HeightMode_s && w.xMin < ft->xMax && w.xMax > km->xMin && (!under || w.yMin > under->yMin))
            under = &w;
    if (!under) return scale;
    scale.feetLeft = (km->xMax + ft->xMin) / 2;
    for (const Word& w : page.words) {
        const bool heading =
            &w == km || &w == ft || (w.text == "(x1000)" && std::abs(w.yMin - ft->yMin) < ft->yMax - ft->yMin);
        const bool label = std::regex_match(w.text, std::regex("[0-9]+")) && w.yMin >= km->yMin &&
                           w.yMax <= under->yMin + 1 && w.xMin >= km->xMin - 12 && w.xMax <= ft->xMax + 12;
        if (heading || label) scale.words.push_back(&w);
    }
    return scale;
}

// Every heading and label of the height scale shows on the paper: no other text of the page stands
// on it, and no box drawn after it hides it. Each half of its box (upper, lower, left, right)
// holds ink of its own letters, unless the drawing itself is dark there (the wind symbols that the
// screen draws over the thousands of feet as well). With `feetHidden` the thousands of feet are
// left out of the second test.
void ExpectHeightScaleShows(const Page& page, const std::string& pdf, const std::string& what, bool feetHidden) {
    const HeightScaleWords scale = FindHeightScale(page);
    // Its three headings and at least the kilometres' and feet's lowest labels.
    ASSERT_GE(scale.words.size(), 7u) << what << ": no height scale found on the page";
    const QImage with = GhostPage(pdf, true), without = GhostPage(pdf, false);
    ASSERT_FALSE(with.isNull() || without.isNull()) << what << ": the page did not render";
    ASSERT_EQ(with.size(), without.size());
    for (const Word* s : scale.words) {
        for (const Word& o : page.words) {
            if (std::find(scale.words.begin(), scale.words.end(), &o) != scale.words.end()) continue;
            const double across = std::min(s->xMax, o.xMax) - std::max(s->xMin, o.xMin);
            const double down = std::min(s->yMax, o.yMax) - std::max(s->yMin, o.yMin);
            if (across > 0.5 && down > std::min(s->yMax - s->yMin, o.yMax - o.yMin) * 0.3)
                ADD_FAILURE() << what << ": \"" << o.text << "\" at " << o.xMin << " " << o.yMin
                              << " over the height scale's \"" << s->text << "\" at " << s->xMin << " " << s->yMin;
        }
        if (feetHidden && s->xMin > scale.feetLeft) continue;
        const int left = std::max(0, static_cast<int>(s->xMin * kInkScale));
        const int right = std::min(with.width(), static_cast<int>(s->xMax * kInkScale));
        const int top = std::max(0, static_cast<int>(s->yMin * kInkScale));
        const int bottom = std::min(with.height(), static_cast<int>(s->yMax * kInkScale));
        const int midX = (left + right) / 2, midY = (top + bottom) / 2;
        const struct {
            const char* name;
            int x0, x1, y0, y1;
        } halves[] = {{"upper", left, right, top, midY}, {"lower", left, right, midY, bottom},
                      {"left", left, midX, top, bottom}, {"right", midX, right, top, bottom}};
        std::string hidden;
        for (const auto& h : halves) {
            int own = 0, white = 0, all = 0;
            for (int y = h.y0; y < h.y1; ++y) {
                const uchar* a = with.constScanLine(y);
                const uchar* b = without.constScanLine(y);
                for (int x = h.x0; x < h.x1; ++x, ++all) {
                    own += a[x] + 60 < b[x];
                    white += b[x] > 200;
                }
            }
            if (own < 2 && white * 10 > all * 6) hidden += std::string(hidden.empty() ? "" : ", ") + h.name;
        }
        if (!hidden.empty())
            ADD_FAILURE() << what << ": the height scale's \"" << s->text << "\" at " << s->xMin << " " << s->yMin
                          << " is hidden under something drawn after it (no ink of its own in its " << hidden
                          << (hidden.find(',') == std::string::npos ? " half)" : " halves)");
    }
}

// The words of the printed title line ("VELT  -  " and the window's title), left to right, by
// their places in the page's words: the topmost "VELT" and the words of its row in its type
// after it, as many as the title has.
std::vector<std::size_t> TitleWords(const Page& page, const std::string& title) {
    const Word* first = nullptr;
    for (const Word& w : page.words)
        if (w.text == "VELT" && (!first || w.yMin < first->yMin)) first = &w;
    if (!first) return {};
    std::vector<std::size_t> row;
    for (std::size_t i = 0; i < page.words.size(); ++i) {
        const Word& w = page.words[i];
        if (std::abs(w.yMin - first->yMin) < 0.5 && std::abs((w.yMax - w.yMin) - (first->yMax - first->yMin)) < 0.5 &&
            w.xMin >= first->xMin)
            row.push_back(i);
    }
    std::sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) { return page.words[a].xMin < page.words[b].xMin; });
    std::size_t count = 2;  // "VELT" and "-"
    std::istringstream words(title);
    for (std::string w; words >> w;) ++count;
    if (row.size() > count) row.resize(count);
    return row;
}

// Every page of the sounding diagram that draws the height scale, on A4 and Letter, from a
// screen of the old proportions and from a wide one (1600 x 1000): the plain diagram and its four
// weather displays; the plain diagram with its hodograph at the upper right and neither stability
// bars, analyses box nor analyses data, whose kilometres' labels then stand inside the diagram
// beside the hodograph; the soaring graph; the Layer Analyzer; the overlaid soundings with and
// without the stability bars; and the comparison. The height scale's headings and labels show on
// the paper whole: no title, legend, table or inset stands on them. The title printed above the
// diagram ("Print a title above the diagram") is on the paper whole and clear of every other text.
TEST_F(PrintedPagesTest, EveryTitleLegendAndInsetOfADiagramPageStandsClearOfTheHeightScale) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    if (test::RunTool("gs", {"--version"}).rfind('<', 0) == 0)
        GTEST_SKIP() << "Ghostscript renders the pages without their texts";
    InstallRawFinders();
    InstallArchiveDecoders();
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    SoundingWindow& w = OpenNorman();
    struct Paper {
        const char* name;
        double width, height;  // points
    };
    // One page, printed as an unattended run prints it, with the title asked for.
    const auto print = [&](const std::string& view, const Paper& paper, float divide, const std::function<void()>& run) {
        platform::PrinterState printer;
        printer.name = "PDF";
        if (paper.name != std::string("A4")) printer.paper = paper.name;
        const platform::ScopedPrinterList printers({printer}, {});
        Sys.PrintTitle = -1;
        Screen.ws = divide;
        const std::string pdf = dir.path() + "/page-" + view + paper.name + std::to_string(divide) + ".pdf";
        PrintToFile = pdf;
        AlertResults.BatchRun = -1;
        run();
        AlertResults.BatchRun = 0;
        PrintToFile.clear();
        Screen.ws = 1;
        Sys.PrintTitle = 0;
        EXPECT_TRUE(fs::exists(pdf)) << view << ": " << Words.StoredError;
        return pdf;
    };
    const auto checkTitle = [&](const Page& page, const std::string& view, const Paper& paper) {
        const std::vector<std::size_t> title = TitleWords(page, Draw.ScreenTitle_s);
        ASSERT_GE(title.size(), 3u) << view << ": no title on the page";
        EXPECT_EQ(page.words[title[1]].text, "-") << view;
        std::istringstream expected(Draw.ScreenTitle_s);
        std::string last;
        for (std::string word; expected >> word;) last = word;
        EXPECT_EQ(page.words[title.back()].text, last) << view << ": the title is not whole";
        // The height scale's headings stand beside the diagram's top, right of where the title
        // ends.
        for (const Word& heading : page.words) {
            if (heading.text != "KM" && heading.text != "FT") continue;
            if (heading.yMin > page.words[title.back()].yMax + 30) continue;
            EXPECT_LT(page.words[title.back()].xMax, heading.xMin)
                << view << " on " << paper.name << ": the title runs over the height scale's \"" << heading.text << "\"";
        }
        for (const std::size_t i : title) {
            const Word& t = page.words[i];
            EXPECT_TRUE(t.xMin >= 0 && t.xMax <= page.width && t.yMin >= 0) << view << ": \"" << t.text << "\" off the page";
            for (std::size_t j = 0; j < page.words.size(); ++j) {
                if (std::find(title.begin(), title.end(), j) != title.end()) continue;
                const Word& o = page.words[j];
                const double across = std::min(t.xMax, o.xMax) - std::max(t.xMin, o.xMin);
                const double down = std::min(t.yMax, o.yMax) - std::max(t.yMin, o.yMin);
                if (across > 0.5 && down > 0.5)
                    ADD_FAILURE() << view << " on " << paper.name << ": the title's \"" << t.text << "\" at " << t.xMin << " "
                                  << t.yMin << " over \"" << o.text << "\" at " << o.xMin << " " << o.yMin;
            }
        }
    };
    // The soaring graph: Calculate, then Print Graph of the Soaring window.
    const auto soaring = [&](const Paper& paper, float divide) {
        std::string pdf;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* s = qobject_cast<Soaring*>(platform::Forms::Find("Soaring"));
            if (!pdf.empty() || !s || !s->isVisible()) return;
            poll.stop();
            s->cmdCalc->click();
            pdf = print("soaring", paper, divide, [&] { s->SSCommand[5]->click(); });
            s->close();
        });
        poll.start();
        prompts.answer(1);  // the notice of the report's text window
        Trigger(&w, "mnuSoaring");
        prompts.clear();
        return pdf;
    };
    const int16_t bars = Cfg.StabilityBars, box = Cfg.AnalysesBox, data = Cfg.ThermoDisplayType;
    const std::string place = Cfg.HodoLocation_s;
    const auto displays = [&](const char* view) { return [&w, view] { Trigger(&w, view); }; };
    const auto printCommand = [&](const std::string& name) {
        return [&, name](const Paper& paper, float divide) {
            return print(name, paper, divide, [&] { Trigger(&w, "mnuPrint"); });
        };
    };
    struct Case {
        std::string name;
        std::function<void()> show;                                   // what the user does before printing
        std::function<std::string(const Paper&, float)> printPage;   // the print, the PDF it made
        bool title = true;                                            // the page prints the title line
        // The soaring graph draws its stability bars over the thousands of feet (on the screen as
        // well): a column of its own layout, which its checks leave out.
        bool feetHidden = false;
    };
    const Case cases[] = {
        {"mnuSounding", displays("mnuSounding"), printCommand("mnuSounding")},
        {"mnuSevereWx", displays("mnuSevereWx"), printCommand("mnuSevereWx")},
        {"mnuWinter", displays("mnuWinter"), printCommand("mnuWinter")},
        {"mnuFire", displays("mnuFire"), printCommand("mnuFire")},
        {"mnuTropical", displays("mnuTropical"), printCommand("mnuTropical")},
        {"upper-right hodograph alone",
         [&] {
             Trigger(&w, "mnuSounding");
             Cfg.HodoLocation_s = "Right";
             Cfg.StabilityBars = Cfg.AnalysesBox = Cfg.ThermoDisplayType = 0;
         },
         printCommand("right")},
        {"soaring",
         [&] {
             Cfg.HodoLocation_s = place;
             Cfg.StabilityBars = bars;
             Cfg.AnalysesBox = box;
             Cfg.ThermoDisplayType = data;
             Trigger(&w, "mnuSounding");
         },
         soaring, true, true},
        {"layer analyzer", displays("mnuScale"),
         [&](const Paper& paper, float divide) {
             return print("layer", paper, divide, [&] { Trigger(&w, "mnuPrintLayer"); });
         },
         false},
        {"overlay",
         [&] {
             Trigger(&w, "mnuSounding");
             prompts.answerFiles({igra});
             selector.soundings.push_back({2, false});
             Trigger(&w, "mnuOverlay");
             ASSERT_EQ(MainWin.OverlaysLeft, 4) << Words.StoredError;
         },
         printCommand("overlay")},
        {"overlay without stability bars", [&] { Cfg.StabilityBars = 0; }, printCommand("overlay-nobars")},
        {"comparison",
         [&] {
             Cfg.StabilityBars = bars;
             Trigger(&w, "mnuRefreshed");
             Trigger(&w, "mnuSounding");
             prompts.answerFiles({igra});
             selector.soundings.push_back({2, false});
             Trigger(&w, "mnuCompare");
             ASSERT_EQ(Modes.CompareMode, -1) << Words.StoredError;
         },
         printCommand("compare"), false},
    };
    const Paper papers[] = {{"A4", 595, 842}, {"Letter", 612, 792}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        for (const float divide : {1.0f, 1.2f})
        for (const Paper& paper : papers) {
            SCOPED_TRACE(std::string(paper.name) + " at " + std::to_string(divide));
            const std::string pdf = c.printPage(paper, divide);
            ASSERT_FALSE(pdf.empty()) << c.name << ": not printed";
            const Page page = ReadPage(pdf);
            EXPECT_NEAR(page.width, paper.width, 1);
            if (c.title) checkTitle(page, c.name, paper);
            const std::string what = c.name + " on " + paper.name + " at " + std::to_string(divide);
            ExpectHeightScaleShows(page, pdf, what, c.feetHidden);
        }
    }
}

// The comparison of the Norman sounding with the second Vienna sounding of the IGRA file, printed
// (File > Print Image...) on A4 and Letter from a screen of the old proportions and from a wide
// one: both title lines on the paper whole, the thickness table clear of the diagram and of
// itself, and a temperature range that holds both soundings, so that neither trace leaves the
// diagram.
TEST_F(PrintedPagesTest, TheComparisonPageHoldsBothSoundingsAndBothTitleLines) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    InstallRawFinders();
    InstallArchiveDecoders();
    test::QueuedSelector selector;
    ScopedSelector scopedSelector{selector};
    SoundingWindow& w = OpenNorman();
    Trigger(&w, "mnuSounding");
    prompts.answerFiles({igra});
    selector.soundings.push_back({2, false});
    Trigger(&w, "mnuCompare");
    ASSERT_EQ(Modes.CompareMode, -1) << Words.StoredError;
    struct Paper {
        const char* name;
        double width, height;  // points
    };
    for (const float divide : {1.0f, 1.2f})
    for (const Paper& paper : {Paper{"A4", 595, 842}, Paper{"Letter", 612, 792}}) {
        SCOPED_TRACE(std::string("on ") + paper.name + " at " + std::to_string(divide));
        platform::PrinterState printer;
        printer.name = "PDF";
        if (paper.name != std::string("A4")) printer.paper = paper.name;
        const platform::ScopedPrinterList printers({printer}, {});
        Screen.ws = divide;
        const Page page = ReadPage(PrintAtOnce(&w, "mnuPrint", std::string("compare") + paper.name + std::to_string(divide)));
        Screen.ws = 1;
        EXPECT_NEAR(page.width, paper.width, 1);
        // The title lines: on the paper whole, the second with the Vienna sounding's date.
        for (const char* line : {"#1", "#2"}) {
            ASSERT_TRUE(Has(page, line)) << line;
            const Word& first = *std::find_if(page.words.begin(), page.words.end(), [&](const Word& w) { return w.text == line; });
            for (const Word& w : page.words) {
                if (std::abs(w.yMin - first.yMin) < 0.5) {
                    EXPECT_LE(w.xMax, page.width) << line << ": \"" << w.text << "\" off the paper";
                }
            }
        }
        // (the work file keeps the first 54 characters of an information line)
        EXPECT_TRUE(Has(page, "2015-01-24")) << "the second title line is cut";
        // The thickness table: each row on a line of its own, clear of every other word.
        std::vector<const Word*> rows;
        for (const char* label : {"1000-500", "1000-700", "1000-850", "850-500", "850-700", "700-500", "600-400"}) {
            const auto it = std::find_if(page.words.begin(), page.words.end(), [&](const Word& w) { return w.text == label; });
            ASSERT_NE(it, page.words.end()) << label;
            rows.push_back(&*it);
        }
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LE(rows[i - 1]->yMax, rows[i]->yMin + 0.5) << rows[i - 1]->text << " over " << rows[i]->text;
        for (const Word* row : rows)
            for (const Word& w : page.words) {
                if (std::abs(w.yMin - row->yMin) < 0.5) continue;  // the row's own words
                for (const Word& r : page.words) {
                    if (std::abs(r.yMin - row->yMin) >= 0.5 || r.xMin < row->xMin) continue;
                    const double across = std::min(r.xMax, w.xMax) - std::max(r.xMin, w.xMin);
                    const double down = std::min(r.yMax, w.yMax) - std::max(r.yMin, w.yMin);
                    if (across > 0.5 && down > 0.5)
                        ADD_FAILURE() << "the table's \"" << r.text << "\" (" << row->text << ") over \"" << w.text << "\"";
                }
            }
        // The height word and the wind unit stay apart.
        EXPECT_GE(GapBetween(page, Cfg.HeightMode_s, "KNOTS"), 2) << Cfg.HeightMode_s;
        // Neither trace leaves the diagram: below 700 mb no red or blue of a trace reaches the
        // diagram's right edge (where the drawing cuts a trace) or lies right of it, before the
        // height scale's thousands of feet (the kilometre labels stand inside the edge).
        double kmRight = 0, ftLeft = page.width, top = 0, bottom = 0, heightWord = page.width;
        for (const Word& w : page.words)
            if (w.text == Cfg.HeightMode_s) heightWord = w.xMin;
        for (const Word& w : page.words) {
            if (w.xMin < page.width / 2) {
                if (w.text == "700") top = w.yMax;
                if (w.text == "1000") bottom = w.yMin;
                continue;
            }
            // The kilometre labels, left of the height word under the scale.
            if ((w.text == "1" || w.text == "2" || w.text == "3") && w.xMax < heightWord) kmRight = std::max(kmRight, w.xMax);
        }
        for (const Word& w : page.words)
            if ((w.text == "5" || w.text == "10") && w.xMin > kmRight) ftLeft = std::min(ftLeft, w.xMin);
        ASSERT_GT(kmRight, 0);
        ASSERT_GT(bottom, top);
        const QImage colour = ColourPage(dir.path() + "/compare" + paper.name + std::to_string(divide) + ".pdf");
        // The diagram's right edge: the first column of ink from top to bottom there.
        const int y0 = static_cast<int>(top * kInkScale), y1 = static_cast<int>(bottom * kInkScale);
        int edge = -1;
        for (int x = static_cast<int>(kmRight * kInkScale); edge < 0 && x < static_cast<int>(ftLeft * kInkScale); ++x) {
            int inked = 0;
            for (int y = y0; y < y1; ++y) inked += qGray(colour.pixel(x, y)) < 128;
            if (inked > (y1 - y0) * 9 / 10) edge = x;
        }
        ASSERT_GT(edge, 0) << "no right edge of the diagram between " << kmRight << " and " << ftLeft;
        int traced = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = edge - 3; x < static_cast<int>((ftLeft - 1) * kInkScale); ++x) {
                const QColor c = colour.pixelColor(x, y);
                if ((c.red() > 200 && c.green() < 90 && c.blue() < 90) || (c.blue() > 90 && c.red() < 60 && c.green() < 60))
                    ++traced;
            }
        EXPECT_EQ(traced, 0) << "a trace is cut at the diagram's right edge at " << edge / kInkScale << " or runs past it";
    }
}

// The soaring graph printed by the Soaring window's Print Graph after Calculate, on A4 and Letter
// from a screen of the old proportions and from a wide one: the station lines under the pressure
// scale ("Stn Elev:", "QNH =", "DA:") each on a row of its own, and the elevation clear of the
// brown tick to the ground under it.
TEST_F(PrintedPagesTest, TheSoaringGraphPrintsItsStationLinesOnRowsOfTheirOwn) {
    SoundingWindow& w = OpenNorman();
    Trigger(&w, "mnuSounding");
    struct Paper {
        const char* name;
        double width;
    };
    for (const float divide : {1.0f, 1.2f})
    for (const Paper& paper : {Paper{"A4", 595}, Paper{"Letter", 612}}) {
        SCOPED_TRACE(std::string("on ") + paper.name + " at " + std::to_string(divide));
        platform::PrinterState printer;
        printer.name = "PDF";
        if (paper.name != std::string("A4")) printer.paper = paper.name;
        const platform::ScopedPrinterList printers({printer}, {});
        const std::string pdf = dir.path() + "/soaring" + paper.name + std::to_string(divide) + ".pdf";
        bool printed = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* s = qobject_cast<Soaring*>(platform::Forms::Find("Soaring"));
            if (printed || !s || !s->isVisible()) return;
            printed = true;
            poll.stop();
            s->cmdCalc->click();
            Screen.ws = divide;
            PrintToFile = pdf;
            AlertResults.BatchRun = -1;
            s->SSCommand[5]->click();
            AlertResults.BatchRun = 0;
            PrintToFile.clear();
            Screen.ws = 1;
            s->close();
        });
        poll.start();
        prompts.answer(1);  // the notice of the report's text window
        Trigger(&w, "mnuSoaring");
        prompts.clear();
        ASSERT_TRUE(printed);
        ASSERT_TRUE(fs::exists(pdf)) << Words.StoredError;
        const Page page = ReadPage(pdf);
        EXPECT_NEAR(page.width, paper.width, 1);
        // The rows of the three lines, by their first words.
        std::vector<const Word*> rows;
        for (const char* first : {"Stn", "QNH", "DA:"}) {
            const auto it = std::find_if(page.words.begin(), page.words.end(), [&](const Word& x) { return x.text == first; });
            ASSERT_NE(it, page.words.end()) << first;
            rows.push_back(&*it);
        }
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LE(rows[i - 1]->yMax, rows[i]->yMin + 0.3) << "\"" << rows[i - 1]->text << "\" over \"" << rows[i]->text << "\"";
        // No brown of the tick under the elevation's words.
        const QImage colour = ColourPage(pdf);
        int brown = 0;
        for (const Word& x : page.words) {
            if (std::abs(x.yMin - rows[0]->yMin) > 0.5) continue;
            for (int py = static_cast<int>(x.yMin * kInkScale); py < static_cast<int>(x.yMax * kInkScale); ++py)
                for (int px = static_cast<int>(x.xMin * kInkScale); px < static_cast<int>(x.xMax * kInkScale); ++px) {
                    const QColor c = colour.pixelColor(px, py);
                    if (c.red() > 90 && c.green() > 90 && c.blue() < 60 && std::abs(c.red() - c.green()) < 40) ++brown;
                }
        }
        EXPECT_EQ(brown, 0) << "the elevation stands on the tick to the ground";
    }
}

}  // namespace
}  // namespace velt
