#include "game/content/GameSession.hpp"

#include <stdexcept>

#include "game/core/GameInfo.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Texts.hpp"

GameSession::GameSession() {
    GameInfo = GameInfoRecord{};
    PlayerInfo = PlayerInfoRecord{};
    GameSettings = GameSettingsRecord{};
    Texts::Use(Language::English);
}

GameSession::~GameSession() = default;

Game& GameSession::Start(const GameServices& services, std::uint64_t seed) {
    // A second game would start on the first one's records: a new session starts it.
    if (game_) throw std::logic_error("a game session starts one game");
    game_ = std::make_unique<Game>(services, seed);
    return *game_;
}
