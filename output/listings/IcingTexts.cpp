#include "output/listings/IcingTexts.h"

namespace velt {

IcingTexts Ice(long /*n*/) { return {}; }

IcingTexts IceVELT(long /*n*/) { return {}; }

}  // namespace velt
