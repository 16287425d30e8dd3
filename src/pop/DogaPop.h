#pragma once
// The after-story offer, in the least form the game scene needs: the stage's after-story picture
// ("DOGA_" + tag + "_BMP", the dummy photo when missing), a button that plays one rewarded video and a
// close button. The offer only starts the video; the game scene's video callback decides what each
// result does, and the closing callback (given "scenario_doga") opens the result view. It has no frame
// step: its buttons act at once in their handlers. Glossary: doga after-story video.
//
// The game scene draws or makes one, calls `init` once, and opens it with `popOpen`. Kept sound on
// purpose: while a video plays the close button takes no touches (it comes back with the result), and
// once the close button has been pressed or the offer starts closing the whole offer takes no
// touches, so it never stays live under the result view or the after-story.
#include "pop/PopClass.h"
#include "runtime/Contract.h"

#include <functional>
#include <memory>
#include <string>

class NoAdPop;
class DogaPop : public PopClass<DogaPop> {
public:
    using VideoCallback = std::function<void(const std::string& result)>; // "finished", "canceled", "failed"
    using CloseCallback = std::function<void(const std::string& scene)>;  // given "scenario_doga"

    explicit DogaPop(const std::any& context);
    ~DogaPop() override;
    static constexpr const char* SYMBOL = "DogaPop";

    static rt::Contract contract(); // its own names

    void init(); // binds both buttons and the notice; once

    void popOpen(VideoCallback videoCallBack, CloseCallback closeCallBack, const std::string& stageTag);
    void changeAdBtnEnabled(bool enabled); // the video button takes touches or not
    void openNoAdPop();                    // the close-only no-video notice
    void closeCommon() override;           // takes no touch from the start of its closing
    void _remove() override;

private:
    void adBtn();
    void closeBtn();
    void endVideo(const std::string& result);
    void showPhoto(const std::string& stageTag);

    VideoCallback videoCallBack;
    CloseCallback closeCallBack;
    std::shared_ptr<NoAdPop> noAdPop; // the drawn `_noAdPop`
};
