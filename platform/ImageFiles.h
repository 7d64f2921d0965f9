#pragma once
// Writing a picture to an image file, the encoder chosen by the file's extension: JPG (JPEG,
// with a quality from 0 to 100), GIF, PNG, TIF and BMP. The window program installs the Qt
// writer (QtImageFiles); until then a writer that writes nothing answers false.

#include <string>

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

// The encoder of a file name by its extension, whatever its case: "JPG", "GIF", "PNG", "TIF",
// "BMP"; "" for any other ("JPEG" and "TIFF" count as "JPG" and "TIF").
std::string ImageTypeOf(const std::string& path);

}  // namespace platform
