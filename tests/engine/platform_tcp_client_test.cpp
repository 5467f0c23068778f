// The small TCP client against a loopback server: a whole reply, a refused port, a silent server,
// an endless one, and a cancel raised from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/platform/tcp_client.h"
#include "tests/engine/loopback_server.h"

namespace {

using engine::TcpClient;
using helixor::testing::LoopbackServer;
using Status = TcpClient::Status;

// Short limits keep the tests quick; a test that must rule out one of these endings raises that
// limit itself.
TcpClient::Options Quick() {
    TcpClient::Options options;
    options.connectTimeoutMs = 1000;
    options.receiveTimeoutMs = 300;
    options.maxBytes = 1024;
    return options;
}

TEST(TcpClient, ReadsTheWholeReplyUntilTheServerCloses) {
    // The text begins and ends with a newline, so an exact match shows that the client trims
    // nothing.
    LoopbackServer server(LoopbackServer::Mode::Reply, "\n61234 26-03-14 15:09:26 00 0 0 1.0 UTC(NIST) *\n");
    std::string reply;
    EXPECT_EQ(TcpClient::ReadToEnd("127.0.0.1", server.port(), Quick(), reply), Status::Complete);
    EXPECT_EQ(reply, "\n61234 26-03-14 15:09:26 00 0 0 1.0 UTC(NIST) *\n");
    EXPECT_EQ(server.connections(), 1);
}

TEST(TcpClient, AReplyOfExactlyTheCapIsComplete) {
    // Reaching the cap is not yet an overflow. The client has to find out whether the server
    // closes or sends more before it chooses between Complete and TooLong.
    LoopbackServer server(LoopbackServer::Mode::Reply, std::string(1024, 'a'));
    std::string reply;
    EXPECT_EQ(TcpClient::ReadToEnd("127.0.0.1", server.port(), Quick(), reply), Status::Complete);
    EXPECT_EQ(reply.size(), 1024u);
}

TEST(TcpClient, ARefusedConnectionFailsAtOnce) {
    std::string reply;
    EXPECT_EQ(TcpClient::ReadToEnd("127.0.0.1", LoopbackServer::ClosedPort(), Quick(), reply),
              Status::ConnectFailed);
    EXPECT_TRUE(reply.empty());
}

TEST(TcpClient, ASilentServerEndsInTheReceiveTimeOut) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    std::string reply;
    // The clock starts before the connection is made, so the elapsed time covers at least the full
    // receive time-out of 300 ms. Only the lower bound is checked, as a busy machine may take
    // longer.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(TcpClient::ReadToEnd("127.0.0.1", server.port(), Quick(), reply), Status::TimedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST(TcpClient, AnEndlessReplyIsCutAtTheCap) {
    LoopbackServer server(LoopbackServer::Mode::Endless);
    std::string reply;
    TcpClient::Options options = Quick();
    // With a long receive time-out, it is the byte cap that ends this read. The first 1024 bytes
    // stay in the reply even though the status is TooLong.
    options.receiveTimeoutMs = 5000;
    EXPECT_EQ(TcpClient::ReadToEnd("127.0.0.1", server.port(), options, reply), Status::TooLong);
    EXPECT_EQ(reply.size(), 1024u);
}

TEST(TcpClient, ACancelEndsAWaitingReadSoon) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    std::atomic<bool> cancel{false};
    TcpClient::Options options = Quick();
    // A time-out of 60 s cannot expire within the 5 s allowed below, so an early return must come
    // from the flag.
    options.receiveTimeoutMs = 60000;
    options.cancel = &cancel;
    std::thread raiser([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancel = true;
    });
    std::string reply;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(TcpClient::ReadToEnd("127.0.0.1", server.port(), options, reply), Status::Cancelled);
    // The thread holds a reference to the local flag and must be joined before the flag goes out
    // of scope; destroying a std::thread that is still joinable would also end the process.
    raiser.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
