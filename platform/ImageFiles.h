#pragma once
// Writing a picture to an image file, the encoder chosen by the file's extension: JPG (JPEG,
// with a quality from 0 to 100), GIF, PNG, TIF and BMP. The window program installs the Qt
// writer (QtImageFiles); until then a writer that writes nothing answers false.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Surface.h"

namespace platform {

class ImageFiles {
public:
    virtual ~ImageFiles() = default;
    // Writes the picture `picture` holds (an image surface) to `path`; false on any failure,
    // and then no file, or the file that was there before, is left.
    virtual bool PictureBoxToFile(const Surface& picture, const std::string& path, int quality) = 0;
};

// The writer in use; SetImageFiles installs one (not owned) and returns the previous one.
ImageFiles& CurrentImageFiles();
ImageFiles* SetImageFiles(ImageFiles* writer);

class ScopedImageFiles {
public:
    explicit ScopedImageFiles(ImageFiles& w) : previous_(SetImageFiles(&w)) {}
    ~ScopedImageFiles() { SetImageFiles(previous_); }
    ScopedImageFiles(const ScopedImageFiles&) = delete;
    ScopedImageFiles& operator=(const ScopedImageFiles&) = delete;

private:
    ImageFiles* previous_;
};

// The image encoders, in the order they are listed: the writer's type word and the file-name
// patterns that choose it.
struct ImageEncoder {
    const char* type;      // "BMP", "JPG", "GIF", "TIF", "PNG"
    const char* patterns;  // "*.BMP;*.DIB;*.RLE", ...
};
const std::vector<ImageEncoder>& ImageEncoders();

// The encoder of a file name by its extension, whatever its case: "JPG" (also .JPEG, .JPE,
// .JFIF), "GIF", "PNG", "TIF" (also .TIFF), "BMP" (also .DIB, .RLE); "" for any other.
std::string ImageTypeOf(const std::string& path);

// The text after the last full stop of a file name; "" when there is none or a folder
// separator follows it.
std::string GetExtension(const std::string& file);

// The status texts of failed image calls; "Unknown GDI+ Error" for any value not listed.
std::string GdiErrorString(int status);

// Writes the picture of a picture box to an image file through the writer in use, the encoder
// chosen by the file name's extension and JPEG files carrying a quality. One per save.
class cGdiPlus {
public:
    cGdiPlus();
    // True when the file was written. No encoder for the extension: false, silently; a
    // picture that cannot be written: the Error notification, then false.
    bool PictureBoxToFile(const Surface& picture, const std::string& file, int quality);
    std::string GdiErrorString(int status) const { return platform::GdiErrorString(status); }

    // Raised with the status text and status of a failed write (no caller needs to listen).
    std::function<void(const std::string& text, int status)> Error;
    // Receives the diagnostic checkpoints (the caller hands on the program's log).
    std::function<void(std::string_view)> Checkpoint;

private:
    std::string Extension(const std::string& file) const;
    void Check(std::string_view text) const {
        if (Checkpoint) Checkpoint(text);
    }

    // Pattern in capitals ("*.JPG") -> index in ImageEncoders().
    std::map<std::string, std::size_t> extensionIndex_;
};

}  // namespace platform
