#include "engine/render/cover_map.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"

namespace kv::render {
namespace {
// Snapped edges sit a hair inside their pixel boundary; this reads them back.
constexpr float kSlack = 0.05f;
}  // namespace

void CoverMap::Clear(float scale) {
    scale_ = scale > 0 ? scale : 1.0f;
    width_ = static_cast<int>(std::ceil(kScreenWidth * scale_));
    height_ = static_cast<int>(std::ceil(kScreenHeight * scale_));
    rows_.resize(static_cast<size_t>(height_));
    for (auto& r : rows_) r.clear();
}

bool CoverMap::Hidden(const SDL_FRect& r) const {
    // Every pixel the rectangle touches.
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x * scale_ + kSlack)));
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y * scale_ + kSlack)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil((r.x + r.w) * scale_ - kSlack)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil((r.y + r.h) * scale_ - kSlack)));
    if (x1 <= x0 || y1 <= y0) return true;
    for (int y = y0; y < y1; ++y) {
        const auto& row = rows_[static_cast<size_t>(y)];
        // The first span ending after x0 must hold all of [x0, x1).
        auto it = std::upper_bound(row.begin(), row.end(), x0,
                                   [](int x, const Span& s) { return x < s.second; });
        if (it == row.end() || it->first > x0 || it->second < x1) return false;
    }
    return true;
}

void CoverMap::Cover(const SDL_FRect& r) {
    // Only pixels the rectangle fills completely.
    const int x0 = std::max(0, static_cast<int>(std::ceil(r.x * scale_ - kSlack)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(r.y * scale_ - kSlack)));
    const int x1 = std::min(width_, static_cast<int>(std::floor((r.x + r.w) * scale_ + kSlack)));
    const int y1 = std::min(height_, static_cast<int>(std::floor((r.y + r.h) * scale_ + kSlack)));
    if (x1 <= x0 || y1 <= y0) return;
    for (int y = y0; y < y1; ++y) {
        auto& row = rows_[static_cast<size_t>(y)];
        // Spans that overlap or touch [x0, x1) merge with it.
        auto first = std::lower_bound(row.begin(), row.end(), x0,
                                      [](const Span& s, int x) { return s.second < x; });
        auto last = first;
        Span merged{x0, x1};
        while (last != row.end() && last->first <= x1) {
            merged.first = std::min(merged.first, last->first);
            merged.second = std::max(merged.second, last->second);
            ++last;
        }
        if (first == last) {
            row.insert(first, merged);
        } else {
            *first = merged;
            row.erase(first + 1, last);
        }
    }
}

}  // namespace kv::render
