/*
 * Moves a view's panel layout between its item file and the shared CVLayout. GetFusion parses
 * straight into CVLayout, and on failure falls back to DefaultFusionLayout and saves that through
 * SaveFusion. FusionFileBytes sets the item order that GetFusion has to mirror item for item. Both
 * directions take the view number from Views.CurrentView, so it must be set before either is
 * called. GroupOfKind decides which kind words count as known, and the read replaces the others
 * with "-".
 */
#include "tools/customview/CustomViewLayout.h"

#include <array>
#include <cmath>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"
#include "tools/customview/CustomViewFiles.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

constexpr std::array<std::string_view, 6> kDiagramKinds = {"Sounding",      "Hodograph", "Mountain-Wave",
                                                           "Soundingram",   "Cross-Section", "Meteogram"};
// Matched character for character against the kind word in the layout file, so a respelled entry
// would turn the panels of existing files into empty ones.
constexpr std::array<std::string_view, 12> kNomogramKinds = {
    "Hail / No-Hail",    "Storm Character",     "Dry Microburst Potential", "Storm Category",
    "Thermogram",        "Precip Type",         "Fire Danger",              "Dust Storm Threat",
    "Pollution Potential", "Fog Probability",   "Ozone Concentration",      "Air Comfort"};
constexpr std::array<std::string_view, 8> kDisplayKinds = {"Sounding Title", "Cross-Section Title", "Parameter List",
                                                           "Text Box",       "Image Box",           "Thickness Table",
                                                           "Time Display",   "-"};

template <std::size_t N>
bool In(const std::array<std::string_view, N>& list, std::string_view w) {
    for (std::string_view k : list)
        if (k == w) return true;
    return false;
}

// The three panel arrays share one upper bound and must reach PanelMax, because the writer, the
// reader and the kind check index them by the same number.
void SizePanels(CustomViewLayout& l, int16_t last) {
    l.PanelDisplay.redim(last);
    l.PanelPlace.redim(last, 2);
    l.PanelSize.redim(last, 2);
}

// The message of a kind word the layout cannot show, shown once per read; in a run nobody
// watches it is kept as the stored error instead.
void ReportUnknownKinds(CustomViewLayout& l) {
    std::string first;
    int16_t firstIndex = -1;
    for (int16_t i = 0; i <= l.PanelMax; ++i) {
        if (IsPanelKind(l.PanelDisplay(i))) continue;
        if (firstIndex < 0) {
            firstIndex = i;
            first = l.PanelDisplay(i);
        }
        // Every unknown panel is blanked, but just the first one is named: with "Skew-T" at 0 and
        // "Hodo" at 2, the message speaks of index 0 and both become "-".
        l.PanelDisplay(i) = "-";
    }
    if (firstIndex < 0) return;
    // vb::Str puts a blank before a number that is not negative, so the text reads "PL Index = 0"
    // although the literal ends at the equals sign.
    const std::string text = "PL Index =" + vb::Str(firstIndex) + std::string(vb::CrLf2) + "PL Display = " + first +
                             std::string(vb::CrLf2) + "Contact NIV for assistance.";
    if (Modes.unattended()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
        return;
    }
    platform::CurrentPrompts().MsgBox(text, platform::style::Critical, "Fusion Panel Error");
}

}  // namespace

// Gives the global CVLayout one valid panel from the start, so index 0 can be used before a file
// has been read.
CustomViewLayout::CustomViewLayout() { DefaultFusionLayout(*this); }

// The "-" test has to come first: the display list holds "-" as well, and an empty panel would
// otherwise count as Display. An empty string matches nothing and gives Unknown.
PanelGroup GroupOfKind(std::string_view kind) {
    if (kind == "-") return PanelGroup::Empty;
    if (kind == "initialize") return PanelGroup::Initialize;
    if (In(kDiagramKinds, kind)) return PanelGroup::Diagram;
    if (In(kNomogramKinds, kind)) return PanelGroup::Nomogram;
    if (In(kDisplayKinds, kind)) return PanelGroup::Display;
    return PanelGroup::Unknown;
}

