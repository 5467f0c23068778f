// The global screen fader's quad: a flat _Color, its alpha the fade, blended over the frame. Drawn by
// the fader's own camera after every other camera, with no depth test.
#pragma helixor queue 4000
#pragma helixor blend 5 10
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _Color 0 0 0 0
#include "include/common.glsl"

#ifdef HX_VERTEX
void main() { gl_Position = hx_ObjectToClipPos(hx_position); }
#endif

#ifdef HX_FRAGMENT
uniform vec4 _Color;
void main() { hx_FragColor = _Color; }
#endif
