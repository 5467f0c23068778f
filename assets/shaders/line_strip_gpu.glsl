// The GPU line strip: centre-line vertices widened by UV0.z pixels across the segment's direction (UV1),
// mitred at the joints with the neighbouring segment's direction (UV2): the offset follows the mean of the
// two perpendiculars, lengthened so the strip keeps its width, up to twice it at sharp turns.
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
    vec4 world = model * vec4(hx_position, 1.0);
    vec4 clip = hx_MatrixVP * world;
    vec2 across = hx_ScreenPerpendicular(clip, hx_MatrixVP * (world + model * vec4(hx_uv1.xyz, 0.0)));
    vec2 joint = hx_ScreenPerpendicular(clip, hx_MatrixVP * (world + model * vec4(hx_uv2.xyz, 0.0)));
    vec2 mitre = across + joint;
    float len = length(mitre);
    mitre = len > 1e-4 ? mitre / len : across;
    float stretch = 1.0 / max(dot(mitre, across), 0.5);
    vUV = hx_uv0.xy;
    gl_Position = hx_OffsetPixels(clip, mitre, hx_uv0.z * stretch);
}
#endif
