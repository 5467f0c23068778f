// Shared by the UI material kinds: the vertex stage hands on uv0, the vertex colour and the tangent (the
// texture rectangle an extruded glyph or sprite may sample inside), and the fragment stage has the
// lookup-texture column and the clip to that rectangle.
// The object matrix only places the vertices (keep it so: the canvas merges alike draws into one
// buffer placed beforehand).
#pragma helixor batch
#include "include/common.glsl"

#ifdef HX_VERTEX
out vec4 vUV;
out vec4 vColor;
out vec4 vRect;
void main() {
    vUV = hx_uv0;
    vColor = hx_color;
    vRect = hx_tangent;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif

#ifdef HX_FRAGMENT
in vec4 vUV;
in vec4 vColor;
in vec4 vRect;

// The texel centre of brightness u in a lookup texture's six columns.
float hx_LookupColumn(float u) { return (0.5 + 5.0 * clamp(u, 0.0, 1.0)) / 6.0; }

// 1 inside the rectangle (min x, min y, max x, max y), 0 outside. An empty rectangle (a mesh that was
// not extruded) clips nothing.
float hx_InsideRect(vec2 uv, vec4 rect) {
    if (rect.z <= rect.x || rect.w <= rect.y) return 1.0;
    vec2 inside = step(rect.xy, uv) * step(uv, rect.zw);
    return inside.x * inside.y;
}

// Where a colour lies in the rectangle from its bottom (0) to its top (1); 0.5 for an empty one.
float hx_HeightInRect(vec2 uv, vec4 rect) {
    if (rect.w <= rect.y) return 0.5;
    return clamp((uv.y - rect.y) / (rect.w - rect.y), 0.0, 1.0);
}
#endif
