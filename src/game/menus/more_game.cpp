/*
 * Picks what the promotion button opens and shows. Start chooses a random list entry and starts
 * LoadIcon, which swaps the picture only once the download is ready; until then, and after a
 * failure, the button keeps its designer image.
 */
#include "game/menus/more_game.h"

#include "game/state/constant_sdk.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/web_picture.h"

namespace kv {

void MoreGame::Start() {
    url = defaultUrl;
    const auto& list = ConstantSdk::listMoreApp;
    if (!list || list->empty()) return;
    const MoreAppObject& entry =
        (*list)[static_cast<size_t>(Random::Range(0, static_cast<int>(list->size())))];
    // An entry without an address still lends its icon, while the button opens defaultUrl.
    if (!entry.url.empty()) url = entry.url;
    iconUrl = entry.icon;
    if (!iconUrl.empty()) StartRoutine("icon", LoadIcon(iconUrl));
}

// The address is taken by value so that the coroutine keeps its own copy across the wait.
Routine MoreGame::LoadIcon(std::string address) {
    const std::uint64_t ticket = WebPicture::Request(address);
    if (ticket == 0) {
        LogWarning("MoreGame: not a web address, keeping the button's picture: " + address);
        co_return;
    }
    std::string sprite, error;
    WebPicture::State state = WebPicture::State::Pending;
    iconLoading = true;
    // The lambda writes to locals by reference; they live in the coroutine's frame and so outlast
    // each suspension.
    co_await WaitUntil([&] {
        state = WebPicture::Poll(ticket, &sprite, &error);
        return state != WebPicture::State::Pending;
    });
    iconLoading = false;
    if (state != WebPicture::State::Ready) {
        LogWarning("MoreGame: icon not loaded (" + error + "), keeping the button's picture");
        co_return;
    }
    if (Image* img = btn_mg.get()) {
        img->sprite = sprite;
        // White leaves the icon's own colours untinted.
        img->color = {1, 1, 1, 1};
        iconShown = true;
    }
}

void MoreGame::OnClickMoregame() {
    Application::OpenURL(url.empty() ? defaultUrl : url);
}

void MoreGame::Reflect(ClassBuilder& b) {
    b.field("btn_mg", &MoreGame::btn_mg)
        .field("defaultUrl", &MoreGame::defaultUrl)
        .field("url", &MoreGame::url)
        .field("iconUrl", &MoreGame::iconUrl)
        .field("iconShown", &MoreGame::iconShown)
        .field("iconLoading", &MoreGame::iconLoading)
        .handler("OnClickMoregame", &MoreGame::OnClickMoregame);
}

KV_COMPONENT(MoreGame);

}  // namespace kv
