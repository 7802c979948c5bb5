#pragma once

class JsonReader;

/// Hands the login answer's days, bonuses and login events to the login-event manager, which keeps them until
/// the board's start-of-play chain shows them.
void handOverLoginBonus(const JsonReader& login);
