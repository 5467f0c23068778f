/*
 * Remembers the started star field in a static handle, through which StopParticles marks it
 * frozen.
 */
#include "app/startup/company_star_field.h"

namespace QORCode::QORCompanyLogo {

void CompanyStarField::Start() { _instance = engine::HandleOf(*this); }

void CompanyStarField::StopParticles() {
    if (CompanyStarField* field = instance()) field->frozen_ = true;
}

}  // namespace QORCode::QORCompanyLogo
