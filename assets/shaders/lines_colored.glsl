// Coloured lines and meshes drawn immediately: the vertex colour times _Color. Blending, culling and
// depth writes follow the material's "_SrcBlend", "_DstBlend", "_Cull" and "_ZWrite".
#pragma helixor queue 3000
#pragma helixor blend 5 10
#pragma helixor zwrite off
#pragma helixor default _Color 1 1 1 1
#include "include/common.glsl"

#ifdef HX_VERTEX
out vec4 vColor;
void main() {
    vColor = hx_color;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif

#ifdef HX_FRAGMENT
uniform vec4 _Color;
in vec4 vColor;
void main() { hx_FragColor = vColor * _Color; }
#endif
