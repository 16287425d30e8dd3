#pragma once
// The preview notice, shown once a run when every main stage is cleared: the selection scene makes
// it on first need and opens it on a frame of its idle state while the review request is not open. The text
// is drawn; the rest is the message pop-ups' (`MessagePop`). (yokoku preview.)
#include "pop/MessagePop.h"

class YokokuPop : public MessagePop<YokokuPop> {
public:
    using MessagePop::MessagePop;
    static constexpr const char* SYMBOL = "YokokuPop";
};
