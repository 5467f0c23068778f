// Walls, coins, stars and enemies: the surface's lookup texture at UV0, lit by the ambient texture in
// the direction the face turns to (seen from the camera), fogged, depth-flattened when shown in the UI.
// The lookup texel's alpha is the share of its own colour: a grey texture (alpha 0) takes the ambient hue.
#pragma helixor queue 2000
#pragma helixor default _HDR 1
#pragma helixor default _ZFlatten 1 0 0 0
#pragma helixor default _AmbTex white
#include "include/common.glsl"
#include "include/helixor.glsl"

#ifdef HX_VERTEX
uniform vec4 _AmbUV;
out vec2 vUV;
out vec2 vAmbUV;
out float vDepth;
void main() {
    vec4 world = hx_ObjectToWorldPos(hx_position);
    vec3 viewNormal = normalize(mat3(hx_MatrixV * hx_ObjectMatrix()) * hx_normal);
    vUV = hx_uv0.xy;
    vAmbUV = vec2(0.5) + _AmbUV.xy + 0.375 * viewNormal.xy;
    vDepth = hx_ViewDepth(world);
    gl_Position = hx_Flatten(hx_MatrixVP * world);
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _LaserTex;
uniform sampler2D _AmbTex;
in vec2 vUV;
in vec2 vAmbUV;
in float vDepth;
// The ambient texture is limited to 0.7 grey at its brightest texel: this brings that back to full.
const float kAmbientGain = 1.0 / 0.7;
void main() {
    vec4 own = texture(_LaserTex, hx_LookupUV(vUV));
    vec3 ambient = texture(_AmbTex, vAmbUV).rgb * kAmbientGain;
    vec3 c = mix(own.rgb * ambient, own.rgb, own.a);
    hx_FragColor = vec4(hx_FogOpaque(c, vDepth) * _HDR, 1.0);
}
#endif
