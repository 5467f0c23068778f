/*
 * Resolves a host, connects to its addresses in turn until one accepts, and collects the reply
 * until the server closes. The sockets are non-blocking, so the waiting for connection and data
 * happens in WaitFor, which watches both the deadline and the cancel flag. Connect and ReadAll
 * translate its WaitResult into a Status, and ReadToEnd decides from that whether to try the next
 * address.
 */
#include "engine/platform/tcp_client.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Waits are cut into slices this long so that the cancel flag is seen soon after it is raised.
constexpr int kSliceMs = 20;

// Owns one descriptor and closes it on destruction. Copying is deleted because two owners would
// close the same number twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Without a flag nothing is ever cancelled. A relaxed load is enough, as no other data is read on
// the strength of the flag.
bool Cancelled(const TcpClient::Options& options) {
    return options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed);
}

// Rounds up, so 0.3 ms left counts as 1 and the result is 0 only once the deadline is reached.
// Rounding down would end waits early.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, left));
}

enum class WaitResult { Ready, TimedOut, Cancelled, Failed };

// Polls for the events until the deadline, in slices, watching the cancel flag.
WaitResult WaitFor(int fd, short events, Clock::time_point deadline, const TcpClient::Options& options) {
    for (;;) {
        // Checked before the deadline, so a raised flag wins over a time-out that falls due in the
        // same round.
        if (Cancelled(options)) return WaitResult::Cancelled;
        const int left = MillisecondsLeft(deadline);
        if (left == 0) return WaitResult::TimedOut;
        pollfd entry{fd, events, 0};
        // With 50 ms left the slices are 20, 20 and 10 ms, if nothing happens.
        const int ready = ::poll(&entry, 1, std::min(left, kSliceMs));
        // poll also returns a positive count for an error or hang-up; the caller's next socket
        // call tells which it was.
        if (ready > 0) return WaitResult::Ready;
        // An elapsed slice (0) or an interrupting signal goes round again with the same deadline.
        if (ready < 0 && errno != EINTR) return WaitResult::Failed;
    }
}

TcpClient::Status Connect(const addrinfo& address, const TcpClient::Options& options, int& fdOut,
                          std::unique_ptr<Socket>& owner) {
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return TcpClient::Status::Failed;
    // Ownership is handed over before connecting, so each failure return below leaves the
    // descriptor to be closed by the caller's owner. fdOut is set on success only.
    owner = std::make_unique<Socket>(fd);
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
        // A non-blocking connect normally reports EINPROGRESS and finishes in the background.
        if (errno != EINPROGRESS) return TcpClient::Status::ConnectFailed;
        const auto deadline = Clock::now() + std::chrono::milliseconds(options.connectTimeoutMs);
        switch (WaitFor(fd, POLLOUT, deadline, options)) {
            case WaitResult::Ready:
                break;
            case WaitResult::Cancelled:
                return TcpClient::Status::Cancelled;
            case WaitResult::TimedOut:
            case WaitResult::Failed:
                return TcpClient::Status::ConnectFailed;
        }
        // Becoming writable means only that the attempt has ended; SO_ERROR says whether it
        // succeeded.
        int error = 0;
        socklen_t length = sizeof(error);
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return TcpClient::Status::ConnectFailed;
    }
    fdOut = fd;
    return TcpClient::Status::Complete;
}

TcpClient::Status ReadAll(int fd, const TcpClient::Options& options, std::string& reply) {
    // One deadline for the whole read: bytes that trickle in do not extend it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(options.receiveTimeoutMs);
    char buffer[512];
    for (;;) {
        switch (WaitFor(fd, POLLIN, deadline, options)) {
            case WaitResult::Ready:
                break;
            case WaitResult::Cancelled:
                return TcpClient::Status::Cancelled;
            case WaitResult::TimedOut:
                return TcpClient::Status::TimedOut;
            case WaitResult::Failed:
                return TcpClient::Status::Failed;
        }
        // One byte past the cap tells "exactly the cap, then closed" from "more than the cap".
        const std::size_t room = options.maxBytes + 1 - reply.size();
        // With a cap of 1024, full reads ask for 512, 512 and then 1 byte. The reply is never over
        // the cap here.
        const ssize_t got = ::recv(fd, buffer, std::min(room, sizeof(buffer)), 0);
        if (got == 0) return TcpClient::Status::Complete;
        if (got < 0) {
            // Readiness can turn out to be stale, so these errors go back to waiting, still
            // bounded by the deadline.
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return TcpClient::Status::Failed;
        }
        reply.append(buffer, static_cast<std::size_t>(got));
        if (reply.size() > options.maxBytes) {
            // Drops the extra probe byte, so the caller gets exactly maxBytes.
            reply.resize(options.maxBytes);
            return TcpClient::Status::TooLong;
        }
    }
}

}  // namespace

TcpClient::Status TcpClient::ReadToEnd(const std::string& host, std::uint16_t port, const Options& options,
                                       std::string& reply) {
    // Cleared first, so no early return leaves text from a previous call.
    reply.clear();
    if (Cancelled(options)) return Status::Cancelled;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
        return Status::ResolveFailed;
    Status last = Status::ConnectFailed;
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        // Declared inside the loop, so a failed address's socket is closed before the next one is
        // tried. Each address gets the full connect time-out.
        std::unique_ptr<Socket> socket;
        int fd = -1;
        last = Connect(*address, options, fd, socket);
        // Leaves by break, not return, so that the address list is still freed.
        if (last == Status::Cancelled) break;
        if (last != Status::Complete) continue;
        // Once connected, the read's result is final: a failed read does not move on to another
        // address.
        last = ReadAll(fd, options, reply);
        break;
    }
    ::freeaddrinfo(found);
    return last;
}

const char* TcpClient::StatusName(Status status) {
    switch (status) {
        case Status::Complete:
            return "complete";
        case Status::ResolveFailed:
            return "unknown host";
        case Status::ConnectFailed:
            return "connection failed";
        case Status::TimedOut:
            return "timed out";
        case Status::TooLong:
            return "reply too long";
        case Status::Cancelled:
            return "cancelled";
        case Status::Failed:
            return "socket error";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

}  // namespace engine
