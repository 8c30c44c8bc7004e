/*
 * Counts how many sources hold an action and reports just the first press and the last release to
 * the sink. The list of actions is stored under its source at the press, and the release works
 * from that stored list, so bindings changed in between cannot leave an action down. The two maps
 * must stay in step: counts change only through a source being held or let go.
 */
#include "engine/input/action_router.h"

#include "engine/input/bindings.h"

namespace kv::input {
namespace {
constexpr std::string_view kButton = "button:";
}  // namespace

std::string_view SkillButton(std::string_view action) {
    if (action == "shuriken") return "btnFi";
    if (action == "dash") return "btnDash";
    if (action == "disguise") return "btnTrans";
    if (action == "check") return "btnCheck";
    return {};
}

void ActionRouter::Hold(const std::string& source, const std::vector<std::string>& actions) {
    // Counting a repeat would need a second release that never comes.
    if (sources_.count(source)) return;
    sources_[source] = actions;
    for (auto& a : actions) Down(a);
}

void ActionRouter::Let(const std::string& source) {
    auto it = sources_.find(source);
    if (it == sources_.end()) return;
    std::vector<std::string> actions = std::move(it->second);
    // The entry goes before the sink hears of the release, so a callback that asks about this
    // source finds it no longer held.
    sources_.erase(it);
    for (auto& a : actions) Up(a);
}

void ActionRouter::LetAllWithPrefix(std::string_view prefix) {
    // Ids are gathered first because letting go erases from the map being walked.
    std::vector<std::string> victims;
    for (auto& [s, _] : sources_)
        if (s.rfind(prefix, 0) == 0) victims.push_back(s);
    for (auto& s : victims) Let(s);
}

void ActionRouter::LetAll() {
    LetAllWithPrefix("");
}

int ActionRouter::HoldCount(const std::string& action) const {
    auto it = counts_.find(action);
    return it == counts_.end() ? 0 : it->second;
}

void ActionRouter::Down(const std::string& action) {
    // With two sources on "jump", the first takes the count from 0 to 1 and is reported; the
    // second makes it 2 and returns here.
    if (counts_[action]++ > 0) return;
    if (IsNamedAction(action)) {
        sink_.ActionDown(action);
        if (action == "pause") sink_.TogglePause();
        if (auto b = SkillButton(action); !b.empty()) sink_.ButtonDown(b);
    } else if (action.rfind(kButton, 0) == 0) {
        sink_.ButtonDown(std::string_view(action).substr(kButton.size()));
    } else {
        sink_.KeyDown(action);
    }
}

void ActionRouter::Up(const std::string& action) {
    auto it = counts_.find(action);
    if (it == counts_.end()) return;
    if (--it->second > 0) return;
    counts_.erase(it);
    if (IsNamedAction(action)) {
        sink_.ActionUp(action);  // pausing happens on the press alone
        if (auto b = SkillButton(action); !b.empty()) sink_.ButtonUp(b);
        return;
    }
    if (action.rfind(kButton, 0) == 0) {
        sink_.ButtonUp(std::string_view(action).substr(kButton.size()));
    } else {
        sink_.KeyUp(action);
    }
}

}  // namespace kv::input
