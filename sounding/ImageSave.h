#pragma once
// Saving what a window shows as a picture file (JPG, GIF, PNG, TIF or BMP, the encoder chosen
// by the extension). Interactively the user confirms name, folder and type in a Save As dialog
// that opens in the picture folder; unattended runs take folder and type from the batch
// settings and neither ask nor tell.

#include <memory>
#include <string>

#include "platform/Surface.h"
#include "sounding/OutputFileNames.h"

namespace velt {

inline constexpr int kJpegQuality = 85;
// The types of the Save As dialog, in the order it offers them.
inline constexpr const char* kImageSaveFilter =
    "JPEG Files (*.JPG)|*.JPG|GIF Files (*.GIF)|*.GIF|PNG Files (*.PNG)|*.PNG|TIFF Files (*.TIF)|*.TIF|BMP Files "
    "(*.BMP)|*.BMP";

// The window whose picture is saved (the one that holds the progress form, or the Custom View
// while it is built).
class PictureWindow {
public:
    virtual ~PictureWindow() = default;
    // A picture of its client area from `left` twips and `top` pixels (the window's capture).
    virtual std::unique_ptr<platform::Surface> CaptureClient(double left, int top) = 0;
    // The left edge of its diagram, twips.
    virtual double DiagramLeft() const = 0;
};

// What the last unattended save found when it wrote nothing ("" after one that wrote its picture
// or found no reason).
struct ImageSaveState {
    std::string NotWrittenWhy;
    // The pictures the batch run saved of the soundings of its input file: a name another
    // sounding of the file took already is numbered.
    BatchFileNames BatchPictures;
};
inline ImageSaveState LastImageSave;

// The words an unattended run reports for a picture it could not write into `folder`, with the
// reason the last save found (which is then forgotten).
std::string UnattendedSaveFailure(const std::string& folder);

// Saves the picture of `window` under the name the caller proposes (no folder in unattended
// runs). MSG "hide" starts the capture a little left of the diagram instead of at the window's
// edge (and is emptied). Returns the full name written, "" when nothing was written.
std::string SaveImageBMPorJPG(PictureWindow& window, const std::string& proposedName);

}  // namespace velt
