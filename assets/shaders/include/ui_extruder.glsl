// Extruded text and sprites: the coverage of _MainTex (the font atlas or the sprite) at uv0, clipped
// to the glyph's or sprite's texture rectangle so the widened quad shows nothing of its neighbours,
// lit by _LightingGradient from the bottom of the rectangle to its top and scaled by "_Power". The
// light starts at kLightFoot of the gradient, not at its dark end: a glyph's foot would otherwise fade
// into the dark plate under it and the lower half of a digit would not read.
// HX_UI_MULTIPLY: the result multiplies what is behind (white where nothing is covered).
#include "include/ui.glsl"

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _LightingGradient;
uniform float _Power;
const float kLightFoot = 0.5;
void main() {
    float coverage = texture(_MainTex, vUV.xy).a * hx_InsideRect(vUV.xy, vRect) * vColor.a;
    vec3 light = texture(_LightingGradient, vec2(hx_LookupColumn(1.0), mix(kLightFoot, 1.0, hx_HeightInRect(vUV.xy, vRect)))).rgb;
    vec3 lit = light * vColor.rgb;
    float amount = clamp(coverage * _Power, 0.0, 1.0);
#ifdef HX_UI_MULTIPLY
    hx_FragColor = vec4(mix(vec3(1.0), lit, amount), 1.0);
#else
    hx_FragColor = vec4(lit * coverage * _Power, coverage);
#endif
}
#endif
