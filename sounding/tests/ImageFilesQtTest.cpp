/*
 * Saves a small drawing through the real Qt image writer and lets ImageMagick's identify say what
 * reached the disk, so the format and size are judged by a separate program. The first test
 * installs the writer for its own scope, sets the unattended mode and folder in the shared Modes
 * and Sys, and clears both again at its end. The second hands an image straight to the platform
 * function, with types and folders that must be refused.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "platform/ImageSurface.h"
#include "platform/QtImageFiles.h"
#include "sounding/ImageSave.h"

using namespace velt;

namespace {

// A window whose client area is a small drawing.
struct DrawnWindow : PictureWindow {
    // Both arguments are ignored, so the picture is 120 by 80 pixels whatever is asked; identify
    // must report the same size.
    std::unique_ptr<platform::Surface> CaptureClient(double, int) override {
        auto picture = std::make_unique<platform::ImageSurface>(120, 80);
        picture->SetScaleMode(platform::scale::Pixels);
        picture->Line(0, 0, 119, 79, 0x0000FF);
        picture->Line(10, 10, 60, 40, 0x00FF00, platform::Shape::FilledBox);
        return picture;
    }
    double DiagramLeft() const override { return 0; }
};

// What ImageMagick's identify reads from a file: its format and size, "" when it cannot.
std::string Identify(const std::string& path) {
    QProcess identify;
    identify.start("identify", {"-format", "%m %w %h", QString::fromStdString(path)});
    // The wait also fails when the program cannot be started. A crash is tested apart from the
    // exit code, which means nothing after one.
    if (!identify.waitForFinished(30000) || identify.exitStatus() != QProcess::NormalExit || identify.exitCode() != 0)
        return {};
    return identify.readAllStandardOutput().trimmed().toStdString();
}

}  // namespace

TEST(ImageFiles, AnUnattendedSaveWritesAPictureImageMagickReadsForEveryType) {
    if (QStandardPaths::findExecutable("identify").isEmpty()) GTEST_SKIP() << "ImageMagick is not installed";
    velt::test::TempDir dir;
    platform::QtImageFiles writer;
    platform::ScopedImageFiles scope(writer);
    Modes.DownloadMode = -1;
    Sys.DownloadPixDrive_s = dir.path();
    DrawnWindow window;
    struct Case {
        std::string type, format;
    };
    // The second name is ImageMagick's own: TIF is reported as TIFF. The lower-case gif shows that
    // the file's ending keeps the case of the setting.
    for (const Case& c : std::vector<Case>{{"JPG", "JPEG"}, {"gif", "GIF"}, {"PNG", "PNG"}, {"TIF", "TIFF"}, {"BMP", "BMP3"}}) {
        Sys.DownloadFileType_s = c.type;
        const std::string path = SaveImageBMPorJPG(window, "KDEN_diagram");
        EXPECT_EQ(path, dir.file("KDEN_diagram." + c.type));
        EXPECT_EQ(Identify(path), c.format + " 120 80") << c.type;
    }
    Modes = {};
    Sys = {};
}

TEST(ImageFiles, AnUnknownTypeOrAnUnwritableFolderWritesNothing) {
    velt::test::TempDir dir;
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_FALSE(platform::WriteImageFile(image, dir.file("picture.xyz"), 85));
    EXPECT_FALSE(platform::WriteImageFile(image, dir.file("missing/picture.png"), 85));
    EXPECT_FALSE(platform::WriteImageFile(image, dir.file("missing/picture.gif"), 85));
    EXPECT_TRUE(platform::WriteImageFile(image, dir.file("picture.jpeg"), 85));
    // The dot belongs to the folder, so the file has no type.
    EXPECT_EQ(platform::ImageTypeOf("a.b/picture"), "");
    EXPECT_EQ(platform::ImageTypeOf("picture.Tiff"), "TIF");
}
