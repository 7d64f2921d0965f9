#include "xsection/LiveSectionDates.h"

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDates.h"

namespace velt {

namespace {

constexpr std::string_view kDtgWord = "DTG: ";
constexpr std::string_view kDateTimeWord = "Date/Time: ";

}  // namespace

long ProfileDTGPosition(const std::string& text) {
    if (const long k = vb::InStr(text, kDtgWord); k > 0) return k + static_cast<long>(kDtgWord.size());
    if (const long k = vb::InStr(text, kDateTimeWord); k > 0) return k + static_cast<long>(kDateTimeWord.size());
    return 0;
}

void GetMask(int /*sounding*/) {
    const SectionDatasetState& x = XData;
    std::string text;
    if (x.SourceFileX.size() > 1) text = x.DTGsource == "info" ? x.InfoX(1) : x.SourceFileX(1);
    const long at = ProfileDTGPosition(text);
    if (at == 0 || !ReadProfileDTG(vb::Mid(text, at, 19))) {
        LiveDates.YearPos = 0;
        LiveDates.DTGMarker.clear();
        Words.OtherMSG = "error";
        return;
    }
    LiveDates.YearPos = static_cast<int16_t>(at);
    LiveDates.DTGMarker = vb::InStr(text, kDtgWord) > 0 ? std::string(kDtgWord) : std::string(kDateTimeWord);
}

vb::Date GetAppenddate(const std::string& text, int /*profile*/) {
    Words.ErrorMSG.clear();
    const long at = ProfileDTGPosition(text);
    if (at > 0)
        if (const auto when = ReadProfileDTG(vb::Mid(text, at, 19))) return *when;
    Words.ErrorMSG = "error";
    return 0;
}

}  // namespace velt
