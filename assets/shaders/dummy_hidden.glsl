// The material of hidden objects: it draws nothing (every vertex lies beyond the near plane).
#pragma helixor queue 2000
#pragma helixor zwrite off
#include "include/common.glsl"

#ifdef HX_VERTEX
void main() { gl_Position = vec4(0.0, 0.0, 2.0, 1.0); }
#endif

#ifdef HX_FRAGMENT
void main() { discard; }
#endif
