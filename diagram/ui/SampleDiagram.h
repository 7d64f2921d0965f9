#pragma once
// The bundled sample sounding (SAMPLE.RAW in the program folder), analysed and drawn as the
// skew-T of the diagram settings: in the main window where there is a display, otherwise as
// a PNG image in the per-user folder.

#include <QMainWindow>
#include <string>

namespace velt {

inline constexpr const char* kSampleSoundingName = "SAMPLE.RAW";
inline constexpr const char* kSampleImageName = "SAMPLE.png";

// Loads and analyses the sample and draws its diagram. With a display the diagram fills the
// window (and is redrawn when the window is resized) and "" is returned; without one the
// image is written and its path returned. Folders the start-up has not set yet are set to the
// program folder and the per-user folder; the lookup tables are generated when missing. A
// failure is reported through the error reporter and "" is returned.
std::string ShowSampleDiagram(QMainWindow& window);

}  // namespace velt
