/*
 * Turns the pending encoder flags into a save: SaveEncodedText asks PendingEncoder for the kind,
 * hands CSV, BUFKIT and GSD texts to their own save functions, and sends everything else, no
 * pending flag included, through SaveTextAs. The flags are only read here, never cleared.
 */
#include "output/encoders/EncodedTextSave.h"

#include <optional>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "output/encoders/EncodeBufkitRun.h"
#include "output/encoders/EncodeCsvRun.h"
#include "output/encoders/EncodeGsdRun.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"

namespace velt {

bool SaveTextAs(const std::string& text, const std::string& filter, const std::string& proposed) {
    platform::FileDialogRequest request;
    request.filter = filter;
    request.filterIndex = 1;
    request.initialFolder = Paths.DriveD;
    request.fileName = proposed;
    request.overwritePrompt = true;
    const std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(request);
    // An empty path counts as a cancel, so nothing is written. An error raised by the write is not
    // turned into false but goes on to the caller.
    if (!chosen || chosen->empty()) return false;
    vb::WriteFileAtomic(*chosen, text);
    return true;
}

std::string PendingEncoder() {
    const EncoderRunFlags& e = Encoders;
    // The first flag set wins: with WMOPending and CSVPending both on, the answer is "WMO".
    if (e.WMOPending) return "WMO";
    if (e.STANAGPending) return "STANAG";
    if (e.CSVPending) return "CSV";
    if (e.BUFKITPending) return "BUFKIT";
    if (e.GSDPending) return "GSD";
    return {};
}

std::string EncodedTextHeading() { return Encoders.WMOPending ? "WMO Encoded Sounding" : std::string(); }

std::string EncodedTextStatus() { return Encoders.STANAGPending ? "STANAG Encoded Sounding" : std::string(); }

bool SaveEncodedText(const std::string& text) {
    const std::string kind = PendingEncoder();
    if (kind == "CSV") return SaveCsvText(text);
    if (kind == "BUFKIT") return SaveBufkitText(text);
    if (kind == "GSD") return SaveGsdText(text);
    // The coded TEMP and STANAG texts: the sounding's name with "txt" after its last ".".
    const std::string& name = Snd.VELTNAME;
    // InStrRev counts from 1 and gives 0 for no dot: "a.b.dat" gives 4, Left keeps "a.b." and the
    // proposal is "a.b.txt"; "site" becomes "site.txt".
    const long dot = vb::InStrRev(name, ".");
    return SaveTextAs(text, "*.txt|*.txt|*.*|*.*",
                      (dot > 0 ? vb::Left(name, dot) : (name.empty() ? std::string() : name + ".")) + "txt");
}

}  // namespace velt
