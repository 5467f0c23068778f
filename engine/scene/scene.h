#pragma once
// One loaded scene: its name, build index and root objects in creation order. Owned by the World;
// callers see it by reference while it is loaded. The persistent scene (objects kept across single
// loads) has build index -1 and is never unloaded.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    bool unloading_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
