#pragma once
// A stock of lives that refills over wall-clock time (also while the game
// is closed): five basic slots, up to two bought extra slots, one life every
// five minutes, and timed periods of unlimited lives. Everything persists
// under the "lm_" keys; the stock and the time to the next life show in the
// text widgets named "TEXT_CURRENT_LIVES" and "TEXT_TIMER".
#include <string>

#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class LivesManager : public Component {
public:
    static constexpr const char* kClassName = "LivesManager";
    static constexpr const char* kLivesText = "TEXT_CURRENT_LIVES";
    static constexpr const char* kTimerText = "TEXT_TIMER";

    bool canPlay();
    bool canLooseLife();
    void looseOneLife();
    bool isUnlimitedLives();
    bool canRefillLives();
    void refillOneLife();
    void refillAllLives();
    void refillXLives(int livesToAdd);
    bool canGetUnlimitedLives();
    void getUnlimitedLives();
    bool canGetExtraLifeSlot();
    void getExtraLifeSlot();
    int getMaxNumberOfLives() const;
    double getRefillSecondsLeft();
    double getFullRefillSecondsLeft();
    double getUnlimitedSecondsLeft();
    double getCurrentTimeInSeconds();
    std::string getCurrentLivesMsg();
    std::string getTimeLeftMsg();
    /// "N hrs" from an hour up (hours rounded up), else "m:ss".
    static std::string secondsToTimeFormatter(double seconds);
    void updateUserInterface();
    /// Deletes every key of the preference store, not only the lives keys,
    /// and starts over.
    void reset();
    void checkRegenerationTime();
    void checkUnlimitedTime();

    int currentLives() const { return currentLives_; }
    int extraLives() const { return extraLives_; }
    const std::string& regenerationTimestamp() const { return regenerationTimestamp_; }
    const std::string& unlimitedTimestamp() const { return unlimitedTimestamp_; }

    /// Timestamps as stored: shortest decimal text that reads back exactly.
    static std::string FormatTimestamp(double seconds);
    /// A stored timestamp; text that is not a number reads as 0.
    static double ParseTimestamp(const std::string& text);

    void Start() override;
    static void Reflect(ClassBuilder& b);

private:
    void StartSequence();
    void SetRegenerationTimestamp(std::string value);
    void SetUnlimitedTimestamp(std::string value);
    void StartCheck(const char* handler);
    Text* Widget(const char* name, Ref<Text>& cache);

    int currentLives_ = 0;
    int extraLives_ = 0;
    std::string regenerationTimestamp_ = "0";
    std::string unlimitedTimestamp_ = "0";
    Ref<Text> livesText_, timerText_;
};

}  // namespace kv
