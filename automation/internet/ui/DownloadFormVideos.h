#pragma once
// DownloadFormVideos, " Data Download Videos": two buttons that open the download help videos
// in the desktop's browser or player.

#include <QPushButton>

#include "platform/Forms.h"

namespace velt {

class DownloadFormVideos : public platform::Form {
    Q_OBJECT
public:
    DownloadFormVideos();
    void Form_Load() override;
    QPushButton* Command1 = nullptr;  // General Information
    QPushButton* Command2 = nullptr;  // Problem Solving
};

}  // namespace velt
