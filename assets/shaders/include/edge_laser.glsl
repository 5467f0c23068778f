// Laser bands along object edges. Each vertex carries the edge direction in UV1.xyz and its signed side
// offset in UV1.w; the band opens up here, in object space, by UV1.w * _Scale across the edge and across
// the view. Colour: _LaserTex * _Brightness * _Power + _LaserTex2, additive.
// Options: HX_EDGE_FOG (fades with the fog distance), HX_EDGE_VIG (darkens towards the screen's edges),
// HX_EDGE_DIMFADE (fades by the fog dimensions, for the kind that takes only the frame values).
#include "include/common.glsl"
#include "include/helixor.glsl"

#ifdef HX_VERTEX
uniform float _Scale;
out vec2 vUV;
out float vDepth;
out vec2 vScreen;
void main() {
    mat4 model = hx_ObjectMatrix();
    vec3 cameraWorld = inverse(hx_MatrixV)[3].xyz;
    vec3 cameraObject = (inverse(model) * vec4(cameraWorld, 1.0)).xyz;
    vec3 dir = hx_uv1.xyz;
    vec3 toCamera = cameraObject - hx_position;
    vec3 side = cross(dir, toCamera);
    float len = length(side);
    side = len > 1e-6 ? side / len : vec3(0.0);
    vec3 p = hx_position + side * (hx_uv1.w * _Scale);
    vec4 world = model * vec4(p, 1.0);
    vUV = hx_uv0.xy;
    vDepth = hx_ViewDepth(world);
    vec4 clip = hx_Flatten(hx_MatrixVP * world);
    vScreen = clip.xy / clip.w;
    gl_Position = clip;
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _LaserTex;
uniform sampler2D _LaserTex2;
uniform float _Brightness;
uniform float _Power;
in vec2 vUV;
in float vDepth;
in vec2 vScreen;
void main() {
    vec2 uv = hx_LookupUV(vUV);
    vec3 c = texture(_LaserTex, uv).rgb * _Brightness * _Power + texture(_LaserTex2, uv).rgb;
#ifdef HX_EDGE_FOG
    c = hx_FogAdditive(c, vDepth);
#endif
#ifdef HX_EDGE_DIMFADE
    c *= hx_DimensionFade(vDepth);
#endif
#ifdef HX_EDGE_VIG
    // Distance from the screen's centre in units of its height (x scaled by width / height).
    vec2 p = vec2(vScreen.x * _FrameSign.w, vScreen.y);
    c *= 1.0 - smoothstep(0.35, 1.1, length(p));
#endif
    hx_FragColor = vec4(c * _HDR, 1.0);
}
#endif
