// Volume lasers: the shared two-bone beam, skinned, drawn additively inside the scene (depth-tested, no
// depth write), fading with the fog. The core is the laser's lookup _LaserTex at uv0 (u = 1, v = 1 on the
// centre line, 0 on the outline); a faint glow of a second colour, _LaserTex2, lies over it; all times
// the frame's "_HDR".
#pragma helixor queue 3000
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor cull off
#pragma helixor default _HDR 1
#pragma helixor default _LaserTex black
#pragma helixor default _LaserTex2 black
#include "include/common.glsl"
#include "include/helixor.glsl"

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
uniform sampler2D _LaserTex;
uniform sampler2D _LaserTex2;
in vec2 vUV;
in float vDepth;
void main() {
    vec2 uv = hx_LookupUV(vUV);
    vec3 c = texture(_LaserTex, uv).rgb + 0.35 * texture(_LaserTex2, uv).rgb;
    hx_FragColor = vec4(hx_FogAdditive(c, vDepth) * _HDR, 1.0);
}
#endif
