// Line strips: every kind takes its colour from the lookup _LaserTex at UV0 (u brightness, v across the
// strip), added, with no depth write; the GPU kinds widen their centre-line vertices in screen space by
// UV0.z pixels (signed: the side) across the line's projected direction.
#include "include/common.glsl"
#include "include/helixor.glsl"

#ifdef HX_VERTEX
out vec2 vUV;

// The unit screen perpendicular of the direction from a to b (both clip positions), in pixels' aspect.
vec2 hx_ScreenPerpendicular(vec4 a, vec4 b) {
    vec2 pa = a.xy / max(a.w, 1e-5) * hx_ScreenParams.xy;
    vec2 pb = b.xy / max(b.w, 1e-5) * hx_ScreenParams.xy;
    vec2 d = pb - pa;
    float len = length(d);
    return len > 1e-5 ? vec2(-d.y, d.x) / len : vec2(0.0);
}

// Moves a clip position sideways by `pixels` along the screen direction `side` (unit, in pixels).
vec4 hx_OffsetPixels(vec4 clip, vec2 side, float pixels) {
    clip.xy += side * pixels * hx_ScreenParams.zw * 2.0 * clip.w;
    return clip;
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _LaserTex;
in vec2 vUV;
void main() { hx_FragColor = vec4(texture(_LaserTex, hx_LookupUV(vUV)).rgb * _HDR, 1.0); }
#endif
