/*
 * Makes the service decoders reachable by format word, so it has to run before a sounding in one
 * of these formats is loaded.
 */
#include "decoders/ServiceDecoders.h"
#include "decoders/TextBlockCopy.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"

namespace velt {

void InstallServiceDecoders() {
    RegisterReader("University of Wyoming", LoadUWYO);
    RegisterReader("Iowa State University", LoadIOWA);
    RegisterReader("NCDC UA Standard", LoadNCDCstandard);
    RegisterReader("WSI", LoadWSI);
    RegisterReader("WXBRIEF", WXBrief);
    RegisterReader("Composite", LoadWDT);
    CodedHooks.RetrieverX = [] { RetrieverX(); };
}

}  // namespace velt
