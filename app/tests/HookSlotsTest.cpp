// Every function slot of the lower layers and the windows (a std::function member of a struct
// with one program-wide instance, inline or extern, and a std::function that is a global of its
// own; the Hook structs excepted, which HookWiringTest checks) is listed here: installed by the start-up as the program runs it, installed by a window while that
// window is open, or left empty on purpose with its reason. The list is read against the sources,
// so a new slot that nobody lists fails here, and the start-up and the windows are run to show
// that each slot they own is filled.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/StartupSequence.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "app/tests/support/SourceScan.h"
#include "app/ui/FirstWindows.h"
#include "app/ui/ProgramWindows.h"
#include "app/ui/VeltWin.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "formats/ui/LidarWindow.h"
#include "mainwindow/ui/MountainWaveWindow.h"
#include "mainwindow/ui/ThermoList.h"
#include "platform/Forms.h"
#include "tools/customview/ui/FusionWindow.h"
#include "xsection/ui/CrossSectionForm.h"
#include "analysis/ClassicIndices.h"
#include "analysis/Mixing.h"
#include "analysis/ThermalWindFronts.h"
#include "automation/batch/BatchWindows.h"
#include "core/DrawState.h"
#include "core/PrintHooks.h"
#include "decoders/DecoderHelpers.h"
#include "app/startup/CommandLine.h"
#include "automation/batch/MinuteTimer.h"
#include "core/settings/SevereTable.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/Gradients.h"
#include "diagram/LayerUtilities.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "formats/SnrThreshold.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/ForecastCommand.h"
#include "mainwindow/FrontButtons.h"
#include "output/encoders/EncodeCSV.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DiagramOptionsLoader.h"
#include "diagram/HazardColumn.h"
#include "diagram/HodoFront.h"
#include "diagram/SoaringDrawing.h"
#include "diagram/StabilityBar.h"
#include "diagram/WaveDiagram.h"
#include "formats/BufrWriter.h"
#include "formats/LidarDisplay.h"
#include "formats/NetCdfRadiometer.h"
#include "formats/NetCdfState.h"
#include "formats/NetCdfWriter.h"
#include "formats/ui/LidarWindow.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/HodogramTurns.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/KeyCommands.h"
#include "mainwindow/LayerAnalyzer.h"
#include "mainwindow/LevelEdits.h"
#include "mainwindow/LevelFilter.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/PressDispatch.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/Sequencer.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/WindowSwitch.h"
#include "output/encoders/EncodeBufkitRun.h"
#include "output/encoders/EncodeGsdRun.h"
#include "output/export/AdvancedExport.h"
#include "sounding/FloodBars.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadRequest.h"
#include "soundingram/Renderer.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/ui/SoundingramBatchForm.h"
#include "soundingram/ui/SoundingramForm.h"
#include "tools/customview/ui/FusionInteraction.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/diagram/MeteogramOptionRules.h"
#include "tools/maps/GridMapState.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/text/ui/NotePadWindow.h"
#include "tools/text/ui/ReportWindows.h"
#include "xsection/BatchLoadOptions.h"
#include "xsection/CompositeMap.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveCycle.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionCursorDrawing.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionSoundingCommands.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionUpdate.h"
#include "xsection/SectionWideSkewT.h"
#include "xsection/SectionWindowFlow.h"

