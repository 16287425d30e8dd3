/*
 * Binds the two request inputs to the machine: milliseconds from the system clock, whole numbers
 * from the shared random helper.
 */
#include "system/RequestSources.h"

#include "lib/MyUtil.h"

#include <chrono>

RequestSources RequestSources::system() {
    return {
        [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        },
        [](int min, int max) { return MyUtil::xGetRandom(min, max); },
    };
}
