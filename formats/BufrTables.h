#pragma once
// The BUFR tables of the program folder: table B (elements), table D (sequences) and the
// common code table C-1 (originating centres), read with comma-separated field input (two
// heading lines, then one record per line). Lookups compare the first six characters of the
// descriptor column and keep the row order: table D is searched from its last row (rows a
// table update appended win), table B by GetTableB from its first.

#include <optional>
#include <string>

namespace velt::bufr {

// Tables.TableB_s rows 1..NumTableB from BUFR_B.tbl of DriveP: two heading fields, then
// records of five fields. Error 53 when the file is missing, 62 when it holds fewer records.
void LoadTableB();
// Tables.TableD_s rows 1..NumTableD from BUFR_D.tbl, records of three fields.
void LoadTableD();

// The first row of table B whose descriptor is `d` (from row 1), 0 when none.
long TableBRowOf(const std::string& d);
// The last row of table D whose descriptor is `d`, 0 when none.
long TableDRowOf(const std::string& d);
// Forget the lookups after a row was added or changed.
void TablesChanged();

// Member i (from 1) of a table D member list.
std::string TableDMember(const std::string& list, long i);

// The name of centre `n` in BUFR_C_1.tbl of DriveP: the first (number, name) pair read from the
// top whose number is n; the heading lines form a pair that matches no number.
std::optional<std::string> CentreName(long n);

}  // namespace velt::bufr
