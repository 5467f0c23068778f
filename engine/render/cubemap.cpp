/*
 * Keeps six square faces of texels in one CPU array and converts between face coordinates and
 * directions. Writes pass through Stored, which fixes the channels the format lacks, and change
 * the CPU copy alone until Apply calls Upload. BindForSampling uploads by itself when the GPU name
 * is not current, so a cube that was never applied still gets its texels there. Apply can drop the
 * CPU array afterwards; from then on Refused turns away the calls that need texels, and Upload has
 * nothing to send. SmoothEdges works on the same array, so it belongs after the writes and before
 * Apply.
 */
#include "engine/render/cubemap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/gl.h"
#include "engine/render/gpu_scratch.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Counts the halvings down to a side of 1, rounding down: 256 gives 9 levels, and 5 gives 3 (sides
// 5, 2, 1). A size of 1 or less gives 1.
int MipLevels(int size) {
    int levels = 1;
    for (int side = size; side > 1; side >>= 1) ++levels;
    return levels;
}

// The face's coordinates of a direction, taking the face's axis as the divisor (a point on a cube edge
// has coordinates on both faces that meet there).
void CoordsOn(CubemapFace face, const Vector3& d, float& sc, float& tc) {
    // The inverse of PlanePoint. The component on the face's axis must not be zero, since it is
    // the divisor; FaceOf checks that before calling. For (2, 1, -0.5) on +X this gives sc = 0.25
    // and tc = -0.5.
    switch (face) {
        case CubemapFace::PositiveX:
            sc = -d.z / std::fabs(d.x), tc = -d.y / std::fabs(d.x);
            return;
        case CubemapFace::NegativeX:
            sc = d.z / std::fabs(d.x), tc = -d.y / std::fabs(d.x);
            return;
        case CubemapFace::PositiveY:
            sc = d.x / std::fabs(d.y), tc = d.z / std::fabs(d.y);
            return;
        case CubemapFace::NegativeY:
            sc = d.x / std::fabs(d.y), tc = -d.z / std::fabs(d.y);
            return;
        case CubemapFace::PositiveZ:
            sc = d.x / std::fabs(d.z), tc = -d.y / std::fabs(d.z);
            return;
        case CubemapFace::NegativeZ:
            sc = -d.x / std::fabs(d.z), tc = -d.y / std::fabs(d.z);
            return;
    }
}

// The unnormalised direction of face coordinates (sc, tc may lie outside -1..1: the face's plane).
Vector3 PlanePoint(CubemapFace face, float sc, float tc) {
    // The component on the face's axis is exactly 1 or -1, so CoordsOn gives back the same sc and
    // tc. These cases and those of CoordsOn must change together.
    switch (face) {
        case CubemapFace::PositiveX:
            return {1.0f, -tc, -sc};
        case CubemapFace::NegativeX:
            return {-1.0f, -tc, sc};
        case CubemapFace::PositiveY:
            return {sc, 1.0f, tc};
        case CubemapFace::NegativeY:
            return {sc, -1.0f, -tc};
        case CubemapFace::PositiveZ:
            return {sc, -tc, 1.0f};
        case CubemapFace::NegativeZ:
            return {-sc, -tc, -1.0f};
    }
    return {0.0f, 0.0f, 1.0f};
}

// Maps -1..1 onto 0..size - 1. With size 4, -0.25 becomes 1.5 and so texel 1; a coordinate of
// exactly 1 becomes 4, which the clamp brings back to 3.
int TexelOf(float coordinate, int size) {
    return std::clamp(static_cast<int>(std::floor((coordinate + 1.0f) * 0.5f * static_cast<float>(size))), 0,
                      size - 1);
}

}  // namespace

// The size is checked before anything is allocated; a refused one returns an empty handle.
Handle<Cubemap> Cubemap::Create(int size, TextureFormat format, bool mipChain) {
    if (!SizeAccepted(size, size, "Cubemap")) return {};
    return World::Instance().AdoptAsset(std::make_shared<Cubemap>(size, format, mipChain));
}

// The base class is initialised first, so width_ already holds the side, at least 1, when the mip
// count and the texel array are computed from it. RGB24 starts with alpha 255 to agree with what
// Stored writes later.
Cubemap::Cubemap(int size, TextureFormat format, bool mipChain)
    : Texture(std::max(size, 1), std::max(size, 1)),
      format_(format),
      mipChain_(mipChain),
      mipCount_(mipChain ? MipLevels(width_) : 1),
      pixels_(static_cast<std::size_t>(kFaceCount) * static_cast<std::size_t>(width_) *
                  static_cast<std::size_t>(width_),
              format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0)) {}

// A GL name has meaning only in the context that made it. Deleting one that is no longer current
// could hit another texture that got the same number.
Cubemap::~Cubemap() {
    if (gpu_.current()) {
        const GLuint name = gpu_.name;
        glDeleteTextures(1, &name);
    }
}

