/*
 * Hands out shurikens from two arrays in rotation, with a separate position for each flight
 * direction.
 */
#include "game/player/fi_tieu_pool.h"

namespace kv {

GameObject* FiTieuPool::Next(const std::vector<ObjectRef>& pool, int& index) {
    if (pool.empty()) return nullptr;  // an empty pool throws nothing rather than reading past it
    // An index outside the pool restarts at 0: with three entries the stored index runs 1, 2, 3,
    // and 3 then yields entry 0.
    const int used = index >= 0 && index < static_cast<int>(pool.size()) ? index : 0;
    index = used + 1;
    return pool[used].get();
}

GameObject* FiTieuPool::GetFiL() {
    return Next(FiL, l);
}
GameObject* FiTieuPool::GetFiR() {
    return Next(FiR, r);
}

void FiTieuPool::Reflect(ClassBuilder& b) {
    b.field("FiL", &FiTieuPool::FiL)
        .field("FiR", &FiTieuPool::FiR)
        .field("GoldFiL", &FiTieuPool::GoldFiL)
        .field("GoldFiR", &FiTieuPool::GoldFiR)
        .field("l", &FiTieuPool::l)
        .field("r", &FiTieuPool::r);
}

KV_COMPONENT(FiTieuPool);

}  // namespace kv
