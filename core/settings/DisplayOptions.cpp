/*
 * Loads, repairs, resets and stores the special displays' options, which are all held in the
 * global DisplayOpts. HeadItems and TropicItems each build a list of bound members that serves
 * reading and writing alike, so the layout of the file is set in one place. GetSounding reads
 * through both lists and puts defaults where the read failed; SaveSounding composes them into one
 * file. The weight tables must be dimensioned before a list is built, because the lists bind
 * single elements.
 */
#include "core/settings/DisplayOptions.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/SettingsFile.h"

namespace velt {

namespace {

using namespace settings;

constexpr const char* kExtension = ".SOU";
constexpr int16_t kDialogTop = 1000, kDialogLeft = 2000;

// The second argument is the highest row, not the count: rows = 9 sets the ten elements 0 to 9.
void Fill(vb::Array<int16_t>& a, long rows, int16_t value) {
    a.redim(rows);
    for (long r = 0; r <= rows; ++r) a(r) = value;
}

void SequencerBoxDefaults() {
    DisplayOptionsFile& o = DisplayOpts;
    o.SeqBoxX = o.HodoSeqBoxX = 10;
    o.SeqBoxRise = o.HodoSeqBoxRise = 1500;
}

// The six row tables with their weights; the units and dialog place of the Fire/AQ options.
void FireAQDefaults() {
    DisplayOptionsFile& o = DisplayOpts;
    for (vb::Array<int16_t>* a : {&o.FireWt, &o.DispersionWt, &o.OzoneWt, &o.FogWt, &o.TropicHeatWt, &o.WindWt})
        Fill(*a, kFireRows, 1);
    // Has to follow Fill, which would set these rows back to 1.
    o.FireWt(1) = 2;
    o.DispersionWt(2) = 2;
    o.FireAQUnit = "C";
    o.FireAQTop = kDialogTop;
    o.FireAQLeft = kDialogLeft;
    SequencerBoxDefaults();
}

void TropicalDefaults() {
    DisplayOptionsFile& o = DisplayOpts;
    for (vb::Array<int16_t>* a :
         {&o.TropicTornadoWt, &o.TropicSpoutWt, &o.TropicFloodWt, &o.TropicReserved1, &o.TropicReserved2})
        Fill(*a, kTropicRows, 1);
    o.TropicTornadoWt(0) = 2;
    o.TropicFloodWt(0) = 2;
    o.TropicUnit = "C";
    o.TropicTop = kDialogTop;
    o.TropicLeft = kDialogLeft;
}

// Copies the plain members from a newly constructed object, so the header's initialisers stay the
// one source of these defaults. The weight tables are unallocated there, so the two calls at the
// end fill them; they also set the units, dialog places and sequencer boxes.
void AllDefaults() {
    const DisplayOptionsFile fresh;
    DisplayOptionsFile& o = DisplayOpts;
    o.LayerHeightRef = fresh.LayerHeightRef;
    o.LayerHeightUnit = fresh.LayerHeightUnit;
    o.LayerSpeedUnit = fresh.LayerSpeedUnit;
    o.LayerSpeedUnit2 = fresh.LayerSpeedUnit2;
    o.LayerLapseUnit = fresh.LayerLapseUnit;
    o.LayerCapeMode = fresh.LayerCapeMode;
    o.LayerTempUnit = fresh.LayerTempUnit;
    o.LayerTempUnit2 = fresh.LayerTempUnit2;
    o.LayerPwUnit = fresh.LayerPwUnit;
    o.FilterNoticeOff = o.FilterResultOff = 0;
    o.ThermogramKm = fresh.ThermogramKm;
    o.WindDirRange = fresh.WindDirRange;
    FireAQDefaults();
    TropicalDefaults();
}

// Lines 3-17: the Layer Analyzer, the filter choices, the thermogram and sequencer line, the
// Fire/AQ rows and its options line. Binds the current tables, which must be dimensioned.
Items HeadItems() {
    DisplayOptionsFile& o = DisplayOpts;
    Items it{Bind(Kind::Text, o.LayerHeightRef, Keep), Bind(Kind::Text, o.LayerHeightUnit, Keep),
             Bind(Kind::Text, o.LayerSpeedUnit, Keep), Bind(Kind::Text, o.LayerSpeedUnit2, Keep),
             Bind(Kind::Text, o.LayerLapseUnit, Keep), Bind(Kind::Text, o.LayerCapeMode, Keep),
             NL(),
             Bind(Kind::Text, o.LayerTempUnit, Keep), Bind(Kind::Text, o.LayerTempUnit2, Keep),
             Bind(Kind::Text, o.LayerPwUnit, Keep), NL(),
             Bind(Kind::Logical, o.FilterNoticeOff, Keep), Bind(Kind::Logical, o.FilterResultOff, Keep), NL(),
             Bind(Kind::Integer, o.ThermogramKm, Keep), Bind(Kind::Integer, o.SeqBoxX, Keep),
             Bind(Kind::Integer, o.SeqBoxRise, Keep), Bind(Kind::Integer, o.HodoSeqBoxX, Keep),
             Bind(Kind::Integer, o.HodoSeqBoxRise, Keep)};
    // These five items are bound to no member and only hold their positions on the line.
    Repeat(it, Kind::False, 2);
    Repeat(it, Kind::EmptyText, 3);
    it.push_back(NL());
    // One line per row, one column per table. The order of the pointers is the column order in the
    // file, so swapping two of them would load one table's weights into the other.
    for (long r = 0; r <= kFireRows; ++r) {
        for (vb::Array<int16_t>* a : {&o.FireWt, &o.DispersionWt, &o.OzoneWt, &o.FogWt, &o.TropicHeatWt, &o.WindWt})
            it.push_back(Bind(Kind::Integer, (*a)(r), Keep));
        it.push_back(NL());
    }
    it.insert(it.end(), {Bind(Kind::Integer, o.FireAQTop, Keep), Bind(Kind::Integer, o.FireAQLeft, Keep),
                         Bind(Kind::Text, o.FireAQUnit, Keep), Bind(Kind::Text, o.WindDirRange, Keep)});
    Repeat(it, Kind::Zero, 2);
    Repeat(it, Kind::False, 2);
    Repeat(it, Kind::EmptyText, 2);
    it.push_back(NL());
    return it;
}

// Lines 18-24: the Tropical rows and its options line.
Items TropicItems() {
    DisplayOptionsFile& o = DisplayOpts;
    Items it;
    // Six lines of five columns. The reserved tables are bound like the others, so their values
    // are written back on saving.
    for (long r = 0; r <= kTropicRows; ++r) {
        for (vb::Array<int16_t>* a :
             {&o.TropicTornadoWt, &o.TropicSpoutWt, &o.TropicFloodWt, &o.TropicReserved1, &o.TropicReserved2})
            it.push_back(Bind(Kind::Integer, (*a)(r), Keep));
        it.push_back(NL());
    }
    it.insert(it.end(), {Bind(Kind::Integer, o.TropicTop, Keep), Bind(Kind::Integer, o.TropicLeft, Keep),
                         Bind(Kind::Text, o.TropicUnit, Keep)});
    Repeat(it, Kind::Zero, 2);
    Repeat(it, Kind::False, 2);
    Repeat(it, Kind::EmptyText, 2);
    it.push_back(NL());
    return it;
}

// Values an older or hand-edited file may hold that the displays cannot use.
void Repair() {
    DisplayOptionsFile& o = DisplayOpts;
    if (o.ThermogramKm == 0) o.ThermogramKm = 4;
    if (o.FireAQUnit != "F" && o.FireAQUnit != "C") o.FireAQUnit = "C";
    // Zero and negative values give the default, while 1 and above stay as read: -5 becomes 10, 25
    // stays 25.
    if (o.SeqBoxX < 1) o.SeqBoxX = 10;
    if (o.SeqBoxRise < 1) o.SeqBoxRise = 1500;
    if (o.HodoSeqBoxX < 1) o.HodoSeqBoxX = 10;
    if (o.HodoSeqBoxRise < 1) o.HodoSeqBoxRise = 1500;
    if (o.WindDirRange == "0" || o.WindDirRange.empty()) o.WindDirRange = "0+360";
}

// The short circuit asks ubound only of an allocated array.
bool Dimensioned(const vb::Array<int16_t>& a) { return a.allocated() && a.ubound() > 0; }

}  // namespace

void GetSounding() {
    WHATSUB("GetSounding");
    DisplayOptionsFile& o = DisplayOpts;
    // A reset request takes the place of the read, and MSG is emptied so that the next call reads
    // the file again. SaveSounding checks both groups of tables, so a reset before the first read
    // changes memory but writes nothing.
    if (Words.MSG == "AQdefaults") {
        FireAQDefaults();
        Words.MSG.clear();
        SaveSounding();
        return;
    }
    if (Words.MSG == "TropicalDefaults") {
        TropicalDefaults();
        Words.MSG.clear();
        SaveSounding();
        return;
    }
    for (vb::Array<int16_t>* a : {&o.FireWt, &o.DispersionWt, &o.OzoneWt, &o.FogWt, &o.TropicHeatWt, &o.WindWt})
        a->redim(kFireRows);
    for (vb::Array<int16_t>* a :
         {&o.TropicTornadoWt, &o.TropicSpoutWt, &o.TropicFloodWt, &o.TropicReserved1, &o.TropicReserved2})
        a->redim(kTropicRows);
    // Set between the two parts of the read, so that a later failure is known to concern the
    // Tropical part alone.
    bool headRead = false;
    const ReadOutcome res = TryRead(ConfigFile(kExtension), [&](vb::ItemReader& r) {
        ReadHeader(r);
        ReadItems(r, HeadItems());
        // Runs before the Tropical part, so the head values are usable even if that part fails.
        // After a full read the repaired values stay in memory and reach the file only with the
        // next save.
        Repair();
        headRead = true;
        ReadItems(r, TropicItems());
    });
    if (res.ok) return;
    if (headRead) {
        // A file from before the Tropical display: its other values stay.
        TropicalDefaults();
    } else {
        // A read that broke off in the head may have changed some members already, so everything
        // is reset, the Tropical tables included.
        AllDefaults();
        KeepDamaged(ConfigFile(kExtension), res, Folder::Config);
    }
    SaveSounding();
}

void SaveSounding() {
    WHATSUB("SaveSounding");
    const DisplayOptionsFile& o = DisplayOpts;
    // One table stands for its group, since the tables of a group are dimensioned together.
    if (!Dimensioned(o.FireWt) || !Dimensioned(o.TropicTornadoWt)) return;
    try {
        Save(ConfigFile(kExtension), Compose(VersionCode, {HeadItems(), TropicItems()}));
    } catch (const vb::RuntimeError&) {
        // The old file stays whole (the writer replaces it only once the new one is written).
    }
}

}  // namespace velt
