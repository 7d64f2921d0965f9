#include "app/ui/NetCdfWindowLinks.h"

#include "formats/NetCdfState.h"
#include "platform/Events.h"

namespace velt {

void InstallNetCdfWindowLinks() { NetCdfWindows.Pause = [](int ms) { platform::Wait(ms); }; }

}  // namespace velt
