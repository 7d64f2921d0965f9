// Every menu of the program's windows walked as a user would: the program set up as `velt` sets
// itself up, each window opened, every enabled item of its menus triggered in turn, and each
// item whose command answers that it is not in this version recorded. Questions are answered
// with Cancel or No; a watchdog closes every modal window or dialog that opens, so the walk
// never waits for anybody. The test fails on a placeholder answer that is not in the exception
// list below, and on an exception that no longer answers with one.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/startup/CommandLine.h"
#include "app/startup/StartupSequence.h"
#include "app/startup/SupportFiles.h"
#include "app/tests/support/WalkState.h"
#include "app/ui/FirstWindows.h"
#include "app/ui/ProgramWindows.h"
#include "app/ui/VeltWin.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "formats/ui/LidarWindow.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ui/SoundingramForm.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/text/ui/ReportWindows.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The texts by which a command says that what it stands for is not in this version.
bool IsPlaceholder(const std::string& text) {
    static const char* const kMarks[] = {"not part of this version", "not in this version",
                                         "not available in this version", "not built yet"};
    const QString t = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    return std::any_of(std::begin(kMarks), std::end(kMarks),
                       [&](const char* mark) { return t.contains(QLatin1String(mark), Qt::CaseInsensitive); });
}

// Records every question and answers as a user who wants nothing done: Cancel where a box has
// it, No where it asks yes or no, a cancelled dialog for the pickers.
class DecliningPrompts : public platform::ScriptedPrompts {
public:
    DecliningPrompts() : ScriptedPrompts(false) {}
    int MsgBox(const platform::MessageBoxRequest& r) override {
        ScriptedPrompts::MsgBox(r);  // recorded
        namespace st = platform::style;
        namespace an = platform::answer;
        switch (r.style & 7) {
            case st::OKCancel:
            case st::YesNoCancel:
            case st::RetryCancel: return an::Cancel;
            case st::YesNo: return an::No;
            case st::AbortRetryIgnore: return an::Abort;
            default: return an::OK;
        }
    }
    using platform::ScriptedPrompts::MsgBox;
};

// The texts a window shows: its caption and its labels.
std::string ShownTexts(const QWidget* w) {
    std::string texts = w->windowTitle().toStdString();
    for (const QLabel* l : w->findChildren<QLabel*>()) texts += "\n" + l->text().toStdString();
    return texts;
}

// Closes every modal window (and every window its command waits for), dialog and popped-up menu
// as soon as it shows, as the user closes it (its close box, the dialog's Cancel), keeping what it
// showed. A window that refuses to close, and the windows named in `keep` (a walk's next window,
// shown modally by its command), are hidden instead: that ends their modal show and leaves them
// loaded. It runs in every event loop, the modal ones' too.
class Watchdog {
public:
    Watchdog() {
        timer_.setInterval(25);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Sweep(); });
        timer_.start();
    }
    std::vector<std::string> shown;  // what each closed window showed
    std::set<std::string> keep;

private:
    bool Asked(const QWidget* w) const {
        return std::any_of(asked_.begin(), asked_.end(), [w](const QPointer<QWidget>& a) { return a == w; });
    }
    void Sweep() {
        asked_.erase(std::remove_if(asked_.begin(), asked_.end(), [](const QPointer<QWidget>& a) { return !a; }),
                     asked_.end());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                menu->close();
                continue;
            }
            auto* dialog = qobject_cast<QDialog*>(w);
            auto* form = qobject_cast<platform::Form*>(w);
            if (!dialog && w->windowModality() == Qt::NonModal && !(form && form->WaitedOn())) continue;
            if (!Asked(w)) shown.push_back(ShownTexts(w));
            if (dialog) {
                dialog->reject();
            } else if (keep.count(w->objectName().toStdString()) || Asked(w)) {
                w->hide();
            } else {
                asked_.emplace_back(w);
                w->close();
            }
        }
    }
    QTimer timer_;
    std::vector<QPointer<QWidget>> asked_;  // asked to close once
};

