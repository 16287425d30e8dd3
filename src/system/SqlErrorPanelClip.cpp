/*
 * Keeps one node tree and refills it on each `show`. `show` stores the label and action, then
 * calls `layout`, which measures the texts, places everything and ends in `raise`. `raise` does
 * nothing until `attach` has supplied a root, so an earlier message waits in the nodes already
 * filled; after that the loop's tick repeats it. The tick and the button's listener capture
 * `this`, so both hold `m_life` weakly.
 */
#include "system/SqlErrorPanelClip.h"

#include <stdexcept>

namespace {

constexpr double kMargin = 50;      // of the text from the panel's left and top edges
constexpr double kTextWidth = 540;  //
constexpr double kButtonLeft = 100; //
constexpr double kPad = 20;         // added to the text's height, and to the label's size each way
constexpr double kFontSize = 24;
constexpr rt::Color kSheet = rt::Color::rgb(0xFFFFFF);
constexpr rt::Color kButton = rt::Color::rgb(0xD8D8D8);

std::shared_ptr<rt::TextField> field(double width) {
    rt::TextFieldDef def;
    def.width = width;
    def.format.size = kFontSize;
    def.multiline = true;
    def.wordWrap = true;
    return std::make_shared<rt::TextField>(def);
}

// The panel's texts are the layer's own, with SQLite's words escaped; plain text is the fallback.
void setMessage(rt::TextField& txt, const std::string& message) {
    try {
        txt.setHtmlText(message);
    } catch (const std::invalid_argument&) {
        txt.setText(message);
    }
}

} // namespace

SqlErrorPanelClip::SqlErrorPanelClip()
    : m_clip(std::make_shared<rt::Node>()), m_sheet(std::make_shared<rt::Shape>()), m_txt(field(kTextWidth)),
      m_btn(std::make_shared<rt::Node>()) {
    m_clip->setName("sqlErrorPanel");
    m_txt->setName("_txt");
    m_txt->setTouchEnabled(false);
    m_btn->setName("_btn");
    m_btn->setTouchChildren(false);
    m_clip->addChild(m_sheet);
    m_clip->addChild(m_txt);
    m_clip->addChild(m_btn);
    m_btn->addPointerListener(rt::PointerEvent::Type::Up,
                              [this, life = std::weak_ptr<int>(m_life)](const rt::PointerEvent&) {
                                  // The token is tested first, since the captured `this` may
                                  // dangle once it has expired.
                                  if (life.expired() || !m_btn->visible()) return;
                                  if (auto action = m_action)
                                      action(); // a copy: the action may show the panel again
                              });
}

void SqlErrorPanelClip::attach(rt::Node& root, rt::Loop& loop, double width, double height,
                               std::function<bool()> paused) {
    m_root = root.handle();
    m_width = width;
    m_height = height;
    m_paused = std::move(paused);
    loop.onTick([this] { raise(); }, std::weak_ptr<const void>(m_life));
    // A message shown earlier was laid out for the default 640 by 1120, so it is laid out again
    // for the real size.
    if (m_shown) layout();
}

void SqlErrorPanelClip::show(const std::string& message, const std::string& buttonLabel,
                             std::function<void()> onPress) {
    m_action = nullptr;
    m_shown = true;
    setMessage(*m_txt, message);
    m_label = buttonLabel;
    m_action = std::move(onPress);
    layout();
}

void SqlErrorPanelClip::layout() {
    m_sheet->setPrimitives({rt::Primitive::rect({0, 0, m_width, m_height}, kSheet)});
    // A visible area larger than the stage gives a negative offset and overhangs evenly: 700 by
    // 1200 puts the clip at (-30, -40).
    m_clip->setPosition({(kStageWidth - m_width) / 2, (kStageHeight - m_height) / 2});
    m_txt->setPosition({kMargin, kMargin});
    // The height is measured after the text is set, and the button hangs from it: a text 100 high
    // makes the field 120 and puts the button's top at 170.
    m_txt->setSize(kTextWidth, m_txt->textHeight() + kPad);
    m_btn->removeChildren();
    m_btn->setVisible(!m_label.empty());
    if (!m_label.empty()) {
        // With wrapping off, the label is measured on its natural lines; the field then shrinks to
        // that size plus the gutters.
        auto label = field(1000);
        label->setName("_label");
        label->setWordWrap(false);
        label->setText(m_label);
        const double w = label->textWidth() + 2 * rt::TextField::kGutter;
        const double h = label->textHeight() + 2 * rt::TextField::kGutter;
        label->setSize(w, h);
        label->setPosition({kPad / 2, kPad / 2});
        m_btn->addChild(std::make_shared<rt::Shape>(
            std::vector{rt::Primitive::rect({0, 0, w + kPad, h + kPad}, kButton)}));
        m_btn->addChild(label);
        m_btn->setPosition({kButtonLeft, kMargin + m_txt->fieldHeight()});
    }
    raise();
}

// On top of the root's children: later scenes and pop-ups are added above it, so this runs every frame.
void SqlErrorPanelClip::raise() {
    const auto root = m_root.lock();
    // An empty `m_paused` counts as not paused.
    if (!m_shown || !root || (m_paused && m_paused())) return;
    if (m_clip->parent() != root.get())
        root->addChild(m_clip);
    else if (root->childIndex(*m_clip) != root->numChildren() - 1)
        root->setChildIndex(*m_clip, root->numChildren() - 1);
}
