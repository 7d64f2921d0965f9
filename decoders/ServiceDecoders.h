#pragma once
// The decoders of the sounding listings that data services hand out: the University of Wyoming
// text listing (and its page saved from a browser), the Iowa State University CSV archive, the
// NCDC upper-air standard records, the WSI upper-air text product and the composite profile
// text. Each fills the current sounding with the sounding the load chose (Index.SoundingNum of
// the listed file, or the whole file when it holds one) under the decoder contract. They treat
// the file as outside input: a column beyond the end of a line reads as blank, and a fault that
// a decoder leaves to its caller travels as a vb::RuntimeError to the load driver's trap.

namespace velt {

// One sounding of a University of Wyoming listing: the title into VELTINFO, the data lines in
// columns measured from the pressure's decimal point on the first data line, the station block
// after the data, wind heights above the first wind level (its height is ElevM), the duplicate
// report CSVerrors.txt and the removal of duplicate levels, the date-time group from the
// title's "Z ". Writes retrieve.dat in the user folder.
void LoadUWYO();

// Registers the decoders above with the load road under their format words.
void InstallServiceDecoders();

}  // namespace velt
