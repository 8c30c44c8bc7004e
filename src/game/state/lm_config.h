/*
 * Fixes the slot counts, the time spans in seconds and the label texts that LivesManager
 * calculates and displays with.
 */
#pragma once
// Constants of the lives store.
namespace kv {

struct LMConfig {
    static constexpr int BASIC_LIFE_SLOTS = 5;
    static constexpr int REFILL_LIFE_SECONDS = 300;
    static constexpr int UNLIMITED_LIVES_SECONDS = 15;
    static constexpr int MAX_EXTRA_LIFE_SLOTS = 2;
    static constexpr const char* TEXT_FULL_LIVES = "Full";
    static constexpr const char* TEXT_HOURS_LEFT = "hrs";
};

}  // namespace kv
