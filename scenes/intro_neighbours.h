#pragma once
// What the company logo and the star field ask of the layers above them, answered for the program:
// the touch module's game-input gate. The clear-camera manager, the render texturer and the global
// screen fader have no owner in this program yet; those calls stay at their defaults (said once).
namespace helixor_scenes {

class IntroNeighbours {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace helixor_scenes
