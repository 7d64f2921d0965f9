#pragma once
// The section window's colour scales come from the gradient library: the analysis driver's
// and the compare panels' gradient loads are wired to it here, with the gradient editor
// window and the section menu's command that opens it.

namespace velt {

void InstallGradientLinks();

}  // namespace velt
