// HUD marks drawn with a steady brightness.
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 1 1
#pragma helixor default _Brightness 1
#pragma helixor default _LaserTex white
#include "include/ui_hud.glsl"
