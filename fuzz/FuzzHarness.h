#pragma once
// The fuzz targets of the decoders: each takes the bytes the fuzzer made as the data file of a
// load and runs the listing and the decoder of one format on it, as the load road would once
// the format was recognised. A target must never crash or set off a sanitizer, whatever the
// bytes; the fault a decoder leaves to the load driver (a vb::RuntimeError, reported to the user
// naming the file) is an ordinary outcome, any other exception a finding.
//
// A target is a function registered under its name (VELT_FUZZ_TARGET below); fuzz/CMakeLists.txt
// names each with its seeds in velt_fuzz_target(), which links the one fuzz program under the
// target's name.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt::fuzz {

using Target = void (*)(const std::string& bytes);

struct RegisterTarget {
    RegisterTarget(const char* name, Target run);
};
// The target of that name; nullptr when no target has it.
Target FindTarget(const std::string& name);

// Runs the target on the bytes with a clean load state (the program set up on the first call).
void Run(Target target, const uint8_t* data, std::size_t size);

// ---- What the targets are built from -------------------------------------------------------

// The bytes as the data file `name` in the work folder: DriveFileName, DataFileName, VELTNAME
// and the first lines (Load.TextArray) set as the load sets them before recognition.
void HandFile(const std::string& name, const std::string& bytes);

// The soundings the targets decode after a listing: the first and the last listed.
std::vector<long> ChosenSoundings();

// The load driver's trap around a decoder: a run-time fault ends the decoding, as it ends the
// load with a message.
void Trapped(const std::function<void()>& decode);

// A format the load lists itself from the file's text (University of Wyoming, CARDS, ...): the
// listing, then `reader` on the first and the last sounding listed.
void ListedText(const std::string& dataForm, const std::string& bytes, void (*reader)());

// A format of the recognition cascade's table (IGRA, KMA, Iowa State University, ...): its
// listing and the decoder of its hit, which the listing calls for the sounding chosen (the
// last listed).
void CascadeFormat(const std::string& dataForm);

// A format decoded straight from the file (one sounding): `reader` with the data type set.
void SingleSounding(const std::string& dataForm, void (*reader)());

// A line-buffer decoder on a line buffer made of the bytes themselves, as stepping to a profile
// of a damaged listing would hand it over: one listed profile whose start line the bytes choose
// (the number the first line begins with), then `reader` trapped.
void FuzzedBuffer(const std::string& bytes, void (*reader)());

// The whole of File > Open on the bytes as the data file `name`: the open dialog answers with
// it, then the load recognises, lists and reads the file as it would the user's.
void OpenedFile(const std::string& name, const std::string& bytes);

}  // namespace velt::fuzz

#define VELT_FUZZ_CONCAT2(a, b) a##b
#define VELT_FUZZ_CONCAT(a, b) VELT_FUZZ_CONCAT2(a, b)
// VELT_FUZZ_TARGET(igra) { ... bytes ... } defines and registers the target "igra".
#define VELT_FUZZ_TARGET(name)                                                                       \
    static void VELT_FUZZ_CONCAT(FuzzTarget_, name)(const std::string& bytes);                       \
    static const ::velt::fuzz::RegisterTarget VELT_FUZZ_CONCAT(kFuzzTarget_, name){#name,             \
                                                                                 &VELT_FUZZ_CONCAT(FuzzTarget_, name)}; \
    static void VELT_FUZZ_CONCAT(FuzzTarget_, name)([[maybe_unused]] const std::string& bytes)
