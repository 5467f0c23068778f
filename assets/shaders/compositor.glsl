// The compositor's image effects, one per material (assets/Compositing/Materials/Comp_<type>.json sets
// _Effect to the type's number). The quad's UV0 runs 0..1 over the target. With
//   s0 = _Buffer0 at uv + _Pan.xy (the last result),  s1 = _Buffer1 at uv + _Pan.zw (the second input; the
//   third, _Buffer2, is bound for effects that read it: none of these does),
//   px = _Sizes.xy (one texel),  P = _Pars,  lum(c) = dot(c.rgb, (0.284, 0.502, 0.214)),
//   mixed(e) = mix(s0, e, P.w) (the effect's strength),  r = round(P.x) texels (clamped to the type's limit):
//    0 Copy                  s0 * P
//    1 Grayscale             rgb = mix(s0.rgb, lum(s0), P.w) * P.xyz
//    2 BrightnessContrast    mixed(((s0 - 0.5) * P.y + 0.5) * P.x), alpha kept
//    3 Invert                rgb = 1 - s0.rgb
//    4 Dilate, 5 Erode       mixed(max, min of s0 over the (2r + 1)^2 square of texels around uv)
//    6 Gamma                 mixed(pow(s0.rgb, P.xyz))
//    7..9 GrayRed/Green/Blue mixed(that channel in all three)
//   10..12 LeaveRed/Green/Blue  mixed(that channel alone, the others 0)
//   13, 14 BlurHorizontal/Vertical  mixed(Gaussian of s0 along x / y over +-ceil(P.x) texels, sigma P.x / 2)
//   15 EdgeDetect            mixed(|s(+x) - s(-x)| + |s(+y) - s(-y)|), r texels apart (16 only y, 17 only x)
//   18..20 DisperseRadial/Vertical/Horizontal  mixed(red from P.x texels outwards, blue from P.x inwards,
//                            along the direction from the centre / y / x)
//   21 Bleed                 mixed(max of s0(uv - i px.x) * (1 - i / (r + 1)) over i = 0 .. r)
//   22 Scale                 s0 (the renderer squeezes the quad by P.xy)
//   23 ThresholdUp           mixed(lum >= P.x ? s0 : s0 * P.y), 24 ThresholdDown mixed(lum <= P.x ? ...)
//   25 Clip                  rgb = step(P.x, s0.rgb)
//   26..30 MixAdd/Sub/Screen/Mult/Div  mix(s0, s0 + s1, s0 - s1, 1 - (1 - s0)(1 - s1), s0 s1, s0 / s1, P.w)
//   31 MixGradient           mix(s0, s1, clamp(uv.y * P.x, 0, 1) * P.w): over a vertical gradient
// Results are written clamped to 0..1 (the targets are 8 bits a channel). Drawn over whatever the target
// holds: no blending, no depth.
#pragma helixor queue 3000
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor default _Pars 1 1 1 1
#pragma helixor default _Pan 0 0 0 0
#pragma helixor default _Effect 0
#include "include/common.glsl"

