#pragma once
// The BUFR reader: turns a file of FM-94 BUFR messages that hold upper-air soundings into
// VELT/CSV text in DecodedBINARYfile.txt of the user folder, which the load then reads as a
// multi-sounding VELT/CSV file. Per message: sections 0 and 1 (edition, data category, centre),
// the optional section 2, section 3 (subsets, compression, descriptors, checked against table B
// and listed in BUFRdecodeFull.txt), then section 4 through the unpacker.
//
// Accepted data categories: 2 and 3 (vertical soundings), 11 (table updates), 13 with
// sub-category 255 in edition 4, and those a table update of the same file defined. Messages
// of edition 4 or higher have the section-1 layout of edition 4, all others that of edition 3.
//
// Every read treats the file as outside input: a read past the message is the run-time error
// 62, nesting deeper than 100 the error 28, more than 20,000 messages the error 9; the load's
// error trap reports them.

#include <string>

namespace velt::bufr {

// Decodes Paths.DriveFileName. MSG "good" when the run succeeded and its last message is not
// compressed, "error" when it failed or wrote no sounding; otherwise (a compressed file that
// wrote its soundings itself) MSG is left as it was.
void DecodeBUFR();

// The per-file reset of a decoding run (also what a test starts from): the assembly and the
// operator changes cleared, the all-level arrays down to one level, the work file of the
// last run deleted.
void StartDecoding();

// The message positions of Bufr.BufrFile_s into Bufr.MessageStart and NumMessages; the table
// updates of the user folder deleted.
void FindMessages();
// Limits the reads to message m (from the length in its section 0) and puts FilePos on its tag.
void StartMessage(long m);
void ReadSection1();
void ReadSection2();
void ReadSection3();
// The descriptor in the two octets after `q`; FilePos moves on by 2.
std::string ReadDescriptor(long q);
// Appends the members of sequence `d` (its last row in table D) to Bufr.ExpandedSets_s.
void ExpandTableD(const std::string& d);
// Checks the expanded list against table B and writes BUFRdecodeFull.txt.
void CheckTableB();
void ReadSection4();

// Registers DecodeBUFR as the load's reader of the data type "BUFR".
void InstallBufrReader();

}  // namespace velt::bufr
