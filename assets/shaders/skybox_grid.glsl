// The ground grid's lines, added over the sky and faded out over the sky's fog distance (the render hub's
// second fog, 640 m):
//   rgb += Glows(UV0) * _Power * _Brightness * vignette * (1 - clamp(depth / _fogDistance.x, 0, 1)) * _HDR
// (include/skybox.glsl; _Power = brightness x 0.3, "_Vignet" = (that power, vignette, dither amplitude, 0)).
#pragma helixor queue 1002
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _HDR 1
#pragma helixor default _Power 0
#pragma helixor default _Brightness 1
#pragma helixor default _fogDistance 640 0.0015625 1280 0.003125
#include "include/common.glsl"
#include "include/helixor.glsl"
#include "include/skybox.glsl"

#ifdef HX_FRAGMENT
uniform float _Brightness;
void main() {
    vec3 c = hx_FogAdditive(hx_SkyGlow() * _Brightness * hx_SkyVignette(), vDepth);
    hx_FragColor = vec4(c * _HDR, 1.0);
}
#endif
