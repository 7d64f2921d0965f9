/*
 * Pairs six format words with their load functions as plain function references; no file is read
 * here.
 */
#include "decoders/NationalDecoders.h"
#include "sounding/FormatRecognition.h"

namespace velt {

void InstallNationalDecoders() {
    RegisterReader("KMA", LoadKMA);
    RegisterReader("PAOS", LoadPAOS);
    RegisterReader("MeteoSwiss", LoadMeteoSwiss);
    RegisterReader("Canadian", LoadCanadian);
    RegisterReader("BOM", LoadBOM);
    // Needs its own word: these rows are cut by BOM2ColumnMap, not read as key=value text.
    RegisterReader("BOM-II", LoadBOMII);
}

}  // namespace velt
