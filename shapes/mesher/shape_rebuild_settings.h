#pragma once
// Which outputs one shape rebuild makes. Ten flags in this order; the presets return fresh
// values with every unlisted flag false.

namespace QORMaths::QORShape {

struct ShapeRebuildSettings {
    bool enableSceneObjectEngineMesh = false;
    bool enableRaycastData = false;
    bool enableFastMeshData = false;
    bool enableExplosionData = false;
    bool addMeshRenderLinker = false;
    // Carried but read by no step: bevel, extrusion and mirroring follow the collector.
    bool enableBevels = false;
    bool enableExtrusions = false;
    bool enableMirroring = false;
    bool killFontFaceNGON = false;
    bool enableShapeData = false;

    // A batch is meshed at all when one of these outputs is asked for.
    bool MeshesAtAll() const {
        return enableSceneObjectEngineMesh || enableRaycastData || enableFastMeshData || enableExplosionData;
    }

    static ShapeRebuildSettings wall3D() {
        ShapeRebuildSettings s;
        s.enableSceneObjectEngineMesh = s.enableRaycastData = s.enableExplosionData = true;
        s.enableBevels = s.enableExtrusions = s.enableMirroring = s.enableShapeData = true;
        return s;
    }
    static ShapeRebuildSettings item3D() {
        ShapeRebuildSettings s;
        s.enableSceneObjectEngineMesh = s.enableExplosionData = s.addMeshRenderLinker = true;
        s.enableBevels = s.enableExtrusions = s.enableMirroring = true;
        return s;
    }
    static ShapeRebuildSettings fastMeshAndShape() {
        ShapeRebuildSettings s;
        s.enableFastMeshData = s.enableShapeData = true;
        return s;
    }
    static ShapeRebuildSettings simple2D() {
        ShapeRebuildSettings s;
        s.enableSceneObjectEngineMesh = s.enableBevels = true;
        return s;
    }
};

}  // namespace QORMaths::QORShape
