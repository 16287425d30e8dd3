/*
 * Carries requests from the loop's thread to one worker thread and their outcomes back. `send`
 * files the callback under a new id, queues the request under the mutex and wakes the worker; the
 * worker starts it, drives it with the others and posts the outcome, which looks the callback up
 * again on the loop. The callback map is touched on the loop's thread only, the running transfers
 * on the worker only, and the mutex guards just the hand-over between them. A request is live
 * exactly as long as its callback is in the map.
 */
#include "platform/CurlHttpClient.h"

// The functions are called through pointers, so the header's checking macros must not wrap them.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

// libcurl, loaded when the first request goes out rather than linked: a run that sends nothing
// (game_shot, a desktop run with no server) maps none of its TLS, Kerberos and LDAP libraries, which
// are most of the program's shared libraries. Loaded once for the process and never unloaded.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    std::string fault; // why it cannot be used; "" when loaded and initialised
};

// Keeps the first missing name in `fault` and goes on, so one check after the last bind covers
// them all.
template <class F> void bind(void* library, const char* name, F& out, std::string& fault) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (!out && fault.empty()) fault = std::string("libcurl has no ") + name;
}

Curl loadCurl() {
    Curl c;
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call; RTLD_LOCAL keeps the
    // library's symbols out of the lookup for libraries loaded afterwards.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        c.fault = std::string("libcurl cannot be loaded: ") + dlerror();
        return c;
    }
    bind(library, "curl_global_init", c.global_init, c.fault);
    bind(library, "curl_easy_init", c.easy_init, c.fault);
    bind(library, "curl_easy_cleanup", c.easy_cleanup, c.fault);
    bind(library, "curl_easy_setopt", c.easy_setopt, c.fault);
    bind(library, "curl_easy_getinfo", c.easy_getinfo, c.fault);
    bind(library, "curl_easy_strerror", c.easy_strerror, c.fault);
    bind(library, "curl_slist_append", c.slist_append, c.fault);
    bind(library, "curl_slist_free_all", c.slist_free_all, c.fault);
    bind(library, "curl_multi_init", c.multi_init, c.fault);
    bind(library, "curl_multi_cleanup", c.multi_cleanup, c.fault);
    bind(library, "curl_multi_add_handle", c.multi_add_handle, c.fault);
    bind(library, "curl_multi_remove_handle", c.multi_remove_handle, c.fault);
    bind(library, "curl_multi_perform", c.multi_perform, c.fault);
    bind(library, "curl_multi_poll", c.multi_poll, c.fault);
    bind(library, "curl_multi_wakeup", c.multi_wakeup, c.fault);
    bind(library, "curl_multi_info_read", c.multi_info_read, c.fault);
    // Runs only when every function was found, since `global_init` itself may be null otherwise.
    if (c.fault.empty() && c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        c.fault = "libcurl could not be initialised";
    return c;
}

// The static is initialised once, on the first call, and a failure is kept too: loading is not
// tried again. That first call comes from `startWorker`, before the worker thread exists.
const Curl& curl() {
    static const Curl loaded = loadCurl();
    return loaded;
}

// One running transfer; the easy handle's private pointer leads back here.
struct Transfer {
    HttpClient::Id id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string answer;
    std::size_t maxBody = 0;
    bool tooLarge = false;

    // The header list goes after the easy handle because libcurl does not copy it and the handle
    // refers to it until cleaned up.
    ~Transfer() {
        curl().easy_cleanup(easy);
        curl().slist_free_all(headers);
    }
};

// libcurl hands the body over in pieces, and the limit is checked before each is appended. An
// answer of exactly `maxBody` bytes still passes; one byte more fails. `tooLarge` lets
// `finishDone` give the real reason instead of libcurl's general write error.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->answer.size() + bytes > transfer->maxBody) {
        transfer->tooLarge = true;
        return 0; // makes libcurl fail the transfer
    }
    transfer->answer.append(data, bytes);
    return bytes;
}

} // namespace

