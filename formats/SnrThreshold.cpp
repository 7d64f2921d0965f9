/*
 * Converts the threshold between a number, its fixed-width text and the dialog's bar positions,
 * and saves the dialog's settings. The edits replace characters by position, so they depend on the
 * layout SnrText writes.
 */
#include "formats/SnrThreshold.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace {

// Reading and writing share this list, which keeps the file's field order the same for both. The
// entries after ReadEnd are fillers tied to no setting.
settings::Items SnrWindowItems() {
    using settings::Kind;
    settings::From<SnrDialogSettings> f{SnrDialog};
    settings::Items it{f(Kind::Integer, &SnrDialogSettings::Top), f(Kind::Integer, &SnrDialogSettings::Left),
                       f(Kind::Logical, &SnrDialogSettings::ApplyEach), settings::NL(),
                       settings::Lay(Kind::ReadEnd)};
    settings::Repeat(it, Kind::Zero, 3);
    settings::Repeat(it, Kind::EmptyText, 3);
    settings::Repeat(it, Kind::False, 3);
    it.push_back(settings::NL());
    return it;
}

}  // namespace

std::string SnrWindowFileName() { return settings::ConfigFile(".SNR"); }

void ReadSNRWindowFile(const std::string& panel) {
    settings::ReadOrRestore(SnrWindowFileName(), SnrWindowItems(), [&] { WriteSNRWindowFile(panel); });
}

void WriteSNRWindowFile(const std::string& /*panel*/) {
    settings::Save(SnrWindowFileName(), settings::Compose(VersionCode, {SnrWindowItems()}));
}

std::string SnrText(double value) {
    // Whole hundredths, a half away from zero, as the display format rounds.
    const long long hundredths = std::llround(std::fabs(value) * 100);
    char text[48];
    // Splitting whole hundredths carries correctly: 9.996 gives "+10.00". A value that rounds to
    // zero gets a plus, so -0.004 gives "+00.00". From 100 up the text grows wider and the
    // character positions shift.
    std::snprintf(text, sizeof text, "%c%02lld.%02lld", value < 0 && hundredths != 0 ? '-' : '+', hundredths / 100,
                  hundredths % 100);
    return text;
}

// Empty or non-numeric text leaves value untouched, which SnrBarsOf relies on for its default of
// 0.
bool SnrNumber(const std::string& text, double& value) {
    const std::string t = vb::Trim(text);
    if (t.empty() || !vb::IsNumeric(t)) return false;
    value = vb::Val(t);
    return std::isfinite(value);
}

// The decimals are kept: "+12.34" with -5 becomes "-05.34". Text of three characters or fewer gets
// ".00".
std::string SnrWholeEdit(const std::string& text, int whole) {
    char head[16];
    std::snprintf(head, sizeof head, "%c%02d", whole < 0 ? '-' : '+', std::abs(whole));
    return head + (text.size() > 3 ? text.substr(3) : std::string(".00"));
}

// Position counts from 1: "+12.34" with position 5 and digit 7 becomes "+12.74". Text too short is
// returned unchanged.
std::string SnrDigitEdit(const std::string& text, int position, int digit) {
    std::string t = text;
    if (t.size() < static_cast<size_t>(position)) return t;
    t[static_cast<size_t>(position - 1)] = static_cast<char>('0' + std::clamp(digit, 0, 9));
    return t;
}

double SnrFineValue(int position) { return (position + 300) / 100.0; }

SnrBarPositions SnrBarsOf(const std::string& text) {
    SnrBarPositions b;
    double v = 0;
    SnrNumber(text, v);
    // Inverse of SnrFineValue: 12.34 gives 934, and (934 + 300) / 100 is 12.34 again.
    b.fine = static_cast<int>(std::clamp<double>(std::llround(100 * v - 300), -kSnrFineLimit, kSnrFineLimit));
    b.whole = static_cast<int>(vb::Val(text.substr(0, 3)));
    if (text.size() >= 5) b.tenths = text[4] - '0';
    if (text.size() >= 6) b.hundredths = text[5] - '0';
    // A character that is no digit gives a number outside 0 to 9, which is held to the nearer end.
    b.tenths = std::clamp(b.tenths, 0, 9);
    b.hundredths = std::clamp(b.hundredths, 0, 9);
    return b;
}

}  // namespace velt
