#pragma once
// A game class `T` drawn from the library symbol of its name, so that the class holds only its own
// behaviour: `create` makes one by drawing the symbol `T::SYMBOL` and running the class's `drawn`
// hook, and `regist` adds the class under that name with its contract, so a symbol placed in a drawn
// layout is made the same way as one made in code.
//
//     class ItemMC : public DrawnClass<ItemMC> {
//     public:
//         static constexpr const char* SYMBOL = "ItemMC";
//         static rt::Contract contract(); // the names it looks up; none when left out
//     protected:
//         void drawn() override;          // its set-up once drawn; nothing when left out
//     };
//
// `Base` is the class drawn over (`rt::Clip`, or `BasePop` through `PopClass`). The contract added
// is `T::registeredContract()`, which is `T::contract()` unless a family joins its own to it.
#include "runtime/Clip.h"
#include "runtime/Contract.h"
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <any>
#include <memory>
#include <type_traits>

template <class T, class Base = rt::Clip> class DrawnClass : public Base {
public:
    DrawnClass() = default;
    explicit DrawnClass(const std::any& context) : Base(context) {} // for a base that takes the game
    const char* kind() const override { return T::SYMBOL; }

    // A new instance, drawn; the context goes to the class itself when it takes one (the game's
    // parts: GameRef) and to the symbol's registered children.
    static std::shared_ptr<T> create(const rt::Library& library, const std::any& context = {}) {
        std::shared_ptr<T> clip;
        if constexpr (std::is_constructible_v<T, const std::any&>)
            clip = std::make_shared<T>(context);
        else
            clip = std::make_shared<T>();
        library.build(*clip, T::SYMBOL, context);
        static_cast<DrawnClass&>(*clip).drawn(); // the class's own, protected there
        return clip;
    }

    // The class `T::SYMBOL` with its contract.
    static void regist(rt::Registry& registry) {
        registry.add(
            T::SYMBOL,
            [](const rt::Library& library, const std::any& context) { return create(library, context); },
            T::registeredContract());
    }

    static rt::Contract contract() { return {}; }
    static rt::Contract registeredContract() { return T::contract(); }

protected:
    virtual void drawn() {}
};
