#pragma once
// The screens as the windowing system reports them, for the start-up's screen measure and
// the monitor count.

#include "core/Monitors.h"

namespace velt {

class QtScreens : public ScreenProvider {
public:
    ScreenFacts Facts() const override;
};

}  // namespace velt
