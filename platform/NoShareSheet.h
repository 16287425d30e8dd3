#pragma once
// The desktop's share sheet: there is none; nothing is ever shared and no event comes.
#include "platform/ShareSheet.h"

namespace platform {

class NoShareSheet : public ShareSheet {
public:
    bool supported() const override { return false; }
    void listen(std::function<void(Event)>) override {}
    bool share(const std::string&, const std::shared_ptr<const rt::Bitmap>&, const std::string&) override {
        return false;
    }
};

} // namespace platform
