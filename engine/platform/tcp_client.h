#pragma once
// TcpClient: one short TCP exchange for small line protocols (the Daytime clock): connect with a
// time-out, then read what the server sends until it closes the connection, with a time-out on the
// whole read and a cap on its size, so a silent or endless server cannot hold the caller. An optional
// cancel flag is looked at every few milliseconds while waiting, so a worker thread can be stopped
// quickly. Host names are resolved by the system (that step is not interruptible). Any thread.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class TcpClient {
public:
    enum class Status {
        Complete,       // the server closed the connection; `reply` holds all it sent
        ResolveFailed,  // the host name is unknown
        ConnectFailed,  // refused, unreachable, or not connected within the connect time-out
        TimedOut,       // connected, but the server did not finish within the receive time-out
        TooLong,        // more than maxBytes arrived before the server closed
        Cancelled,      // the cancel flag was raised
        Failed          // any other socket error
    };

    struct Options {
        int connectTimeoutMs = 3000;
        int receiveTimeoutMs = 3000;
        std::size_t maxBytes = 1024;
        const std::atomic<bool>* cancel = nullptr;
    };

    // Connects to host:port and reads to the end. `reply` holds what arrived (also on failure).
    static Status ReadToEnd(const std::string& host, std::uint16_t port, const Options& options,
                            std::string& reply);
    static const char* StatusName(Status status);
};

}  // namespace engine