// The place of a texel in pixels_: face, then row, then column. With a side of 4, face 2 at x = 1,
// y = 3 is (2 * 4 + 3) * 4 + 1 = 45. Coordinates outside the face are clamped to its border, but
// the face itself is not checked.
std::size_t Cubemap::Index(CubemapFace face, int x, int y) const {
    const int n = width_;
    x = std::clamp(x, 0, n - 1);
    y = std::clamp(y, 0, n - 1);
    return (static_cast<std::size_t>(face) * static_cast<std::size_t>(n) + static_cast<std::size_t>(y)) *
               static_cast<std::size_t>(n) +
           static_cast<std::size_t>(x);
}

// Gives a colour the form its format can hold, so a read returns what the format keeps and not
// what was written: RGB24 loses its alpha to 255, Alpha8 loses its colour to black. Code that
// writes to pixels_ must go through here.
Color32 Cubemap::Stored(const Color32& color) const {
    switch (format_) {
        case TextureFormat::RGB24:
            return {color.r, color.g, color.b, 255};
        case TextureFormat::Alpha8:
            return {0, 0, 0, color.a};
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            break;
    }
    return color;
}

// The guard at the start of the calls that need the CPU texels. It logs at each refused call, and
// the caller must return at once, because pixels_ is empty by then and an index into it would be
// out of range.
bool Cubemap::Refused(const char* what) const {
    if (readable_) return false;
    Log::Error(LogChannel::Render,
               "Cubemap '" + name() + "': " + what + " on a cube that is no longer readable");
    return true;
}

// A refused read returns a default Color32, which the caller can't tell from a stored texel of
// that value; isReadable tells the two cases apart.
Color32 Cubemap::GetPixel32(CubemapFace face, int x, int y) const {
    if (Refused("GetPixel")) return {};
    return pixels_[Index(face, x, y)];
}

Color Cubemap::GetPixel(CubemapFace face, int x, int y) const { return Color(GetPixel32(face, x, y)); }

void Cubemap::SetPixel(CubemapFace face, int x, int y, const Color& color) {
    if (Refused("SetPixel")) return;
    pixels_[Index(face, x, y)] = Stored(Color32(color));
}

// Checks the count before the first write, so a refused call leaves the face as it was. The texels
// of a face lie together, which lets the loop run on from the index of texel (0, 0).
bool Cubemap::SetPixels(std::span<const Color> colors, CubemapFace face) {
    if (Refused("SetPixels")) return false;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(width_);
    if (colors.size() != count) {
        Log::Error(LogChannel::Render, "Cubemap '" + name() + "': SetPixels refused " +
                                           std::to_string(colors.size()) + " colours for a face of " +
                                           std::to_string(count));
        return false;
    }
    const std::size_t first = Index(face, 0, 0);
    for (std::size_t i = 0; i < count; ++i) pixels_[first + i] = Stored(Color32(colors[i]));
    return true;
}

bool Cubemap::SetPixels32(std::span<const Color32> colors, CubemapFace face) {
    if (Refused("SetPixels32")) return false;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(width_);
    if (colors.size() != count) {
        Log::Error(LogChannel::Render, "Cubemap '" + name() + "': SetPixels32 refused " +
                                           std::to_string(colors.size()) + " colours for a face of " +
                                           std::to_string(count));
        return false;
    }
    const std::size_t first = Index(face, 0, 0);
    for (std::size_t i = 0; i < count; ++i) pixels_[first + i] = Stored(colors[i]);
    return true;
}

bool Cubemap::GetPixels(CubemapFace face, std::vector<Color>& out) const {
    // Cleared before the check, so a refused call leaves an empty vector and not the texels of an
    // earlier one.
    out.clear();
    if (Refused("GetPixels")) return false;
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(width_);
    const std::size_t first = Index(face, 0, 0);
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.emplace_back(pixels_[first + i]);
    return true;
}

// Maps texel units onto -1..1: with size 4, x = 0.5 (the centre of the first texel) gives -0.75. A
// size below 1 counts as 1, which avoids a division by zero.
Vector3 Cubemap::FaceDirection(CubemapFace face, float x, float y, int size) {
    const float n = static_cast<float>(std::max(size, 1));
    return PlanePoint(face, 2.0f * x / n - 1.0f, 2.0f * y / n - 1.0f).normalized();
}

