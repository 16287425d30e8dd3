#pragma once
// The CPU compositor: draws a display tree into an RGBA bitmap, one pixel per stage point. The window
// only scales the result, and game_shot and the test harness save it as it is, so a headless
// screenshot is exactly what the player sees.
//
// What it draws, decided once:
//   - Nodes are drawn bottom first: a node's own content (shape primitives and label, picture, text
//     field glyphs, a clip's current look), then its children. Hidden nodes and everything in them
//     are skipped; so is a node while it serves as another node's mask.
//   - Opacity (kept in thousandths, clamped here to 0..1) and colour transforms multiply down the
//     tree and apply to each drawing on its own (children of a half-transparent parent are each
//     half transparent; they are not flattened first).
//   - A mask clips the masked node and its subtree to the mask's drawn shape: the union of its
//     primitives, picture boxes and text boxes, whatever their colours, as the hit tests see it.
//   - Shapes fill the pixels whose centres lie inside (see Rasterizer); no anti-aliasing, so every
//     pixel is exact. Pictures are sampled nearest-neighbour at pixel centres. Glyphs come from the
//     FreeType font, anti-aliased, their pens rounded to whole pixels; a text field cuts its text at
//     its box, a shape's label is centred on the shape's box and cut there. A label that is a name
//     for debugging is drawn only while names are shown (off unless asked for).
//
// A renderer holds only the font; it is cheap to keep one per window or screenshot runner. It runs on
// the game's thread (the font caches glyphs).
#include "runtime/Bitmap.h"
#include "runtime/FreeTypeFont.h"
#include "runtime/Geometry.h"

#include <memory>

namespace rt {

class Node;
class Stage;

class Renderer {
public:
    static constexpr Color kBackground = Color::rgb(0xFFFFFF); // behind the stage

    // Null means the shipped font.
    explicit Renderer(std::shared_ptr<const FreeTypeFont> font = nullptr);

    // The stage's visible area (Stage::visibleArea) on the background colour, one pixel per point.
    Bitmap render(const Stage& stage) const;
    // The same into `target`, which keeps its pixel memory when it already has the area's size.
    void render(const Stage& stage, Bitmap& target) const;
    // Draws `node` and its subtree where they are in their tree (the node's global matrix; the
    // ancestors' opacity and colours do not apply) over what `target` holds, with the root-space
    // point `origin` at the target's top-left pixel.
    void draw(const Node& node, Point origin, Bitmap& target) const;
    // Draws the debugging names of shapes too (the window's debug key).
    void showNames(bool on) { m_showNames = on; }
    bool namesShown() const { return m_showNames; }

private:
    std::shared_ptr<const FreeTypeFont> m_font; // glyphs for text fields and labels
    bool m_showNames = false;                   // draw labels that are debugging names
};

} // namespace rt
