/*
 * Turns the date-time written in a sounding's file name or information line into a date value.
 * Apply chooses one rule from its inputs and stores 1-based positions in a LiveSectionState; Cut
 * takes the digits at those positions out of a text, and Convert checks them and builds the date.
 * Apply must therefore run before Cut, and position 0 stands for a field with no known place.
 * ProblemText words the message for a text that did not convert.
 */
#include "xsection/LiveMasks.h"

#include <cctype>
#include <vector>

#include "core/Vb.h"

namespace velt::livemask {

namespace {

constexpr std::string_view kExpectedFormat = "YYYY-MM-DD HH:NN:SS";

int16_t Pos(long p) { return static_cast<int16_t>(p); }

// Counts the fields from the end of the marker. In "DTG: 2024-05-06 12:34:56" the marker is at 1
// and k becomes 4; the usual format then puts year, month and day at 6, 11 and 14, and the fixed
// steps below put hour, minute and second at 17, 20 and 23. "DTG:" wins when both markers are
// present.
bool LabelRule(const MaskInputs& in, LiveSectionState& s) {
    const std::string& info = in.firstInfo;
    long k = 0;
    if (const long p = vb::InStr(info, "DTG:"); p > 0) {
        k = p + 3;
        s.DTGmarker = "DTG:";
        s.DTGmarkerPos = Pos(p);
    } else if (const long q = vb::InStr(info, "Time:"); q > 0) {
        k = q + 4;
        s.DTGmarker = "Time:";
        s.DTGmarkerPos = Pos(q);
    } else {
        // No marker: nothing to count from. All positions 0, so that reading a date
        // reports the problem instead of reading digits from an arbitrary place.
        s.Mask1 = s.Mask2 = s.Mask3 = s.Mask4 = s.Mask5 = s.Mask6 = 0;
        return true;
    }
    if (!in.DTGformat.empty()) {
        s.Mask1 = Pos(k + 1 + vb::InStr(in.DTGformat, "YYYY"));
        s.Mask2 = Pos(k + 1 + vb::InStr(in.DTGformat, "MM"));
        s.Mask3 = Pos(k + 1 + vb::InStr(in.DTGformat, "DD"));
    } else {
        // Without a format the date may follow the marker directly or after one blank:
        // "DTG:2024-05-06" gives year 5, month 10 and day 13.
        k += 1;
        if (vb::Mid(info, k, 1) == " ") k += 1;
        const long d = vb::InStr(vb::Mid(info, k, 4), "-") > 0 ? -2 : 0;
        s.Mask1 = Pos(k);
        s.Mask2 = Pos(k + 5 + d);
        s.Mask3 = Pos(k + 8 + d);
        // Goes back two so that the hour steps shared with the other branch fit here too: a year
        // at 6 makes k 4 and the hour 17.
        k -= 2;
    }
    s.Mask4 = Pos(k + 13);
    s.Mask5 = Pos(k + 16);
    s.Mask6 = Pos(k + 19);
    return true;
}

std::string Upper(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

// The order of the tests decides which rule wins; the flags use -1 for yes. Mask6 and YR2000_s are
// reset first, so seconds and century from an earlier call cannot reach a rule that does not set
// them.
MaskRule Apply(const MaskInputs& in, LiveSectionState& s, std::string& rtmask) {
    s.Mask6 = 0;
    s.YR2000_s.clear();
    const bool test = in.maskTest || (in.haveDataSet && vb::InStr(in.firstSource, "Radiometric") == 0);
    if (!in.maskTest && !in.haveDataSet) return MaskRule::NotApplied;

    if (test && in.DTGlabels == -1 && in.DTGseries == -1 && in.RTstopShown == 0) {
        LabelRule(in, s);
        return MaskRule::Label;
    }
    if ((in.DTGsource == "name" && in.DTGseries == -1) || (in.RTstopShown == -1 && in.AppendContent == 0)) {
        if (vb::InStr(in.firstSource, "Composite") > 0) rtmask = kCompositeMask;
        if (rtmask.empty()) return MaskRule::NoMask;
        // The mask is compared in upper case: the options window keeps it as typed.
        const std::string m = Upper(rtmask);
        // InStr gives 0 for an absent token, which Cut turns into an empty field.
        // "YYYYMMDD#HHNN####" gives 1, 5, 7, 10 and 12.
        s.Mask1 = Pos(vb::InStr(m, "YYYY"));
        s.Mask2 = Pos(vb::InStr(m, "MM"));
        s.Mask3 = Pos(vb::InStr(m, "DD"));
        s.Mask4 = Pos(vb::InStr(m, "HH"));
        s.Mask5 = Pos(vb::InStr(m, "NN"));
        return MaskRule::FileName;
    }
    const long p = vb::InStr(in.indexInfo, ":");
    // In a series the month starts two characters after the colon: a colon at 10 makes b 0, so
    // month, day, year, hour, minute and second are at 12, 15, 18, 21, 24 and 27.
    const long b = p > 0 && in.DTGseries == -1 ? p - 10 : static_cast<long>(in.InfoPrefix.size()) + 2;
    s.Mask2 = Pos(b + 12);
    s.Mask3 = Pos(b + 15);
    s.Mask1 = Pos(b + 18);
    s.Mask4 = Pos(b + 21);
    s.Mask5 = Pos(b + 24);
    s.Mask6 = Pos(b + 27);
    // The year has two digits in this form; "20" tells Cut to read two and put the century in
    // front, so "24" becomes "2024".
    s.YR2000_s = "20";
    return MaskRule::InfoLine;
}

DateTexts Cut(const std::string& text, const LiveSectionState& s, const DateInputs& in) {
    long d = 0;
    // The marker may stand elsewhere in this text than where Apply found it, and the fields move
    // with it: stored at 1 and found at 5, it moves the year from 6 to 10.
    if (!s.DTGmarker.empty()) d = vb::InStr(text, s.DTGmarker) - s.DTGmarkerPos;
    auto field = [&](int16_t at, long len) -> std::string {
        // A field without a position, or shifted in front of the text, comes out empty, and
        // Convert then refuses the date.
        if (at < 1 || at + d < 1) return {};
        return vb::Mid(text, at + d, len);
    };
    // A file mask has no seconds, so they become "00" instead of an empty part that would not
    // convert.
    const std::string seconds = s.Mask6 < 1 ? "00" : field(s.Mask6, 2);
    const std::string month = field(s.Mask2, 2), day = field(s.Mask3, 2);
    const std::string hour = field(s.Mask4, 2), minute = field(s.Mask5, 2);
    DateTexts t;
    const bool ordinary = in.DTGlabels == -1 && in.DTGseries == 0;
    const bool series = in.DTGsource != "info" && in.RTstopShown == 0 && in.DTGseries == -1;
    if (ordinary || series) {
        t.date = field(s.Mask1, 4) + "-" + month + "-" + day;
        t.time = hour + ":" + minute + ":" + seconds;
    } else if (in.AppendContent != 0 || in.DTGseries != 0) {
        const std::string year = s.YR2000_s == "20" ? "20" + field(s.Mask1, 2) : field(s.Mask1, 4);
        t.date = year + "-" + month + "-" + day;
        t.time = hour + ":" + minute + ":" + seconds;
    } else {
        t.date = field(s.Mask1, 4) + "-" + month + "-" + day;
        t.time = hour + ":" + minute;
    }
    return t;
}

namespace {

// The whole numbers of a text split at `sep`; nothing when a part is empty or not digits.
std::optional<std::vector<int>> Numbers(const std::string& text, char sep) {
    std::vector<int> out;
    std::string part;
    auto take = [&]() {
        // The limit of four digits also keeps stoi from overflowing.
        if (part.empty() || part.size() > 4) return false;
        for (char c : part)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out.push_back(std::stoi(part));
        part.clear();
        return true;
    };
    for (char c : text) {
        if (c == sep) {
            if (!take()) return std::nullopt;
        } else {
            part += c;
        }
    }
    // The last part has no separator after it and is taken here; a trailing separator leaves it
    // empty, so "2024-05-" gives nothing.
    if (!take()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<vb::Date> Convert(const DateTexts& t) {
    const auto ymd = Numbers(t.date, '-');
    const auto hns = Numbers(t.time, ':');
    if (!ymd || ymd->size() != 3 || !hns || hns->size() < 2 || hns->size() > 3) return std::nullopt;
    const int y = (*ymd)[0], m = (*ymd)[1], d = (*ymd)[2];
    // The month is tested before DaysInMonth is asked about it. A date such as 2023-02-29 is
    // refused, not rolled over into March.
    if (y < 100 || m < 1 || m > 12 || d < 1 || d > vb::DaysInMonth(y, m)) return std::nullopt;
    const int h = (*hns)[0], n = (*hns)[1], sec = hns->size() == 3 ? (*hns)[2] : 0;
    if (h > 23 || n > 59 || sec > 59) return std::nullopt;
    return vb::DateSerial(y, m, d) + vb::TimeSerial(h, n, sec);
}

std::string ProblemText(const std::string& text, long number, const std::string& DTGformat,
                        const std::string& lastGood) {
    const std::string cr(vb::CrLf2);
    const std::string lf = "\n";
    std::string m;
    // An empty format also differs from the expected one and gets the configuration message, which
    // leaves out the sounding's own text.
    if (DTGformat != kExpectedFormat) {
        m = "There is a DTG configuration conflict." + cr + "VELT expects this format: YYYY-MM-DD HH:NN:SS" + lf +
            "Your configuration shows:  " + DTGformat + cr + "Correct the configuration with these steps..." + lf +
            "  - select the Options menu" + lf + "  - then select Diagram Options" + lf +
            "  - use the LABELS Tab to make the change." + cr;
    } else {
        // Without a sounding number the line shows a blank in its place.
        const std::string num = number > 0 ? vb::Str(number) : " ";
        m = "Sounding #" + num + " may have bad DTG information." + cr + "The Sounding's DTG field follows ..." + cr +
            "     " + text + cr + "The DATE should be in this format: YYYY-MM-DD" + lf +
            "The TIME should be in this format: HH:MM:SS" + cr +
            "If the source sounding data came from a CSV or spreadsheet file that was re-saved or modified by "
            "Excel, then Excel probably incorrectly altered the TIME parameter." +
            cr;
        if (number > 1)
            m += "If the DTG data looks good, then the relative location of the DTG data is different from the "
                 "previous soundings.  The last sounding's DTG information line that successfully processed is "
                 "provided below for comparison..." +
                 cr + "     " + lastGood + cr;
    }
    return m + "Press Ok to continue, or Cancel to stop loading data.";
}

}  // namespace velt::livemask
