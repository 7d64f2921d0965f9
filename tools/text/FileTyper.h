#pragma once
// The long description of a data-type word, as the file properties, the source text editor's
// status line and the raw data editor show it, and the values of the file properties window.

#include <string>
#include <utility>
#include <vector>

namespace velt {

// "UWYO" -> "UWYO - University of Wyoming", "CODED" -> "CODED - Standard WMO" (a drop sonde
// "Aircraft Dropsonde", an Ogimet page "Ogimet"), "FSL" -> "FSL (new)"...; other words unchanged.
std::string FileTyper(const std::string& word);

// The eleven captions and values of the file properties window for the current sounding, in
// the window's order.
std::vector<std::pair<std::string, std::string>> FileInfoValues();

}  // namespace velt
