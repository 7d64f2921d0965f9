/*
 * Loads and stores the settings of custom views as sequential item files, moving them between disk
 * and the shared Views, MeteoOptions, XMeteo, XDraw and XView. Items carry no names, so each
 * reader must take them in the order and type its writer puts them out. GetDTG, GetViewers and
 * GetMGM fall back to defaults when a read fails and save those at once. GetViewers also sets
 * Modes.CustomViewSuffix, which is part of the meteogram and geometry file names, so it has to run
 * before those files are used for the chosen view.
 */
#include "tools/customview/CustomViewFiles.h"

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace {

// The next item is quoted when its first character (after blanks) is a double quote.
bool NextIsText(const vb::ItemReader& r) {
    // Looks ahead on a local position, so the reader itself doesn't move and the item can still be
    // read whole. For , "UTC" the answer is true, for -999 it is false, and at the end of the data
    // it is false.
    const std::string& b = r.bytes();
    std::size_t p = r.position();
    while (p < b.size() && (b[p] == ' ' || b[p] == '\t' || b[p] == '\r' || b[p] == '\n' || b[p] == ',')) ++p;
    return p < b.size() && b[p] == '"';
}

ClockItem Number(double x) { return ClockItem{false, x, {}}; }
ClockItem Text(std::string s) { return ClockItem{true, 0, std::move(s)}; }

}  // namespace

std::string ClockOptionsFile() { return settings::ConfigFile(".DTG"); }
std::string ViewListFile() { return settings::ConfigFile(".FUV"); }
// View 3 gives "CV3"; the trim removes the blank that Str puts before a non-negative number.
std::string ViewTagOf(int16_t view) { return "CV" + vb::Trim(vb::Str(view)); }

void GetDTG() {
    vb::Array<ClockItem>& t = Views.TimeDisplay;
    t.redim(20);
    for (int k = 1; k <= 20; ++k) t(k) = Number(-999);
    const std::string path = ClockOptionsFile();
    const settings::ReadOutcome res = settings::TryRead(path, [&](vb::ItemReader& r) {
        settings::ReadHeader(r);
        // The file decides each slot's type: a quoted item becomes text, anything else is read as
        // a number.
        for (int k = 1; k <= 20; ++k) t(k) = NextIsText(r) ? Text(r.readString()) : Number(r.readDouble());
    });
    if (res.ok) return;
    t(1) = Number(1);
    t(2) = Number(1);
    t(3) = Number(0);
    // Text, unlike the numeric 0 in slot 3; isText decides how SaveDTG writes the slot and so how
    // it is read next time.
    t(4) = Text("0");
    t(5) = Text("UTC");
    t(8) = Number(-999);
    t(9) = Number(-999);
    // Comes before SaveDTG, which writes the defaults to this same path.
    settings::KeepDamaged(path, res, settings::Folder::Config);
    SaveDTG();
}

void SaveDTG() {
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    for (int k = 1; k <= 20; ++k) {
        const ClockItem& c = Views.TimeDisplay(k);
        // Text goes out as text, a number without a fraction such as -999 as a whole number, and
        // one like 2.5 as a double.
        if (c.isText)
            w.writeText(c.text);
        else if (c.number == static_cast<double>(static_cast<long long>(c.number)))
            w.writeWhole(static_cast<long long>(c.number));
        else
            w.writeDouble(c.number);
        w.endLine();
    }
    settings::Save(ClockOptionsFile(), w);
}

void GetViewers() {
    Views.ViewDescriptions.redim(19);
    const std::string path = ViewListFile();
    const settings::ReadOutcome res = settings::TryRead(path, [&](vb::ItemReader& r) {
        settings::ReadHeader(r);
        Views.DefaultView = r.readInteger();
        Views.CurrentView = r.readInteger();
        for (int k = 0; k <= 19; ++k) Views.ViewDescriptions(k) = r.readString();
    });
    if (!res.ok) {
        Views.DefaultView = 0;
        Views.CurrentView = 0;
        // A read that fails part-way may already have stored some descriptions, so the list is
        // dimensioned afresh before the default entry is set.
        Views.ViewDescriptions.redim(19);
        Views.ViewDescriptions(0) = "Default";
        settings::KeepDamaged(path, res, settings::Folder::Config);
        SaveViewers();
    }
    // The stored current view is read only to keep the item order; a file with default 2 and
    // current 5 starts in view 2 with the suffix "CV2".
    Views.CurrentView = Views.DefaultView;
    Modes.CustomViewSuffix = ViewTagOf(Views.CurrentView);
}

void SaveViewers() {
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeWhole(Views.DefaultView).writeWhole(Views.CurrentView).endLine();
    for (int k = 0; k <= 19; ++k) w.writeText(Views.ViewDescriptions(k)).endLine();
    settings::Save(ViewListFile(), w);
}

std::string MeteogramOptionsFile(const std::string& panelTag) {
    // For panel tag "A" in view 2 the name ends in VELTACV2.MGM. No separator is added after
    // DriveConfigs, so it must bring its own.
    return Paths.DriveConfigs + "VELT" + panelTag + Modes.CustomViewSuffix + ".MGM";
}