CubemapFace Cubemap::FaceOf(const Vector3& d, float& sc, float& tc) {
    const float ax = std::fabs(d.x);
    const float ay = std::fabs(d.y);
    const float az = std::fabs(d.z);
    CubemapFace face = CubemapFace::PositiveZ;
    // On a tie x wins over y and y over z, so (1, 1, 0) belongs to +X. The test for more than 0
    // keeps a zero direction from reaching the division in CoordsOn.
    if (ax >= ay && ax >= az && ax > 0.0f) {
        face = d.x > 0.0f ? CubemapFace::PositiveX : CubemapFace::NegativeX;
    } else if (ay >= az && ay > 0.0f) {
        face = d.y > 0.0f ? CubemapFace::PositiveY : CubemapFace::NegativeY;
    } else if (az > 0.0f) {
        face = d.z > 0.0f ? CubemapFace::PositiveZ : CubemapFace::NegativeZ;
    } else {
        sc = tc = 0.0f;
        return face;
    }
    CoordsOn(face, d, sc, tc);
    return face;
}

Quaternion Cubemap::FaceRotation(CubemapFace face) {
    // The values must agree with the face layout in PlanePoint: each rotation turns the forward
    // axis +z onto the axis of its face.
    switch (face) {
        case CubemapFace::PositiveX:
            return Quaternion::Euler(0.0f, 90.0f, 0.0f);
        case CubemapFace::NegativeX:
            return Quaternion::Euler(0.0f, -90.0f, 0.0f);
        case CubemapFace::PositiveY:
            return Quaternion::Euler(-90.0f, 0.0f, 0.0f);
        case CubemapFace::NegativeY:
            return Quaternion::Euler(90.0f, 0.0f, 0.0f);
        case CubemapFace::PositiveZ:
            return Quaternion::Euler(0.0f, 0.0f, 0.0f);
        case CubemapFace::NegativeZ:
            return Quaternion::Euler(0.0f, 180.0f, 0.0f);
    }
    return Quaternion::identity();
}

// Finds, for each texel along each edge, the texel across the seam, and collects half the
// difference as a correction that fades inwards. Both faces meet in the middle because each
// handles the edge from its own side: 0.2 and 0.6 get +0.2 and -0.2, and both end at 0.4. Only the
// CPU copy changes; Apply sends the result.
void Cubemap::SmoothEdges(int width) {
    if (width < 1 || Refused("SmoothEdges")) return;
    const int n = width_;
    // A band wider than the face would give k beyond its far side, and Index would clamp those to
    // the border and add to the same texels again.
    width = std::min(width, n);
    const std::vector<Color32> original = pixels_;
    // Corrections are summed as floats and applied at the end, so texels near a corner can take
    // two of them without being rounded in between.
    std::vector<Color> correction(pixels_.size(), Color(0.0f, 0.0f, 0.0f, 0.0f));
    const float texel = 2.0f / static_cast<float>(n);
    for (int f = 0; f < kFaceCount; ++f) {
        const auto face = static_cast<CubemapFace>(f);
        // Edges: x = 0 (sc -1), x = n - 1 (sc +1), y = 0 (tc -1), y = n - 1 (tc +1).
        for (int edge = 0; edge < 4; ++edge) {
            // Edges 0 and 1 hold sc fixed at -1 or +1 and run along tc; edges 2 and 3 do the
            // reverse. The lower bit picks the side.
            const bool alongS = edge < 2;
            const float side = (edge % 2 == 0) ? -1.0f : 1.0f;
            for (int i = 0; i < n; ++i) {
                const float along = (static_cast<float>(i) + 0.5f) * texel - 1.0f;
                // The point on the cube edge, and the face beyond it (a step past the edge decides it).
                const Vector3 onEdge = alongS ? PlanePoint(face, side, along) : PlanePoint(face, along, side);
                // A point exactly on the edge ties between two faces, and FaceOf could answer with
                // the face being worked on. The small step makes the neighbour's component the
                // largest: on +X, sc = -1.001 gives z = 1.001, hence +Z.
                const Vector3 beyond =
                    alongS ? PlanePoint(face, side * 1.001f, along) : PlanePoint(face, along, side * 1.001f);
                float unusedS = 0.0f;
                float unusedT = 0.0f;
                const CubemapFace other = FaceOf(beyond, unusedS, unusedT);
                float osc = 0.0f;
                float otc = 0.0f;
                CoordsOn(other, onEdge, osc, otc);
                // On the neighbour, the coordinate that is fixed has size 1, while the running one
                // stays at most 1 - 1/n at texel centres. The larger one therefore tells which of
                // its edges is shared, and its sign which end.
                const bool otherAlongS = std::fabs(osc) > std::fabs(otc);
                const int mineX0 = alongS ? (side < 0.0f ? 0 : n - 1) : i;
                const int mineY0 = alongS ? i : (side < 0.0f ? 0 : n - 1);
                int otherX0 = 0;
                int otherY0 = 0;
                if (otherAlongS) {
                    otherX0 = osc < 0.0f ? 0 : n - 1;
                    otherY0 = TexelOf(otc, n);
                } else {
                    otherX0 = TexelOf(osc, n);
                    otherY0 = otc < 0.0f ? 0 : n - 1;
                }
                const Color mine(original[Index(face, mineX0, mineY0)]);
                const Color theirs(original[Index(other, otherX0, otherY0)]);
                const Color shift((theirs.r - mine.r) * 0.5f, (theirs.g - mine.g) * 0.5f,
                                  (theirs.b - mine.b) * 0.5f, (theirs.a - mine.a) * 0.5f);
                for (int k = 0; k < width; ++k) {
                    // With a width of 3 the weights are 1, 2/3 and 1/3 going inwards, so the first
                    // texel past the band would have had weight 0.
                    const float weight = static_cast<float>(width - k) / static_cast<float>(width);
                    const int x = alongS ? (side < 0.0f ? k : n - 1 - k) : i;
                    const int y = alongS ? i : (side < 0.0f ? k : n - 1 - k);
                    Color& c = correction[Index(face, x, y)];
                    c.r += shift.r * weight;
                    c.g += shift.g * weight;
                    c.b += shift.b * weight;
                    c.a += shift.a * weight;
                }
            }
        }
    }
    // The sum goes through Stored again, so an RGB24 cube keeps alpha 255 whatever the corrections
    // did.
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color before(original[i]);
        const Color& c = correction[i];
        pixels_[i] = Stored(Color32(Color(before.r + c.r, before.g + c.g, before.b + c.b, before.a + c.a)));
    }
}

