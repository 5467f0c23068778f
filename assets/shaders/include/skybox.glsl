// The sky's kinds (after include/common.glsl and include/helixor.glsl). A sky mesh's UV0 is (sun power
// along its arc, place across its band or dome); its colour is the Glows lookup texture _LightTex there
// times "_Power". "_Vignet" is (power, vignette, dither amplitude, 0) from the sky's brightness:
//   vignette: the colour times 1 - clamp(_Vignet.y, 0, 1) * 0.6 * r^2, r the distance from the screen's
//             centre (0 there, 1 in the corners), made round on screen by the aspect in _fogDimension
//             ((1 / 90, (height / width) / 90, ...));
//   dither:   plus (d - 0.5) * _Vignet.z, d the 8 x 8 ordered pattern _DitherTex at one texel per pixel
//             (_ScreenInfo = (buffer width / 64, buffer height / 64): the pattern's repeats / 8).
// Everything is times _HDR (dimmed under bright flares).
uniform sampler2D _LightTex;
uniform sampler2D _DitherTex;
uniform float _Power;
uniform vec4 _Vignet;
uniform vec4 _ScreenInfo;

#ifdef HX_VERTEX
out vec2 vUV;
out float vDepth;
void main() {
    vec4 world = hx_ObjectToWorldPos(hx_position);
    vUV = hx_uv0.xy;
    vDepth = hx_ViewDepth(world);
    gl_Position = hx_MatrixVP * world;
}
#endif

#ifdef HX_FRAGMENT
in vec2 vUV;
in float vDepth;

vec3 hx_SkyGlow() { return texture(_LightTex, hx_LookupUV(vUV)).rgb * _Power; }

float hx_SkyVignette() {
    vec2 s = gl_FragCoord.xy * hx_ScreenParams.zw * 2.0 - 1.0;
    float aspectHW = _fogDimension.x > 0.0 ? _fogDimension.y / _fogDimension.x : 1.0;
    vec2 q = vec2(s.x, s.y * aspectHW);
    float r2 = dot(q, q) / (1.0 + aspectHW * aspectHW);
    return 1.0 - clamp(_Vignet.y, 0.0, 1.0) * 0.6 * r2;
}

float hx_SkyDither() {
    vec2 uv = gl_FragCoord.xy * hx_ScreenParams.zw * _ScreenInfo.xy * 8.0;
    return (texture(_DitherTex, uv).r - 0.5) * _Vignet.z;
}
#endif
