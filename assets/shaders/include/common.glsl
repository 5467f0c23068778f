// Shared by every shader kind: the renderer's own uniforms, the vertex layout and skinning.
// The renderer puts the version header and HX_VERTEX or HX_FRAGMENT (and HX_SKINNED for skinned
// renderers) in front of the source.
uniform mat4 hx_ObjectToWorld;
uniform mat4 hx_MatrixVP;      // projection (reversed depth) times view
uniform mat4 hx_MatrixV;       // world to camera, looking along -z
uniform mat4 hx_MatrixP;
uniform vec4 hx_ScreenParams;  // target width, height, 1 / width, 1 / height

#ifdef HX_VERTEX
layout(location = 0) in vec3 hx_position;
layout(location = 1) in vec3 hx_normal;
layout(location = 2) in vec4 hx_tangent;
layout(location = 3) in vec4 hx_color;  // (1, 1, 1, 1) for a mesh without colours
layout(location = 4) in vec4 hx_uv0;    // missing components read (0, 0, 0, 1)
layout(location = 5) in vec4 hx_uv1;
layout(location = 6) in vec4 hx_uv2;
layout(location = 7) in vec4 hx_uv3;

#ifdef HX_SKINNED
layout(location = 8) in vec4 hx_boneIndices;
layout(location = 9) in vec4 hx_boneWeights;
uniform mat4 hx_Bones[HX_MAX_BONES];  // bone world matrix times its bind pose
uniform int hx_SkinInfluences;        // 1: the first (strongest) bone only; else all four
#endif

// Object space to world space for this vertex.
mat4 hx_ObjectMatrix() {
#ifdef HX_SKINNED
    if (hx_SkinInfluences == 1) return hx_Bones[int(hx_boneIndices.x)];
    return hx_Bones[int(hx_boneIndices.x)] * hx_boneWeights.x + hx_Bones[int(hx_boneIndices.y)] * hx_boneWeights.y +
           hx_Bones[int(hx_boneIndices.z)] * hx_boneWeights.z + hx_Bones[int(hx_boneIndices.w)] * hx_boneWeights.w;
#else
    return hx_ObjectToWorld;
#endif
}

vec4 hx_ObjectToWorldPos(vec3 position) { return hx_ObjectMatrix() * vec4(position, 1.0); }
vec4 hx_ObjectToClipPos(vec3 position) { return hx_MatrixVP * hx_ObjectToWorldPos(position); }
#endif

#ifdef HX_FRAGMENT
layout(location = 0) out vec4 hx_FragColor;
#endif
