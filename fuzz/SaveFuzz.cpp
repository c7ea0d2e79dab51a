// The bytes of a save file through a whole launch: the store reads them, the save manager loads
// the ship and power-up upgrades and the player record from them, the hold screen shows them, and
// the game saves. Whatever the bytes, nothing may escape or crash, and what the game writes must
// be a save it reads back whole: a game that writes a save it then calls damaged (too large, too
// deep, not JSON) loses the player's progress at the next launch.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "GameOnSave.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/save/MemoryMedium.hpp"
#include "platform/save/SaveStore.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::Capture quiet;
    const SettableClock clock;
    auto read = std::make_unique<MemoryMedium>(std::string(reinterpret_cast<const char*>(data), size));
    const MemoryMedium& file = *read;
    SaveStore store(std::move(read), clock);
    // A save the store refused leaves it empty: from there on every such input is the same first
    // launch, which the first seed plays already. Only saves it took go on into the game.
    if (!file.aside.empty()) return 0;
    {
        GameOnSave launch(store);
        launch.PlayStartUp();
        launch.Save();
    }
    if (!file.content) {
        std::fprintf(stderr, "the game's save left no save behind\n");
        std::abort();
    }

    auto reread = std::make_unique<MemoryMedium>(*file.content);
    const MemoryMedium& written = *reread;
    const SaveStore next(std::move(reread), clock);
    if (!written.aside.empty()) {
        std::fprintf(stderr, "the game wrote a save of %zu bytes that it reads as damaged:\n%s\n", file.content->size(),
                     quiet.Lines().empty() ? "" : quiet.Lines().back().c_str());
        std::abort();
    }
    return 0;
}
