#pragma once

#include <string>

#include <gtest/gtest.h>

#include "api/records/JsonReader.h"

namespace mirufo::test {

/// The object of a JSON text written in a test; a test that writes broken JSON fails.
inline picojson::object parsed(const std::string& text) {
    auto object = parseAnswerObject(text);
    EXPECT_TRUE(object) << text;
    return object ? *object : picojson::object{};
}

}  // namespace mirufo::test
