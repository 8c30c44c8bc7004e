#pragma once
// The leaderboard hook of the publisher's template: present in scenes that
// hold one, with no behaviour, and called by nothing in the game's flow.
#include "game/state/singleton.h"
#include "platform/reflect.h"

namespace kv {

class LeaderBoardManager : public SingletonMono<LeaderBoardManager> {
public:
    static constexpr const char* kClassName = "LeaderBoardManager";
    void ShowLeaderBoard() {}
    void ReportScore(long score) { (void)score; }
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
