/*
 * Loads each JSON controller in the source tree's anim folder and checks that the sprite keys in
 * its clips name sprites the shared art library has.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/anim_library.h"
#include "engine/art/art_library.h"
#include "engine/scene/data_error.h"

namespace kv::test {
namespace {

// Every shipped controller parses and names only sprites the art library draws.
TEST(ShippedAnimations, ControllersLoadAndUseKnownSprites) {
    const std::filesystem::path data = KV_SOURCE_DATA_DIR;
    int controllers = 0;
    for (auto& entry : std::filesystem::directory_iterator(data / "anim")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        std::shared_ptr<const anim::Controller> c;
        try {
            c = anim::LoadControllerFrom(data, name);
        } catch (const DataError& e) {
            // A controller that fails to load is recorded and skipped, so one bad file does not
            // hide faults in the others.
            ADD_FAILURE() << e.what();
            continue;
        }
        ++controllers;
        for (auto& state : c->states)
            for (auto& track : state.clip->tracks)
                for (auto& key : track.sprite)
                    EXPECT_TRUE(art::ArtLibrary::Shared().Has(key.value))
                        << name << " state " << state.name << ": unknown sprite " << key.value;
    }
    // Without this count, a wrong path or a folder with no controllers would pass with nothing
    // checked.
    EXPECT_GT(controllers, 0);
}

}  // namespace
}  // namespace kv::test
