#pragma once
// The one entry by which the rest of the program brings a sounding into memory. The caller
// states its intent in Words.LoadType_s and the name globals; VeltLoad runs the load
// (LoadData), finishes a sounding of coded messages, and leaves the outcome for the caller:
// DataFileName is empty when no sounding was loaded (the caller's own names, information line
// and format class are then back in place), DataForm_s names the format, OtherMSG is
// "MultiSelect" when only a listing was wanted. The analysis is never run here.

#include <functional>

namespace velt {

// The services of the coded-message decoding that finish a coded sounding, installed by it.
// GetWMO answers whether it found a station number (the station itself is then looked up in
// the station list). Locator and LocatorEdit serve the listing of a coded bulletin: they match
// its segments with their stations and consolidate the parts of each report into the
// soundings offered (NumVelts, SoundingList); the listing keeps its normalised segment lines
// while they are not installed.
struct CodedMessageServices {
    std::function<void()> KnotsCheck, ShipData, MobilData, DropSondeData, CheckBlanks, CheckBlanksX, MergeCode,
        Retriever;
    std::function<bool()> GetWMO;
    std::function<void()> Locator, LocatorEdit;
    // The copy of a chosen sounding's text block to retrieve.dat and of its listing line to
    // Header.Dat, for the formats whose listing copies the block before the reader runs
    // ("Weather Network", "WSI"); installed with the readers of those formats.
    std::function<void()> RetrieverX;
    bool installed() const {
        return KnotsCheck && ShipData && MobilData && DropSondeData && CheckBlanks && CheckBlanksX && MergeCode &&
               Retriever && GetWMO;
    }
};
inline CodedMessageServices CodedHooks;

void VeltLoad();

}  // namespace velt
