#pragma once
// Registration of a zoom view class with a game of its own: the class is made by its name, drawn
// from the symbol of that name and set up by its `init` (given the library if it makes children of
// its own from it), with its contract for library_lint.
//
//     void register_TOMATO_KAKUDAI_1_MC(rt::Registry& registry) {
//         registerKakudaiView<TOMATO_KAKUDAI_1_MC>(registry, "TOMATO_KAKUDAI_1_MC");
//     }
#include "runtime/Library.h"
#include "runtime/Registry.h"

#include <any>
#include <memory>
#include <string>

template <class View> void registerKakudaiView(rt::Registry& registry, const std::string& name) {
    registry.add(
        name,
        [name](const rt::Library& library, const std::any& context) {
            auto view = std::make_shared<View>(context);
            library.build(*view, name, context);
            if constexpr (requires { view->init(library); })
                view->init(library);
            else
                view->init();
            return view;
        },
        View::contract());
}
