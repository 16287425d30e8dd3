#pragma once
// A small stand-in for the game's API server, for tests and for trying the game by hand: HTTP/1.1 on
// 127.0.0.1 only, on a port the system picks, one connection per request ("Connection: close").
//
// Pages: the install report ("/install/<prefix>_install.php") and the six transfer pages under
// "/ikou_ver2/" (get_savekey, save_json, save_can, save_get, save_check, save_comp), which keep
// uploads in memory under codes of 8 and 4 characters drawn from a fixed seed, so runs repeat; these
// answer "a=b&c=d" variables with "res_stat" "ok" or "ng". The ad server's banner pages
// and the blocked-ad list answer as AdServerPages says. An unknown path gets 404.
//
// Switches, per page, for the tests: another status, silence (the connection is held open without an
// answer until `releaseHeld` or the end), replaced or added answer variables (wrong codes, bad files)
// or a whole raw body. Every request is logged, with its query and form fields decoded.
//
// Created and destroyed by one thread (a test, or the tool's main); the other calls are thread-safe.
// The destructor closes the socket, answers nothing more and joins every thread.
#include "platform/AdServerPages.h"
#include "platform/UrlForm.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class FakeServer {
public:
    using Fields = platform::UrlForm::Fields;

    struct Request {
        std::string method;
        std::string path;                                 // without the query
        std::string query;                                // raw, after the first "?"
        std::string body;                                 // raw
        Fields queryFields;                               // decoded query; empty when it is not "a=b&c=d"
        Fields formFields;                                // decoded body; empty when it is not "a=b&c=d"
        std::string field(const std::string& name) const; // form field, else query field, else ""
    };

    struct Switch {
        int status = 200;                // status of the answer
        bool silent = false;             // hold the connection, answer nothing
        Fields replace;                  // variables set in the page's own answer
        std::optional<std::string> body; // a raw body in place of the page's answer
    };

    static constexpr const char* BLOCKED_LIST = platform::AdServerPages::BLOCKED_LIST;

    FakeServer();
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    std::uint16_t port() const { return m_port; }
    std::string host() const;    // "127.0.0.1:<port>", the game's server setting (`game --server`)
    std::string address() const; // "http://127.0.0.1:<port>", where its pages are

    void setSwitch(const std::string& path,
                   Switch change); // path as requested, e.g. "/ikou_ver2/save_get.php"
    void clearSwitches();
    void releaseHeld(); // silent requests held so far are answered now, as their page would

    std::vector<Request> requests() const;                               // every request received, in order
    std::size_t heldCount() const;                                       // connections held open right now
    std::optional<std::string> upload(const std::string& savekey) const; // the stored jsonStr

private:
    struct Answer {
        int status = 200;
        std::string body;
    };
    struct Upload {
        std::string rand_id;
        std::string jsonStr;
        bool hasFile = false;
    };

    void acceptLoop();
    void serve(int socket);
    Answer answer(const Request& request);
    Answer page(const Request& request);
    Fields transferPage(const std::string& name, const Request& request);
    Upload* find(const Request& request);
    std::string code(std::size_t length);

    int m_listen = -1;        // listening socket
    int m_wake[2] = {-1, -1}; // pipe that wakes the accept loop at the end
    std::uint16_t m_port = 0; // chosen by the system

    mutable std::mutex m_mutex;            // guards everything below
    std::condition_variable m_heldChanged; // release or stop
    bool m_stopping = false;
    std::uint64_t m_releases = 0;             // counts releaseHeld calls
    std::size_t m_held = 0;                   // connections held open
    std::map<std::string, Switch> m_switches; // by path
    std::vector<Request> m_log;               // every request
    std::map<std::string, Upload> m_uploads;  // by save key
    std::uint32_t m_seed = 20260101;          // state of the code generator

    std::thread m_acceptor;             // runs acceptLoop
    std::vector<std::thread> m_workers; // one per connection; joined at the end
};
