/*
 * Stores the layout, scales and sounding settings of the section drawing in a small file per
 * configuration and brings them back. SaveXKyes writes them from the shared state in XDraw, XKeys,
 * SectionView, Screen, Words and Snd; GetXKyes reads them into a KeyValues, copies them to the
 * same places and then sets the fonts again. The items carry no names, so their order is the
 * format, and a change in one function needs the same change in the other.
 */
#include "xsection/SectionKeys.h"

#include <filesystem>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/FontPalette.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr std::string_view kHeader = "This is a VELT system file -- Do Not Alter.";

// The spelling XKyes is part of the name on disk; changing it would leave existing files unfound.
// With CFGnum_s "2" the name is XKyes2.Dat.
std::string KeyFile() { return Paths.DriveConfigs + "XKyes" + Paths.CFGnum_s + ".Dat"; }

// Everything the file holds, read whole before any of it is taken over.
struct KeyValues {
    std::string Header, DataSet;
    float GraphLeft = 0, base = 0;
    int16_t GraphTop = 0, TopMargin = 0, GraphHeight = 0;
    int16_t iMax = 0, jMax = 0;
    float CellsX = 0, CellsY = 0;
    int16_t Preliminary = 0, Panels = 0;
    SectionKeyExtras extras;
    float TopPressure = 0, BottomPressure = 0;
    int16_t GraphBottom = 0;
    float ws = 1, FontRatio = 1;
    std::string VELTNAME;
    int16_t PresLvl = 0, WindLvl = 0;
};

}  // namespace

void SaveXKyes() {
    const SectionRenderState& d = XDraw;
    const SectionKeyExtras& e = XKeys;
    vb::ItemWriter w;
    w.writeText(kHeader).endLine();
    w.writeText(VersionCode).endLine();
    w.writeText(Words.DataSet_s).endLine();
    // The constant 120 fills the place that GetXKyes reads as TopMargin.
    w.writeSingle(d.GraphLeft).writeSingle(d.base).writeWhole(d.GraphTop).writeWhole(120).writeWhole(d.GraphHeight).endLine();
    w.writeWhole(d.iMax).writeWhole(d.jMax).writeSingle(d.ColsPerTwip).writeSingle(d.RowsPerTwip);
    w.writeWhole(d.PreliminaryCols).writeWhole(SectionView.SectionPanels).endLine();
    w.writeWhole(e.WideSkewTPair[0]).writeWhole(e.WideSkewTPair[1]).writeWhole(e.LayoutInt);
    w.writeSingle(SectionView.TopPressure).writeSingle(d.BottomPressure).writeWhole(e.ColumnRoom).writeWhole(d.GraphBottom);
    w.endLine();
    w.writeSingle(Screen.ws).writeDouble(e.ScaleX).writeSingle(float(e.ScaleWidth)).writeDouble(e.ScaleY);
    // ScaleWidth and ScaleHeight go out in single precision and come back through readSingle,
    // while ScaleX and ScaleY keep double precision.
    w.writeSingle(float(e.ScaleHeight)).writeSingle(Screen.FontRatio).writeSingle(e.FontScale2).endLine();
    w.writeText(Snd.VELTNAME).writeWhole(Snd.PresLvl).writeWhole(Snd.WindLvl).endLine();
    // The writer learns the path only here, after the last item has been added.
    w.save(KeyFile());
}

void GetXKyes() {
    const std::string path = KeyFile();
    // With the error code overload a missing or unreachable path gives false instead of an
    // exception, and the current state stays as it is.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    KeyValues v;
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(path);
        v.Header = r.readString();
        // The version line is read only to step past it, so the file's version does not decide
        // whether its values are used.
        r.readString();
        v.DataSet = r.readString();
        v.GraphLeft = r.readSingle();
        v.base = r.readSingle();
        v.GraphTop = r.readInteger();
        // Read to keep the items in step, but not copied to the shared state below.
        v.TopMargin = r.readInteger();
        v.GraphHeight = r.readInteger();
        v.iMax = r.readInteger();
        v.jMax = r.readInteger();
        v.CellsX = r.readSingle();
        v.CellsY = r.readSingle();
        v.Preliminary = r.readInteger();
        v.Panels = r.readInteger();
        v.extras.WideSkewTPair[0] = r.readInteger();
        v.extras.WideSkewTPair[1] = r.readInteger();
        v.extras.LayoutInt = r.readInteger();
        v.TopPressure = r.readSingle();
        v.BottomPressure = r.readSingle();
        v.extras.ColumnRoom = r.readInteger();
        v.GraphBottom = r.readInteger();
        v.ws = r.readSingle();
        v.extras.ScaleX = r.readDouble();
        v.extras.ScaleWidth = r.readSingle();
        v.extras.ScaleY = r.readDouble();
        v.extras.ScaleHeight = r.readSingle();
        v.FontRatio = r.readSingle();
        v.extras.FontScale2 = r.readSingle();
        v.VELTNAME = r.readString();
        v.PresLvl = r.readInteger();
        v.WindLvl = r.readInteger();
    } catch (const vb::RuntimeError&) {
        // A short or damaged file: the section goes on with the state it has.
        return;
    }
    SectionRenderState& d = XDraw;
    Words.MSG = v.Header;
    Words.DataSet_s = v.DataSet;
    d.GraphLeft = v.GraphLeft;
    d.base = v.base;
    d.GraphTop = v.GraphTop;
    d.GraphHeight = v.GraphHeight;
    d.iMax = v.iMax;
    d.jMax = v.jMax;
    // CellsX and CellsY are the grid columns and rows per drawing unit that were saved from these
    // two fields.
    d.ColsPerTwip = v.CellsX;
    d.RowsPerTwip = v.CellsY;
    d.PreliminaryCols = v.Preliminary;
    SectionView.SectionPanels = v.Panels;
    XKeys = v.extras;
    SectionView.TopPressure = v.TopPressure;
    d.BottomPressure = v.BottomPressure;
    d.GraphBottom = v.GraphBottom;
    Screen.ws = v.ws;
    Screen.FontRatio = v.FontRatio;
    // An empty name falls back to the data set's name, which has to be the one restored above, so
    // this line must come after that assignment.
    Snd.VELTNAME = v.VELTNAME.empty() ? Words.DataSet_s : v.VELTNAME;
    Snd.PresLvl = v.PresLvl;
    Snd.WindLvl = v.WindLvl;
    // The fonts come last, when Screen.ws and Screen.FontRatio already hold the restored values.
    SetFonts(false);
    SetSectionFonts();
}

}  // namespace velt
