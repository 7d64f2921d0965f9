#pragma once
// CrossSection.CreateDataFileX: one segment of the open section written from the section in
// memory (SectionDataset.h), in the layout of the dataset file, categories turned back into
// their words. The section window's "Save to New File" writes a whole dataset with it.

#include "core/ItemFile.h"

namespace velt {

// Segment of sounding i (1..iSetX) at the end of `out`.
void CrossSection_CreateDataFileX(long i, vb::ItemWriter& out);

}  // namespace velt
