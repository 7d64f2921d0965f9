#pragma once
// What the tests of the main window's display roads share, on the program as `velt` sets itself
// up: a fresh start with a file opened through File > Open, the user's answers in the modal
// windows a road shows, and what the window shows of its sounding, compared with a fresh start.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/ProgramConstants.h"
#include "app/tests/support/WalkState.h"
#include "app/ui/QtScreens.h"
#include "core/Monitors.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/HodoState.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "tools/selector/ui/FileListWindow.h"

namespace velt::test {

inline void Settle() { SettleWindows(); }

// A command of a window's menu, chosen as the user chooses it.
inline void Choose(const char* item) {
    platform::Form* f = platform::Forms::Find("Sounding");
    ASSERT_TRUE(f && f->isVisible()) << "the main window is not shown for " << item;
    QAction* a = platform::FindMenuItem(f, item);
    ASSERT_TRUE(a && a->isEnabled()) << item << " cannot be chosen";
    a->trigger();
    Settle();
}

// What the user does in the modal windows the open shows, one answer a window, in the order
// they come: a row of the selector chosen with PLOT, or Esc in the selector or on a map. A
// window that comes without an answer waiting is closed with Esc and named.
class ModalAnswers {
public:
    ModalAnswers() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    struct Step {
        const char* form;  // "FileList", "WorldMap", "WorldLoad"
        long row = 0;      // the selector's row to plot; 0: Esc
    };
    void queue(std::vector<Step> steps) { steps_.insert(steps_.end(), steps.begin(), steps.end()); }
    void clear() {
        steps_.clear();
        unexpected.clear();
    }
    bool pending() const { return !steps_.empty(); }
    std::vector<std::string> unexpected;

private:
    void Answer() {
        for (const char* name : {"FileList", "WorldMap", "WorldLoad"}) {
            platform::Form* f = platform::Forms::Find(name);
            if (!f || !f->isVisible() || f == answered_) continue;
            answered_ = f;
            QTimer::singleShot(0, [this] { answered_ = nullptr; });
            Step step{name, 0};
            if (!steps_.empty() && std::string(steps_.front().form) == name) {
                step = steps_.front();
                steps_.pop_front();
            } else {
                unexpected.push_back(name);
            }
            auto* list = dynamic_cast<FileListForm*>(f);
            QListWidgetItem* item = list && step.row > 0 ? list->List1->item(static_cast<int>(step.row) - 1) : nullptr;
            if (item) {
                list->List1->scrollToItem(item);
                LeftClickAt(*list->List1->viewport(), list->List1->visualItemRect(item).center());
                list->SSCommand1->click();
            } else if (list) {
                list->List1->setFocus();
                PressKey(*list->List1, Qt::Key_Escape, QString(QChar(27)));
            } else {
                PressKey(*f, Qt::Key_Escape, QString(QChar(27)));
            }
            return;
        }
    }
    QTimer timer_;
    std::deque<Step> steps_;
    const QWidget* answered_ = nullptr;
};

// What the window shows of the sounding, beside its picture: name, caption, the levels, what
// the analysis made of them, and the state of every menu item.
struct Shown {
    std::string name, info, caption;
    long count = 0, number = 0;
    std::vector<float> prs, tmp, dpt;
    std::vector<double> hgt;
    std::vector<long> heights;
    std::vector<std::string> analyses;
    std::vector<std::string> menus;
    QImage picture;
};

inline Shown Now() {
    Shown s;
    s.name = Snd.VELTNAME;
    s.info = Snd.VELTINFO;
    s.caption = MainView.Caption;
    s.count = Index.NumVelts;
    s.number = Index.SoundingNum;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        s.prs.push_back(Snd.PRS(i));
        s.tmp.push_back(Snd.TMP(i));
        s.dpt.push_back(Snd.DPT(i));
    }
    for (long i = 1; i <= Snd.WindLvl; ++i) s.hgt.push_back(Snd.HGT(i));
    const AnalysisResults& a = Analysis;
    if (a.LvlHgt.allocated())
        for (long i = 1; i <= a.LvlHgt.ubound(); ++i) s.heights.push_back(static_cast<long>(a.LvlHgt(i)));
    std::ostringstream o;
    o << "TROP " << a.TropoLvl << " FRZG " << a.FrzgHgt << " LFC " << a.LFCprs << " CAPE+ " << a.CAPEplus
      << " Storm " << Snd.StormMotion << " SRH3 " << a.SRH3km << " FSI " << a.FogFSI << " levels " << a.AllLvl;
    s.analyses.push_back(o.str());
    for (const auto& [name, item] : MainView.Menus.items())
        s.menus.push_back(name + (item.enabled ? " on" : " off") + (item.checked ? " checked" : "") +
                          (item.visible ? "" : " hidden"));
    auto* w = dynamic_cast<SoundingWindow*>(platform::Forms::Find("Sounding"));
    if (w && w->isVisible()) s.picture = w->diagram()->surface().shown().copy();
    return s;
}

