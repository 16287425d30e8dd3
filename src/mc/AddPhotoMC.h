#pragma once
// The picture holder of the extra-story scene's photo card: once a story's photo is set it holds that
// one picture ("ADD_" + story tag + "_BMP", or the stand-by photo when the library has none) as its
// only child, centred on its origin. It takes no input. It lives in the card (`_photoAnimMC`) of the
// scene's drawn layout; the scene's `_delete` removes it with the rest of its tree.
#include "GameContext.h"
#include "lib/DrawnClass.h"
#include "runtime/Contract.h"
#include "runtime/Handle.h"

#include <string>

class AddPhotoMC : public DrawnClass<AddPhotoMC> {
public:
    static constexpr const char* SYMBOL = "AddPhotoMC";
    explicit AddPhotoMC(const std::any& context) : game(context) {}

    static rt::Contract contract();

    void changePhoto(const std::string& stageTag);
    void _remove();

protected:
    void drawn() override;

private:
    GameRef game;
    rt::Handle photo; // the one picture, once set
};
