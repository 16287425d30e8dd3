#pragma once
// A node that shows a Bitmap at its natural size, its top-left corner at the node's origin. It keeps
// the name the picture was looked up by (for lint, dumps and tests). Like a shape it is never a touch
// target itself; its box counts as drawn content for its ancestors. Clearing the bitmap (null) keeps
// the node and draws nothing.
#include "runtime/Bitmap.h"
#include "runtime/Node.h"

#include <memory>
#include <string>

namespace rt {

class Picture : public Node {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const Bitmap> bitmap, std::string pictureName = {});
    const char* kind() const override { return "Picture"; }
    bool isInteractive() const override { return false; }

    const std::shared_ptr<const Bitmap>& bitmap() const { return m_bitmap; } // may be null
    void setBitmap(std::shared_ptr<const Bitmap> bitmap);
    const std::string& pictureName() const { return m_pictureName; }
    void setPictureName(std::string name);

    Rect contentBounds() const override;              // 0, 0, width, height of the bitmap
    bool contentContains(Point local) const override; // inside that box

private:
    std::shared_ptr<const Bitmap> m_bitmap; // shared pixels, may be null
    std::string m_pictureName;              // library name
};

} // namespace rt
