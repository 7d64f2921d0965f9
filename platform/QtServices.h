#pragma once
// The Qt implementation of the outside services (Services.h), and the clipboard image.
// Web pages, documents and help pages open through the desktop (xdg-open); programs start
// with QProcess from an argument vector; sounds play through a command-line WAV player when
// the machine has one (aplay, paplay, pw-play), else nothing is heard.

#include <QImage>
#include <QUrl>
#include <functional>
#include <string>

#include "platform/Services.h"

namespace platform {

class QtServices : public Services {
public:
    // How addresses are handed to the desktop; tests put a recorder here.
    std::function<bool(const QUrl&)> opener;

    // The help pages are looked up in programFolder (ending in "/"); empty: the executable's
    // folder.
    explicit QtServices(std::string programFolder = {});
    bool OpenWebAddress(const std::string& address) override;
    bool OpenDocument(const std::string& path) override;
    // The pages live in the program folder; a missing page is reported through the current
    // prompts.
    bool ShowHelpTopic(int topic) override;
    ProgramRun StartProgram(const ProgramStart& start) override;
    bool ProgramWindowExists(const std::string& title) override;
    bool CloseProgramWindow(const std::string& title, int timeoutMs = 5000) override;
    void Beep() override;
    bool PlaySound(const std::string& wavPath, bool wait) override;

private:
    std::string programFolder_;
};

// The services of a run without a display: programs start and are waited for as in a window
// session (the dump utilities of the netCDF reads, the outside programs of the batch road), while
// nothing is opened on a desktop nobody sees and nothing is played.
class OffscreenServices : public Services {
public:
    explicit OffscreenServices(QtServices& programs) : programs_(programs) {}
    bool OpenWebAddress(const std::string&) override { return false; }
    bool OpenDocument(const std::string&) override { return false; }
    bool ShowHelpTopic(int) override { return false; }
    ProgramRun StartProgram(const ProgramStart& start) override { return programs_.StartProgram(start); }
    bool ProgramWindowExists(const std::string& title) override { return programs_.ProgramWindowExists(title); }
    bool CloseProgramWindow(const std::string& title, int timeoutMs = 5000) override {
        return programs_.CloseProgramWindow(title, timeoutMs);
    }
    void Beep() override {}
    bool PlaySound(const std::string&, bool) override { return false; }

private:
    QtServices& programs_;
};

// The clipboard's picture.
void SetClipboardImage(const QImage& image);
QImage ClipboardImage();
// The clipboard's plain text (Windows-1252 bytes): cleared, then set.
void SetClipboardText(const std::string& bytes1252);
std::string ClipboardText();

}  // namespace platform
