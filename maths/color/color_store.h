#pragma once
// A small store of five colour templates, each five hex colours (left 1, left 2, main, right 1,
// right 2), held by a component on the object template "Prefabs/ColorStore". The template's data
// is the text asset of the same path (a JSON object with the five strings). GetColor caches a
// template's string on first use, so the object template is loaded once per template.
// A missing store, a missing entry or text that does not parse gives transparent black and one
// log line.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace QORMaths::QORColor {

class ColorStore : public engine::Component {
public:
    enum class ColorTemplate : std::int32_t {
        Default = 0,
        Birds = 1,
        Military = 2,
        Nature = 3,
        Space = 4,
        Last = 5
    };
    enum class ColorType : std::int32_t { Left1 = 0, Left2 = 1, Main = 2, Right1 = 3, Right2 = 4 };
    static constexpr const char* kTemplatePath = "Prefabs/ColorStore";

    std::string colorsDefault;
    std::string colorsBirds;
    std::string colorsMilitary;
    std::string colorsNature;
    std::string colorsSpace;

    static engine::Color GetColor(ColorTemplate colorTemplate, ColorType type);
    // Registers the object template (a root with this component, filled from the text asset).
    // GetColor registers it itself when nobody has.
    static void RegisterTemplate();
    // Forgets the cached strings (tests), and counts the object-template loads made so far.
    static void ResetCache();
    static int TemplateLoadCount();

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    static std::array<std::string, 5>& _templates();
};

}  // namespace QORMaths::QORColor
