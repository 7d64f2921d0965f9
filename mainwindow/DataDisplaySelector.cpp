/*
 * Keeps the state behind a window where parameters move between a choices list and one or two
 * column lists, and where each placed parameter gets a unit and a mode. ThermoListLoad builds the
 * catalog, replays the saved selection through MoveIntoColumn, and ThermoListUnload writes the
 * columns back once OkClick has set SaveOnUnload. The lists count from 0 while the row arrays
 * beside them count from 1, so list position p belongs to row p + 1 and both must change together.
 * Selecting an entry runs ListClick, which leads to ShowOptions and from there to OptionClick.
 * Words.MSG carries signals between these steps.
 */
#include "mainwindow/DataDisplaySelector.h"

#include <algorithm>
#include <utility>

#include "analysis/BatteryNeighbours.h"
#include "analysis/LowLevelWinds.h"
#include "analysis/VeltCalc.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisBox.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/MountainParameters.h"

namespace velt {

namespace {

// MoveIntoColumn and ReturnFromColumn compare row labels with this text: the entry is copied into
// a column but never taken out of the choices, so it must not be added there again on return.
constexpr const char* kBlankSpace = "BlankSpace";
// Written by ThermoListUnload between the items of the two columns and read by Restore as the
// switch to column 2. The saved selection cannot be split again without it.
constexpr const char* kColumnBreak = "Column2";
constexpr const char* kHalf = "\xBD";  // one half in Windows-1252
constexpr int kFrameTop = 300;
// Heights of the two frames others are placed under (twips).
constexpr int kFrame5Height = 1000;
constexpr int kFrame8Height = 700;
constexpr int kInfo = platform::style::Information;

ThermoListState& S() { return ThermoSelector; }

bool Fusion() { return BoxDisplay.FusionMode != 0; }
bool WideSkewT() { return Modes.CrossSectionFlag != 0; }

// 1 and 2 are the columns; any other number, 0 by convention here, gives the choices list.
SelectorList& ListOf(int list) {
    if (list == 1) return S().List2;
    if (list == 2) return S().List3;
    return S().List1;
}
// Row cells are 0 group, 1 label, 2 description, 3 unit and 4 mode. Any c other than 1 means
// column 2, so callers check the column number first where it may be unset.
vb::Array2<std::string>& Rows(int c) { return c == 1 ? S().cat.Column1Rows : S().cat.Column2Rows; }
int16_t& Count(int c) { return c == 1 ? S().cat.Column1Count : S().cat.Column2Count; }

// A row index beyond the arrays' room makes them larger: a column holds any number of blank
// half-spaces.
void EnsureRoom(vb::Array2<std::string>& rows, long row) {
    // Sixteen spare rows are added so that not every further entry resizes: with an upper bound of
    // 40, row 41 raises it to 57. The contents are kept.
    if (row > rows.ubound(1)) rows.redimPreserve(row + 16, 4);
}

void CopyRow(vb::Array2<std::string>& to, long i, const vb::Array2<std::string>& from, long j, int lastColumn) {
    for (int k = 0; k <= lastColumn; ++k) to(i, k) = from(j, k);
}

void SwapRows(vb::Array2<std::string>& rows, long a, long b, int lastColumn) {
    for (int k = 0; k <= lastColumn; ++k) std::swap(rows(a, k), rows(b, k));
}

// Sorting by this key ignores case and outer blanks, so the label " EHI 0-xkm" is ordered under E
// although it starts with a space.
std::string Key(const std::string& text) { return vb::UCase(vb::Trim(text)); }

// Setting a list entry's selection runs the list's click action, as it did in the old window.
void SetSelected(int list, int pos, bool on) {
    // Positions out of range and entries already in the wanted state are ignored. Callers rely on
    // this, passing count - 1 even when the list has become empty. ListClick runs for a
    // deselection as well as for a selection.
    SelectorList& l = ListOf(list);
    if (pos < 0 || pos >= l.count() || l.selected[static_cast<std::size_t>(pos)] == on) return;
    l.selected[static_cast<std::size_t>(pos)] = on;
    ListClick(list, pos);
}

bool In(const std::string& w, std::initializer_list<const char*> words) {
    for (const char* x : words)
        if (w == x) return true;
    return false;
}

// Parking hides a part by its position and leaves its Visible flag alone; Shown needs both to
// agree before it reports a part as visible.
void Park(const char* part) { S().Panel.Left[part] = kParkedLeft; }
void Place(const char* part, int top) {
    S().Panel.Left[part] = kShownLeft;
    S().Panel.Top[part] = top;
    S().Panel.Visible[part] = true;
}

// The radio groups of the panel.
const std::vector<std::vector<std::string>>& RadioGroups() {
    // OptionClick switches off the other buttons of the group that holds the clicked one, so a
    // button must stand in exactly one group.
    static const std::vector<std::vector<std::string>> groups = {
        {"Option1", "Option2", "Option19"}, {"Option3", "Option4"},   {"Option7", "Option8", "Option22"},
        {"Option5", "Option6", "Option9"},  {"Option10", "Option11"}, {"Option15", "Option16"},
        {"Option17", "Option18"},           {"Option20", "Option21"}};
    return groups;
}

void SpeedUnit(std::string& u) {
    // An unknown or empty unit falls back to the configured one, which is not checked again;
    // SelectSpeed then treats anything but KNOTS and M/S as Option9.
    if (!In(u, {"M/S", "KNOTS", "MPH"})) u = Cfg.WindUnits_s;
}
void SelectSpeed(const std::string& u) { SelectOption(u == "KNOTS" ? "Option5" : u == "M/S" ? "Option6" : "Option9"); }
void HeightUnit(std::string& u) {
    if (!In(u, {"M", "F", "P"})) u = Cfg.ThermoUnits_s;
}
void SelectHeight(const std::string& u) { SelectOption(u == "F" ? "Option1" : u == "M" ? "Option2" : "Option19"); }

// The layer depth a depth label stands for, as its read-out writes it ("2", ".5").
std::string CurrentDepth(const std::string& label) {
    // Labels are compared exactly, including the leading blank of " EHI 0-xkm". Any other label
    // gives "0".
    if (label == "ShearV xkm") return vb::CStr(Pgm.WindShearXLayerTop);
    if (label == "Shear1 xkm") return vb::CStr(Pgm.ShearLayer1);
    if (label == "Shear2 xkm") return vb::CStr(Pgm.ShearLayer2);
    if (label == "Shear3 xkm") return vb::CStr(Pgm.ShearLayer3);
    if (label == "CAPE 0-xkm") return vb::CStr(Pgm.CAPEdepth);
    if (label == " EHI 0-xkm") return vb::CStr(Pgm.EHIdepth);
    return "0";
}

void Notice(const std::string& text, const std::string& title) { platform::CurrentPrompts().MsgBox(text, kInfo, title); }

// The notices of a parameter that needs an option or data the sounding lacks.
void EntryNotices(const std::string& label) {
    const std::string p2(vb::CrLf2);
    if (label == "PrecipType" && Pgm.VICAPSmode == 0) {
        Notice("This parameter requires activation of the VICAPS functions." + p2 +
                   "VICAPS can be activated from Program Options, Algorithms Tab.",
               "Precipitation Type");
        return;
    }
    // Past this point the row is a Froude number and no mountain height is loaded. The cases are
    // tried in order: a station with a WMO number, no local parameters edited yet, and local
    // parameters present but not loaded automatically.
    if (label != "Froude No." || Snd.MtnData.Height1 != 0) return;
    const std::string title = "Froude Number";
    const std::string edit = "Do this via the EDIT Menu's  'Edit Mountain Parameter File'  option";
    if (!Snd.WMO_s.empty()) {
        Notice("This option requires you establish Mountain parameters for the station identified by WMO No. " +
                   Snd.WMO_s + p2 + edit + ".",
               title);
    } else if (PathSys.MountainFileEdited == 0) {
        Notice("Since this sounding does not have an associated WMO Number, you must configure VELT with  'Local "
               "Mountain'  parameters." +
                   p2 + edit + ", " + "where you enter parameters for WMO No. 00000.",
               title);
    } else if (Pgm.MountainTurbulence == 0) {
        Notice("Since this sounding does not have an associated WMO Number, yet this VELT has been configured with  "
               "'Local Mountain'  parameters, " +
                   std::string("VELT will now load stored Local Mountain parameters, which are stored in the VELT.MTN "
                               "file under WMO No. 00000."),
               title);
        // Words.MSG also steers MoveIntoColumn and tells the result of the window, so its value is
        // kept across the three calculations, whatever they put in it.
        const std::string keep = Words.MSG;
        MountainLocal("");
        Turbulence();
        FroudeCalc();
        Words.MSG = keep;
        const std::string nl(vb::CrLf);
        Notice("If you want Local Mountain parameters automatically loaded for all soundings which do not have a WMO "
               "Number, then" +
                   p2 + "- Select the OPTIONS Menu" + nl + "- Select the Program Options" + nl +
                   "- Access the Parcel Lifting & CAPE tab" + nl +
                   "- Check the Automatically load Local Mountain parameters.",
               title);
    }
}

void SortChoices() {
    auto& s = S();
    auto& texts = s.List1.items;
    // Starting at 2 keeps the first entry at the top whatever its text. List text and catalog row
    // are swapped together, so position p still belongs to row p + 1.
    for (long k = 2; k <= s.cat.ChoiceCount - 1; ++k)
        for (long j = k; j <= s.cat.ChoiceCount; ++j)
            if (Key(texts[static_cast<std::size_t>(j - 1)]) < Key(texts[static_cast<std::size_t>(k - 1)])) {
                std::swap(texts[static_cast<std::size_t>(j - 1)], texts[static_cast<std::size_t>(k - 1)]);
                SwapRows(s.cat.ChoiceRows, j, k, 2);
            }
}

void FillChoices() {
    auto& s = S();
    s.List1.clear();
    // List positions follow catalog order here, which lets Restore turn a label index j into list
    // position j - 1.
    for (long i = 1; i <= s.cat.ChoiceCount; ++i) {
        s.cat.ChoiceRows(i, 0) = s.cat.ChoiceGroups(i);
        s.cat.ChoiceRows(i, 1) = s.cat.ChoiceLabels(i);
        s.List1.add(s.cat.ChoiceLabels(i));
    }
    LayoutColumns();
}

void Restore() {
    auto& s = S();
    const auto& items = ThermoBox.ThermoItems;
    int target = 1;
    // Saved labels that the catalog does not know are passed over. A label that was moved has left
    // the catalog, so a second copy of it finds no match; the blank half-space stays and can match
    // again.
    for (long i = 1; i <= items.ubound(); ++i) {
        const std::string label = items(i);
        if (label == kColumnBreak) {
            target = 2;
            continue;
        }
        for (long j = 1; j <= s.cat.ChoiceCount; ++j) {
            if (s.cat.ChoiceLabels(j) != label) continue;
            SetSelected(0, static_cast<int>(j - 1), true);
            // Set for each item anew, because MoveIntoColumn clears it after a restored move. It
            // makes that method take the saved unit and mode below instead of the defaults, and
            // keeps EntryNotices silent.
            Words.MSG = "initialize";
            s.RestoreUnit = ThermoBox.ThermoItemOption(i);
            s.RestoreMode = ThermoBox.ThermoItemParam(i);
            MoveIntoColumn(target);
            break;
        }
    }
}

void ResetPanel() {
    auto& p = S().Panel;
    // Starts from an empty state, then parks the frames so that nothing shows until ShowOptions
    // places what a row needs.
    p = {};
    for (const char* f : {"Frame3", "Frame4", "Frame5", "Frame8", "Frame10", "Frame14", "Frame16", "Frame18", "Label7"}) {
        p.Left[f] = kParkedLeft;
        p.Top[f] = kFrameTop;
        p.Visible[f] = true;
    }
    p.Visible["Frame2"] = true;
    p.Visible["Frame5"] = false;  // the speed units stay hidden until a row asks for them
    for (const auto& g : RadioGroups())
        for (const auto& b : g) p.Option[b] = false;
}

}  // namespace

// ---- Lists ---------------------------------------------------------------------------------

void SelectorList::add(const std::string& text) {
    items.push_back(text);
    selected.push_back(false);
}
void SelectorList::remove(int pos) {
    // The caller must pass a valid position; text and selection flag are erased together to keep
    // the two vectors the same length.
    items.erase(items.begin() + pos);
    selected.erase(selected.begin() + pos);
}
void SelectorList::clear() {
    items.clear();
    selected.clear();
    topIndex = 0;
}
int SelectorList::firstSelected() const {
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (selected[i]) return static_cast<int>(i);
    // -1 tells callers that nothing is selected, and the moving methods then return without a
    // change.
    return -1;
}

bool OptionPanelState::Shown(const std::string& part) const {
    auto v = Visible.find(part);
    // A part counts as shown unless its Visible flag is false or its left edge lies at or beyond
    // the panel width. Parts missing from both maps are therefore shown.
    if (v != Visible.end() && !v->second) return false;
    auto l = Left.find(part);
    return l == Left.end() || l->second < kPanelWidth;
}

std::string TutorialVideoAddress() {
    std::string server(MakerHomePage);
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server + "/videos/CustomDataDisplay.mp4";
}

// Widens each '@' of a description to two blanks, so "a@b" becomes "a  b".
std::string AtToBlanks(const std::string& text) {
    std::string out;
    for (char ch : text) out += ch == '@' ? std::string("  ") : std::string(1, ch);
    return out;
}

// ---- Load and layout -------------------------------------------------------------------------

void ThermoListLoad() {
    WHATFORM("ThermoList");
    auto& s = S();
    // Copied first because it decides at the end of loading whether the window opens in its
    // reduced "exporter" form.
    s.OtherMSGCopy = Words.OtherMSG;
    // The "Yes" set is read here and written under the same condition in ThermoListUnload, so the
    // two tests must stay alike.
    if (MainWin.UVWdisplay != 0 && !Fusion()) GetThermo("Yes");
    s.ColumnsEnabled = s.SevereEnabled = s.ClassicEnabled = s.AlertsEnabled = true;
    if (Fusion()) {
        s.ColumnsEnabled = false;
        s.Top = ThermoListLinks.TextH;
        s.Left = ThermoListLinks.TextW;
    } else {
        s.Top = ThermoBox.ThermoBoxTop;
        s.Left = ThermoBox.ThermoBoxLeft;
        // The cross-section view opens at half the screen width, in twips, instead of the stored
        // left edge; ThermoListUnload does not store a position in this mode.
        if (WideSkewT()) s.Left = vb::CInt(Screen.Resolution * Screen.TwipsX / 2);
    }
    s.Layout.Width = 5145;
    ResetPanel();
    s.SaveOnUnload = false;
    s.EditUnits = false;
    s.UpDownEnabled = false;
    s.Label1.clear();
    s.Label2 = "Selected parameters will be displayed in the upper right portion of the sounding diagram.";
    s.List2.clear();
    s.List3.clear();
    // The order matters: the catalog must exist before the choices are filled from it, and the
    // choices before Restore can select among them.
    MakeCatalog(s.cat);
    FillChoices();
    try {
        Restore();
    } catch (const vb::RuntimeError&) {
        // A selection that cannot be walked (never created): the window opens with what was
        // restored so far.
        return;
    }
    // Restoring selects entries, and each selection writes its description into Label1. Words.MSG
    // is emptied too, since a restored blank half-space returns early and leaves "initialize"
    // standing, which would make the user's next move count as a restore.
    s.Label1.clear();
    Words.MSG.clear();
    if (s.OtherMSGCopy == "exporter") {
        s.SevereEnabled = s.ClassicEnabled = s.AlertsEnabled = s.ColumnsEnabled = false;
        EditUnitsClick(true);
    }
    if (s.Top < 0) s.Top = 10;
}

void LayoutColumns() {
    auto& s = S();
    // EditUnitsClick adds this to its own widths when two columns are on, for example 7605 + 2140
    // = 9745 with the units panel open.
    s.Column2Shift = 2140;
    auto& L = s.Layout;
    const bool one = Cfg.ThermoColumns == 1;
    L.Width = one ? 5145 : 7305;
    L.Label5Visible = !one;
    L.Label4Caption = one ? "Selections" : "Column 1";
    // Each part has one left edge per layout. In the one-column layout 9000 puts the parts of
    // column 2 beyond the window, even at its 7605 width with the units panel open.
    const auto set = [&L, one](std::initializer_list<const char*> names, int oneLeft, int twoLeft) {
        for (const char* n : names) L.Left[n] = one ? oneLeft : twoLeft;
    };
    set({"List3", "Label10"}, 9000, 4560);
    // Replaces the 4560 just set for two columns, so that the heading stands 120 to the right of
    // its list, as Label4 does over List2 (3000 against 2880).
    L.Left["Label10"] = one ? 9000 : 4680;
    set({"SSCommand13", "SSCommand14", "SSCommand15", "SSCommand16"}, 9000, 2280);
    set({"List2"}, 2520, 2880);
    set({"Label4"}, 2640, 3000);
    set({"SSCommand7"}, 4000, 6140);
    set({"SSCommand5", "SSCommand6"}, 4200, 6340);
    set({"SSCommand12"}, 4150, 6220);
    set({"SSCheck1"}, 4395, 6535);
    set({"Label6"}, 4260, 6400);
    set({"SSFrame1", "Label8"}, 5160, 7300);
    set({"SSCommand11"}, 5760, 7900);
    L.Left["SSCommand8"] = L.Left["SSCommand17"] = L.Left["SSCommand12"];
}

// ---- Moving parameters ---------------------------------------------------------------------

void MoveIntoColumn(int c) {
    auto& s = S();
    auto& cat = s.cat;
    SelectorList& list = ListOf(c);
    auto& rows = Rows(c);
    int16_t& n = Count(c);
    // A restored item goes round once more and ends when no selection is left; a move by the user
    // returns after one entry.
    for (;;) {
        const int pos = s.List1.firstSelected();
        if (pos < 0) return;
        const long i = pos + 1;
        // Deselected while position and row still match, since this runs ListClick on the entry.
        SetSelected(0, pos, false);
        const bool blank = cat.ChoiceRows(i, 1) == kBlankSpace;
        const bool restoring = Words.MSG == "initialize";
        list.add(cat.ChoiceRows(i, 1));
        // The notices belong to column 1; a parameter put into column 2 raises none.
        if (c == 1 && !restoring) EntryNotices(cat.ChoiceRows(i, 1));
        ++n;
        EnsureRoom(rows, n);
        // Must come before AssignItems, which reads the label back from this new row to choose its
        // unit and mode.
        CopyRow(rows, n, cat.ChoiceRows, i, 2);
        if (!restoring) {
            std::string unit, mode;
            AssignItems(n, static_cast<int16_t>(c), unit, mode);
            rows(n, 3) = unit;
            rows(n, 4) = mode;
        } else {
            rows(n, 3) = s.RestoreUnit;
            rows(n, 4) = s.RestoreMode;
        }
        // Makes the new row the current one, shows its option frames and replaces a unit or mode
        // that does not suit its group.
        ShowOptions(n, static_cast<int16_t>(c));
        if (blank) return;  // the blank half-space stays in the Choices list
        s.List1.remove(pos);
        // Closes the gap in the catalog just as List1.remove closed it in the list, then clears
        // the last row. Without this, later positions would point at the wrong parameter.
        for (long k = i; k < cat.ChoiceCount; ++k) {
            cat.ChoiceLabels(k) = cat.ChoiceLabels(k + 1);
            cat.ChoiceGroups(k) = cat.ChoiceGroups(k + 1);
            CopyRow(cat.ChoiceRows, k, cat.ChoiceRows, k + 1, 2);
        }
        cat.ChoiceLabels(cat.ChoiceCount).clear();
        cat.ChoiceGroups(cat.ChoiceCount).clear();
        for (int k = 0; k <= 4; ++k) cat.ChoiceRows(cat.ChoiceCount, k).clear();
        --cat.ChoiceCount;
        if (!restoring) {
            // Selects the entry that moved up into the gap, or the last one if the gap was at the
            // end: of 10 choices, moving the 4th selects position 3, and moving the 10th selects
            // position 8. An empty list gives -1, which SetSelected ignores.
            SetSelected(0, i - 1 < cat.ChoiceCount ? static_cast<int>(i - 1) : cat.ChoiceCount - 1, true);
            // Scrolls so that the newest entry is within the last 15: 20 entries give top position
            // 5, while 15 or fewer give 0.
            list.topIndex = n - 15 < 1 ? 0 : n - 15;
            return;
        }
        Words.MSG.clear();
    }
}

void MoveAllIntoColumn(int c) {
    auto& s = S();
    const int N = s.cat.ChoiceCount;
    // The first choice stays, so N choices need N - 1 moves, each from position 1 because the rest
    // shift up.
    for (int k = 1; k <= N - 1; ++k) {
        SetSelected(0, 1, true);
        MoveIntoColumn(c);
    }
    // The last move leaves position 0 selected; filling the list again drops that selection.
    s.List1.clear();
    s.List1.add(s.cat.ChoiceLabels(1));
    s.cat.ChoiceCount = 1;
}

void ReturnFromColumn(int c) {
    auto& s = S();
    auto& cat = s.cat;
    SelectorList& list = ListOf(c);
    auto& rows = Rows(c);
    int16_t& n = Count(c);
    const int pos = list.firstSelected();
    if (pos < 0) return;
    const long i = pos + 1;
    // A blank half-space is simply deleted from the column, as its entry never left the choices.
    if (rows(i, 1) != kBlankSpace) {
        s.List1.add(rows(i, 1));
        ++cat.ChoiceCount;
        if (cat.ChoiceCount > cat.ChoiceLabels.ubound()) {
            cat.ChoiceLabels.redimPreserve(cat.ChoiceCount);
            cat.ChoiceGroups.redimPreserve(cat.ChoiceCount);
        }
        EnsureRoom(cat.ChoiceRows, cat.ChoiceCount);
        cat.ChoiceLabels(cat.ChoiceCount) = rows(i, 1);
        cat.ChoiceGroups(cat.ChoiceCount) = rows(i, 0);
        // Group, label and description go back, but unit and mode do not: placed again, the
        // parameter starts from the defaults of AssignItems.
        CopyRow(cat.ChoiceRows, cat.ChoiceCount, rows, i, 2);
    }
    list.remove(pos);
    // The row was copied to the catalog above, so it may be overwritten now. The shift covers all
    // five cells, to keep unit and mode with their parameter.
    for (long k = i; k < n; ++k) CopyRow(rows, k, rows, k + 1, 4);
    for (int k = 0; k <= 4; ++k) rows(n, k).clear();
    --n;
    if (n > 0) SetSelected(c, n - 1, true);
    // Sorting is left out while the whole column is being returned; ReturnAllFromColumn lets it
    // run on the last pass.
    if (!s.RemovingAll) SortChoices();
}

void ReturnAllFromColumn(int c) {
    auto& s = S();
    s.RemovingAll = true;
    // Read once, because the count shrinks with every pass.
    const int N = Count(c);
    for (int p = 1; p <= N; ++p) {
        if (p == N) s.RemovingAll = false;
        // ReturnFromColumn leaves the last entry selected, but it takes the first selected one, so
        // selecting position 0 makes the column empty from the top.
        SetSelected(c, 0, true);
        ReturnFromColumn(c);
    }
    s.RemovingAll = false;
}

void MoveDown() {
    auto& s = S();
    const int c = s.CurrentColumn;
    if (c != 1 && c != 2) return;
    SelectorList& list = ListOf(c);
    const int n = list.count();
    // Holds ShowOptions back while the selection moves. It would otherwise run on rows that are
    // not yet swapped and write its values back into them.
    s.Deselecting = true;
    // Stops before the last entry, which has nowhere to go. With position 2 selected (i = 3), the
    // texts at 2 and 3 change places, the selection goes to 3, and rows 3 and 4 are swapped. The
    // break limits a call to one step.
    for (int i = 1; i <= n - 1; ++i) {
        if (!list.selected[static_cast<std::size_t>(i - 1)]) continue;
        std::swap(list.items[static_cast<std::size_t>(i - 1)], list.items[static_cast<std::size_t>(i)]);
        SetSelected(c, i, true);
        SetSelected(c, i - 1, false);
        SwapRows(Rows(c), i, i + 1, 4);
        break;
    }
    s.Deselecting = false;
}

void MoveUp() {
    auto& s = S();
    const int c = s.CurrentColumn;
    if (c != 1 && c != 2) return;
    SelectorList& list = ListOf(c);
    const int n = list.count();
    s.Deselecting = true;
    // Mirror of MoveDown: starting at 2 leaves a selected first entry where it is.
    for (int i = 2; i <= n; ++i) {
        if (!list.selected[static_cast<std::size_t>(i - 1)]) continue;
        std::swap(list.items[static_cast<std::size_t>(i - 1)], list.items[static_cast<std::size_t>(i - 2)]);
        SetSelected(c, i - 2, true);
        SetSelected(c, i - 1, false);
        SwapRows(Rows(c), i, i - 1, 4);
        break;
    }
    s.Deselecting = false;
}

void ListClick(int list, int pos) {
    auto& s = S();
    const long k = pos + 1;
    // A choice has no unit or mode yet, so its click changes the description line and leaves the
    // option panel alone.
    if (list == 0) {
        s.Label1RightAligned = false;
        s.Label1Left = 240;
        s.Label1 = AtToBlanks(s.cat.ChoiceRows(k, 2));
        return;
    }
    ShowOptions(static_cast<int16_t>(k), static_cast<int16_t>(list));
    s.Label1RightAligned = true;
    s.Label1Left = list == 1 ? 240 : 1920;
    s.Label1 = AtToBlanks(Rows(list)(k, 2));
}

void ListFocus(int list) {
    auto& s = S();
    // Every entry from the second on loses its selection; the first keeps its state.
    const auto fromSecond = [](int l) {
        for (int p = 1; p < ListOf(l).count(); ++p) SetSelected(l, p, false);
    };
    if (list == 0) {
        fromSecond(1);
        fromSecond(2);
        s.UpDownEnabled = false;
        return;
    }
    // Set before the other lists lose their selections. With Deselecting on, their clicks cannot
    // make ShowOptions change the current column again.
    s.CurrentColumn = static_cast<int16_t>(list);
    s.Deselecting = true;
    fromSecond(0);
    fromSecond(list == 1 ? 2 : 1);
    s.Deselecting = false;
    s.UpDownEnabled = true;
}

void ColumnsClick() {
    auto& s = S();
    if (Cfg.ThermoColumns != 1) {
        // Column 2 is hidden only when empty, so that no selected parameter drops out of sight.
        if (s.cat.Column2Count == 0) {
            Cfg.ThermoColumns = 1;
            LayoutColumns();
        } else {
            Notice("Data items in Column #2 must be removed before hiding list.", "Column #2 is active");
        }
        return;
    }
    // Whether the screen is wide is its measured ratio: a view may have set the drawing's own
    // stretch to 1 on any screen.
    if (Screen.wsMeasured == 1 && !Fusion()) {
        Notice("The 2nd data column can only be displayed on a widescreen monitor.", "No widescreen monitor");
    } else if (Cfg.AnalysesBoxWide != 0) {
        Notice("You must first remove the WIDE Analyses Box option from your Diagram settings.",
               "Wide Analyses Box conflict notice");
    } else {
        Cfg.ThermoColumns = 2;
        LayoutColumns();
    }
}

void EditUnitsClick(bool ticked) {
    auto& s = S();
    s.EditUnits = ticked;
    s.Layout.Width = ticked ? 7605 : 5145;
    if (Cfg.ThermoColumns == 2) s.Layout.Width += s.Column2Shift;
}

bool OkClick() {
    auto& s = S();
    Cfg.ThermoDisplayType = 2;
    SaveConfig("");
    // Spin sets DepthChanged. The data are fitted again, where a handler is linked, before the
    // calculation runs; the cross-section view skips both.
    if (s.DepthChanged && !WideSkewT()) {
        if (ReFitData) ReFitData();
        VeltCalc(0);
    }
    // Without this flag ThermoListUnload discards the column lists.
    s.SaveOnUnload = true;
    return true;
}

void ThermoListUnload(int top, int left) {
    auto& s = S();
    // The caller can tell the outcome from Words.MSG: empty when nothing was taken over, "saved"
    // otherwise.
    if (!s.SaveOnUnload) {
        Words.MSG.clear();
        return;
    }
    Words.MSG = "saved";
    const long n1 = s.cat.Column1Count, n2 = s.cat.Column2Count;
    auto& b = ThermoBox;
    // One place more than the items, for the column marker: 3 and 2 entries need 6 places, with
    // the marker at 4. It is written even when column 2 is empty.
    b.ThermoItems.redim(n1 + n2 + 1);
    b.ThermoItemOption.redim(n1 + n2 + 1);
    b.ThermoItemParam.redim(n1 + n2 + 1);
    long i = 0;
    const auto take = [&i](const vb::Array2<std::string>& rows, long count) {
        for (long r = 1; r <= count; ++r) {
            ++i;
            b.ThermoItems(i) = rows(r, 1);
            b.ThermoItemOption(i) = rows(r, 3);
            b.ThermoItemParam(i) = rows(r, 4);
        }
    };
    take(s.cat.Column1Rows, n1);
    b.ThermoItems(++i) = kColumnBreak;
    take(s.cat.Column2Rows, n2);
    if (n2 == 0) Cfg.ThermoColumns = 1;
    // In the fusion and cross-section views the new selection stays in ThermoBox, but neither the
    // window position nor the file is updated.
    if (!Fusion() && !WideSkewT()) {
        // The stored positions are 16-bit, so larger values are limited first: 40000 becomes
        // 32767.
        b.ThermoBoxTop = static_cast<int16_t>(std::clamp(top, -32768, 32767));
        b.ThermoBoxLeft = static_cast<int16_t>(std::clamp(left, -32768, 32767));
        SaveThermo(MainWin.UVWdisplay != 0 ? "Yes" : "");
    }
}

bool ClassicClick() {
    Cfg.ThermoDisplayType = 1;
    SaveConfig("");
    // Going to the other display type drops the changes made to the column lists in this window.
    S().SaveOnUnload = false;
    return true;
}

void OptionsClick() {
    if (ThermoListLinks.ShowDiagramOptions)
        ThermoListLinks.ShowDiagramOptions();
    else
        NotInThisVersion("Sounding Diagram Options");
}

void AlertsClick() {
    Words.MSG = "ThermoList";
    if (ThermoListLinks.ShowAlertEditor)
        ThermoListLinks.ShowAlertEditor();
    else
        NotInThisVersion("Weather Alert Editor");
}

void ConfigureClick() {
    if (ThermoListLinks.ConfigureCategories)
        ThermoListLinks.ConfigureCategories();
    else
        NotInThisVersion("Configure VAR categories");
}

bool SevereClick() {
    S().SaveOnUnload = false;
    return true;
}

void VideoClick() {
    // Only an http or https address reaches the browser; the service refuses any other.
    platform::CurrentServices().OpenWebAddress(TutorialVideoAddress());
}

// ---- Options -------------------------------------------------------------------------------

void AssignItems(int16_t iLCx, int16_t iColumn, std::string& TIunit, std::string& TImode) {
    // The label is trimmed before matching. Labels found in none of the groups keep an empty unit
    // and mode, which ShowOptions fills in according to the row's group.
    const std::string label = vb::Trim(Rows(iColumn)(iLCx, 1));
    TIunit.clear();
    TImode.clear();
    if (In(label, {"CCL Hgt", "cclEL Hgt", "lfcEL Hgt", "FRZG Lvl", "LCL Hgt", "LFC Hgt", "Mixing Hgt", "MPL Hgt",
                   "TROP Lvl", "WBZ Hgt", "Ceiling"})) {
        TIunit = Cfg.ThermoUnits_s;
        TImode = Cfg.ThermoRef_s;
    } else if (label == "Stn Elev") {
        TIunit = Cfg.ThermoUnits_s;
        // This is neither AGL nor MSL, so ShowOptions hides the reference choice for such a row in
        // group HT.
        TImode = "n/a";
    } else if (In(label, {"500 Temp", "DownRush-T", "Mean DPD", "Tc", "Fog DisTmp", "THI", "Wind-Chill", "CeilingTmp"})) {
        TIunit = Cfg.TempUnits_s;
    } else if (In(label, {"MVV", "ShearV xkm", "Storm", "T1Gust", "T2Gust", "WindEX", "Shear1 xkm", "Shear2 xkm",
                          "Shear3 xkm"})) {
        TIunit = Cfg.WindUnits_s;
    } else if (label == "WCD") {
        TIunit = Cfg.ThermoHeightUnits_s;
    } else if (label == "IWV") {
        TIunit = "F";
    }
}

void ShowOptions(int16_t row, int16_t column) {
    auto& s = S();
    // Row 0 stands for no row. Deselecting is set while selections are changed by the program
    // rather than chosen by the user.
    if (row == 0 || s.Deselecting) return;
    s.CurrentRow = row;
    // Must be set before any SelectOption call below, because OptionClick writes into the current
    // row and column.
    s.CurrentColumn = column == 1 ? 1 : 2;
    auto& rows = Rows(s.CurrentColumn);
    // Worked on as copies, since the option clicks below write into the same row; the copies are
    // stored back at the end.
    const std::string g = rows(row, 0), label = rows(row, 1), description = rows(row, 2);
    std::string u = rows(row, 3), m = rows(row, 4);
    auto& p = s.Panel;
    p.Visible["Frame2"] = p.Visible["Frame5"] = true;
    // Frame14 is hidden by this flag alone, as it is not among the parts parked next. Place sets
    // the flag again for a frame that is needed.
    p.Visible["Frame10"] = p.Visible["Frame14"] = false;
    for (const char* f : {"Frame3", "Frame4", "Frame5", "Frame8", "Frame10", "Frame16", "Frame18", "Label7"}) Park(f);
    p.MillibarsEnabled = vb::Right(description, 2) != "mb" && description != "Station elevation";
    p.Caption = " " + vb::Trim(label) + " ";
    if (g == "  ") {
        p.Left["Label7"] = 500;
    } else if (g == "HT" || g == "HH") {
        Place("Frame3", kFrameTop);
        if (g == "HH") p.Visible["Frame2"] = false;
        HeightUnit(u);
        if (m.empty()) m = Cfg.ThermoRef_s;
        SelectHeight(u);
        if (g == "HT") {
            if (m == "AGL")
                SelectOption("Option4");
            else if (m == "MSL")
                SelectOption("Option3");
            else
                p.Visible["Frame2"] = false;
        }
    } else if (g == "TT") {
        Place("Frame4", kFrameTop);
        if (!In(u, {"C", "F", "K"})) u = Cfg.TempUnits_s;
        // The configured unit may itself be none of the three, so C is the last resort.
        if (!In(u, {"C", "F", "K"})) u = "C";
        SelectOption(u == "F" ? "Option8" : u == "K" ? "Option22" : "Option7");
    } else if (g == "FF") {
        Place("Frame5", kFrameTop);
        SpeedUnit(u);
        SelectSpeed(u);
    } else if (g == "FD") {
        Place("Frame8", kFrameTop);
        // "0" or an empty mode means no depth of its own: the depth now in the program settings is
        // shown and stored in the row.
        if (m == "0" || m.empty()) m = CurrentDepth(label);
        if (m == ".5") m = kHalf;
        p.SSPanel2 = m;
        SpeedUnit(u);
        if (vb::Left(label, 6) == "ShearV") {
            // Puts the speed units under the depth frame: 300 + 700 - 125 = 875. Other depth rows
            // get a valid unit but no frame to change it.
            Place("Frame5", p.Top["Frame8"] + kFrame8Height - 125);
            SelectSpeed(u);
        }
    } else if (g == "FT") {
        Place("Frame16", kFrameTop);
        if (!In(u, {"M", "F"})) u = Cfg.ThermoUnits_s;
        SelectOption(u == "F" ? "Option17" : "Option18");
    } else if (g == "FX") {
        Place("Frame5", kFrameTop);
        // The same stacking with the speed frame on top: 300 + 1000 - 100 = 1200.
        Place("Frame10", p.Top["Frame5"] + kFrame5Height - 100);
        SpeedUnit(u);
        if (!In(m, {"Default", "BUFKIT"})) m = "Default";
        SelectSpeed(u);
        SelectOption(m == "Default" ? "Option10" : "Option11");
    } else if (g == "XX") {
        // This group has no frame; its mode is just brought to a known word, "Listing" by default.
        if (!In(m, {"Listing", "Diagram", "Both"})) m = "Listing";
    } else if (g == "NU") {
        Place("Frame14", kFrameTop);
        if (!In(m, {"Category", "Numeric"})) m = "Numeric";
        SelectOption(ThermoBox.VentDisplay_s == "Numeric" ? "Option16" : "Option15");
    } else if (g == "HU") {
        Place("Frame18", kFrameTop);
        if (!In(u, {"KM", "FT"})) u = Cfg.ThermoHeightUnits_s;
        SelectOption(u == "KM" ? "Option21" : "Option20");
    }
    rows(row, 0) = g;
    rows(row, 1) = label;
    rows(row, 2) = description;
    // Needed even though OptionClick stores the unit: SelectOption skips a button that is already
    // on. When a second height row also uses M, Option2 is still set from the first, no click
    // runs, and this line alone stores the M.
    rows(row, 3) = u;
    rows(row, 4) = m;
}

void OptionClick(const std::string& button) {
    auto& s = S();
    for (const auto& g : RadioGroups())
        if (std::find(g.begin(), g.end(), button) != g.end())
            for (const auto& b : g) s.Panel.Option[b] = b == button;
    // Ties a button to the word it stores and the row cell that takes it. One word may serve
    // several buttons: F is a height unit for Option1 and a temperature unit for Option8, and the
    // row's group tells them apart.
    struct Effect {
        const char* button;
        const char* word;
        int column;  // 3 unit, 4 mode
    };
    static const Effect effects[] = {
        {"Option1", "F", 3},         {"Option2", "M", 3},        {"Option19", "P", 3},      {"Option3", "MSL", 4},
        {"Option4", "AGL", 4},       {"Option7", "C", 3},        {"Option8", "F", 3},       {"Option22", "K", 3},
        {"Option5", "KNOTS", 3},     {"Option6", "M/S", 3},      {"Option9", "MPH", 3},     {"Option10", "Default", 4},
        {"Option11", "BUFKIT", 4},   {"Option15", "Category", 4}, {"Option16", "Numeric", 4}, {"Option17", "F", 3},
        {"Option18", "M", 3},        {"Option20", "FT", 3},      {"Option21", "KM", 3}};
    for (const Effect& e : effects) {
        if (button != e.button) continue;
        // No cell is written until a row has been shown and made a column current.
        if (s.CurrentColumn == 1 || s.CurrentColumn == 2) Rows(s.CurrentColumn)(s.CurrentRow, e.column) = e.word;
        if (button == "Option1" || button == "Option2") s.Panel.Visible["Frame2"] = true;
        if (button == "Option19") s.Panel.Visible["Frame2"] = false;
        // This setting and the height unit below are shared beyond the row, so a click changes
        // them for the program at once, not on OK.
        if (button == "Option15" || button == "Option16") ThermoBox.VentDisplay_s = e.word;
        if (button == "Option20" || button == "Option21") Cfg.ThermoHeightUnits_s = e.word;
        return;
    }
}

void SelectOption(const std::string& button) {
    // An already selected button causes no click and so no side effects; a button not yet in the
    // map counts as off.
    if (!S().Panel.Option[button]) OptionClick(button);
}

namespace {

void Spin(int direction) {
    auto& s = S();
    if ((s.CurrentColumn != 1 && s.CurrentColumn != 2) || s.CurrentRow < 1) return;
    auto& rows = Rows(s.CurrentColumn);
    std::string& word = rows(s.CurrentRow, 4);
    if (word.empty()) word = "1";
    // The half sign counts as 0, so one step up from it gives 1.
    long v = word == kHalf ? 0 : static_cast<long>(vb::Val(word));
    v += direction;
    // The range is one half to 9. Up from 9 gives 10, which beeps and stays 9; down from one half
    // gives -1, which beeps and is limited to 0, shown as one half again.
    if (v < 0 || v > 9) {
        platform::CurrentServices().Beep();
        v = std::clamp(v, 0L, 9L);
    }
    // Zero is never offered as a depth: stepping down from 1 reaches 0, which is shown as the half
    // sign and passed on as 0.5.
    const bool half = direction < 0 && v == 0;
    const std::string text = half ? std::string(kHalf) : vb::CStr(v);
    const double value = half ? 0.5 : static_cast<double>(v);
    s.Panel.SSPanel2 = text;
    // word refers to the row's mode cell, so this stores the depth that ThermoListUnload later
    // saves. The program settings below change immediately as well.
    word = text;
    const std::string& label = rows(s.CurrentRow, 1);
    if (label == "ShearV xkm") Pgm.WindShearXLayerTop = static_cast<float>(value);
    if (label == "Shear1 xkm") Pgm.ShearLayer1 = static_cast<float>(value);
    if (label == "Shear2 xkm") Pgm.ShearLayer2 = static_cast<float>(value);
    if (label == "Shear3 xkm") Pgm.ShearLayer3 = static_cast<float>(value);
    // Whole kilometres, a half going to the even neighbour: one half is stored as 0.
    if (label == "CAPE 0-xkm") Pgm.CAPEdepth = vb::CInt(value);
    if (label == " EHI 0-xkm") Pgm.EHIdepth = vb::CInt(value);
    // Set on every accepted step, even one that was limited back to the same depth; OkClick then
    // calculates again.
    s.DepthChanged = true;
}

}  // namespace

void SpinDown() { Spin(-1); }
void SpinUp() { Spin(1); }

}  // namespace velt
