/*
 * Shows the state of a connected service through the text component on its own object: Start looks
 * the component up once, and Update acts on it according to debugMode.
 */
#include "devtools/debug_connected_apis.h"

#include "app/services/service_settings.h"
#include "engine/platform/games_service.h"
#include "engine/scene/game_object.h"

namespace QORxDebugging {

// An empty name stands for both no active service and a user who is not signed in, so in Social
// mode the label then goes blank.
std::string debugConnectedAPIs::LocalUserName() {
    const engine::GamesService* service = engine::GamesService::Active();
    // The platform's one games service is the local one: its user is the one in the service settings.
    if (service == nullptr || !service->IsLocalUserAuthenticated()) return "";
    return QORCore::ServiceSettings::localUserName;
}

void debugConnectedAPIs::Start() {
    // Without a text component the handle stays empty and Update returns at once.
    label = engine::Handle<engine::Text>::From(gameObject().GetComponent<engine::Text>());
    if (engine::Text* text = label.Get()) originalText = std::string(text->text());
}

void debugConnectedAPIs::Update() {
    engine::Text* text = label.Get();
    if (text == nullptr) return;
    switch (debugMode) {
        case DebugConnectedSocialsType::ADs:
            text->SetEnabled(false);
            break;
        case DebugConnectedSocialsType::Social: {
            const std::string name = LocalUserName();
            // Sets the text only when the name differs, sparing the label needless changes.
            if (text->text() != name) text->SetText(name);
            break;
        }
        case DebugConnectedSocialsType::Cloud:
            text->gameObject().SetActive(true);
            break;
    }
}

}  // namespace QORxDebugging
