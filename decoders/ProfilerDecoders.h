#pragma once
// The decoders of wind-profiler and sodar files whose profiles the listing keeps in the line
// buffer: each reads the profile Index.SoundingNum into the wind levels of the current sounding.

namespace velt {

// A Mitsubishi wind-profiler profile.
void LoadMitsubishi();
// One observation time of a Remtech sodar file.
void LoadRemTech();
// One observation time of a Scintec sodar file.
void LoadScintec();

// Registers the decoders above under their decoder names and their format words.
void InstallProfilerDecoders();

}  // namespace velt
