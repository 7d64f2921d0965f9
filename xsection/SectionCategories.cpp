/*
 * Turns category words into numeric codes and back by their place in a per-family table. Both
 * directions get the table from Words and share the arithmetic of Code and IndexOf, so a code
 * survives a round trip. The CBI functions use the same arithmetic with a class number in place of
 * a word.
 */
#include "xsection/SectionCategories.h"

#include <array>
#include <span>

namespace velt {

namespace {

// A word's place is its code, so reordering or inserting words changes what kept codes mean. The
// same word can differ by family: SVR is 580 in kCAT but 480 in kIcing.
constexpr std::array<std::string_view, 4> kCloud = {"FEW", "SCT", "BKN", "OVC"};
constexpr std::array<std::string_view, 7> kTurbulence = {"LGT", "L-M", "MOD", "M-S", "SVR", "S-X", "XTR"};
constexpr std::array<std::string_view, 4> kIcing = {"TRC", "LGT", "MDT", "SVR"};
constexpr std::array<std::string_view, 7> kCAT = {"LGT", "L-M", "MDT", "M-S", "SVR", "S-X", "XTR"};
constexpr std::array<std::string_view, 4> kWave = {"LIGHT", "LT-MD", "MD-SV", "SEVERE"};
constexpr std::array<std::string_view, 4> kLLWS = {"LIGHT", "MODRT", "STRNG", "SEVER"};

std::span<const std::string_view> Words(SectionCategory family) {
    switch (family) {
        case SectionCategory::Cloud: return kCloud;
        case SectionCategory::Turbulence: return kTurbulence;
        case SectionCategory::Icing: return kIcing;
        case SectionCategory::CAT: return kCAT;
        case SectionCategory::Wave: return kWave;
        case SectionCategory::LLWS: return kLLWS;
    }
    return {};
}

constexpr int16_t Code(std::size_t index) { return static_cast<int16_t>(180 + 100 * index); }

// The index of a code 180, 280, ... below `count`, or -1.
int IndexOf(int16_t code, std::size_t count) {
    // With four words, 380 gives 2, while 390 is off the steps and 580 is past the last word, so
    // both give -1.
    if (code < 180 || (code - 180) % 100 != 0) return -1;
    const int k = (code - 180) / 100;
    return k < static_cast<int>(count) ? k : -1;
}

}  // namespace

int16_t CategoryCode(SectionCategory family, std::string_view word) {
    const auto words = Words(family);
    for (std::size_t k = 0; k < words.size(); ++k)
        if (!word.empty() && word == words[k]) return Code(k);
    return 0;
}

std::string CategoryWord(SectionCategory family, int16_t code) {
    const auto words = Words(family);
    const int k = IndexOf(code, words.size());
    return k < 0 ? std::string() : std::string(words[static_cast<std::size_t>(k)]);
}

int16_t CBICode(int16_t cbiClass) { return cbiClass >= 1 && cbiClass <= 4 ? Code(static_cast<std::size_t>(cbiClass - 1)) : 0; }

int16_t CBIClass(int16_t code) {
    const int k = IndexOf(code, 4);
    return static_cast<int16_t>(k < 0 ? 0 : k + 1);
}

}  // namespace velt