bool IsPanelKind(std::string_view kind) { return GroupOfKind(kind) != PanelGroup::Unknown; }

bool IsSectionKind(std::string_view kind) { return kind == "Cross-Section" || kind == "Meteogram"; }

// "initialize" passes this test too; an unknown word does not.
bool ShowsSounding(std::string_view kind) { return kind != "-" && !IsSectionKind(kind) && IsPanelKind(kind); }

// Trim drops the blank vb::Str puts before the number, so view 3 gives "_CV3.FUS".
std::string FusionFileName(int16_t view, bool workingCopy) {
    return settings::ConfigFile("_CV" + vb::Trim(vb::Str(view)) + (workingCopy ? ".FVS" : ".FUS"));
}

std::string FusionUndoFile() { return Paths.DriveUser + "FusionTempFile.txt"; }

void DefaultFusionLayout(CustomViewLayout& l) {
    l.Autoload.clear();
    l.AutoDrive.clear();
    l.AutoType.clear();
    l.AutoXSection.clear();
    l.ImageStretch = -1;
    l.TextCentered = -1;
    // PanelMax is the highest index, not a count: 0 means one panel, which DiagramCount counts as
    // a diagram.
    l.PanelMax = 0;
    l.DiagramCount = 1;
    l.NomogramCount = 0;
    l.DisplayCount = 0;
    SizePanels(l, 0);
    l.PanelDisplay(0) = "initialize";
    l.PanelPlace(0, 1) = 4000;
    l.PanelPlace(0, 2) = 1000;
    l.PanelSize(0, 1) = 8000;
    l.PanelSize(0, 2) = 6000;
}

// Needs the panel arrays sized to PanelMax. The default layout gives 43 fixed lines plus three for
// its one panel, 46 in all.
std::string FusionFileBytes(const CustomViewLayout& l) {
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeText(l.Autoload).writeText(l.AutoDrive).writeText(l.AutoType).writeText(l.AutoXSection).endLine();
    // The two flags, then the reserved items: two logicals, three texts, three numbers.
    w.writeBool(l.ImageStretch != 0).writeBool(l.TextCentered != 0).writeBool(false).writeBool(false);
    w.writeText("").writeText("").writeText("").writeWhole(0).writeWhole(0).writeWhole(0).endLine();
    for (int k = 1; k <= kPanelLast; ++k) w.writeText(l.PanelText(k)).endLine();
    for (int k = 1; k <= kPanelLast; ++k) w.writeText(l.PanelImage(k)).endLine();
    w.writeWhole(l.PanelMax).writeWhole(l.DiagramCount).writeWhole(l.NomogramCount).writeWhole(l.DisplayCount);
    w.endLine();
    for (int16_t i = 0; i <= l.PanelMax; ++i) {
        w.writeText(l.PanelDisplay(i)).endLine();
        w.writeSingle(l.PanelPlace(i, 1)).writeSingle(l.PanelPlace(i, 2)).endLine();
        w.writeSingle(l.PanelSize(i, 1)).writeSingle(l.PanelSize(i, 2)).endLine();
    }
    return w.bytes();
}

