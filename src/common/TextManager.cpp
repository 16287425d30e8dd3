/*
 * Keeps one loader for each file name and hands out its text by reference, so unknown and
 * unreadable files both read as an empty text.
 */
#include "common/TextManager.h"

namespace {

bool isPlainName(const std::string& name) {
    // Compares the whole name with ".", so "a..b.txt" passes while ".." does not.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

TextManager::TextManager(std::filesystem::path folder) : m_folder(std::move(folder)) {}

void TextManager::addFile(const std::string& name) {
    if (!isPlainName(name)) {
        m_errors.push_back("textfile/" + name + ": refused, not a plain file name");
        return;
    }
    auto loader = std::make_unique<TextLoader>(m_folder, name);
    if (!loader->error().empty()) m_errors.push_back(loader->error());
    // A loader that failed is stored too. Replacing an entry destroys the old loader and the text
    // behind earlier references.
    m_loaders[name] = std::move(loader);
}

void TextManager::addDataFiles() {
    for (const char* name : DATA_FILES)
        addFile(name);
}

const std::string& TextManager::getLoadText(const std::string& name) const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    auto it = m_loaders.find(name);
    return it == m_loaders.end() ? empty : it->second->getText();
}

void TextManager::clearAllText() {
    for (auto& [name, loader] : m_loaders)
        loader->clearText();
}
