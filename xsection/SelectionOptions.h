#pragma once
// InputCrossData "Data Selection Options": the rule by which the sounding selector picks
// soundings of a multi-sounding file, either every N-th sounding from a start, or a range. The
// window's model: its option buttons, its four boxes and the focus; OK checks the boxes and
// answers the rule's word in A_s with the two numbers ri1 and ri2.

#include <cstdint>
#include <string>

namespace velt {

// The selection rule the window answered (the shared A$, ri1, ri2): "every" with ri1 the
// start and ri2 the step, "range" with ri1 the first and ri2 the last; A_s empty when nothing
// was chosen.
struct SelectionAnswer {
    std::string A_s;
    int16_t ri1 = 0, ri2 = 0;
};
inline SelectionAnswer SelectionRule;

class InputCrossData {
public:
    // Loading: the rule "every", the caption with the number of soundings, the boxes 1, 1, 1
    // and NumVelts.
    void Form_Load();
    void SSOption1_Click();  // every
    void SSOption2_Click();  // range
    // A box (1 Text1 .. 4 Text4) losing the focus to a control that validates: false, with the
    // message, when its text is not a whole number (the focus then stays in it).
    bool Validate(int box);
    // OK: true when the window closes with the rule; false with the range message and the
    // focus on the box that failed.
    bool Command1_Click();
    // Cancel, and the close box.
    void Command2_Click();

    std::string Caption;
    bool Every = true;  // SSOption1 on; SSOption2 otherwise
    bool EveryEnabled = true, RangeEnabled = false;  // the two frames with their labels and boxes
    std::string Text1, Text2, Text3, Text4;
    int Focus = 1;      // the box with the focus
    bool Closed = false;
};

}  // namespace velt
