#pragma once
// Where the section diagram lies on the drawing surface: the graph box of one to four panels
// (one under another), the strip kept free under a single panel, the size of the analysis grid
// and its scale factors (CrossSection.GraphXset); the automatic top pressure (MBAutoSelectX);
// the per-panel controls of a multi-panel section (PanelControls).
//
// Coordinates are twips of the logical page (6440 x 4800), x to the right, y downwards. The
// drawing primitives divide x by the screen's ws, so the section is laid out in a logical width
// that grows with the screen's aspect ratio.
//
// The view options the drawing reads keep the names of the section view file and are copied
// from it whenever it is read (ShareSectionView); those that the dataset's opening already
// reads stay in SectionView (TopPressure, SectionPanels, SectionHeightMode, ColorizeTF,
// WideSkewTOn: the split screen). The automatic top is the view file's own flag
// (XView.AutoTopTF), which the zoom switches off and Restore back on.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/VbArray.h"

namespace velt {

// The section view options the drawing reads, with the defaults a new installation starts with.
struct SectionDrawOptions {
    std::string LeftScale_s = "mb";    // "mb", "km", "ft" or "none"
    std::string RightScale_s = "km";   // "mb", "km", "ft", "km/ft" or "none"
    int16_t DrawGridTF = -1;           // grey grid lines from the left scale
    int16_t LabelType = 1;             // label under a sounding: 0 none, 1 file, 2 WMO, 3 ICAO
    int16_t DistType = 1;              // 0 none, 1 nautical miles, 2 kilometres, 3 statute miles
    int16_t TimeLabels = 0;            // time-sections: 1 label the soundings with their files
    std::string XWindUnits_s = "KNOTS";  // "KNOTS", "M/S" or "MPH"
    int16_t PlotWindsTF = -1;          // winds on a single-panel section
    std::array<int16_t, 5> PanelWindsTF{0, -1, -1, -1, -1};  // PanelWinds1TF..4TF, index 1..4
    int16_t SoundingLinesTF = -1;      // the vertical line at every sounding
    int16_t WindColor = 8;             // 8 grey, 0 black, -1 coloured by speed
    std::string ContourLabels_s = "small";  // "small", "large" or "none"
    int16_t GridResolution = 300;
    int16_t ColorbarVerticalTF = 0;    // the colour bar stands right of the graph
    int16_t MergeYAxesTF = 0;          // the side scales lie on the graph's walls
    int16_t WidescreenTF = 0;
    std::string LogoPlace_s = "Down";  // "Down" lower-left of the diagram, else upper-right
    std::string LogoFile_s;
    int16_t LogoTF = 0;
    int16_t WeatherSymTF = 0;          // the present-weather row under a single panel
    int16_t DTGLabelsTF = 0;           // date-time labels on the time axis
    int16_t CursorDataX = -1;          // the read-out of the sounding under the cursor
    int16_t ContourThickness = 1;      // 1 to 3
    int16_t TrendProjections = 0;      // meteogram trend projections
    float SNRthresh = 0;               // quality threshold of the winds (interval settings)
};
inline SectionDrawOptions XOpts;

// The layout and the renderer's form variables. Outputs of the layout are rebuilt by every
// drawing; the cursor and read-out state lives between calls.
struct SectionRenderState {
    // Layout (CrossSection.GraphXset).
    float GraphLeft = 600;
    float base = 5400;
    int GraphTop = 270;
    int GraphHeight = 3700;
    int GraphBottom = 3970;
    std::array<int, 5> PanelTop{};     // PanelTop1..PanelTop4, index 1..4
    std::array<int, 5> PanelBottom{};  // PanelBottom1..PanelBottom4
    int StripHeight = 0;               // 0, 450 or 600 under a single panel
    int StripBottom = 3970;
    int EdgeLeft = 600, EdgeRight = 6000;
    int iMax = 300, jMax = 300;
    float ColsPerTwip = 0, TwipsPerCol = 0, RowsPerTwip = 0, TwipsPerRow = 0;
    int PreliminaryCols = 0;  // the column count before its correction (key file line 5)

    // The drawing's words.
    std::string GX_s;         // "" all panels, "null" erase and redraw PanelX, else redraw PanelX
    int16_t PanelX = 0;
    int16_t CompareX = 0;     // the compare panel drawn now (1 or 2), 0 outside compare mode
    int16_t LessWinds = 0;    // the quality threshold dropped winds
    std::string DrawHeightMode = "MSL";
    int16_t NoAxes = 0;
    int16_t SplitSkewShown = 0;
    int16_t Colorized = 0;
    int16_t MeteoCount = 0;
    int16_t GridOnlyPass = 0;
    int16_t Lastloop = 0;
    float BottomPressure = 1050;  // mb at the graph's bottom
    int16_t MeanSfcPress = 0;     // mean surface pressure of a time-section, mb
    float MaxWindSpeed = 0;       // knots, 0 when the dataset has no winds
    float TopHeightM = 0, TopHeightFt = 0;
    int WindColorMax = 0, WindColorMin = 0;
    int TextHeightX = 0;
    float AxisX = 0;

