/*
 * Shows two stacked buttons, and each click passes one address from the shared NetAddresses to the
 * platform services to open. The window keeps no state of its own, and loading it only adjusts its
 * place.
 */
#include "automation/internet/ui/DownloadFormVideos.h"

#include <QVBoxLayout>

#include "automation/internet/InternetState.h"
#include "automation/internet/ui/WindowTop.h"
#include "platform/Services.h"

namespace velt {

DownloadFormVideos::DownloadFormVideos() : platform::Form("DownloadFormVideos") {
    setWindowTitle(" Data Download Videos");
    auto* area = new QWidget(this);
    auto* v = new QVBoxLayout(area);
    Command1 = new QPushButton("General Information", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Problem Solving", area);
    Command2->setObjectName("Command2");
    v->addWidget(Command1);
    v->addWidget(Command2);
    setCentralWidget(area);
    // NetAddresses is read at the click, not when the window is built, so an address changed
    // meanwhile takes effect.
    connect(Command1, &QPushButton::clicked, this,
            [] { platform::CurrentServices().OpenWebAddress(NetAddresses.VideoGeneral); });
    connect(Command2, &QPushButton::clicked, this,
            [] { platform::CurrentServices().OpenWebAddress(NetAddresses.VideoProblems); });
}

void DownloadFormVideos::Form_Load() { KeepTopOnScreen(*this); }

}  // namespace velt
