#pragma once
// ReadDataSetX: the dataset DriveX + DataSet_s read back into the create dialog, which then
// edits it as the " Cross-Section Editor": the header into the dialog's words, one work file
// per sounding rebuilt from its segment, the list rows, the hours, and the hour column shown
// or hidden. A dataset it cannot take leaves ErrorMSG "error" after its one message.

namespace velt {

void ReadDataSetX();

}  // namespace velt
