#include "core/settings/SettingsFile.h"

#include <stdexcept>
#include <type_traits>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"

namespace velt::settings {

namespace {

bool IsLayout(Kind k) { return k >= Kind::Zero; }

bool Fits(Kind k, const Slot& s) {
    switch (k) {
    case Kind::Integer:
    case Kind::Logical:
    case Kind::Flag: return std::holds_alternative<int16_t*>(s);
    case Kind::Long: return std::holds_alternative<int32_t*>(s);
    case Kind::Single: return std::holds_alternative<float*>(s);
    case Kind::Double: return std::holds_alternative<double*>(s);
    case Kind::Text:
    case Kind::Path: return std::holds_alternative<std::string*>(s);
    default: return false;
    }
}

// The default converted to the field's own type, so that a table may write 3 for 3.0f.
template <class T>
Value Convert(const Value& def) {
    if (std::holds_alternative<std::monostate>(def)) return def;
    return std::visit(
        [](const auto& v) -> Value {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<V, std::string>) {
                if constexpr (std::is_same_v<T, V>) return v;
                throw std::logic_error("settings item: text default for a number or the reverse");
            } else {
                return static_cast<T>(v);
            }
        },
        def);
}

template <class T>
Item Make(Kind k, T& f, const Value& def) {
    Item it{k, Slot(&f), Convert<T>(def)};
    if (!Fits(k, it.slot)) throw std::logic_error("settings item: kind does not fit the field");
    return it;
}

std::string ForwardSlashes(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

}  // namespace

Item Bind(Kind k, int16_t& f, Value def) { return Make(k, f, def); }
Item Bind(Kind k, int32_t& f, Value def) { return Make(k, f, def); }
Item Bind(Kind k, float& f, Value def) { return Make(k, f, def); }
Item Bind(Kind k, double& f, Value def) { return Make(k, f, def); }
Item Bind(Kind k, std::string& f, Value def) { return Make(k, f, def); }

Item Lay(Kind k) {
    if (!IsLayout(k)) throw std::logic_error("settings item: a field kind needs a field");
    return Item{k, {}, {}};
}

void Repeat(Items& out, Kind k, int n) {
    for (int i = 0; i < n; ++i) out.push_back(Lay(k));
}

void ReadItems(vb::ItemReader& r, const Items& items) {
    for (const Item& it : items) {
        switch (it.kind) {
        case Kind::Integer: *std::get<int16_t*>(it.slot) = r.readInteger(); break;
        case Kind::Long: *std::get<int32_t*>(it.slot) = r.readLong(); break;
        case Kind::Single: *std::get<float*>(it.slot) = r.readSingle(); break;
        case Kind::Double: *std::get<double*>(it.slot) = r.readDouble(); break;
        case Kind::Logical:
        case Kind::Flag: *std::get<int16_t*>(it.slot) = r.readFlag(); break;
        case Kind::Text: *std::get<std::string*>(it.slot) = r.readString(); break;
        case Kind::Path: *std::get<std::string*>(it.slot) = ForwardSlashes(r.readString()); break;
        case Kind::Zero:
        case Kind::EmptyText:
        case Kind::False:
        case Kind::True:
        case Kind::Empty: r.skipItem(); break;
        case Kind::LineEnd: break;
        case Kind::ReadEnd: return;
        }
    }
}

void WriteItems(vb::ItemWriter& w, const Items& items) {
    for (const Item& it : items) {
        switch (it.kind) {
        case Kind::Integer:
        case Kind::Flag: w.writeWhole(*std::get<int16_t*>(it.slot)); break;
        case Kind::Long: w.writeWhole(*std::get<int32_t*>(it.slot)); break;
        case Kind::Single: w.writeSingle(*std::get<float*>(it.slot)); break;
        case Kind::Double: w.writeDouble(*std::get<double*>(it.slot)); break;
        case Kind::Logical: w.writeBool(*std::get<int16_t*>(it.slot) != 0); break;
        case Kind::Text:
        case Kind::Path: w.writeText(*std::get<std::string*>(it.slot)); break;
        case Kind::Zero: w.writeWhole(0); break;
        case Kind::EmptyText: w.writeText(""); break;
        case Kind::False: w.writeBool(false); break;
        case Kind::True: w.writeBool(true); break;
        case Kind::Empty: w.writeEmpty(); break;
        case Kind::LineEnd: w.endLine(); break;
        case Kind::ReadEnd: break;
        }
    }
}

void SetDefaults(const Items& items) {
    for (const Item& it : items) {
        if (std::holds_alternative<std::monostate>(it.def)) continue;
        std::visit(
            [&](auto p) {
                if constexpr (std::is_pointer_v<decltype(p)>) *p = std::get<std::remove_pointer_t<decltype(p)>>(it.def);
            },
            it.slot);
    }
}

std::string ReadHeader(vb::ItemReader& r) {
    r.readString();  // the marker: not compared
    return r.readString();
}

void WriteHeader(vb::ItemWriter& w, std::string_view version) {
    w.writeText(kMarker).endLine();
    w.writeText(version).endLine();
}

vb::ItemWriter Compose(std::string_view version, std::initializer_list<Items> parts) {
    vb::ItemWriter w;
    WriteHeader(w, version);
    for (const Items& items : parts) WriteItems(w, items);
    return w;
}

std::string VersionCodeX() { return std::string(VersionCode) + "X"; }

bool MayWrite(Folder f) {
    return f == Folder::Config ? Paths.SettingsWritable == -1 : Paths.ServerPC == -1;
}

std::string ConfigFile(std::string_view extension) {
    return Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + std::string(extension);
}

ReadOutcome TryRead(const std::string& path, const std::function<void(vb::ItemReader&)>& body) {
    ReadOutcome out;
    out.existed = vb::FileExists(vb::ResolvePath(path));
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(path);
        body(r);
        out.ok = true;
    } catch (const vb::RuntimeError& e) {
        out.error = e.number();
    }
    return out;
}

void KeepDamaged(const std::string& path, const ReadOutcome& outcome, Folder f) {
    if (outcome.ok || !outcome.existed || !MayWrite(f)) return;
    std::string from = vb::ResolvePath(path);
    try {
        vb::WriteFileAtomic(from + ".bad", vb::ReadFileBytes(from));
        LogCheck("Settings: " + from + " could not be read (error " + std::to_string(outcome.error) +
                 "); kept as " + from + ".bad, defaults written");
    } catch (const vb::RuntimeError& e) {
        LogCheck("Settings: " + from + " could not be read nor kept (error " + std::to_string(e.number()) + ")");
    }
}

bool ReadOrRestore(const std::string& path, const Items& items, const std::function<void()>& save, Folder f) {
    ReadOutcome res = TryRead(path, [&](vb::ItemReader& r) {
        ReadHeader(r);
        ReadItems(r, items);
    });
    if (res.ok) return true;
    SetDefaults(items);
    KeepDamaged(path, res, f);
    save();
    return false;
}

bool Save(const std::string& path, const vb::ItemWriter& w, Folder f) {
    if (!MayWrite(f)) return false;
    w.save(path);
    return true;
}

}  // namespace velt::settings
