#pragma once

#include "platform/device/NetworkReachability.hpp"

// Gives the answer it was told, for tests and headless runs.
class FixedReachability final : public NetworkReachability {
public:
    explicit FixedReachability(Reachability answer) : answer_(answer) {}

    Reachability Check() const override { return answer_; }
    void Set(Reachability answer) { answer_ = answer; }

private:
    Reachability answer_;
};
