#pragma once
// The decoders of the sounding listings that data services hand out: the University of Wyoming
// text listing (and its page saved from a browser), the Iowa State University CSV archive, the
// NCDC upper-air standard records, the WSI upper-air text product, the WXBRIEF briefing text
// and the composite profile text. Each fills the current sounding with the sounding the load
// chose (Index.SoundingNum of the listed file, or the whole file when it holds one) under the
// decoder contract. They treat the file as outside input: a column beyond the end of a line
// reads as blank, and a fault that a decoder leaves to its caller travels as a
// vb::RuntimeError to the load driver's trap.

namespace velt {

// One sounding of a University of Wyoming listing: the title into VELTINFO, the data lines in
// columns measured from the pressure's decimal point on the first data line, the station block
// after the data, wind heights above the first wind level (its height is ElevM), the duplicate
// report CSVerrors.txt and the removal of duplicate levels, the date-time group from the
// title's "Z ". Writes retrieve.dat and the quick-reload copy UWYOtemp.dat in the user folder.
void LoadUWYO();
// The sounding LoadUWYO decoded last, back from UWYOtemp.dat without decoding the file again.
void QuikLoadUWYO();

// One sounding of an Iowa State University CSV archive: the lines that share the chosen
// sounding's 24-character key (identifier and time), temperature and wind levels in the reverse
// of the file order, wind heights above the last wind line, the station by its identifier in
// VELT.STN. Numbers are read strictly: "M" where a level needs a number, a line short of its
// fields or more than 1,000 levels of a kind raise a run-time error for the load driver.
// Writes retrieve.dat.
void LoadIOWA();

// One sounding of the NCDC upper-air standard text: from the file's third line on (after the
// chosen sounding's header pair in a listed file) one level per record up to a line holding
// "WMO"; the station from its number in VELT.STN (else the record's first 45 characters), the
// position and elevation of the first record, speeds in m/s turned into knots, heights above
// the station, duplicate levels removed, the date-time from the information line. More than
// 500 levels of a kind raise a run-time error for the load driver. Writes retrieve.dat.
void LoadNCDCstandard();

// One sounding of the WSI upper-air text product: the station by the identifier of its header
// (a listed identifier that ends with it), the data lines between the dashed line and "LEVEL",
// at most 100 temperature and 100 height levels, the winds of temperature lines kept by
// pressure. A product without data for the station warns (in the unattended runs the text is
// kept for the run's log instead) and answers "NODATA" in the load's C$.
void LoadWSI();

// One sounding of a composite profile text: its block (the whole file, or from the chosen
// header to the next header holding "VELTS") copied to retrieve.dat; pressure, temperature and
// dew point (kelvin) rounded to tenths, liquid water and vapour density, winds unless -999,
// heights above the first level (ElevM). A line that cannot be read ends the decoding quietly
// with the levels read so far.
void LoadWDT();

// One sounding of a WXBRIEF briefing text (the chosen header's, or the file's only one): the
// first table after a line beginning "==== ", at most 20 lines: the left block (pressure,
// temperature valid with its decimal point and without "?", dew-point depression, a blank one
// no dew point, the level's wind by pressure, " 00", "  0" and "000" being north), the right
// block (pressure, temperature, depression), the winds by height on whole thousands of feet;
// the station from the header's WMO number in VELT.STN with the header's time (else the
// header's first 16 characters) as VELTINFO. For a file of several soundings the block is
// copied to retrieve.dat. A header the file does not hold raises the read error (62).
void WXBrief();

// Registers the decoders above with the load road under their format words, and the copier
// of the text blocks (RetrieverX) with the listing.
void InstallServiceDecoders();

}  // namespace velt
