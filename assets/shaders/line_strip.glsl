// The CPU line strip: its corners are already in the world; coloured from _LaserTex at UV0, added.
#pragma helixor queue 3000
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor cull off
#pragma helixor default _HDR 1
#pragma helixor default _LaserTex black
#include "include/line_strip.glsl"

#ifdef HX_VERTEX
void main() {
    vUV = hx_uv0.xy;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif
