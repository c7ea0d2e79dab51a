/*
 * Checks each frame for a full indicator, sets it back to zero and animates it to full again.
 */
#include "game/ui/ProgressorLoop.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/ProgressIndicator.hpp"

void ProgressorLoop::OnCreate() { p = gameObject().GetComponent<ProgressIndicator>(); }

void ProgressorLoop::FrameStep() {
    if (p->Value() != 1.0f) return;
    p->SetValue(0.0f);
    p->AnimateTo(1.0f);
}