namespace velt {
namespace {

// ---- The slots the sources declare -----------------------------------------------------------

struct Member {
    std::string name;
    std::string type;  // the struct of an object member; empty for a function slot
};
struct StructDecl {
    std::string file;
    std::vector<Member> members;
};

// The names a statement of a struct body declares, when it declares std::function members:
// "std::function<void()> A, B = nullptr, C = Fallback;" gives A and B (C has its own function).
std::vector<std::string> FunctionMembers(const std::string& statement) {
    std::size_t at = test::SkipSpace(statement, 0);
    if (statement.compare(at, 8, "mutable ") == 0) at = test::SkipSpace(statement, at + 8);
    if (statement.compare(at, 13, "std::function") != 0) return {};
    const std::size_t open = statement.find('<', at);
    const std::size_t close = open == std::string::npos ? open : test::Closing(statement, open);
    if (close == std::string::npos) return {};
    std::vector<std::string> names;
    std::string rest = statement.substr(close + 1);
    int depth = 0;
    std::string part;
    auto take = [&] {
        static const std::regex declarator(R"(^\s*(\w+)\s*(?:=\s*(.*?))?\s*$)");
        std::smatch m;
        if (std::regex_match(part, m, declarator)) {
            const std::string init = m[2].str();
            if (init.empty() || init == "nullptr" || init == "{}") names.push_back(m[1].str());
        }
        part.clear();
    };
    for (char c : rest) {
        if (c == '(' || c == '{') ++depth;
        if (c == ')' || c == '}') --depth;
        if (c == ',' && depth == 0) {
            take();
            continue;
        }
        part += c;
    }
    take();
    return names;
}

// Every struct and class of the program with its members, every program-wide instance (inline,
// or extern with its one definition elsewhere), and the function slots that stand on their own
// at namespace scope.
struct Declarations {
    std::map<std::string, std::vector<StructDecl>> structs;
    std::map<std::string, std::pair<std::string, std::string>> instances;  // name -> (type, file)
    std::set<std::string> globals;
};

// The word that ends just before i, past blanks ("" when none).
std::string WordBefore(const std::string& code, std::size_t i, std::size_t* start = nullptr) {
    if (i == 0) return {};
    const std::size_t end = code.find_last_not_of(" \t\n", i - 1);
    if (end == std::string::npos || !test::IsWordChar(code[end])) return {};
    std::size_t begin = end;
    while (begin > 0 && test::IsWordChar(code[begin - 1])) --begin;
    if (start) *start = begin;
    return code.substr(begin, end + 1 - begin);
}

// "inline std::function<void()> HodoFrontFormWindow;" and "extern const std::function<...> A, B;":
// slots that are globals of their own, written over one line or several.
std::vector<std::string> GlobalFunctionSlots(const std::string& code) {
    std::vector<std::string> names;
    for (std::size_t at = code.find("std::function"); at != std::string::npos; at = code.find("std::function", at + 1)) {
        std::size_t start = at;
        std::string word = WordBefore(code, at, &start);
        if (word == "const") word = WordBefore(code, start, &start);
        if (word != "inline" && word != "extern") continue;
        const std::size_t open = test::SkipSpace(code, at + 13);
        if (open >= code.size() || code[open] != '<') continue;
        const std::size_t close = test::Closing(code, open);
        if (close == std::string::npos) continue;
        // The statement ends at the first ";" outside brackets (an initialiser may hold a body).
        int depth = 0;
        std::size_t end = close + 1;
        for (; end < code.size(); ++end) {
            const char c = code[end];
            if (c == '(' || c == '{' || c == '[') ++depth;
            if (c == ')' || c == '}' || c == ']') --depth;
            if (c == ';' && depth == 0) break;
        }
        for (const std::string& name : FunctionMembers(code.substr(at, end - at))) names.push_back(name);
    }
    return names;
}

Declarations ReadDeclarations() {
    Declarations d;
    static const std::regex instance(R"(^\s*inline\s+(?:const\s+)?([\w:]+(?:<[^;]*>)?)\s+(\w+)\s*(?:\{[^;]*\}|=[^;]*)?;\s*$)");
    static const std::regex declared(R"(^\s*extern\s+(?:const\s+)?([\w:]+)\s+(\w+)\s*;\s*$)");
    static const std::regex object(R"(^\s*(?:[\w]+::)*(\w+)\s+(\w+)\s*(?:=.*)?$)");
    for (const std::string& file : test::ProgramSources()) {
        const std::string code = test::CodeOnly(test::ReadText(std::string(VELT_SOURCE_DIR) + "/" + file));
        std::istringstream lines(code);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            const bool found = (line.find("inline ") != std::string::npos && std::regex_match(line, m, instance)) ||
                               (line.find("extern ") != std::string::npos && std::regex_match(line, m, declared));
            if (found && m[1].str().rfind("std::function", 0) != 0) {
                std::string type = m[1].str();
                type = type.substr(type.rfind("::") == std::string::npos ? 0 : type.rfind("::") + 2);
                d.instances[m[2].str()] = {type, file};
            }
        }
        for (const std::string& name : GlobalFunctionSlots(code)) d.globals.insert(name);
        for (std::size_t i = 0; i < code.size(); ++i) {
            const bool keyword = code.compare(i, 7, "struct ") == 0 || code.compare(i, 6, "class ") == 0;
            if (!keyword || (i > 0 && test::IsWordChar(code[i - 1]))) continue;
            // "enum class" names no struct.
            const std::size_t before = code.find_last_not_of(" \t\n", i == 0 ? 0 : i - 1);
            if (before != std::string::npos && before >= 3 && code.compare(before - 3, 4, "enum") == 0) continue;
            std::size_t at = test::SkipSpace(code, code.find(' ', i));
            std::size_t end = at;
            while (end < code.size() && test::IsWordChar(code[end])) ++end;
            const std::string name = code.substr(at, end - at);
            const std::size_t brace = code.find_first_of("{;()", end);
            if (name.empty() || brace == std::string::npos || code[brace] != '{') continue;
            const std::size_t close = test::Closing(code, brace);
            if (close == std::string::npos) continue;
            // The body at its own depth: every nested block becomes the end of a statement.
            std::string flat;
            int depth = 0;
            for (std::size_t k = brace + 1; k < close; ++k) {
                if (code[k] == '{') {
                    if (depth++ == 0) flat += ';';
                } else if (code[k] == '}') {
                    --depth;
                } else if (depth == 0) {
                    flat += code[k];
                }
            }
            StructDecl s{file, {}};
            std::istringstream statements(flat);
            for (std::string st; std::getline(statements, st, ';');) {
                for (const char* access : {"public:", "private:", "protected:"})
                    for (std::size_t p = st.find(access); p != std::string::npos; p = st.find(access))
                        st.erase(p, std::string(access).size());
                for (const std::string& f : FunctionMembers(st)) s.members.push_back({f, ""});
                std::smatch m;
                if (st.find("std::function") == std::string::npos && st.find('(') == std::string::npos &&
                    std::regex_match(st, m, object))
                    s.members.push_back({m[2].str(), m[1].str()});
            }
            d.structs[name].push_back(s);
        }
    }
    return d;
}

// "Instance.member.slot" for every function slot reached from an inline instance.
std::set<std::string> DeclaredSlots() {
    const Declarations d = ReadDeclarations();
    std::set<std::string> found;
    // The struct of a name: the one declared in the instance's own file, else the fullest.
    auto find = [&](const std::string& type, const std::string& file) -> const StructDecl* {
        auto it = d.structs.find(type);
        if (it == d.structs.end()) return nullptr;
        const StructDecl* best = nullptr;
        for (const StructDecl& s : it->second) {
            if (s.file == file) return &s;
            if (!best || s.members.size() > best->members.size()) best = &s;
        }
        return best;
    };
    std::function<void(const std::string&, const StructDecl&, int, std::set<const StructDecl*>)> walk =
        [&](const std::string& path, const StructDecl& s, int depth, std::set<const StructDecl*> seen) {
            if (depth > 4 || !seen.insert(&s).second) return;
            for (const Member& m : s.members) {
                if (m.type.empty()) {
                    found.insert(path + "." + m.name);
                } else if (const StructDecl* inner = find(m.type, s.file)) {
                    walk(path + "." + m.name, *inner, depth + 1, seen);
                }
            }
        };
    for (const auto& [name, typeAndFile] : d.instances)
        if (const StructDecl* s = find(typeAndFile.first, typeAndFile.second)) walk(name, *s, 0, {});
    found.insert(d.globals.begin(), d.globals.end());
    return found;
}

// ---- The list ---------------------------------------------------------------------------------

enum class When { AtStart, ByWindow, Optional };
struct Slot {
    const char* name;
    When when;
    const char* window;  // the window that installs it (ByWindow)
    std::function<bool()> installed;
    std::function<void()> clear;
    std::function<std::function<void()>()> keep;  // a copy now, and the way to put it back
};
#define VELT_SLOT_ENTRY(slot, when, window)                                                    \
    Slot {                                                                                     \
        #slot, when, window, [] { return static_cast<bool>(slot); }, [] { slot = nullptr; }, [] { \
            auto kept = slot;                                                                  \
            return std::function<void()>([kept] { slot = kept; });                             \
        }                                                                                      \
    }
#define AT_START(slot) VELT_SLOT_ENTRY(slot, When::AtStart, nullptr)
#define BY_WINDOW(window, slot) VELT_SLOT_ENTRY(slot, When::ByWindow, window)
#define OPTIONAL(slot) VELT_SLOT_ENTRY(slot, When::Optional, nullptr)

