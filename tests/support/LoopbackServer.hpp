// A tiny web server on 127.0.0.1 for tests of the real web client: it answers every request with
// a fixed reply, or accepts connections and never says a word. Nothing leaves the machine.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// Opens a listening socket in the constructor and serves it on a thread of its own until the
// destructor ends it. In Answer mode serve() handles one connection at a time: read, fixed reply,
// close. In Silent mode it keeps the connections open in held_, so a client waits for a reply that
// never comes.
class LoopbackServer {
public:
    enum class Mode { Answer, Silent };

    explicit LoopbackServer(Mode mode, std::string reply = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok")
        : mode_(mode), reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // any free port
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        // The system chose the port, so it is read back here and turned to host byte order for
        // url().
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because serve() uses the listener at once.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // Set before the shutdown, which makes a blocked accept() fail so that serve() returns and
        // the join can end.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        // Only after the join, since serve() adds to held_ without a lock.
        for (int fd : held_) ::close(fd);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int accepted() const { return accepted_; }

private:
    void serve() {
        while (!stopping_) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            ++accepted_;
            if (mode_ == Mode::Silent) {
                held_.push_back(fd);  // open, and never a word
                continue;
            }
            char request[2048];
            (void)!::read(fd, request, sizeof request);
            (void)!::write(fd, reply_.data(), reply_.size());
            ::close(fd);
        }
    }

    Mode mode_;
    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::vector<int> held_;
    std::thread thread_;
};

}  // namespace testing_support
