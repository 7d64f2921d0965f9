#pragma once
// The item lists of every settings file, in file order. Each list is built anew on every call
// and binds the current globals, so it is valid until an array it binds is re-dimensioned.
// The readers and writers use them; tests use them to change every field of a file at once.

#include <cstdint>

#include "core/settings/SettingsFile.h"

namespace velt::settings {

// .PGM: records 3-27 (`readResolution` false skips the stored screen width), the alert rules
// come between, records 29-32.
Items ProgramItemsHead(bool readResolution);
Items ProgramItemsTail();
Items MergePreferencesItems();  // Corvel.PGM
Items SnrItems();               // .SNX
Items SevereHeaderItems(bool shortHeader);  // .TBL line 3
Items SevereRowItems(long i);               // .TBL parameter i
Items SevereColorItems();                   // .TBL lines 56-60
Items FogBinItems(int16_t table);        // .FBL lines 3-92
Items FogPredictorItems(int16_t table);  // .FBL lines 94-115 (after the predictor count)
Items HazardItems();                     // .HAZ
Items FogLayerItems();                   // .FOG
Items ConfigItemsHead();         // .CFG lines 3-24
Items ConfigItemsCustomLines();  // .CFG lines 25-60
Items ConfigItemsTail();         // .CFG lines 61-66
Items SystemItemsOld();  // .SYS lines 3-68
Items SystemItemsNew();  // .SYS lines 69-101
Items PathFileItems();   // VELT.SYS records 3 onwards
Items HodoItems();       // .HOD
Items Hodo3DItems();     // .H3D
Items ThermoHeaderItems(int16_t& n, bool olderLayout);  // .THM record 3
Items ThermoItemRecord(long i);                         // .THM item i
Items VarItems();                                       // .VAR
Items RawEditorItems();  // .RAW
Items MaxTempItems();    // .MTO

}  // namespace velt::settings
