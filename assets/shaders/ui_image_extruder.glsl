// Extruded sprites glowing over what is behind them (added).
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 1 1
#pragma helixor default _Power 1
#pragma helixor default _MainTex white
#pragma helixor default _LightingGradient white
#include "include/ui_extruder.glsl"
