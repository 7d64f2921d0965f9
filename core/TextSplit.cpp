#include "core/TextSplit.h"

namespace velt {

std::string TextBeforeAt(std::string_view text) {
    std::size_t at = text.find('@');
    if (at == std::string_view::npos) return {};
    return std::string(text.substr(0, at));
}

std::string DotToComma(std::string_view text) {
    std::string s(text);
    std::size_t dot = s.find('.');
    if (dot != std::string::npos) s[dot] = ',';
    return s;
}

SplitPathResult SplitPath(std::string_view path) {
    std::size_t cut = path.find_last_of("/\\");
    if (cut == std::string_view::npos) return {{}, std::string(path)};
    return {std::string(path.substr(0, cut + 1)), std::string(path.substr(cut + 1))};
}

}  // namespace velt
