// The ordered-dither material of MaterialSetDithering: the texture times the vertex colour, alpha
// blended, plus an 8 x 8 ordered dither that breaks the banding of dark gradients:
//   rgb += (d - 0.5) * _Intensity / 32, d = _DitherTex at (screen uv * _ScreenInfo.xy)
// (_ScreenInfo = ((width + 1) / 8, (height + 1) / 8): the pattern's repeats, one texel a pixel). At the
// default intensity 0.3 a texel moves by about +-1.2 of 255.
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor blend 5 10
#pragma helixor default _MainTex white
#pragma helixor default _DitherTex black
#pragma helixor default _Intensity 0.3
#include "include/ui.glsl"

#ifdef HX_FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _DitherTex;
uniform float _Intensity;
uniform vec4 _ScreenInfo;
void main() {
    vec4 c = texture(_MainTex, vUV.xy) * vColor;
    float d = texture(_DitherTex, gl_FragCoord.xy * hx_ScreenParams.zw * _ScreenInfo.xy).r;
    hx_FragColor = vec4(c.rgb + (d - 0.5) * _Intensity / 32.0, c.a);
}
#endif
