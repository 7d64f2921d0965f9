/*
 * Loads the bundled sample sounding, analyses it and draws its diagram in the main window or,
 * without a display, into a PNG file. The order of the steps matters: folders come first because
 * the lookup tables and the sample are found through them, and the sounding must be analysed
 * before it is drawn. The steps share their results through globals such as Paths, Snd and Draw
 * rather than through arguments.
 */
#include "diagram/ui/SampleDiagram.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

#include "analysis/LookupTables.h"
#include "analysis/VeltCalc.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/ReferenceCurves.h"
#include "platform/Application.h"
#include "platform/ImageSurface.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt {

namespace {

// Creates the folder if needed and ends its path with a slash, because file names are appended to
// these paths directly.
std::string WithSlash(const QString& folder) {
    QDir().mkpath(folder);
    std::string f = platform::PathFromQString(folder);
    if (!f.empty() && f.back() != '/') f += '/';
    return f;
}

// The per-user folder: VELT_USER_DIR, else the XDG data folder of the program.
QString UserFolder() {
    const QByteArray env = qgetenv("VELT_USER_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/VELT";
}

// Fills the folders the start-up has not set.
void EnsureFolders() {
    if (Paths.DriveP.empty()) Paths.DriveP = WithSlash(QCoreApplication::applicationDirPath());
    const std::string user = WithSlash(UserFolder());
    if (Paths.DriveUser.empty()) Paths.DriveUser = user;
    if (Paths.DriveAllUsers.empty()) Paths.DriveAllUsers = user;
    if (Paths.DriveConfigs.empty()) Paths.DriveConfigs = user;
}

// Makes only the table missing from DriveAllUsers, so the folders must be set before. ServerPC
// gets its earlier value back afterwards.
void EnsureLookupTables() {
    const bool sat = vb::FileExists(Paths.DriveAllUsers + std::string(kSatTableName));
    const bool wet = vb::FileExists(Paths.DriveAllUsers + std::string(kWetTableName));
    if (sat && wet) return;
    const int16_t kept = Paths.ServerPC;
    Paths.ServerPC = -1;
    if (!wet) MakeWETFile();
    if (!sat) MakeSATFile();
    Paths.ServerPC = kept;
}

// Loads and analyses the sample; false when the analysis rejected it.
bool LoadSample() {
    // LoadRAW is called with an empty argument, so the path has to be in DriveFileName first.
    Paths.DriveFileName = Paths.DriveP + kSampleSoundingName;
    LoadRAW("");
    Snd.VELTNAME = kSampleSoundingName;
    Paths.DataFileName = kSampleSoundingName;
    VeltCalc(0);
    const std::string& msg = Words.MSG;
    return !(Words.ErrorFlag == -1 || msg == word::QcError || msg == word::QcCancel || msg == word::QcProblem);
}

void DrawOn(platform::Surface& surface) {
    Draw.DrawSurface = &surface;
    Draw.MainWindowSurface = &surface;
    Graph("");
}

}  // namespace

std::string ShowSampleDiagram(QMainWindow& window) {
    try {
        EnsureFolders();
        SetFonts();
        ReverseColors();
        EnsureLookupTables();
        Curves();
        if (!LoadSample()) return {};
        if (platform::IsHeadless()) {
            platform::ImageSurface image(window.width(), window.height());
            DrawOn(image);
            // The image is local to this block, so the shared pointers are cleared before it is
            // destroyed.
            Draw.DrawSurface = Draw.MainWindowSurface = nullptr;
            const std::string path = Paths.DriveUser + kSampleImageName;
            if (!image.image().save(platform::PathToQString(path), "PNG")) vb::Raise(75, path);
            std::printf("velt: the diagram of the sample sounding was written to %s\n", path.c_str());
            return path;
        }
        auto* view = new platform::SurfaceView(&window);
        view->setObjectName("SoundingDiagram");
        window.setCentralWidget(view);
        view->surface().Resize(window.width(), window.height());
        DrawOn(view->surface());
        // The handler runs after the outer try block has ended, and an exception must not escape
        // into Qt's event loop, so it catches its own. With the view as context, the connection
        // ends with the view.
        QObject::connect(view, &platform::SurfaceView::resized, view, [view] {
            try {
                DrawOn(view->surface());
            } catch (const vb::RuntimeError&) {
                Errors();
            }
        });
    } catch (const vb::RuntimeError&) {
        Errors();
    }
    return {};
}

}  // namespace velt
