// Star streaks: _MainTex times the vertex colour, scaled by _Power (0 hides them), added to what is
// there (no depth write).
#pragma helixor queue 3000
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor default _Power 1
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
uniform float _Power;
in vec2 vUV;
in vec4 vColor;
void main() { hx_FragColor = texture(_MainTex, vUV) * vColor * _Power; }
#endif