// A leaf of a window's menus: its names from the bar down ("mnuFile/mnuOpen"), its captions
// ("File > Open Sounding") and whether a user can reach it (it and every menu above it shown
// and enabled).
struct MenuLeaf {
    std::string path;
    std::string captions;
    QPointer<QAction> action;
    bool reachable = false;
};

std::string NameOf(const QAction* a) {
    const std::string name = a->objectName().toStdString();
    return name.empty() ? platform::ShownCaption(platform::Caption(a)) : name;
}

void CollectLeaves(const QList<QAction*>& actions, const std::string& path, const std::string& captions,
                   bool reachable, std::set<const QMenu*>& seen, std::vector<MenuLeaf>& out) {
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const std::string p = path.empty() ? NameOf(a) : path + "/" + NameOf(a);
        const std::string shown = platform::ShownCaption(platform::Caption(a));
        const std::string c = captions.empty() ? shown : captions + " > " + shown;
        const bool r = reachable && a->isVisible() && a->isEnabled();
        if (QMenu* sub = a->menu()) {
            if (seen.insert(sub).second) CollectLeaves(sub->actions(), p, c, r, seen, out);
        } else {
            out.push_back(MenuLeaf{p, c, a, r});
        }
    }
}

// Every leaf of the window's menu bar. The pop-up menus are not walked: their items act on the
// place the user clicked to open them, which a walk cannot choose.
std::vector<MenuLeaf> Leaves(QWidget* window) {
    std::vector<MenuLeaf> out;
    std::set<const QMenu*> seen;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        if (QMenuBar* bar = main->menuBar()) CollectLeaves(bar->actions(), "", "", true, seen, out);
    return out;
}

struct Found {
    std::string path, captions, text;
};

bool EndsTheProgram(const std::string& path) {
    const std::string leaf = path.substr(path.rfind('/') + 1);
    return leaf == "mnuExit" || path == "mnuMerge/mnuMergeMany";
}

// The program's top-level windows, one of which is the display the user works in: a command of
// one hands over to another. The windows shown now, the ones being closed included.
std::vector<std::string> ShownTopLevelWindows() {
    static const std::set<std::string> kDisplays = {"Sounding",      kSectionFormName,  kGramFormName,
                                                    kFusionFormName, kLidarWindowName, kMountainWaveForm};
    std::vector<std::string> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && kDisplays.count(w->objectName().toStdString())) shown.push_back(w->objectName().toStdString());
    return shown;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text.empty() ? "none" : text;
}

// One window's walk. Each item runs on the window as open() opens it afresh (an item may clear
// the sounding, switch the display's mode or hand over to another window); skip names the
// items not triggered.
class MenuWalk {
public:
    MenuWalk(DecliningPrompts& prompts, Watchdog& watchdog, std::string name, std::function<QWidget*()> open,
             std::set<std::string> skip, bool& ended)
        : prompts_(prompts),
          name_(std::move(name)),
          open_(std::move(open)),
          skip_(std::move(skip)),
          watchdog_(watchdog),
          ended_(ended) {}
    // Runs after each item, with the item's captions.
    std::function<void(const std::string&)> afterItem;

