#pragma once
// Facts about the screens the program draws on. The window program installs the provider
// that asks the windowing system; without one (tests, and logic run on its own) there is no
// screen: no monitors, and the 1024 x 768 layout screen.

namespace velt {

struct ScreenFacts {
    int widthPixels = 1024;   // the primary screen
    int heightPixels = 768;
    double twipsPerPixelX = 15;  // 1440 twips to the inch, 96 pixels to the inch
    double twipsPerPixelY = 15;
    int monitors = 0;
};

class ScreenProvider {
public:
    virtual ~ScreenProvider() = default;
    virtual ScreenFacts Facts() const = 0;
};

// The provider now in use; nullptr goes back to none. Returns the previous one.
ScreenProvider* SetScreenProvider(ScreenProvider* p);
// What the installed provider reports (the defaults above without one).
ScreenFacts CurrentScreen();

// The number of display monitors.
long MonitorCount();

}  // namespace velt
