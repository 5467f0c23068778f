#pragma once
// Base of everything the engine owns and game code refers to: scene objects, components and assets.
// The engine keeps the only owning reference; everyone else holds a Handle (handle.h), which tells a
// reference that was never set from one whose object has since been destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its object's name, as in the engine the game was made for: reading or
    // setting it on a component reads or renames the scene object.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the life of the process, never reused.
    std::int64_t instanceId() const { return instanceId_; }

    // True once the engine has destroyed the object (deferred destroys count from the end of the frame
    // in which they were asked for). A destroyed object is never called again.
    bool destroyed() const { return destroyed_; }
    // True from the moment a deferred destroy was asked for.
    bool destroyPending() const { return destroyPending_; }

protected:
    // Copies the name only: identity and destruction state are never copied.
    void CopyObjectFieldsFrom(const Object& other) { name_ = other.name_; }

private:
    friend class World;
    friend class AssetStore;

    std::string name_;
    std::int64_t instanceId_;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine
