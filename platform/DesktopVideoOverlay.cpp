/*
 * Builds a panel over the given area and counts down to a single call of the end callback. The
 * constructor lays out the whole node tree; start then fixes the finishing time and hooks tick to
 * the loop. Both ways out, the count running down and the close button, meet in end, and a filled
 * m_ended is what marks the show as still open.
 */
#include "platform/DesktopVideoOverlay.h"

#include "runtime/PointerEvent.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include <vector>

namespace platform {

namespace {

// The stroke, fill and shadow colours below take their alpha here as 0 to 255: 0xee leaves the
// backdrop nearly opaque, 0x33 gives a shadow of one fifth.
constexpr rt::Color rgba(std::uint32_t rgb, std::uint8_t alpha) {
    rt::Color c = rt::Color::rgb(rgb);
    c.a = alpha;
    return c;
}

constexpr rt::Color kBackdrop = rgba(0x3a2a1a, 0xee);
constexpr rt::Color kShadow = rgba(0x3a2a1a, 0x33);
constexpr rt::Color kPaper = rt::Color::rgb(0xfffaf0);
constexpr rt::Color kPaperShade = rt::Color::rgb(0xf1e2c4);
constexpr rt::Color kFrame = rt::Color::rgb(0x8a6a40);
constexpr rt::Color kOutline = rt::Color::rgb(0x5a4632);
constexpr rt::Color kInk = rt::Color::rgb(0x4a3828);
constexpr rt::Color kHighlight = rgba(0xffffff, 0x77);

// Takes the primitive by value, so a freshly made shape can be wrapped in place inside a list.
rt::Primitive outlined(rt::Primitive p, rt::Color stroke, double width) {
    p.stroke = stroke;
    p.strokeWidth = width;
    return p;
}

std::shared_ptr<rt::TextField> text(const std::string& words, rt::Rect box, double size, rt::Color color) {
    rt::TextFieldDef def;
    def.width = box.width;
    def.height = box.height;
    def.format.size = size;
    def.format.color = color;
    def.format.align = rt::TextAlign::Center;
    auto field = std::make_shared<rt::TextField>(def);
    field->setPosition({box.x, box.y});
    field->setText(words);
    return field;
}

// The film: a summer field under the sun with a tomato plant, in the frame of a screen.
std::vector<rt::Primitive> film(rt::Rect s) {
    // Everything is placed from these two anchors. The pale band starts at 0.45 of the height and
    // is 0.23 high, so it ends exactly at the ground line, 0.68. The plant has fixed sizes around
    // cx and does not grow with the screen.
    const double cx = s.x + s.width / 2, ground = s.y + s.height * 0.68;
    return {
        rt::Primitive::rect(s, rt::Color::rgb(0xcfeaf6)),
        rt::Primitive::rect({s.x, s.y + s.height * 0.45, s.width, s.height * 0.23}, rt::Color::rgb(0xe4f4fa)),
        outlined(rt::Primitive::ellipse({s.x + s.width * 0.72, s.y + 30, 70, 70}, rt::Color::rgb(0xffd86a)),
                 kOutline, 3),
        rt::Primitive::ellipse({s.x + 10, ground - 40, s.width * 0.6, 80}, rt::Color::rgb(0x9cc878)),
        rt::Primitive::rect({s.x, ground, s.width, s.y + s.height - ground}, rt::Color::rgb(0xb9dc98)),
        rt::Primitive::rect({s.x, ground + 40, s.width, 14}, rt::Color::rgb(0x9cc878)),
        rt::Primitive::ellipse({cx - 55, ground + 8, 110, 22}, rgba(0x3a2a1a, 0x2a)),
        outlined(rt::Primitive::rect({cx - 4, ground - 90, 8, 100}, rt::Color::rgb(0x5fa046)), kOutline, 2),
        outlined(rt::Primitive::ellipse({cx - 46, ground - 70, 56, 56}, rt::Color::rgb(0xe2533f)), kOutline,
                 3),
        rt::Primitive::ellipse({cx - 36, ground - 62, 16, 12}, kHighlight),
        outlined(rt::Primitive::ellipse({cx + 4, ground - 40, 46, 46}, rt::Color::rgb(0xe2533f)), kOutline,
                 3),
        rt::Primitive::ellipse({cx + 12, ground - 33, 13, 10}, kHighlight),
        outlined(rt::Primitive::polygon({{cx - 18, ground - 76},
                                         {cx - 30, ground - 86},
                                         {cx - 12, ground - 80},
                                         {cx - 6, ground - 92},
                                         {cx - 2, ground - 78}},
                                        rt::Color::rgb(0x5fa046)),
                 kOutline, 2),
    };
}

} // namespace

DesktopVideoOverlay::DesktopVideoOverlay(rt::Loop& loop, rt::Rect area, rt::Micros length, Ended ended)
    : m_loop(loop), m_length(length), m_ended(std::move(ended)) {
    setName("DesktopVideoOverlay");
    build(area);
}

// Children are added from back to front: backdrop, framed film, heading, count, button. The
// backdrop has to come first, or it would cover the others.
void DesktopVideoOverlay::build(rt::Rect area) {
    auto backdrop = std::make_shared<rt::Shape>();
    backdrop->setName("_backdrop");
    backdrop->setPrimitives({rt::Primitive::rect(area, kBackdrop)});
    // The handler is empty, so a press beside the panel neither ends the show nor changes the
    // count.
    backdrop->addPointerListener(rt::PointerEvent::Type::Down, [](const rt::PointerEvent&) {});
    addChild(backdrop);

    const double midY = area.y + area.height / 2;
    // The panel is 430 high whatever the area is, and the other parts hang from it. With an area
    // 960 high at y 0, midY is 480: heading from 166, panel 230 to 660, count from 680, button 744
    // to 816. The button ends 336 below the middle, so an area under 672 high cuts it off.
    const rt::Rect panel{area.x + 36, midY - 250, area.width - 72, 430};
    const rt::Rect screen{panel.x + 18, panel.y + 18, panel.width - 36, panel.height - 36};
    auto frame = std::make_shared<rt::Shape>();
    std::vector<rt::Primitive> drawn = {
        rt::Primitive::roundRect({panel.x, panel.y + 6, panel.width, panel.height}, 18, kShadow),
        outlined(rt::Primitive::roundRect(panel, 18, kPaper), kFrame, 4)};
    for (const rt::Primitive& p : film(screen))
        drawn.push_back(p);
    // The frame line goes on after the film so that the film's edges do not cover it; its fill has
    // alpha 0 and leaves the picture visible.
    drawn.push_back(outlined(rt::Primitive::rect(screen, rgba(0x000000, 0)), kFrame, 3));
    frame->setPrimitives(std::move(drawn));
    addChild(frame);
    addChild(text("動画広告", {area.x, panel.y - 64, area.width, 48}, 36, kPaper));

    // Stays empty until start writes the first number, as the finishing time is not known before.
    m_count = text("", {area.x, panel.y + panel.height + 20, area.width, 44}, 30, kPaper);
    m_count->setName("_countTxt");
    addChild(m_count);

    const rt::Rect button{area.x + area.width / 2 - 110, panel.y + panel.height + 84, 220, 72};
    auto close = std::make_shared<rt::Node>();
    close->setName("_closeBtn");
    auto face = std::make_shared<rt::Shape>();
    face->setPrimitives({
        rt::Primitive::roundRect({button.x, button.y + 5, button.width, button.height}, 20, kShadow),
        outlined(rt::Primitive::roundRect(button, 20, kPaper), kFrame, 3),
        rt::Primitive::roundRect(
            {button.x + 6, button.y + button.height * 0.6, button.width - 12, button.height * 0.34}, 14,
            kPaperShade),
        rt::Primitive::ellipse({button.x + 18, button.y + 10, 40, 14}, kHighlight),
    });
    close->addChild(face);
    close->addChild(text("とじる", {button.x, button.y + 16, button.width, 40}, 30, kInk));
    // `this->` is needed because the local node `close` hides the method of that name. The
    // listener holds a plain pointer: a shared one would make the overlay own itself through its
    // own child.
    close->addPointerListener(rt::PointerEvent::Type::Up, [this](const rt::PointerEvent&) { this->close(); });
    m_closeButton = close;
    addChild(close);
}

void DesktopVideoOverlay::start() {
    // The finishing time is kept as a point on the loop's clock, so late or missed ticks do not
    // stretch the count.
    m_end = m_loop.now() + m_length;
    m_count->setText("あと" + std::to_string(secondsLeft()) + "秒");
    // weak_from_this is empty until a shared_ptr owns the overlay, so this cannot move into the
    // constructor.
    m_loop.onTick([this] { tick(); }, weak_from_this());
}

int DesktopVideoOverlay::secondsLeft() const {
    const rt::Micros left = m_end - m_loop.now();
    // Rounds up to whole seconds: 4,000,001 microseconds left show as 5, 4,000,000 as 4, and a
    // single one still as 1. So 0 means that the time is really over.
    return left <= 0 ? 0 : static_cast<int>((left + 999'999) / 1'000'000);
}

void DesktopVideoOverlay::tick() {
    // Ticks that still arrive after the end stop here.
    if (!m_ended) return;
    const int left = secondsLeft();
    // Zero is never written to the count; the show ends in its place.
    if (left == 0) {
        end(true);
        return;
    }
    m_count->setText("あと" + std::to_string(left) + "秒");
}

void DesktopVideoOverlay::close() {
    end(false);
}

void DesktopVideoOverlay::end(bool watched) {
    if (!m_ended) return;
    // The callback is moved out before it runs. It may release the overlay, and the local copy
    // then outlives the member; a close called from inside it finds m_ended empty and does
    // nothing. For the same reason no member is touched after the call.
    const Ended ended = std::move(m_ended);
    m_ended = nullptr;
    ended(watched);
}

} // namespace platform
