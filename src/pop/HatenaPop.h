#pragma once
// The help page of the selection scene's "?" button: made by the scene on the first press of
// `_hatenaBtn` as its topmost child and reused. Unlike the other message pop-ups its opening is the
// family's own, played again when it is open already. While it shows, the selection scene's frame
// step does nothing. The text is drawn. (hatena question mark.)
#include "pop/MessagePop.h"

class HatenaPop : public MessagePop<HatenaPop> {
public:
    using MessagePop::MessagePop;
    static constexpr const char* SYMBOL = "HatenaPop";

    void popOpen() { openCommon(); }
};
