#pragma once
// Every text the engine shows the player, as Windows-1251 bytes.

#include <string>

namespace game {

struct Texts {
    std::string questionLabel;      // "Вопрос № " + number
    std::string correctAnswer;      // + prize + kPoints
    std::string points;             // " баллов"
    std::string win;
    std::string wrongAnswer;        // + guaranteed sum + points
    std::string stop;               // + prize + stopEnd
    std::string stopEnd;            // " баллов."
    std::string newGameHint;
    std::string audience;           // "Голоса распределились так: A-"
    std::string phoneDontKnow;
    std::string phoneAnswer;        // + "\"A\"" ...
    std::string about;
    std::string author;
    std::string editing;
};

// Where players and question authors reach the team.
inline constexpr const char* kContactEmail = "vornaks-team@example.org";

const Texts& texts();

}  // namespace game
