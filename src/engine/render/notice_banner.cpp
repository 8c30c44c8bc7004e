/*
 * Shows a timed notice as a red box across the top of the logical screen. Show only stores the
 * text and its time; Draw counts that time down, fetches the text from the shared cache at output
 * resolution, then paints the box and the text over it.
 */
#include "engine/render/notice_banner.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/text_cache.h"

namespace kv::render {
namespace {
constexpr float kMargin = 16;       // logical pixels around the text
constexpr float kFontLogical = 22;  // em height in logical pixels
}  // namespace

void NoticeBanner::Show(std::string text, double seconds) {
    text_ = std::move(text);
    remaining_ = seconds;
}

void NoticeBanner::Draw(SDL_Renderer* renderer, float outputScale, double dt) {
    if (remaining_ <= 0) return;
    remaining_ -= dt;
    // Rendered at the output's own pixel size to stay sharp: at scale 1.5, em is 33 and k is
    // 22/33, which brings the texture back to 22 logical pixels.
    const int em =
        std::max(1, static_cast<int>(std::lround(kFontLogical * std::max(1.0f, outputScale))));
    const float k = kFontLogical / static_cast<float>(em);  // texture pixels to logical pixels
    const float width = kScreenWidth - 2 * kMargin;
    const TextTexture* tex = texts_.Get(FontFace::Sans, em, text_, LineAlign::Left,
                                        static_cast<int>(std::floor((width - 2 * kMargin) / k)));
    // Without a texture the box is still drawn, one line high.
    const float textH = tex ? tex->height * k : kFontLogical;
    const SDL_FRect box{kMargin, kMargin, width, textH + 2 * kMargin};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 120, 20, 24, 225);
    SDL_RenderFillRectF(renderer, &box);
    SDL_SetRenderDrawColor(renderer, 255, 190, 170, 255);
    SDL_RenderDrawRectF(renderer, &box);
    if (!tex) return;
    const SDL_FRect d{box.x + kMargin, box.y + kMargin, tex->width * k, tex->height * k};
    SDL_SetTextureColorMod(tex->texture, 255, 244, 236);
    SDL_SetTextureAlphaMod(tex->texture, 255);
    SDL_RenderCopyF(renderer, tex->texture, nullptr, &d);
}

}  // namespace kv::render
