// Picture downloads on libcurl, one worker thread per request. The worker
// fetches and decodes; the main thread turns the pixels into a sprite when
// it polls, since the art library is the main thread's.
#include "platform/web_picture.h"

#include <SDL_image.h>
#include <curl/curl.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/art/art_library.h"

namespace kv {
namespace {

constexpr size_t kMaxBytes = 1 << 20;  // 1 MiB
constexpr long kTimeoutSeconds = 10;
constexpr int kMaxSide = 2048;

// One download's result, shared by the worker and whoever polls. The worker fills it in under m
// and sets done; until done is true the other fields mean nothing. An empty error then means
// width, height and rgba hold a picture.
struct Job {
    std::mutex m;
    bool done = false;
    std::string error;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, row-major, top row first
};

// Guards g_jobs and g_next. Poll takes this lock while it holds a job's m, so no code may lock a
// job's m while holding this one, or the two could deadlock.
std::mutex g_jobsMutex;
std::map<std::uint64_t, std::shared_ptr<Job>> g_jobs;
// Incremented before use, so the first ticket is 1 and 0 stays free to mean a refused request.
std::uint64_t g_next = 0;

bool IsWebAddress(std::string_view url) {
    auto starts = [&](std::string_view p) {
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

// libcurl's write callback, called once per chunk. Returning anything but n makes the transfer end
// with CURLE_WRITE_ERROR, which Fetch reports as a picture that is too large. A body of exactly
// 1048576 bytes still fits.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<std::uint8_t>*>(user);
    const size_t n = size * count;
    if (body->size() + n > kMaxBytes) return 0;  // aborts the transfer
    body->insert(body->end(), data, data + n);
    return n;
}

// What the bytes say they are: "PNG", "JPG" or null.
const char* Format(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0) return "PNG";
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return "JPG";
    return nullptr;
}

// Runs on the worker thread. It takes its own copies of the address and the job pointer, works in
// locals, and locks the job only at the end, so a poll never waits on the network or the decoder.
void Fetch(std::string url, std::shared_ptr<Job> job) {
    std::vector<std::uint8_t> body;
    std::string error;
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = "cannot start a transfer";
    } else {
        char message[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes as the first address.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 5L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, static_cast<long>(kMaxBytes));
        // Without this libcurl may use signals for its timeouts, which does not work in a process
        // with several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        const CURLcode rc = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // The first code comes from Collect stopping a body that grew too long, the second from a
        // length the server declared up front; both mean the same to the player.
        if (rc == CURLE_WRITE_ERROR || rc == CURLE_FILESIZE_EXCEEDED)
            error = "the picture is larger than 1 MiB";
        else if (rc != CURLE_OK)
            error = *message ? message : curl_easy_strerror(rc);
        else if (status != 200)
            error = "the server answered " + std::to_string(status);
        curl_easy_cleanup(curl);
    }
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (error.empty()) {
        const char* format = Format(body);
        SDL_Surface* decoded = nullptr;
        if (!format) {
            error = "not a PNG or JPEG picture";
        } else if (SDL_RWops* rw = SDL_RWFromConstMem(body.data(), static_cast<int>(body.size()))) {
            // The 1 hands rw over to the loader, which closes it whether or not decoding works. rw
            // reads straight from body, so body has to outlive this call.
            decoded = IMG_LoadTyped_RW(rw, 1, format);
        }
        // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is the order
        // ToSprite reads them in.
        SDL_Surface* pixels =
            decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (decoded) SDL_FreeSurface(decoded);
        if (error.empty() && !pixels) error = "the picture does not decode";
        if (pixels) {
            w = pixels->w;
            h = pixels->h;
            if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
                error = "the picture's size is out of range";
            } else {
                rgba.resize(static_cast<size_t>(w) * h * 4);
                // Copied row by row because a surface's pitch may be wider than w * 4, while rgba
                // is tightly packed.
                for (int y = 0; y < h; ++y)
                    std::memcpy(rgba.data() + static_cast<size_t>(y) * w * 4,
                                static_cast<const std::uint8_t*>(pixels->pixels) +
                                    static_cast<size_t>(y) * pixels->pitch,
                                static_cast<size_t>(w) * 4);
            }
            SDL_FreeSurface(pixels);
        }
    }
    // The whole outcome is published under one lock, so Poll sees either an unfinished job or a
    // complete one.
    std::lock_guard lock(job->m);
    job->error = error;
    job->width = w;
    job->height = h;
    job->rgba = std::move(rgba);
    job->done = true;
}

// Needs a finished job without an error, with its m held by the caller. Colours are scaled by
// alpha and rounded down: red 200 at alpha 128 becomes 25600 / 255 = 100.
art::Sprite ToSprite(const Job& job) {
    art::Sprite s;
    s.image = art::Image(job.width, job.height);
    auto& px = s.image.pixels();
    for (size_t i = 0; i < px.size(); ++i) {
        const std::uint8_t* p = &job.rgba[i * 4];
        const unsigned a = p[3];
        // The library keeps premultiplied pixels.
        px[i] = {static_cast<std::uint8_t>(p[0] * a / 255),
                 static_cast<std::uint8_t>(p[1] * a / 255),
                 static_cast<std::uint8_t>(p[2] * a / 255), static_cast<std::uint8_t>(a)};
    }
    s.pivotX = 0.0f;
    s.pivotY = 1.0f;
    s.pixelsPerUnit = 1.0f;
    return s;
}

}  // namespace

std::uint64_t WebPicture::Request(std::string_view url) {
    if (!IsWebAddress(url)) return 0;
    // Runs once, on the first request with an acceptable address. A failure is remembered, so
    // later requests return 0 too.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) return 0;
    auto job = std::make_shared<Job>();
    std::uint64_t ticket;
    {
        std::lock_guard lock(g_jobsMutex);
        ticket = ++g_next;
        g_jobs[ticket] = job;
    }
    // The thread gets its own string because url may not outlive this call.
    std::thread(Fetch, std::string(url), job).detach();
    return ticket;
}

// A ticket is good for one final answer: the call that returns Ready or Failed also removes the
// job, and asking again gives "unknown ticket". Pending leaves it in place.
WebPicture::State WebPicture::Poll(std::uint64_t ticket, std::string* spriteName,
                                   std::string* error) {
    std::shared_ptr<Job> job;
    {
        std::lock_guard lock(g_jobsMutex);
        auto it = g_jobs.find(ticket);
        if (it == g_jobs.end()) {
            if (error) *error = "unknown ticket";
            return State::Failed;
        }
        job = it->second;
    }
    std::lock_guard lock(job->m);
    if (!job->done) return State::Pending;
    {
        // The local shared_ptr keeps the job, and the mutex locked above, alive after the map lets
        // go of it.
        std::lock_guard jobs(g_jobsMutex);
        g_jobs.erase(ticket);
    }
    if (!job->error.empty()) {
        if (error) *error = job->error;
        return State::Failed;
    }
    const std::string name = "web_picture_" + std::to_string(ticket);
    art::ArtLibrary::Shared().Add(name, ToSprite(*job));
    if (spriteName) *spriteName = name;
    return State::Ready;
}

}  // namespace kv
