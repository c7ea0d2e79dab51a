#include "game/ui/GetRecordScore.hpp"

#include <cassert>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/core/PlayerInfo.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

namespace {
// `value` with `separator` between each group of three digits, counted from the right.
std::string Grouped(int value, std::string_view separator) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, std::llabs(value)).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    std::string text;
    if (value < 0) text += '-';
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}
}  // namespace

void GetRecordScore::OnCreate() { score = gameObject().GetComponent<Label>(); }

void GetRecordScore::UpdateScore() {
    // Looked for again on each try, or the retries could never end.
    if (!score) score = gameObject().GetComponent<Label>();
    if (!score) {
        if (!IsScheduled("UpdateScore")) Schedule("UpdateScore", 0.5f, [this] { UpdateScore(); });
        return;
    }
    assert(device && "GetRecordScore needs the device for its number format");
    score->SetText(Grouped(PlayerInfo.curRecord, device->Numbers().groupSeparator));
}
