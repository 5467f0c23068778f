#pragma once
// A detuned sum of four cosines: a wobble that never quite repeats, in -4..4.
namespace QORMaths {

class Series {
public:
    static float Sine4Animation(float v, float step);
};

}  // namespace QORMaths
