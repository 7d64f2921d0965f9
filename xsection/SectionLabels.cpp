/*
 * Turns an isoline's value into a short text and finds a place for it in the section. Labler
 * decides whether a line is labelled and how: LinePass works from the line's ends, CircleMode from
 * slot ii with jj in reserve. Both take a position from a grid slot, test it against LabelSlots,
 * format the text, swap in a category word, print, and mark the slots used. The order matters,
 * because the slot test drops a label by emptying its text and the formatting steps must find it
 * empty. LabelSlots, LabelFraction, ii and LineKind_s are changed in the caller's
 * SectionContouring and outlast the call.
 */
#include "xsection/SectionLabels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "diagram/DrawText.h"

namespace velt {
namespace {

struct CategoryWord {
    int code;
    std::string_view text;
};
struct CategoryFamily {
    std::string_view kind;
    std::vector<CategoryWord> words;
};

const std::vector<CategoryFamily>& Families() {
    // Copied into both the CAT and the HiCAT family below, so it has to be built before f.
    static const std::vector<CategoryWord> cat = {{100, " LGT "}, {200, " L-M "}, {300, " MDT "}, {400, " M-S "},
                                                  {500, " SVR "}, {600, " S-X "}, {700, " XTR "}};
    static const std::vector<CategoryFamily> f = {
        {"CloudLabels", {{100, " FEW "}, {200, " SCT "}, {300, " BKN "}, {400, " OVC "}}},
        {"TrailLabels", {{100, " CP "}}},
        {"CATLabels", cat},
        {"HiCATLabels", cat},
        {"WAVELabels", {{100, " LGT "}, {200, " L-M "}, {300, " M-S "}, {400, " SVR "}}},
        {"LLWSLabels", {{100, " LGT "}, {200, " MDT "}, {300, " STR "}, {400, " SVR "}}},
        {"ICECBILabels", {{100, " TRC "}, {200, " LGT "}, {300, " MDT "}, {400, " SVR "}}},
        {"BoltLabels", {{100, " LP "}}},
        {"DuctLabels", {{100, " DL "}}},
        {"INVLabels", {{50, " F "}, {-50, " S "}}},
        {"FRNTLabels", {{-50, " K "}, {50, " W "}}},
        {"FogLabels", {{100, " FOG "}}},
    };
    return f;
}

// Labels of these levels skip the ground test and mark no slots in LinePass, so they do not keep
// later labels away.
bool IsParcelLevel(std::string_view gx) { return gx == "LFC" || gx == "CCL" || gx == "LCL" || gx == "MixHgt"; }

// One slot stands for 10 drawing units, with halves going to the even neighbour: 1234 gives slot
// 123, 1245 gives 124.
int Key(double p) { return int(vb::RoundEven(p / 10)); }

// Whether any slot of row from k - half to k + half is taken (error 9 outside the table).
bool AnyTaken(const LabelSlotTable& t, int row, int k, int half) {
    // Both ends count: half 7 tests 15 slots, about 150 units along the top, and half 4 tests 9,
    // about 90 units of height.
    for (int s = k - half; s <= k + half; ++s)
        if (t.Taken(row, s)) return true;
    return false;
}
void Mark(LabelSlotTable& t, int row, int k, int half) {
    for (int s = k - half; s <= k + half; ++s) t.Take(row, s);
}

// The number formats of the water parameters and density.
void NumberFormats(const SectionContouring& c, std::string& text) {
    // An empty text means the label was dropped for lack of room; formatting the value here would
    // bring it back.
    if (text.empty()) return;
    if (c.GX_s == "LWC" || c.GX_s == "PW")
        text = vb::Format(c.IsoLevel, "0.000") + " ";
    else if (c.GX_s == "DEN")
        text = " " + vb::Format(c.IsoLevel, "0.00") + " ";
}

// The category word of the value, with the letters' own colours for inversions and fronts.
void FamilyWord(const SectionContouring& c, std::string& text, long& color) {
    const std::string_view kind = CategoryLabelKind(c.GX_s);
    if (kind.empty()) return;
    const std::string word = CategoryLabels(kind, text);
    // An unchanged text means that the value has no word, or that the label was dropped; the
    // line's own colour then stays.
    if (word == text) return;
    text = word;
    if (c.GX_s == "INV") color = c.IsoLevel > 0 ? 5 : 2;
    if (c.GX_s == "FRNT") color = c.IsoLevel < 0 ? 9 : 12;
}

// Error 9 for a slot outside the list ends just the current pass when LinePass asks, but leaves
// Labler when CircleMode asks.
GridPoint Slot(const SectionContouring& c, long k) {
    if (k < 0 || size_t(k) >= c.XY.size()) vb::Raise(9);
    return c.XY[size_t(k)];
}

enum class Side { None, Left, Right };

// Places one label: pass 1 works from the start of the line, pass 2 from its end. The column of
// that end selects the case: column 1 is the left edge, iMax the right edge, anything else an end
// inside the plot. prevX carries the position of the first label to the second pass.
void LinePass(SectionContouring& c, int pass, int skip, int w, double topY, long baseColor, double& prevX) {
    const SectionDrawArea& a = c.Area;
    const float e = pass == 1 ? Slot(c, c.LineStart).c : Slot(c, c.LineEnd).c;
    Side side = Side::None;
    float i = 0, j = 0;
    bool fraction = false;
    auto take = [&](long k) {
        const GridPoint p = Slot(c, k);
        i = p.c;
        j = p.r;
    };
    if (e == 1.0f) {
        side = Side::Left;
        if (pass == 1) {
            take(c.LineStart + skip + 1);
        } else {
            // Here the column is set directly and only the row comes from the line, skip slots
            // before its end.
            i = float(skip + 1);
            j = Slot(c, c.LineEnd - skip).r;
        }
    } else if (e == float(a.iMax)) {
        side = Side::Right;
        take(pass == 1 ? c.LineStart + skip + 2 * w + 1 : c.LineEnd - skip - w);
        if (std::fabs(c.IsoLevel) > 99) i -= 2;
    } else {
        take(pass == 1 ? c.SegStart : c.LineEnd);
        if (j == float(c.TopRow)) {
            if (c.TopRow == 1) j += 2;
        } else if (pass == 2 && Slot(c, c.SegStart).r > c.TopRow && Slot(c, c.LineEnd).r > c.TopRow) {
            fraction = true;
            // When both ends lie below the top row, the label goes on the line itself, and the
            // fraction moves on by 0.1 per label, from about 0.3 to 0.7 and round again, so that
            // neighbouring lines are labelled at different places. With SegStart 100, LineEnd 200
            // and a fraction of 0.5, slot 150 is used.
            c.LabelFraction = c.LabelFraction + 0.1f;
            if (c.LabelFraction > 0.7f) c.LabelFraction = 0.3f;
            take(long(vb::RoundEven(double(float(c.LineEnd - c.SegStart) * c.LabelFraction) + c.SegStart)));
        }
    }
    // Labels near the right edge are pulled in so that they stay inside the plot.
    if (i > 0.966 * a.iMax) {
        // Values of 100 and more need more room, and that room depends on the font ratio: with
        // iMax 200 and ratio 1, a label for 300 moves to column 192.
        const double d = c.IsoLevel < 100 ? 0.0234 * a.iMax : 0.04 * a.iMax / c.Opt.FontRatio;
        i = float(a.iMax - d);
        if (c.Opt.LabelSize_s == "large") i -= 1;
        if (c.Opt.PrintMode) i -= 2;
    }
    const DrawPoint at = GridToDiagram(a, i, j);
    double x = at.x, y = at.y - 90.0;
    if (side == Side::None) x -= 75;
    if (x < a.GraphLeft) x = a.GraphLeft + 15;
    std::string text = IsolineNumberText(c.IsoLevel);
    const int sideRow = side == Side::Left ? 1 : 2;
    // A label placed by fraction is not tested against the slots. For the others the test precedes
    // the move to topY + 10, which still lies in the top band, so the test and the marking below
    // use the same row of the table.
    if (!fraction) {
        if (y < topY + 25) {
            if (AnyTaken(c.LabelSlots, 0, Key(x), 7)) text.clear();
        } else if (side != Side::None && AnyTaken(c.LabelSlots, sideRow, Key(y), 4)) {
            text.clear();
        }
        if (y < topY - 50) text.clear();
        if (y < topY) y = topY + 10;
    }
    NumberFormats(c, text);
    const bool parcel = IsParcelLevel(c.GX_s);
    if (!parcel) {
        // Converts the drawing position back to a grid column to find the ground row under the
        // label; it must use the final x, after the shifts above.
        const int col = int(vb::RoundEven(double(a.iMax) / (a.GraphLeft + a.base) * x));
        if (col < 0 || size_t(col) >= c.LandRow.size()) vb::Raise(9);
        const double groundY = GridToDiagram(a, float(col), float(c.LandRow[size_t(col)])).y;
        if (y > groundY) return;  // below the ground: nothing drawn, nothing marked
    }
    long color = baseColor;
    FamilyWord(c, text, color);
    // Comes after the slot test, so a level line gets its name even where the test emptied the
    // text.
    if (c.OneLiner) text = LevelLineName(c.GX_s, c.Opt.PressureUnits_s);
    // -1 means that no label position is set yet. An emptied first label still sets it, while a
    // label below the ground returned earlier and leaves the second pass free. The second label
    // must be more than 400 units from the first, and its width keeps it inside the right edge.
    if (prevX == -1) {
        prevX = x;
        Prints(x, y, text, color);
    } else if (std::fabs(x - prevX) > 400) {
        const double width = PrintSizer(text).Width;
        Prints(std::min(x, double(a.GraphLeft + a.base) - width), y, text, color);
    }
    if (parcel || text.empty()) return;
    // Row 0 is the band under the data top, keyed by x; rows 1 and 2 are the left and right edges,
    // keyed by y. Labels inside the plot mark nothing.
    if (y < topY + 25)
        Mark(c.LabelSlots, 0, Key(x), 7);
    else if (side != Side::None)
        Mark(c.LabelSlots, sideRow, Key(y), 4);
}

void CircleMode(SectionContouring& c, double topY, long baseColor) {
    const SectionDrawArea& a = c.Area;
    int tries = 0;
    double x = 0, y = 0;
    std::string text;
    int key = 0, half = 0;
    while (true) {
        // Also ends the second try when jj is 0, so that a taken first place with no reserve
        // leaves the line without a label.
        if (c.ii == 0) return;
        const GridPoint p = Slot(c, c.ii);
        const DrawPoint at = GridToDiagram(a, p.c, p.r);
        x = at.x - 75.0;
        y = at.y - 50.0;
        text = IsolineNumberText(c.IsoLevel);
        if (y < topY + 25) {
            // The key is taken before x and y are moved into the frame, and the marking at the end
            // uses the same key. Circle labels have row 3 to themselves, keyed by x near the top
            // and by y elsewhere.
            key = Key(x);
            half = 7;
        } else {
            key = Key(y);
            half = 4;
        }
        if (AnyTaken(c.LabelSlots, 3, key, half)) text.clear();
        if (text.empty() && tries == 0) {
            tries = 1;
            // The reserve slot is tried once; if it is taken too, the text stays empty and nothing
            // is marked.
            c.ii = c.jj;
            continue;
        }
        break;
    }
    if (x < a.GraphLeft) x = a.GraphLeft + 15;
    if (x > a.GraphLeft + a.base - 150) x = a.GraphLeft + a.base - 200;
    if (y < topY + 25) y = topY + 5;
    NumberFormats(c, text);
    long color = baseColor;
    FamilyWord(c, text, color);
    Prints(x, y, text, color);
    if (!text.empty()) Mark(c.LabelSlots, 3, key, half);
}

}  // namespace

bool LabelSlotTable::Taken(int row, int slot) const {
    if (!InRange(row, slot)) vb::Raise(9);
    return taken_[size_t(row) * kSlots + size_t(slot)] != 0;
}

void LabelSlotTable::Take(int row, int slot) {
    if (!InRange(row, slot)) vb::Raise(9);
    taken_[size_t(row) * kSlots + size_t(slot)] = 1;
}

bool LabelSlotTable::AnyTaken() const {
    return std::any_of(taken_.begin(), taken_.end(), [](uint8_t v) { return v != 0; });
}

std::string CategoryLabels(std::string_view labelKind, std::string_view labelText) {
    for (const CategoryFamily& f : Families()) {
        if (f.kind != labelKind) continue;
        // The number is read from the text, so blanks around it do no harm, but it must equal a
        // code exactly: 300 finds its word, 350 keeps its digits.
        const double v = vb::Val(std::string(labelText));
        for (const CategoryWord& w : f.words)
            if (v == w.code) return std::string(w.text);
        break;
    }
    return std::string(labelText);
}

std::string_view CategoryLabelKind(std::string_view gx) {
    static const std::pair<std::string_view, std::string_view> kinds[] = {
        {"CLDS", "CloudLabels"}, {"CAT", "CATLabels"},     {"HiCAT", "HiCATLabels"}, {"WAVE", "WAVELabels"},
        {"LLWS", "LLWSLabels"},  {"ICE", "ICECBILabels"},  {"CBI", "ICECBILabels"},  {"TRAIL", "TrailLabels"},
        {"LIGHT", "BoltLabels"}, {"DUCT", "DuctLabels"},   {"FOG", "FogLabels"},     {"INV", "INVLabels"},
        {"FRNT", "FRNTLabels"}};
    for (const auto& [code, kind] : kinds)
        if (code == gx) return kind;
    return {};
}

std::string IsolineNumberText(float v) { return " " + vb::Str(v) + " "; }

std::string LevelLineName(std::string_view gx, std::string_view pressureUnits) {
    static constexpr std::string_view levels[] = {"100mb", "150mb", "200mb", "250mb", "300mb", "400mb",
                                                  "500mb", "600mb", "700mb", "850mb", "925mb", "1000mb"};
    for (std::string_view l : levels)
        if (l == gx) return " " + std::string(l.substr(0, l.size() - 2)) + " " + std::string(pressureUnits) + " ";
    if (gx == "Tropopause") return " Tropopause ";
    if (gx == "CCL") return " CCL ";
    if (gx == "LFC") return " LFC ";
    if (gx == "LCL") return " LCL ";
    if (gx == "MixHgt") return " Mixing-Height ";
    return {};
}

void Labler(SectionContouring& c) {
    SectionProc("Labler");
    const SectionLineOptions& o = c.Opt;
    if (!o.ColorFill || o.LabelSize_s == "none" || o.SectionPanels > 1) return;
    // A line spanning fewer than 25 slots is too short for a label, unless it is a level line.
    if (!(c.LineEnd - c.LineStart >= 25 || c.OneLiner)) return;
    const int w = o.LabelSize_s == "small" ? 4 : 5;
    const long color = o.BackColorNum == 0 ? 15 : -c.Intervals.ParamColor[size_t(c.ParamCode)];
    const double topY = vb::RoundEven(GridToDiagram(c.Area, 1, float(c.TopRow)).y);
    bool lineMode;
    // A slot in ii asks for circle mode, which only a level line overrides. Without one LineKind_s
    // decides, and a line of another kind gets no label, since CircleMode returns at ii = 0.
    if (c.ii > 0) {
        lineMode = c.OneLiner;
        if (lineMode) c.LineKind_s = "Line";
    } else {
        lineMode = c.LineKind_s == "Line";
    }
    if (!lineMode) {
        CircleMode(c, topY, color);
        return;
    }
    double prevX = -1;
    // Moves the labels of successive kboss values along the line: kboss 1 gives 0 slots, kboss 3
    // gives 12.
    const int skip = std::max(0, 6 * (c.kboss - 1));
    const int passes = c.OneLiner ? 1 : 2;
    for (int pass = 1; pass <= passes; ++pass) {
        // A failure inside a pass (a slot outside the list, the table or the ground) ends
        // only that pass.
        try {
            LinePass(c, pass, skip, w, topY, color, prevX);
        } catch (const vb::RuntimeError&) {
        }
    }
}

}  // namespace velt
