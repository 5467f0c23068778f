#pragma once
// FlareGenerator: the table of flat flare meshes by name and the two flare materials.
//
// Every mesh is described by one FlareMeshParameters child of the generator's object; the table is built
// once per run (when the generator starts, or at the first GetFlare or GetHalfAngleStepBetweenStreaks) by
// walking the children in order, building each mesh into one pooled scratch buffer and uploading it into
// an engine mesh of its own. A later child with the same name replaces an earlier one. The meshes are
// shared by every flare that shows them and live until the program ends; the table never changes after
// the build. When no generator exists in the loaded scenes, the first request instantiates the object
// template "Helixor/FlareGenerator", whose default builder reads the records of the text asset of that
// path (`{"flares": [record, ...]}`, flare_mesh_parameters.h).
//
// A mesh lies in the xy plane (z = 0), centred on the origin before copy offsets, with positions, UV0 and
// triangles only. Every UV is a lookup coordinate (1, v): full brightness, v across the lookup profile;
// the colour comes from the lookup texture the flare's material receives. Directions inside the builders
// use dir(a) = (sin a, cos a) (0 along +y, clockwise); the copies' and the final turn go counter-clockwise.
//
// For other users of the outlines (the UI's boolean cut-outs): GetFlare(name) returns the shared engine
// mesh; its triangles, read from the CPU copy (the mesh stays readable), cover the flare's shape.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/singleton.h"
#include "effects/flares/flare_mesh_parameters.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/handle.h"
#include "mesh/mesh_helper.h"

namespace QORMesh {
class MeshData;
}
namespace QORRendering {
class LumoMaterial;
}

namespace Helixor::Flares {

class FlareGenerator final : public QORCore::Singleton<FlareGenerator> {
public:
    static constexpr const char* kTemplatePath = "Helixor/FlareGenerator";
    // Multiplies every mesh's globalScale.
    static inline float DebugGlobalScale = 0.3f;

    // The shared engine mesh of a name, building the table first when needed. None, with one log line
    // naming it, for a name the table lacks (or when no mesh backend exists).
    static engine::Mesh* GetFlare(std::string_view refName);
    // Half the angle between a mesh's streaks or copies, in degrees: (360 / k) / 2 with k its copy count,
    // or its streak count when it has no copies; 0 when both are 0. Builds the table first when needed;
    // 0 with one log line for a name the table lacks.
    static float GetHalfAngleStepBetweenStreaks(std::string_view refName);
    // The material wrappers of kinds ScreenFlareBright and ScreenFlareSimple, looked up in the material
    // store at every read (one table lookup), so a store made anew is followed; none while it has none.
    static QORRendering::LumoMaterial* FlareMaterialBright();
    static QORRendering::LumoMaterial* FlareMaterialSimple();

    // Builds one mesh into data (each channel sized by the builder; normals and colours emptied). The
    // streak lengths and the copies' spins are drawn from the engine's random generator, in vertex order.
    static void BuildFlareMesh(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& settings);
    // The half angle rule above, for one record.
    static float HalfAngleOf(const FlareMeshParameters::FlareSettings& settings);

    // The table's names (the contact sheet and tests); empty before the build.
    static int MeshCount() { return static_cast<int>(flareMeshes().size()); }
    static bool HasMesh(std::string_view refName);
    // Registers the default template (the text asset reader) unless a builder is registered already.
    static void EnsureTemplate();
    // Destroys the meshes and forgets the table and the singleton (tests, before the World's reset).
    static void ResetForTests();

    void initSingleton() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        std::unique_ptr<QORMesh::MeshHelper> helper;
        engine::Handle<engine::Mesh> mesh;  // tells a mesh the World destroyed
    };
    using Table = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;
    static Table& flareMeshes();
    static bool ensureTable();
    // Forgets a table whose meshes were destroyed (a World reset) so that the next request builds anew.
    static void forgetStaleTable();
    void initData();

    static void genStar(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& s);
    static void createStreak(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& s,
                             float angle, int vertex);
    static void genRing(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& s);
    static void createRingSeg(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& s,
                              float angle, int vertex);
    static void genCircle(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& s);
    static void createCircleSeg(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& s,
                                float angle, int vertex);

public:
    // Two builders no mesh type selects: the disc with every odd segment's vertices lengthened by
    // streakLength, and a fixed anamorphic streak of 11 vertices.
    static void genCircle2(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& s);
    static void genAna(QORMesh::MeshData& data, const FlareMeshParameters::FlareSettings& s);

private:
    static inline bool tableBuilt = false;
};

}  // namespace Helixor::Flares
