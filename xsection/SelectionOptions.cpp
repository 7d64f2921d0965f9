/*
 * Runs the dialog that picks soundings by one of two rules, "every" (boxes 1 and 2) or "range"
 * (boxes 3 and 4). The option buttons write the chosen rule to the shared Section.SelectMode at
 * once, while the numbers reach SelectionRule only through Command1_Click. Closed turns true on
 * acceptance or cancel; a refusal leaves it false and puts Focus on a failing box.
 */
#include "xsection/SelectionOptions.h"

#include "core/DiagnosticLog.h"
#include "core/InputChecks.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/SoundingIndex.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr double kLargestValue = 32767;

}  // namespace

void InputCrossData::Form_Load() {
    WHATFORM("InputCrossData");
    LogCheck("InputCrossData:Load:100");
    SSOption1_Click();
    Caption = "Data Selection Options.    Available soundings =" + vb::Str(static_cast<long>(Index.NumVelts));
    SelectionRule = {};
    Text1 = Text2 = Text3 = "1";
    Text4 = std::to_string(Index.NumVelts);
    Focus = 1;
    Closed = false;
}

void InputCrossData::SSOption1_Click() {
    Every = true;
    Section.SelectMode = "every";
    EveryEnabled = true;
    RangeEnabled = false;
}

void InputCrossData::SSOption2_Click() {
    Every = false;
    Section.SelectMode = "range";
    EveryEnabled = false;
    RangeEnabled = true;
}

bool InputCrossData::Validate(int box) {
    const std::string* texts[] = {nullptr, &Text1, &Text2, &Text3, &Text4};
    // The null first slot lets box numbers serve as indexes; a number outside 1 to 4 passes
    // unchecked.
    if (box < 1 || box > 4) return true;
    if (IntegerCheck(*texts[box]).test == 0) return true;
    platform::CurrentPrompts().MsgBox("Only integer values are allowed.", st::Information, "Data input error.");
    Focus = box;
    return false;
}

bool InputCrossData::Command1_Click() {
    const long n = Index.NumVelts;
    int e = 0;
    SelectionAnswer& r = SelectionRule;
    const std::string* boxes[] = {nullptr, &Text1, &Text2, &Text3, &Text4};
    auto value = [&](int box) { return vb::Val(*boxes[box]); };
    const int first = Every ? 1 : 3;
    if (Every) {
        if (value(1) >= n) e = 1;
        if (value(2) == n) e = 2;
    } else {
        if (value(3) >= n) e = 3;
        if (value(4) == 1) e = 4;
        // With 20 soundings, 8 in box 3 and 5 in box 4 give e = 4.
        if (value(4) <= value(3)) e = 4;
    }
    // Each box of the rule must hold a number from 1 to 32,767; only a box that does gives its
    // number (a larger one has no room in a sounding number).
    r.ri1 = r.ri2 = 0;
    // Failures here overwrite e from the checks above, and if both boxes fail the second gets the
    // focus.
    for (int box = first; box <= first + 1; ++box) {
        const double v = value(box);
        if (vb::Trim(*boxes[box]).empty() || v < 1 || v > kLargestValue) {
            e = box;
            continue;
        }
        (box == first ? r.ri1 : r.ri2) = static_cast<int16_t>(vb::CInt(v));
    }
    if (e == 0) {
        // A_s is filled only on acceptance, though ri1 or ri2 may already be set after a refusal.
        r.A_s = Section.SelectMode;
        LogCheck("InputCrossData:OK:999  A$ = " + r.A_s);
        Closed = true;
        return true;
    }
    platform::CurrentPrompts().MsgBox("The allowed range is from 1 to" + vb::Str(n) + ".", st::Information,
                                      "Data entry error");
    Focus = e;
    return false;
}

void InputCrossData::Command2_Click() {
    // Cancel empties the answer but leaves Section.SelectMode at the last option clicked.
    SelectionRule = {};
    Closed = true;
}

}  // namespace velt
