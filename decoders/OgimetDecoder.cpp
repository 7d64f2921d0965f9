#include <cstdio>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/DecoderHelpers.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The time stamp in front of a message: 13 characters, 18 when the line begins with a blank.
long StampLength(const std::string& line) { return BeginsWith(line, " ") ? 18 : 13; }

// A message line without its time stamp.
std::string Cut(const std::string& line) { return line.substr(static_cast<std::size_t>(StampLength(line))); }

// A line shorter than its time stamp holds no message: a download cut inside its last line
// ends so. It is passed over, so the messages before it still load.
bool Fragment(const std::string& line) { return vb::Len(line) < StampLength(line); }

bool HeaderLine(const std::string& line) {
    return vb::Trim(line).empty() || BeginsWith(line, "#") || Contains(line, "{") || Contains(line, "}");
}

}  // namespace

void LoadOgimet() {
    WHATSUB("LoadOgimet");
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    const std::string work = Paths.DriveUser + kOgimetWorkFile;
    std::string out;
    bool created = false;
    try {
        const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
        std::size_t k = 0;
        while (k < lines.size() && (HeaderLine(lines[k]) || Fragment(lines[k]))) ++k;
        if (k == lines.size()) {
            // No message at all: a work file of an earlier query must not be read as this one,
            // and the user learns why nothing is drawn.
            std::remove(vb::ResolvePath(work).c_str());
            DecoderNotice("The Ogimet query " + Paths.DataFileName + " holds no TEMP or PILOT message.",
                          platform::style::Information, "Ogimet query");
            Words.MSG.clear();
            return;
        }
        created = true;
        // Each message is followed by an empty line.
        out += Cut(lines[k]) + "\r\n\r\n";
        for (++k; k < lines.size(); ++k) {
            // A line of blanks is passed over as an empty one is, and so is a fragment.
            if (vb::Trim(lines[k]).empty() || Contains(lines[k], "NIL") || Fragment(lines[k])) continue;
            out += Cut(lines[k]) + "\r\n\r\n";
        }
        vb::WriteFileAtomic(work, out);
    } catch (const vb::RuntimeError&) {
        // What was cut before the fault stays in the work file.
        if (created) vb::WriteFileAtomic(work, out);
        Words.MSG.clear();
        return;
    }
    Load.OgimetSource = Paths.DataFileName;
    Words.MSG = "Ogi";
    Load.OgimetPage = -1;
}

}  // namespace velt
