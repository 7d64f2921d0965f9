#include "decoders/ModelDecoders.h"
#include "decoders/WebModelDecoders.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"

namespace velt {

void InstallModelDecoders() {
    // Both BUFKIT kinds share the one reader; the layout is the one the recognition found in
    // the file's parameter line.
    RegisterReader("BUFKIT", [] { LoadBUFKIT(Load.BufkitNoCloudFrac); });
    InstallWebModelDecoders();
}

}  // namespace velt
