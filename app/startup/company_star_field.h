#pragma once
// CompanyStarField: the logo scene's background of particle stars. Being a frame-loop component, it is
// also what starts the framework's frame driver (and with it the device profile) when the logo scene
// loads. The four seeded emitters come with the logo's content; until then the field has no particles
// and StopParticles only marks it frozen. One per logo scene; main thread only.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/scene/handle.h"

namespace QORCode::QORCompanyLogo {

class CompanyStarField : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    // Freezes the live star field (its emitters' simulation speed 0); nothing without one.
    static void StopParticles();
    static CompanyStarField* instance() { return _instance.Get(); }
    bool frozen() const { return frozen_; }

    void Start() override;
    void OnUpdate() override {}

private:
    static inline engine::Handle<CompanyStarField> _instance;
    bool frozen_ = false;
};

}  // namespace QORCode::QORCompanyLogo
