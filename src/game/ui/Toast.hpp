#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class Label;

// A short word on its object, one at a time: each is shown for `showSeconds` in `label`, then the
// next one waiting; the object is hidden while there is nothing to say. A word is made when it
// shows, and made again if the language changes meanwhile (GameEvents::languageChanged).
class Toast : public Component {
public:
    using Words = std::function<std::string()>;

    void OnCreate() override;
    void Show(Words words);

    Label* label = nullptr;
    float showSeconds = 2.5f;

private:
    void Next();

    std::vector<Words> waiting_;
    Words showing_;
    Connection languageChanged_;
};