    std::vector<Found> Run() {
        const bool trace = std::getenv("VELT_WALK_TRACE") != nullptr;
        std::vector<Found> found;
        kept_ = LoadedSet();
        QPointer<QWidget> window = open_();
        if (!window) {
            ADD_FAILURE() << name_ << " did not open";
            return found;
        }
        std::vector<std::string> paths;
        for (const MenuLeaf& l : Leaves(window)) paths.push_back(l.path);
        EXPECT_FALSE(paths.empty()) << name_ << " has no menu items";
        for (const std::string& path : paths) {
            if (skip_.count(path)) continue;
            Close();
            window = open_();
            if (!window) {
                ADD_FAILURE() << name_ << " did not open again before " << path;
                return found;
            }
            const std::vector<MenuLeaf> now = Leaves(window);
            const auto leaf = std::find_if(now.begin(), now.end(), [&](const MenuLeaf& l) { return l.path == path; });
            if (leaf == now.end() || !leaf->reachable || !leaf->action) {
                if (trace) std::fprintf(stderr, "walk %s %s: not reachable\n", name_.c_str(), path.c_str());
                continue;
            }
            prompts_.clear();
            watchdog_.shown.clear();
            // As the window stands first in a run: going without handing over ends the program.
            if (auto* form = qobject_cast<platform::Form*>(window.data())) EndWhenLeftWithoutWindow(*form);
            ended_ = false;
            QElapsedTimer clock;
            clock.start();
            try {
                leaf->action->trigger();
                QApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } catch (const std::exception& e) {
                // A command must not let an error out into the window's event handling.
                found.push_back(Found{path, leaf->captions, std::string("an error escaped: ") + e.what()});
            }
            // The program goes on, in one window of its own: a command that hands over shows
            // the next window in place of this one. Exit ends the program, and so does the merge
            // utility's start, which hands the work to that program.
            if (!EndsTheProgram(path)) {
                EXPECT_FALSE(ended_) << name_ << ": " << leaf->captions << " (" << path << ") ended the program";
                EXPECT_EQ(ShownTopLevelWindows().size(), 1u)
                    << name_ << ": " << leaf->captions << " (" << path << ") left these windows shown: "
                    << Joined(ShownTopLevelWindows());
            }
            std::vector<std::string> answers;
            for (const platform::AskedQuestion& q : prompts_.asked()) answers.push_back(q.title + ": " + q.text);
            for (const std::string& shown : watchdog_.shown) answers.push_back(shown);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != window && w->isVisible()) answers.push_back(ShownTexts(w));
            const auto notice = std::find_if(answers.begin(), answers.end(), IsPlaceholder);
            if (notice != answers.end() && (found.empty() || found.back().path != path))
                found.push_back(Found{path, leaf->captions, *notice});
            if (trace) {
                std::fprintf(stderr, "walk %s %s: %lld ms%s\n", name_.c_str(), path.c_str(),
                             static_cast<long long>(clock.elapsed()), notice != answers.end() ? " [notice]" : "");
                for (const std::string& a : answers) std::fprintf(stderr, "    %s\n", a.substr(0, 120).c_str());
            }
            CloseOthers(window);
            if (afterItem) afterItem(leaf->captions);
        }
        Close();
        return found;
    }

private:
    static std::set<std::string> LoadedSet() {
        const std::vector<std::string> names = platform::Forms::LoadedNames();
        return {names.begin(), names.end()};
    }
    // Closes the walked window and everything the last item opened.
    void Close() { CloseOthers(nullptr); }
    // Closes what the item opened: the forms it loaded, the other windows it showed.
    void CloseOthers(QWidget* window) {
        for (int pass = 0; pass < 3; ++pass) {
            bool more = false;
            for (const std::string& n : platform::Forms::LoadedNames()) {
                if (kept_.count(n) && n != name_) continue;
                if (window && platform::Forms::Find(n) == window) continue;
                more = true;
                if (n == "Sounding") {
                    // As a hand-over closes it: no save question, no shutdown files.
                    Words.OtherMSG.clear();
                    Words.MSG = "Fusion";
                } else {
                    Words.OtherMSG = "unloader";
                }
                if (!platform::Forms::Unload(n, platform::unloadmode::FormCode))
                    if (platform::Form* f = platform::Forms::Find(n)) f->hide();
                Words.OtherMSG.clear();
            }
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != window && w->isVisible() && !qobject_cast<platform::Form*>(w) && !qobject_cast<QMenu*>(w)) {
                    w->close();
                    more = true;
                }
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!more) break;
        }
    }

    DecliningPrompts& prompts_;
    std::string name_;
    std::function<QWidget*()> open_;
    std::set<std::string> skip_;
    std::set<std::string> kept_;
    Watchdog& watchdog_;
    bool& ended_;
};

