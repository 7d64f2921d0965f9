#pragma once
// The image writers of the window program: JPG, PNG, TIF and BMP through Qt's image writers
// (TIF through the image-formats plugin), GIF through giflib.

#include <QImage>
#include <string>

#include "platform/ImageFiles.h"

namespace platform {

// Writes `image` to `path` with the encoder of its extension; the file appears whole or not
// at all. JPEG pictures are written with `quality` (0 to 100). False on any failure.
bool WriteImageFile(const QImage& image, const std::string& path, int quality);

class QtImageFiles : public ImageFiles {
public:
    // The picture of an image surface (a captured window, a drawing).
    bool PictureBoxToFile(const Surface& picture, const std::string& path, int quality) override;
};

}  // namespace platform
