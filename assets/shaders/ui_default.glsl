// UI graphics: _MainTex (white when unset) times the vertex colour times _Color, alpha blended,
// drawn in order over what is there (no depth test or write).
#pragma helixor queue 3000
#pragma helixor blend 5 10
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _Color 1 1 1 1
#pragma helixor default _MainTex white
// Placement only, and the alpha is the vertex colour's times the texture's and _Color's: a fully
// transparent mesh (a hit area) draws nothing and is skipped.
#pragma helixor batch
#pragma helixor alpha vertex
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
in vec2 vUV;
in vec4 vColor;
void main() { hx_FragColor = texture(_MainTex, vUV) * vColor * _Color; }
#endif
