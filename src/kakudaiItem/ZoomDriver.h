#pragma once
// The zoom view class that plays a zoom definition (`zoomdef::ZoomDef`): binds its taps once at
// construction (each holding the view's handle), answers drops and forward entries from its rows and
// reports through the base's flags. It gives its stage value to the item view's per-stage glue as
// a `KakudaiStageValue`. A view with a game of its own derives from it and overrides the base's
// operations, calling these for the rows.
//
//     void register_YUKATA_KAKUDAI_2_MC(rt::Registry& registry) { ZoomDriver::regist(registry, DEF); }
#include "kakudaiItem/KakudaiBaseMC.h"
#include "kakudaiItem/KakudaiStageValue.h"
#include "kakudaiItem/ZoomDef.h"

#include "runtime/Contract.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {
class Registry;
}

class ZoomDriver : public KakudaiBaseMC, public KakudaiStageValue {
public:
    ZoomDriver(const zoomdef::ZoomDef& def, const std::any& context); // context: the registry's
    const char* kind() const override { return def.name; }
    const zoomdef::ZoomDef& definition() const { return def; }

    static rt::Contract contract(const zoomdef::ZoomDef& def);
    // Registers the view under its name; `make` gives a subclass with code of its own.
    using Make = std::function<std::shared_ptr<ZoomDriver>(const std::any& context)>;
    static void regist(rt::Registry& registry, const zoomdef::ZoomDef& def, Make make = {});

    virtual void init(); // frame 1, the hidden children hidden, the taps bound
    bool hitTestSwipeItem(SwipeItemMC& item) override;
    void open() override;
    int stageValue() const override;

    int field(const std::string& name) const; // 0 for a name the definition does not declare

protected:
    void setField(const std::string& name, int value) { fields[name] = value; }

private:
    void onTap(const char* area);
    bool applies(const zoomdef::When& when) const;
    void act(const zoomdef::Then& then);

    const zoomdef::ZoomDef& def;
    std::map<std::string, int> fields;
};
