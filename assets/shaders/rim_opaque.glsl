// Tunnel rims drawn opaque (the main tube and most decoration).
#pragma helixor queue 2000
#pragma helixor default _HDR 1
#pragma helixor default _ZFlatten 1 0 0 0
#include "include/rim.glsl"
