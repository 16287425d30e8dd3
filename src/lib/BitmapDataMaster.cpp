/*
 * Serves six kinds of picture through one lookup, which tries the cache of that kind, then the
 * library, then the dummy picture if the getter names one.
 */
#include "lib/BitmapDataMaster.h"

BitmapDataMaster::BitmapDataMaster(PictureSource source) : library(std::move(source)) {}

BitmapDataMaster::Bmp BitmapDataMaster::getItemBmp(const std::string& name) {
    return lookup(itemCache, name, nullptr);
}

BitmapDataMaster::Bmp BitmapDataMaster::getShareBmp(const std::string& name) {
    return lookup(shareCache, name, nullptr);
}

BitmapDataMaster::Bmp BitmapDataMaster::getHintBmp(const std::string& name) {
    return lookup(hintCache, name, nullptr);
}

BitmapDataMaster::Bmp BitmapDataMaster::getAnsBmp(const std::string& name) {
    return lookup(ansCache, name, nullptr);
}

BitmapDataMaster::Bmp BitmapDataMaster::getPhotoBmp(const std::string& name) {
    return lookup(photoCache, name, "HAKO_DUMMY_BMP");
}

BitmapDataMaster::Bmp BitmapDataMaster::getCharPhotoBmp(const std::string& name) {
    return lookup(charPhotoCache, name, "CHAR_DUMMY_BMP");
}

BitmapDataMaster::Bmp BitmapDataMaster::lookup(Cache& cache, const std::string& name, const char* fallback) {
    if (auto found = cache.find(name); found != cache.end() && found->second) return found->second;
    Bmp bmp = library(name);
    if (!bmp && fallback) {
        if (Bmp dummy = library(fallback))
            bmp = std::make_shared<const rt::Bitmap>(*dummy); // a copy of its own, kept under the name
    }
    // Null is never stored. When the dummy is missing too, a photo lookup also gives null, and the
    // next call asks the library again for both names.
    if (bmp) cache[name] = bmp;
    return bmp;
}
