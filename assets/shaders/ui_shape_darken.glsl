// Shapes that darken what is behind them: it is multiplied by their shadow (include/ui_shape.glsl), a
// smoked glass that keeps the picture behind it, only dimmer.
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 2 0
#pragma helixor default _Power 1
#pragma helixor default _MainTex white
#define HX_UI_SHADOW
#include "include/ui_shape.glsl"
