#pragma once
// The desktop's share sheet: a computer has no sheet to hand a text to, so a share is written to a
// folder of the user's, the text as "share-N.txt" and the picture, when there is one, as
// "share-N.png" (N counts up from the highest number already there), and the sheet then reports
// that it completed and closed, as events of the loop. A folder that cannot be written fails the
// share: "failed", then "closed".
//
// Made by the desktop program with the folder; the loop must outlive it.
#include "platform/ShareSheet.h"
#include "runtime/Loop.h"

#include <filesystem>
#include <memory>

namespace platform {

class FolderShareSheet : public ShareSheet {
public:
    FolderShareSheet(rt::Loop& loop, std::filesystem::path folder);

    bool supported() const override { return true; }
    void listen(std::function<void(Event)> handler) override { m_handler = std::move(handler); }
    bool share(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
               const std::string& address) override;

    const std::filesystem::path& folder() const { return m_folder; }

private:
    bool write(const std::string& text, const rt::Bitmap* picture) const;
    int nextNumber() const;

    rt::Loop& m_loop;
    std::filesystem::path m_folder;
    std::function<void(Event)> m_handler;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // owner of the queued events
};

} // namespace platform
