// UI shapes: the lighting lookup _MainTex at uv0 times the vertex colour is the shape's light, scaled by
// "_Power". The kind picks the blending:
// - HX_UI_TOWARDS_WHITE (the multiplying kind): the light's colour, fading towards white (which leaves what
//   is behind unchanged) as the power falls.
// - HX_UI_SHADOW (the darkening kind, multiplying what is behind): the shape's shadow, 1 - light x
//   power, so a plate at power 0.8 under a label keeps the tunnel behind it at a fifth of its light,
//   whatever it shows, and the fringe, whose light falls to black, fades the shadow out instead of
//   drawing a black rim. At power 0 nothing changes.
// - otherwise the light times the power (added, or replacing what is behind).
// The strength of the first two is the power times the vertex alpha: a lookup texture's alpha says
// whether its set has a hue (the Gray set carries 0), not how opaque the shape is.
#include "include/ui.glsl"

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform float _Power;
void main() {
    vec4 shade = texture(_MainTex, vUV.xy) * vColor;
    float amount = clamp(_Power * vColor.a, 0.0, 1.0);
#if defined(HX_UI_SHADOW)
    hx_FragColor = vec4(vec3(1.0) - clamp(shade.rgb, 0.0, 1.0) * amount, 1.0);
#elif defined(HX_UI_TOWARDS_WHITE)
    hx_FragColor = vec4(mix(vec3(1.0), shade.rgb, amount), 1.0);
#else
    hx_FragColor = vec4(shade.rgb * _Power, shade.a);
#endif
}
#endif
