#pragma once
// WorldMapper, the maintainer's map-data window (opened only by velt-mapper): writes MapList.txt
// and VELTgeo2.dat, draws test pictures of the coastline text files and of VELTgeo2.dat, and
// converts projected coastline sources.

#include <string>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

class QAction;
class QLabel;

namespace velt {

class WorldMapper : public platform::Form {
    Q_OBJECT
public:
    WorldMapper();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The window's three settings: the map-source folder (region folders na, sa, eu, af, as,
    // au), the raw map-data folder (an) and the map picture file.
    std::string MapSourceFolder, RawMapFolder, MapPictureFile;

    platform::ImageSurface Picture1{1, 1, 0xFFFFFF};
    QAction *mnuMapA = nullptr, *mnuMapB = nullptr, *mnuRussia = nullptr, *mnuMapList = nullptr,
            *mnuBinary = nullptr, *mnuSP = nullptr;

    void MapMakerASCII(int16_t west, int16_t east, int16_t latOrigin);
    void MapMakerBinary(int16_t west, int16_t east, int16_t latOrigin);

private:
    // A failing command is reported through Errors with its run-time error.
    void Run(const char* procedure, const std::function<void()>& command);
    void SavePicture();
    long scale_ = 0;
    QLabel* view_ = nullptr;
};

}  // namespace velt
