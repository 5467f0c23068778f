// The metal game logo's kind: the logo's picture times the vertex colour and _Color, alpha blended
// over the UI. No screen of the game draws it yet; the store holds the kind so that one can.
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 5 10
#pragma helixor default _Color 1 1 1 1
#pragma helixor default _MainTex white
#include "include/ui.glsl"

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() { hx_FragColor = texture(_MainTex, vUV.xy) * vColor * _Color; }
#endif
