#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace brisolet {

/// An object tree as content describes it, from which any number of copies can be made.
///
/// An element is an object and its tag the object's first component ("Object" for none); a child
/// element `<With.Name/>` adds another component. Attributes set the component's fields, and on any
/// object: name, active, x, y, z, scale, rotation, layer, sorting, depth, opacity.
class Prefab {
public:
    struct Problem {
        size_t Offset;  ///< of the element in the text
        std::string Text;
    };
    struct Reference {
        size_t Offset;
        EReference Kind;
        std::string Name;
    };

    /// Reads what it can, and notes the rest in `Problems`.
    explicit Prefab(std::string_view xml);
    Prefab(Prefab&&) noexcept;
    ~Prefab();

    /// Unknown components and fields, unreadable values, links that lead nowhere.
    const std::vector<Problem>& Problems() const { return mProblems; }
    /// Every sprite, sound and so on that the tree names.
    const std::vector<Reference>& References() const { return mReferences; }

    /// A new copy under `parent`, on the parent's layer unless it names its own.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Makes the root's children, without the root, at the top of the scene.
    void InstantiateAsScene() const;

private:
    struct Node;
    class Reader;
    class Builder;

    std::unique_ptr<Node> mRoot;
    std::vector<Problem> mProblems;
    std::vector<Reference> mReferences;
};

}  // namespace brisolet
