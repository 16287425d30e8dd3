/*
 * Writes the share to disk inside the call and reports the outcome afterwards through two queued
 * events. The text and picture of one share have the same number, chosen afresh from the folder's
 * contents each time.
 */
#include "platform/FolderShareSheet.h"

#include "runtime/Png.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace platform {

FolderShareSheet::FolderShareSheet(rt::Loop& loop, std::filesystem::path folder)
    : m_loop(loop), m_folder(std::move(folder)) {}

// The address goes at the end of the text, on its own line, as a sheet would append it.
bool FolderShareSheet::share(const std::string& text, const std::shared_ptr<const rt::Bitmap>& picture,
                             const std::string& address) {
    const bool written = write(address.empty() ? text : text + "\n" + address, picture.get());
    // The outcome is queued before Closed. The handler is read when each event runs, so one set
    // after the share still hears it.
    for (Event event : {written ? Event::Complete : Event::Failed, Event::Closed})
        m_loop.after(
            0,
            [this, event] {
                if (m_handler) m_handler(event);
            },
            m_alive);
    // True even when writing failed: the failure is told by the event alone.
    return true;
}

bool FolderShareSheet::write(const std::string& text, const rt::Bitmap* picture) const {
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) return false;
    const std::string name = "share-" + std::to_string(nextNumber());
    std::ofstream out(m_folder / (name + ".txt"), std::ios::binary);
    out << text << '\n';
    // Flushing brings out write errors, such as a full disk, that the stream's buffer would still
    // hide.
    if (!out.flush()) return false;
    if (!picture) return true;
    try {
        rt::Png::write(*picture, m_folder / (name + ".png"));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

int FolderShareSheet::nextNumber() const {
    int highest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        const std::string stem = entry.path().stem().string();
        if (!stem.starts_with("share-")) continue;
        int number = 0;
        const auto [end, e] = std::from_chars(stem.data() + 6, stem.data() + stem.size(), number);
        // The digits must reach the end of the name: with share-3.txt, share-7.png and
        // share-9b.txt the highest is 7 and the next 8. Gaps are not refilled, and an empty folder
        // starts at 1.
        if (e == std::errc{} && end == stem.data() + stem.size()) highest = std::max(highest, number);
    }
    return highest + 1;
}

} // namespace platform