// What the worker thread needs, owned by the client. The loop's thread touches only the mutex, the
// three members it guards, `wake` and the thread handle once the worker runs.
struct CurlHttpClient::Worker {
    Worker(rt::Loop& target, Options chosen, std::shared_ptr<Callbacks> live)
        : loop(target), options(chosen), callbacks(std::move(live)), multi(curl().multi_init()) {
        if (!multi) throw std::runtime_error("libcurl could not make a multi handle");
    }
    // Runs after the thread is joined, when `run` has already detached and freed every transfer;
    // the multi handle must be the last to go.
    ~Worker() { curl().multi_cleanup(multi); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    rt::Loop& loop;
    Options options;
    std::shared_ptr<Callbacks> callbacks;
    CURLM* multi;
    std::unordered_map<Id, std::unique_ptr<Transfer>> running; // worker thread only

    std::mutex mutex;                              // guards the three below
    std::deque<std::pair<Id, HttpRequest>> queued; // sent, not yet started
    std::vector<Id> cancelled;                     // to be abandoned
    bool stopping = false;

    std::thread thread;

    void run();
    bool takeWork();
    void start(Id id, const HttpRequest& request);
    void finishDone();
    void deliver(Id id, HttpResponse response);
    // The one multi call that libcurl allows from another thread while the worker is polling.
    void wake() { curl().multi_wakeup(multi); }
};

// Each round takes new work, moves all transfers on, reports the finished ones, then sleeps until
// there is socket activity, a wake-up or one second has passed. A wake-up that arrives outside the
// poll makes the next poll return at once, so work queued in between is not left waiting.
void CurlHttpClient::Worker::run() {
    while (takeWork()) {
        int active = 0;
        curl().multi_perform(multi, &active);
        finishDone();
        curl().multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, transfer] : running)
        curl().multi_remove_handle(multi, transfer->easy);
    running.clear();
}

// Starts what was sent and drops what was cancelled; false once the client is going away.
bool CurlHttpClient::Worker::takeWork() {
    std::deque<std::pair<Id, HttpRequest>> toStart;
    std::vector<Id> toDrop;
    {
        std::lock_guard lock(mutex);
        if (stopping) return false;
        // Swapping empties the shared queues in an instant, so `send` and `cancel` are not held up
        // while transfers are set up.
        toStart.swap(queued);
        toDrop.swap(cancelled);
    }
    // Starting comes before dropping: a request sent and cancelled within one round must already
    // be in `running` for the second loop to find it.
    for (auto& [id, request] : toStart)
        start(id, request);
    for (Id id : toDrop) {
        auto it = running.find(id);
        // The transfer may have finished before its cancellation was read.
        if (it == running.end()) continue;
        curl().multi_remove_handle(multi, it->second->easy);
        running.erase(it);
    }
    return true;
}

