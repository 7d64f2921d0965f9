#pragma once
// State the recognition cascade and the decoder helpers keep: what a hit hands to its decoder,
// the recogniser's one setting, and the helpers' settings and memory between calls.

#include <cstdint>
#include <string>

namespace velt {

struct RecogniserState {
    // 1 for IGRA files with 36-character data lines, 2 for 52-character lines; the IGRA
    // listing and decoder read it.
    int16_t IGRAVersion = 0;
    // The kind word of a Lockheed Martin file, "Temp" or "Wind" (kept as D$ was).
    std::string D_s;
    // A personal name that the headers of InterMet ozonesonde files must also credit (on their
    // first five lines). Empty, as shipped: the files are known by their layout alone.
    std::string OzonePersonName;
    // The scratch counter x as the decoders leave it: -1 when a decoder found nothing usable
    // (LoadHD, LoadNUCAPS, LoadSHARP, LoadSHARP_N), or when the user chose no sounding.
    long x = 0;
};
inline RecogniserState Recogniser;

struct DecoderHelperState {
    // The station elevation RDXelevation supplied last (-999: none yet) and the VELTNAME of the
    // file it was supplied for ("startup": the file given at program start).
    float RDXlastElev = -999.0f;
    std::string RDXlastFile;
    // The duplicate-level decision of the load now running (0 remove, -1 keep) and the
    // remembered answer of the duplicate report (0 not asked yet, 1 remove, 2 keep).
    int16_t DupeAction = 0;
    int16_t DupeAnswer = 0;
    // Set while a window that must not be interrupted loads (start-up, main-window loading,
    // printed listings, the source text editor's activation); duplicates are then removed
    // without asking.
    int16_t ActivationFlag = 0;
    // -1 while a real-time section run proceeds.
    int16_t RealTimerRun = 0;
    // -1 while soundings are loaded for a multi-sounding display (set by the windows that load
    // them): no prompt may be shown then.
    int16_t MultiViewRun = 0;
};
inline DecoderHelperState Helpers;

}  // namespace velt