// Installed by the start-up of the program (the hook wiring, the windows behind their openers,
// the main window it opens first).
const Slot kAtStart[] = {
    AT_START(Alerts.AlertCheck),
    AT_START(Alerts.ShowAlertWindow),
    AT_START(AnalyzeToolbar.cmdBolt),
    AT_START(AnalyzeToolbar.Load),
    AT_START(AnalyzeToolbar.RunHandler),
    AT_START(BatchEntry.CommandLineBatch),
    AT_START(BatchEntry.StartTimer),
    AT_START(BatchLoadWindows.BatchExport),
    AT_START(BatchLoadWindows.ExportSettings),
    AT_START(BatchLoadWindows.FtpSettings),
    AT_START(BatchLoadWindows.UploadImage),
    AT_START(BatchWindows.AdvancedExportWindow),
    AT_START(BatchWindows.ClassicExportWindow),
    AT_START(BatchWindows.CloseDownloadWindow),
    AT_START(BatchWindows.CloseForecastWindows),
    AT_START(BatchWindows.CustomViewLoaded),
    AT_START(BatchWindows.DoEvents),
    AT_START(BatchWindows.DownloadWindow),
    AT_START(BatchWindows.EndProgramNow),
    AT_START(BatchWindows.EnterStartTime),
    AT_START(BatchWindows.ExitProgram),
    AT_START(BatchWindows.FilterData),
    AT_START(BatchWindows.Fuser),
    AT_START(BatchWindows.FusionOpen),
    AT_START(BatchWindows.FusionSaveImage),
    AT_START(BatchWindows.FusionTitles),
    AT_START(BatchWindows.HideInfoPanel),
    AT_START(BatchWindows.LoadCustomView),
    AT_START(BatchWindows.LoadMainWindow),
    AT_START(BatchWindows.MainWindowLoaded),
    AT_START(BatchWindows.MainWindowState),
    AT_START(BatchWindows.MousePointer),
    AT_START(BatchWindows.NetCdfEncoderWindow),
    AT_START(BatchWindows.OpenCustomView),
    AT_START(BatchWindows.RefreshMainWindow),
    AT_START(BatchWindows.SaveMainWindowState),
    AT_START(BatchWindows.SequenceFusion),
    AT_START(BatchWindows.SetMainWindowState),
    AT_START(BatchWindows.ShowBeepItem),
    AT_START(BatchWindows.ShowDownloadNotice),
    AT_START(BatchWindows.ShowInfoPanel),
    AT_START(BatchWindows.ShowMessages),
    AT_START(BatchWindows.ShowSoundingram),
    AT_START(BatchWindows.ShowTimerWindow),
    AT_START(BatchWindows.SoundingramPrint),
    AT_START(BatchWindows.SoundingramSave),
    AT_START(BatchWindows.SoundingramSavedOptions),
    AT_START(BatchWindows.SoundingramSaveOptions),
    AT_START(BatchWindows.SoundingramTitles),
    AT_START(BatchWindows.TimerDisplay),
    AT_START(BatchWindows.TimerWindowMode),
    AT_START(BatchWindows.UnloadAlertWindow),
    AT_START(BatchWindows.UnloadCustomView),
    AT_START(BatchWindows.UnloadMainWindow),
    AT_START(BatchWindows.UnloadOtherWindows),
    AT_START(BatchWindows.UnloadTimerWindow),
    AT_START(BatchWindows.UploadFile),
    AT_START(BufkitEncoderHooks.DataEditor),
    AT_START(BufkitEncoderHooks.DoEvents),
    AT_START(BufkitEncoderHooks.InfoBox),
    AT_START(BufkitEncoderHooks.OpenSounding),
    AT_START(BufkitEncoderHooks.Progress),
    AT_START(bufr::BufrEncoderHooks.DoEvents),
    AT_START(bufr::BufrEncoderHooks.InfoBox),
    AT_START(bufr::BufrEncoderHooks.OpenSounding),
    AT_START(bufr::BufrEncoderHooks.Progress),
    AT_START(bufr::BufrEncoderHooks.SaveAs),
    AT_START(CodedHooks.CheckBlanks),
    AT_START(CodedHooks.CheckBlanksX),
    AT_START(CodedHooks.DropSondeData),
    AT_START(CodedHooks.GetWMO),
    AT_START(CodedHooks.KnotsCheck),
    AT_START(CodedHooks.Locator),
    AT_START(CodedHooks.LocatorEdit),
    AT_START(CodedHooks.MergeCode),
    AT_START(CodedHooks.MobilData),
    AT_START(CodedHooks.Retriever),
    AT_START(CodedHooks.RetrieverX),
    AT_START(CodedHooks.ShipData),
    AT_START(CommandWindows.AboutVELT),
    AT_START(CommandWindows.CheckStations),
    AT_START(CommandWindows.Config),
    AT_START(CommandWindows.CopyToClipboard),
    AT_START(CommandWindows.Diagram),
    AT_START(CommandWindows.DiagramForPanel),
    AT_START(CommandWindows.DiagramModeless),
    AT_START(CommandWindows.DiagramVisible),
    AT_START(CommandWindows.DownloadForm),
    AT_START(CommandWindows.FileInfo),
    AT_START(CommandWindows.HideDiagram),
    AT_START(CommandWindows.Hodogram),
    AT_START(CommandWindows.Hodogram3D),
    AT_START(CommandWindows.HodoRedraw),
    AT_START(CommandWindows.LayerAnalyzerPrint),
    AT_START(CommandWindows.LayerAnalyzerRedraw),
    AT_START(CommandWindows.ListVelt),
    AT_START(CommandWindows.METARdisplayer),
    AT_START(CommandWindows.NotePad),
    AT_START(CommandWindows.NotePadPrint),
    AT_START(CommandWindows.NotePadSaveAs),
    AT_START(CommandWindows.NoteRaw),
    AT_START(CommandWindows.Notes),
    AT_START(CommandWindows.PrintPlot),
    AT_START(CommandWindows.ReturnToGridSource),
    AT_START(CommandWindows.SequencerBox),
    AT_START(CommandWindows.SequencerNotice),
    AT_START(CommandWindows.UnloadNoteRaw),
    AT_START(CommandWindows.WorldMap),
    AT_START(CompareWindows.GotFocus),
    AT_START(CompareWindows.RedrawAnalyses),
    AT_START(CompareWindows.Trace),
    AT_START(DiagramLayers.BossPlot),
    AT_START(DiagramLayers.FireAQ),
    AT_START(DiagramLayers.HodoPlot),
    AT_START(DiagramLayers.HodoSideBoxes),
    AT_START(DiagramLayers.LogoHeight),
    AT_START(DiagramLayers.LogoWidth),
    AT_START(DiagramLayers.Overlap),
    AT_START(DiagramLayers.PlaceLogo),
    AT_START(DiagramLayers.PlotContrailLine),
    AT_START(DiagramLayers.PlotFogs),
    AT_START(DiagramLayers.PlotFreezingLine),
    AT_START(DiagramLayers.PlotFrontLayer),
    AT_START(DiagramLayers.PlotHazards),
    AT_START(DiagramLayers.PlotHeightCorrLine),
    AT_START(DiagramLayers.PlotInversions),
    AT_START(DiagramLayers.PlotMixingLevel),
    AT_START(DiagramLayers.PlotOldSounding),
    AT_START(DiagramLayers.PlotTropoLines),
    AT_START(DiagramLayers.RestoreHodoWinds),
    AT_START(DiagramLayers.SequenceSounding),
    AT_START(DiagramLayers.ShowOptionsFirstTab),
    AT_START(DiagramLayers.SoundingTitle),
    AT_START(DiagramLayers.StabilityBar4),
    AT_START(DiagramLayers.SvrWx),
    AT_START(DiagramLayers.ThermoData),
    AT_START(DiagramLayers.TropicalWx),
    AT_START(DiagramLayers.VwindPlot),
    AT_START(DiagramLayers.VwindProfiles),
    AT_START(DiagramLayers.WallToolCalc),
    AT_START(DiagramLayers.WindLegendPix),
    AT_START(DiagramLayers.WindowMaximised),
    AT_START(DiagramLayers.Winter),
    AT_START(DiagramLayers.YieldToEvents),
    AT_START(DiagramOptions.Instance),
    AT_START(EncoderWindows.BUFRform),
    AT_START(EncoderWindows.EncodeBUFKIT),
    AT_START(EncoderWindows.EncodeGSD),
    AT_START(EncoderWindows.EncodeNetCDF),
    AT_START(EncoderWindows.EncodeSTANAG),
    AT_START(EncoderWindows.EncodeVSF),
    AT_START(EncoderWindows.ExportAndDump),
    AT_START(FileListWindows.InputCrossData),
    AT_START(FilterWindows.ClearSurface),
    AT_START(FilterWindows.FilterSoundOne),
    AT_START(FilterWindows.FilterSoundTwo),
    AT_START(FilterWindows.ProgressBar),
    AT_START(FilterWindows.ProgressValue),
    AT_START(FilterWindows.RefreshSurface),
    AT_START(FilterWindows.StandbyPanel),
    AT_START(FrontAnalysis.FrontComposite),
    AT_START(FrontAnalysis.FrontDraw),
    AT_START(FrontAnalysis.FrontListing),
    AT_START(FrontAnalysis.ManualHodoFront),
    AT_START(FrontAnalysis.PreFront),
    AT_START(FrontPanel.Apply),
    AT_START(FrontPanel.FocusRow),
    AT_START(FrontPanel.RowClick),
    AT_START(FrontView.DataTable),
    AT_START(FrontView.Layout),
    AT_START(FrontView.Restore),
    AT_START(FrontView.Save),
    AT_START(FusionLinks.EndProgram),
    AT_START(FusionLinks.ExitCleanUp),
    AT_START(FusionLinks.InstallLiveOptions),
    AT_START(FusionLinks.WaveStarter),
    AT_START(GramBatchWindows.UrlListing),
    AT_START(GramCalls.BatchTimer),
    AT_START(GramCalls.Download),
    AT_START(GramCalls.MostRecentFile),
    AT_START(GramCalls.UploadImage),
    AT_START(GridMapShow.ShowModal),
    AT_START(GsdEncoderHooks.DataEditor),
    AT_START(GsdEncoderHooks.DoEvents),
    AT_START(GsdEncoderHooks.InfoBox),
    AT_START(GsdEncoderHooks.OpenSounding),
    AT_START(GsdEncoderHooks.Progress),
    AT_START(ShowGsdHeaderBoxes),
    AT_START(Hot.MessagePix),
    AT_START(Hot.SetPointer),
    AT_START(Hot.Words.HotIce),
    AT_START(KeyWindow.DiagramOptions),
    AT_START(KeyWindow.Minimised),
    AT_START(LayerWindow.AutoRedraw),
    AT_START(LayerWindow.Bar1Right),
    AT_START(LayerWindow.BarValue),
    AT_START(LayerWindow.EnableButton),
    AT_START(LayerWindow.FocusBar0),
    AT_START(LayerWindow.PlaceBar),
    AT_START(LayerWindow.PlaceButton),
    AT_START(LayerWindow.SetBarValue),
    AT_START(LayerWindow.Visible),
    AT_START(LevelEditWindow.StartNoticeTimer),
    AT_START(LidarLinks.EditSource),
    AT_START(LidarLinks.EndProgram),
    AT_START(LidarLinks.TakeRedrawRequest),
    AT_START(LidarLinks.TakeWindowSwitch),
    AT_START(LidarPrint.PrintImage),
    AT_START(LiveAlerts.SendAlertMail),
    AT_START(LiveAlerts.ShowAlertWindow),
    AT_START(LiveAlerts.Skipped),
    AT_START(LiveCycleUi.CustomViewFuser),
    AT_START(LiveCycleUi.CustomViewTitles),
    AT_START(LiveCycleUi.ShowAlertEditor),
    AT_START(LiveCycleUi.ShowFTPSettings),
    AT_START(LiveCycleUi.UploadImage),
    AT_START(LoadHooks.CloseGridMap),
    AT_START(LoadHooks.DoEvents),
    AT_START(LoadHooks.EditRunOnFile),
    AT_START(LoadHooks.EmptyDiagram),
    AT_START(LoadHooks.MenusOff),
    AT_START(LoadHooks.MenusOn),
    AT_START(LoadHooks.WorldLoad),
    AT_START(MainPointer.Show),
    AT_START(MainView.Apply),
    AT_START(MainView.EndProgram),
    AT_START(MainView.FitToWindowSize),
    AT_START(MainView.LoadLogo),
    AT_START(MainView.Minimised),
    AT_START(MainView.ResolutionFind),
    AT_START(MainView.RunCommand),
    AT_START(MainView.SecurityChecker),
    AT_START(MainView.ShowAndFocus),
    AT_START(MergeWindows.CrossSectionX),
    AT_START(MergeWindows.GetCrossSectionSys),
    AT_START(MergeWindows.SaveCrossSectionSys),
    AT_START(MergeWindows.VaisalaOzoneMerge),
    AT_START(MeteoOptionLinks.ShowPanelOptions),
    AT_START(Mixing.DALRmixer),
    AT_START(netcdf::NetCdfEncoderHooks.SaveAs),
    AT_START(NetCdfWindows.RepaintMap),
    AT_START(NotePadLinks.ClearAutoLoad),
    AT_START(NotePadLinks.LoadSaved),
    AT_START(NotePadLinks.MakeRecentFiles),
    AT_START(NotePadLinks.NewSounding),
    AT_START(NotePadLinks.NobodyToAsk),
    AT_START(NotePadLinks.OpenSounding),
    AT_START(NotePadLinks.ProgressPanel),
    AT_START(NotePadLinks.SaveReference),
    AT_START(NotePadLinks.WriteKmlFile),
    AT_START(NotesLinks.EmailSending),
    AT_START(NotesLinks.EmailSetup),
    AT_START(NotesLinks.EmailTested),
    AT_START(PressWindow.Minimised),
    AT_START(PressWindow.MousePointer),
    AT_START(PressWindow.OpenFromTitle),
    AT_START(PressWindow.ThermoList),
    AT_START(PrintHooks.ListingPrinter),
    AT_START(PrintHooks.ResetDefaultPrinter),
    AT_START(PrintHooks.ShowDialog),
    AT_START(PrintHooks.ThePrintCommand),
    AT_START(printing::PrintPlot.ShowProgressFace),
    AT_START(printing::PrintPlot.UnloadDialog),
    AT_START(printing::PrintPlot.Yield),
    AT_START(PrintSources.PrepSave),
    AT_START(PrintSources.RawUnits),
    AT_START(ProgramOptionsAt.Open),
    AT_START(RawFinders.DataFinders),
    AT_START(RawFinders.LidarFinder),
    AT_START(RawFinders.VaisalaFinder),
    AT_START(netcdf::RdxHooks.DoEvents),
    AT_START(netcdf::RdxHooks.OpenSounding),
    AT_START(netcdf::RdxHooks.Progress),
    AT_START(Readout.ApplyLabels),
    AT_START(Readout.HodoCursorText),
    AT_START(Readout.Maximized),
    AT_START(Readout.ShowToolbar),
    AT_START(Readout.ZoomError),
    AT_START(ScannerWindow.AutoRedraw),
    AT_START(Sequencer.NumbersBox),
    AT_START(SequencerWindow.DoEvents),
    AT_START(SequencerWindow.Focus),
    AT_START(SequencerWindow.LoopEnded),
    AT_START(SequencerWindow.Progress),
    AT_START(SequencerWindow.ProgressValue),
    AT_START(SequencerWindow.Refresh),
    AT_START(SequencerWindow.StartTimer),
    AT_START(SequencerWindow.WaitTimer),
    AT_START(SevereChecklist.LoadWeather),
    AT_START(SoaringDraw.CloudPanel),
    AT_START(StabilityBarSettings.WindSpeedBar),
    AT_START(SwitchWindows.MaximiseIfNormal),
    AT_START(SwitchWindows.Show),
    AT_START(ThermoListLinks.ShowAlertEditor),
    AT_START(ThermoListLinks.ShowDiagramOptions),
    AT_START(ThermoListLinks.ShowSevere),
    AT_START(Timer3.DoEvents),
    AT_START(Timer3.Enabled),
    AT_START(Timer3.Refresh),
    AT_START(Timer3.Start),
    AT_START(Timer3.Stop),
    AT_START(ToolWindows.BatchModeCheck),
    AT_START(ToolWindows.EraseBoxes),
    AT_START(ToolWindows.MountainWave),
    AT_START(ToolWindows.PrintNoteRaw),
    AT_START(ToolWindows.ScannerScreenRefresh),
    AT_START(ToolWindows.Severe),
    AT_START(ToolWindows.Shortcuts),
    AT_START(ToolWindows.SigLevels),
    AT_START(ToolWindows.Soaring),
    AT_START(ToolWindows.Supplemental),
    AT_START(ToolWindows.ToolSNR),
    AT_START(ToolWindows.UnloadTimerForm),
    AT_START(ToolWindows.VADRHI),
    AT_START(ToolWindows.WMOformatter),
    AT_START(WaveCustomView.PanelTag),
    AT_START(WaveCustomView.UseCurrentPanel),
    AT_START(WaveDialogs.MiniSounding),
    AT_START(WaveDialogs.Mountains),
    AT_START(XAnalysisLinks.ColorBarSet),
    AT_START(XAnalysisLinks.ShowMessages),
    AT_START(XCompareLinks.ColorBarSet),
    AT_START(XDialogLinks.GridMap),
    AT_START(XDialogLinks.ProgramOptions),
    AT_START(XForm.NotePad),
    AT_START(XInputLinks.RestoreNotice),
    AT_START(XInputLinks.TitleEditor),
    AT_START(XMenu.AboutVELT),
    AT_START(XMenu.Config),
    AT_START(XMenu.CrossSectionBatch),
    AT_START(XMenu.DiagramX),
    AT_START(XMenu.Fusion),
    AT_START(XMenu.GradientEditor),
    AT_START(XMenu.ToolSNR),
    AT_START(XMenu.ToolXSection),
    AT_START(XMiniLinks.ShowMini),
    AT_START(XPanelForm.IntervalSet),
    AT_START(XSkewTLinks.DiagramOptions),
    AT_START(xtool::XToolLinks.Apply),
    AT_START(xtool::XToolLinks.ShowMeteoSelector),
    AT_START(xtool::XToolLinks.ShowPressureSelector),
    AT_START(xtool::XToolLinks.Surface),
    AT_START(xtool::XToolLinks.Unload),
    AT_START(XUpdateLinks.CrossSectionUpdate),
    AT_START(XUpdateLinks.RepaintPanel),
    AT_START(XViewLinks.Diagram),
    AT_START(XViewLinks.ToolSkewT),
    AT_START(XWindowLinks.ShowCreateDialog),
    AT_START(XWindowLinks.ShowProperties),
    // The Analyze toolbar's window, installed with it at the start.
    AT_START(ToolbarWindow.Apply),
    AT_START(ToolbarWindow.Hide),
    AT_START(ToolbarWindow.Loaded),
    AT_START(ToolbarWindow.LoadHidden),
    AT_START(ToolbarWindow.Show),
    AT_START(ToolbarWindow.Surface),
    AT_START(ToolbarWindow.Unload),
    AT_START(ToolbarWindow.Visible),
    // Slots that stand on their own.
    AT_START(DataErrorWindow),
    AT_START(DownloadCode),
    AT_START(DuplicateReportWindow),
    AT_START(FilterNoteWindow),
    AT_START(ForecastHodo),
    AT_START(GetSoundingramBatch),
    AT_START(HodoFrontFormWindow),
    AT_START(ReFitData),
    AT_START(RefreshSnrDisplays),
    AT_START(SectionBatchImage),
    AT_START(ShowGradientEditor),
    AT_START(ShowOldSevereListing),
    AT_START(WorldLoadWindow),
};

