/*
 * Keeps the stock of lives and two wall-clock deadlines, one for the next life and one for the end
 * of unlimited play, each mirrored in the preference store. StartSequence loads them and catches
 * up on time spent closed; after that, checks repeating each second compare the deadlines with the
 * clock, add lives and stop themselves when done. Changes to the stock go through looseOneLife and
 * refillOneLife, which save at once and refresh the text widgets.
 */
#include "game/state/lives_manager.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/state/lm_config.h"
#include "game/state/saved_keys.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace kv {
namespace {
// Scheduling and cancelling go by these names, so Reflect registers the two check methods under
// the same constants.
constexpr const char* kRegenerationCheck = "checkRegenerationTime";
constexpr const char* kUnlimitedCheck = "checkUnlimitedTime";
}  // namespace

std::string LivesManager::FormatTimestamp(double seconds) {
    char buf[64];
    // Without a precision argument, to_chars writes the shortest text that reads back to the same
    // double, which fits easily in 64 characters.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, seconds);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

double LivesManager::ParseTimestamp(const std::string& text) {
    double v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    // The whole text must be a finite number: "12abc", "inf" and empty text give 0, a time long
    // past, so the deadline counts as expired.
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return 0;
    return v;
}

void LivesManager::Start() {
    StartSequence();
}

void LivesManager::StartSequence() {
    // True on a fresh install and again after reset, which deletes this key along with the rest.
    if (Prefs::GetInt(keys::LmFirstTime, 0) == 0) {
        Log("First Time Init");
        Prefs::SetInt(keys::LmCurrentLives, LMConfig::BASIC_LIFE_SLOTS);
        Prefs::SetString(keys::LmResetTimestamp, "0");
        Prefs::SetString(keys::LmUnlimitedTimestamp, "0");
        // Stored as text, which reads back as the integer 0.
        Prefs::SetString(keys::LmExtraSlots, "0");
        Prefs::SetInt(keys::LmFirstTime, 1);
        Prefs::Save();
    }
    currentLives_ = Prefs::GetInt(keys::LmCurrentLives, 0);
    extraLives_ = Prefs::GetInt(keys::LmExtraSlots, 0);
    regenerationTimestamp_ = Prefs::GetString(keys::LmResetTimestamp, "0");
    unlimitedTimestamp_ = Prefs::GetString(keys::LmUnlimitedTimestamp, "0");
    updateUserInterface();
    if (currentLives_ < getMaxNumberOfLives()) {
        // Scheduled first: the check made now may stop it again.
        StartCheck(kRegenerationCheck);
        checkRegenerationTime();
    }
    if (getUnlimitedSecondsLeft() > 0) {
        StartCheck(kUnlimitedCheck);
        checkUnlimitedTime();
    }
}

void LivesManager::StartCheck(const char* handler) {
    // Keeps a handler from being scheduled twice when several callers ask for it.
    if (!IsInvoking(handler)) InvokeRepeating(handler, 1, 1);
}

void LivesManager::SetRegenerationTimestamp(std::string value) {
    regenerationTimestamp_ = std::move(value);
    Prefs::SetString(keys::LmResetTimestamp, regenerationTimestamp_);
    Prefs::Save();
}

void LivesManager::SetUnlimitedTimestamp(std::string value) {
    unlimitedTimestamp_ = std::move(value);
    Prefs::SetString(keys::LmUnlimitedTimestamp, unlimitedTimestamp_);
    Prefs::Save();
}

bool LivesManager::canPlay() {
    return isUnlimitedLives() || currentLives_ > 0;
}
bool LivesManager::canLooseLife() {
    return currentLives_ > 0 && !isUnlimitedLives();
}

// Guards only against an empty stock; canLooseLife is the test that also considers unlimited play.
void LivesManager::looseOneLife() {
    if (currentLives_ == 0) return;
    --currentLives_;
    Prefs::SetInt(keys::LmCurrentLives, currentLives_);
    Prefs::Save();
    // Only the step down from a full stock starts the clock. Going from 5 to 4 sets a deadline 300
    // s away; going from 4 to 3 leaves it running, so the next life is not delayed.
    if (currentLives_ == getMaxNumberOfLives() - 1) {
        SetRegenerationTimestamp(
            FormatTimestamp(getCurrentTimeInSeconds() + LMConfig::REFILL_LIFE_SECONDS));
        StartCheck(kRegenerationCheck);
    }
    // The panel shows the new stock (and a fresh "5:00") now, not at the next check.
    updateUserInterface();
}

bool LivesManager::isUnlimitedLives() {
    return getUnlimitedSecondsLeft() > 0;
}

bool LivesManager::canRefillLives() {
    return currentLives_ < getMaxNumberOfLives() && !isUnlimitedLives();
}

void LivesManager::refillOneLife() {
    if (currentLives_ >= getMaxNumberOfLives()) return;
    ++currentLives_;
    Prefs::SetInt(keys::LmCurrentLives, currentLives_);
    Prefs::Save();
    // Each refill that leaves the stock short restarts the full 300 s; checkRegenerationTime
    // corrects this afterwards for overdue time.
    if (currentLives_ < getMaxNumberOfLives())
        SetRegenerationTimestamp(
            FormatTimestamp(getCurrentTimeInSeconds() + LMConfig::REFILL_LIFE_SECONDS));
    updateUserInterface();
}

void LivesManager::refillAllLives() {
    while (currentLives_ < getMaxNumberOfLives()) refillOneLife();
}

void LivesManager::refillXLives(int livesToAdd) {
    // Refills beyond a full stock do nothing, and a zero or negative count adds none.
    for (int i = 0; i < livesToAdd; ++i) refillOneLife();
}

bool LivesManager::canGetUnlimitedLives() {
    return !isUnlimitedLives();
}

void LivesManager::getUnlimitedLives() {
    // A call during a running period does not extend it.
    if (isUnlimitedLives()) return;
    refillAllLives();
    SetUnlimitedTimestamp(
        FormatTimestamp(getCurrentTimeInSeconds() + LMConfig::UNLIMITED_LIVES_SECONDS));
    StartCheck(kUnlimitedCheck);
    updateUserInterface();
}

bool LivesManager::canGetExtraLifeSlot() {
    return extraLives_ < LMConfig::MAX_EXTRA_LIFE_SLOTS;
}

void LivesManager::getExtraLifeSlot() {
    // The slot is added before the refill, so the higher maximum applies and the new slot is
    // filled as well: with no extras before, the stock becomes 6.
    ++extraLives_;
    Prefs::SetInt(keys::LmExtraSlots, extraLives_);
    Prefs::Save();
    refillAllLives();
    updateUserInterface();
}

int LivesManager::getMaxNumberOfLives() const {
    return extraLives_ + LMConfig::BASIC_LIFE_SLOTS;
}

double LivesManager::getRefillSecondsLeft() {
    // Negative once the deadline has passed; checkRegenerationTime uses the size of that overdue
    // time.
    return ParseTimestamp(regenerationTimestamp_) - getCurrentTimeInSeconds();
}

double LivesManager::getFullRefillSecondsLeft() {
    const int missing = getMaxNumberOfLives() - currentLives_;
    if (missing <= 0) return 0;
    // The next life needs only the rest of its clock, the others 300 s each: with 2 of 5 lives and
    // 100 s left, 100 + 300 * 2 = 700 s.
    return getRefillSecondsLeft() + LMConfig::REFILL_LIFE_SECONDS * (missing - 1);
}

double LivesManager::getUnlimitedSecondsLeft() {
    return ParseTimestamp(unlimitedTimestamp_) - getCurrentTimeInSeconds();
}

double LivesManager::getCurrentTimeInSeconds() {
    return WallClock::Now();
}

std::string LivesManager::getCurrentLivesMsg() {
    return isUnlimitedLives() ? "\u221E" : std::to_string(currentLives_);
}

std::string LivesManager::getTimeLeftMsg() {
    // Unlimited play comes first because the stock is normally full then and would show "Full"
    // instead of the countdown.
    if (isUnlimitedLives()) return secondsToTimeFormatter(getUnlimitedSecondsLeft());
    if (currentLives_ >= getMaxNumberOfLives()) return LMConfig::TEXT_FULL_LIVES;
    return secondsToTimeFormatter(getRefillSecondsLeft());
}

std::string LivesManager::secondsToTimeFormatter(double secondsIn) {
    const float s = static_cast<float>(secondsIn);
    if (s >= 3600.0f) {
        // Rounded up, so 3601 s shows as "2 hrs" and exactly 3600 s as "1 hrs".
        const int hours = static_cast<int>(std::ceil(s / 3600.0f));
        return std::to_string(hours) + " " + LMConfig::TEXT_HOURS_LEFT;
    }
    int minutes = static_cast<int>(std::floor(s / 60.0f));
    // Ties go to the even neighbour, as the engine's rounding does.
    int seconds = static_cast<int>(std::nearbyint(std::fmod(s, 60.0f)));
    // 59.6 s left rounds to 60 seconds: that is the next whole minute.
    if (seconds == 60) {
        ++minutes;
        seconds = 0;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", minutes, seconds);
    return buf;
}

Text* LivesManager::Widget(const char* name, Ref<Text>& cache) {
    // Searched for only while the cached reference is empty. The result stays null when the object
    // or its Text is absent, and updateUserInterface then skips it.
    if (!cache)
        if (GameObject* obj = Scene::Find(name)) cache = Ref<Text>(obj->GetComponent<Text>());
    return cache.get();
}

void LivesManager::updateUserInterface() {
    if (Text* t = Widget(kLivesText, livesText_)) t->text = getCurrentLivesMsg();
    if (Text* t = Widget(kTimerText, timerText_)) t->text = getTimeLeftMsg();
}

void LivesManager::reset() {
    // The old checks are cancelled before the wipe, so StartSequence schedules only what the fresh
    // state needs.
    CancelInvoke();
    Prefs::DeleteAll();
    Prefs::Save();
    StartSequence();
}

void LivesManager::checkRegenerationTime() {
    const double left = getRefillSecondsLeft();
    if (left <= 0) {
        // Truncated through single precision, as the stored clocks were read.
        const auto overdue = static_cast<std::int64_t>(static_cast<float>(std::fabs(left)));
        // Example: 700 s overdue gives q = 2, so three lives fall due (at 0, 300 and 600 s), and r
        // = 100 s already count towards the next.
        const std::int64_t q = overdue / LMConfig::REFILL_LIFE_SECONDS;
        // The life that fell due plus one per further 300 s; refills past a
        // full stock change nothing, so the loop ends there.
        for (std::int64_t i = 0; i <= q && currentLives_ < getMaxNumberOfLives(); ++i)
            refillOneLife();
        const auto r = static_cast<double>(overdue - LMConfig::REFILL_LIFE_SECONDS * q);
        // Must follow the refills, since each may have set the deadline to a full 300 s. With r =
        // 100 the next life is due in 200 s.
        if (r >= 1)
            SetRegenerationTimestamp(
                FormatTimestamp(getCurrentTimeInSeconds() + LMConfig::REFILL_LIFE_SECONDS - r));
    }
    // A full stock needs no clock; looseOneLife sets a new deadline and restarts the check when a
    // life is lost.
    if (currentLives_ >= getMaxNumberOfLives()) {
        CancelInvoke(kRegenerationCheck);
        SetRegenerationTimestamp("0");
    }
    updateUserInterface();
}

void LivesManager::checkUnlimitedTime() {
    if (getUnlimitedSecondsLeft() <= 0) {
        // "0" marks that no period is running, and the check then ends its own schedule.
        SetUnlimitedTimestamp("0");
        CancelInvoke(kUnlimitedCheck);
    }
    updateUserInterface();
}

void LivesManager::Reflect(ClassBuilder& b) {
    b.handler("looseOneLife", &LivesManager::looseOneLife)
        .handler("refillOneLife", &LivesManager::refillOneLife)
        .handler("refillAllLives", &LivesManager::refillAllLives)
        .handler("refillXLives", &LivesManager::refillXLives)
        .handler("getUnlimitedLives", &LivesManager::getUnlimitedLives)
        .handler("getExtraLifeSlot", &LivesManager::getExtraLifeSlot)
        .handler("updateUserInterface", &LivesManager::updateUserInterface)
        .handler("reset", &LivesManager::reset)
        .handler(kRegenerationCheck, &LivesManager::checkRegenerationTime)
        .handler(kUnlimitedCheck, &LivesManager::checkUnlimitedTime);
}

KV_COMPONENT(LivesManager);

}  // namespace kv
