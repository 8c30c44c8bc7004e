#pragma once
// Pictures downloaded from the web into sprites (the cross-promotion icon).
// The download runs on a worker and never blocks a frame; game code polls
// its ticket (a routine awaits it). Only http and https addresses are
// fetched, answers are capped in size and must decode as PNG or JPEG.
#include <cstdint>
#include <string>
#include <string_view>

namespace kv::WebPicture {

enum class State { Pending, Ready, Failed };

/// Starts a download; 0 when the address is refused at once (not http(s)).
std::uint64_t Request(std::string_view url);
/// Pending while the worker runs. Ready gives the sprite name the picture
/// now has in the art library (pivot at its lower-left corner, one pixel
/// per canvas unit); Failed gives the reason. A ticket is forgotten once it
/// reported Ready or Failed.
State Poll(std::uint64_t ticket, std::string* spriteName = nullptr, std::string* error = nullptr);

}  // namespace kv::WebPicture