void GetMGM(const std::string& panelTag) {
    MeteogramOptions& o = MeteoOptions;
    SectionMeteogramState& m = XMeteo;
    const settings::ReadOutcome res = settings::TryRead(MeteogramOptionsFile(panelTag), [&](vb::ItemReader& r) {
        settings::ReadHeader(r);
        o.MeteoDialogTop = r.readLong();
        o.MeteoDialogLeft = r.readLong();
        m.MeteoScaleMode_s = r.readString();
        // A Boolean in the file but -1 or 0 in memory; SaveMGM turns any non-zero value back into
        // true.
        m.MeteoGridLines = r.readBoolean() ? -1 : 0;
        o.DataLines = r.readBoolean();
        o.LabelOption = r.readInteger();
        o.DTGLabelMode = r.readBoolean();
        o.DTGInfoLabels = r.readBoolean();
        o.DTGFormat = r.readString();
        o.ProjectionOn = r.readBoolean();
        o.ProjectionHours = r.readInteger();
        o.ProjectionByHours = r.readBoolean();
        o.ProjectionPercent = r.readInteger();
        o.ProjectionDegree = r.readInteger();
        o.ProjectionDamping = r.readBoolean();
        o.LookbackMinutes = r.readInteger();
    });
    if (res.ok) {
        // An empty scale mode in a file that was read successfully is replaced in memory only; the
        // file isn't rewritten.
        if (m.MeteoScaleMode_s.empty()) m.MeteoScaleMode_s = "Stack";
        return;
    }
    // Resets the whole structure, since a read that broke off may have filled its first fields.
    o = MeteogramOptions{};
    m.MeteoScaleMode_s = "Stack";
    m.MeteoGridLines = -1;
    SaveMGM(panelTag);
}

void SaveMGM(const std::string& panelTag) {
    const MeteogramOptions& o = MeteoOptions;
    const SectionMeteogramState& m = XMeteo;
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeWhole(o.MeteoDialogTop).writeWhole(o.MeteoDialogLeft).endLine();
    w.writeText(m.MeteoScaleMode_s).writeBool(m.MeteoGridLines != 0).writeBool(o.DataLines).endLine();
    w.writeWhole(o.LabelOption).endLine();
    w.writeBool(o.DTGLabelMode).writeBool(o.DTGInfoLabels).writeText(o.DTGFormat).endLine();
    w.writeBool(o.ProjectionOn).writeWhole(o.ProjectionHours).writeBool(o.ProjectionByHours)
        .writeWhole(o.ProjectionPercent).endLine();
    w.writeWhole(o.ProjectionDegree).writeBool(o.ProjectionDamping).writeWhole(o.LookbackMinutes).endLine();
    // Fifteen filler items, five each of 0, empty text and false, end the file; GetMGM stops at
    // LookbackMinutes and doesn't read them.
    for (int k = 0; k < 5; ++k) w.writeWhole(0);
    w.endLine();
    for (int k = 0; k < 5; ++k) w.writeText("");
    w.endLine();
    for (int k = 0; k < 5; ++k) w.writeBool(false);
    w.endLine();
    settings::Save(MeteogramOptionsFile(panelTag), w);
}

std::string SectionGeometryFile(const std::string& panelTag) {
    return Paths.DriveConfigs + "Fusion_" + panelTag + Modes.CustomViewSuffix + ".FUZ";
}

void SaveSectionGeometry(const std::string& panelTag) {
    const SectionRenderState& d = XDraw;
    // No header is written, and GetSectionGeometry expects none. The casts to int16_t pair with
    // its readInteger calls, so GraphTop and GraphBottom must lie within -32768 to 32767.
    vb::ItemWriter w;
    w.writeSingle(d.GraphLeft).writeSingle(d.base).writeWhole(static_cast<int16_t>(d.GraphTop))
        .writeWhole(static_cast<int16_t>(d.GraphBottom)).writeSingle(d.BottomPressure).writeSingle(XView.TopPressure)
        .endLine();
    w.save(SectionGeometryFile(panelTag));
}

void GetSectionGeometry(const std::string& panelTag) {
    SectionRenderState& d = XDraw;
    vb::ItemReader r = vb::ItemReader::FromFile(SectionGeometryFile(panelTag));
    d.GraphLeft = r.readSingle();
    d.base = r.readSingle();
    d.GraphTop = r.readInteger();
    d.GraphBottom = r.readInteger();
    d.BottomPressure = r.readSingle();
    // The sixth item belongs to XView, while the five before it go to XDraw.
    XView.TopPressure = r.readSingle();
}

void WriteToolG(bool loaded, long presLvl, long windLvl, long allLvl) {
    vb::ItemWriter w;
    const long one = loaded ? 1 : 0;
    // Eight positional numbers, all 0 when nothing is loaded because one multiplies each level.
    // Loaded with presLvl 3, windLvl 0 and allLvl 1, the line holds 1 0 3 0 0 0 1 0.
    for (long v : {one, 0L, one * presLvl, one * windLvl, 0L, 0L, one * allLvl, 0L}) w.writeWhole(v);
    w.endLine();
    w.save(Paths.DriveUser + "ToolG.dat");
}

}  // namespace velt
