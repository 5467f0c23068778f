// HUD marks: the laser lookup _LaserTex at uv0 times the vertex colour, scaled by "_Brightness" and
// added over the frame.
#include "include/ui.glsl"

#ifdef HX_FRAGMENT
uniform sampler2D _LaserTex;
uniform float _Brightness;
void main() { hx_FragColor = vec4(texture(_LaserTex, vUV.xy).rgb * vColor.rgb * vColor.a * _Brightness, 1.0); }
#endif
