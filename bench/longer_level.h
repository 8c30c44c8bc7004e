#pragma once
// A level made longer by laying copies of its map side by side, for
// benchmarks that check the tick does not grow with what is off screen.
#include <filesystem>
#include <string>

namespace kv::bench {

/// A data folder (the shipped one plus a levels folder of its own) holding
/// `<level>x<copies>.tmj`: the map repeated `copies` times to the right,
/// tiles and objects, with the level's own name kept. Made once per process.
std::filesystem::path DataWithLongerLevel(const std::string& level, int copies);

}  // namespace kv::bench
