/*
 * Looks the key up in the reader's raw object, because JsonReader's integer reads would cut 2.75
 * to 2.
 */
#include "api/records/JsonFraction.h"

#include <cmath>

#include "api/records/JsonReader.h"

double readFraction(const JsonReader& from, const std::string& key) {
    if (!from.raw()) return 0;
    const auto found = from.raw()->find(key);
    if (found == from.raw()->end() || !found->second.is<double>()) return 0;
    const double number = found->second.get<double>();
    return std::isfinite(number) ? number : 0;
}
