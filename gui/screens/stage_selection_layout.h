#pragma once
// The stage selection's screen, built in code: its canvas (sort order 20), the GUI_StageSelection
// component, the root page with the title, the icon page (PageLayout_Stages) of six stage icons in two
// rows of three ("StageIcon_0" .. "StageIcon_5": a tile, the stage's number and three star markers),
// the previous and next page buttons beside the grid ("Button_PrevPage", "Button_NextPage"), the back
// button ("Button_Back") and the panel "stageselection" (fading through black, with the coin strip
// under it). It starts hidden.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

engine::GameObject& BuildStageSelectionScreen(engine::Transform& parent);

}  // namespace Helixor
