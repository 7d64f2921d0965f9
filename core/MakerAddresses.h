#pragma once
// Where users reach the program's maker: the web pages the Help menu opens and the address
// diagnostic files are sent to. They belong to the deployment, so they are kept here, in one
// place; the values shipped are placeholders for an installation to replace.

#include <string_view>

namespace velt {

inline constexpr std::string_view MakerEmail = "support@niv-velt.example";
inline constexpr std::string_view MakerHomePage = "https://www.example.com/velt/";
inline constexpr std::string_view MakerVideoPage = "https://www.example.com/velt/videos/";
// The page of updates for this version; the version code is appended.
inline constexpr std::string_view MakerUpdatePage = "https://www.example.com/velt/update/";

}  // namespace velt
