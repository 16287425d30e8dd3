#pragma once
// The pop-up class `Pop` over `BasePop`: a `DrawnClass` whose drawing takes `_dialogMC` and whose
// registered contract is the pop-up's own `Pop::contract()` joined to the family's timeline. `Base`
// is `BasePop` or a family base over it (`ProfileBasePop`).
//
//     class MenuPop : public PopClass<MenuPop> {
//     public:
//         static constexpr const char* SYMBOL = "MenuPop";
//         static rt::Contract contract(); // its own names only
//     };
#include "lib/DrawnClass.h"
#include "pop/BasePop.h"

template <class Pop, class Base = BasePop> class PopClass : public DrawnClass<Pop, Base> {
public:
    explicit PopClass(const std::any& context) : DrawnClass<Pop, Base>(context) {}
    static rt::Contract registeredContract() { return BasePop::withTimeline(Pop::contract()); }

protected:
    // A pop-up that overrides it calls this first.
    void drawn() override { this->takeDialog(); }
};
