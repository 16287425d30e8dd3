#pragma once
// The application descriptor read from a file, afresh on every `text`.
#include "platform/AppDescriptor.h"

#include <filesystem>

namespace platform {

class FileAppDescriptor : public AppDescriptor {
public:
    explicit FileAppDescriptor(std::filesystem::path file) : m_file(std::move(file)) {}
    std::optional<std::string> text() const override; // none when missing or unreadable

private:
    std::filesystem::path m_file;
};

} // namespace platform