    // Horizontal axis (CrossSection.VerticalLines, Disting).
    vb::Array<float> PosX;  // drawing x of each sounding, twips (the dataset's PosX is its axis value)
    float SpanX = 0;
    float ProjectionHours = 0;
    float HotLeft = 0, HotRight = 0, HotTopY = 0, HotBottomY = 0;
    int16_t HoTitle = 0, XTitleEdit = 0, CustomXTitle = 0;
    std::string XTitle_s;
    int16_t PanelRecolor = 0;
    int16_t SectionBusy = 0;  // a load, a stop or a live update runs
    float WxLastX = 0;

    // Cursor line and read-out.
    int CursorSounding = 0, LastCursorSounding = 0;
    int CursorTop = 0, CursorBottom = 0;
    int ReadoutSounding = 0;
    int16_t ReadoutShown = 0, ReadoutCleared = 0, CategoryLegendDrawn = 0;
    int ReadoutSoundingX = 0;
    long ReadoutTextColor = 4;
    int MousePointer = 0;      // 0 default, 99 the hand cursor, 14 arrow with question mark
    std::string CompareTitle1_s, CompareTitle2_s;

    // Live sections and the Custom View: they stay 0 until those displays draw sections.
    int16_t RealTimeSection = 0, TimerRedraw = 0, MeteogramXmode = 0, MeteoNoLabels = 0;
    int16_t FusionPanel = 0;
    std::string FusionSuffix;
};
inline SectionRenderState XDraw;

// The layout of given options, without touching the shared state.
struct SectionLayoutInputs {
    int16_t SectionPanels = 1;
    int16_t CompareX = 0;
    int16_t GridResolution = 300;
    bool Printing = false;
    bool ColorizeFirst = false;
    bool ColorBarVertical = false;
    bool CustomViewMode = false;
    bool MeteogramXmode = false;
    bool MeteoNoLabels = false;
    bool DTGLabels = false;
    std::string DataSetKind;  // "RT" for a real-time section
    bool WeatherSymbols = false;
    std::string Method = "DISTANCE";
    int16_t LabelType = 1;
    bool WindsOn = true;
    bool Widescreen = false;
    bool SplitScreen = false;
    float WideScreenRatio = 1;
    int TopMargin = 120;
};
struct SectionLayout {
    float GraphLeft = 0, base = 0;
    int GraphTop = 0, GraphHeight = 0, GraphBottom = 0;
    std::array<int, 5> PanelTop{}, PanelBottom{};
    int StripHeight = 0, StripBottom = 0;
    int EdgeLeft = 0, EdgeRight = 0;
    bool GridSized = false;  // false for a Custom View meteogram panel: the grid is left alone
    int iMax = 0, jMax = 0;
    float ColsPerTwip = 0, TwipsPerCol = 0, RowsPerTwip = 0, TwipsPerRow = 0;
    int PreliminaryCols = 0;
};
SectionLayout ComputeSectionLayout(const SectionLayoutInputs& in);

// The inputs from the current options and drawing state.
SectionLayoutInputs CurrentLayoutInputs();

// CrossSection.GraphXset: the layout of the current options into XDraw, with its checkpoints.
void CrossSection_GraphXset();

// MBAutoSelectX: SectionView.TopPressure from the lowest pressure of the data and of the winds.
void MBAutoSelectX();

// PanelControls: the window's per-panel controls (analysis lists, "Overlay contours", the
// configure and refresh buttons, the labels) shown or hidden. Does nothing in compare mode.
// The window installs SetPanelVisible; without a window nothing is shown.
struct SectionPanelLinks {
    std::function<void(int panel, bool visible)> SetPanelVisible;
};
inline SectionPanelLinks XPanelLinks;
void PanelControls(bool show);

// Skew, Scaler and UnSkew place pressures on the diagram's frame; while this guard lives they
// place them on the section panel now drawn (XDraw.GraphTop..GraphBottom, TopPressure at the
// top, BottomPressure at the bottom). The diagram's frame comes back afterwards.
class SectionScale {
public:
    SectionScale();
    ~SectionScale();
    SectionScale(const SectionScale&) = delete;
    SectionScale& operator=(const SectionScale&) = delete;
    // Follows a change of XDraw.GraphTop/GraphBottom (the next panel).
    void Refresh();

private:
    double top_, height_, bottom_, mbLimit_, mbBase_;
    bool tableOff_;
};

// y of pressure p on the current panel (the log-pressure mapping).
float SectionY(double p);
// y of a height through the standard atmosphere, unit "METER" or "FEET".
float SectionHeightY(double h, const char* unit);

}  // namespace velt