// Items whose command still answers that it is not in this version, with the reason. The
// walk fails when one of these answers otherwise: the list is kept true.
struct Exception {
    const char* window;
    const char* path;
    const char* reason;
};
const std::vector<Exception> kExceptions = {};

void CheckAgainstExceptions(const std::string& window, const std::vector<Found>& found) {
    std::set<std::string> listed;
    for (const Exception& e : kExceptions)
        if (window == e.window) listed.insert(e.path);
    std::set<std::string> answered;
    for (const Found& f : found) {
        answered.insert(f.path);
        EXPECT_TRUE(listed.count(f.path)) << window << ": " << f.captions << " (" << f.path
                                          << ") answers with a placeholder notice or lets an error out:\n"
                                          << f.text;
    }
    for (const std::string& path : listed)
        EXPECT_TRUE(answered.count(path)) << window << ": " << path
                                          << " no longer answers with a placeholder notice or an error; take it off "
                                             "the list";
}

class MenuWalkTest : public test::ProgramWalkFixture {
protected:
    void SetUp() override {
        ProgramWalkFixture::SetUp();
        // Nothing ends the test's event loop: an end of the program is only recorded, from the
        // main window's road and from a section window, however it was opened.
        MainView.EndProgram = [this] { ended = true; };
        platform::Forms::Register(kSectionFormName, [this] {
            auto* f = new CrossSectionForm();
            f->endProgram = [this] { ended = true; };
            return f;
        });
    }
    void TearDown() override {
        CloseSoundingWindow();
        Words.OtherMSG = "unloader";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        Words = {};
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainView.EndProgram = nullptr;
        platform::Forms::Register<CrossSectionForm>(kSectionFormName);
        ProgramWalkFixture::TearDown();
    }

    // The main window with the sample open, as the user opens it, from a copy in the data
    // folder (commands write next to the file they show).
    // loads: whether the file gives a sounding by itself (a grid waits for a point on its map).
    QWidget* OpenMain(const std::string& sample, bool loads = true) {
        const std::string copy = dir.path() + "/data/" + fs::path(sample).filename().string();
        if (!fs::exists(copy)) fs::copy_file(sample, copy);
        shown_.insert("data/" + fs::path(sample).filename().string());
        ResetState();
        prompts.clear();
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.clear();
        prompts.answerFiles({copy});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        QApplication::processEvents();
        if (loads) {
            EXPECT_FALSE(Snd.VELTNAME.empty()) << sample;
            for (const auto& m : prompts.messages()) ADD_FAILURE() << m;
        }
        prompts.clear();
        return &w;
    }
    // The section window with a three-sounding dataset open through its own Open.
    QWidget* OpenSection() {
        ResetState();
        prompts.clear();
        auto& f = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        platform::Forms::Show(kSectionFormName);
        QApplication::processEvents();
        prompts.clear();
        test::MadeDataset d;
        d.stamp = "6946/XS01";
        for (int k = 1; k <= 3; ++k)
            d.segments.push_back(test::MadeSegment("s" + std::to_string(k) + ".csv", "info " + std::to_string(k),
                                                   30 + 0.5 * k, 97, 3 + k % 3, 2));
        prompts.answerFiles({dir.write("sections/three.crx", test::DatasetText(d))});
        shown_.insert("sections/three.crx");
        platform::FindMenuItem(&f, "mnuOpenSection")->trigger();
        QApplication::processEvents();
        prompts.clear();
        return &f;
    }
    std::vector<Found> Walk(const std::string& name, std::function<QWidget*()> open, std::set<std::string> skip) {
        MenuWalk walk(prompts, watchdog, name, std::move(open), std::move(skip), ended);
        // No item takes away the file the window shows.
        walk.afterItem = [this](const std::string& item) {
            for (const char* file : {"data/OUN_2011052212.txt", "sections/three.crx"})
                if (shown_.count(file)) {
                    EXPECT_TRUE(fs::exists(dir.file(file))) << item << " removed " << file;
                }
        };
        return walk.Run();
    }
    std::set<std::string> shown_;

