/*
 * Keeps one table from decoder names to functions and runs the decoder a call names. CallDecoder
 * tries that table first, then the reader found for the data type, and refuses the format when
 * neither exists, so a registered decoder wins over a reader. DataProblem stands apart: it reports
 * an unusable file and empties its names.
 */
#include "decoders/DecoderContract.h"

#include <map>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"

namespace velt {

namespace {

// A local static is built on first use, so a decoder registered during static initialisation finds
// the map ready.
std::map<std::string, Decoder>& Decoders() {
    static std::map<std::string, Decoder> decoders;
    return decoders;
}

}  // namespace

void RegisterDecoder(const std::string& name, Decoder decoder) {
    if (decoder) Decoders()[name] = std::move(decoder);
    else Decoders().erase(name);
}

void UnregisterDecoders() { Decoders().clear(); }

bool HasDecoder(const std::string& name) { return Decoders().count(name) > 0; }

std::map<std::string, Decoder> RegisteredDecoders() { return Decoders(); }

void RestoreDecoders(std::map<std::string, Decoder> decoders) { Decoders() = std::move(decoders); }

void CallDecoder(const DecoderCall& call) {
    if (auto it = Decoders().find(call.decoder); it != Decoders().end()) {
        it->second(call);
        return;
    }
    if (const Reader* reader = FindReader(call.dataType)) {
        (*reader)();
        return;
    }
    RefuseFormat(call.dataType);
}

void DataProblem(const std::string& dataType, const std::string& more) {
    std::string text = Paths.DataFileName + " contains no or bad data.";
    if (!more.empty()) text += std::string(vb::CrLf2) + more;
    if (Modes.quiet()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
    } else {
        platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, dataType + " data problem");
    }
    // Emptied last, because the text above starts with DataFileName.
    Snd.VELTNAME.clear();
    Paths.DataFileName.clear();
}

}  // namespace velt
