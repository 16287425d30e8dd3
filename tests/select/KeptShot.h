#pragma once
// The pictures of the selection's screens kept under docs/shots: the drawing is deterministic, so a
// new shot must match its kept picture to the byte; HINATA_UPDATE_GOLDEN=1 rewrites it instead.
#include "runtime/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void compareOrKeep(const rt::Bitmap& shot, const std::string& name) {
    const std::filesystem::path kept =
        std::filesystem::path(HINATA_ASSETS) / ".." / "docs" / "shots" / (name + ".png");
    if (std::getenv("HINATA_UPDATE_GOLDEN")) {
        rt::Png::write(shot, kept);
        return;
    }
    const rt::Bitmap expected = rt::Png::read(kept);
    ASSERT_EQ(shot.width(), expected.width());
    ASSERT_EQ(shot.height(), expected.height());
    EXPECT_TRUE(shot.pixels() == expected.pixels()) << name << " differs from " << kept;
}