void GetFusion(const std::string& source) {
    CustomViewLayout& l = CVLayout;
    LogCheck("Fusion/GetFusion:100");
    LogCheck("Fusion/GetFusion:110");
    const std::string path = FusionFileName(Views.CurrentView, source == "changed");
    const settings::ReadOutcome res = settings::TryRead(path, [&](vb::ItemReader& r) {
        settings::ReadHeader(r);
        l.Autoload = r.readString();
        l.AutoDrive = r.readString();
        l.AutoType = r.readString();
        l.AutoXSection = r.readString();
        // The flags are kept as -1 for true and 0 for false; the writer tests them against 0.
        l.ImageStretch = r.readBoolean() ? -1 : 0;
        l.TextCentered = r.readBoolean() ? -1 : 0;
        // Must skip as many items as the writer reserves, or the panel texts after them would be
        // read from the wrong place.
        for (int k = 0; k < 8; ++k) r.skipItem();
        for (int k = 1; k <= kPanelLast; ++k) l.PanelText(k) = r.readString();
        for (int k = 1; k <= kPanelLast; ++k) l.PanelImage(k) = r.readString();
        const int16_t count = r.readInteger();
        const int16_t diagrams = r.readInteger(), nomograms = r.readInteger(), displays = r.readInteger();
        // A count outside the twenty panels cannot be shown: read as damage.
        if (count < 0 || count > kPanelLast) vb::Raise(vb::err::InputPastEnd);
        // Counts that do not add up are kept as read; PanelMax + 1 records follow.
        l.PanelMax = count;
        l.DiagramCount = diagrams;
        l.NomogramCount = nomograms;
        l.DisplayCount = displays;
        // The arrays must be sized before the records are stored, and the range check above must
        // come before this.
        SizePanels(l, count);
        for (int16_t i = 0; i <= count; ++i) {
            l.PanelDisplay(i) = r.readString();
            l.PanelPlace(i, 1) = r.readSingle();
            l.PanelPlace(i, 2) = r.readSingle();
            l.PanelSize(i, 1) = r.readSingle();
            l.PanelSize(i, 2) = r.readSingle();
        }
    });
    if (!res.ok) {
        // A read that broke off may have left CVLayout half filled; this resets the counts, flags
        // and panels, while texts and pictures already read stay.
        DefaultFusionLayout(l);
        l.ShowInitMessage = -1;
        // The damaged bytes must be put aside before SaveFusion writes the default layout.
        // SaveFusion also refreshes the undo copy, so this branch can return early.
        settings::KeepDamaged(path, res, settings::Folder::Config);
        SaveFusion("");
        LogCheck("Fusion/GetFusion:999");
        return;
    }
    // The undo copy follows the view whose layout file was read, so Undo_Changes after a view
    // switch or a new start restores this view's last saved layout.
    if (source != "changed" && settings::MayWrite(settings::Folder::Config))
        vb::WriteFileAtomic(FusionUndoFile(), vb::ReadFileBytes(path));
    // Runs on the layout in memory after the undo copy is made, so the file and its undo copy keep
    // the unknown word until the next save.
    ReportUnknownKinds(l);
    LogCheck("Fusion/GetFusion:999");
}

void SaveFusion(const std::string& target) {
    LogCheck("Fusion/SaveFusion:100");
    // Without write permission neither the layout nor the undo copy is touched, and the caller
    // gets no sign of it.
    if (!settings::MayWrite(settings::Folder::Config)) return;
    const std::string path = FusionFileName(Views.CurrentView, target == "configs");
    vb::WriteFileAtomic(path, FusionFileBytes(CVLayout));
    // The undo copy is taken from the layout file even when the working copy was just written, so
    // unsaved edits stay out of it. A working copy can exist before a layout file does, hence the
    // existence check.
    const std::string layout = FusionFileName(Views.CurrentView, false);
    if (vb::FileExists(layout)) vb::WriteFileAtomic(FusionUndoFile(), vb::ReadFileBytes(layout));
}

// The reference sizes must not be zero, nor the height for a section kind. A panel as large as the
// window gives sqrt(2) x 0.75, about 1.061. A section at half width and full height has d = 0.5,
// so its factor drops from 0.75 to 0.725.
float PanelFontRatio(float width, float height, float refWidth, float refHeight, std::string_view kind) {
    const double w = width / refWidth, h = height / refHeight;
    const double d = IsSectionKind(kind) ? std::fabs(1 - (1000 * w / h) / 1000) : 0;
    return static_cast<float>(std::sqrt(w * w + h * h) * (0.75 - d / 20));
}

}  // namespace velt
