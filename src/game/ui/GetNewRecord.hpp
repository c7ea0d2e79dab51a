#pragma once

#include "platform/scene/Component.hpp"

class Label;

// The result screen's new-record marker: shown exactly when the run just ended beat the best.
class GetNewRecord : public Component {
public:
    void OnCreate() override;
    void OnActivate() override;

    Label* newRecordText = nullptr;
};
