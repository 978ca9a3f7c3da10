#pragma once
// Http: HTTP GET for the game, answered on the main thread.
//
// Every transfer runs inside one libcurl multi handle that the engine's Input
// phase drives a step further each frame; no transfer has a thread of its
// own, and answers are delivered in that phase of a later frame, so
// everything a caller sees happens on the main thread. A routine waits for an
// answer with `co_await UntilAnswered(operation)`.
//
// The returned operation owns its transfer: once every copy of it is dropped,
// the transfer is taken out of the multi handle at the next Input phase and
// its listener never runs. Transfers still running when the engine goes are
// cancelled the same way.
//
// Transfers are safe by default: TLS certificates and host names are
// verified, only http and https are spoken, a redirect never changes the
// scheme, the body is capped, and connecting and the whole transfer have time
// limits. Requests carry the engine's product name as their user agent.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/Routine.h"

namespace engine::net {

struct HttpRequest {
    std::string url = {};
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds timeout{30'000};  // the whole transfer
    size_t maxBodyBytes = size_t{64} * 1024;    // a longer body fails the transfer
    long maxRedirects = 5;
    // Test seam: a certificate bundle to trust instead of the system's.
    std::string caFile = {};
};

struct HttpResponse {
    bool networkError = false;  // no usable answer: connection, TLS, time limit, body too long
    bool httpError = false;     // an answer whose status is 400 or more
    long status = 0;            // the last answer's status, 0 without one
    std::string body;
    std::string error;  // what went wrong, empty on success

    bool Succeeded() const { return !networkError && !httpError; }
};

// One GET. Read it on the main thread once IsDone.
class HttpOperation {
  public:
    bool IsDone() const { return _delivered; }
    const HttpResponse& Response() const { return _response; }

  private:
    friend class Http;
    HttpResponse _response;
    bool _delivered = false;
};

class Http final : public EngineExtension {
  public:
    explicit Http(Engine& engine);
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts the transfer (it first moves at the next Input phase). A
    // malformed address or a scheme other than http or https fails it
    // (delivered like any other answer). Keep the operation while the answer
    // matters: dropping it cancels the transfer.
    [[nodiscard]] std::shared_ptr<const HttpOperation> Get(HttpRequest request);
    // The same, with a listener called on the main thread when it is answered.
    [[nodiscard]] std::shared_ptr<const HttpOperation> Get(
        HttpRequest request, std::function<void(const HttpResponse&)> completed);

    // Transfers not yet delivered nor cancelled.
    size_t RunningCount() const;

  private:
    struct Transfers;
    void Poll();

    std::string _userAgent;
    std::unique_ptr<Transfers> _transfers;
    Connection _inputPhase;
};

// A routine wait that resumes once the operation is answered.
WaitUntil UntilAnswered(std::shared_ptr<const HttpOperation> operation);

}  // namespace engine::net
