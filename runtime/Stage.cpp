#include "runtime/Stage.h"

#include "runtime/Clip.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

namespace {

struct Turn {
    std::weak_ptr<Node> node; // the clip, not kept alive by the list
    std::uint64_t jumps;      // its move count when the list was taken
};

} // namespace

Stage::Stage(Loop& loop) : m_loop(loop), m_dispatch(*this) {
    // The loop outlives the stage and the destructor unbinds, so the raw pointer never dangles.
    m_loop.setFrameAdvance([this] { advanceFrame(); });
}

Stage::~Stage() {
    m_loop.setFrameAdvance(nullptr);
}

void Stage::setVisibleSize(double width, double height) {
    change(m_visibleWidth, std::max(1.0, width));
    change(m_visibleHeight, std::clamp(height, 1.0, static_cast<double>(kMaxVisibleHeight)));
}

Rect Stage::visibleArea() const {
    return {(kWidth - m_visibleWidth) / 2, (kHeight - m_visibleHeight) / 2, m_visibleWidth, m_visibleHeight};
}

namespace {

// Input waits in the loop's queue; by the time it runs the stage may be gone, so hold it weakly.
std::weak_ptr<Node> weakStage(Stage& stage) {
    auto self = stage.weak_from_this();
    if (self.expired()) throw std::logic_error("the stage must be made with std::make_shared");
    return self;
}

} // namespace

void Stage::pointerDown(int id, Point stagePoint) {
    m_loop.pushInput([self = weakStage(*this), id, stagePoint] {
        if (auto stage = std::static_pointer_cast<Stage>(self.lock())) stage->m_dispatch.down(id, stagePoint);
    });
}

void Stage::pointerMove(int id, Point stagePoint) {
    m_loop.pushInput([self = weakStage(*this), id, stagePoint] {
        if (auto stage = std::static_pointer_cast<Stage>(self.lock())) stage->m_dispatch.move(id, stagePoint);
    });
}

void Stage::pointerUp(int id, Point stagePoint) {
    m_loop.pushInput([self = weakStage(*this), id, stagePoint] {
        if (auto stage = std::static_pointer_cast<Stage>(self.lock())) stage->m_dispatch.up(id, stagePoint);
    });
}

void Stage::pointerLeftWindow() {
    m_loop.pushInput([self = weakStage(*this)] {
        auto stage = self.lock();
        if (!stage) return;
        PointerEvent event;
        event.type = PointerEvent::Type::WindowLeave;
        event.stagePoint = static_cast<Stage&>(*stage).pointerPosition();
        event.localPoint = event.stagePoint;
        event.target = stage->handle();
        stage->deliver(event);
    });
}

namespace {

void collectPlaying(const Node& node, std::vector<std::weak_ptr<Node>>& out) {
    for (const auto& child : node.children()) {
        if (const auto* clip = child->ifClip(); clip && clip->isPlaying()) out.push_back(child);
        collectPlaying(*child, out);
    }
}

} // namespace

const std::vector<std::weak_ptr<Node>>& Stage::playingClips() {
    // Walking the whole tree every tick costs more than the rest of a quiet tick; the list is walked
    // anew only after a change that can alter it.
    if (m_playingListedAt != playGeneration()) {
        m_playingClips.clear();
        collectPlaying(*this, m_playingClips);
        m_playingListedAt = playGeneration();
    }
    return m_playingClips;
}

void Stage::advanceFrame() {
    // The list is taken before any clip moves: clips added by frame actions wait for the next tick.
    std::vector<Turn> turns;
    for (const auto& listed : playingClips())
        if (auto node = listed.lock()) turns.push_back({listed, static_cast<const Clip&>(*node).m_jumps});
    for (const Turn& turn : turns) {
        auto node = turn.node.lock();
        if (!node) continue;
        auto& clip = static_cast<Clip&>(*node);
        if (clip.stage() != this || !clip.isPlaying() || clip.m_jumps != turn.jumps) continue;
        clip.advance();
    }
}

} // namespace rt
