#pragma once
// The unpacking of BUFR section 4: the walk of the working descriptor list. Elements (F = 0)
// are read and converted with table B and go to the sounding assembly (or, in a table-update
// message, to the table entries), replications (F = 1) repeat the descriptors that follow,
// operators (F = 2) change how later elements are read, sequences (F = 3) are expanded from
// table D when they are met and walked in turn. A sequence or a replicated group is walked by a
// nested call; the caller's list is copied before and put back after it. A replication whose
// group lies beyond the range of its call is handed up (MSG "replicate", Bufr.test1 the group
// size, Bufr.ReplCount the count) to the caller, which repeats its own following descriptors.
//
// Compressed messages of the sequences 309064, 309065 and 309066 are read element by element
// for all subsets, filling the all-level arrays directly.

#include <string>

namespace velt::bufr {

// Walks entries first..last of Bufr.DecodeSec3Sets_s `passes` times. Bufr.BUFRerror_s is
// "error" when a step was refused.
void DecodeSec4Data(long first, long last, long passes);

// Refuses a data category that no table update of the file defined.
void CheckTableA(const std::string& code);

}  // namespace velt::bufr
