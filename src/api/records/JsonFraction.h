#pragma once

#include <string>

class JsonReader;

/// A JSON number kept with its fraction; 0 when the key is absent, holds another type or is not finite.
double readFraction(const JsonReader& from, const std::string& key);
