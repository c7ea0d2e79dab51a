#pragma once

#include "game/core/Texts.hpp"
#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class Label;

// Keeps a label's fixed text in the current language: sets it when the label first shows and
// again whenever the language changes (GameEvents::languageChanged), hidden or not.
class TranslatedText : public Component {
public:
    TranslatedText(Label& label, TextKey key) : label_(label), key_(key) {}

    void OnCreate() override;
    TextKey Key() const { return key_; }

private:
    void Apply();

    Label& label_;
    TextKey key_;
    Connection languageChanged_;
};
