// UI shapes: the lighting lookup _MainTex at uv0 times the vertex colour, scaled by "_Power". The kind
// picks the blending; HX_UI_TOWARDS_WHITE fades towards white instead of black as the power falls, for
// the kinds that multiply or keep the darker colour (white leaves what is behind unchanged).
#include "include/ui.glsl"

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform float _Power;
void main() {
    vec4 shade = texture(_MainTex, vUV.xy) * vColor;
#ifdef HX_UI_TOWARDS_WHITE
    hx_FragColor = vec4(mix(vec3(1.0), shade.rgb, clamp(_Power * shade.a, 0.0, 1.0)), 1.0);
#else
    hx_FragColor = vec4(shade.rgb * _Power, shade.a);
#endif
}
#endif
