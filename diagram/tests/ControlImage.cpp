/*
 * Compares a rendered picture pixel by pixel with a PNG on disk and returns a gtest result that
 * explains a mismatch. MatchesControlImage first writes the picture as the new control when
 * renewal is switched on, then reads the control back from disk, so a renewed control passes
 * through the same checks as an old one. A missing control, a different size or too many differing
 * pixels leads to KeepForReview, which saves the evidence and returns the text for the message.
 * The count and the difference image share one tolerance test, so the magenta pixels are the ones
 * counted.
 */
#include "diagram/tests/ControlImage.h"

#include <QDir>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace velt::test {

namespace {

const std::string kControlFolder = std::string(VELT_FIXTURES_DIR) + "/control-images/";
const std::string kDifferenceFolder = VELT_IMAGE_DIFF_DIR;

bool Renewing() {
    const char* v = std::getenv("VELT_RENEW_CONTROL_IMAGES");
    // Only the exact text "1" renews; "0", "true" or an unset variable leaves the control images
    // untouched.
    return v != nullptr && std::string(v) == "1";
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool Differ(QRgb a, QRgb b) {
    // The bound itself still counts as equal: with a tolerance of 48, channel values 100 and 148
    // match and 100 and 149 differ. Alpha is not compared.
    return std::abs(qRed(a) - qRed(b)) > kChannelTolerance || std::abs(qGreen(a) - qGreen(b)) > kChannelTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kChannelTolerance;
}

// The control faded to a light grey, the pixels that differ in magenta.
QImage DifferenceImage(const QImage& control, const QImage& rendered) {
    QImage out(control.size(), QImage::Format_RGB32);
    for (int y = 0; y < control.height(); ++y)
        for (int x = 0; x < control.width(); ++x) {
            const QRgb c = control.pixel(x, y);
            if (Differ(c, rendered.pixel(x, y))) {
                out.setPixel(x, y, qRgb(255, 0, 255));
            } else {
                // Maps grey 0..255 to 200..255, so even a black part of the control stays pale and
                // cannot be taken for magenta.
                const int g = 200 + qGray(c) * 55 / 255;
                out.setPixel(x, y, qRgb(g, g, g));
            }
        }
    return out;
}

// The rendered picture (and the difference image, when there is a control of its size) in the
// build folder; the text names them.
std::string KeepForReview(const std::string& name, const QImage& rendered, const QImage* control) {
    QDir().mkpath(Q(kDifferenceFolder));
    const std::string actual = kDifferenceFolder + "/" + name + "-rendered.png";
    rendered.save(Q(actual), "PNG");
    std::string text = "\n  rendered:   " + actual;
    if (control) {
        const std::string difference = kDifferenceFolder + "/" + name + "-difference.png";
        DifferenceImage(*control, rendered).save(Q(difference), "PNG");
        text += "\n  difference: " + difference + " (magenta: pixels that differ)";
    }
    text += "\n  control:    " + ControlImagePath(name) +
            "\n  Review the rendered picture; if the change is meant, renew the control with "
            "VELT_RENEW_CONTROL_IMAGES=1 (diagram/tests/README.md).";
    return text;
}

}  // namespace

long DifferingPixels(const QImage& a, const QImage& b) {
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Differ(a.pixel(x, y), b.pixel(x, y))) ++n;
    return n;
}

std::string ControlImagePath(const std::string& name) { return kControlFolder + name + ".png"; }

::testing::AssertionResult MatchesControlImage(const QImage& rendered, const std::string& name, long budget) {
    const std::string path = ControlImagePath(name);
    if (Renewing()) {
        QDir().mkpath(Q(kControlFolder));
        // Stored with a palette: the diagrams use far fewer than 256 colours, so it is exact.
        const QImage stored = rendered.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        // The palette copy is turned back into RGB32 for the check; if a pixel leaves the
        // tolerance or the save fails, the picture is written in its own format.
        if (DifferingPixels(stored.convertToFormat(QImage::Format_RGB32), rendered) != 0 || !stored.save(Q(path), "PNG"))
            rendered.save(Q(path), "PNG");
        std::printf("control image renewed: %s\n", path.c_str());
    }
    const QImage control(Q(path));
    if (control.isNull())
        return ::testing::AssertionFailure() << "no control image " << path << KeepForReview(name, rendered, nullptr);
    // The sizes must agree before any pixel is compared, because the loops run over one image's
    // size and read the other at the same places.
    if (control.size() != rendered.size())
        return ::testing::AssertionFailure() << "the picture is " << rendered.width() << " x " << rendered.height()
                                             << " pixels, the control " << control.width() << " x " << control.height()
                                             << KeepForReview(name, rendered, nullptr);
    const QImage a = control.convertToFormat(QImage::Format_RGB32), b = rendered.convertToFormat(QImage::Format_RGB32);
    const long differing = DifferingPixels(a, b);
    // The budget is inclusive: with a budget of 20, 20 differing pixels pass and 21 fail.
    if (differing > budget)
        return ::testing::AssertionFailure() << differing << " pixels differ from the control image (budget " << budget
                                             << ")" << KeepForReview(name, b, &a);
    return ::testing::AssertionSuccess() << differing << " pixels differ";
}

}  // namespace velt::test
