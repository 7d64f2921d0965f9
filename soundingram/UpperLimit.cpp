#include "soundingram/UpperLimit.h"

#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"

namespace velt {

void MBautoSelection() {
    float& limit = Cfg.MBLimit;
    const float p = limit;
    if (p < 5) {
        limit = 1;
    } else if (p < 10) {
        limit = 5;
    } else if (p > 800) {
        // The step is taken from the pressure rounded to whole millibars (halves to even), so a
        // pressure just below a step (859.7) stays as it is.
        const long k = vb::CLng(p) / 10;
        if (p > 10.0f * k) limit = 10.0f * k;
    } else {
        const long k = vb::CLng(p) / 50;
        if (p > 50.0f * k) limit = 50.0f * k;
        if (limit < 50) limit = 10;
    }
}

}  // namespace velt
