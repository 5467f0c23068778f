// Raw images: the texture as it is, times the vertex colour, alpha blended.
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 5 10
#pragma helixor default _MainTex white
#include "include/ui.glsl"

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
void main() { hx_FragColor = texture(_MainTex, vUV.xy) * vColor; }
#endif
