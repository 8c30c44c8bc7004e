/*
 * Forwards the fade clip's events to the level hub, passing the integer along where there is one;
 * without a hub the event is dropped.
 */
#include "game/level/black_screen.h"

#include "game/level/main_events_log.h"

namespace kv {

void BlackScreen::okmen() {
    if (MainEventsLog* hub = MainEventsLog::Find()) hub->FadeInDone();
}

void BlackScreen::okmenlv1(int i) {
    if (MainEventsLog* hub = MainEventsLog::Find()) hub->FadeInDonelv1(i);
}

void BlackScreen::Reflect(ClassBuilder& b) {
    b.handler("okmen", &BlackScreen::okmen).handler("okmenlv1", &BlackScreen::okmenlv1);
}

KV_COMPONENT(BlackScreen);

}  // namespace kv
