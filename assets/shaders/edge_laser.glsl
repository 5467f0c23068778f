// The plain edge laser. It takes only the frame values, so it fades out by the fog dimensions (gone at 90 m).
#pragma helixor queue 3000
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor default _HDR 1
#pragma helixor default _ZFlatten 1 0 0 0
#pragma helixor default _Brightness 1
#pragma helixor default _Power 1
#pragma helixor default _Scale 0.208
#define HX_EDGE_DIMFADE
#include "include/edge_laser.glsl"