    Watchdog watchdog;
    bool ended = false;  // something ended the program
    DecliningPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(MenuWalkTest, TheMainWindowsItemsAnswerWithTheirWindows) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::vector<Found> found = Walk("Sounding", [&] { return OpenMain(sample); },
                                          {
                                              // Ends the program.
                                              "mnuFile/mnuExit",
                                          });
    CheckAgainstExceptions("Sounding", found);
}

// Each command that leaves the main window for another top-level window, and the start that
// the merge utility's "Diagram" gives the program: the window it names is shown, it alone, and
// the program goes on.
TEST_F(MenuWalkTest, EachHandOverShowsTheNextWindowAloneAndTheRunGoesOn) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(series, "igra2/AUM00011035_first3.txt");
    const struct {
        const char* what;
        const char* item;     // a leaf of the main window's menus, or empty for the start
        const char* command;  // the start's command line (the merge utility's time section)
        const char* window;   // the window that takes over
    } cases[] = {
        {"Displays > Custom View", "mnuDisplay/mnuCustom", "", kFusionFormName},
        {"Displays > Cross-Sections", "mnuDisplay/mnuCross", "", kSectionFormName},
        {"Cross-Section, no section visited before", "mnuCrossSectionReturn", "", kSectionFormName},
        {"Displays > Soundingram", "mnuDisplay/mnuGram", "", kGramFormName},
        {"Displays > Mountain Wave", "mnuDisplay/mnuWave", "", kMountainWaveForm},
        {"Displays > Doppler", "mnuDisplay/mnuVAD", "", kLidarWindowName},
        {"the merge utility's Diagram", "", " Time-Section,", kSectionFormName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ended = false;
        if (*c.item) {
            QWidget* main = OpenMain(sample);
            EndWhenLeftWithoutWindow(*qobject_cast<platform::Form*>(main));
            QAction* item = nullptr;
            for (const MenuLeaf& l : Leaves(main))
                if (l.path == c.item && l.reachable) item = l.action;
            ASSERT_NE(item, nullptr) << c.item;
            item->trigger();
        } else {
            ResetState();
            Start.CommandLine = c.command + series;
            ParseCommandLine();
            platform::Forms::Register<VeltWin>("VELTWIN");
            platform::Form& start = platform::Forms::Load("VELTWIN");
            start.show();
            const std::string name = FirstWindowName(ChooseFirstWindow());
            ASSERT_EQ(name, c.window);
            platform::Forms::Load(name);
            EndWhenLeftWithoutWindow(*platform::Forms::Find(name));
            platform::Forms::Show(name);
        }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ended) << "the program ended";
        EXPECT_EQ(Joined(ShownTopLevelWindows()), c.window);
        for (const std::string& m : prompts.messages()) EXPECT_FALSE(IsPlaceholder(m)) << m;
        Words.OtherMSG = "unloader";
        CloseSoundingWindow();
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        Words.OtherMSG.clear();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prompts.clear();
    }
}

// A Soundingram that cannot open, here one that gives up halfway through its load (after it
// took the main window's place): the main window stays, with the sounding, and says why.
class FailingSoundingram : public platform::Form {
public:
    FailingSoundingram() : platform::Form(kGramFormName) {}
    void Form_Load() override {
        // As the real one takes over: the hand-over word, the main window unloaded.
        Words.MSG = "Soundingram";
        MainWin.WindowSwitched = -1;
        platform::Forms::Unload("Sounding");
        MainWin.WindowSwitched = 0;
        throw vb::RuntimeError(7);
    }
};

TEST_F(MenuWalkTest, ASoundingramThatCannotOpenLeavesTheMainWindowWithAMessage) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    QWidget* main = OpenMain(sample);
    EndWhenLeftWithoutWindow(*qobject_cast<platform::Form*>(main));
    platform::Forms::Register(kGramFormName, [] { return new FailingSoundingram(); });
    platform::FindMenuItem(main, "mnuGram")->trigger();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterSoundingram();
    EXPECT_FALSE(ended);
    EXPECT_EQ(Joined(ShownTopLevelWindows()), "Sounding");
    EXPECT_EQ(platform::Forms::Find("Sounding"), main);
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt");
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find("Soundingram"), std::string::npos) << prompts.messages()[0];
}

