#pragma once

#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

// A view that writes its texts each time it opens (OnActivate) and again when the language
// changes while it shows (GameEvents::languageChanged), as its fixed labels do.
class TranslatedView : public Component {
public:
    void OnCreate() override;

private:
    Connection languageChanged_;
};
