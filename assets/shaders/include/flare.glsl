// Screen flares: flat meshes just in front of the camera, coloured by the lookup texture _LaserTex at
// uv0 (u = 1, v across the profile) times "_Brightness", and added over the frame. "_VignetFlareOut"
// (power x, reach y) fades a flare towards the screen's edges: at a distance d from the centre, in
// screen heights from the centre to the top (x scaled by the aspect, _FrameSign.w), the factor is
// clamp(y - x d^2, 0, 1); a power of 0 keeps the flare whole.
// HX_FLARE_BRIGHT doubles the colour and ignores the frame's "_HDR" (the bright kind stays bright under
// the flare power); the simple kind is dimmed by it like the scene.
#include "include/common.glsl"
#include "include/helixor.glsl"

#ifdef HX_VERTEX
out vec2 vUV;
void main() {
    vUV = hx_uv0.xy;
    gl_Position = hx_ObjectToClipPos(hx_position);
}
#endif

#ifdef HX_FRAGMENT
uniform sampler2D _LaserTex;
uniform float _Brightness;
uniform vec4 _VignetFlareOut;
in vec2 vUV;
void main() {
    vec3 c = texture(_LaserTex, hx_LookupUV(vUV)).rgb * _Brightness;
    vec2 ndc = gl_FragCoord.xy * hx_ScreenParams.zw * 2.0 - 1.0;
    vec2 p = vec2(ndc.x * _FrameSign.w, ndc.y);
    if (_VignetFlareOut.x > 0.0) c *= clamp(_VignetFlareOut.y - _VignetFlareOut.x * dot(p, p), 0.0, 1.0);
#ifdef HX_FLARE_BRIGHT
    c *= 2.0;
#else
    c *= _HDR;
#endif
    hx_FragColor = vec4(c, 1.0);
}
#endif
