#pragma once
// The section window's colour scales come from the gradient library: the analysis driver's
// and the compare panels' gradient loads are wired to it here.

namespace velt {

void InstallGradientLinks();

}  // namespace velt
