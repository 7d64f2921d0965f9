#pragma once
// The cloud layers of the loaded sounding. In "AUTO" cloud mode CloudFind derives them from the
// dew-point spread of each pressure level (or, with Pgm.CFRLmode on, from the cloud fraction the
// source supplied): a cover per level, a form ("CU" where the air cools by more than 1.8 deg C
// per 1000 ft to the next level with a dew point, "ST" otherwise), layers of like levels from
// level 2 up, each level widened by 1 ft each way, gaps without a level between them closed at
// the midpoint, and the forms refined by depth and height (NS, CB, AS, AC, CI). It writes the
// layer list of the sounding (Snd.CloudCount, CloudType, CloudAmount, CloudBase, CloudTop: feet
// above ground), the ceiling Analysis.Ceiling, the derived cover of each level in
// Snd.CLOUDFRAC (unless the source supplied it) and the largest cover Analysis.CloudCoverMax.
// In "MANUAL" mode CloudFinding only derives the cover of each level from the entered layers.
// Neither traps errors: a failure reaches the analysis run's trap.

namespace velt {

// The automatic layers; with the cloud and precipitation scheme on (Pgm.VICAPSmode -1) only the
// largest cover of the layers the scheme left.
void CloudFind();

// The cover (percent) of each pressure level from the entered layers; a later layer overrides
// an earlier one.
void CloudFinding();

}  // namespace velt
