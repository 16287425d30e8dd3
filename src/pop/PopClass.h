#pragma once
// The pop-up class `Pop` over `BasePop`, so that a pop-up class holds only its own behaviour: the
// class is made by drawing its library symbol `Pop::SYMBOL` (`create`), and registered under that
// name with its own contract `Pop::contract()` joined to the family's timeline (`regist`).
//
//     class MenuPop : public PopClass<MenuPop> {
//     public:
//         static constexpr const char* SYMBOL = "MenuPop";
//         static rt::Contract contract(); // its own names only
//     };
//
// `create` draws the symbol and calls the pop-up's `drawn`; the factory that `regist` adds does the
// same, so a pop-up placed in a drawn layout is made like one made in code.
#include "pop/BasePop.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <any>
#include <memory>

template <class Pop> class PopClass : public BasePop {
public:
    const char* kind() const override { return Pop::SYMBOL; }

    // A new pop-up, drawn and hidden, not yet bound to the game.
    static std::shared_ptr<Pop> create(const rt::Library& library) {
        auto pop = std::make_shared<Pop>();
        library.build(*pop, Pop::SYMBOL);
        static_cast<PopClass&>(*pop).drawn(); // the subclass's, protected there
        return pop;
    }

    // The class `Pop::SYMBOL` with its contract.
    static void regist(rt::Registry& registry) {
        registry.add(
            Pop::SYMBOL, [](const rt::Library& library, const std::any&) { return create(library); },
            withTimeline(Pop::contract()));
    }
};
