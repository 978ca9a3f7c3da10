#include "net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "net/WebAddress.h"

namespace engine::net {

namespace {

void InitialiseCurlOnce() {
    // libcurl's process-wide set-up must precede the first transfer thread.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    std::string* body;
    size_t limit;
    bool overflowed = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink.body->size() + bytes > sink.limit) {
        sink.overflowed = true;
        return 0;  // makes libcurl stop with a write error
    }
    sink.body->append(data, bytes);
    return bytes;
}

int CheckCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

void RunTransfer(const HttpRequest& request, const WebAddress& address, HttpResponse& response,
                 const std::atomic<bool>& cancelled) {
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        response.networkError = true;
        response.error = "could not start a transfer";
        return;
    }
    CURL* e = easy.get();
    char errorText[CURL_ERROR_SIZE] = {};
    Sink sink{&response.body, request.maxBodyBytes};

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
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &CheckCancelled);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &cancelled);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Galleon");

    const CURLcode result = curl_easy_perform(e);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.networkError = true;
        response.body.clear();
        if (sink.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
            response.error =
                "response body is longer than " + std::to_string(request.maxBodyBytes) + " bytes";
        } else if (result == CURLE_ABORTED_BY_CALLBACK) {
            response.error = "transfer cancelled";
        } else {
            response.error =
                errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(result));
        }
        return;
    }
    if (response.status >= 400) {
        response.httpError = true;
        response.error = "HTTP status " + std::to_string(response.status);
    }
}

}  // namespace

Http::Http(Engine& engine) : _cancelled(std::make_shared<std::atomic<bool>>(false)) {
    InitialiseCurlOnce();
    _inputPhase = engine.OnPhase(FramePhase::Input, [this] { Deliver(); });
}

Http::~Http() {
    _cancelled->store(true);
    for (auto& transfer : _transfers) {
        if (transfer.worker.joinable()) {
            transfer.worker.join();
        }
    }
}

std::shared_ptr<const HttpOperation> Http::Get(HttpRequest request) {
    return Get(std::move(request), {});
}

std::shared_ptr<const HttpOperation> Http::Get(HttpRequest request,
                                               std::function<void(const HttpResponse&)> completed) {
    Transfer transfer;
    transfer.operation = std::make_shared<HttpOperation>();
    transfer.finished = std::make_shared<std::atomic<bool>>(false);
    transfer.completed = std::move(completed);
    std::optional<WebAddress> address = ParseWebAddress(request.url);
    if (!address) {
        transfer.operation->_response.networkError = true;
        transfer.operation->_response.error = "not an http or https address";
        transfer.finished->store(true);
    } else {
        // The worker owns copies of what it needs; the operation outlives it
        // because the transfer entry keeps it until the thread is joined.
        transfer.worker = std::thread([request = std::move(request), address = std::move(*address),
                                       operation = transfer.operation, finished = transfer.finished,
                                       cancelled = _cancelled] {
            RunTransfer(request, address, operation->_response, *cancelled);
            finished->store(true, std::memory_order_release);
        });
    }
    auto operation = transfer.operation;
    _transfers.push_back(std::move(transfer));
    return operation;
}

void Http::Deliver() {
    std::vector<Transfer> done;
    for (auto it = _transfers.begin(); it != _transfers.end();) {
        if (it->finished->load(std::memory_order_acquire)) {
            done.push_back(std::move(*it));
            it = _transfers.erase(it);
        } else {
            ++it;
        }
    }
    // Listeners may start new transfers: they run after the list is settled.
    for (auto& transfer : done) {
        if (transfer.worker.joinable()) {
            transfer.worker.join();
        }
        transfer.operation->_delivered = true;
        if (transfer.completed) {
            transfer.completed(transfer.operation->_response);
        }
    }
}

WaitUntil UntilAnswered(std::shared_ptr<const HttpOperation> operation) {
    return WaitUntil{[operation = std::move(operation)] { return operation->IsDone(); }};
}

}  // namespace engine::net
