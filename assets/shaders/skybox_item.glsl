// Decoration in the sky (the pyramids), added over it and faded out with the render hub's fog:
//   rgb += Glows(UV0) * _Power * (1 - clamp(depth / _fogDistance.x, 0, 1)) * _HDR (include/skybox.glsl).
#pragma helixor queue 1003
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor default _HDR 1
#pragma helixor default _Power 0
#pragma helixor default _fogDistance 640 0.0015625 1280 0.003125
#include "include/common.glsl"
#include "include/helixor.glsl"
#include "include/skybox.glsl"

#ifdef HX_FRAGMENT
void main() { hx_FragColor = vec4(hx_FogAdditive(hx_SkyGlow(), vDepth) * _HDR, 1.0); }
#endif
