/*
 * Holds the shared default metrics in a function-local static, built on first use, so a call
 * during static initialisation still finds one; setting null restores a GridMetrics.
 */
#include "runtime/TextMetrics.h"

#include "runtime/GridMetrics.h"

namespace rt {

namespace {

std::shared_ptr<const TextMetrics>& current() {
    static std::shared_ptr<const TextMetrics> metrics = std::make_shared<GridMetrics>();
    return metrics;
}

} // namespace

std::shared_ptr<const TextMetrics> TextMetrics::defaultMetrics() {
    return current();
}

void TextMetrics::setDefaultMetrics(std::shared_ptr<const TextMetrics> metrics) {
    current() = metrics ? std::move(metrics) : std::make_shared<GridMetrics>();
}

} // namespace rt
