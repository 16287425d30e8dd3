/*
 * Reads the file as raw bytes in one go; an empty file gives an empty text, not none.
 */
#include "platform/FileAppDescriptor.h"

#include <fstream>
#include <sstream>

namespace platform {

std::optional<std::string> FileAppDescriptor::text() const {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream body;
    body << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return body.str();
}

} // namespace platform
