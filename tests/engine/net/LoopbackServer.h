#pragma once
// A real HTTP server on 127.0.0.1 for tests, on a free port, serving on its
// own thread until destroyed. Routes are added before Start.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace testing_support {

template <class ServerType = httplib::Server>
class BasicLoopbackServer {
  public:
    template <class... A>
    explicit BasicLoopbackServer(A&&... args) : _server(std::forward<A>(args)...) {}
    ~BasicLoopbackServer() { Stop(); }
    BasicLoopbackServer(const BasicLoopbackServer&) = delete;
    BasicLoopbackServer& operator=(const BasicLoopbackServer&) = delete;

    ServerType& Server() { return _server; }

    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Stop() {
        if (_thread.joinable()) {
            _server.stop();
            _thread.join();
        }
    }
    int Port() const { return _port; }
    std::string Address(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port);
    }

  private:
    ServerType _server;
    std::thread _thread;
    int _port = 0;
};

using LoopbackServer = BasicLoopbackServer<httplib::Server>;

// A port on 127.0.0.1 where nothing listens: bound without listening to
// learn a free number, then released.
inline int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

}  // namespace testing_support
