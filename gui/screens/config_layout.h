#pragma once
// The settings screen, built in code: its canvas (sort order 20), the GUI_Config component, one page with
// the title, the two steering modes ("Button_ControllerType_Clicks", "Button_ControllerType_Swipe", each
// with its selector tick), the mirror button with its two arrows ("Button_Reversed"), the sign-in
// button with its "X" ("Button_SocialEnable"), the privacy and other-games links ("Button_Privacy",
// "Button_Games"), the back button ("Button_Back") and the panel "config". It starts hidden.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

engine::GameObject& BuildConfigScreen(engine::Transform& parent);

}  // namespace Helixor
