#pragma once
// The notice that the extra story's conditions are not met yet, drawn as the child `_ngPop` of the
// extra-story condition pop-up, which opens it when the story is still locked. The text is drawn;
// the rest is the message pop-ups' (`MessagePop`).
#include "pop/MessagePop.h"

class NgPop : public MessagePop<NgPop> {
public:
    using MessagePop::MessagePop;
    static constexpr const char* SYMBOL = "NgPop";
};
