// The horizon bands, added over the domes:
//   rgb += (Glows(UV0) * _Power * vignette + dither) * _HDR (include/skybox.glsl).
#pragma helixor queue 1001
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _HDR 1
#pragma helixor default _Power 0
#include "include/common.glsl"
#include "include/helixor.glsl"
#include "include/skybox.glsl"

#ifdef HX_FRAGMENT
void main() {
    vec3 c = max(hx_SkyGlow() * hx_SkyVignette() + vec3(hx_SkyDither()), vec3(0.0));
    hx_FragColor = vec4(c * _HDR, 1.0);
}
#endif