TEST_F(MenuWalkTest, TheSectionWindowsItemsAnswerWithTheirWindows) {
    const std::vector<Found> found = Walk(kSectionFormName, [&] { return OpenSection(); },
                                          {
                                              // Ends the program.
                                              "mnuFile/mnuExit",
                                          });
    CheckAgainstExceptions(kSectionFormName, found);
}

// The other windows with menus, each opened as the user opens it: by an item of the window
// it comes from (the main window with the sample, or the section window with its dataset),
// and then walked. A window its command shows modally is walked shown modelessly, as it was
// left by the watchdog: loaded, with what its command gave it.
struct OtherWindow {
    const char* name;
    const char* from;  // "Sounding" or "CrossSection"
    std::vector<std::string> road;  // the items that open it, in turn (the later ones in the windows opened)
    std::set<std::string> skip;
    const char* file = "wyoming/OUN_2011052212.txt";  // the main window's file
    bool loads = true;  // whether the file gives a sounding without the window walked
};

void PrintTo(const OtherWindow& w, std::ostream* os) { *os << w.name; }

class OtherWindowWalkTest : public MenuWalkTest, public ::testing::WithParamInterface<OtherWindow> {};

TEST_P(OtherWindowWalkTest, ItsItemsAnswerWithTheirWindows) {
    const OtherWindow& other = GetParam();
    VELT_REQUIRE_SAMPLE(sample, other.file);
    const std::string name = other.name;
    watchdog.keep.insert(name);
    const std::vector<Found> found = Walk(
        name,
        [&]() -> QWidget* {
            QWidget* at = std::string(other.from) == "Sounding" ? OpenMain(sample, other.loads) : OpenSection();
            for (const std::string& item : other.road) {
                QAction* a = nullptr;
                for (const MenuLeaf& l : Leaves(at))
                    if (l.path == item) a = l.action;
                if (!a) {
                    ADD_FAILURE() << "no item " << item << " on the road to " << name;
                    return nullptr;
                }
                a->trigger();
                QApplication::processEvents();
                if (platform::Form* next = platform::Forms::Find(name)) at = next;
            }
            platform::Form* window = platform::Forms::Find(name);
            if (window && !window->isVisible()) window->show();
            QApplication::processEvents();
            prompts.clear();
            return window;
        },
        other.skip);
    CheckAgainstExceptions(name, found);
}

// The grid map opens on loading a grid. The station map is gone once its opener has it back
// (its region menu is driven by its own tests). The merge window belongs to the merge program; the
// windows that buttons or keys of other windows open, or that have no menu bar, are not here.
INSTANTIATE_TEST_SUITE_P(
    Windows, OtherWindowWalkTest,
    ::testing::Values(OtherWindow{"Fusion", "Sounding", {"mnuDisplay/mnuCustom"}, {}},
                      OtherWindow{"Soundingram", "Sounding", {"mnuDisplay/mnuGram"}, {}},
                      OtherWindow{"VADRHI", "Sounding", {"mnuDisplay/mnuVAD"}, {}},
                      OtherWindow{"MountainWave", "Sounding", {"mnuDisplay/mnuWave"}, {}},
                      OtherWindow{"NoteRaw", "Sounding", {"mnuEdit/mnuEditFile"}, {}},
                      OtherWindow{"NotePad", "Sounding", {"mnuEdit/mnuEditData"}, {}},
                      OtherWindow{"AreaMapForm", "CrossSection", {"mnuDisplay/mnuMap"}, {}},
                      OtherWindow{"WorldMap", "Sounding", {}, {}, "grib/eta_2004120812_f24.grb", false}),
    [](const ::testing::TestParamInfo<OtherWindow>& info) { return std::string(info.param.name); });

