// The company logo's pictures, seen through one fading material: _MainTex times the vertex colour,
// its alpha times _Color's, the colour raised to the power _GammaPer1 (the film curve of the fade).
// _UVShift (one screen pixel in x) nudges the lookup by a fraction of a pixel. Alpha blended over
// what is there.
#pragma helixor queue 3000
#pragma helixor blend 5 10
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _Color 1 1 1 1
#pragma helixor default _GammaPer1 1
#pragma helixor default _MainTex white
#include "include/common.glsl"

#ifdef HX_VERTEX
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = hx_uv0.xy;
    vColor = hx_color;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _GammaPer1;
uniform vec4 _UVShift;
in vec2 vUV;
in vec4 vColor;
void main() {
    vec4 c = texture(_MainTex, vUV + _UVShift.xy * 0.25) * vColor;
    hx_FragColor = vec4(pow(c.rgb, vec3(_GammaPer1)) * _Color.rgb, c.a * _Color.a);
}
#endif
