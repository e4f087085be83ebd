/*
 * Downloads one settings document per Fetch call, on the calling thread, which blocks until the
 * transfer ends. libcurl drives two callbacks during that time: one gathers the body and enforces
 * the size limit, the other watches the stop flag. Both reach the same Download record through
 * their user pointer, and Fetch reads it afterwards to choose between an error text and the body.
 */
#include "platform/remoteconfig/HttpConfigFetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct Download {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& download = *static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never passes the limit: 1048576 bytes in total are
    // accepted, one more ends the transfer.
    if (download.body.size() + bytes > static_cast<std::size_t>(HttpConfigFetcher::kMaxBytes)) {
        download.tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    download.body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& download = *static_cast<const Download*>(user);
    return download.stopping->load() ? 1 : 0;  // non-zero aborts the transfer
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

HttpConfigFetcher::HttpConfigFetcher(std::string url, double timeoutSeconds) : url_(std::move(url)) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // NaN and infinity become 10 seconds, as clamp would let NaN through. The lower bound matters
    // because libcurl reads a timeout of 0 as no limit: 0 becomes 0.1, hence 100 ms.
    const double seconds = std::isfinite(timeoutSeconds) ? std::clamp(timeoutSeconds, 0.1, 600.0) : 10.0;
    timeoutMilliseconds_ = std::lround(seconds * 1000.0);
}

FetchResponse HttpConfigFetcher::Fetch(const std::atomic<bool>& stopping) {
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return {false, {}, url_ + ": libcurl could not start"};
    Download download;
    download.stopping = &stopping;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMilliseconds_);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMilliseconds_);
    // No signals from a worker thread: name lookups time out by the threaded resolver.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // Refuses early when the server announces the length; Collect counts the bytes that really
    // arrive.
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE, kMaxBytes);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
    // Progress is called only while this option is off.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &download);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "Quillorun remote settings");

    const CURLcode code = curl_easy_perform(curl.get());
    // Tested before the general error, since stopping in Collect would otherwise be reported as a
    // mere write error.
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return {false, {}, url_ + ": answer larger than " + std::to_string(kMaxBytes) + " bytes"};
    }
    if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every failure, so the generic text for the code
        // stands in.
        const std::string reason = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        return {false, {}, url_ + ": " + reason};
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // A 404 or 500 page still counts as a completed transfer for libcurl, so the status needs its
    // own test.
    if (status != 200) return {false, {}, url_ + ": HTTP status " + std::to_string(status)};
    return {true, std::move(download.body), {}};
}

}  // namespace engine
