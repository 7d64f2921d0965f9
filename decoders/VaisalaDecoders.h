#pragma once
// The decoders of Vaisala sounding-system files that the Vaisala recogniser (VaisalaFinder,
// decoders/DecoderFind.h) reaches by their format words. Each reads DriveFileName itself into the
// current sounding and sets no error trap: a field that is no number ends it with the run-time
// error, which the load driver reports naming the decoder (WhatSub) and the file.

namespace velt {

// The MW41 text exports, one ascent each: "Vaisala RS41SG" is the tab-separated export (deg C,
// relative humidity), "Vaisala MW" the fixed-column export whose columns stand under the words of
// its "Elapsed time" header line (kelvin, or deg C where the units line says so). Both keep a
// level only while pressure falls and height rises; an empty file is told ("Data file error").
void LoadVaisalaRS41SG();
void LoadVaisalaMW();

// The MW41 XML export of an RS41 flight ("Vaisala RS41"): one row per line holding "Pres", its
// values found by attribute key; the time of day per level (86,400 s added past midnight),
// levels kept while pressure falls and height rises; an empty file is told ("Data file error").
void LoadVaisalaRS41();

// The readers above, registered with the load road under their format words.
void InstallVaisalaDecoders();

}  // namespace velt
