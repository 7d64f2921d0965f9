/*
 * Places the soundings of the open section on a square map and turns the cross-hair's position
 * into a new interpolated sounding. Load reads the elevations, lays out the map and starts the
 * blinking; from then on DrawCrossHair also refreshes the position, the weights and the suggested
 * elevation, which sits in entry 0 of the arrays. ChooseMode stops the timer's refresh while the
 * elevation is edited, and Command1_Click leaves the final weights in the shared XSounding before
 * it calls CrossSection_MakeVELT. CompositeSoundingMapCommand has to fill TextArray before Load
 * runs, because Load takes the elevations from it.
 */
#include "xsection/CompositeMap.h"

#include <algorithm>
#include <cmath>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr double kDegreesPerRadian = 57.2957779513082;
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int kTab = 9, kEnter = 13;

const platform::Font kFixedTextFont{"Courier New", 9};
const platform::Font kPrintTextFont{"Arial", 8};
const platform::Font kSectionBoldFont{"Arial", 9, true};

int RoundEven(double v) { return static_cast<int>(vb::RoundEven(v)); }

bool WhiteScreen() { return Pgm.ScreenColor == 15; }
long TextColor() { return WhiteScreen() ? 0 : 15; }
long ForeColor() { return Draw.ForeColorNum; }
long BackColor() { return Draw.BackColorNum; }
long GridColor() { return Draw.ShadeColor; }

// A number with its sign place: " 25", "-3".
std::string Signed(long v) { return vb::Str(v); }

}  // namespace

// The longitude difference is folded to the shorter way round: 170 and -170 differ by 340, which
// becomes 20 degrees. The arc in degrees is then multiplied by the length of one degree, at
// latitude 45 about 111136 m or 60.01 nm.
float GreatCircleNM(double lat0, double lon0, double lat1, double lon1) {
    double dLon = std::fabs(lon0 - lon1);
    if (dLon > 180) dLon = 360 - dLon;
    const double p0 = lat0 / kDegreesPerRadian, p1 = lat1 / kDegreesPerRadian;
    double c = std::cos(dLon / kDegreesPerRadian) * std::cos(p0) * std::cos(p1) + std::sin(p1) * std::sin(p0);
    // For nearly equal points rounding can push the cosine just above 1, where acos would return
    // NaN.
    c = std::clamp(c, -1.0, 1.0);
    const double theta = std::acos(c) * kDegreesPerRadian;
    // The length of one degree of latitude at the mean latitude, metres.
    const double a = (lat1 + lat0) / 2;
    const double m = 1.468e-6 * std::pow(a, 4) - 0.00375183 * std::pow(a, 3) + 0.48838 * a * a - 2.2763 * a + 110585.12;
    return static_cast<float>(std::fabs(m / 1852 * theta));
}

float GreatCircleNM(int16_t a, int16_t b) {
    const SectionDatasetState& x = XData;
    return GreatCircleNM(x.StnLatX(a), x.StnLonX(a), x.StnLatX(b), x.StnLonX(b));
}

// Latitudes 35.2 to 38.7 and longitudes 97.5 to 104.1 first give 35..39 and 97..104; padding makes
// them 34..40 and 96..105, and the shorter latitude span of 6 then grows to 9 as 32..41. A single
// point still gets a span of at least 2 degrees, so DrawMap has no zero divisor for its scale.
// Empty input returns all zeros.
MapExtent MapExtentOf(const std::vector<double>& lat, const std::vector<double>& lon) {
    MapExtent e;
    if (lat.empty()) return e;
    const auto [lat0, lat1] = std::minmax_element(lat.begin(), lat.end());
    const auto [lon0, lon1] = std::minmax_element(lon.begin(), lon.end());
    e.MinLat = static_cast<int>(std::floor(*lat0));
    // The 0.001 lifts an exact half over the tie, so 38.5 becomes 39 and not the even 38. A
    // maximum below the half is rounded down, as 104.1 to 104, and needs the padding of at least 1
    // degree to stay on the map.
    e.MaxLat = RoundEven(*lat1 + 0.001);
    e.MinLon = static_cast<int>(std::floor(*lon0));
    e.MaxLon = RoundEven(*lon1 + 0.001);
    const int padLat = std::max(1, RoundEven((e.MaxLat - e.MinLat) * 0.1 / 2));
    const int padLon = std::max(1, RoundEven((e.MaxLon - e.MinLon) * 0.1 / 2));
    e.MinLat -= padLat;
    e.MaxLat += padLat;
    e.MinLon -= padLon;
    e.MaxLon += padLon;
    // As many degrees of latitude as of longitude; an odd degree goes to the min side.
    const int spanLat = e.MaxLat - e.MinLat, spanLon = e.MaxLon - e.MinLon;
    const int d = std::abs(spanLat - spanLon), h = d / 2;
    if (spanLat < spanLon) {
        e.MaxLat += h;
        e.MinLat -= d - h;
    } else if (spanLon < spanLat) {
        e.MaxLon += h;
        e.MinLon -= d - h;
    }
    return e;
}

// ---- Loading and the map -------------------------------------------------------------------------

void CompositeMapModel::Load() {
    WHATSUB("AreaMapForm");
    SectionSoundingState& s = XSounding;
    n = Section.iSetX;
    s.WeightX.redim(n);
    MapElev.redim(n);
    HighestElev = 0;
    LowestElev = 99999;
    for (int16_t i = 1; i <= n; ++i) {
        // An entry that TextArray lacks is read as an empty text, so a short or unallocated array
        // is not indexed past its end.
        const std::string text = s.TextArray.allocated() && i <= s.TextArray.ubound() ? s.TextArray(i) : std::string();
        MapElev(i) = vb::CInt(vb::Val(text));
        HighestElev = std::max<int32_t>(HighestElev, MapElev(i));
        LowestElev = std::min<int32_t>(LowestElev, MapElev(i));
    }
    TimeSection = Section.Method == section::Time;
    CrossShown = Dragging = OverMap = false;
    TimerOn = false;
    EntryOpen = false;
    Closed = false;
    // The order matters: LayOutMap sets MapSize, DrawMap derives the extent and scale from it, and
    // DrawCrossHair needs both to turn its position into degrees.
    LayOutMap();
    DrawMap();
    DrawCrossHair();
    TimerOn = true;
    Frame1Height = 1695;
    Label5Visible = false;
    Label6Visible = true;
    Text1Enabled = CommandsEnabled = false;
    DistanceEnabled = !TimeSection;
    Label6 = "Drag the blinking cross-hair to the desired interpolation coordinates.";
}

void CompositeMapModel::LayOutMap() {
    // With the default WindowHeight of 9800 the map is 7840 twips square and the cross-hair starts
    // at its centre, (4720, 4320).
    MapSize = RoundEven(0.8 * WindowHeight);
    Lines(MapLeft, MapTop, MapLeft + MapSize, MapTop + MapSize, BackColor(), 2);
    Lines(MapLeft, MapTop, MapLeft + MapSize, MapTop + MapSize, ForeColor(), 1);
    CrossX = DrawnX = MapLeft + MapSize / 2.0;
    CrossY = DrawnY = MapTop + MapSize / 2.0;
}

void CompositeMapModel::DrawMap() {
    SectionDatasetState& x = XData;
    const long text = TextColor();
    Fontz(kFixedTextFont);
    const std::string latitude = "LATITUDE";
    for (size_t k = 0; k < latitude.size(); ++k)
        Prints(100, MapTop + 2800 + 200.0 * double(k), latitude.substr(k, 1), text);
    Prints(MapLeft + 3000, MapTop + MapSize + 400, "LONGITUDE", text);

    std::vector<double> lat, lon;
    for (int16_t i = 1; i <= n; ++i) {
        lat.push_back(x.StnLatX(i));
        lon.push_back(x.StnLonX(i));
    }
    Extent = MapExtentOf(lat, lon);
    // One scale serves both axes because MapExtentOf made the spans equal. For a span of 9 degrees
    // it is 7841 / 9, about 871.2 twips per degree.
    MapScale = (MapSize + 1.0) / (Extent.MaxLat - Extent.MinLat);
    // Sized n + 1 so that a marker is indexed by its sounding's number; slot 0 stays unused.
    MarkerX.assign(size_t(n) + 1, 0);
    MarkerY.assign(size_t(n) + 1, 0);
    for (int16_t i = 1; i <= n; ++i) {
        // The smallest longitude lies at the right edge: with MinLon 96 and 871.2 twips per
        // degree, longitude 97.5 is drawn 1307 twips to the left of it.
        MarkerX[size_t(i)] = MapLeft + MapSize - (x.StnLonX(i) - Extent.MinLon) * MapScale;
        MarkerY[size_t(i)] = MapTop + MapSize - (x.StnLatX(i) - Extent.MinLat) * MapScale;
    }

    Fontz(kPrintTextFont);
    const int latSpan = Extent.MaxLat - Extent.MinLat;
    for (int k = 0; k <= latSpan; ++k) {
        const double y = MapTop + k * MapScale;
        const int L = Extent.MaxLat - k;
        Lines(MapLeft, y, MapLeft + MapSize, y, GridColor(), 0);
        // Above a span of 20 degrees the odd latitudes keep their grid line but get no tick and no
        // label.
        if (latSpan > 20 && L % 2 != 0) continue;
        Lines(MapLeft - 50, y, MapLeft + MapSize, y, GridColor(), 0);
        Prints(std::abs(L) < 10 ? MapLeft - 200 : MapLeft - 300, y - 100, Signed(std::abs(L)), text);
    }
    const int lonSpan = Extent.MaxLon - Extent.MinLon;
    const int step = lonSpan <= 10 ? 1 : lonSpan <= 20 ? 2 : lonSpan <= 50 ? 5 : 10;
    for (int v = Extent.MinLon; v <= Extent.MaxLon; ++v) {
        const double lx = MapLeft + MapSize - (v - Extent.MinLon) * MapScale;
        Lines(lx, MapTop, lx, MapTop + MapSize, GridColor(), 0);
        if (v % step != 0) continue;
        Lines(lx, MapTop, lx, MapTop + MapSize + 100, GridColor(), 0);
        const double at = std::abs(v) > 99 ? lx - 125 : std::abs(v) < 10 ? lx - 75 : lx - 100;
        Prints(at, MapTop + MapSize + 100, Signed(std::abs(v)), text);
    }
    // The grid lines ran over the frame, so it is drawn again on top.
    Lines(MapLeft, MapTop, MapLeft + MapSize, MapTop + MapSize, ForeColor(), 1);

    // The soundings: dots, not joined, each with its label.
    Fontz(kSectionBoldFont);
    for (int16_t i = 1; i <= n; ++i) {
        float aspect = 1;
        Circles(MarkerX[size_t(i)], MarkerY[size_t(i)], ForeColor(), 50, platform::fillstyle::Solid, aspect);
        std::string label;
        const std::string info = x.InfoX.allocated() && i <= x.InfoX.ubound() ? x.InfoX(i) : std::string();
        if (LabelType == 1 && x.SourceFileX.allocated() && i <= x.SourceFileX.ubound()) label = x.SourceFileX(i);
        else if (LabelType == 2) label = vb::Left(info, 5);
        else if (LabelType == 3) label = vb::Mid(info, 8, 5);
        if (!label.empty()) Prints(MarkerX[size_t(i)] - 150, MarkerY[size_t(i)] - 300, label, text);
    }
    // The cross-hair of a time section is pinned to the first marker; Move and MouseMove return
    // early to keep it there.
    if (TimeSection && n >= 1) {
        CrossX = MarkerX[1];
        CrossY = MarkerY[1];
    }
}

// Drawing the same figure twice in the NotXorPen mode restores the picture, so one call shows the
// cross-hair and the next hides it, with CrossShown recording which. If the position changed while
// the figure was visible, the old one is erased at DrawnX, DrawnY first and the new one ends up
// visible. A CrossShown that disagrees with the picture would leave stray figures behind.
void CompositeMapModel::DrawCrossHair() {
    platform::Surface& target = DrawTarget();
    const int keptMode = target.DrawMode();
    target.SetDrawMode(platform::drawmode::NotXorPen);
    auto figure = [&](double cx, double cy) {
        float aspect = 1;
        Circles(cx, cy, ForeColor(), 125, platform::fillstyle::Transparent, aspect);
        Lines(cx, cy - 250, cx, cy + 250, ForeColor(), 0);
        Lines(cx - 250, cy, cx + 250, cy, ForeColor(), 0);
    };
    if ((CrossX != DrawnX || CrossY != DrawnY) && CrossShown) {
        figure(DrawnX, DrawnY);
        CrossShown = false;
    }
    figure(CrossX, CrossY);
    CrossShown = !CrossShown;
    // Left in the inverting mode, later drawing on this surface would be combined with the picture
    // beneath it.
    target.SetDrawMode(keptMode);
    DrawnX = CrossX;
    DrawnY = CrossY;
    ShowCrossHairPosition();
}

// ---- The position read-out and the weights -------------------------------------------------------

void CompositeMapModel::ShowCrossHairPosition() {
    SectionDatasetState& x = XData;
    SectionSoundingState& s = XSounding;
    // With MaxLat 41, MapTop 400 and 871.2 twips per degree, CrossY 4320 gives 41 - 3920 / 871.2 =
    // 36.50.
    double lat = Extent.MaxLat - (CrossY - MapTop) / MapScale;
    double lon = Extent.MaxLon - (CrossX - MapLeft) / MapScale;
    // A time section's cross-hair stays on its station's dot: the station itself, not the
    // position a twip's rounding of the map scale puts it at, so every distance is 0.
    if (TimeSection && n >= 1) {
        lat = x.StnLatX(1);
        lon = x.StnLonX(1);
    }
    Label1 = "Lat:   " + vb::Format(std::fabs(lat), "##0.00") + (lat >= 0 ? "  N" : "  S");
    Snd.LatDM = std::fabs(lat);
    Snd.LatHem = lat >= 0 ? "N" : "S";
    Label2 = "Lon:  " + vb::Format(std::fabs(lon), "###0.00") + (lon >= 0 ? "  W" : "  E");
    Snd.LonDM = std::fabs(lon);
    Snd.LonHem = lon >= 0 ? "W" : "E";
    // Entry 0 has to be set before MapWeights, which measures its distances from it. It keeps the
    // sign, while Snd holds the absolute value and a hemisphere letter.
    x.StnLatX(0) = static_cast<float>(lat);
    x.StnLonX(0) = static_cast<float>(lon);
    MapWeights();
    double sum = 0, weights = 0;
    for (int16_t i = 1; i <= n; ++i) {
        sum += double(MapElev(i)) * s.WeightX(i);
        weights += s.WeightX(i);
    }
    // Elevations 100 and 400 at 50 and 100 nm weigh 2 and 1, so the suggestion is (200 + 400) / 3
    // = 200 m. Without soundings it is 0.
    MapElev(0) = weights > 0 ? vb::CInt(sum / weights) : 0;
    Text1 = vb::Format(MapElev(0), "#####0") + " m";
}

void CompositeMapModel::MapWeights() {
    SectionSoundingState& s = XSounding;
    std::vector<double> d(size_t(n) + 1, 0.0);
    double dmax = 0;
    for (int16_t i = 1; i <= n; ++i) {
        d[size_t(i)] = GreatCircleNM(0, i);
        dmax = std::max(dmax, d[size_t(i)]);
    }
    // The farthest sounding weighs 1, one k times nearer k; a sounding under the cross-hair
    // counts as 1 nm away. All at one place (a time section): every weight 0.1.
    for (int16_t i = 1; i <= n; ++i) {
        const double di = d[size_t(i)] == 0 ? 1 : d[size_t(i)];
        float w = static_cast<float>(dmax / di);
        // The quotient is 0 only when all distances are 0. The 0.1 keeps the sum of the weights
        // above 0, so the suggested elevation becomes the plain mean.
        if (w == 0) w = 0.1f;
        s.WeightX(i) = w;
    }
}

// ---- Mode, entry and build -----------------------------------------------------------------------

void CompositeMapModel::ChooseMode(Mode m) {
    Label5Visible = Label6Visible = true;
    const std::string crlf2(vb::CrLf2);
    Label6 = m == Mode::Distance
                 ? "DISTANCE WEIGHTED MODE" + crlf2 + "New sounding will be weighted with respect to cross-hair location."
                 : "EQUALLY AVERAGED MODE" + crlf2 +
                       "New sounding will represent an average of all soundings regardless of cross-hair position.";
    // "250 m" is kept as "250". Command1_Click compares the box with this text to tell a typed
    // elevation from an untouched one.
    const size_t blank = Text1.find(' ');
    SuggestedElev = blank == std::string::npos ? Text1 : Text1.substr(0, blank);
    MapMode = m;
    Words.MSG = m == Mode::Distance ? elevmode::Distance : elevmode::Equal;
    // The entry opens with the cross-hair shown steadily.
    EntryOpen = true;
    TimerOn = false;
    // This call rewrites Text1 with its unit, so the bare number for editing can only be put in
    // the box further down.
    if (!CrossShown) DrawCrossHair();
    Frame1Height = 3615;
    Text1Enabled = true;
    CommandsEnabled = true;
    Text1 = std::to_string(MapElev(0));
}

void CompositeMapModel::mnuDistance_Click() { ChooseMode(Mode::Distance); }
void CompositeMapModel::mnuEqual_Click() { ChooseMode(Mode::Equal); }

// The negative test runs first and the range test then works on its result: with soundings from
// 120 to 840 m, "-5" becomes "0" and then "120", and the message appears once.
bool CompositeMapModel::Text1_LostFocus() {
    bool corrected = false;
    if (vb::Val(Text1) < 0) {
        Text1 = "0";
        corrected = true;
    }
    const double v = vb::Val(Text1);
    if (v > HighestElev) {
        Text1 = std::to_string(HighestElev);
        corrected = true;
    } else if (v < LowestElev) {
        Text1 = std::to_string(LowestElev);
        corrected = true;
    }
    if (corrected) {
        const std::string text = "You can only enter an elevation within the range of the plotted sounding elevations." +
                                 std::string(vb::CrLf2) + "Highest value =" + Signed(HighestElev) + "\n\r" +
                                 "Lowest value = " + Signed(LowestElev);
        platform::CurrentPrompts().MsgBox(text, platform::style::Information, kElevationRangeTitle);
    }
    return corrected;
}

// The build goes ahead even after a correction, using the corrected value.
void CompositeMapModel::Text1_Enter() {
    // The typed value is checked before it is built with, as when the box loses the focus.
    Text1_LostFocus();
    Command1_Click();
}

void CompositeMapModel::Command1_Click() {
    WHATSUB("Command1");
    SectionSoundingState& s = XSounding;
    // A timer tick would run MapWeights again and replace the equal weights set below.
    TimerOn = false;
    ProgressMax = 32L * n + 10;
    ProgressValue = 0;
    ProgressVisible = true;
    // A changed text makes the elevation manual whatever the mode. The mode still decides the
    // weights: Equal sets them all to 1, Distance keeps those MapWeights computed for the
    // cross-hair.
    if (Text1 != SuggestedElev) {
        Words.MSG = elevmode::Manual;
        MapElev(0) = vb::CInt(vb::Val(Text1));
        Snd.ElevM = MapElev(0);
        if (MapMode == Mode::Equal)
            for (int16_t i = 1; i <= n; ++i) s.WeightX(i) = 1;
    } else if (MapMode == Mode::Equal) {
        for (int16_t i = 1; i <= n; ++i) s.WeightX(i) = 1;
        // This drops the elevation texts of the soundings and leaves entry 0 alone; MapElev still
        // has their values.
        s.TextArray.redim(0);
        s.TextArray(0) = Text1;
        Words.MSG = elevmode::Equal;
    } else {
        Words.MSG = elevmode::Distance;
    }
    LogCheck("AreaMapForm:Command1:200");
    // The callback captures this model but lives in the shared XSounding, so the earlier one is
    // put back on both the normal and the throwing path.
    auto keptProgress = s.Progresso;
    s.Progresso = [this](long count) { ProgressValue = std::min(count, ProgressMax); };
    const int16_t noOzone = 0;
    try {
        CrossSection_MakeVELT(1, n, noOzone);
    } catch (...) {
        s.Progresso = keptProgress;
        ProgressVisible = false;
        throw;
    }
    s.Progresso = keptProgress;
    ProgressVisible = false;
    Words.MSG = "InterpolatedArea";
    // Without an installed mini window the sounding counts as not expanded. Expanding it closes
    // the map; otherwise the entry closes and the map stays open for another build.
    const bool expanded = MiniSoundingPlot ? MiniSoundingPlot() : false;
    if (expanded) {
        TimerOn = false;
        Closed = true;
        return;
    }
    GetConfig("");
    Command2_Click();
    if (Refresh) Refresh();
}

// Also ends a build that was not expanded. With the timer on again, the next tick restores the
// distance weights and the suggested elevation with its unit.
void CompositeMapModel::Command2_Click() {
    Text1Enabled = false;
    EntryOpen = false;
    Frame1Height = 1695;
    Label5Visible = Label6Visible = false;
    CommandsEnabled = false;
    TimerOn = true;
}

void CompositeMapModel::Timer1_Timer() {
    if (TimerOn) DrawCrossHair();
}

// ---- Keys and pointer ----------------------------------------------------------------------------

void CompositeMapModel::Clamp() {
    // The margin of 250 twips equals the arm length of the cross-hair, so the arms stay inside the
    // frame. At the default size x runs from 1050 to 8390.
    CrossX = std::clamp(CrossX, double(MapLeft + 250), double(MapLeft + MapSize - 250));
    CrossY = std::clamp(CrossY, double(MapTop + 250), double(MapTop + MapSize - 250));
}

// At the edge Clamp may leave the position unchanged, and DrawCrossHair then merely toggles the
// figure as a blink would.
void CompositeMapModel::Move(double dx, double dy) {
    if (TimeSection || Dragging) return;
    CrossX += dx;
    CrossY += dy;
    Clamp();
    DrawCrossHair();
}

// While the entry is open the keys are reported as unhandled, which leaves them to the elevation
// box. In a time section the arrows count as handled although Move does nothing.
bool CompositeMapModel::KeyDown(int keyCode) {
    if (EntryOpen) return false;
    switch (keyCode) {
        case kKeyRight: Move(10, 0); return true;
        case kKeyLeft: Move(-10, 0); return true;
        case kKeyDown: Move(0, 10); return true;
        case kKeyUp: Move(0, -10); return true;
        default: return false;
    }
}

bool CompositeMapModel::KeyPress(int keyAscii) {
    if (EntryOpen) return false;
    if (keyAscii == kTab) {
        TimerOn = false;
        Closed = true;
        return true;
    }
    if (keyAscii == kEnter) {
        mnuDistance_Click();
        return true;
    }
    return false;
}

// OverMap keeps its last value while the entry is open. A drag that leaves the map stops at its
// last position and resumes when the pointer returns.
void CompositeMapModel::MouseMove(double x, double y) {
    if (TimeSection) return;
    if (!EntryOpen)
        OverMap = x > MapLeft && x < MapLeft + MapSize && y > MapTop && y < MapTop + MapSize;
    if (Dragging && OverMap) {
        CrossX = x + GrabDX;
        CrossY = y + GrabDY;
        Clamp();
        DrawCrossHair();
    }
}

// The figure is erased if visible and then drawn once, so a drag starts with it shown whatever the
// blink phase. The grab offset keeps the cross-hair from jumping to the pointer. Dragging also
// blocks the arrow keys in Move.
void CompositeMapModel::MouseDown(double x, double y) {
    if (TimeSection || !OverMap) return;
    if (CrossShown) DrawCrossHair();
    TimerOn = false;
    GrabDX = CrossX - x;
    GrabDY = CrossY - y;
    DrawCrossHair();
    Dragging = true;
}

void CompositeMapModel::MouseUp() {
    if (!Dragging) return;
    // The position is unchanged since the last move, so this call hides the figure and the next
    // timer tick shows it again.
    DrawCrossHair();
    TimerOn = true;
    DrawnX = CrossX;
    DrawnY = CrossY;
    Dragging = false;
}

// ---- The section window's command ----------------------------------------------------------------

void CompositeSoundingMapCommand(const std::function<void()>& show) {
    SectionSoundingState& s = XSounding;
    s.TextArray.redim(Section.iSetX);
    // Load reads these texts, so they must be in place before show opens the window.
    for (int16_t i = 1; i <= Section.iSetX; ++i) s.TextArray(i) = vb::Str(XData.ElevXM(i));
    // The window draws unwidened on its own picture; the section's ratio and surface come back.
    const float keptRatio = Screen.ws;
    platform::Surface* keptSurface = Draw.DrawSurface;
    Screen.ws = 1;
    Words.MSG = "TransferToAreaMapPlot";
    try {
        show();
    } catch (...) {
        Screen.ws = keptRatio;
        Draw.DrawSurface = keptSurface;
        throw;
    }
    Screen.ws = keptRatio;
    Draw.DrawSurface = keptSurface;
}

}  // namespace velt
