#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace brisolet {

/// Reuses short-lived objects. The pool is named like its object, whose children are the templates.
/// A spawned object restarts by being enabled again.
class ObjectPool final : public Component {
public:
    static ObjectPool* Named(std::string_view name);

    bool Holds(std::string_view templateName) const;
    /// At a world position, under the pool unless a parent is given. Null without such a template.
    Object* Spawn(std::string_view templateName, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr);
    /// Takes the object back after so many seconds of game time. One from elsewhere is destroyed.
    void Despawn(Object& instance, float delay = 0);

private:
    struct Stock {
        Handle<Object> Template;
        std::vector<Handle<Object>> Copies;
    };

    void OnCreate() override;
    void TakeBack(Object& instance);

    std::vector<Stock> mStocks;
};

}  // namespace brisolet