#ifdef HX_VERTEX
out vec2 vUV;
void main() {
    vUV = hx_uv0.xy;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _Buffer0;
uniform sampler2D _Buffer1;
uniform sampler2D _Buffer2;
uniform vec4 _Sizes;
uniform vec4 _Pars;
uniform vec4 _Pan;
uniform float _Effect;
in vec2 vUV;

vec4 s0At(vec2 uv) { return texture(_Buffer0, uv + _Pan.xy); }
float lum(vec4 c) { return dot(c.rgb, vec3(0.284, 0.502, 0.214)); }

vec4 squareOf(vec2 uv, bool dilate) {
    int r = int(clamp(floor(_Pars.x + 0.5), 0.0, 30.0));
    vec4 c = s0At(uv);
    for (int j = -r; j <= r; ++j) {
        for (int i = -r; i <= r; ++i) {
            vec4 s = s0At(uv + vec2(float(i), float(j)) * _Sizes.xy);
            c = dilate ? max(c, s) : min(c, s);
        }
    }
    return c;
}

vec4 blurAlong(vec2 uv, vec2 axis) {
    float radius = clamp(_Pars.x, 0.0, 100.0);
    int n = int(ceil(radius));
    float sigma = max(radius * 0.5, 0.0001);
    vec4 sum = vec4(0.0);
    float weight = 0.0;
    for (int i = -n; i <= n; ++i) {
        float w = exp(-float(i * i) / (2.0 * sigma * sigma));
        sum += s0At(uv + axis * float(i) * _Sizes.xy) * w;
        weight += w;
    }
    return sum / weight;
}

vec4 edgesOf(vec2 uv, bool alongX, bool alongY) {
    float r = max(floor(clamp(_Pars.x, 0.0, 30.0) + 0.5), 1.0);
    vec4 e = vec4(0.0);
    if (alongX) e += abs(s0At(uv + vec2(r, 0.0) * _Sizes.xy) - s0At(uv - vec2(r, 0.0) * _Sizes.xy));
    if (alongY) e += abs(s0At(uv + vec2(0.0, r) * _Sizes.xy) - s0At(uv - vec2(0.0, r) * _Sizes.xy));
    return vec4(e.rgb, s0At(uv).a);
}

vec4 disperse(vec2 uv, vec2 direction) {
    vec2 d = direction * clamp(_Pars.x, 0.0, 100.0) * _Sizes.xy;
    vec4 c = s0At(uv);
    return vec4(s0At(uv - d).r, c.g, s0At(uv + d).b, c.a);
}

vec4 bleed(vec2 uv) {
    int r = int(clamp(floor(_Pars.x + 0.5), 0.0, 100.0));
    vec4 c = s0At(uv);
    for (int i = 1; i <= r; ++i) c = max(c, s0At(uv - vec2(float(i), 0.0) * _Sizes.xy) * (1.0 - float(i) / float(r + 1)));
    return c;
}

vec4 effect(int type, vec2 uv) {
    vec4 s0 = s0At(uv);
    vec4 s1 = texture(_Buffer1, uv + _Pan.zw);
    vec4 P = _Pars;
    if (type == 0) return s0 * P;
    if (type == 1) return vec4(mix(s0.rgb, vec3(lum(s0)), P.w) * P.xyz, s0.a);
    if (type == 2) return mix(s0, vec4(((s0.rgb - 0.5) * P.y + 0.5) * P.x, s0.a), P.w);
    if (type == 3) return vec4(1.0 - s0.rgb, s0.a);
    if (type == 4 || type == 5) return mix(s0, squareOf(uv, type == 4), P.w);
    if (type == 6) return mix(s0, vec4(pow(max(s0.rgb, vec3(0.0)), P.xyz), s0.a), P.w);
    if (type == 7) return mix(s0, vec4(vec3(s0.r), s0.a), P.w);
    if (type == 8) return mix(s0, vec4(vec3(s0.g), s0.a), P.w);
    if (type == 9) return mix(s0, vec4(vec3(s0.b), s0.a), P.w);
    if (type == 10) return mix(s0, vec4(s0.r, 0.0, 0.0, s0.a), P.w);
    if (type == 11) return mix(s0, vec4(0.0, s0.g, 0.0, s0.a), P.w);
    if (type == 12) return mix(s0, vec4(0.0, 0.0, s0.b, s0.a), P.w);
    if (type == 13) return mix(s0, blurAlong(uv, vec2(1.0, 0.0)), P.w);
    if (type == 14) return mix(s0, blurAlong(uv, vec2(0.0, 1.0)), P.w);
    if (type == 15) return mix(s0, edgesOf(uv, true, true), P.w);
    if (type == 16) return mix(s0, edgesOf(uv, false, true), P.w);
    if (type == 17) return mix(s0, edgesOf(uv, true, false), P.w);
    if (type == 18) {
        vec2 fromCentre = uv - vec2(0.5);
        vec2 direction = length(fromCentre) > 0.0 ? normalize(fromCentre) : vec2(0.0);
        return mix(s0, disperse(uv, direction), P.w);
    }
    if (type == 19) return mix(s0, disperse(uv, vec2(0.0, 1.0)), P.w);
    if (type == 20) return mix(s0, disperse(uv, vec2(1.0, 0.0)), P.w);
    if (type == 21) return mix(s0, bleed(uv), P.w);
    if (type == 22) return s0;
    if (type == 23) return mix(s0, lum(s0) >= P.x ? s0 : s0 * P.y, P.w);
    if (type == 24) return mix(s0, lum(s0) <= P.x ? s0 : s0 * P.y, P.w);
    if (type == 25) return vec4(step(vec3(P.x), s0.rgb), s0.a);
    if (type == 26) return mix(s0, s0 + s1, P.w);
    if (type == 27) return mix(s0, s0 - s1, P.w);
    if (type == 28) return mix(s0, vec4(1.0) - (vec4(1.0) - s0) * (vec4(1.0) - s1), P.w);
    if (type == 29) return mix(s0, s0 * s1, P.w);
    if (type == 30) return mix(s0, s0 / max(s1, vec4(1.0 / 255.0)), P.w);
    if (type == 31) return mix(s0, s1, clamp(uv.y * P.x, 0.0, 1.0) * P.w);
    return s0;
}

void main() { hx_FragColor = clamp(effect(int(_Effect + 0.5), vUV), 0.0, 1.0); }
#endif
