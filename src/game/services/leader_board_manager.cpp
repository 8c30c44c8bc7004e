/*
 * Registers the component and exposes its empty ShowLeaderBoard as a named handler.
 */
#include "game/services/leader_board_manager.h"

namespace kv {

void LeaderBoardManager::Reflect(ClassBuilder& b) {
    b.handler("ShowLeaderBoard", &LeaderBoardManager::ShowLeaderBoard);
}

KV_COMPONENT(LeaderBoardManager);

}  // namespace kv
