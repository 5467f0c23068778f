// The screen-space line strip: centre-line vertices widened by UV0.z pixels across the projected
// direction towards the point each vertex looks at (UV1.xyz, in the same space as the positions).
#pragma helixor queue 3000
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor cull off
#pragma helixor default _HDR 1
#pragma helixor default _LaserTex black
#include "include/line_strip.glsl"

#ifdef HX_VERTEX
void main() {
    mat4 model = hx_ObjectMatrix();
    vec4 clip = hx_MatrixVP * (model * vec4(hx_position, 1.0));
    vec2 across = hx_ScreenPerpendicular(clip, hx_MatrixVP * (model * vec4(hx_uv1.xyz, 1.0)));
    vUV = hx_uv0.xy;
    gl_Position = hx_OffsetPixels(clip, across, hx_uv0.z);
}
#endif
