// Extruded text that tints what is behind it (multiplied).
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 2 0
#pragma helixor default _Power 1
#pragma helixor default _MainTex white
#pragma helixor default _LightingGradient white
#define HX_UI_MULTIPLY
#include "include/ui_extruder.glsl"
