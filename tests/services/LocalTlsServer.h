#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http.h"
#include "tests/engine/util/LocalHttpServer.h"

namespace services_test {

using TlsRequest = engine_test::ReceivedRequest;

// An HTTPS server on 127.0.0.1 for tests, with a certificate made for it when it starts (a
// self-signed P-256 certificate for the address 127.0.0.1, written to CaFile() for the client to
// trust). One thread, one connection at a time; the handler gives the status and the body.
class LocalTlsServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Reply(const TlsRequest&)>;

    LocalTlsServer(const std::filesystem::path& folder, Handler handler) : handler_(std::move(handler)) {
        ca_file_ = folder / "tls-stub.pem";
        ctx_ = SSL_CTX_new(TLS_server_method());
        MakeCertificate();
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listen_, 8) != 0)
            ADD_FAILURE() << "the TLS test server cannot listen";
        socklen_t size = sizeof address;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~LocalTlsServer() {
        stop_ = true;
        thread_.join();
        close(listen_);
        SSL_CTX_free(ctx_);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::string CaFile() const { return ca_file_.string(); }
    std::vector<TlsRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    void MakeCertificate() {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                  std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"},
                                  std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, key, EVP_sha256());
        SSL_CTX_use_certificate(ctx_, cert);
        SSL_CTX_use_PrivateKey(ctx_, key);
        if (FILE* out = std::fopen(ca_file_.c_str(), "w")) {
            PEM_write_X509(out, cert);
            std::fclose(out);
        }
        X509_free(cert);
        EVP_PKEY_free(key);
    }

    void Run() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            int client = accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            timeval tv{5, 0};
            setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, client);
            if (SSL_accept(ssl) == 1) Serve(ssl);
            SSL_shutdown(ssl);
            SSL_free(ssl);
            close(client);
        }
    }

    void Serve(SSL* ssl) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        TlsRequest request;
        while (headerEnd == std::string::npos || data.size() < headerEnd + 4 + length) {
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) return;
            data.append(buffer, static_cast<std::size_t>(n));
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos)
                length = engine_test::LocalHttpServer::ParseHead(data.substr(0, headerEnd), request);
        }
        request.body = data.substr(headerEnd + 4, length);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const Reply reply = handler_(request);
        const std::string out = engine_test::LocalHttpServer::Reply(reply.status, reply.body,
                                                                    {{"Content-Type", "application/json"}});
        SSL_write(ssl, out.data(), static_cast<int>(out.size()));
    }

    Handler handler_;
    std::filesystem::path ca_file_;
    SSL_CTX* ctx_ = nullptr;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<TlsRequest> requests_;
};

}  // namespace services_test
