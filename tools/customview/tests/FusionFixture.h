#pragma once
// The set-up the Custom View's window tests share: the offscreen screen the reviewed images
// were made on, the view installed as the program installs it over a scratch user folder, its
// opening, the layout files it reads and the lines of the files it writes.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "analysis/tests/AdiabatTablesFixture.h"
#include "app/ui/CustomViewLinks.h"
#include "automation/internet/InternetState.h"
#include "core/DiagramDisplay.h"
#include "core/Monitors.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/ui/SoundingramForm.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionWindow.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace velt::test {

// The offscreen screen of the reviewed images: 1280 x 960 pixels, one monitor.
class Screen1280 : public ScreenProvider {
public:
    ScreenFacts Facts() const override {
        ScreenFacts f;
        f.widthPixels = 1280;
        f.heightPixels = 960;
        f.monitors = 1;
        return f;
    }
};

// The lines of a file's bytes, each without its CR LF.
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// The text of a view's layout file with the given panels (kind, left, top, width, height), the
// auto-load entry of line 3, the panel texts from the first on, and the counts line (empty:
// made from the panels).
inline std::string LayoutText(const std::vector<std::vector<std::string>>& panels,
                              const std::string& line3 = "\"\",\"\",\"\",\"\"",
                              const std::vector<std::string>& texts = {}, const std::string& counts = "") {
    std::string b = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n" + line3 + "\r\n";
    b += "#TRUE#,#TRUE#,#FALSE#,#FALSE#,\"\",\"\",\"\",0,0,0\r\n";
    for (std::size_t k = 0; k < 38; ++k) b += "\"" + (k < texts.size() ? texts[k] : std::string()) + "\"\r\n";
    b += counts.empty() ? std::to_string(panels.size() - 1) + "," + std::to_string(panels.size()) + ",0,0\r\n"
                        : counts + "\r\n";
    for (const auto& p : panels) b += "\"" + p[0] + "\"\r\n" + p[1] + "," + p[2] + "\r\n" + p[3] + "," + p[4] + "\r\n";
    return b;
}

// The view installed as the program installs it (with the hidden soundingram of the Soundingram
// panels), the user folder a scratch folder, the screen 1280 x 960, and every question
// answered by the script (unexpected ones with their defaults).
class FusionFixture : public AdiabatTablesFixture {
protected:
    void SetUp() override {
        Reset();
        keptCommands_ = CommandWindows;
        keptLinks_ = FusionLinks;
        previousScreen_ = SetScreenProvider(&screen_);
        Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/";
        Paths.DriveAllUsers = Tables();
        InstallCustomView();
        RegisterSoundingram();
        FusionLinks.EndProgram = [this] { ++programEnds; };
        FusionLinks.ExitCleanUp = [] {};
        GetViewers();
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded(kFusionFormName)) {
            Words.OtherMSG = "unloader";
            platform::Forms::Unload(kFusionFormName);
        }
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        SetScreenProvider(previousScreen_);
        // The main window's commands as the program installed them once for every test, and
        // the view's links without this test's capture.
        CommandWindows = keptCommands_;
        FusionLinks = keptLinks_;
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Display = {};
        MainWin = {};
        Screen = {};
        CVLayout = {};
        Views = {};
        FusionWin = {};
        Cfg = {};
        Pgm = {};
        Sys = {};
        FileCmd = {};
        AlertResults = {};
        Net = {};
        Refs = {};  // the window loads the reference curves itself
        // What a section panel's dataset leaves.
        Section = {};
        XData = {};
        XDraw = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    // The view opened by a caller's word.
    Fusion& Open(const std::string& word = "from Timer") {
        Words.MSG = word;
        platform::Forms::Show(kFusionFormName);
        Fusion* w = FusionWindow();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        return *w;
    }
    // The titles of the message boxes asked so far.
    std::vector<std::string> MsgTitles() const {
        std::vector<std::string> out;
        for (const auto& q : prompts.asked())
            if (q.kind == "MsgBox") out.push_back(q.title);
        return out;
    }

    TempDir dir;
    Screen1280 screen_;
    ScreenProvider* previousScreen_ = nullptr;
    MainCommandWindows keptCommands_;
    FusionProgramLinks keptLinks_;
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
    int programEnds = 0;
};

}  // namespace velt::test
