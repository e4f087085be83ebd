// The browser build's download of the remote settings: the page's own fetch, with the same
// rules as the desktop's libcurl one (http and https only, redirects followed, an answer of
// 200 and at most kMaxBytes, one time limit for the whole exchange).
#include "platform/remoteconfig/HttpConfigFetcher.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>

namespace {

// The answer's text (status 200) or why not (status 0 for a failure of the exchange, else
// the HTTP status), in memory the caller frees.
EM_ASYNC_JS(char*, BrowserFetch, (const char* address, int timeoutMs, int maxBytes, int* status), {
    const url = UTF8ToString(address);
    const reply = (code, text) => {
        HEAP32[status >> 2] = code;
        const size = lengthBytesUTF8(text) + 1;
        const memory = _malloc(size);
        stringToUTF8(text, memory, size);
        return memory;
    };
    const scheme = url.slice(0, 8).toLowerCase();
    if (!scheme.startsWith('http:') && !scheme.startsWith('https:')) {
        return reply(0, 'only http and https addresses are fetched');
    }
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), timeoutMs);
    try {
        const response = await fetch(url, {signal: controller.signal, redirect: 'follow', cache: 'no-store'});
        const landed = (response.url || url).slice(0, 8).toLowerCase();
        if (!landed.startsWith('http:') && !landed.startsWith('https:')) {
            return reply(0, 'redirected away from http and https');
        }
        if (response.status !== 200) return reply(response.status, 'HTTP status ' + response.status);
        const declared = Number(response.headers.get('content-length'));
        if (declared > maxBytes) return reply(0, 'answer larger than ' + maxBytes + ' bytes');
        const reader = response.body.getReader();
        const chunks = [];
        let total = 0;
        for (;;) {
            const part = await reader.read();
            if (part.done) break;
            total += part.value.length;
            if (total > maxBytes) {
                controller.abort();
                return reply(0, 'answer larger than ' + maxBytes + ' bytes');
            }
            chunks.push(part.value);
        }
        const whole = new Uint8Array(total);
        let at = 0;
        for (const chunk of chunks) {
            whole.set(chunk, at);
            at += chunk.length;
        }
        return reply(200, new TextDecoder().decode(whole));
    } catch (error) {
        return reply(0, controller.signal.aborted ? 'no answer in time' : String(error));
    } finally {
        clearTimeout(timer);
    }
});

}  // namespace

namespace engine {

HttpConfigFetcher::HttpConfigFetcher(std::string url, double timeoutSeconds)
    : url_(std::move(url)), timeoutMilliseconds_(std::lround(timeoutSeconds * 1000.0)) {}

FetchResponse HttpConfigFetcher::Fetch(const std::atomic<bool>& stopping) {
    if (stopping.load()) return {false, {}, url_ + ": stopped"};
    int status = 0;
    char* text = BrowserFetch(url_.c_str(), static_cast<int>(timeoutMilliseconds_), static_cast<int>(kMaxBytes), &status);
    std::string answer = text != nullptr ? text : "";
    std::free(text);
    if (status != 200) return {false, {}, url_ + ": " + answer};
    return {true, std::move(answer), {}};
}

}  // namespace engine