// Where `now` differs from `fresh`, in words.
inline std::string Differences(const Shown& fresh, const Shown& now) {
    std::ostringstream out;
    if (now.name != fresh.name) out << " name \"" << now.name << "\" for \"" << fresh.name << "\";";
    if (now.info != fresh.info) out << " information line \"" << now.info << "\";";
    if (now.caption != fresh.caption) out << " caption \"" << now.caption << "\" for \"" << fresh.caption << "\";";
    if (now.count != fresh.count || now.number != fresh.number)
        out << " sounding " << now.number << " of " << now.count << " for " << fresh.number << " of " << fresh.count
            << ";";
    if (now.prs != fresh.prs || now.tmp != fresh.tmp || now.dpt != fresh.dpt || now.hgt != fresh.hgt)
        out << " other levels (" << now.prs.size() << "/" << now.hgt.size() << " for " << fresh.prs.size() << "/"
            << fresh.hgt.size() << ");";
    if (now.heights != fresh.heights) out << " other heights;";
    if (now.analyses != fresh.analyses) out << " analyses " << now.analyses[0] << " for " << fresh.analyses[0] << ";";
    for (std::size_t i = 0; i < std::min(now.menus.size(), fresh.menus.size()); ++i)
        if (now.menus[i] != fresh.menus[i]) out << " menu " << now.menus[i] << " for " << fresh.menus[i] << ";";
    if (now.picture.size() != fresh.picture.size()) {
        out << " a picture of another size;";
    } else {
        long differ = 0;
        for (int y = 0; y < now.picture.height(); ++y)
            for (int x = 0; x < now.picture.width(); ++x) differ += now.picture.pixel(x, y) != fresh.picture.pixel(x, y);
        if (differ) out << " " << differ << " pixels differ;";
    }
    return out.str();
}

class DisplayRoadsFixture : public ProgramWalkFixture {
protected:
    void SetUp() override {
        ProgramWalkFixture::SetUp();
        MainView.EndProgram = [] {};
        keptScreens = SetScreenProvider(&screens);
    }
    void TearDown() override {
        CloseProgramWindows();
        MainView.EndProgram = nullptr;
        SetScreenProvider(keptScreens);
        ProgramWalkFixture::TearDown();
    }
    // The copy of a shared file in the data folder that the program opens.
    std::string DataCopy(const std::string& sample) {
        const std::string copy = dir.path() + "/data/" + std::filesystem::path(sample).filename().string();
        if (!std::filesystem::exists(copy)) std::filesystem::copy_file(sample, copy);
        return copy;
    }
    // A fresh start of the program with `file` opened through File > Open, sounding `row` of it
    // chosen in its selector (0: a file of one sounding).
    void Start(const std::string& file, long row) {
        CloseProgramWindows();
        ResetState();
        // The display words a start has, which the walk's reset leaves: the scanner's and the
        // sequencer's prepared files are those of this start's own folder.
        HodoView = {};
        Scanning = {};
        Sequencing = {};
        Comparing = {};
        std::filesystem::remove_all(Paths.DriveUser);
        std::filesystem::create_directories(Paths.DriveUser);
        Paths.SettingsWritable = -1;
        // The screen measured as the start measures it.
        ResolutionFind();
        GetConfig("");
        GetHodo("");
        GetThermo("");
        prompts.clear();
        user.clear();
        platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        Settle();
        prompts.answerFiles({file});
        if (row > 0) user.queue({{"FileList", row}});
        Choose("mnuOpen");
        ASSERT_FALSE(user.pending()) << "the selector was not shown";
        ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        prompts.clear();
    }
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
    ModalAnswers user;
    QtScreens screens;
    ScreenProvider* keptScreens = nullptr;
};

}  // namespace velt::test
