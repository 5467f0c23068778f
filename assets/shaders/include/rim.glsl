// Tunnel rims: the band's UV0 is (loop brightness, place across the stripe); the colour is the sum of
// the visual's two lookup textures (a black second one changes nothing). Define HX_RIM_ADDITIVE for the
// additive kinds.
#include "include/common.glsl"
#include "include/helixor.glsl"

#ifdef HX_VERTEX
out vec2 vUV;
out float vDepth;
void main() {
    vec4 world = hx_ObjectToWorldPos(hx_position);
    vUV = hx_uv0.xy;
    vDepth = hx_ViewDepth(world);
    gl_Position = hx_MatrixVP * world;
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _LightTex;
uniform sampler2D _LightTex2;
in vec2 vUV;
in float vDepth;
void main() {
    vec2 uv = hx_LookupUV(vUV);
    vec3 c = texture(_LightTex, uv).rgb + texture(_LightTex2, uv).rgb;
#ifdef HX_RIM_ADDITIVE
    c = hx_FogAdditive(c, vDepth);
#else
    c = hx_FogOpaque(c, vDepth);
#endif
    hx_FragColor = vec4(c * _HDR, 1.0);
}
#endif
