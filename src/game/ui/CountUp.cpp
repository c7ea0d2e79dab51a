/*
 * Reads the final figure from the label's own text on activation, then counts up to it from zero.
 * The text must therefore be written before the object activates, because the first Show replaces
 * it.
 */
#include "game/ui/CountUp.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "game/core/GroupedNumber.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

void CountUp::OnCreate() {
    label_ = gameObject().GetComponent<Label>();
    assert(label_ && "CountUp needs a label on its object");
}

void CountUp::OnActivate() {
    target_ = 0;
    // Separators and other signs are skipped: "1,250" gives 1250, and a text without digits gives
    // 0.
    for (const char c : label_->Text())
        if (std::isdigit(static_cast<unsigned char>(c))) target_ = target_ * 10 + (c - '0');
    started_ = Time().Now();
    counting_ = true;
    Show(0);
}

void CountUp::FrameStep() {
    if (!counting_) return;
    // Negative during the delay, which the clamp turns into a steady zero.
    const float t = std::clamp((Time().Now() - started_ - delay) / seconds, 0.0f, 1.0f);
    // Ease out: most of the figure at once, the last digits ticking in.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    // Halfway through, 1000 shows as 875. The end uses the target itself, so rounding cannot alter
    // the final figure.
    Show(t >= 1.0f ? target_ : static_cast<long long>(static_cast<double>(target_) * eased));
    counting_ = t < 1.0f;
}

void CountUp::Show(long long value) {
    text_ = GroupedNumber(value, device ? device->Numbers().groupSeparator : std::string_view(","));
    label_->SetText(text_);
}
