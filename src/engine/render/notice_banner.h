#pragma once
// A message over the game for the player to read: a scene that could not be
// loaded says so on screen (the game plays on), for a few seconds.
#include <SDL.h>

#include <string>

namespace kv::render {

class TextCache;

class NoticeBanner {
public:
    explicit NoticeBanner(TextCache& texts) : texts_(texts) {}
    /// Shows `text` for `seconds` of real time, replacing any earlier notice.
    void Show(std::string text, double seconds = 10.0);
    bool visible() const { return remaining_ > 0; }
    const std::string& text() const { return text_; }
    /// Counts down by `dt` real seconds and draws over the logical screen.
    void Draw(SDL_Renderer* renderer, float outputScale, double dt);

private:
    TextCache& texts_;
    std::string text_;
    double remaining_ = 0;
};

}  // namespace kv::render
