// Shapes that darken what is behind them: their shadow (include/ui_shape.glsl), kept by the smaller
// value channel by channel.
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 1 1
#pragma helixor blendop min
#pragma helixor default _Power 1
#pragma helixor default _MainTex white
#define HX_UI_SHADOW
#include "include/ui_shape.glsl"
