// The sky and ground domes, drawn first and covering what the clear left:
//   rgb = (Glows(UV0) * _Power * vignette + dither) * _HDR, alpha 1 (include/skybox.glsl).
#pragma helixor queue 1000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _HDR 1
#pragma helixor default _Power 0
#include "include/common.glsl"
#include "include/helixor.glsl"
#include "include/skybox.glsl"

#ifdef HX_FRAGMENT
void main() { hx_FragColor = vec4((hx_SkyGlow() * hx_SkyVignette() + vec3(hx_SkyDither())) * _HDR, 1.0); }
#endif
