// Triangle explosions: every piece is its own triangle carrying its centre (UV2.xyz, object space), a spin
// (UV3.xyz: axis times turns), its jittered face normal and a speed (UV1). As _ExplosionTime.x runs from 0
// to 6 each piece turns about its centre, shrinks and flies away from the hit point _ExplosionCenter (world
// space) along the mix of the outward direction and its normal (the mix leans on _ExplosionTime.z, the
// pieces further from the hit point start later by _ExplosionTime.y per metre); its glow (the lookup
// _LaserTex at UV0, sliding from the profile's core towards its halo, times _Brightness)
// fades to 0 by x = 6. Added, depth tested, no depth write.
#pragma helixor queue 3000
#pragma helixor blend 1 1
#pragma helixor zwrite off
#pragma helixor cull off
#pragma helixor default _HDR 1
#pragma helixor default _Brightness 1
#pragma helixor default _ExplosionTime 0 0.2 0.4 1
#pragma helixor default _ExplosionCenter 0 0 0 0
#pragma helixor default _LaserTex black
#include "include/common.glsl"
#include "include/helixor.glsl"

#ifdef HX_VERTEX
uniform vec4 _ExplosionTime;
uniform vec4 _ExplosionCenter;
out vec2 vUV;
out float vGlow;
out float vDepth;

// Rodrigues' rotation of v about the unit axis k by angle a (radians).
vec3 rotateAbout(vec3 v, vec3 k, float a) {
    float c = cos(a);
    float s = sin(a);
    return v * c + cross(k, v) * s + k * dot(k, v) * (1.0 - c);
}

void main() {
    mat4 model = hx_ObjectMatrix();
    vec3 centre = hx_uv2.xyz;
    vec4 centreWorld = model * vec4(centre, 1.0);
    float t = max(_ExplosionTime.x, 0.0);
    vec3 away = centreWorld.xyz - _ExplosionCenter.xyz;
    float distanceToHit = length(away);
    vec3 normalWorld = mat3(model) * hx_uv1.xyz;
    away = distanceToHit > 1e-4 ? away / distanceToHit : normalize(normalWorld + vec3(0.0, 1e-3, 0.0));
    // Pieces further from the hit point start later.
    float local = max(t - _ExplosionTime.y * distanceToHit, 0.0);
    vec3 dir = normalize(away + normalWorld * _ExplosionTime.z + vec3(1e-5));
    // Metres from the rest position: about 0.6 per unit of time at first, speeding up (the speed in UV1.w
    // is about 2), so a coin's pieces spread over a few metres by the end.
    float travel = hx_uv1.w * local * (0.3 + 0.05 * local);
    vec3 spin = hx_uv3.xyz;
    float turns = length(spin);
    vec3 offset = hx_position - centre;
    if (turns > 1e-4) offset = rotateAbout(offset, spin / turns, turns * local);
    float shrink = 1.0 - 0.6 * clamp(t / 6.0, 0.0, 1.0);
    vec4 world = model * vec4(centre + offset * shrink, 1.0) + vec4(dir * travel, 0.0);
    float fade = clamp(1.0 - t / 6.0, 0.0, 1.0);
    vGlow = fade;
    // The pieces cool as they fade: from the profile's white core down into its coloured halo.
    vUV = vec2(hx_uv0.x, hx_uv0.y * mix(0.45, 1.0, fade));
    vDepth = hx_ViewDepth(world);
    gl_Position = hx_MatrixVP * world;
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _LaserTex;
uniform float _Brightness;
in vec2 vUV;
in float vGlow;
in float vDepth;
void main() {
    vec3 c = texture(_LaserTex, hx_LookupUV(vUV)).rgb * _Brightness * vGlow;
    hx_FragColor = vec4(hx_FogAdditive(c, vDepth) * _HDR, 1.0);
}
#endif
