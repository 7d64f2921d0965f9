/*
 * Fills the section window's menu bar and popup with named QActions, connects them to their
 * commands, and applies the state held in XTitles to them. BuildSectionMenus comes first: it makes
 * the entries through Builder, records them by name in a SectionMenuBar, and installs the hooks in
 * XMenu and PrintSources that work on this window. ApplySectionMenus needs the bar that build
 * returned and finds entries by name, so a renamed entry loses its title state and its forwarded
 * command. Commands are either called directly or forwarded by name when the entry is triggered.
 */
#include "xsection/ui/CrossSectionMenus.h"

#include <QMenuBar>
#include <memory>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/RuntimeError.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "diagram/WindowCapture.h"
#include "platform/ImageSurface.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "sounding/ImageSave.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionUpdate.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {

namespace {

// The section's picture as the image saver and the capture see it.
class SectionPictureWindow : public PictureWindow, public CaptureSource {
public:
    explicit SectionPictureWindow(CrossSectionForm& f) : form_(f) {}
    const platform::Surface& Client() const override { return form_.surface(); }
    // Returns a new surface that the caller owns; its pixels are a deep copy, so drawing the
    // section again does not change a capture already taken.
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        const QImage& drawn = form_.surface().image();
        // The request is clipped to the picture, because QImage::copy would pad the parts outside
        // with blank pixels. With an 800 by 600 picture, a 200 by 200 request at (700, 500) yields
        // the 100 by 100 corner.
        const QImage part = drawn.copy(QRect(left, top, width, height).intersected(drawn.rect()));
        // A picture not yet drawn gives a null part of size 0 by 0; the surface is still made at
        // least 1 by 1.
        auto picture = std::make_unique<platform::ImageSurface>(std::max(part.width(), 1), std::max(part.height(), 1));
        picture->SetImage(part);
        return picture;
    }
    std::unique_ptr<platform::Surface> CaptureClient(double left, int top) override {
        // The velt:: qualifier is needed: inside the class the plain name finds this member, which
        // hides the free function.
        return velt::CaptureClient(static_cast<CaptureSource&>(*this), left, top);
    }
    // Read from the drawing state at each call, so it follows the current layout.
    double DiagramLeft() const override { return XDraw.GraphLeft; }

private:
    CrossSectionForm& form_;
};

// The section on the printer: its frame, axes and titles, then the analyses already computed
// (drawn again, not computed again) in one panel or in the coloured panels.
void PrintSectionJob() {
    // Without a GraphX hook there is nothing to draw the frame with. The job has no return value,
    // so failure is signalled by "error" in Words.MSG.
    if (!XForm.GraphX) {
        Words.MSG = "error";
        return;
    }
    XForm.GraphX("");
    // GraphX reports its own failure the same way; the analyses are skipped then, since they would
    // be drawn without their frame.
    if (Words.MSG == "error") return;
    // This word and KeepSectionTF are set after the frame is drawn and before either plot call, so
    // that the plot redraws the stored analyses.
    Words.OtherMSG = "Redraw Analyses";
    XWin.KeepSectionTF = -1;
    // Exactly one panel takes the plain plot; any other count goes to the coloured panels.
    if (SectionView.SectionPanels == 1) {
        BossXPlot();
    } else {
        ColorPanels();
    }
}

// Helper that lives only during BuildSectionMenus. Both members are references, so entries land
// directly in the bar that the function returns. Handlers must not capture the Builder, because
// they run long after it is gone.
struct Builder {
    CrossSectionForm& form;
    SectionMenuBar& bar;

    QMenu* Menu(const char* name, const char* caption) {
        QMenu* m = form.menuBar()->addMenu(caption);
        m->setObjectName(name);
        // The menu's action carries the name too and is what the map stores, so a title state for
        // "mnuFile" enables or hides the whole drop-down.
        m->menuAction()->setObjectName(name);
        bar.Actions[name] = m->menuAction();
        return m;
    }
    // An entry of the bar itself (no drop-down).
    QAction* Top(const char* name, const char* caption, std::function<void()> run) {
        QAction* a = form.menuBar()->addAction(caption);
        // The object name matters beyond the map: AddSoundingCommands finds entries such as
        // "mnuZoom" with findChild by this name.
        a->setObjectName(name);
        bar.Actions[name] = a;
        Connect(a, std::move(run));
        return a;
    }
    QAction* Item(QMenu* m, const char* name, const char* caption, const char* key, std::function<void()> run) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        // Null and empty both mean no shortcut.
        if (key && *key) {
            a->setShortcut(QKeySequence(key));
            a->setShortcutContext(Qt::WindowShortcut);
        }
        bar.Actions[name] = a;
        Connect(a, std::move(run));
        return a;
    }
    QAction* Dash(QMenu* m, const char* name) {
        QAction* a = m->addSeparator();
        a->setObjectName(name);
        // Separators are recorded as well, so a title state can hide a dash together with the
        // entries around it.
        bar.Actions[name] = a;
        return a;
    }
    // An entry whose command another part of the window carries out.
    std::function<void()> Elsewhere(const char* name, const char* caption) {
        // Name and caption are copied into strings owned by the handler, and the command is looked
        // for on triggering, so it may be installed after the menus are built.
        return [n = std::string(name), c = std::string(caption)] { RunSectionMenuCommand(n, c); };
    }
    void Connect(QAction* a, std::function<void()> run) {
        // An empty function leaves the entry unconnected; choosing it then merely closes its menu.
        if (!run) return;
        // A command's run-time error goes to the error reporter, as the main window's do; it
        // never runs on out through the window's event handling.
        QObject::connect(a, &QAction::triggered, &form, [run = std::move(run)] {
            try {
                run();
            } catch (const vb::RuntimeError&) {
                Errors();
            }
        });
    }
};

}  // namespace

