#pragma once
// Rules that pick faces of a loop's working mesh (by kind, position, or the extrusion and
// bevel ring they belong to) for the inset effect. A rule with childMode off starts a group;
// the childMode rules after it refine that group. A face is the index position of its first
// triangle.
#include <string>
#include <vector>

#include "mesh/mesher_helper.h"

namespace QORMaths::QORShape {

class SelectionSettings {
public:
    enum class MergeMode { Add = 0, Sub = 1, And = 2 };
    enum class PolygonMode { Any = 0, Triangles = 1, Quads = 2, FrontFace = 3, Mirrored = 4 };
    enum class SelectionType {
        FaceIndex = 0,
        ExtrusionLoop = 1,
        ExtrusionSegment = 2,
        BevelSegment = 3,
        Area = 4,
        RandomCreate = 5,
        RandomFromCurrent = 6
    };
    enum class DebugMode { None = 0, GroupSolo = 1, Solo = 2, Muted = 3, Here = 4 };

    struct SelectionSetting {
        bool childMode = false;
        MergeMode mergeMode = MergeMode::Add;
        PolygonMode polygonMode = PolygonMode::Quads;
        SelectionType selectionType = SelectionType::FaceIndex;
        int rangeStart = 0;
        int rangeCount = 1;
        bool startFromBack = false;
        int everyNth = 1;
        int startMod = 0;
        float area = 0.5f;
        int randomCount = 1;
        DebugMode imDebugMode = DebugMode::None;
    };

    std::vector<SelectionSetting> selectionSettings;

    // The picked faces, in order.
    void ProcessSelection(QORMesh::MesherHelper& builder, std::vector<int>& result) const;
    std::vector<int> getSelectionByRules(QORMesh::MesherHelper& builder, const SelectionSetting& rule) const;
    static std::string getDebugModeName(DebugMode mode);

private:
    static std::vector<int> filterAllByPolygonType(QORMesh::MesherHelper& builder,
                                                   const SelectionSetting& rule);
    static void filterListUsingIndexedSearch(QORMesh::MesherHelper& builder, std::vector<int>& selection,
                                             const SelectionSetting& rule);
    static void combine(MergeMode mode, const std::vector<int>& faces, std::vector<int>& target);
};

}  // namespace QORMaths::QORShape
