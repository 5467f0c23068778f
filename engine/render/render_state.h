#pragma once
// The fixed-function state a material draws with: blending, depth test and write, face culling and
// the render queue. The numbers are the ones the game's materials use as float properties
// ("_SrcBlend" 5 with "_DstBlend" 10 is alpha blending, "_BlendOp" 3 keeps the smaller of source and
// destination, "_Cull" 0 is off, "_ZWrite" 0 is off), so one table serves the properties, the shader
// defaults and the GL calls.
//
// Depth runs reversed (near 1, far 0, cleared to 0): a compare function is stated as for ordinary
// depth ("LessEqual" passes what is nearer or as near) and turned into the reversed GL test.
// Front faces are those wound clockwise on screen; culling is off unless a material asks.
#include <cstdint>

namespace engine {

enum class BlendFactor : std::int32_t {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

// How the weighted source and destination combine. Min and Max ignore the factors (GL's rule).
enum class BlendOp : std::int32_t { Add = 0, Subtract = 1, ReverseSubtract = 2, Min = 3, Max = 4 };

enum class CullMode : std::int32_t { Off = 0, Front = 1, Back = 2 };

enum class CompareFunction : std::int32_t {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

// Render queues: up to kLastOpaqueQueue a queue is drawn in submission order, above it back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int kLastOpaqueQueue = 2500;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct RenderState {
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    BlendOp blendOp = BlendOp::Add;
    CullMode cull = CullMode::Off;
    bool zWrite = true;
    CompareFunction zTest = CompareFunction::LessEqual;
    int queue = RenderQueue::Geometry;

    bool blends() const {
        return srcBlend != BlendFactor::One || dstBlend != BlendFactor::Zero || blendOp != BlendOp::Add;
    }
    friend bool operator==(const RenderState&, const RenderState&) = default;

    // A state property's new value ("_SrcBlend", "_DstBlend", "_BlendOp", "_Cull", "_ZWrite", "_ZTest");
    // values outside a table are ignored. True when the name is one of them.
    bool ApplyProperty(int propertyId, float value);
    static bool IsStateProperty(int propertyId);
};

}  // namespace engine
