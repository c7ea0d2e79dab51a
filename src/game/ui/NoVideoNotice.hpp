#pragma once

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

// A short word on its object that no video could be shown, for a while after each daily video
// that was not watched to the end: the reward is still on offer, and the player sees that the
// press was heard. Its object starts hidden; each new word starts the while again.
class NoVideoNotice : public Component {
public:
    void OnCreate() override;

    float showSeconds = 2.5f;

private:
    void Show();

    Connection skipped_;
    int shows_ = 0;
};
