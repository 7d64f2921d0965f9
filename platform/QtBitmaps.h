#pragma once
// The pixels of the window program's pictures (image surfaces) for the pixel transfers.

#include "platform/Bitmaps.h"

namespace platform {

class QtPictureBits : public PictureBits {
public:
    bool Read(const Surface& picture, DibPixels& out) override;
    void Draw(Surface& target, const DibPixels& source, bool topDown) override;
    void DoEvents() override;
};

}  // namespace platform
