/*
 * Gives tests an HTTPS endpoint by handing the plain HTTP test server two functions: one turns the
 * handler's reply into a response, the other wraps each accepted socket in TLS. The constructor
 * prepares the context and its certificate before the server starts, and the destructor stops the
 * server before freeing the context. A client connects to Url() and trusts the certificate in
 * CaFile(), and the test can read back what arrived through Requests().
 */
#pragma once
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/util/LocalHttpServer.h"

namespace services_test {

using TlsRequest = engine_test::ReceivedRequest;

// An HTTPS server on 127.0.0.1 for tests: the plain test server speaking through TLS, with a
// certificate made for it when it starts (a self-signed P-256 certificate for the address
// 127.0.0.1, written to CaFile() for the client to trust). One thread, one connection at a time;
// the handler gives the status and the body.
class LocalTlsServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Reply(const TlsRequest&)>;

    // The folder must already exist: the certificate file is created in it, or overwritten, but
    // the folder is not made.
    LocalTlsServer(const std::filesystem::path& folder, Handler handler) {
        ca_file_ = folder / "tls-stub.pem";
        ctx_ = SSL_CTX_new(TLS_server_method());
        // Comes before the server starts, because each connection takes its certificate and key
        // from the context.
        MakeCertificate();
        server_ = std::make_unique<engine_test::LocalHttpServer>(
            [handler = std::move(handler)](const TlsRequest& request) -> std::optional<std::string> {
                // Runs on the server's thread, so data the handler shares with the test needs its
                // own guarding. The body goes out as JSON whatever it holds.
                const Reply reply = handler(request);
                return engine_test::LocalHttpServer::Reply(reply.status, reply.body,
                                                           {{"Content-Type", "application/json"}});
            },
            [this](int fd) { return Accept(fd); });
    }
    ~LocalTlsServer() {
        server_.reset();  // the server's thread ends before the context it uses goes
        SSL_CTX_free(ctx_);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(server_->Port()); }
    std::string CaFile() const { return ca_file_.string(); }
    std::vector<TlsRequest> Requests() const { return server_->Requests(); }

  private:
    // An accepted socket after its TLS handshake.
    class TlsConnection : public engine_test::ServerConnection {
      public:
        // Takes over ssl and frees it in the destructor.
        TlsConnection(int fd, SSL* ssl) : ServerConnection(fd), ssl_(ssl) {}
        ~TlsConnection() override {
            // Sends the closing alert without waiting for the client's. SSL_free leaves the socket
            // open, since SSL_set_fd attaches it without owning it.
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        // Bytes already decrypted but not yet read. Waiting on the socket would not report them,
        // as they have left it: a 100-byte record read 60 bytes at a time leaves 40 here.
        bool Pending() const override { return SSL_pending(ssl_) > 0; }
        ssize_t Read(char* buffer, std::size_t size) override {
            return SSL_read(ssl_, buffer, static_cast<int>(size));
        }
        ssize_t Write(const char* data, std::size_t size) override {
            return SSL_write(ssl_, data, static_cast<int>(size));
        }

      private:
        SSL* ssl_;
    };

    // The handshake, given up after 5 s of silence; null when it fails.
    std::unique_ptr<engine_test::ServerConnection> Accept(int fd) {
        // Set before the handshake, so a silent client cannot hold the only thread for good. The
        // limit applies to each wait and stays on the socket for later reads.
        timeval tv{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, fd);
        // Only 1 means a finished handshake. On failure ssl is freed here, as no connection takes
        // it over.
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            return nullptr;
        }
        return std::make_unique<TlsConnection>(fd, ssl);
    }

    void MakeCertificate() {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        // The field counts from 0, so 2 means version 3, which the extensions below need.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour ago to an hour ahead, which leaves room for small clock differences.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, as the certificate signs itself.
        X509_set_issuer_name(cert, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        // CA:TRUE and keyCertSign let the client use this certificate as its own trust root. The
        // address needs an IP entry, because clients match an address against that and not against
        // a DNS name.
        for (auto [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                  std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"},
                                  std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
            // The certificate stores a copy, so the extension is freed on each pass.
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        // The signature covers all that was set above, so it comes last.
        X509_sign(cert, key, EVP_sha256());
        // The context takes its own references to both, so the local ones can be freed at the end.
        SSL_CTX_use_certificate(ctx_, cert);
        SSL_CTX_use_PrivateKey(ctx_, key);
        if (FILE* out = std::fopen(ca_file_.c_str(), "w")) {
            // Only the certificate is written; the private key stays in memory.
            PEM_write_X509(out, cert);
            std::fclose(out);
        }
        X509_free(cert);
        EVP_PKEY_free(key);
    }

    std::filesystem::path ca_file_;
    SSL_CTX* ctx_ = nullptr;
    std::unique_ptr<engine_test::LocalHttpServer> server_;
};

}  // namespace services_test
