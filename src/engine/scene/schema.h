#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brisolet {

/// From each object and component of a subtree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

// How values are written in content. Each returns false for a text that it can't read.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
/// "x y z", "x y" with z left as it is, or one number for x and y.
bool ParseValue(std::string_view text, Vec3& value);
/// Four numbers, or a colour as "#rrggbb" or "#rrggbbaa".
bool ParseValue(std::string_view text, Vec4& value);
bool ParseValue(std::string_view text, std::vector<int>& value);

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
    return ParseValue(text, value.emplace());
}

/// What a text field names, so that the packer can check that it exists.
enum class EReference { None, Sprite, Sound, Clips, Prefab, Text, Handler };

/// The fields of a component that content may set and a clone copies.
///
///     void MachineInfo::Describe(Schema& schema) {
///         Component::Describe(schema);
///         schema.Field("MachineId", &MachineInfo::MachineId);
///     }
///     REGISTER_COMPONENT(MachineInfo);
class Schema {
public:
    struct Entry {
        std::string Name;
        EReference Reference = EReference::None;
        /// Set once the whole tree stands, because it refers to another object.
        bool IsLink = false;
        std::function<bool(Component&, std::string_view)> Parse;
        std::function<void(const Component& from, Component& to, const CloneMap&)> Copy;
    };

    template <class Class, class T>
    void Field(std::string_view name, T Class::*member, EReference reference = EReference::None) {
        Add({std::string(name), reference, false,
             [member](Component& c, std::string_view text) { return ParseValue(text, static_cast<Class&>(c).*member); },
             Copier(member)});
    }

    /// An enumeration, written by name: `schema.Choice("side", &Anchor::mSide, {{"left", ESide::Left}, ...})`.
    template <class Class, class T>
    void Choice(std::string_view name, T Class::*member,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
        Choice(name, member, std::vector(choices));
    }
    template <class Class, class T>
    void Choice(std::string_view name, T Class::*member, std::vector<std::pair<std::string_view, T>> choices) {
        const auto parse = [member, choices = std::move(choices)](Component& c, std::string_view text) {
            for (const auto& [word, value] : choices) {
                if (word == text) return static_cast<Class&>(c).*member = value, true;
            }
            return false;
        };
        Add({std::string(name), EReference::None, false, parse, Copier(member)});
    }

    /// Another object, or a component of it, written as a path from this one ("." is this object).
    template <class Class, class T>
    void Link(std::string_view name, Handle<T> Class::*member) {
        const auto parse = [member](Component& c, std::string_view path) {
            if constexpr (std::is_same_v<T, Object>) {
                return bool(static_cast<Class&>(c).*member = c.Find(path));
            } else {
                return bool(static_cast<Class&>(c).*member = c.Find<T>(path));
            }
        };
        const auto copy = [member](const Component& from, Component& to, const CloneMap& copies) {
            const Handle<T>& link = static_cast<const Class&>(from).*member;
            const auto found = copies.find(link.Get());
            static_cast<Class&>(to).*member = found != copies.end() ? static_cast<T*>(found->second) : link;
        };
        Add({std::string(name), EReference::None, true, parse, copy});
    }

    /// A member that a clone copies but content can't set.
    template <class Class, class T>
    void Copied(T Class::*member) {
        Add({"", EReference::None, false, {}, Copier(member)});
    }

    void Add(Entry entry) { mEntries.push_back(std::move(entry)); }
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return mEntries; }

private:
    template <class Class, class T>
    static auto Copier(T Class::*member) {
        return [member](const Component& from, Component& to, const CloneMap&) {
            static_cast<Class&>(to).*member = static_cast<const Class&>(from).*member;
        };
    }

    std::vector<Entry> mEntries;
};

/// A class of component: how to make one, and its fields.
class ComponentType {
public:
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                        &T::Describe);
        return type;
    }
    /// Null unless registered.
    static const ComponentType* Named(std::string_view name);
    static bool Register(std::string_view name, const ComponentType& (*type)());

    std::unique_ptr<Component> Make() const { return mMake(); }
    const Schema& Fields() const { return mSchema; }

private:
    ComponentType(std::unique_ptr<Component> (*make)(), void (*describe)(Schema&)) : mMake(make) { describe(mSchema); }

    std::unique_ptr<Component> (*mMake)();
    Schema mSchema;
};

/// Lets content name the component. It stands in the class's source file, in the class's namespace.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ComponentType::Register(#Class, &ComponentType::Of<Class>)

}  // namespace brisolet
