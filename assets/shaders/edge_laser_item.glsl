// The edge lasers of level objects, fogged.
#pragma helixor queue 3000
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor default _HDR 1
#pragma helixor default _ZFlatten 1 0 0 0
#pragma helixor default _Brightness 1
#pragma helixor default _Power 1
#pragma helixor default _Scale 0.208
#define HX_EDGE_FOG
#include "include/edge_laser.glsl"
