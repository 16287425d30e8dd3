#pragma once
// The close-only notice that no rewarded video can be shown now. It is drawn as the child `_noAdPop`
// of the pop-ups that offer a video (the log and hint view, the after-story offer) and lives as long
// as its parent, which opens it when no video is ready or a video failed, and hides it when it opens
// itself. The text is drawn; the rest is the message pop-ups' (`MessagePop`).
#include "pop/MessagePop.h"

#include <memory>

class NoAdPop : public MessagePop<NoAdPop> {
public:
    using MessagePop::MessagePop;
    static constexpr const char* SYMBOL = "NoAdPop";

    // The parent's drawn `_noAdPop`, bound and hidden; null when it has none. Once, by the
    // parent's set-up.
    static std::shared_ptr<NoAdPop> takeFrom(rt::Node& parent);
};