// Installed by a window while it is open: the test opens each after the start-up.
const Slot kByWindow[] = {
    BY_WINDOW(kSectionFormName, Flood.CrossSectionStepShown),
    BY_WINDOW(kSectionFormName, SectionWindow.Show),
    BY_WINDOW(kSectionFormName, XAnal.Fill.HideLogo),
    BY_WINDOW(kSectionFormName, XAnal.Fill.HideProgress),
    BY_WINDOW(kSectionFormName, XAnal.Fill.Land),
    BY_WINDOW(kSectionFormName, XAnal.Fill.PanelControls),
    BY_WINDOW(kSectionFormName, XAnal.Fill.RedrawOverlays),
    BY_WINDOW(kSectionFormName, XAnal.Fill.RestoreLogo),
    BY_WINDOW(kSectionFormName, XAnal.Fill.SplitCursor),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.CategoryLegend),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.FileTitle),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.GetNames),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.GraphMeteo),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.GraphX),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.HideToolbar),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.Legends),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.LineHighlight),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.MnuRefresh),
    BY_WINDOW(kSectionFormName, XAnalysisLinks.StoreData),
    BY_WINDOW(kSectionFormName, XCompareLinks.ShowCompareMenu),
    BY_WINDOW(kSectionFormName, XCursorLinks.ShowProgress),
    BY_WINDOW(kSectionFormName, XDrawHooks.Colorize),
    BY_WINDOW(kSectionFormName, XDrawHooks.FileTitle),
    BY_WINDOW(kSectionFormName, XDrawHooks.HideSplitPicture),
    BY_WINDOW(kSectionFormName, XDrawHooks.Land),
    BY_WINDOW(kSectionFormName, XDrawHooks.Logo),
    BY_WINDOW(kSectionFormName, XDrawHooks.PlotSectionWinds),
    BY_WINDOW(kSectionFormName, XDrawHooks.RealTimeLabels),
    BY_WINDOW(kSectionFormName, XDrawHooks.SectionGridLines),
    BY_WINDOW(kSectionFormName, XDrawHooks.Titles),
    BY_WINDOW(kSectionFormName, XDrawHooks.WeatherSymbols),
    BY_WINDOW(kSectionFormName, XDrawHooks.WideSkewTplot),
    BY_WINDOW(kSectionFormName, XDrawHooks.WindsPlotLabel),
    BY_WINDOW(kSectionFormName, XForm.EndProgram),
    BY_WINDOW(kSectionFormName, XForm.ExitCleanUp),
    BY_WINDOW(kSectionFormName, XForm.GraphX),
    BY_WINDOW(kSectionFormName, XForm.GridX),
    BY_WINDOW(kSectionFormName, XForm.LoadMultiPanels),
    BY_WINDOW(kSectionFormName, XForm.Place),
    BY_WINDOW(kSectionFormName, XForm.RedrawAnalyses),
    BY_WINDOW(kSectionFormName, XForm.SaveImage),
    BY_WINDOW(kSectionFormName, XForm.SetPanelCombos),
    BY_WINDOW(kSectionFormName, XForm.ShowStop),
    BY_WINDOW(kSectionFormName, XForm.ShowWindow),
    BY_WINDOW(kSectionFormName, XForm.StartRealTime),
    BY_WINDOW(kSectionFormName, XForm.Titles),
    BY_WINDOW(kSectionFormName, XForm.UnloadWindow),
    BY_WINDOW(kSectionFormName, XInputLinks.AnalyzeToolbar),
    BY_WINDOW(kSectionFormName, XInputLinks.ComparePanelSwitch),
    BY_WINDOW(kSectionFormName, XInputLinks.CompositeMap),
    BY_WINDOW(kSectionFormName, XInputLinks.DiagramOptions),
    BY_WINDOW(kSectionFormName, XInputLinks.EnableMenus),
    BY_WINDOW(kSectionFormName, XInputLinks.ExpandSounding),
    BY_WINDOW(kSectionFormName, XInputLinks.HideSystemPointer),
    BY_WINDOW(kSectionFormName, XInputLinks.HideXaxisBox),
    BY_WINDOW(kSectionFormName, XInputLinks.MiniSoundingPlot),
    BY_WINDOW(kSectionFormName, XInputLinks.PanelControls),
    BY_WINDOW(kSectionFormName, XInputLinks.PosiLineExit),
    BY_WINDOW(kSectionFormName, XInputLinks.Properties),
    BY_WINDOW(kSectionFormName, XInputLinks.ShowXaxisBox),
    BY_WINDOW(kSectionFormName, XInputLinks.Sync),
    BY_WINDOW(kSectionFormName, XInputLinks.TitleUnderline),
    BY_WINDOW(kSectionFormName, XInputLinks.WideSkewTplot),
    BY_WINDOW(kSectionFormName, XInputLinks.ZoomTopPressure),
    BY_WINDOW(kSectionFormName, XInterpLinks.MainDiagram),
    BY_WINDOW(kSectionFormName, XInterpLinks.MiniSoundingPlot),
    BY_WINDOW(kSectionFormName, XInterpLinks.RealTimeUpdate),
    BY_WINDOW(kSectionFormName, XInterpLinks.Sync),
    BY_WINDOW(kSectionFormName, XInterpLinks.Timer1),
    BY_WINDOW(kSectionFormName, XMenu.CopyToClipboard),
    BY_WINDOW(kSectionFormName, XMenu.Exit),
    BY_WINDOW(kSectionFormName, XMenu.Picture),
    BY_WINDOW(kSectionFormName, XMenu.PrintPlot),
    BY_WINDOW(kSectionFormName, XPanelForm.Apply),
    BY_WINDOW(kSectionFormName, XPanelLinks.SetPanelVisible),
    BY_WINDOW(kSectionFormName, XRecent.Changed),
    BY_WINDOW(kSectionFormName, XSkewTLinks.Focus),
    BY_WINDOW(kSectionFormName, XSkewTLinks.Picture),
    BY_WINDOW(kSectionFormName, XSkewTLinks.Popup),
    BY_WINDOW(kSectionFormName, XSkewTLinks.Sync),
    BY_WINDOW(kSectionFormName, XSkewTLinks.ThermoList),
    BY_WINDOW(kSectionFormName, XTitles.Apply),
    BY_WINDOW(kSectionFormName, XViewLinks.Focus),
    BY_WINDOW(kSectionFormName, XViewLinks.LineHighlight),
    BY_WINDOW(kSectionFormName, XViewLinks.ListVelt),
    BY_WINDOW(kSectionFormName, XViewLinks.MakeCurrentSurface),
    BY_WINDOW(kSectionFormName, XViewLinks.SetCoordinates),
    BY_WINDOW(kSectionFormName, XViewLinks.ShowCompositeMap),
    BY_WINDOW(kSectionFormName, XViewLinks.ShowMainWindow),
    BY_WINDOW(kSectionFormName, XViewLinks.WindowSize),
    BY_WINDOW(kSectionFormName, XWindowLinks.Redraw),
    BY_WINDOW(kFusionFormName, FusionPointer.MeteogramPanel),
    BY_WINDOW(kFusionFormName, FusionPopups.Classic),
    BY_WINDOW(kFusionFormName, FusionPopups.Custom),
    BY_WINDOW(kFusionFormName, FusionPopups.Diag),
    BY_WINDOW(kFusionFormName, FusionPopups.EditCustom),
    BY_WINDOW(kFusionFormName, FusionPopups.Full),
    BY_WINDOW(kFusionFormName, FusionPopups.List),
    BY_WINDOW(kFusionFormName, FusionPopups.Param),
    BY_WINDOW(kFusionFormName, FusionPopups.Tool),
    BY_WINDOW(kFusionFormName, Flood.CustomViewBar.Shown),
    BY_WINDOW(kFusionFormName, LiveAppendUi.Notice),
    BY_WINDOW(kFusionFormName, LiveAppendUi.Progress),
    BY_WINDOW(kFusionFormName, LiveAppendUi.RestartTimer3),
    BY_WINDOW(kFusionFormName, LiveCycleUi.PlaceControls),
    BY_WINDOW(kFusionFormName, LiveCycleUi.ShowOptions),
    BY_WINDOW(kFusionFormName, XViewLinks.Label2),
    BY_WINDOW(kFusionFormName, XViewLinks.StopCaption),
    BY_WINDOW(kFusionFormName, XViewLinks.StopVisible),
    BY_WINDOW(kFusionFormName, XViewLinks.Timer3),
    BY_WINDOW(kMountainWaveForm, WaveWindow.Caption),
    BY_WINDOW(kMountainWaveForm, WaveWindow.HideMarker),
    BY_WINDOW(kMountainWaveForm, WaveWindow.Looping),
    BY_WINDOW(kMountainWaveForm, WaveWindow.LoopMenus),
    BY_WINDOW(kMountainWaveForm, WaveWindow.PlaceScroll),
    BY_WINDOW(kMountainWaveForm, WaveWindow.ProcessEvents),
    BY_WINDOW(kMountainWaveForm, WaveWindow.Scroll),
    BY_WINDOW(kMountainWaveForm, WaveWindow.ShowMarker),
    BY_WINDOW(kMountainWaveForm, WaveWindow.ShowScroll),
    BY_WINDOW(kMountainWaveForm, WaveWindow.SoundingAltered),
    BY_WINDOW(kMountainWaveForm, WaveWindow.WaveCommands),
    BY_WINDOW("Soundingram", gram::GramRenderer.HideScanProgress),
    BY_WINDOW("Soundingram", gram::GramRenderer.ScanBoxSetup),
    BY_WINDOW("Soundingram", gram::GramRenderer.ScanEvents),
    BY_WINDOW("Soundingram", gram::GramRenderer.ScanFocus),
    BY_WINDOW("Soundingram", gram::GramRenderer.ScanProgress),
    BY_WINDOW("Soundingram", gram::GramRenderer.ShowScanProgress),
    BY_WINDOW("Soundingram", gram::GramRenderer.Titles),
    BY_WINDOW("Soaring", SoaringDraw.BarPause),
    BY_WINDOW("GradientEditor", GradientPreview),
    BY_WINDOW("ThermoList", ThermoListLinks.ConfigureCategories),
};

