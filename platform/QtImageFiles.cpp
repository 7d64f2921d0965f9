/*
 * Saves a picture with the encoder that its path's type selects. WriteImageFile sends GIF to
 * giflib, through a side file that is renamed at the end, and the other types to Qt's writer over
 * a QSaveFile, which replaces the target only on commit. PictureBoxToFile just finds the picture
 * behind a surface and passes it on.
 */
#include "platform/QtImageFiles.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "platform/PainterSurface.h"
#include "platform/QtText.h"

namespace platform {

namespace {

// A GIF of at most 256 colours, the picture's colours reduced by giflib's quantiser.
bool WriteGif(const QImage& source, const std::string& path) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int width = image.width(), height = image.height();
    if (width <= 0 || height <= 0) return false;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indexed(pixels);
    for (int y = 0; y < height; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    // giflib accepts only a power of two as the size of a colour map; 256 entries match the 8 bits
    // given in the screen description.
    ColorMapObject* palette = GifMakeMapObject(256, nullptr);
    if (!palette) return false;
    int colours = 256;
    if (GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &colours, red.data(),
                          green.data(), blue.data(), indexed.data(), palette->Colors) == GIF_ERROR) {
        GifFreeMapObject(palette);
        return false;
    }
    // Opened here rather than by giflib's file-name open, which makes the file readable by its
    // owner alone: a GIF gets the modes every other picture gets (0666 less the umask).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        GifFreeMapObject(palette);
        return false;
    }
    int error = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &error);
    // Until giflib has accepted the descriptor it must be closed here; after that EGifCloseFile
    // closes it.
    if (!gif) {
        ::close(fd);
        GifFreeMapObject(palette);
        return false;
    }
    // The order is fixed: screen, image, then lines. The image gets no palette of its own, so it
    // uses the one of the screen.
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, palette) != GIF_ERROR &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, indexed.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width) !=
             GIF_ERROR;
    // Runs even after a failed step, because it releases the descriptor and giflib's memory. An
    // error on closing also counts as a failed write.
    if (EGifCloseFile(gif, &error) == GIF_ERROR) ok = false;
    // giflib works on its own copy of the map, so this one is freed separately on every way out.
    GifFreeMapObject(palette);
    return ok;
}

// Written beside the target and renamed over it, so a failure leaves no half picture.
bool WriteGifFile(const QImage& image, const std::string& path) {
    // Staying in the target's folder keeps the rename within one file system, where it replaces an
    // existing file in one step.
    const std::string part = path + ".part";
    if (!WriteGif(image, part)) {
        std::remove(part.c_str());
        return false;
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool WriteImageFile(const QImage& image, const std::string& path, int quality) {
    const std::string type = ImageTypeOf(path);
    // Checked before a file is opened, so an existing target is untouched when the type is empty
    // or the picture is null.
    if (type.empty() || image.isNull()) return false;
    if (type == "GIF") return WriteGifFile(image, path);
    const char* format = type == "JPG" ? "jpeg" : type == "PNG" ? "png" : type == "TIF" ? "tiff" : "bmp";
    QSaveFile file(PathToQString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, format);
    // The other writers keep their own defaults; quality has no effect on them.
    if (type == "JPG") writer.setQuality(quality);
    // JPEG and BMP carry no transparency: the picture is written as plain RGB.
    const QImage written = type == "PNG" || type == "TIF" ? image : image.convertToFormat(QImage::Format_RGB888);
    if (!writer.write(written)) {
        file.cancelWriting();
        return false;
    }
    // Errors that only show when the data is flushed or the file renamed surface here, so this
    // result decides success.
    return file.commit();
}

// False when the surface is not a painter surface or has no picture; nothing is written then.
bool QtImageFiles::PictureBoxToFile(const Surface& picture, const std::string& path, int quality) {
    const auto* painted = dynamic_cast<const PainterSurface*>(&picture);
    const QImage* image = painted ? painted->picture() : nullptr;
    return image && WriteImageFile(*image, path, quality);
}

}  // namespace platform
