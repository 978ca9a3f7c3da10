/*
 * Runs GET requests by adding one easy handle per request to a shared multi handle, which Poll
 * advances without blocking. Get hands the caller a shared HttpOperation while the Transfer keeps
 * only a weak pointer to it, so expiry of that pointer is the cancel signal. A request that fails
 * inside Get joins the same list with its result already set, and Poll answers it like the others.
 * Poll works in a fixed order: drop abandoned transfers, advance, record results, detach the
 * finished ones, then deliver.
 */
#include "net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "net/WebAddress.h"

namespace engine::net {

namespace {

void InitialiseCurlOnce() {
    // libcurl's process-wide set-up is not thread-safe: once, before any handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// One GET from start to delivery. Lives at a stable address (libcurl keeps
// pointers to its body and error buffers) until it is delivered or dropped.
struct Transfer {
    std::weak_ptr<HttpOperation> operation;
    std::function<void(const HttpResponse&)> completed;
    size_t maxBodyBytes = 0;
    std::unique_ptr<CURL, EasyDeleter> easy;
    bool inMulti = false;
    std::optional<CURLcode> result;  // set when libcurl is done with it
    HttpResponse response;           // filled as it goes, handed over at delivery
    bool overflowed = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace

// multi is declared before list, so the easy handles are destroyed before the multi handle. The
// destructor body has detached them by then, which gives the order libcurl asks for: remove, clean
// up easy, clean up multi.
struct Http::Transfers {
    std::unique_ptr<CURLM, MultiDeleter> multi{curl_multi_init()};
    std::vector<std::unique_ptr<Transfer>> list;

    // The flag makes this harmless for a transfer that was not added or has already been removed.
    void Remove(Transfer& transfer) {
        if (transfer.inMulti) {
            curl_multi_remove_handle(multi.get(), transfer.easy.get());
            transfer.inMulti = false;
        }
    }
    ~Transfers() {
        for (auto& transfer : list) {
            Remove(*transfer);
        }
    }
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // libcurl delivers the body in pieces, so the cap is tested against the running total. With a
    // cap of 65536 and 65000 bytes held, a piece of 1000 would make 66000 and stops the transfer;
    // a body of exactly 65536 passes.
    if (transfer.response.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.overflowed = true;
        return 0;  // makes libcurl stop with a write error
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

// Used only while the transfer has no easy handle. Setting a result makes the next Poll pick it
// up, and Conclude then leaves the error written here untouched.
void Fail(Transfer& transfer, std::string error) {
    transfer.response.networkError = true;
    transfer.response.error = std::move(error);
    transfer.result = CURLE_OK;  // nothing for libcurl to do
}

void Configure(Transfer& transfer, const HttpRequest& request, const WebAddress& address,
               const std::string& userAgent) {
    CURL* e = transfer.easy.get();
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &transfer);
    // libcurl copies string options such as this one, so the address and request may go away after
    // the call.
    curl_easy_setopt(e, CURLOPT_URL, address.normalized.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may move the request, never change how it is protected.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, address.scheme.c_str());
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, request.maxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) {
        curl_easy_setopt(e, CURLOPT_CAINFO, request.caFile.c_str());
    }
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Refuses a body whose announced length is over the cap before it is read; WriteBody does the
    // counting for answers that announce no length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str());
}

// Turns libcurl's outcome into the answer the caller reads.
void Conclude(Transfer& transfer) {
    HttpResponse& response = transfer.response;
    if (!transfer.easy) {
        return;  // failed before a transfer existed
    }
    // Read before the result is checked, so a failed transfer can still carry a status: a 200
    // whose body grows too long ends with networkError set and status 200.
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    const CURLcode result = *transfer.result;
    if (result != CURLE_OK) {
        response.networkError = true;
        // A partly received body is not handed out.
        response.body.clear();
        if (transfer.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
            response.error =
                "response body is longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
        } else {
            // The buffer starts zeroed, so an empty first character means libcurl left no detailed
            // message and the generic text for the code is used.
            response.error = transfer.errorText[0] != '\0' ? std::string(transfer.errorText)
                                                           : std::string(curl_easy_strerror(result));
        }
        return;
    }
    // libcurl reports CURLE_OK for a 404 here, since the answer itself arrived whole. The body is
    // kept, networkError stays false, and error becomes "HTTP status 404".
    if (response.status >= 400) {
        response.httpError = true;
        response.error = "HTTP status " + std::to_string(response.status);
    }
}

}  // namespace

Http::Http(Engine& engine) : _userAgent(engine.ProductName()) {
    // Must come before Transfers is made, because its multi handle is created by curl_multi_init.
    InitialiseCurlOnce();
    _transfers = std::make_unique<Transfers>();
    _inputPhase = engine.OnPhase(FramePhase::Input, [this] { Poll(); });
}

Http::~Http() = default;

std::shared_ptr<const HttpOperation> Http::Get(HttpRequest request) {
    return Get(std::move(request), {});
}

std::shared_ptr<const HttpOperation> Http::Get(HttpRequest request,
                                               std::function<void(const HttpResponse&)> completed) {
    auto operation = std::make_shared<HttpOperation>();
    auto transfer = std::make_unique<Transfer>();
    transfer->operation = operation;
    transfer->completed = std::move(completed);
    transfer->maxBodyBytes = request.maxBodyBytes;
    const std::optional<WebAddress> address = ParseWebAddress(request.url);
    if (!address) {
        Fail(*transfer, "not an http or https address");
    } else if (transfer->easy.reset(curl_easy_init()); !transfer->easy) {
        Fail(*transfer, "could not start a transfer");
    } else {
        Configure(*transfer, request, *address, _userAgent);
        if (curl_multi_add_handle(_transfers->multi.get(), transfer->easy.get()) != CURLM_OK) {
            // Conclude recognises an early failure by the empty easy handle.
            transfer->easy.reset();
            Fail(*transfer, "could not start a transfer");
        } else {
            transfer->inMulti = true;
        }
    }
    _transfers->list.push_back(std::move(transfer));
    return operation;
}

size_t Http::RunningCount() const {
    // Includes requests that failed in Get until the next Poll. Finished transfers leave the list
    // before listeners run, so a listener does not find its own transfer counted.
    return _transfers->list.size();
}

void Http::Poll() {
    auto& list = _transfers->list;
    if (list.empty()) {
        return;
    }
    // A transfer nobody waits for any more stops here, before it moves again.
    std::erase_if(list, [this](const std::unique_ptr<Transfer>& transfer) {
        if (!transfer->operation.expired()) {
            return false;
        }
        _transfers->Remove(*transfer);
        return true;
    });
    int running = 0;
    curl_multi_perform(_transfers->multi.get(), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_transfers->multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // Only the result is stored in this loop. Removing a handle invalidates the message that
        // refers to it, so removal waits until the queue has been read.
        static_cast<Transfer*>(owner)->result = message->data.result;
    }
    std::vector<std::unique_ptr<Transfer>> done;
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->result) {
            _transfers->Remove(**it);
            done.push_back(std::move(*it));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    // Listeners may start or drop transfers: they run after the list is settled.
    for (auto& transfer : done) {
        // An earlier listener in this loop may have dropped this operation, in which case it is
        // skipped. The lock also keeps the operation alive if its own listener drops the last
        // outside copy.
        std::shared_ptr<HttpOperation> operation = transfer->operation.lock();
        if (!operation) {
            continue;
        }
        Conclude(*transfer);
        operation->_response = std::move(transfer->response);
        // Set before the listener runs, so IsDone and Response already hold inside it.
        operation->_delivered = true;
        if (transfer->completed) {
            transfer->completed(operation->_response);
        }
    }
}

WaitUntil UntilAnswered(std::shared_ptr<const HttpOperation> operation) {
    // The condition holds a share of the operation, so waiting on it keeps the transfer from being
    // cancelled. The operation must not be null.
    return WaitUntil{[operation = std::move(operation)] { return operation->IsDone(); }};
}

}  // namespace engine::net