// Left empty on purpose, each with its reason.
const Slot kOptional[] = {
    // Installed by the composite map window while it is open; it opens only over a loaded section.
    OPTIONAL(AreaMap.MiniSoundingPlot),
    OPTIONAL(AreaMap.Refresh),
    // Installed by the level filter's run while it runs.
    OPTIONAL(FilterResults.ProgressBar),
    // Installed by velt's main() once the first window shows (the program's busy pointer).
    OPTIONAL(Flood.ScreenPointer),
    // The hodograph shades no frontal zones of its own; the Hodo-Front panels shade theirs.
    OPTIONAL(FrontAnalysis.FrontShading),
    // A clock or seed the tests set; empty, the real clock or the fixed seed serves.
    OPTIONAL(FusionLinks.ClockNow),
    OPTIONAL(HazardColumn.PuffSeed),
    OPTIONAL(LiveClock.Local),
    OPTIONAL(TimerClock),
    OPTIONAL(LiveClock.Utc),
    OPTIONAL(xport::XW.Clock),
    // A redraw the tests put here; empty, the Soundingram's renderer draws.
    OPTIONAL(GramTool.Plot),
    // Installed by the grid map window while it is open; it opens only over a loaded grid.
    OPTIONAL(GridMapWindow.GaugeCleared),
    OPTIONAL(GridMapWindow.ProgressCleared),
    OPTIONAL(Flood.GridMapBar.Shown),
    // Installed by the lidar window around its signal-to-noise dialog, which redraws the scans
    // it holds; the main window's own displays redraw through RefreshSnrDisplays.
    OPTIONAL(LidarSnrRedraw),
    // Installed by the ozone merge while it runs; an export of its own shows no merge progress.
    OPTIONAL(OzoneMergeProgress),
    // A replacement wait; empty, the cycle's own wait on the clock serves.
    OPTIONAL(LiveCycleUi.Hold),
    // Installed by the Custom View while the section toolbar is open over one of its panels.
    OPTIONAL(xtool::XToolLinks.RedrawViewPanel),
    // A replacement; empty, the section window's own image saver (XForm.SaveImage) serves.
    OPTIONAL(LiveCycleUi.SaveImage),
    // A window's own redraw after the mixing; empty, AnalysisHooks.RebuildDiagram redraws.
    OPTIONAL(Mixing.Redraw),
    // Installed by velt's main() for a command line's time-section, lidar or Soundingram batch
    // where there is a display.
    OPTIONAL(MainView.BatchOver),
    // Installed by velt's main() where there is a display; empty, nobody sees the box and the run's
    // report says the refusal.
    OPTIONAL(BatchWindows.CommandLineErrorBox),
    // Installed by the Listings window while it is open; listings are printed from it.
    OPTIONAL(PrintSources.ListingTab),
    OPTIONAL(PrintSources.ListRows),
    OPTIONAL(PrintSources.SelectListingTab),
    // The section window turns no event loop and repaints no single row inside its drawing commands; the
    // picture shows the finished analysis when the command returns.
    OPTIONAL(XAnal.Contour.DoEvents),
    OPTIONAL(XAnal.Contour.Refresh),
    OPTIONAL(XAnal.Fill.Refresh),
    OPTIONAL(XAnal.Fill.Yield),
    // Set by each fill's maker; empty, the fill names its parameter with CrossSectionGetNames.
    OPTIONAL(XAnal.Fill.GetNames),
    // A replacement; empty, the checks read the soundings of the open section.
    OPTIONAL(XAnalysisLinks.CheckedSoundings),
    // Called only under AxisAfterFill, a section option that nothing sets.
    OPTIONAL(XAnalysisLinks.LeftAxis),
    // Installed by the create-section dialog while it is open (it makes XDialog anew at each opening).
    OPTIONAL(XDialog.Close),
    OPTIONAL(XDialog.DoEvents),
    OPTIONAL(XDialog.Refresh),
    // Installed by the Custom View's meteogram panel around its own drawing.
    OPTIONAL(XDrawHooks.ClearPanelTimeAxis),
    // The section's picture always keeps what is drawn on it: there is no keeping to switch.
    OPTIONAL(XDrawHooks.PersistentDrawing),
    // Installed by velt's main() for a TIME-SECTION command's newest matching file.
    OPTIONAL(XForm.MostRecentFile),
    // Replacements; empty, the window's own Interpolate and Resume commands run.
    OPTIONAL(XInputLinks.Interpolate),
    OPTIONAL(XInputLinks.Resume),
    // A progress bar that neither the merged-sounding builder nor the Custom View shows for this step.
    OPTIONAL(XMiniLinks.BuilderProgress),
    OPTIONAL(XMiniLinks.CustomViewProgress),
    // Installed around each build by the window that starts it (the composite map, the interpolation).
    OPTIONAL(XSounding.Progresso),
    // A replacement; empty, the section's centre stands for the cursor.
    OPTIONAL(XSoundingCommands.CursorX),
};

