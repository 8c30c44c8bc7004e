#pragma once
// Layer names and the layer collision matrix, read from
// data/physics/layers.json:
//   {"layers": {"8": "Player", ...}, "ignore": [["Player", "PlayerDisguised"], ...]}
// Every pair of layers collides unless listed under "ignore" (by name or index).
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace kv::physics {

class LayerTable {
public:
    LayerTable();
    /// Throws DataError naming `file` on a bad description.
    void Read(const nlohmann::json& desc, const std::string& file);
    /// Applies a list of [layerA, layerB] pairs; `collide` false ignores them.
    void ApplyPairs(const nlohmann::json& pairs, bool collide, const std::string& where);

    const std::string& Name(int layer) const;
    int Find(std::string_view name) const;
    bool Collides(int a, int b) const { return (mask_[a & 31] >> (b & 31)) & 1u; }
    void SetCollides(int a, int b, bool collide);

private:
    int Resolve(const nlohmann::json& v, const std::string& where) const;
    std::array<std::string, 32> names_;
    std::array<uint32_t, 32> mask_;
};

}  // namespace kv::physics
