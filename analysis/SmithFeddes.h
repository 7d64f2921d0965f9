#pragma once
// The Smith-Feddes icing method (Pgm.IceType 0) and the cloud text of every merged level, which
// every analysis makes whatever the method.

namespace velt {

// The liquid-water curves of the method in the program folder: a title item, then eight rows of
// a name and the four coefficients c1..c4 of LWC(T) = c1 + c2 T + c3 T^2 + c4 T^3 (g/m3, T in
// deg C), in the order ST, SC, CU, NS, AC, AS, CB, CI.
inline constexpr const char* kIcingCurvesFile = "VELT.ICE";

// Runs the precipitation decision (Snd.PrecipResult) and fills Analysis.BOLTcat_s: the form, "-"
// and the cover of the first cloud layer that holds each merged level with a pressure (base and
// top included), empty elsewhere. SmithFeddesWork(i, 0) keeps that layer's number and (i, 1) the
// level's place in it, 0 at the base and 1 at the top; a layer as thin as a line puts its levels
// at its base. With Pgm.IceType 0 it also re-makes Analysis.IceLvl: for each cloudy level the
// curve of its form at its temperature (held within -26 and 16 deg C; the sounding's own liquid
// water where it has a column), scaled by the place in the cloud, the cover (FEW a quarter to
// OVC whole; any other cover 0) and the temperature (0 above 0 and below -40 deg C), negative
// (clear icing) where the saturated equivalent potential temperature does not rise from the
// level below. The curves are read from the program folder at every such run; a missing or
// unreadable file raises its file error for the analysis run's trap. A file whose coefficients
// are all 0 gives no icing; when a cloudy level needs a curve (no liquid-water column), the run
// says so: a box once in an interactive session, Words.StoredError and ErrorFlag unattended.
void SmithFeddesCalc();

}  // namespace velt
