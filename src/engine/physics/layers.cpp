/*
 * Stores 32 layer names and a collision matrix with one 32-bit mask per layer. Read takes the
 * names first and the ignore list second, so a pair can use a name defined in the same
 * description. SetCollides writes both halves of the matrix, which keeps it symmetric and lets
 * Collides look at just one of them.
 */
#include "engine/physics/layers.h"

#include "engine/scene/data_error.h"

namespace kv::physics {

LayerTable::LayerTable() {
    mask_.fill(0xffffffffu);
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void LayerTable::Read(const nlohmann::json& desc, const std::string& file) {
    if (!desc.is_object()) throw DataError(file + ": expected an object");
    for (auto& [key, v] : desc.items())
        if (key != "layers" && key != "ignore")
            throw DataError(file + ": unknown key '" + key + "'");
    if (desc.contains("layers")) {
        const auto& layers = desc["layers"];
        if (!layers.is_object()) throw DataError(file + ": 'layers' must map indices to names");
        for (auto& [key, v] : layers.items()) {
            int index = -1;
            try {
                size_t used = 0;
                index = std::stoi(key, &used);
                // std::stoi stops at the first character it can't use: "8x" gives 8 with one
                // character used out of two, and is rejected here.
                if (used != key.size()) index = -1;
            } catch (const std::exception&) {
                index = -1;
            }
            if (index < 0 || index > 31)
                throw DataError(file + ": layer index '" + key + "' is not 0..31");
            if (!v.is_string())
                throw DataError(file + ": layer " + key + ": name must be a string");
            names_[index] = v.get<std::string>();
        }
    }
    if (desc.contains("ignore")) ApplyPairs(desc["ignore"], false, file + ": 'ignore'");
}

void LayerTable::ApplyPairs(const nlohmann::json& pairs, bool collide, const std::string& where) {
    if (!pairs.is_array()) throw DataError(where + " must be a list of [layer, layer] pairs");
    for (auto& p : pairs) {
        if (!p.is_array() || p.size() != 2)
            throw DataError(where + ": " + p.dump() + " is not a pair");
        SetCollides(Resolve(p[0], where), Resolve(p[1], where), collide);
    }
}

// Accepts an index or a name. An index outside 0..31 falls through to the same error as an unknown
// name.
int LayerTable::Resolve(const nlohmann::json& v, const std::string& where) const {
    if (v.is_number_integer()) {
        const int i = v.get<int>();
        if (i >= 0 && i <= 31) return i;
    } else if (v.is_string()) {
        const int i = Find(v.get<std::string>());
        if (i >= 0) return i;
    }
    throw DataError(where + ": unknown layer " + v.dump());
}

const std::string& LayerTable::Name(int layer) const {
    static const std::string none;
    return layer >= 0 && layer <= 31 ? names_[layer] : none;
}

int LayerTable::Find(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty search would match the first of them, index 3
    // in a fresh table.
    if (name.empty()) return -1;
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < 32; ++i)
        if (names_[i] == name) return i;
    return -1;
}

void LayerTable::SetCollides(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        // For layers 8 and 9 this sets bit 9 in mask_[8] and bit 8 in mask_[9].
        mask_[a] |= 1u << b;
        mask_[b] |= 1u << a;
    } else {
        mask_[a] &= ~(1u << b);
        mask_[b] &= ~(1u << a);
    }
}

}  // namespace kv::physics
