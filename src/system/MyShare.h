#pragma once
// The share sheet, in its least form: the desktop has none, so it only logs what it was asked. The
// application object creates it at start-up and owns it.
#include "runtime/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

class MyShare {
public:
    MyShare();

    // Hands a text and a picture (null: none) to the share sheet.
    void shareStrImage(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture);

    std::vector<std::string> log; // every request, in order
};
