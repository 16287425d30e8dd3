#pragma once
// The game's outside world apart from HTTP and sound, one seam each: browser, share sheet, consent,
// native extensions, application descriptor, clipboard and text entry, and what is known of the
// device. The desktop program fills
// in the desktop sides; tests put in the scripted fakes they drive. `withHeadless` fills what is
// unset with sides that reach nothing outside: a recording browser, no share sheet, consent or push
// notifications, the desktop's own ad mediation and no other extension, the shipped descriptor, a clipboard
// in memory and scripted text entry.
#include "platform/AppDescriptor.h"
#include "platform/BrowserOpener.h"
#include "platform/Clipboard.h"
#include "platform/Consent.h"
#include "platform/DeviceInfo.h"
#include "platform/ExtensionHost.h"
#include "platform/PushNotifier.h"
#include "platform/ShareSheet.h"
#include "platform/TextInput.h"
#include "runtime/Loop.h"
#include "runtime/Stage.h"

#include <filesystem>
#include <memory>

namespace platform {

struct Services {
    std::shared_ptr<BrowserOpener> browser;
    std::shared_ptr<ShareSheet> share;
    std::shared_ptr<Consent> consent;
    std::shared_ptr<PushNotifier> push;
    std::shared_ptr<ExtensionHost> extensions;
    std::shared_ptr<AppDescriptor> descriptor;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<TextInput> textInput;
    DeviceInfo device; // the desktop's unless given

    // A copy with every unset seam filled; `descriptorFile` is the descriptor's file, `stage` where the
    // desktop's videos show.
    static Services withHeadless(Services given, rt::Loop& loop, rt::Stage* stage,
                                 const std::filesystem::path& descriptorFile);
};

} // namespace platform
