#include "decoders/ModelDecoders.h"
#include "decoders/RucDecoders.h"
#include "decoders/SharpDecoders.h"
#include "decoders/WebModelDecoders.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"

namespace velt {

void InstallModelDecoders() {
    // Both BUFKIT kinds share the one reader; the layout is the one the recognition found in
    // the file's parameter line.
    RegisterReader("BUFKIT", [] { LoadBUFKIT(Load.BufkitNoCloudFrac); });
    RegisterReader("BUFKIT SREF", [] { LoadBUFKIT(Load.BufkitNoCloudFrac); });
    // The SHARP family: one sounding a file, reached through the cascade's decoder names.
    InstallSharpDecoders();
    // The RUC and MAPS grid points and the pressure-altitude table.
    InstallRucDecoders();
    InstallWebModelDecoders();
}

}  // namespace velt