// Meant to run once per form, as a second call would append another set of menus. Beside the
// returned map, it fills the form's own action pointers. The QActions belong to their Qt parents,
// not to the bar. The hooks set at the end are global, so they serve the form built last.
SectionMenuBar BuildSectionMenus(CrossSectionForm& form) {
    SectionMenuBar bar;
    Builder b{form, bar};
    auto E = [&b](const char* n, const char* c) { return b.Elsewhere(n, c); };

    // The popup menu over the wide skew-T: shown by the mouse code, never on the bar.
    bar.mnuPopupX = new QMenu("PopupMenu", &form);
    bar.mnuPopupX->setObjectName("mnuPopupX");
    QMenu* p = bar.mnuPopupX;
    b.Item(p, "mnuPopupX_Full", "Full Screen", nullptr, E("mnuPopupX_Full", "Full Screen"));
    b.Dash(p, "mnuPopupX_Dash1");
    // Forwards under the name of the bar's sounding options entry, so both run the same command
    // and the popup still reaches it while the bar's entry is hidden.
    b.Item(p, "mnuPopupX_Diag", "Diagram Options", nullptr, E("mnuDiagramSound", "Diagram: Sounding Options"));
    b.Item(p, "mnuPopupX_Tool", "Analyses Toolbar", nullptr, E("mnuAnalyzeSound", "Analyze_Sounding"));
    b.Item(p, "mnuPopupX_Param", "Parameter Selector", nullptr, E("SSCommand19", "Parameter Selector"));
    b.Dash(p, "mnuPopupX_Dash2");
    b.Item(p, "mnuPopupX_List", "Data Listing", nullptr, E("mnuPopupX_List", "Data Listing"));
    b.Dash(p, "mnuPopupX_Dash3");
    // No command: picking it just dismisses the popup.
    b.Item(p, "mnuPopupX_Close", "Close", nullptr, nullptr);

    QMenu* file = b.Menu("mnuFile", "&File");
    form.mnuNewSection = b.Item(file, "mnuNewSection", "Create a &New Cross-Section", "Ctrl+N", [] { mnuNewSection_Click(); });
    form.mnuOpenSection =
        b.Item(file, "mnuOpenSection", "&Open an Existing Cross-Section", "Ctrl+O", [] { mnuOpenSection_Click(); });
    b.Dash(file, "mnuSaveX");
    form.mnuSaveDataset = b.Item(file, "mnuSaveDataset", "Save to New File", nullptr, [] { mnuSaveDataset_Click(); });
    b.Dash(file, "mnuDashUpdate");
    form.mnuAutoLoad = b.Item(file, "mnuAutoLoad", "Auto-&Load This Cross-Section", nullptr, [] { section::mnuAutoLoad_Click(); });
    // Qt flips the check mark before it emits triggered, so the command runs with the mark already
    // changed.
    form.mnuAutoLoad->setCheckable(true);
    b.Item(file, "mnuUpdateSection", "Auto-&Update This Cross-Section", "Ctrl+A", [] { mnuUpdateSection_Click(); });
    b.Item(file, "mnuBatchLoad", "&Batch-Load Configuration Options", "Ctrl+B", [] { section::mnuBatchLoad_Click(); });
    b.Dash(file, "mnuDashAutoLoad");
    form.mnuProperty = b.Item(file, "mnuProperty", "Proper&ties...", "F2", [] { mnuProperty_Click(); });
    b.Dash(file, "mnuDashPrint");
    b.Item(file, "mnuPrint", "&Print Image...", "Ctrl+P", [] { section::mnuPrint_Click(); });
    b.Item(file, "mnuImage", "Save &Image to File...", "Ctrl+I", [] { section::mnuImage_Click(); });
    b.Item(file, "mnuCopy", "&Copy Image to ClipBoard", "Ctrl+C", [] { section::mnuCopy_Click(); });
    b.Dash(file, "mnuExitDash");
    b.Item(file, "mnuExit", "Exit", nullptr, [] { section::mnuExit_Click(); });
    // Slot 0 holds the separator above the list, which leaves slots 1 to 5 of the six-element
    // array for datasets.
    form.mnuRecentFile[0] = b.Dash(file, "mnuRecentFile0");
    // kRecentSections must not exceed 5, the last index of form.mnuRecentFile. For n = 3 the entry
    // is named "mnuRecentFile3" and stored in slot 3.
    for (int n = 1; n <= kRecentSections; ++n) {
        const std::string name = "mnuRecentFile" + std::to_string(n);
        // Created with no text; the captions come later from the recent list.
        QAction* a = file->addAction(QString());
        a->setObjectName(QString::fromStdString(name));
        bar.Actions[name] = a;
        form.mnuRecentFile[n] = a;
        // n is captured by value because the loop variable is gone when the entry is clicked. The
        // inner function hands over the opening steps in order: open the section, then show the
        // window and raise it.
        QObject::connect(a, &QAction::triggered, &form, [&form, n] {
            mnuRecentFile_Click(n, [&form] {
                mnuOpenSection_Click();
                form.show();
                form.raise();
            });
        });
    }

    QMenu* edit = b.Menu("mnuEdit", "&Edit");
    form.mnuEditFile = b.Item(edit, "mnuEditFile", "&Cross-Section DataSet File", "F3", [] { mnuEditFile_Click(); });
    b.Dash(edit, "mnuEditDash");
    form.mnuProcessed = b.Item(edit, "mnuProcessed", "&Processed Cross-Section File", "F4", [] { mnuProcessed_Click(); });

    QMenu* display = b.Menu("mnuDisplay", "&Displays");
    b.Item(display, "mnuXSounding", "&Sounding Main Diagram", "F6", E("mnuXSounding", "&Sounding Main Diagram"));
    b.Dash(display, "mnuDashCustom");
    b.Item(display, "mnuCustom", "Custom View", "Ctrl+Q", [] { section::mnuCustom_Click(); });
    b.Dash(display, "mnuDisplayDash");
    b.Item(display, "mnuMap", "&Composite Sounding Map", "F7", [] {
        // Looked up at each click: while the window has its sounding commands installed, its
        // mnuMap_Click runs; after they are erased, the map is shown directly.
        const auto c = SectionMenuCommands.find("mnuMap");
        if (c != SectionMenuCommands.end() && c->second) c->second();
        else ShowCompositeMap();
    });
    b.Dash(display, "mnuRealDash");
    b.Item(display, "mnuReal", "&Real-Time Display", "Ctrl+R", E("mnuReal", "&Real-Time Display"));

    b.Top("mnuAnalyze", "&Analyze", [] { section::mnuAnalyze_Click(); });
    b.Top("mnuAnalyzeSound", "Analyze_Sounding", E("mnuAnalyzeSound", "Analyze_Sounding"));
    b.Top("mnuSNR", "&SNR", [] { section::mnuSNR_Click(); });
    form.mnuRefresh = b.Top("mnuRefresh", "&Refresh", [] { mnuRefresh_Click(); });
    b.Top("mnuZoom", "&Zoom", E("mnuZoom", "&Zoom"));
    form.mnuRestore = b.Top("mnuRestore", "Restore", [] { mnuRestore_Click(); });
    // Hidden from the start; a title state for "mnuRestore" can bring it back.
    form.mnuRestore->setVisible(false);
    b.Top("mnuInterpolate", "&Interpolate", E("mnuInterpolate", "&Interpolate"));
    b.Top("mnuResume", "Resu&me", E("mnuResume", "Resu&me"))->setVisible(false);

    QMenu* compare = b.Menu("mnuCompareX", "&Compare");
    b.Item(compare, "mnuLoad1", "Load Cross-Section Dataset #&1 - Upper Panel", nullptr,
           E("mnuLoad1", "Load Cross-Section Dataset #&1 - Upper Panel"));
    b.Item(compare, "mnuLoad2", "Load Cross-Section Dataset #&2 - Lower Panel", nullptr,
           E("mnuLoad2", "Load Cross-Section Dataset #&2 - Lower Panel"));
    b.Dash(compare, "mnuCompareDash");
    b.Item(compare, "mnuStopX", "&Exit compare mode display", nullptr, E("mnuStopX", "&Exit compare mode display"));

    QMenu* options = b.Menu("mnuOptions", "&Options");
    b.Item(options, "mnuDiagram", "&Diagram Options", "F8", [] { section::mnuDiagram_Click(); });
    b.Item(options, "mnuDiagramSound", "Diagram: Sounding Options", nullptr,
           E("mnuDiagramSound", "Diagram: Sounding Options"));
    b.Item(options, "mnuProgram", "&Program Options", "F9", [] { section::mnuProgram_Click(); });
    b.Dash(options, "mnuColorDash");
    b.Item(options, "mnuColorize", "Colorize Analyses", nullptr, [] { section::mnuColorize_Click(); })->setCheckable(true);
    b.Item(options, "mnuEditor", "Gradient Editor", nullptr, [] { section::mnuEditor_Click(); });
    b.Dash(options, "mnuLogDash");
    b.Item(options, "mnuDiagLog", "Start Diagnostic Log", nullptr, [] { section::mnuDiagLog_Click(); });
    b.Item(options, "mnuSet", "Export Settings File", nullptr, [] { section::mnuSet_Click(); });

    QMenu* help = b.Menu("mnuHelp", "&Help");
    b.Item(help, "mnuMain", "&Main Menu", "F1", [] { section::mnuMain_Click(); });
    b.Item(help, "mnuContents", "&Contents", nullptr, [] { section::mnuContents_Click(); });
    b.Dash(help, "mnuVideoDash");
    b.Item(help, "mnuStdVid", "Standard Cross-Section Video", nullptr, [] { section::mnuStdVid_Click(); });
    b.Item(help, "mnuAdvVid", "Advanced Cross-Section Video", nullptr, [] { section::mnuAdvVid_Click(); });
    b.Dash(help, "mnuSupportDash");
    b.Item(help, "mnuSupport", "&Technical Support", nullptr, [] { section::mnuSupport_Click(); });
    b.Item(help, "mnuLicense", "&License Information", nullptr, [] { section::mnuLicense_Click(); });
    b.Dash(help, "mnuDashLic");
    b.Item(help, "mnuWeb", "&VELT Program Web Site", nullptr, [] { section::mnuWeb_Click(); });
    b.Item(help, "mnuDownload", "VELT Program &Updates", nullptr, [] { section::mnuDownload_Click(); });
    b.Item(help, "mnuVideos", "VELT Program &Video Tutorials", nullptr, [] { section::mnuVideos_Click(); });
    b.Dash(help, "mnuAboutDash");
    b.Item(help, "mnuAbout", "&About VELT...", nullptr, [] { section::mnuAbout_Click(); });
    // The hidden entries as the window is made.
    bar.Actions["mnuDiagramSound"]->setVisible(false);
    // operator[] would insert a null pointer for an unknown name, so hiding has to come after the
    // entries are built.
    bar.Actions["mnuAnalyzeSound"]->setVisible(false);

    // What only the window can do for the commands.
    static std::unique_ptr<SectionPictureWindow> picture;
    // The static keeps the picture object alive after this function returns, since the hook below
    // hands out a plain pointer to it. Callers borrow that pointer and must not delete it.
    picture = std::make_unique<SectionPictureWindow>(form);
    XMenu.Picture = [] { return static_cast<PictureWindow*>(picture.get()); };
    // The image is fetched when the command runs, so the clipboard gets the picture as drawn at
    // that moment.
    XMenu.CopyToClipboard = [&form] { platform::SetClipboardImage(form.surface().image()); };
    XMenu.PrintPlot = [] { ShowPrintDialog(); };
    // Printing draws the section again through this job instead of copying the window's pixels.
    PrintSources.DrawingJobs["CrossSection"] = PrintSectionJob;
    // Closing goes through the window's close event, so the window can still refuse.
    XMenu.Exit = [&form] { form.close(); };
    return bar;
}

// Entries without a state in XTitles keep what they had. The title-entry pass must stay after the
// loop, which could otherwise enable those menus again; once typing ends, the next call restores
// them from their states.
void ApplySectionMenus(CrossSectionForm& form, const SectionMenuBar& bar) {
    form.setWindowTitle(platform::ToQString(XTitles.Caption));
    for (const auto& [name, state] : XTitles.Items) {
        const auto a = bar.Actions.find(name);
        // A state may name an entry this bar does not have; it is skipped.
        if (a == bar.Actions.end()) continue;
        QAction* act = a->second;
        act->setEnabled(state.enabled);
        act->setVisible(state.visible);
        // setChecked does not emit triggered, so showing the state never runs the entry's command.
        if (act->isCheckable()) act->setChecked(state.checked);
        // An empty caption means no change, so the text given at build time or by an earlier call
        // stays.
        if (!state.caption.empty()) act->setText(platform::ToQString(state.caption));
    }
    // A title being typed keeps its menus closed whatever the titles say.
    if (!XInput.MenusEnabled)
        for (const char* name : kTitleEntryClosedMenus)
            if (const auto a = bar.Actions.find(name); a != bar.Actions.end() && a->second) a->second->setEnabled(false);
}

}  // namespace velt
