// Unlit: the texture _MainTex at UV0, tinted by _Color. Opaque.
#pragma helixor queue 2000
#pragma helixor default _Color 1 1 1 1
#include "include/common.glsl"

#ifdef HX_VERTEX
out vec2 vUV;
void main() {
    vUV = hx_uv0.xy;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUV;
void main() { hx_FragColor = texture(_MainTex, vUV) * _Color; }
#endif
