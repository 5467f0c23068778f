#pragma once
// A TCP server on 127.0.0.1 with an ephemeral port, for tests of network clients. Each accepted
// connection gets the reply set for the server and is then closed (Reply), held open without a word
// until the server stops (Silent), or sent a stream that does not end before the client leaves
// (Endless, bounded to 1 MiB). The server thread polls in short slices and stops in the destructor.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace helixor::testing {

class LoopbackServer {
public:
    enum class Mode { Reply, Silent, Endless };

    explicit LoopbackServer(Mode mode, std::string reply = {}) : mode_(mode), reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener_, 8);
        socklen_t length = sizeof(address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return port_; }
    int connections() const { return connections_.load(); }

    // A port on 127.0.0.1 where nothing listens (bound once, then released): connections are refused.
    static std::uint16_t ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    void Run() {
        while (!stop_) {
            pollfd entry{listener_, POLLIN, 0};
            if (::poll(&entry, 1, 10) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            ++connections_;
            Serve(client);
            ::close(client);
        }
    }
    void Serve(int client) {
        if (mode_ == Mode::Reply) {
            ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            return;
        }
        if (mode_ == Mode::Silent) {
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        }
        const std::string chunk(256, 'x');
        for (int sent = 0; sent < (1 << 20) && !stop_; sent += 256) {
            if (::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0) return;
        }
    }

    Mode mode_;
    std::string reply_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace helixor::testing
