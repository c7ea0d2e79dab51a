#include "game/content/GameSession.hpp"

#include <stdexcept>

#include "game/core/GameInfo.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerInfo.hpp"

GameSession::GameSession() {
    GameInfo = GameInfoRecord{};
    PlayerInfo = PlayerInfoRecord{};
    GameSettings = GameSettingsRecord{};
}

GameSession::~GameSession() = default;

Game& GameSession::Start(const GameServices& services, std::uint64_t seed) {
    // A second game would start on the first one's records: a new session starts it.
    if (game_) throw std::logic_error("a game session starts one game");
    game_ = std::make_unique<Game>(services, seed);
    return *game_;
}