#undef AT_START
#undef BY_WINDOW
#undef OPTIONAL
#undef VELT_SLOT_ENTRY

std::vector<const Slot*> AllSlots() {
    std::vector<const Slot*> all;
    for (const Slot& s : kAtStart) all.push_back(&s);
    for (const Slot& s : kByWindow) all.push_back(&s);
    for (const Slot& s : kOptional) all.push_back(&s);
    return all;
}

// The name as the sources give it: "bufr::BufrEncoderHooks.SaveAs" is "BufrEncoderHooks.SaveAs".
std::string Unqualified(const std::string& name) {
    const std::size_t dot = name.find('.');
    const std::size_t colons = name.rfind("::", dot);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

TEST(HookSlots, EverySlotOfTheSourcesIsListedOnce) {
    const std::set<std::string> declared = DeclaredSlots();
    std::set<std::string> listed;
    for (const Slot* s : AllSlots()) EXPECT_TRUE(listed.insert(Unqualified(s->name)).second) << s->name << " twice";
    for (const std::string& name : declared)
        EXPECT_TRUE(listed.count(name)) << name << " is a slot of the sources that this list does not name";
    for (const std::string& name : listed)
        EXPECT_TRUE(declared.count(name)) << name << " is listed but the sources declare no such slot";
}

// The program as velt starts it where a person sees the windows: its windows behind their
// openers, the start window running the start-up, the end of the program, and the first window.
class HookSlotsTest : public test::StartupTest {
protected:
    void SetUp() override {
        test::StartupTest::SetUp();
        for (const Slot* s : AllSlots()) kept_.push_back(s->keep());
        for (const Slot* s : AllSlots()) s->clear();
    }
    void TearDown() override {
        Words.OtherMSG = "unloader";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        Words = {};
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& restore : kept_) restore();
        test::StartupTest::TearDown();
    }
    std::vector<std::function<void()>> kept_;
};

TEST_F(HookSlotsTest, TheStartUpAndEachWindowFillTheSlotsTheyOwn) {
    InstallProgramWindows(false, [] { return false; });
    platform::Forms::Register<VeltWin>("VELTWIN");
    auto& start = platform::Forms::Load<VeltWin>("VELTWIN");
    Start.CommandLine.clear();
    const StartOutcome out = RunStartup(start);
    ASSERT_EQ(out.window, FirstWindow::Sounding);
    InstallProgramEnd();
    platform::Forms::Show(FirstWindowName(out.window));
    QApplication::processEvents();
    for (const Slot& s : kAtStart) EXPECT_TRUE(s.installed()) << s.name << " is left empty by the start-up";

    // Each window on its own, over the started program: what it owns is filled while it is open.
    std::vector<std::string> windows;
    for (const Slot& s : kByWindow)
        if (std::find(windows.begin(), windows.end(), s.window) == windows.end()) windows.emplace_back(s.window);
    for (const std::string& window : windows) {
        SCOPED_TRACE(window);
        for (const Slot& s : kByWindow) s.clear();
        // The Custom View is opened from the main window, which hands it its word.
        if (window == kFusionFormName) Words.MSG = "from Sounding";
        // The selector is registered by its opener (ShowThermoList) as it first opens.
        if (window == "ThermoList") RegisterThermoList();
        platform::Forms::Load(window);
        QApplication::processEvents();
        for (const Slot& s : kByWindow) {
            if (s.window != window) continue;
            EXPECT_TRUE(s.installed()) << s.name << " is left empty by " << window;
        }
        Words.OtherMSG = "unloader";
        platform::Forms::Unload(window);
        Words.OtherMSG.clear();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace velt
