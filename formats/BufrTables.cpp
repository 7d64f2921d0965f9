/*
 * Loads tables B and D into the shared Tables object and answers lookups by descriptor through two
 * hash maps. The maps are rebuilt at the first lookup after TablesChanged, so code that alters
 * rows or row counts must call it, or lookups return old rows. NumTableB and NumTableD must be set
 * before loading, since they fix how many rows are read.
 */
#include "formats/BufrTables.h"

#include <unordered_map>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "formats/BufrState.h"

namespace velt::bufr {

namespace {

// First-row (table B) and last-row (table D) lookups, built on demand.
struct Lookups {
    std::unordered_map<std::string, long> b, d;
    bool built = false;
};
Lookups& Index() {
    static Lookups index;
    return index;
}

void Build() {
    Lookups& ix = Index();
    if (ix.built) return;
    ix.b.clear();
    ix.d.clear();
    const TableState& t = Tables;
    // try_emplace keeps the first row of a repeated descriptor, while the assignment in the table
    // D loop lets the last one win.
    for (long r = 1; r <= t.NumTableB && t.TableB_s.allocated() && r <= t.TableB_s.ubound(); ++r)
        ix.b.try_emplace(vb::Left(t.TableB_s(r).Descriptor, 6), r);
    for (long r = 1; r <= t.NumTableD && t.TableD_s.allocated() && r <= t.TableD_s.ubound(); ++r)
        ix.d[vb::Left(t.TableD_s(r).Descriptor, 6)] = r;
    ix.built = true;
}

vb::ItemReader TableFile(const char* name) {
    return vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + name));
}

}  // namespace

void LoadTableB() {
    vb::ItemReader r = TableFile(kTableB);
    TableState& t = Tables;
    t.TableB_s.redim(t.NumTableB);
    // Two reads pass the heading lines, which the row count leaves out.
    r.readString();
    r.readString();
    for (long i = 1; i <= t.NumTableB; ++i) {
        TableBRow& row = t.TableB_s(i);
        row.Descriptor = r.readString();
        row.Unit = r.readString();
        row.Scale = r.readString();
        row.Reference = r.readString();
        row.Width = r.readString();
    }
    TablesChanged();
}

void LoadTableD() {
    vb::ItemReader r = TableFile(kTableD);
    TableState& t = Tables;
    t.TableD_s.redim(t.NumTableD);
    r.readString();
    r.readString();
    for (long i = 1; i <= t.NumTableD; ++i) {
        TableDRow& row = t.TableD_s(i);
        row.Descriptor = r.readString();
        row.Members = r.readString();
        row.List = r.readString();
    }
    TablesChanged();
}

long TableBRowOf(const std::string& d) {
    Build();
    const auto it = Index().b.find(d);
    // Rows start at 1, so 0 can mean not found.
    return it == Index().b.end() ? 0 : it->second;
}

long TableDRowOf(const std::string& d) {
    Build();
    const auto it = Index().d.find(d);
    return it == Index().d.end() ? 0 : it->second;
}

void TablesChanged() { Index().built = false; }

// Members are six characters plus a separator: member 3 starts at 15.
std::string TableDMember(const std::string& list, long i) { return vb::Mid(list, 7 * i - 6, 6); }

std::optional<std::string> CentreName(long n) {
    vb::ItemReader r = TableFile(kTableC1);
    while (!r.atEndOfItems()) {
        const std::string number = r.readString();
        // A number without a name at the end of the file ends the search.
        if (r.atEndOfItems()) break;
        const std::string name = r.readString();
        // The numeric test matters because Val turns plain text into 0, which would match centre
        // 0.
        if (vb::IsNumeric(number) && vb::Val(number) == static_cast<double>(n)) return name;
    }
    return std::nullopt;
}

}  // namespace velt::bufr
