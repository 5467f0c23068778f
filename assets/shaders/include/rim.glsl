// Tunnel rims: the band's UV0 is (loop brightness, place across the stripe), the brightness being the
// visual's global brightness times its loop's (at least 1/12). Define HX_RIM_ADDITIVE for the additive
// kinds.
//
// How the two lookup textures make the colour (u = UV0.x, v = UV0.y):
//   P = 0.7226 u^2.2                      the power the loop is read at
//   A = _LightTex (P, v), B = _LightTex2 (P, v), M = _LightTex2 at its brightest column (v)
//   g = 1 - M.a                           1 for a set without hue (Gray), 0 for a colour
//   colour = A.rgb * mix(1, M.rgb, g) + B.rgb * (1 - g)
// Why:
// - A lookup texture's column x holds its colour at the power 2 (x / 5)^(10/9): from black through the
//   pure hue (about power 0.33) to pale and, above power 1, to white everywhere. u is the brightness as
//   the eye should see it (gamma 2.2), so it is read as the power u^2.2 scaled to full brightness at
//   column 2 (power 0.7226): at u = 1 the peaks of a band are pale highlights and its flanks keep their
//   hue, at 0.7 (the menu) a band is its pure hue, at 0.4 (the stage) a darker one, and the loops at
//   the 1/12 floor are nearly black. Reading u = 1 at the last column (power 2) washes every band out
//   to white, and then no brightness a logic sets can show.
// - The first texture is the band's light. The second adds its light where its set has a colour (alpha
//   1). A set without hue carries alpha 0: it is a pattern, not light, and shades the first by its
//   profile, read at its brightest column so that it masks (0..1) without dimming a dim loop twice. The
//   main tube's (Gray, HelixorWB) second texture thus cuts each stripe to black across half its width
//   instead of adding white over it. Black texels carry alpha 1 and add nothing: a black second texture
//   changes nothing.
#include "include/common.glsl"
#include "include/helixor.glsl"

#ifdef HX_VERTEX
// Full brightness reads column 2 of the six.
const float kRimFullPower = 0.7226;
// The lookup textures' power multiplier (their last column's power).
const float kLookupPower = 2.0;

// The texture u at which the columns' powers interpolate to `power`: column x has 2 (x / 5)^(10/9).
float hx_RimColumnU(float power) {
    float x = 5.0 * pow(clamp(power / kLookupPower, 0.0, 1.0), 0.9);
    return (0.5 + x) / 6.0;
}

// The column is worked out per vertex: a loop's vertices share its brightness, so across a band it
// only changes between loops, and the fragments are spared two powers each.
out vec2 vUV;  // (column u, place across the stripe)
out float vDepth;
void main() {
    vec4 world = hx_ObjectToWorldPos(hx_position);
    float power = kRimFullPower * pow(clamp(hx_uv0.x, 0.0, 1.0), 2.2);
    vUV = vec2(hx_RimColumnU(power), hx_uv0.y);
    vDepth = hx_ViewDepth(world);
    gl_Position = hx_MatrixVP * world;
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _LightTex;
uniform sampler2D _LightTex2;
in vec2 vUV;
in float vDepth;

void main() {
    vec2 uv = vUV;
    vec4 a = texture(_LightTex, uv);
    vec4 b = texture(_LightTex2, uv);
    vec4 m = texture(_LightTex2, vec2(5.5 / 6.0, vUV.y));
    float grey = 1.0 - m.a;
    vec3 c = a.rgb * mix(vec3(1.0), m.rgb, grey) + b.rgb * (1.0 - grey);
#ifdef HX_RIM_ADDITIVE
    c = hx_FogAdditive(c, vDepth);
#else
    c = hx_FogOpaque(c, vDepth);
#endif
    hx_FragColor = vec4(c * _HDR, 1.0);
}
#endif
