#pragma once
// The pixels of a generated placeholder picture: a box of the picture's size and colour with a darker
// frame, and no caption (no debug text on screen). Made by the library on a picture's first use; the
// result is a value.
#include "runtime/Bitmap.h"
#include "runtime/SymbolDef.h"

namespace rt {

class PlaceholderPicture {
public:
    static constexpr int kFrameWidth = 2; // pixels of the darker frame

    static Bitmap make(const PictureDef& def);
};

} // namespace rt
