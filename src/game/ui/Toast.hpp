#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.hpp"

class Label;

// A short word on its object, one at a time: each text is shown for `showSeconds` in `label`,
// then the next one waiting; the object is hidden while there is nothing to say.
class Toast : public Component {
public:
    void Show(std::string_view text);

    Label* label = nullptr;
    float showSeconds = 2.5f;

private:
    void Next();

    std::vector<std::string> waiting_;
    bool showing_ = false;
};
