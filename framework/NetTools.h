#pragma once
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace KoroFramework {

// A small fetch over the engine's HTTP client (which always verifies the peer's certificate and
// host name).
class NetTools {
  public:
    using Callback = std::function<void(bool success, const std::string& text)>;

    static constexpr int kTimeoutSeconds = 30;

    // A routine for the caller to start on one of its components: logs "下载" and the address,
    // fetches it by GET with a time-out of 30 s and calls `callback` once: (true, body) for an
    // answer with a 2xx status; (false, HttpErrorText(status, url)) for any other
    // status; (false, "isNetworkError: " + error + "0" + url) when no answer came. Only https
    // addresses are fetched; any other is a network error without a request. The request ends
    // with the routine (its owner's object going aborts it; the callback is then not called).
    static engine::Routine GetRemoteContent(std::string url, Callback callback);

    // "isHttpError: " + the status's reason phrase ("Not Found"; "HTTP Error" for a status
    // without one here) + the status code + url, joined without separators.
    static std::string HttpErrorText(int status, const std::string& url);
};

}  // namespace KoroFramework
