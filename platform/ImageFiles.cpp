/*
 * Chooses an image encoder from a file name's extension and passes the picture to whichever writer
 * is installed. The table in ImageEncoders drives both lookups: ImageTypeOf walks it on demand,
 * while cGdiPlus turns it into a map once, in its constructor. A save goes from
 * cGdiPlus::PictureBoxToFile through Extension and that map to CurrentImageFiles, which is asked
 * at the moment of saving, so a writer installed after the cGdiPlus was built still counts.
 */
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

// Stands in while current is null, so that CurrentImageFiles can return a reference without its
// callers testing for a missing writer.
NoImageFiles none;
ImageFiles* current = nullptr;

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The patterns of one encoder's list; the last one trimmed of blanks and left out when empty.
std::vector<std::string> Patterns(std::string_view list) {
    std::vector<std::string> out;
    // For "*.TIF;*.TIFF" the first semicolon is at 5, so "*.TIF" is stored and start becomes 6;
    // the next search finds none and "*.TIFF" is taken as the last pattern.
    std::size_t start = 0;
    while (true) {
        const std::size_t semi = list.find(';', start);
        if (semi == std::string_view::npos) {
            std::string last(list.substr(start));
            const std::size_t a = last.find_first_not_of(' ');
            if (a != std::string::npos) out.push_back(last.substr(a, last.find_last_not_of(' ') - a + 1));
            return out;
        }
        // Stored exactly as written, blanks included, and the lookups compare whole strings; keep
        // the table's lists free of blanks around the semicolons.
        out.emplace_back(list.substr(start, semi - start));
        start = semi + 1;
    }
}

}  // namespace

ImageFiles& CurrentImageFiles() { return current ? *current : none; }

// Handing back the old pointer lets ScopedImageFiles restore it; a null one brings back the writer
// that answers false.
ImageFiles* SetImageFiles(ImageFiles* writer) { return std::exchange(current, writer); }

const std::vector<ImageEncoder>& ImageEncoders() {
    // Patterns must be in capitals, since both lookups raise the extension to capitals before
    // comparing. The positions matter too: cGdiPlus stores them as indexes.
    static const std::vector<ImageEncoder> encoders{{"BMP", "*.BMP;*.DIB;*.RLE"},
                                                    {"JPG", "*.JPG;*.JPEG;*.JPE;*.JFIF"},
                                                    {"GIF", "*.GIF"},
                                                    {"TIF", "*.TIF;*.TIFF"},
                                                    {"PNG", "*.PNG"}};
    return encoders;
}

std::string GetExtension(const std::string& file) {
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string::npos) return {};
    // A dot in a folder name is no extension: "a.b/c" has its last dot at 1 and a separator after
    // it, so the result is empty.
    if (file.find_first_of("/\\", dot + 1) != std::string::npos) return {};
    return file.substr(dot + 1);
}

// "photo.jpeg" becomes the key "*.JPEG", which is found in the second encoder's list and gives
// "JPG".
std::string ImageTypeOf(const std::string& path) {
    const std::string ext = Upper(GetExtension(path));
    if (ext.empty()) return {};
    const std::string key = "*." + ext;
    for (const ImageEncoder& e : ImageEncoders())
        for (const std::string& pattern : Patterns(e.patterns))
            if (pattern == key) return e.type;
    return {};
}

std::string GdiErrorString(int status) {
    static const char* const texts[] = {"Generic Error",
                                        "Invalid Parameter",
                                        "Out Of Memory",
                                        "Object Busy",
                                        "Insufficient Buffer",
                                        "Not Implemented",
                                        "Win32 Error",
                                        "Wrong State",
                                        "Aborted",
                                        "File Not Found",
                                        "Value Overflow",
                                        "Access Denied",
                                        "Unknown Image Format",
                                        "FontFamily Not Found",
                                        "FontStyle Not Found",
                                        "Not TrueType Font",
                                        "Unsupported Gdiplus Version",
                                        "Gdiplus Not Initialized",
                                        "Property Not Found",
                                        "Property Not Supported"};
    // Status 1 is the first text at index 0 and 20 the last at index 19; a text added to the table
    // needs this upper bound raised.
    if (status >= 1 && status <= 20) return texts[status - 1];
    return "Unknown GDI+ Error";
}

cGdiPlus::cGdiPlus() {
    // From the last encoder to the first, as the encoders are listed.
    const std::vector<ImageEncoder>& encoders = ImageEncoders();
    // The test comes before the decrement, so the unsigned index runs from 4 down to 0 and stops
    // there. As emplace keeps an existing key, a pattern listed by two encoders would belong to
    // the later one.
    for (std::size_t i = encoders.size(); i-- > 0;)
        for (const std::string& pattern : Patterns(encoders[i].patterns)) extensionIndex_.emplace(pattern, i);
}

std::string cGdiPlus::Extension(const std::string& file) const {
    Check("cGdiPlus:GetExtension:100  sFile= " + file);
    const std::size_t dot = file.find_last_of('.');
    // The reported position counts from 1, with 0 for no dot: "a.jpg" reports 2.
    Check("cGdiPlus:GetExtension:200  iPosPrev= " + std::to_string(dot == std::string::npos ? 0 : dot + 1));
    std::string ext = GetExtension(file);
    Check("cGdiPlus:GetExtension:999");
    return ext;
}

bool cGdiPlus::PictureBoxToFile(const Surface& picture, const std::string& file, int quality) {
    Check("cGdiPlus:PictureBoxToFile:100");
    const std::string ext = Extension(file);
    Check("cGdiPlus:PictureBoxToFile:101");
    // An empty extension gives the key "*.", which no encoder lists, so it leaves here too. That
    // makes reading ext[0] further down valid.
    const auto found = extensionIndex_.find("*." + Upper(ext));
    if (found == extensionIndex_.end()) {
        Check("cGdiPlus:PictureBoxToFile:999");
        return false;
    }
    Check("cGdiPlus:PictureBoxToFile:200");
    Check("cGdiPlus:PictureBoxToFile:201");
    // The picture goes to the writer as it is: the writer says whether it could be written.
    Check("cGdiPlus:PictureBoxToFile:300");
    // Only JPEG files carry the quality; the writer takes its own default for the others.
    const bool jpeg = ext[0] == 'J' || ext[0] == 'j';
    Check(jpeg ? "cGdiPlus:PictureBoxToFile:310" : "cGdiPlus:PictureBoxToFile:330");
    // The writer gets the file name but not the encoder found above; -1 asks for its default
    // quality.
    const bool written = CurrentImageFiles().PictureBoxToFile(picture, file, jpeg ? quality : -1);
    Check("cGdiPlus:PictureBoxToFile:400");
    if (!written) {
        // The writers know no finer status than this.
        Check("cGdiPlus:PictureBoxToFile:410");
        if (Error) Error(platform::GdiErrorString(1), 1);
        Check("cGdiPlus:PictureBoxToFile:999");
        return false;
    }
    Check("cGdiPlus:PictureBoxToFile:400");
    Check("cGdiPlus:PictureBoxToFile:999");
    return true;
}

}  // namespace platform
