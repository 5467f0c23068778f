// Screen flares of the simple kind (glows, rings, dots, the bloom): dimmed by _HDR like the scene.
#pragma helixor queue 3500
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor default _HDR 1
#pragma helixor default _Brightness 1
#pragma helixor default _FrameSign 1 1 1 1
#pragma helixor default _VignetFlareOut 0 0 0 0
#pragma helixor default _LaserTex black
#include "include/flare.glsl"
