#pragma once
// The Custom View's layout: up to twenty panels, each of one kind, placed and sized in twips of
// the window's client area, with the texts of the text panels, the pictures of the image panels
// and the view's own auto-load entry. The layout file of a view ("VELT" + CFGnum$ + "_CV" + the
// view + ".FUS" in the configuration folder), its working copy for the Panel Selector (".FVS")
// and the undo copy FusionTempFile.txt in the user folder share one item-file format:
//   line 1 the marker, line 2 the version code, line 3 the auto-load entry (four texts),
//   line 4 ImageStretch, TextCentered and eight reserved items, lines 5-23 PanelText(1..19),
//   lines 24-42 PanelImage(1..19), line 43 the four counts, then three lines per panel: the
//   kind word, Left and Top, Width and Height.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/VbArray.h"

namespace velt {

inline constexpr int16_t kPanelLast = 19;  // Picture1(0..19)

struct CustomViewLayout {
    // The view's copy of the program's four auto-load values.
    std::string Autoload, AutoDrive, AutoType, AutoXSection;
    int16_t ImageStretch = -1;
    int16_t TextCentered = -1;
    vb::Array<std::string> PanelText{kPanelLast};   // entries 1..19
    vb::Array<std::string> PanelImage{kPanelLast};  // entries 1..19
    int16_t PanelMax = 0;
    int16_t DiagramCount = 1, NomogramCount = 0, DisplayCount = 0;
    vb::Array<std::string> PanelDisplay{0};
    vb::Array2<float> PanelPlace{0, 2};  // (i, 1) Left, (i, 2) Top
    vb::Array2<float> PanelSize{0, 2};   // (i, 1) Width, (i, 2) Height
    // Not stored.
    int16_t ShowInitMessage = 0;  // the layout was made from the defaults
    int16_t LayoutChanged = 0;    // the layout in memory differs from its file

    CustomViewLayout();
};
inline CustomViewLayout CVLayout;

// The three groups and the two words outside them.
enum class PanelGroup : uint8_t { Diagram, Nomogram, Display, Empty, Initialize, Unknown };
PanelGroup GroupOfKind(std::string_view kind);
bool IsPanelKind(std::string_view kind);
// Kinds that show the current sounding (all but "-", "Cross-Section" and "Meteogram").
bool ShowsSounding(std::string_view kind);
bool IsSectionKind(std::string_view kind);

// The layout file of the current configuration and view (working copy: ".FVS").
std::string FusionFileName(int16_t view, bool workingCopy);
std::string FusionUndoFile();

// Reads the layout: source "changed" the working copy, anything else the layout file. A file
// that cannot be read (missing, short, a wrong item, a first count outside 0..19) gives the
// default layout, which is written at once; a damaged file is kept as ".bad" first. A kind
// word the layout cannot show is reported once for the read (title "Fusion Panel Error"; in
// an unattended run quietly) and that panel becomes an empty "-" panel.
void GetFusion(const std::string& source);
// Writes the layout: target "configs" the working copy, anything else the layout file; then
// the layout file is copied byte for byte to the undo copy.
void SaveFusion(const std::string& target);
// The layout a view gets when its file cannot be read: one "initialize" panel at 4000/1000,
// 8000 x 6000 twips, both flags on; the texts and pictures in memory stay.
void DefaultFusionLayout(CustomViewLayout& l);
// The bytes SaveFusion writes for a layout.
std::string FusionFileBytes(const CustomViewLayout& l);

// The text scale of a panel: w = Width / RefWidth, h = Height / RefHeight, d the deviation of
// the panel's shape from the window's (only for the section kinds), sqrt(w^2 + h^2) x
// (0.75 - d / 20).
float PanelFontRatio(float width, float height, float refWidth, float refHeight, std::string_view kind);

}  // namespace velt
