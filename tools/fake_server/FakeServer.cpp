/*
 * Runs a small HTTP server on the loopback interface for tests. One thread accepts connections and
 * gives each a worker, which reads a single request, parses it, has answer() build the reply,
 * sends it and closes. answer() logs the request, applies the switch set for its path and takes
 * the page itself from page() and transferPage(). The log, the switches, the uploads and the held
 * requests are shared between the workers and the test's thread, and m_mutex guards them.
 */
#include "fake_server/FakeServer.h"

#include "platform/AdServerPages.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t MAX_REQUEST = 128u << 20; // bytes; a larger request gets 413
constexpr const char* TRANSFER = "/ikou_ver2/";

// A switch can set any status; one not listed here, such as 503, still gets a filler phrase, so
// the status line stays complete.
std::string reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

void sendAll(int socket, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // send() may take only part of the bytes, so the loop goes on from `done`. MSG_NOSIGNAL
        // turns a connection closed by the client into an error result; without it the signal
        // could end the whole test process.
        const ssize_t n = ::send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Reads one request: head up to the blank line, then Content-Length bytes. None on a broken request.
std::optional<std::pair<std::string, std::string>> readRequest(int socket) {
    std::string data;
    char buffer[64 * 1024];
    std::size_t headEnd = std::string::npos;
    std::size_t length = 0;
    for (;;) {
        if (headEnd == std::string::npos) {
            headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                std::string head = data.substr(0, headEnd);
                // Header names may come in any case, so the search runs on a lower-case copy,
                // while the head that is returned keeps its own.
                for (char& c : head)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // The line break in front ties the match to the start of a line, so a header that
                // merely ends in "content-length" is not taken. The 17 below is the length of this
                // search text. Without the header the length stays 0 and the request has no body.
                const auto at = head.find("\r\ncontent-length:");
                if (at != std::string::npos) length = std::strtoull(head.c_str() + at + 17, nullptr, 10);
                // Checked before the length is added to the head's size below, so a huge number
                // can't overflow that sum.
                if (length > MAX_REQUEST) return std::nullopt;
            }
        }
        // The 4 is the blank line's "\r\n\r\n": with a head of 100 bytes and a length of 20, the
        // request is complete at 124 bytes. Bytes beyond that are dropped.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length)
            return std::make_pair(data.substr(0, headEnd), data.substr(headEnd + 4, length));
        if (data.size() > MAX_REQUEST) return std::nullopt;
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        // Covers a client that closed too early, an error, and the receive time-out set in
        // serve().
        if (n <= 0) return std::nullopt;
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<FakeServer::Request> parseRequest(const std::string& head, std::string body) {
    const auto lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    const auto space1 = line.find(' ');
    const auto space2 = line.find(' ', space1 + 1);
    if (space1 == std::string::npos || space2 == std::string::npos) return std::nullopt;
    FakeServer::Request request;
    request.method = line.substr(0, space1);
    // For "POST /a.php?x=1 HTTP/1.1" the blanks are at 4 and 15, so the target is the 10
    // characters "/a.php?x=1", which splits into the path "/a.php" and the query "x=1".
    const std::string target = line.substr(space1 + 1, space2 - space1 - 1);
    const auto question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    request.body = std::move(body);
    using platform::UrlForm;
    // A query or body that is no form gives an empty list and does not refuse the request; the raw
    // text stays in `query` and `body`.
    request.queryFields = UrlForm::decode(request.query, UrlForm::Plus::Blank).value_or(FakeServer::Fields{});
    request.formFields = UrlForm::decode(request.body, UrlForm::Plus::Blank).value_or(FakeServer::Fields{});
    return request;
}

// Changes the first field of that name where it stands, keeping the order, and adds one at the end
// if there is none.
void setField(FakeServer::Fields& fields, const std::string& name, const std::string& value) {
    for (auto& [key, old] : fields) {
        if (key == name) {
            old = value;
            return;
        }
    }
    fields.emplace_back(name, value);
}

} // namespace

// The body's fields come before those of the query. A missing field gives the same empty text as
// an empty one, so the pages treat both alike.
std::string FakeServer::Request::field(const std::string& name) const {
    for (const Fields* fields : {&formFields, &queryFields})
        for (const auto& [key, value] : *fields)
            if (key == name) return value;
    return {};
}

FakeServer::FakeServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) throw std::runtime_error("FakeServer: no socket");
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // loopback only, never another interface
    where.sin_port = 0;
    // Port 0 lets the system choose a free port, so several servers can run at once. getsockname()
    // then writes the chosen port into `where`.
    socklen_t size = sizeof where;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&where), size) != 0 || ::listen(m_listen, 64) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&where), &size) != 0 || ::pipe(m_wake) != 0) {
        ::close(m_listen);
        throw std::runtime_error(std::string("FakeServer: cannot listen: ") + std::strerror(errno));
    }
    m_port = ntohs(where.sin_port);
    // Started last, because the thread uses the listening socket and the pipe at once.
    m_acceptor = std::thread([this] { acceptLoop(); });
}

