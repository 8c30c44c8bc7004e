#pragma once
// How a new player enters truc1 from the menu, as timeline lines at step 1:
// the first-run guide's OK, then the level's button tapped twice (select,
// start). The level loads at the end of that step.
#include <string>

namespace kv::test {

inline const std::string kEnterTruc1FromTheMenu =
    "1 tap Guide/Content/Ok\n1 tap truc1Button\n1 tap truc1Button\n";

}  // namespace kv::test
