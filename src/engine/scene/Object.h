#pragma once

// The base of everything a Handle can refer to: nodes, components and data assets.

#include <memory>
#include <string>

namespace Kestrel::Engine {

// Base of everything that can be destroyed while others still refer to it
// (scene nodes, components, data assets). A Handle asks the life token
// whether the object still exists, so references never dangle.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::weak_ptr<const void> LifeToken() const { return _life; }

protected:
    // Called by the owner just before the object's memory goes away, or
    // earlier when the object must already count as gone.
    void EndLife() { _life.reset(); }

private:
    std::string _name;
    std::shared_ptr<const void> _life = std::make_shared<char>(0);
};

}  // namespace Kestrel::Engine
