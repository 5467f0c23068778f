#pragma once
// A cube texture: six square faces with a CPU copy of their texels, sent to the GPU by Apply and
// sampled by direction (a `samplerCube` in a shader).
//
// Faces follow GL's cube layout, read with the world's own axes (+x right, +y up, +z forward): a
// direction picks the face of its largest component, and on that face texel (x, y) is at
// s = (x + 0.5) / size, t = (y + 0.5) / size, sc = 2s - 1, tc = 2t - 1 with
//     +X: (1, -tc, -sc)    -X: (-1, -tc, sc)    +Y: (sc, 1, tc)
//     -Y: (sc, -1, -tc)    +Z: (sc, -tc, 1)     -Z: (-sc, -tc, -1)
// Row 0 of a side face is therefore its top as seen from the cube's centre: a camera image (row 0 at
// the bottom) goes into a face upside down (Camera::RenderToCubemap does that).
//
// SmoothEdges(n) hides the seams: along every edge the two faces' edge texels both become their mean,
// and the texels up to n - 1 further in move by the same correction, fading linearly (by (n - k) / n at
// k texels from the edge); a texel near a corner takes both edges' corrections. Computed from the
// texels as they were, so the order of the edges does not matter.
//
// After Apply(..., true) the CPU copy is gone: reads and writes are refused with a log line. Main
// thread only; an engine asset like every texture.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/gpu_name.h"
#include "engine/render/texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"

namespace engine {

enum class CubemapFace : std::int32_t {
    PositiveX = 0,
    NegativeX = 1,
    PositiveY = 2,
    NegativeY = 3,
    PositiveZ = 4,
    NegativeZ = 5
};

class Cubemap final : public Texture {
public:
    static constexpr int kFaceCount = 6;
    // Every face, as a mask for Camera::RenderToCubemap (bit i = face i).
    static constexpr int kAllFaces = 63;

    // A new cube of size x size texels a face, owned by the World, filled with transparent black (alpha
    // 1 for RGB24); none, with one log line, for a size that is not accepted.
    static Handle<Cubemap> Create(int size, TextureFormat format = TextureFormat::RGBA32,
                                  bool mipChain = false);

    Cubemap(int size, TextureFormat format, bool mipChain);
    ~Cubemap() override;

    int size() const { return width_; }
    TextureFormat format() const { return format_; }
    bool isReadable() const { return readable_; }
    int mipmapCount() const override { return mipCount_; }
    int formatClass() const override { return 3; }

    // Texel reads and writes clamp to the face.
    Color GetPixel(CubemapFace face, int x, int y) const;
    Color32 GetPixel32(CubemapFace face, int x, int y) const;
    void SetPixel(CubemapFace face, int x, int y, const Color& color);
    // A whole face, size x size values, row 0 first; refused (false, logged) for another count.
    bool SetPixels(std::span<const Color> colors, CubemapFace face);
    bool SetPixels32(std::span<const Color32> colors, CubemapFace face);
    bool GetPixels(CubemapFace face, std::vector<Color>& out) const;

    // Sends the six faces to the GPU (with mip levels when asked and the cube has a chain); with
    // makeNoLongerReadable the CPU copy is dropped afterwards.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // See the header comment; a width below 1 does nothing.
    void SmoothEdges(int smoothRegionWidthInPixels = 1);

    std::uint32_t BindForSampling() override;

    // The unit direction through a point of a face given in texel units (x + 0.5 is a texel's centre).
    static Vector3 FaceDirection(CubemapFace face, float x, float y, int size);
    // The face a direction looks at and its coordinates sc, tc on it (-1..1); +Z for a zero direction.
    static CubemapFace FaceOf(const Vector3& direction, float& sc, float& tc);
    // The rotation of a camera that sees the face upright when its image is stored upside down: +X
    // (0, 90, 0), -X (0, -90, 0), +Y (-90, 0, 0), -Y (90, 0, 0), +Z (0, 0, 0), -Z (0, 180, 0) in degrees.
    static Quaternion FaceRotation(CubemapFace face);

private:
    std::size_t Index(CubemapFace face, int x, int y) const;
    Color32 Stored(const Color32& color) const;
    bool Refused(const char* what) const;
    bool Upload(bool updateMipmaps);

    TextureFormat format_;
    bool mipChain_;
    int mipCount_;
    bool readable_ = true;
    bool uploaded_ = false;
    std::vector<Color32> pixels_;  // face after face, each row after row
    GpuName gpu_;
};

}  // namespace engine
