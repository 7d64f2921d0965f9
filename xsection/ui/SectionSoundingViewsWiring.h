#pragma once
// The section window's views of one sounding and its Real-Time menu on the window's widgets:
// the main sounding window, the composite map and the listings window by name, the countdown
// timer Timer3 and its label Label2 of a live section, the window's size, surface and focus.

namespace velt {

class CrossSectionForm;

void InstallSectionSoundingViewsWiring(CrossSectionForm& form);
void RemoveSectionSoundingViewsWiring();

}  // namespace velt
