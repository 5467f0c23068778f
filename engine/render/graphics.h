#pragma once
// Drawing outside the cameras' sorted lists: a material made current for immediate drawing
// (SetPass), meshes drawn at once with it (DrawMeshNow), and a fixed-capacity batch of coloured
// lines (Lines). Draws go to what is being drawn into: the camera of the callback that runs them, or
// else the active render texture or the screen, with the matrices of the last camera drawn unless
// LoadPixelMatrix (pixels from the bottom-left) or LoadOrtho (0..1) replaced them; PushMatrix and
// PopMatrix keep and restore them (eight deep). Main thread only.
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Material;
class Mesh;

class Graphics {
public:
    // Makes the material current for immediate drawing; false (with a log line) for a material the
    // renderer cannot draw with.
    static bool SetPass(Material& material);
    // Draws the mesh (one sub-mesh, or all for -1) with the current pass at that place, unscaled.
    static void DrawMeshNow(Mesh& mesh, const Vector3& position, const Quaternion& rotation,
                            int subMesh = -1);
    static void DrawMeshNow(Mesh& mesh, const Matrix4x4& objectToWorld, int subMesh = -1);

    // Clears what is being drawn into (the whole viewport), as a camera's clear flags would.
    static void Clear(bool clearDepth, bool clearColor, const Color& background);

    static void PushMatrix();
    static void PopMatrix();
    static void LoadPixelMatrix();
    static void LoadOrtho();
};

// Coloured line segments, two vertices each, drawn with the current pass (Graphics::SetPass) when
// End is called, or sooner when the batch is full. Call order: Begin, then Color and Vertex as often
// as needed, then End.
class Lines {
public:
    static constexpr int kCapacity = 4096;  // vertices per batch
    static void Begin();
    static void Color(const engine::Color& color);
    static void Vertex(const Vector3& position);
    static void End();
    // Vertices drawn by the last End (tests).
    static int lastDrawnVertices();
};

}  // namespace engine
