#pragma once
// The section window's cursor steps on its widgets: Timer1 (530 ms), which blinks the
// interpolation line, the progress bar of the "Interpolate New Sounding" build, the Compare
// menu opened from code, and the cursor-line drawing steps installed as the input's hooks.

namespace velt {

class CrossSectionForm;

void InstallCursorWiring(CrossSectionForm& form);
void RemoveCursorWiring();

}  // namespace velt
