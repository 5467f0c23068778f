// Screen flares of the bright kind (streaks, the anamorphic line): twice as bright, not dimmed by _HDR.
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
#define HX_FLARE_BRIGHT
#include "include/flare.glsl"
