/*
 * Loads one sounding of an encoder's run through the services lent by the window, and holds the
 * notice and file-mask check that go with it. Modes, Index and Words carry the state between the
 * run and the open command.
 */
#include "output/encoders/EncoderRun.h"

#include "analysis/VeltCalc.h"
#include "core/InputChecks.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/SoundingIndex.h"

namespace velt {

void LoadForEncoding(const EncoderServices& services, long number, long kept, bool last, int16_t* runFlag) {
    Words.ErrorFlag = 0;
    if (number <= kept) {
        if (services.Progress) services.Progress("Processing: " + vb::Str(number) + " of" + vb::Str(kept));
        Modes.TimerMode = number <= Index.NumVelts ? -1 : 0;
        Modes.MultiFileRun = -1;
        if (runFlag) *runFlag = -1;
        Index.SoundingNum = number;
        // Both texts are emptied before the open command, so what they hold afterwards belongs to
        // this sounding and not to the previous one.
        Words.MSG.clear();
        Words.StoredError.clear();
        if (services.OpenSounding) services.OpenSounding();
        if (services.DoEvents) services.DoEvents();
        if (last && !Paths.DataFileName.empty()) VeltCalc(0);
        if (runFlag) *runFlag = 0;
    }
    // Reached for a number beyond `kept` too, so the run modes are off after either path.
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
}

void EncoderNotice(const EncoderServices& services, const std::string& text, const std::string& title) {
    // MSG takes the text whichever box shows it; the next load within range clears it.
    Words.MSG = text;
    if (services.InfoBox) services.InfoBox(text, title);
    else platform::CurrentPrompts().MsgBox(text, platform::style::Information, title);
}

bool FileMaskAccepted(const std::string& mask) {
    for (char c : mask) {
        // An empty mask passes, and the first refused character ends the check, so one box appears
        // at most.
        if (c == '.' || FileCharCheck(c)) continue;
        platform::CurrentPrompts().MsgBox("The  " + std::string(1, c) + "  character can not be used in the filename.",
                                          platform::style::Exclamation, "Bad character found");
        return false;
    }
    return true;
}

}  // namespace velt
