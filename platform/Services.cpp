/*
 * Each seam of the given services is kept when set and otherwise gets a default side, so a caller
 * supplies just the ones it wants to replace.
 */
#include "platform/Services.h"

#include "platform/DesktopExtensionHost.h"
#include "platform/FileAppDescriptor.h"
#include "platform/MemoryClipboard.h"
#include "platform/NoConsent.h"
#include "platform/NoPushNotifier.h"
#include "platform/NoShareSheet.h"
#include "platform/RecordingBrowserOpener.h"
#include "platform/ScriptedTextInput.h"

namespace platform {

namespace {

// Side is named by the caller and Seam deduced from the pointer; the arguments are used only when
// the seam is null, so a set one constructs nothing.
template <class Side, class Seam, class... Args> void fill(std::shared_ptr<Seam>& seam, Args&&... args) {
    if (!seam) seam = std::make_shared<Side>(std::forward<Args>(args)...);
}

} // namespace

Services Services::withHeadless(Services s, rt::Loop& loop, rt::Stage* stage,
                                const std::filesystem::path& descriptorFile) {
    fill<RecordingBrowserOpener>(s.browser);
    fill<NoShareSheet>(s.share);
    fill<NoConsent>(s.consent);
    fill<NoPushNotifier>(s.push);
    fill<DesktopExtensionHost>(s.extensions, loop, stage);
    fill<FileAppDescriptor>(s.descriptor, descriptorFile);
    fill<MemoryClipboard>(s.clipboard);
    fill<ScriptedTextInput>(s.textInput, loop);
    return s;
}

} // namespace platform
