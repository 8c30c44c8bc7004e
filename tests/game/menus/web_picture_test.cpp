// Picture downloads against a small HTTP server on 127.0.0.1 run by the
// test: a good PNG, a missing page, an oversized body, bytes that are no
// picture, a slow answer, and addresses that are not http(s).
#include "platform/web_picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/art/art_library.h"
#include "game/menus/more_game.h"
#include "game/state/constant_sdk.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Encodes a 4 by 3 picture of one colour in memory, so the tests need no image file and know each
// pixel in advance. The 8192-byte buffer can't grow, so a larger picture would need a larger one.
std::string TinyPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    std::vector<char> buf(8192);
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
    // The final 0 keeps the stream open after saving; its position is still needed to learn how
    // long the PNG is.
    IMG_SavePNG_RW(s, rw, 0);
    // Must be read before SDL_RWclose, which frees the stream. Only this many bytes of the buffer
    // belong to the PNG.
    const auto n = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::string(buf.data(), static_cast<size_t>(n));
}

// Answers each connection by the path asked for; stops when destroyed.
class LocalServer {
public:
    // When the constructor returns, the socket is already listening, so a test can request a Url
    // at once; connections wait in the backlog until Serve accepts them.
    LocalServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel test runs don't collide.
        // getsockname then reads back the number that Url needs.
        a.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        listen(fd_, 8);
        png_ = TinyPng();
        // Started last because Serve reads fd_ and png_ without a lock; both must have their final
        // values by now.
        thread_ = std::thread([this] { Serve(); });
    }
    // Serve may be blocked in accept, where it can't see stop_; shutting the socket down wakes it.
    // The thread has to be joined before the members go, and an answer in progress is finished
    // first, so /slow.png can delay this by up to 600 ms.
    ~LocalServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // Answers one connection at a time on a single thread, so a slow answer also delays those
    // queued behind it. Ends after 32 connections or when accept fails.
    void Serve() {
        for (int served = 0; served < 32 && !stop_; ++served) {
            const int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char req[2048] = {};
            const ssize_t n = recv(c, req, sizeof req - 1, 0);
            const std::string r(req, n > 0 ? static_cast<size_t>(n) : 0);
            // Skips the four characters of "GET " and stops at the next space. For "GET /ok.png
            // HTTP/1.1" that space is at 11, so 11 - 4 = 7 characters remain: "/ok.png".
            const std::string path = r.substr(4, r.find(' ', 4) - 4);
            std::string status = "200 OK", body;
            if (path == "/ok.png") {
                body = png_;
            } else if (path == "/huge.png") {
                // 2 << 20 is 2 MiB of padding, over the 1 MiB named in the expected error. A valid
                // PNG comes first, so it is the size that has to cause the refusal, not the
                // picture data.
                body = png_ + std::string(2 << 20, '\0');
            } else if (path == "/garbage.png") {
                // Repeatable bytes rather than random ones: 0, 239, 222 and so on. The first
                // already differs from the 0x89 that opens every PNG.
                for (int i = 0; i < 4000; ++i) body += static_cast<char>((i * 7919) & 0xFF);
            } else if (path == "/slow.png") {
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
                body = png_;
            } else {
                status = "404 Not Found";
                body = "no";
            }
            // The type is image/png for every answer, even the 404 and the garbage, so the
            // downloader can't tell those failures from the header.
            const std::string head =
                "HTTP/1.1 " + status +
                "\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n";
            // A client may hang up early, for example when it gives up on the huge body. Without
            // MSG_NOSIGNAL, writing to that closed connection could raise SIGPIPE and end the
            // whole test program.
            send(c, head.data(), head.size(), MSG_NOSIGNAL);
            send(c, body.data(), body.size(), MSG_NOSIGNAL);
            close(c);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    std::string png_;
    // Written by the destroying thread while Serve reads it on its own, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Polls every 5 ms until the request leaves Pending. After 15 seconds it returns Pending, so a
// stuck download fails the caller's comparison instead of hanging the test.
WebPicture::State Await(std::uint64_t ticket, std::string& sprite, std::string& error) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (;;) {
        const auto s = WebPicture::Poll(ticket, &sprite, &error);
        if (s != WebPicture::State::Pending || std::chrono::steady_clock::now() > until) return s;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(WebPicture, APngBecomesASpriteWithItsPixels) {
    LocalServer server;
    std::string sprite, error;
    const auto ticket = WebPicture::Request(server.Url("/ok.png"));
    ASSERT_NE(ticket, 0u);
    ASSERT_EQ(Await(ticket, sprite, error), WebPicture::State::Ready) << error;
    // Poll hands back a name, not a picture; the pixels are found under that name in the shared
    // art library.
    const art::Sprite* s = art::ArtLibrary::Shared().Get(sprite);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->image.width(), 4);
    EXPECT_EQ(s->image.height(), 3);
    EXPECT_EQ(s->image.at(1, 1).r, 200);
    EXPECT_EQ(s->pivotY, 1.0f);  // lower-left corner
}

// One failing answer: the suffix for the test's name, the path that makes LocalServer produce it,
// and a piece of text the error must contain. GoogleTest needs the names to be unique and free of
// spaces and punctuation.
struct BadAnswer {
    const char* name;
    const char* path;
    const char* reason;
};

class WebPictureFailure : public ::testing::TestWithParam<BadAnswer> {};

// The address itself is valid, so Request gives a real ticket and the failure arrives later
// through Poll, with the sprite name left empty.
TEST_P(WebPictureFailure, GivesAReasonAndNoSprite) {
    LocalServer server;
    std::string sprite, error;
    const auto ticket = WebPicture::Request(server.Url(GetParam().path));
    ASSERT_NE(ticket, 0u);
    EXPECT_EQ(Await(ticket, sprite, error), WebPicture::State::Failed);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_TRUE(sprite.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, WebPictureFailure,
                         ::testing::Values(BadAnswer{"NotFound", "/missing.png", "404"},
                                           BadAnswer{"HugeBody", "/huge.png", "1 MiB"},
                                           BadAnswer{"GarbageBytes", "/garbage.png", "not a PNG"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebPicture, OnlyWebAddressesAreFetched) {
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x.png", "", "http://", "gopher://x"})
        EXPECT_EQ(WebPicture::Request(url), 0u) << url;
}

TEST(WebPicture, ASlowServerNeverHoldsUpAPoll) {
    LocalServer server;
    const auto ticket = WebPicture::Request(server.Url("/slow.png"));
    const auto t0 = std::chrono::steady_clock::now();
    // The server holds this answer back for 600 ms, so Pending is the right state now, and a Poll
    // that waited for the network would overshoot the 50 ms limit. It also shows that both output
    // pointers may be left out.
    EXPECT_EQ(WebPicture::Poll(ticket), WebPicture::State::Pending);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
    std::string sprite, error;
    EXPECT_EQ(Await(ticket, sprite, error), WebPicture::State::Ready) << error;
}

using PromotionButton = WorldFixture;

TEST_F(PromotionButton, ShowsTheDownloadedIconOrKeepsItsOwnPicture) {
    LocalServer server;
    for (const char* path : {"/ok.png", "/missing.png"}) {
        MoreAppObject entry;
        entry.icon = server.Url(path);
        entry.url = "https://promoted.example/app";
        // Set before the scene is loaded, so that the entry is in place when the button's
        // component first runs.
        ConstantSdk::listMoreApp = std::vector<MoreAppObject>{entry};
        Load("a", R"({"objects": [{"name": "C", "components": [{"type": "Canvas"}], "children": [
            {"name": "M", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "icon_more"},
              {"type": "MoreGame", "btn_mg": "C/M:Image"}]}]}]})");
        auto* more = Scene::Find("M")->GetComponent<MoreGame>();
        // At least two ticks run before iconLoading is trusted, since it may not be set until the
        // component has started. The limit of 1500 rounds, each sleeping 2 ms, stops a stuck
        // download after a little over 3 seconds.
        for (int i = 0; i < 1500 && (i < 2 || more->iconLoading); ++i) {
            Ticks(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const std::string shown = Scene::Find("M")->GetComponent<Image>()->sprite;
        // The link must be set on both passes: a missing icon doesn't disable the promotion.
        EXPECT_EQ(more->url, "https://promoted.example/app") << path;
        if (std::string(path) == "/ok.png")
            EXPECT_EQ(shown.rfind("web_picture_", 0), 0u) << shown;
        else
            EXPECT_EQ(shown, "icon_more");
    }
    // listMoreApp is static and would otherwise carry this entry into later tests.
    ConstantSdk::listMoreApp.reset();
}

}  // namespace
}  // namespace kv::test
