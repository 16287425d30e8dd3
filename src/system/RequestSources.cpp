#include "system/RequestSources.h"

#include <chrono>
#include <memory>
#include <random>

RequestSources RequestSources::system() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return {
        [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        },
        [engine](int min, int max) { return std::uniform_int_distribution<int>(min, max)(*engine); },
    };
}
