#pragma once

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/render/PropertyMap.hpp"

// How a surface looks, as named colours ("_Color") and numbers ("_Rotation") that the front end
// reads when it draws. One material is shared by everything drawn with it, so a change to it
// shows on all of them; materials live in a MaterialLibrary and are used by pointer.
class Material {
public:
    explicit Material(std::string name) : name_(std::move(name)) {}
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return name_; }

    // A colour never set reads as transparent black, a number never set as 0.
    glm::vec4 GetColor(std::string_view property) const;
    void SetColor(std::string_view property, glm::vec4 value) { colors_.Set(property, value); }
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_.Set(property, value); }

private:
    std::string name_;
    PropertyMap<glm::vec4> colors_;
    PropertyMap<float> floats_;
};
