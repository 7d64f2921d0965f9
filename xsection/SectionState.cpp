/*
 * Turns the section's capacity into array sizes, taking the 3000 limit only when no capacity is
 * set yet; HourX is not sized here.
 */
#include "xsection/SectionState.h"

#include "core/ProgramState.h"

namespace velt {

void SetMaxData() { Section.SectionLimit = kSectionLimit; }

void SizeCoordArrays() {
    if (Section.SectionLimit == 0) SetMaxData();
    Section.MaxSoundings = Section.SectionLimit;
    const long n = Section.MaxSoundings;
    Section.LatX.redim(n);
    Section.LonX.redim(n);
    Section.LatHemX.redim(n);
    Section.LonHemX.redim(n);
}

bool MsgIs(std::string_view word) { return Words.MSG == word; }

}  // namespace velt
