#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.hpp"

class Label;

// A panel that interrupts play, fetched by name from the canvas; shown by activating its object.
class Popup final : public Component {
public:
    explicit Popup(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    void Show();
    void Hide();
    bool IsShown() const { return IsActive(); }

    // The labels in the popup's tree, shown or not, depth first in child order; a popup nested
    // inside keeps its labels to itself.
    std::vector<Label*> Labels() const;
    // Label i gets text i; texts beyond the last label are logged and dropped.
    void SetTexts(std::initializer_list<std::string_view> texts);

private:
    std::string name_;
};
