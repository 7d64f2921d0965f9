#include "platform/ImageFiles.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

namespace {

// Nothing to write with: the program has not installed its writer.
class NoImageFiles : public ImageFiles {
public:
    bool PictureBoxToFile(const Surface&, const std::string&, int) override { return false; }
};

NoImageFiles none;
ImageFiles* current = nullptr;

}  // namespace

ImageFiles& CurrentImageFiles() { return current ? *current : none; }

ImageFiles* SetImageFiles(ImageFiles* writer) { return std::exchange(current, writer); }

std::string ImageTypeOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ext == "JPEG") return "JPG";
    if (ext == "TIFF") return "TIF";
    for (const char* known : {"JPG", "GIF", "PNG", "TIF", "BMP"})
        if (ext == known) return ext;
    return {};
}

}  // namespace platform
