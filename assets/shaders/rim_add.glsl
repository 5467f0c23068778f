// Tunnel rims drawn additively over what lies behind them.
#pragma helixor queue 3000
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor default _HDR 1
#pragma helixor default _ZFlatten 1 0 0 0
#define HX_RIM_ADDITIVE
#include "include/rim.glsl"
