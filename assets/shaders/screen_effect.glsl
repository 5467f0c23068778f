// Screen overlays (grid, streaks, wave rings) hung just in front of the play camera: each vertex is scaled
// about the overlay's origin by _Radius and pushed along its expansion direction (UV1.xyz) by _Thickness,
// then coloured from the lookup _LaserTex at UV0 times _Brightness and _Power, added over the drawn world
// with no depth test or write (it draws after the world).
#pragma helixor queue 3500
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor ztest always
#pragma helixor cull off
#pragma helixor default _HDR 1
#pragma helixor default _Brightness 1
#pragma helixor default _Power 1
#pragma helixor default _Radius 1
#pragma helixor default _Thickness 0
#pragma helixor default _LaserTex black
#include "include/common.glsl"
#include "include/helixor.glsl"

#ifdef HX_VERTEX
uniform float _Radius;
uniform float _Thickness;
out vec2 vUV;
void main() {
    vec3 p = hx_position * _Radius + hx_uv1.xyz * _Thickness;
    vUV = hx_uv0.xy;
    gl_Position = hx_ObjectToClipPos(p);
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _LaserTex;
uniform float _Brightness;
uniform float _Power;
in vec2 vUV;
void main() {
    vec3 c = texture(_LaserTex, hx_LookupUV(vUV)).rgb * _Brightness * _Power;
    hx_FragColor = vec4(c * _HDR, 1.0);
}
#endif
