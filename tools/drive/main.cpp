// mirufo-drive: the game without a window, played by one command a line, answered by one line of JSON.

#include <picojson.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/player/Autoplay.h"
#include "tools/player/Player.h"

namespace {

using mirufo::drive::Player;
using Object = picojson::object;

picojson::value number(double value) {
    return picojson::value(value);
}

/// Numbers from the command line; a word that is no number makes the command fail.
bool readNumbers(std::istringstream& words, std::initializer_list<double*> numbers) {
    for (double* number : numbers) {
        // Numbers before the bad word are already stored when this fails, so callers test the
        // result before they use them. Words left over after the last number are ignored.
        if (!(words >> *number)) return false;
    }
    return true;
}

Object lookAnswer(Player& player) {
    const auto look = player.look();
    picojson::array texts, pictures, missing;
    for (const auto& text : look.texts) texts.emplace_back(text);
    for (const auto& picture : look.pictures) {
        pictures.emplace_back(Object{{"name", picojson::value(picture.name)},
                                     {"x", number(picture.box.left())},
                                     {"y", number(picture.box.bottom())},
                                     {"w", number(picture.box.size.width)},
                                     {"h", number(picture.box.size.height)}});
    }
    for (const auto& name : look.missing) missing.emplace_back(name);
    // The three keys are there even when nothing was seen, with empty arrays, so a reader need not
    // test for them.
    return {{"texts", picojson::value(texts)},
            {"pictures", picojson::value(pictures)},
            {"missing", picojson::value(missing)}};
}

Object run(Player& player, const std::string& line) {
    std::istringstream words{line};
    std::string command;
    words >> command;
    Object answer;
    bool ok = true;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, seconds = 0;
    if (command == "wait") {
        ok = readNumbers(words, {&seconds}) && seconds >= 0;
        if (ok) player.wait(seconds);
    } else if (command == "tap") {
        ok = readNumbers(words, {&x1, &y1});
        if (ok) player.tap({x1, y1});
    } else if (command == "drag") {
        ok = readNumbers(words, {&x1, &y1, &x2, &y2, &seconds});
        // The seconds need no check: Player::drag makes one move at least, so 0 or less still
        // drags, in a single move.
        if (ok) player.drag({x1, y1}, {x2, y2}, seconds);
    } else if (command == "back") {
        player.back();
    } else if (command == "press") {
        std::string picture;
        ok = static_cast<bool>(words >> picture) && player.press(picture);
    } else if (command == "type") {
        // The rest of the line, as typed, spaces included.
        std::string text;
        std::getline(words, text);
        // getline starts right after the command, so the one space between them is dropped; a
        // second space would belong to the text.
        if (!text.empty() && text.front() == ' ') text.erase(0, 1);
        ok = player.type(text);
    } else if (command == "look") {
        answer = lookAnswer(player);
    } else if (command == "shot") {
        std::string file;
        ok = static_cast<bool>(words >> file) && player.shot(file);
    } else if (command == "monkey") {
        ok = readNumbers(words, {&seconds}) && seconds >= 0;
        // The number read is a count of frames here, cut to a whole one: 90.7 gives 90.
        if (ok) player.monkey(static_cast<int>(seconds));
    } else if (command == "play") {
        double lives = 0;
        // Tested before the cut to a whole number, so 0.5 is refused instead of becoming 0 lives,
        // and 2.9 plays 2.
        ok = readNumbers(words, {&lives}) && lives >= 1;
        if (ok) {
            const auto result = mirufo::drive::playLives(player, static_cast<int>(lives));
            // A run that gave up still reports its lives and spins, with the last screen's
            // pictures in `stuck`.
            ok = result.ok;
            answer = {{"lives", number(result.lives)}, {"spins", number(result.spins)}};
            if (!result.ok) answer["stuck"] = picojson::value(result.stuck);
        }
    } else if (command == "stats") {
        // Nothing here turns drawing on, so the frame times are of the updates alone. They are
        // read before the extra draw below.
        const auto stats = player.stats();
        answer = {{"objects", number(static_cast<double>(stats.liveObjects))},
                  {"resident", number(static_cast<double>(stats.residentBytes))},
                  {"frames", number(static_cast<double>(stats.frames))},
                  {"frame_p99_ms", number(stats.frameP99Milliseconds)},
                  {"frame_worst_ms", number(stats.frameWorstMilliseconds)}};
        // What the screen now costs to draw, as drawn once more.
        const engine::Renderer::Counts drawn = player.drawCounts();
        answer["screens_drawn"] = number(drawn.screens);
        answer["texture_changes"] = number(static_cast<double>(drawn.textureChanges));
    } else {
        ok = false;
        answer["error"] = picojson::value("unknown command: " + command);
    }
    // Set last, because branches above assign the whole answer and would wipe an earlier entry.
    answer["ok"] = picojson::value(ok);
    return answer;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = mirufo::host::parseOptions(argc, argv, false, exitCode);
    if (!options) return exitCode;
    std::string error;
    auto player = Player::start(*options, error);
    if (!player) {
        std::fprintf(stderr, "mirufo-drive: %s\n", error.c_str());
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        // A blank line gets no answer, so a caller that pairs answers with commands must not count
        // it.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // endl flushes each answer; a program waiting for it at the other end of a pipe could
        // otherwise wait forever while it sits in the buffer.
        std::cout << picojson::value(run(*player, line)).serialize() << std::endl;
    }
    return 0;
}
