// The stored record of scheduled reminders, parsed and written back.
#include "fuzz/fuzz_world.h"
#include "game/services/notification_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    fuzz::Quiet();
    NotificationData record;
    std::string error;
    if (NotificationData::FromJson(std::string(fuzz::Text(data, size)), record, &error)) {
        NotificationData again;
        NotificationData::FromJson(record.ToJson(), again, &error);
    }
    return 0;
}
