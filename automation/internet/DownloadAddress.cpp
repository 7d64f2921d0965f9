#include "automation/internet/DownloadAddress.h"

#include "core/InputChecks.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"

namespace velt {

namespace {
const char kTokens[4] = {'Y', 'M', 'D', 'H'};

bool Holds(const std::string& address, char upper) {
    return address.find(std::string("@") + upper) != std::string::npos ||
           address.find(std::string("@") + static_cast<char>(upper + 32)) != std::string::npos;
}

// 0-based position of "@X" from `from`, upper case first, then lower case; npos when neither.
std::size_t FindToken(const std::string& address, char upper, std::size_t from) {
    std::size_t p = address.find(std::string("@") + upper, from);
    if (p == std::string::npos) p = address.find(std::string("@") + static_cast<char>(upper + 32), from);
    return p;
}

void Overwrite(std::string& address, std::size_t at, const std::string& text, std::size_t count) {
    for (std::size_t i = 0; i < count && at + i < address.size(); ++i) address[at + i] = i < text.size() ? text[i] : ' ';
}
}  // namespace

TokenFlags TokensIn(const std::string& address) {
    return {Holds(address, 'Y'), Holds(address, 'M'), Holds(address, 'D'), Holds(address, 'H')};
}

std::optional<std::string> TimeTokenError(const std::string& address) {
    for (std::size_t i = 0; i + 1 < address.size(); ++i) {
        if (address[i] != '@') continue;
        const std::string next = vb::UCase(address.substr(i + 1, 1));
        if (next != "M" && next != "Y" && next != "D" && next != "H")
            return "The  '@" + next + "'  time token is not recognized by VELT.";
    }
    return std::nullopt;
}

std::optional<std::string> ReplaceTokens(std::string& address, const TokenFlags& flags,
                                         const std::array<std::string, 4>& boxes) {
    const bool set[4] = {flags.year, flags.month, flags.day, flags.hour};
    for (int k = 0; k < 4; ++k) {
        if (!set[k]) continue;
        const char t = kTokens[k];
        // The year takes as many characters as its box holds (4 replaces "@YYY" whole).
        const std::size_t width = k == 0 ? boxes[0].size() : 2;
        std::size_t p = FindToken(address, t, 0);
        if (p == std::string::npos) return std::string("@") + t;
        Overwrite(address, p, boxes[k], width);
        std::size_t q = FindToken(address, t, p + 1);
        if (q != std::string::npos) Overwrite(address, q, boxes[k], width);
    }
    return std::nullopt;
}

std::string MissingTokenMessage(const std::string& address, const std::string& token) {
    return "URL = " + address + std::string(vb::CrLf2) + "Your URL does not contain the required " + token +
           " time token." + std::string(vb::CrLf2) + "Please use the 'Edit Site' button to correct the problem.";
}

std::string CheckYearBox(const std::string& text, int utcYear, bool fourDigits) {
    if (vb::Val(text) >= 1) return text;
    const std::string four = vb::Format(utcYear, "0000");
    return fourDigits ? four : four.substr(2);
}

std::string CheckMonthBox(const std::string& text, int utcMonth) {
    const double v = vb::Val(text);
    if (v < 1 || v > 12) return vb::Format(utcMonth, "00");
    return text;
}

std::string CheckDayBox(const std::string& text, int utcDay) {
    const double v = vb::Val(text);
    if (v < 1 || v > 31) return vb::Format(utcDay, "00");
    return text;
}

double HourValue(const std::string& text) { return text == "??" ? -1 : vb::Val(text); }

std::string CheckHourBox(const std::string& text) {
    if (text == "??") return text;
    const double v = vb::Val(text);
    if (v < 0 || v > 24) return "??";
    return vb::Format(v, "00");
}

std::string FileNameFromAddress(const std::string& address, const std::string& wyomingHost) {
    std::string candidate;
    for (std::size_t i = address.size(); i-- > 0;) {
        if (address[i] != '/') continue;
        candidate = address.substr(i + 1);
        if (FileNameCheck(candidate, -1) == -1) return candidate;
    }
    if (candidate.size() > 25 && !wyomingHost.empty() && address.find(wyomingHost) != std::string::npos)
        candidate = vb::Right(address, 10);
    if (candidate.size() > 25) {
        candidate = vb::Mid(address, 8, 8);
        const std::size_t dot = candidate.find('.');
        if (dot != std::string::npos) candidate = candidate.substr(0, dot);
    }
    if (FileNameCheck(candidate, -1) != -1) return "VELTdownload.txt";
    return candidate;
}

DownloadCommand ParseDownloadCommand(const std::string& command) {
    std::size_t bars[4];
    std::size_t from = 0;
    for (auto& b : bars) {
        b = command.find('|', from);
        if (b == std::string::npos) throw vb::RuntimeError(vb::err::InvalidCall);
        from = b + 1;
    }
    DownloadCommand c;
    c.address = command.substr(0, bars[0]);
    c.ftpHost = vb::LCase(c.address);
    c.user = command.substr(bars[0] + 1, bars[1] - bars[0] - 1);
    c.password = command.substr(bars[1] + 1, bars[2] - bars[1] - 1);
    c.downloadType = vb::UCase(command.substr(bars[2] + 1, bars[3] - bars[2] - 1)) == "TEXT" ? "Text" : "File";
    c.folder = command.substr(bars[3] + 1);
    // Folders of old lists end in "\": read as "/".
    c.folder = vb::Replace(c.folder, "\\", "/");
    if (c.folder.empty() || c.folder.back() != '/') c.folder += '/';
    return c;
}

std::size_t FirstLineLength(const std::string& saved) {
    const std::size_t cr = saved.find('\r');
    return cr == std::string::npos ? saved.size() : cr;
}

bool NeedsReformat(const std::string& saved, long long announced) {
    const std::size_t len = FirstLineLength(saved);
    return !(static_cast<long long>(len) != announced && len <= 1000);
}

std::string ReformatText(const std::string& saved, const std::function<bool(long long)>& progress) {
    const std::size_t firstLen = FirstLineLength(saved);
    std::string out, line;
    long long counter = 0;
    bool stopped = false;
    for (std::size_t i = 0; i < firstLen; ++i) {
        const char c = saved[i];
        if (c == '\n') {
            out += line;
            out += " \r";
            line.clear();
        } else {
            line += c;
        }
        ++counter;
        if (progress && counter % 1000 == 0 && !progress(counter)) {
            stopped = true;
            break;
        }
    }
    out += line;
    if (stopped || firstLen == saved.size()) return out + std::string(vb::CrLf);
    // The lines after the first stay as they were saved, with their line end.
    return out + saved.substr(firstLen);
}

}  // namespace velt
