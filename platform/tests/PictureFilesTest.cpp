/*
 * Saves small pictures through cGdiPlus and moves their pixels through FastDrawing, checking the
 * results against files and known greys. The save tests install a recording writer that still
 * encodes for real, so both the quality handed over and the finished file can be checked. The
 * pixel tests share a fixture that installs a QtPictureBits for the length of each test. Expected
 * array values follow from a generated picture in which every line has its own grey.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <stdexcept>

#include "core/tests/support/TestSupport.h"
#include "platform/Bitmaps.h"
#include "platform/ImageFiles.h"
#include "platform/ImageSurface.h"
#include "platform/QtBitmaps.h"
#include "platform/QtImageFiles.h"

using namespace platform;

namespace {

// The real writer, the qualities it was handed kept.
struct KeptQualities : QtImageFiles {
    // One entry per call, in call order, recorded before the real writer runs, so a failed write
    // is listed too.
    std::vector<int> qualities;
    bool PictureBoxToFile(const Surface& picture, const std::string& path, int quality) override {
        qualities.push_back(quality);
        return QtImageFiles::PictureBoxToFile(picture, path, quality);
    }
};

// Gives an empty string when the tool cannot run, exceeds 30 seconds or exits with an error; a
// comparison with an expected format then fails.
std::string Identify(const std::string& format, const std::string& path) {
    QProcess identify;
    identify.start("identify", {"-format", QString::fromStdString(format), QString::fromStdString(path)});
    if (!identify.waitForFinished(30000) || identify.exitCode() != 0) return {};
    return identify.readAllStandardOutput().trimmed().toStdString();
}

// A picture whose pixels are set one by one (RGB as the settings store colours).
std::unique_ptr<ImageSurface> Picture(int w, int h, const std::function<long(int, int)>& rgb) {
    auto p = std::make_unique<ImageSurface>(w, h);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Red sits in the low byte, then green, then blue. 6156 is 12 + 256 * 24, which
            // unpacks to red 12, green 24, blue 0.
            const long c = rgb(x, y);
            image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    p->SetImage(image);
    return p;
}

class PixelsTest : public ::testing::Test {
protected:
    // The earlier pixel access is kept here and put back in TearDown, so a test may replace the
    // installed one without affecting later tests.
    void SetUp() override { previous_ = SetPictureBits(&bits_); }
    void TearDown() override { SetPictureBits(previous_); }
    QtPictureBits bits_;
    PictureBits* previous_ = nullptr;
};

}  // namespace

TEST(PictureFiles, TheExtensionChoosesTheEncoderAndOnlyJpegCarriesTheQuality) {
    ASSERT_FALSE(QStandardPaths::findExecutable("identify").isEmpty()) << "ImageMagick's identify is missing";
    velt::test::TempDir dir;
    KeptQualities writer;
    // Declared after the writer it refers to, so it is destroyed first.
    ScopedImageFiles scope(writer);
    // The largest values are 39 * 6 = 234 for red and 29 * 8 = 232 for green; both fit a byte, so
    // neither spills into the next colour.
    const auto picture = Picture(40, 30, [](int x, int y) { return (x * 6) + 256L * (y * 8); });
    std::vector<std::string> checkpoints;
    cGdiPlus gdi;
    gdi.Checkpoint = [&](std::string_view t) { checkpoints.emplace_back(t); };
    for (const std::string name : {"a.jpg", "b.JPEG", "c.Jpe", "d.jfif"}) {
        ASSERT_TRUE(gdi.PictureBoxToFile(*picture, dir.file(name), 85)) << name;
        EXPECT_EQ(Identify("%m %Q", dir.file(name)), "JPEG 85") << name;
    }
    EXPECT_EQ(checkpoints.front(), "cGdiPlus:PictureBoxToFile:100");
    EXPECT_EQ(checkpoints[1], "cGdiPlus:GetExtension:100  sFile= " + dir.file("a.jpg"));
    EXPECT_NE(std::find(checkpoints.begin(), checkpoints.end(), "cGdiPlus:PictureBoxToFile:310"), checkpoints.end());
    EXPECT_EQ(checkpoints.back(), "cGdiPlus:PictureBoxToFile:999");
    for (const std::string name : {"e.png", "f.dib", "g.TIFF"}) ASSERT_TRUE(gdi.PictureBoxToFile(*picture, dir.file(name), 85));
    // The four JPEG names pass on 85; PNG, DIB and TIFF get -1 in its place.
    EXPECT_EQ(writer.qualities, (std::vector<int>{85, 85, 85, 85, -1, -1, -1}));
    EXPECT_EQ(Identify("%m", dir.file("f.dib")), "BMP3");
    EXPECT_EQ(Identify("%m", dir.file("g.TIFF")), "TIFF");

    // A GIF is readable by whoever may read the other pictures: the modes a PNG gets.
    const mode_t keptMask = ::umask(022);
    const bool gif = gdi.PictureBoxToFile(*picture, dir.file("h.gif"), 85);
    const bool png = gdi.PictureBoxToFile(*picture, dir.file("h.png"), 85);
    ::umask(keptMask);
    // Checked only after the mask is restored, because a failing ASSERT leaves the test at once.
    ASSERT_TRUE(gif && png);
    EXPECT_EQ(Identify("%m", dir.file("h.gif")), "GIF");
    const auto modes = [&](const std::string& name) { return std::filesystem::status(dir.file(name)).permissions(); };
    EXPECT_EQ(modes("h.gif"), modes("h.png"));
    // A file created with 0666 under mask 022 ends up as 0644.
    EXPECT_EQ(modes("h.gif"), std::filesystem::perms(0644));

    // No encoder: false, no file and no notification.
    int errors = 0;
    gdi.Error = [&](const std::string& text, int status) {
        ++errors;
        EXPECT_EQ(text, "Generic Error");
        EXPECT_EQ(status, 1);
    };
    // The folder exists, so a refusal of "out.dir/plot" comes from its name: the dot belongs to
    // the folder, not to an extension.
    std::filesystem::create_directory(dir.file("out.dir"));
    for (const std::string name : {"out.dir/plot", "plot.", "plot.xyz"}) {
        EXPECT_FALSE(gdi.PictureBoxToFile(*picture, dir.file(name), 85)) << name;
        EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
    }
    EXPECT_EQ(errors, 0);
    // A write that fails is told.
    EXPECT_FALSE(gdi.PictureBoxToFile(*picture, dir.file("missing/plot.png"), 85));
    // PNG has an encoder, so this save gets as far as writing and fails on the absent folder,
    // which raises the one notification.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(GetExtension("C:\\out.dir\\plot"), "");
    EXPECT_EQ(GetExtension("plot.tar.gz"), "gz");
}

TEST(PictureFiles, StatusTexts) {
    for (const auto& [status, text] : std::vector<std::pair<int, std::string>>{{1, "Generic Error"},
                                                                             {12, "Access Denied"},
                                                                             {13, "Unknown Image Format"},
                                                                             {20, "Property Not Supported"},
                                                                             {0, "Unknown GDI+ Error"},
                                                                             {21, "Unknown GDI+ Error"},
                                                                             {-1, "Unknown GDI+ Error"}})
        EXPECT_EQ(GdiErrorString(status), text) << status;
}

TEST_F(PixelsTest, APixelTransferWithoutThePixelsInstalledFailsLoudly) {
    const auto picture = Picture(4, 2, [](int, int) { return 0xFFFFFFL; });
    ImageData2D a;
    // Takes out what SetUp installed; both directions of transfer must then throw.
    SetPictureBits(nullptr);
    EXPECT_THROW(FastDrawing::GetImageData2D(*picture, a, false), std::logic_error);
    EXPECT_THROW(FastDrawing::SetImageData2D(*picture, 4, 2, a, false), std::logic_error);
}

TEST_F(PixelsTest, StridesAndTheTwoIndexArrayInBothOrientations) {
    // Three bytes a pixel, rounded up to a multiple of four: width 5 needs 15 bytes and takes 16,
    // width 4 needs exactly 12.
    for (const auto& [w, stride] : std::vector<std::pair<long, long>>{{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}})
        EXPECT_EQ(DibStride(w), stride) << w;
    // Each line its own grey: line y is 10 * (y + 1).
    const auto picture = Picture(10, 5, [](int, int y) { return 0x010101L * (10 * (y + 1)); });
    ImageData2D a;
    FastDrawing::GetImageData2D(*picture, a, false);
    // Ten pixels take 30 bytes, padded to 32, so the last byte index is 31.
    EXPECT_EQ(a.UBound1(), 31);
    // The five picture lines are 0 to 4; index 5 is an extra line that stays zero.
    EXPECT_EQ(a.UBound2(), 5);
    EXPECT_EQ(a(0, 0), 50);  // the bottom line
    EXPECT_EQ(a(29, 4), 10);
    for (long b = 0; b <= 31; ++b) EXPECT_EQ(a(b, 5), 0) << b;
    EXPECT_EQ(a(30, 0), 0);  // the padding
    FastDrawing::GetImageData2D(*picture, a, true);
    EXPECT_EQ(a(0, 0), 10);  // the top line
    EXPECT_EQ(a(0, 4), 50);
    // Counts the extra line but not the padding: 6 lines of 30 bytes, 180 in all.
    EXPECT_EQ(FastDrawing::GetImageStreamLength(*picture), 6 * 10 * 3);

    // Drawn into a box twice the size: every pixel over 2 x 2, no blend between them.
    ImageSurface box(20, 10);
    FastDrawing::SetImageData2D(box, 10, 5, a, true);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(qRed(box.image().pixel(7, y)), 10 * (y / 2 + 1)) << y;
}
