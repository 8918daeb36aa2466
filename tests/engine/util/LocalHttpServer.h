#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http.h"

namespace engine_test {

struct ReceivedRequest {
    std::string method;
    std::string target;
    engine::HttpHeaders headers;
    std::string body;

    std::string Header(const std::string& name) const {
        for (const auto& [k, v] : headers)
            if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
        return {};
    }
};

// One accepted connection as the server reads and writes it: the socket itself by default; a
// server that speaks through another layer (TLS) gives its own.
class ServerConnection {
  public:
    explicit ServerConnection(int fd) : fd_(fd) {}
    virtual ~ServerConnection() = default;
    int Fd() const { return fd_; }
    // Bytes read already and waiting above the socket, so that no wait on the socket is needed.
    virtual bool Pending() const { return false; }
    virtual ssize_t Read(char* buffer, std::size_t size) { return recv(fd_, buffer, size, 0); }
    virtual ssize_t Write(const char* data, std::size_t size) { return send(fd_, data, size, MSG_NOSIGNAL); }

  private:
    int fd_;
};

// An HTTP server on 127.0.0.1 for tests: one thread, one connection at a time. The handler
// returns the raw answer to send, or nothing to keep the connection open without answering.
// `wrap` makes the connection of an accepted socket (null refuses it); without it the server
// speaks plain HTTP.
class LocalHttpServer {
  public:
    using Handler = std::function<std::optional<std::string>(const ReceivedRequest&)>;
    using Wrap = std::function<std::unique_ptr<ServerConnection>(int fd)>;

    explicit LocalHttpServer(Handler handler, Wrap wrap = {})
        : handler_(std::move(handler)), wrap_(std::move(wrap)) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listen_, 8) != 0)
            ADD_FAILURE() << "test server cannot listen";
        socklen_t size = sizeof address;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        close(listen_);
    }

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Port() const { return port_; }

    std::vector<ReceivedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    static std::string Reply(int status, const std::string& body, const engine::HttpHeaders& headers = {}) {
        std::string out = "HTTP/1.1 " + std::to_string(status) + " Status\r\n";
        for (const auto& [k, v] : headers)
            out += k + ": " + v + "\r\n";
        out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        return out;
    }

    // A port on which nothing listens (bound once, then released).
    static int UnusedPort() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        close(fd);
        return ntohs(address.sin_port);
    }

    // Reads the request line and the headers of a request's head (without the blank line) into
    // `request`; returns the Content-Length (0 without one).
    static std::size_t ParseHead(const std::string& head, ReceivedRequest& request) {
        std::size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        request.method = first.substr(0, first.find(' '));
        request.target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
        std::size_t contentLength = 0;
        for (std::size_t at = lineEnd; at != std::string::npos && at < head.size();) {
            std::size_t next = head.find("\r\n", at + 2);
            std::string line =
                head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                request.headers.emplace_back(line.substr(0, colon), value);
                if (strcasecmp(line.substr(0, colon).c_str(), "Content-Length") == 0)
                    contentLength = std::strtoul(value.c_str(), nullptr, 10);
            }
            at = next;
        }
        return contentLength;
    }

  private:
    // Waits until the connection has bytes to read or the server stops; false when stopping.
    bool WaitReadable(int fd, const ServerConnection* connection = nullptr) {
        while (!stop_) {
            if (connection && connection->Pending()) return true;
            pollfd p{fd, POLLIN, 0};
            int n = poll(&p, 1, 20);
            if (n > 0) return true;
        }
        return false;
    }

    void Run() {
        while (WaitReadable(listen_)) {
            int client = accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            {
                std::unique_ptr<ServerConnection> connection =
                    wrap_ ? wrap_(client) : std::make_unique<ServerConnection>(client);
                if (connection) Serve(*connection);
            }
            close(client);
        }
    }

    // Reads more of the request; false when the connection ends or the server stops.
    bool ReadMore(ServerConnection& connection, std::string& into) {
        char buffer[65536];
        if (!WaitReadable(connection.Fd(), &connection)) return false;
        ssize_t n = connection.Read(buffer, sizeof buffer);
        if (n <= 0) return false;
        into.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    void Serve(ServerConnection& connection) {
        std::string data;
        std::size_t headerEnd;
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
            if (!ReadMore(connection, data)) return;
        ReceivedRequest request;
        const std::size_t contentLength = ParseHead(data.substr(0, headerEnd), request);
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < contentLength)
            if (!ReadMore(connection, request.body)) return;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        std::optional<std::string> reply = handler_(request);
        if (!reply) {
            // Stay silent until the client gives up or the server stops.
            std::string ignored;
            while (ReadMore(connection, ignored))
                ignored.clear();
            return;
        }
        for (std::size_t sent = 0; sent < reply->size();) {
            ssize_t n = connection.Write(reply->data() + sent, reply->size() - sent);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    Handler handler_;
    Wrap wrap_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
};

}  // namespace engine_test
