#pragma once

class JsonReader;

/// Fills `VQAvatar` from the answer's "avatar" object and then `VQLife` from its "life" object, as the status answer,
/// the board's end-of-turn answer and the take-over check do. A key that holds no object leaves its record as it was.
void fillAvatarAndLife(const JsonReader& answer);