void Cubemap::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    if (Refused("Apply")) return;
    // The upload must come before the texels are dropped, since Upload reads pixels_.
    if (GraphicsDevice::isRunning()) Upload(updateMipmaps);
    if (makeNoLongerReadable) {
        // Without a device there is nowhere to keep the texels: they stay until one runs.
        if (!GraphicsDevice::isRunning()) return;
        readable_ = false;
        // Swapping with an empty vector frees the memory; clear would keep the capacity.
        std::vector<Color32>().swap(pixels_);
    }
}

// Fills level 0 of the six faces, and returns false when there are no CPU texels to send. The
// texture stays bound to GL_TEXTURE_CUBE_MAP afterwards, which BindForSampling relies on.
bool Cubemap::Upload(bool updateMipmaps) {
    if (pixels_.empty()) return false;
    GLuint name = gpu_.name;
    // A new name has no storage yet, so uploaded_ is cleared to make the loop below allocate it
    // and the mip levels be built.
    if (!gpu_.Refresh()) {
        glGenTextures(1, &name);
        gpu_.Adopt(name);
        uploaded_ = false;
    }
    glBindTexture(GL_TEXTURE_CUBE_MAP, name);
    const std::size_t faceTexels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(width_);
    // One face's worth of bytes serves all six, because GL has copied the data by the time the
    // call returns.
    std::vector<std::uint8_t>& bytes = GpuScratch::Bytes(faceTexels * 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int f = 0; f < kFaceCount; ++f) {
        const Color32* face = pixels_.data() + static_cast<std::size_t>(f) * faceTexels;
        for (std::size_t i = 0; i < faceTexels; ++i) {
            bytes[i * 4] = face[i].r;
            bytes[i * 4 + 1] = face[i].g;
            bytes[i * 4 + 2] = face[i].b;
            bytes[i * 4 + 3] = face[i].a;
        }
        // GL numbers its six face targets consecutively in the order of CubemapFace, so the enum
        // values must not be reordered.
        const GLenum target = static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f);
        if (!uploaded_) {
            glTexImage2D(target, 0, GL_RGBA8, width_, width_, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        } else {
            glTexSubImage2D(target, 0, 0, 0, width_, width_, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        }
    }
    // Without a chain the highest level is set to 0; GL's default expects further levels and would
    // treat the texture as incomplete.
    if (!mipChain_) glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, 0);
    // The first upload builds the levels even when the caller did not ask, since the chain would
    // otherwise be missing. Later uploads without updateMipmaps leave the old lower levels in
    // place.
    if (mipChain_ && (updateMipmaps || !uploaded_)) glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    WriteSamplerState(mipChain_, !uploaded_, true);
    // Set after the mip and sampler steps, which still need to know whether this was the first
    // upload.
    uploaded_ = true;
    GraphicsDevice::CountUpload(static_cast<std::int64_t>(pixels_.size()) * 4);
    return true;
}

std::uint32_t Cubemap::BindForSampling() {
    if (!gpu_.current()) {
        // False is enough here: a newly made name clears uploaded_, and the mip levels are then
        // built anyway. With the CPU copy gone nothing can be sent, and the unit gets texture 0.
        if (!Upload(false)) {
            glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
            return 0;
        }
        return gpu_.name;
    }
    glBindTexture(GL_TEXTURE_CUBE_MAP, gpu_.name);
    WriteSamplerState(mipChain_, false, true);
    return gpu_.name;
}

}  // namespace engine
