#pragma once
// The mountain-wave diagram: a vertical cross-section with a log-pressure height scale, the
// downrange distance from mountain 1's crest, the mountain profiles, the streamline of the
// shown wave (or of every wave), the side scales, the winds panel, the wave trace, the title
// and legend. It draws on DrawSurface (the window, a Custom View panel) or the printer.
//
// The window's own controls (caption, menus, scroll bar, the half-width marker lines) are
// reached through WaveWindow, which the window fills while it is loaded; a drawing without the
// window (a Custom View panel, a test) leaves them alone.

#include <functional>
#include <string>

namespace velt {

struct WaveWindowControls {
    std::function<void(const std::string&)> Caption;
    // Only STOP LOOP in the menu bar while a loop runs, the eight menus otherwise.
    std::function<void(bool looping)> LoopMenus;
    // mnuWaves, mnuListings and the scroll bar HScroll1.
    std::function<void(bool enabled)> WaveCommands;
    std::function<void(double top)> PlaceScroll;
    std::function<void(bool visible)> ShowScroll;
    // The readout set up for the shown wave.
    std::function<void()> Scroll;
    // The half-width marker: hidden, or Line1 across and Line2 down (surface units).
    std::function<void()> HideMarker;
    std::function<void(double x1, double y, double x2, double yBase)> ShowMarker;
    // A sounding loop steps through the file.
    std::function<bool()> Looping;
    // The sounding was changed and not saved (the scroll box then offers only RESTORE).
    std::function<bool()> SoundingAltered;
    // Pending window events, after each level of the all-waves view.
    std::function<void()> ProcessEvents;
};
inline WaveWindowControls WaveWindow;

// The mountain parameters dialog (modal) and the mini sounding; installed at start-up.
struct WaveDialogCalls {
    std::function<void()> Mountains;
    // The small sounding of the section window drawn, and its window closed.
    std::function<void()> MiniSounding;
};
inline WaveDialogCalls WaveDialogs;

// The Custom View's current panel made DrawSurface, for a mountain edit while the Custom View is
// the display; the Custom View installs it at start-up (while it is empty, or no Custom View
// window is loaded, the redraw stays on DrawSurface).
struct WaveCustomViewCalls {
    std::function<void()> UseCurrentPanel;
    // The current panel's number as text, whose own settings file the wave dialogs write.
    std::function<std::string()> PanelTag;
};
inline WaveCustomViewCalls WaveCustomView;

// Starts the display: the mountain-2 results dimensioned afresh, the diagram settings read
// (the panel's own file in the Custom View) unless a sounding loop runs, the list settings
// read, and the diagram drawn.
void WaveStarter(const std::string& panelTag);

// The Mountains dialog unless reCalc is "skip"; after a change of the mountains the waves are
// recomputed and the predominant one shown, else the shown wave is kept; then the redraw.
void MountainEdits(const std::string& reCalc);

inline constexpr const char* kPressureNoticeTitle = "Pressure level notice";
inline constexpr const char* kPressureNoticeText =
    "The pressure level you selected was below the Mountain top, therefore the diagram was automatically adjusted.";
inline constexpr const char* kBelowStationText = "The mountain top is below the station elevation.";

// The whole diagram in its order: layout, recompute (not on the printer), the automatic top,
// the mountain-top check, the scales, the trace, the background, the waves, the title; then the
// notice when the top was moved after a change of the mountain parameters. skip -1 in the
// Custom View keeps the shown wave at the next sizing.
void GraphWave(int skip);

// The diagram top for the shown wave: the predominant wave chosen (unless KeepWave or MSG
// "MultiWave"), and with WaveAutoTop the top from its crest height.
void SizeGraph();

// The scales: MSG "left" the left one, anything else the right; OtherMSG "LabelsOnly" draws no
// grid lines.
void WavePressureAxis();
void WaveKmAxis();
void WaveFeetAxis();

// Distance axis, mountain profile, markers, margins with their labels, frame, winds panel,
// title, notice. MSG "nolines" or the mountain under the mouse leave out the distance axis.
void DrawWaveBackground();
void DrawNormalWinds();

// The mountain profile of one or two mountains (or the default mountain), the half-width
// marker and the cross-ridge barb of the wide display.
void DrawMountainProfile();
// The wave trains of the shown level: each mountain's own and their superposition.
void DrawWave();
// One streamline from startX to the right edge of the plot in the colour: amplitude A feet
// (0 or below: the superposition of both mountains' waves).
void DrawStreamline(float startX, long color, float A);

// The title and legend around the diagram, the caption and the menus.
void Titler();

}  // namespace velt
