#pragma once
// What the encoder windows' runs over the soundings of the open file share: the services the
// main window lends them, and the loading of one sounding of a run.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// The services a run needs of the main window, installed by the encoder's window: the open
// command that loads sounding SoundingNum of the current file and analyses it, and the notice
// under the sounding's name (its text in MSG). Without a notice box the text is shown in a
// message box.
struct EncoderServices {
    std::function<void()> OpenSounding;
    std::function<void(const std::string& text, const std::string& name)> InfoBox;
    // The data editor: shows the pending text (preview) or goes to its save step at once.
    std::function<void(bool preview)> DataEditor;
    // Handles the window's pending events during a run (Cancel and Esc act through MSG).
    std::function<void()> DoEvents;
    // Shows the run's progress ("Processing:  2 of 5").
    std::function<void(const std::string&)> Progress;
};

// Loads sounding `number` of the open file for a run whose file held `kept` soundings when it
// began: the progress line, the open command in a stored-errors run (readers flag an unusable
// sounding in `runFlag` and leave "BadSounding" in MSG instead of asking), the window's events
// handled once, and for the run's `last` sounding the analysis run once more. A number beyond
// the file loads nothing.
void LoadForEncoding(const EncoderServices& services, long number, long kept, bool last, int16_t* runFlag);

// The notice of a refused box: through the services' notice box, else a message box titled with
// the sounding's name.
void EncoderNotice(const EncoderServices& services, const std::string& text, const std::string& title);

// A file-name mask of an export: every character but "." must be allowed in a file name; the
// first that is not is named in the "Bad character found" warning.
bool FileMaskAccepted(const std::string& mask);

}  // namespace velt
