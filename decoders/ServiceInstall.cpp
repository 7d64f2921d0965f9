#include "decoders/ServiceDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallServiceDecoders() {
    RegisterReader("University of Wyoming", LoadUWYO);
    RegisterReader("Iowa State University", LoadIOWA);
    RegisterReader("NCDC UA Standard", LoadNCDCstandard);
    RegisterReader("WSI", LoadWSI);
    RegisterReader("Composite", LoadWDT);
}

}  // namespace velt
