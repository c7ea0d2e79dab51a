/*
 * Shows and hides a popup by switching its object on and off, and fills its labels by position.
 * SetTexts walks the tree afresh on each call, so adding or reordering labels changes which text
 * lands where.
 */
#include "platform/ui/Popup.hpp"

#include <string>

#include "platform/core/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

namespace {
void CollectLabels(const GameObject& object, const Popup& owner, std::vector<Label*>& out) {
    // The walk starts on the owner's own object, so the owner itself must pass; another popup cuts
    // off its whole branch.
    if (const Popup* popup = object.GetComponent<Popup>(); popup && popup != &owner) return;
    object.ForEachComponent([&out](Component& component) {
        if (auto* label = dynamic_cast<Label*>(&component)) out.push_back(label);
    });
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectLabels(object.Child(i), owner, out);
}
}  // namespace

void Popup::Show() { gameObject().SetActive(true); }

void Popup::Hide() { gameObject().SetActive(false); }

std::vector<Label*> Popup::Labels() const {
    std::vector<Label*> labels;
    CollectLabels(gameObject(), *this, labels);
    return labels;
}

void Popup::SetTexts(std::initializer_list<std::string_view> texts) {
    const std::vector<Label*> labels = Labels();
    if (texts.size() > labels.size())
        Log::Line("popup " + name_ + " has " + std::to_string(labels.size()) + " labels for " +
                  std::to_string(texts.size()) + " texts; the rest are dropped");
    std::size_t i = 0;
    for (std::string_view text : texts) {
        // Labels left over keep their text: two texts for three labels leave the third untouched.
        if (i == labels.size()) break;
        labels[i++]->SetText(text);
    }
}
