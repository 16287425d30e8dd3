#pragma once
// A dialog of the pop-up family that its owner (a scene or another pop-up) makes on first use as its
// own child and then reuses: `top` makes it when missing (drawn, named as its symbol and bound with
// its `init`), puts it
// on top of the owner's children and returns it; `release` gives it its `_remove` and takes it out.
//
//     OwnedPop<SharePop> sharePop;
//     sharePop.top(*this, *game).popOpen("title");
//     if (SharePop* pop = sharePop.get()) pop->play_loop();
#include "GameContext.h"
#include "runtime/Node.h"

#include <memory>

template <class Pop> class OwnedPop {
public:
    Pop& top(rt::Node& owner, GameContext& game) {
        if (!m_pop) {
            m_pop = Pop::create(game.library(), game.registryContext());
            m_pop->setName(Pop::SYMBOL);
            m_pop->init();
        }
        owner.addChild(m_pop);
        return *m_pop;
    }
    Pop* get() const { return m_pop.get(); } // null until the first `top`
    void release() {
        if (!m_pop) return;
        m_pop->_remove();
        m_pop->removeFromParent();
        m_pop.reset();
    }

private:
    std::shared_ptr<Pop> m_pop; // also a child of the owner while it lives
};