// The start hands over to the program's own first windows: the window the settings choose
// opens, the start window goes, and the main window opens the file the start queued.
TEST_F(MenuWalkTest, TheStartHandsOverToTheRealFirstWindows) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    fs::copy_file(sample, Paths.DriveD + "OUN_2011052212.txt");
    const struct {
        const char* autoType;  // the first window the settings name
        const char* window;
    } cases[] = {
        {"Sounding", "Sounding"}, {"XSection", kSectionFormName}, {"Soundingram", "Soundingram"},
        {"Fusion", "Fusion"},     {"VADRHI", "VADRHI"},
    };
    const std::string keptType = Sys.AutoType;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoType);
        ResetState();
        Sys.AutoType = c.autoType;
        const bool main = std::string(c.window) == "Sounding";
        if (main) Start.LoadQueue = "OUN_2011052212.txt";
        platform::Forms::Register<VeltWin>("VELTWIN");
        platform::Forms::Load("VELTWIN");
        const std::string name = FirstWindowName(ChooseFirstWindow());
        ASSERT_EQ(name, c.window);
        if (name == kSectionFormName) platform::Forms::Load<CrossSectionForm>(kSectionFormName).endProgram = [] {};
        platform::Forms::Show(name);
        QApplication::processEvents();
        platform::Form* window = platform::Forms::Find(name);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(platform::Forms::IsLoaded("VELTWIN"));
        EXPECT_FALSE(IsPlaceholder(ShownTexts(window))) << ShownTexts(window);
        for (const std::string& m : prompts.messages()) EXPECT_FALSE(IsPlaceholder(m)) << m;
        if (main) {
            EXPECT_NE(dynamic_cast<SoundingWindow*>(window), nullptr);
            EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.txt") << Words.StoredError;
            EXPECT_GT(Snd.PresLvl, 0);
        }
        if (name == kSectionFormName) {
            EXPECT_NE(dynamic_cast<CrossSectionForm*>(window), nullptr);
        }
        CloseSoundingWindow();
        Words.OtherMSG = "unloader";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        Words.OtherMSG.clear();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prompts.clear();
    }
    Sys.AutoType = keptType;
}

// Calls `seen` with each window named `name` as it is shown, before any timer of the modal
// show runs (the fixture's watchdog closes modal windows from one).
class ShowSpy : public QObject {
public:
    ShowSpy(const char* name, std::function<void(QWidget*)> seen) : name_(name), seen_(std::move(seen)) {
        qApp->installEventFilter(this);
    }
    ~ShowSpy() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType() && watched->objectName() == name_)
            seen_(static_cast<QWidget*>(watched));
        return false;
    }

private:
    QString name_;
    std::function<void(QWidget*)> seen_;
};

// One window answers to "Notes" however the windows were installed: the report window, with
// its menu, also for the Analyze toolbar's High CAT table (installed again here as a window's
// own setup does).
TEST_F(MenuWalkTest, TheHighCatTableOpensTheReportWindow) {
    InstallToolSkewT();
    std::ofstream(Paths.DriveUser + "HighTurb.Doc", std::ios::binary) << "HIGH-LEVEL TURBULENCE\r\n";
    Words.MSG = "HighTurb";
    int shown = 0;
    bool report = false;
    std::string caption, text;
    ShowSpy spy("Notes", [&](QWidget* window) {
        ++shown;
        if (auto* notes = dynamic_cast<Notes*>(window)) {
            report = notes->mnuPrint != nullptr && notes->mnuSave != nullptr;
            caption = notes->windowTitle().toStdString();
            text = notes->Text1->toPlainText().toStdString();
        }
        QTimer::singleShot(0, window, [window] { window->hide(); });
    });
    ToolbarHosts.Notes();
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(report);
    EXPECT_EQ(caption, "High Turbulence Data");
    EXPECT_EQ(text, "HIGH-LEVEL TURBULENCE\n");
}

}  // namespace
}  // namespace velt
