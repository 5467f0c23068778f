#pragma once
// The start-up chain's scenes and object templates, registered by name:
//   "Loader_Thin"          the first scene: the thin loader and the splash-camera remover;
//   "Loader_Thin2nd"       the second loader;
//   "CompanyLogo"          the logo intro with the star field; its warm-up list is the registry's;
//   "StarExtruder"         the star extruder;
//   "Game_Settings_Init"   the settings component with this game's static settings as its child "helixor";
//   "Main_Panels_helixor"  the GUI camera, the game's starter, the title starter, the screen-effect layer
//                          (under the view camera once the scene wakes), the flares' and lasers'
//                          managers with the flare mesh table and looks, the game manager with the
//                          tunnel, and the screens (main_panels.h).
// Templates: the clearing camera, the common managers (the sound manager), the font warm-up canvas, the
// settings template, the start-up's warm-up templates (registered with the warm-up at places 1 to 3)
// and the players' camera rig (root -> "CameraPivot" -> "ViewCamera", which carries the screen overlays
// and the 3D marker HUD's root "HUDControlRoot"). The logo's pictures come from their own part.
namespace helixor_scenes {

inline constexpr const char* kFirstScene = "Loader_Thin";
inline constexpr const char* kCameraRigTemplate = "Prefabs/Player_Camera_Root";
inline constexpr const char* kGameSettingsTemplate = "Prefabs/GameSettings";
// The marker HUD's layer under the view camera: its distance (the root's local z) and the size of one
// marker unit there (the root's scale), in metres.
inline constexpr float kHudLayerDistance = 1.0f;
inline constexpr float kHudLayerUnit = 0.2f;

// Registers the scenes and templates above, and the start-up's warm-up templates with the warm-up.
void RegisterStartupScenes();

}  // namespace helixor_scenes
