#pragma once
// FlareMeshParameters: the record that describes one named flare mesh (a star of streaks, a ring or a
// disc, squeezed, copied around the centre, scaled and turned), carried by one child of the flare
// generator's object. The records are authored data: "Helixor/FlareGenerator.json" lists them, and
// ReadFlareSettings turns one JSON object into a record, keeping the default of every field that is
// missing, of the wrong kind, not finite, or negative where only a size or count makes sense (each such
// field is logged once with the file and the record's name).
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/plain_behavior.h"
#include "engine/math/vector2.h"
#include "game/decoration/curve_types.h"

namespace Helixor::Flares {

class FlareMeshParameters final : public QORCore::PlainBehavior {
public:
    // Which builder makes the mesh: Circle and Anamorphic both make the disc.
    enum class MeshType : std::int32_t { Star = 0, Ring = 1, Circle = 2, Anamorphic = 3 };

    struct FlareSettings {
        std::string refName;  // the mesh's name in the table
        MeshType meshType = MeshType::Star;
        int streakCount = 0;  // streaks of a star, segments of a ring or disc
        float globalScale = 1.0f;
        float streakLength = 1.0f;
        float midLength = 0.1f;  // distance of a streak's two side points from the centre
        float midPointLocationLerpInStreak = 0.5f;
        float brightestUVScale = 1.0f;                   // lookup v of the brightest vertex
        float middleUVScale = 0.5f;                      // lookup v of the middle vertices
        engine::Vector2 randomGenerator1{1.0f, 1.0f};    // range of each streak's random length factor
        engine::Vector2 effectMinMaxValues{0.0f, 1.0f};  // inner and outer radius
        QORRendering::LightningCurveType texType = QORRendering::LightningCurveType::Laser1;  // not read
        bool useDualTexture = false;                                                          // not read
        float angleOffset = 0.0f;                              // degrees, counter-clockwise, last
        engine::Vector2 squeeze{1.0f, 1.0f};                   // scale of x and y, first
        int cloneCount = 0;                                    // rotated copies added around the centre
        float cloneDistance = 0.0f;                            // offset along +y before copying
        engine::Vector2 cloneRandomRotationRange{0.0f, 0.0f};  // degrees, each copy's own spin
    };

    FlareSettings settings;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

// One record from a JSON object; `file` names the asset in the log lines.
FlareMeshParameters::FlareSettings ReadFlareSettings(const nlohmann::ordered_json& record,
                                                     const std::string& file);

}  // namespace Helixor::Flares