// The order matters. The flag is set under the lock and the held requests are woken, so that their
// workers can end; the byte in the pipe wakes the accepting thread. That thread is joined before
// the workers, since it could otherwise add to m_workers during the loop. The sockets are closed
// once no thread uses them.
FakeServer::~FakeServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_heldChanged.notify_all();
    const char stop = 's';
    [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &stop, 1);
    m_acceptor.join();
    for (auto& worker : m_workers)
        worker.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

std::string FakeServer::host() const {
    return "127.0.0.1:" + std::to_string(m_port);
}

std::string FakeServer::address() const {
    return "http://" + host();
}

// `path` is compared with the request's path, so it must not carry a query. A second switch for
// the same path replaces the first.
void FakeServer::setSwitch(const std::string& path, Switch change) {
    std::lock_guard lock(m_mutex);
    m_switches[path] = std::move(change);
}

void FakeServer::clearSwitches() {
    std::lock_guard lock(m_mutex);
    m_switches.clear();
}

void FakeServer::releaseHeld() {
    {
        std::lock_guard lock(m_mutex);
        // A counter and not a flag, so that a release ends the holds of that moment and not later
        // ones: a request that starts waiting at 2 goes on at 3, and one arriving afterwards waits
        // for 4.
        ++m_releases;
    }
    m_heldChanged.notify_all();
}

std::vector<FakeServer::Request> FakeServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_log;
}

std::size_t FakeServer::heldCount() const {
    std::lock_guard lock(m_mutex);
    return m_held;
}

// None both for an unknown key and for codes that were issued but have no file yet.
std::optional<std::string> FakeServer::upload(const std::string& savekey) const {
    std::lock_guard lock(m_mutex);
    auto it = m_uploads.find(savekey);
    if (it == m_uploads.end() || !it->second.hasFile) return std::nullopt;
    return it->second.jsonStr;
}

