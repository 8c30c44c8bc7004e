#pragma once
// The run-long holder of the global sound switch. The switch is kept for the
// menu's sound button; no sound reads it, and the sound operations are
// deliberately empty hooks for a sound manager the game does not have.
#include <string>

#include "game/state/singleton.h"
#include "platform/scene.h"

namespace kv {

class ClassBuilder;

/// Instance() is the first AudioControl created; it survives scene loads and
/// a later copy (a scene holding one, loaded again) removes itself.
class AudioControl : public SingletonDontDestroyMono<AudioControl> {
public:
    static inline bool enbaleSound = true;

    void OpenSound(const std::string& name);
    void StopSound(const std::string& name);
    void StopAllSound();

    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
