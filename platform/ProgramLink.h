#pragma once
// How one VELT program finds the other by its window title and asks it to close. Each
// program registers its title on a local socket named after the title and the user (in the
// user's runtime folder where there is one); only the same user's programs are answered.
// A close request runs the program's close handler, as the window's close box would, and
// the answer says whether the window closed. The name is held under a lock beside the socket,
// so that of two programs that register one title at the same moment one gets it and the other
// finds it held; a name is only taken over from a program that has ended.

#include <QLocalServer>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "platform/FileLock.h"

namespace platform {

class ProgramLink : public QObject {
public:
    // Registers title; onClose runs for each close request and returns true when the window
    // closed. When a running program already holds the title this one stays unregistered.
    ProgramLink(const std::string& title, std::function<bool()> onClose, QObject* parent = nullptr);

    bool registered() const { return server_.isListening(); }
    // Another program held the title when this one started.
    bool heldByAnother() const { return heldByAnother_; }

    // True when a program of this user holds title.
    static bool IsRunning(const std::string& title, int timeoutMs = 2000);
    // Asks the program holding title to close; true when it answered that it closed.
    static bool AskToClose(const std::string& title, int timeoutMs = 5000);
    // The socket name of a title for this user.
    static QString SocketName(const std::string& title);

private:
    void answer();

    // Declared before the server, so that it is let go after the server has closed.
    std::unique_ptr<FileLock> nameLock_;
    QLocalServer server_;
    std::function<bool()> onClose_;
    bool heldByAnother_ = false;
};

}  // namespace platform
