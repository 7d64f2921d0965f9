#include "app/ui/NetCdfWindowLinks.h"

#include "formats/NetCdfState.h"
#include "platform/Forms.h"

namespace velt {

void InstallNetCdfWindowLinks() {
    // The grid map, while it is open, is painted again before each variable is read.
    NetCdfWindows.RepaintMap = [] {
        if (platform::Form* map = platform::Forms::Find("WorldMap")) map->repaint();
    };
}

}  // namespace velt
