#pragma once
// The event log of a service (the ad slots, the ad manager, the videos, the attribution...): what it
// was asked and did, in order, for the tests and the debugging that read it. A long play asks a few
// hundred thousand things a day, so the log is a ring of the last `LIMIT` entries: the oldest entry
// goes when a new one comes. Reads as a sequence of texts, oldest first, and compares equal to a
// vector of the same texts.
#include <cstddef>
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

class EventLog {
public:
    static constexpr std::size_t LIMIT = 1000; // far more than one scene asks; about 50 KB of text

    using value_type = std::string;
    using const_iterator = std::deque<std::string>::const_iterator;
    using iterator = const_iterator;

    void push_back(std::string entry) {
        if (m_entries.size() == LIMIT) m_entries.pop_front();
        m_entries.push_back(std::move(entry));
    }
    void clear() { m_entries.clear(); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const std::string& operator[](std::size_t index) const { return m_entries[index]; } // 0 is the oldest
    const std::string& front() const { return m_entries.front(); }
    const std::string& back() const { return m_entries.back(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    operator std::vector<std::string>() const { return {m_entries.begin(), m_entries.end()}; }
    friend bool operator==(const EventLog& log, const std::vector<std::string>& entries) {
        return log.m_entries.size() == entries.size() &&
               std::equal(log.m_entries.begin(), log.m_entries.end(), entries.begin());
    }

private:
    std::deque<std::string> m_entries; // oldest first
};
