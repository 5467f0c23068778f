#pragma once
// What the company logo and the star field ask of the layers above them, answered for the program: the
// touch module's game-input gate, the clear-camera handler (its switch and the immediate re-check), the
// render texturer's stop and the global screen fader's fade.
namespace helixor_scenes {

class IntroNeighbours {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace helixor_scenes
