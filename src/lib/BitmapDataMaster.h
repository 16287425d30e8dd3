#pragma once
// Hands out the pictures of the app's library by library name and keeps each one for the rest of the
// run, so every clip that shows the same picture shares one copy of its pixels. Six caches, one per
// kind of picture; the same name asked through two lookups is held twice. Entries are never removed.
//
// Missing pictures: item, share, hint and answer lookups give null and store nothing, so the next call
// tries the library again; photo and character-photo lookups store and give a new copy of the dummy
// picture (`HAKO_DUMMY_BMP`, `CHAR_DUMMY_BMP`), the same one for that name from then on.
//
// The application object creates it at start-up over its library and owns it for the run.
#include "runtime/Bitmap.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class BitmapDataMaster {
public:
    using Bmp = std::shared_ptr<const rt::Bitmap>;
    using PictureSource = std::function<Bmp(const std::string& name)>; // a new picture, or null

    explicit BitmapDataMaster(PictureSource library);

    Bmp getItemBmp(const std::string& name);
    Bmp getShareBmp(const std::string& name);
    Bmp getHintBmp(const std::string& name);
    Bmp getAnsBmp(const std::string& name);
    Bmp getPhotoBmp(const std::string& name);
    Bmp getCharPhotoBmp(const std::string& name);

private:
    using Cache = std::map<std::string, Bmp>;
    Bmp lookup(Cache& cache, const std::string& name, const char* fallback);

    PictureSource library;
    Cache itemCache, shareCache, hintCache, ansCache, photoCache, charPhotoCache;
};
