// The game's shared shader values and helpers (after include/common.glsl). The render hub writes the
// fog, frame and HDR values into every registered clone each frame.
uniform vec4 _fogDistance;   // (a, 1 / a, 2a, 2 / a): fog reaches full strength at a metres
uniform vec4 _fogColor;      // the world clear colour (white for objects shown in the UI)
uniform vec4 _fogDimension;  // (1 / 90, (height / width) / 90, -1 / 90, 1)
uniform vec4 _FrameSign;     // (x, y frame sign, height / width, width / height)
uniform vec4 _ZFlatten;      // (scale, offset, reversed, 0): (1, 0, 0, 0) keeps depth
uniform float _HDR;          // 1 while no flare shines, towards 0 under bright flares

// A lookup texture is 6 columns of brightness by 64 rows of profile. u is brightness 0..1, sampled at
// column centres so that rim textures (wrapped Repeat) never blend in the black column 0 at u = 1.
vec2 hx_LookupUV(vec2 uv) { return vec2((0.5 + 5.0 * clamp(uv.x, 0.0, 1.0)) / 6.0, uv.y); }

// Fog by camera-space depth d (metres in front of the camera), full at _fogDistance.x. Objects shown
// in the UI get (10000, 1, 1, 1): only x says "no fog" there, so x is the one read. A material the
// render hub never wrote (all zero) has no fog.
float hx_FogFactor(float d) { return _fogDistance.x > 0.0 ? clamp(d / _fogDistance.x, 0.0, 1.0) : 0.0; }
// Opaque kinds mix towards the fog colour; additive kinds fade out.
vec3 hx_FogOpaque(vec3 c, float d) { return mix(c, _fogColor.rgb, hx_FogFactor(d)); }
vec3 hx_FogAdditive(vec3 c, float d) { return c * (1.0 - hx_FogFactor(d)); }
// The fade of kinds that receive only the frame values: 1 at the camera, 0 at 90 m.
float hx_DimensionFade(float d) { return clamp(d * _fogDimension.z + _fogDimension.w, 0.0, 1.0); }

#ifdef HX_VERTEX
// Camera-space depth of a world position (the view looks along -z).
float hx_ViewDepth(vec4 worldPos) { return -(hx_MatrixV * worldPos).z; }

// Depth flattening of objects drawn in the UI: the device depth z (-1 far .. 1 near, reversed) becomes
// z * scale + offset + reversed, a thin slab near the front of a reversed buffer. The slab lies over
// whatever depth a camera clearing nothing left there, and the object's own faces still hide each other
// inside it.
vec4 hx_Flatten(vec4 clip) {
    float z = clip.z / clip.w;
    z = z * _ZFlatten.x + _ZFlatten.y + _ZFlatten.z;
    return vec4(clip.xy, z * clip.w, clip.w);
}
#endif
