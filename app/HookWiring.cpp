#include "app/HookWiring.h"

namespace velt {

void InstallHooks() {}

}  // namespace velt