void FakeServer::acceptLoop() {
    for (;;) {
        pollfd watch[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // Waits without a time limit; an interrupted call simply starts over. The pipe is looked
        // at before the socket, so a stop wins over a waiting connection.
        if (::poll(watch, 2, -1) < 0) continue;
        if (watch[1].revents != 0) return;
        const int socket = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        std::lock_guard lock(m_mutex);
        // Finished workers stay in the list until the destructor joins them, so the list grows
        // with the number of connections.
        m_workers.emplace_back([this, socket] {
            serve(socket);
            ::close(socket);
        });
    }
}

void FakeServer::serve(int socket) {
    // The limit holds for each recv() and not for the request as a whole.
    timeval limit{10, 0}; // a stuck client must not keep the server from stopping
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    auto raw = readRequest(socket);
    auto request = raw ? parseRequest(raw->first, std::move(raw->second)) : std::nullopt;
    if (!request) {
        // Such a request never reaches answer(), so it is missing from the log.
        sendAll(socket, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    const Answer reply = answer(*request);
    if (reply.status == 0) return; // held until the end: no answer at all
    // The length is counted in bytes, as the header demands, and the connection serves this one
    // request.
    sendAll(socket, "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) +
                        "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                        std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
}

// Logs the request, applies its page's switch and, unless silenced for good, the page itself.
FakeServer::Answer FakeServer::answer(const Request& request) {
    // Held until the reply is built. page(), transferPage(), find() and code() take no lock of
    // their own and rely on this one, so call them only from here.
    std::unique_lock lock(m_mutex);
    m_log.push_back(request);
    // A copy, because the test may clear the switches while this request is being held. count()
    // comes first since operator[] alone would add an empty entry.
    const Switch change = m_switches.count(request.path) ? m_switches[request.path] : Switch{};
    if (change.silent) {
        const std::uint64_t seen = m_releases;
        ++m_held;
        // The wait gives up the lock, so other requests and the test go on meanwhile. After a
        // release the request gets its normal answer; when the server stops, status 0 tells
        // serve() to send nothing.
        m_heldChanged.wait(lock, [&] { return m_stopping || m_releases != seen; });
        --m_held;
        if (m_stopping) return {0, {}};
    }
    // The page does its work even if the switch then changes the answer: an upload answered with
    // 500 is stored all the same.
    Answer reply = page(request);
    // The changes apply in this order, so a whole body overrides replaced fields. If the page's
    // reply can't be decoded, the new body holds just the replaced fields.
    if (!change.replace.empty()) {
        auto fields =
            platform::UrlForm::decode(reply.body, platform::UrlForm::Plus::Literal).value_or(Fields{});
        for (const auto& [name, value] : change.replace)
            setField(fields, name, value);
        reply.body = platform::UrlForm::encode(fields);
    }
    if (change.body) reply.body = *change.body;
    // 200 means no change, so a switch can't turn a page's 404 into a success.
    if (change.status != 200) reply.status = change.status;
    return reply;
}

FakeServer::Answer FakeServer::page(const Request& request) {
    const std::string& path = request.path;
    if (path.starts_with("/install/") && path.ends_with("_install.php")) return {200, "res_stat=ok"};
    if (const auto ad = platform::AdServerPages::answer(path, address())) return {ad->status, ad->body};
    if (path.starts_with(TRANSFER) && path.ends_with(".php")) {
        // Cuts off the folder and ".php": "/ikou_ver2/save_get.php" has 23 characters, and 23 - 11
        // - 4 leaves the 8 of "save_get". An unknown name gives no fields and falls through to the
        // 404.
        const std::string name = path.substr(std::strlen(TRANSFER), path.size() - std::strlen(TRANSFER) - 4);
        Fields fields = transferPage(name, request);
        if (!fields.empty()) return {200, platform::UrlForm::encode(fields)};
    }
    return {404, "not found"};
}

// The six transfer pages; an empty list means no such page.
FakeServer::Fields FakeServer::transferPage(const std::string& name, const Request& request) {
    const Fields ng = {{"res_stat", "ng"}};
    const std::string savekey = request.field("savekey");
    const std::string rand_id = request.field("rand_id");
    if (name == "get_savekey") {
        if (request.field("app_id").empty() || request.field("tw_user_id").empty()) return ng;
        std::string key = code(8);
        // Draws again until the key is unused, so new codes never take over an upload that is
        // still open.
        while (m_uploads.count(key))
            key = code(8);
        Upload& fresh = m_uploads[key];
        fresh.rand_id = code(4);
        return {{"res_stat", "ok"}, {"savekey", key}, {"rand_id", fresh.rand_id}};
    }
    const bool known = name == "save_json" || name == "save_can" || name == "save_get" ||
                       name == "save_check" || name == "save_comp";
    if (!known) return {};
    // From here on both codes must fit an open upload, whatever the page.
    Upload* upload = find(request);
    if (!upload) return ng;
    const Fields ok = {{"res_stat", "ok"}, {"savekey", savekey}, {"rand_id", rand_id}};
    if (name == "save_json") {
        if (request.field("jsonStr").empty()) return ng;
        // A second upload under the same codes replaces the first file.
        upload->jsonStr = request.field("jsonStr");
        upload->hasFile = true;
        return ok;
    }
    if (name == "save_get") {
        if (!upload->hasFile) return ng;
        Fields withFile = ok;
        withFile.emplace_back("jsonStr", upload->jsonStr);
        return withFile;
    }
    // Compares the Base64 text as received, so the client must send back exactly what it was
    // given.
    if (name == "save_check") return upload->hasFile && request.field("jsonStr") == upload->jsonStr ? ok : ng;
    // `upload` points into the erased entry and must not be used after this.
    m_uploads.erase(savekey); // save_can and save_comp end the upload
    return ok;
}

// Null for an unknown key as well as for a wrong id. The pointer leads into the map, so it holds
// only while the lock is kept and the entry is not erased.
FakeServer::Upload* FakeServer::find(const Request& request) {
    auto it = m_uploads.find(request.field("savekey"));
    if (it == m_uploads.end() || it->second.rand_id != request.field("rand_id")) return nullptr;
    return &it->second;
}

// Letters and digits from a fixed-seed generator, so every run issues the same codes.
std::string FakeServer::code(std::size_t length) {
    static constexpr char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        // The seed carries over from call to call, so a run's codes depend on how many were drawn
        // before. The lowest bits of such a generator repeat quickly, hence the shift; the - 1
        // leaves out the text's closing zero.
        m_seed = m_seed * 1664525u + 1013904223u;
        out += alphabet[(m_seed >> 16) % (sizeof alphabet - 1)];
    }
    return out;
}