void CurlHttpClient::Worker::start(Id id, const HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->maxBody = options.maxBody;
    transfer->easy = curl().easy_init();
    CURL* easy = transfer->easy;
    if (!easy) {
        deliver(id, {HttpResponse::Outcome::Failed, 0, {}, "no transfer handle"});
        return;
    }
    curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which would not suit a program with several
    // threads.
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.backstopMs);
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    // The transfer's address stays the same when its unique_ptr moves into `running`, so both
    // pointers given to libcurl here remain valid.
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl().easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (request.method == HttpRequest::Method::Post) {
        // No "Expect: 100-continue": the servers answer only once the whole body is in.
        transfer->headers = curl().slist_append(nullptr, "Expect:");
        curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        // The size must be set before the body: COPYPOSTFIELDS copies that many bytes, so a body
        // may contain zero bytes. The copy is needed because the request dies at the end of
        // `takeWork`, long before the transfer does.
        curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else {
        curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl().multi_add_handle(multi, easy);
    running.emplace(id, std::move(transfer));
}

void CurlHttpClient::Worker::finishDone() {
    int left = 0;
    while (CURLMsg* message = curl().multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* user = nullptr;
        curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
        auto* transfer = static_cast<Transfer*>(user);
        // Read now, because the message does not survive `multi_remove_handle`.
        const CURLcode code = message->data.result;
        HttpResponse response;
        // Success means that an HTTP answer arrived, whatever its status: a 404 is Answered with
        // status 404.
        if (code == CURLE_OK) {
            long status = 0;
            curl().easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            response = {
                HttpResponse::Outcome::Answered, static_cast<int>(status), std::move(transfer->answer), {}};
        } else {
            response.reason = transfer->tooLarge ? "answer too large" : curl().easy_strerror(code);
        }
        // Copied out because erasing the entry destroys the transfer.
        const Id id = transfer->id;
        curl().multi_remove_handle(multi, transfer->easy);
        running.erase(id);
        deliver(id, std::move(response));
    }
}

// Runs on the worker; the callback itself runs on the loop, and only if the request is still live.
void CurlHttpClient::Worker::deliver(Id id, HttpResponse response) {
    // Captures the shared map instead of the worker, so the posted task can still run after both
    // client and worker are gone. It is posted from the worker thread, so `post` must accept calls
    // from there.
    loop.post([callbacks = callbacks, id, response = std::move(response)] {
        auto it = callbacks->find(id);
        if (it == callbacks->end()) return;
        // The callback is moved out and its entry erased before the call, so it may itself send or
        // cancel without disturbing an entry in use.
        Done done = std::move(it->second);
        callbacks->erase(it);
        done(response);
    });
}

CurlHttpClient::CurlHttpClient(rt::Loop& loop) : CurlHttpClient(loop, Options{}) {}

CurlHttpClient::CurlHttpClient(rt::Loop& loop, Options options)
    : m_loop(loop), m_options(options), m_callbacks(std::make_shared<Callbacks>()) {}

CurlHttpClient::~CurlHttpClient() {
    if (m_worker) {
        {
            std::lock_guard lock(m_worker->mutex);
            m_worker->stopping = true;
        }
        // Without the wake-up the join could wait for the poll's full second.
        m_worker->wake();
        m_worker->thread.join();
    }
    m_callbacks->clear(); // outcomes already posted find nothing to call
}

// libcurl and the worker come with the first request; without libcurl every request fails.
bool CurlHttpClient::startWorker() {
    if (m_worker) return true;
    if (!curl().fault.empty()) return false;
    m_worker = std::make_unique<Worker>(m_loop, m_options, m_callbacks);
    // The raw pointer stays valid because the destructor joins the thread before `m_worker` is
    // released.
    m_worker->thread = std::thread([worker = m_worker.get()] { worker->run(); });
    return true;
}

HttpClient::Id CurlHttpClient::send(HttpRequest request, Done done) {
    const Id id = m_nextId++;
    // Filed before the request is queued, so the outcome always finds it unless it was cancelled.
    m_callbacks->emplace(id, std::move(done));
    if (!startWorker()) {
        // Even this failure is posted, so `done` does not run inside `send`.
        m_loop.post([callbacks = m_callbacks, id] {
            auto it = callbacks->find(id);
            if (it == callbacks->end()) return;
            Done failed = std::move(it->second);
            callbacks->erase(it);
            failed({HttpResponse::Outcome::Failed, 0, {}, curl().fault});
        });
        return id;
    }
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->queued.emplace_back(id, std::move(request));
    }
    m_worker->wake();
    return id;
}

void CurlHttpClient::cancel(Id request) {
    // Erasing the callback is what silences the request; telling the worker only saves the
    // transfer's effort. An id that is unknown, finished or already cancelled ends here.
    if (m_callbacks->erase(request) == 0 || !m_worker) return;
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->cancelled.push_back(request);
    }
    m_worker->wake();
}

} // namespace platform
