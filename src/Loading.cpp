#include "Loading.h"

#include "runtime/Library.h"
#include "runtime/Registry.h"

namespace {

constexpr double OUT_OF_SIGHT_X = -3000;
constexpr rt::Point CENTRE = {320, 560};

rt::Contract contract() {
    rt::Contract c;
    c.symbol = "Loading";
    c.children = {{"_in", rt::ChildKind::Symbol}};
    c.frames = Loading::LAST_FRAME;
    return c;
}

} // namespace

Loading::Loading() {
    setName("Loading");
    setVisible(false);
    setX(OUT_OF_SIGHT_X);
    onFrame(1, [this] {
        stop();
        setVisible(false);
        setX(OUT_OF_SIGHT_X);
    });
    onFrame(2, [this] {
        setVisible(true);
        setPosition(CENTRE);
    });
    onFrame(LAST_FRAME, [this] {
        stop();
        removeFromParent();
    });
}

std::shared_ptr<Loading> Loading::create(const rt::Library& library) {
    auto curtain = std::make_shared<Loading>();
    library.build(*curtain, "Loading", {});
    curtain->stop();
    if (rt::Clip* inner = curtain->in()) inner->showFrame(1);
    return curtain;
}

void Loading::regist(rt::Registry& registry) {
    registry.add(
        "Loading", [](const rt::Library& library, const std::any&) { return create(library); }, contract());
}

rt::Clip* Loading::in() const {
    return childAs<rt::Clip>("_in");
}
