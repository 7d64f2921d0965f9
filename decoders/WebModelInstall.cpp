#include "decoders/WebModelDecoders.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

void InstallWebModelDecoders() {
    RegisterReader("FCST", LoadFCST);
    RegisterReader("NOAAREADY", LoadNOAAREADY);
    RegisterReader("TwisterData", LoadTwisterData);
    RegisterReader("Meteociel", LoadMeteociel);
    RegisterReader("Wxcaster", LoadWxcaster);
    RegisterReader("NCAR/4DWX Virtual Sounding", LoadNCAR4DWX);
    // The key of the chosen row is its list line, for a first choice and for another one.
    RegisterReader("ECMWF Winds", [] {
        const long n = Index.SoundingNum;
        if (n >= 1 && n <= Index.NumVelts && Index.SoundingList.allocated() && n <= Index.SoundingList.ubound())
            Load.c_s = Index.SoundingList(n);
        LoadECMWFwind();
    });
    RegisterReader("Tephis", LoadTephis);
}

}  // namespace velt
