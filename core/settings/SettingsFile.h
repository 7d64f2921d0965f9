#pragma once
// The layout every settings file shares: line 1 the marker text, line 2 the version code of
// the program that wrote it, then the topic's records in a fixed order. A file is described
// once as an ordered list of items, each bound to the field it fills and carrying that
// field's default; the same list reads the file, writes it and installs the defaults, so a
// reader and its writer cannot drift apart.
//
// In the file: texts in double quotes, numbers with "." whatever the locale (7 significant
// digits for single precision), logical options as #TRUE#/#FALSE#, whole-number flags as -1/0.
// A reader takes the items as a stream, without regard to line ends.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ItemFile.h"
#include "core/VbArray.h"

namespace velt::settings {

inline constexpr std::string_view kMarker = "This is a VELT system file -- Do Not Alter.";

// How an item is held in memory and written to the file.
enum class Kind : uint8_t {
    Integer,   // 16-bit whole number
    Long,      // 32-bit whole number
    Single,    // 32-bit real
    Double,    // 64-bit real (also a number held as a variant)
    Logical,   // -1/0 in memory, #TRUE#/#FALSE# in the file
    Flag,      // -1/0 in memory and in the file
    Text,      // quoted text
    Path,      // quoted text naming a file or folder; "\" of old Windows files becomes "/"
    // Layout items bound to no field: written as shown, skipped by the reader.
    Zero,       // 0
    EmptyText,  // ""
    False,      // #FALSE#
    True,       // #TRUE#
    Empty,      // nothing between two commas
    LineEnd,    // ends the record
    ReadEnd,    // the reader stops here; what follows is written only
};

using Slot = std::variant<std::monostate, int16_t*, int32_t*, float*, double*, std::string*>;
using Value = std::variant<std::monostate, int16_t, int32_t, float, double, std::string>;

struct Item {
    Kind kind;
    Slot slot;  // the field; empty for layout items
    Value def;  // its default; empty when the field keeps its value on a reset to defaults
};
using Items = std::vector<Item>;

// ---- Building item lists ----------------------------------------------------------------
// Each builder binds a field and takes its default; `Keep` leaves a field out of the reset.
// A kind that does not fit the field's type is a programming error (std::logic_error).
Item Bind(Kind k, int16_t& f, Value def);
Item Bind(Kind k, int32_t& f, Value def);
Item Bind(Kind k, float& f, Value def);
Item Bind(Kind k, double& f, Value def);
Item Bind(Kind k, std::string& f, Value def);
inline constexpr std::monostate Keep{};

// A field bound with the default it has in a default-constructed settings struct:
//   From<ProgramPreferences> f{Pgm};  f(Kind::Integer, &ProgramPreferences::Hemisphere)
template <class S>
struct From {
    S& live;
    const S& defaults() const {
        static const S d{};
        return d;
    }
    template <class T>
    Item operator()(Kind k, T S::*m) const {
        return Bind(k, live.*m, Value(defaults().*m));
    }
    // Element i of an array member, with element i of the default struct's array.
    template <class T>
    Item operator()(Kind k, vb::Array<T> S::*m, long i) const {
        return Bind(k, (live.*m)(i), Value((defaults().*m)(i)));
    }
    // A field whose value survives a reset to defaults.
    template <class T>
    Item keep(Kind k, T S::*m) const {
        return Bind(k, live.*m, Keep);
    }
};

// Layout items.
Item Lay(Kind k);
inline Item NL() { return Lay(Kind::LineEnd); }
// n layout items of one kind.
void Repeat(Items& out, Kind k, int n);

// ---- Using item lists -------------------------------------------------------------------
// Reads the items in order, stopping at ReadEnd; raises the item reader's errors (13, 62, 6).
void ReadItems(vb::ItemReader& r, const Items& items);
void WriteItems(vb::ItemWriter& w, const Items& items);
// Every bound field with a default takes it.
void SetDefaults(const Items& items);

// The two header lines.
std::string ReadHeader(vb::ItemReader& r);  // returns the version text of line 2
void WriteHeader(vb::ItemWriter& w, std::string_view version);
// The whole file in memory: the two header lines, then every list in turn.
vb::ItemWriter Compose(std::string_view version, std::initializer_list<Items> parts);
// The version written by the files whose layout changed with the "X" versions (.TBL, .THM,
// .VAR): the version code followed by "X".
std::string VersionCodeX();

// ---- Files ------------------------------------------------------------------------------
// Which right a file needs: the configuration folder's (SettingsWritable) or the program
// folder's (ServerPC).
enum class Folder : uint8_t { Config, Program };
bool MayWrite(Folder f);

// Name of a configuration file: DriveConfigs + "VELT" + CFGnum$ + extension.
std::string ConfigFile(std::string_view extension);

struct ReadOutcome {
    bool ok = false;
    bool existed = false;  // the file was there (a failure is then damage, not absence)
    int error = 0;         // run-time error number of the failure
};
// Runs `body` on the file's items; a run-time error ends the read and is reported in the
// outcome, never thrown.
ReadOutcome TryRead(const std::string& path, const std::function<void(vb::ItemReader&)>& body);

// Before a damaged file is replaced, a copy of it is kept beside it as name + ".bad" (the
// user's values are then not lost), and the diagnostic log notes it. Nothing happens for a
// file that was missing or when the folder may not be written.
void KeepDamaged(const std::string& path, const ReadOutcome& outcome, Folder f);

// The common reader: header, then the items. On any failure every field of the list takes
// its default, a damaged file is kept as ".bad", and `save` rewrites the file. True when the
// file was read.
bool ReadOrRestore(const std::string& path, const Items& items, const std::function<void()>& save,
                   Folder f = Folder::Config);

// Writes the file when the folder may be written (returns false when it may not); a write
// failure raises the writer's run-time error. The file is replaced through a temporary file.
bool Save(const std::string& path, const vb::ItemWriter& w, Folder f = Folder::Config);

}  // namespace velt::settings
