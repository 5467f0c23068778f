// UI glows: the glow lookup (_MainTex) read at the brightness in u and the place across the band in v,
// scaled by "_Power" and added. The glow mesh carries no colour of its own.
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 1 1
#pragma helixor default _Power 1
#pragma helixor default _MainTex white
#include "include/ui.glsl"

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform float _Power;
void main() {
    vec3 glow = texture(_MainTex, vec2(hx_LookupColumn(vUV.x), vUV.y)).rgb;
    hx_FragColor = vec4(glow * _Power, 1.0);
}
#endif
