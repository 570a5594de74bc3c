#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/command.h"
#include "engine/scene/object.h"

namespace brisolet::drive {

/// What a command is aimed at. It is looked up afresh each time, since it may come and go while frames run.
struct Target {
    /// Takes a target's words from the arguments.
    static Target Read(Arguments& arguments);
    /// A window, "HUD" or "/" and a scene object; then a path, and last ":" and a handler, both optional.
    /// Of children with one name a shown one is preferred; "*" is any child and "#2" the third active one.
    static Target Named(std::string text);

    /// Throws when there is no such object.
    Object& Require() const;

    std::string Text;
    /// Null when there is no such object now.
    std::function<Object*()> Find;
};

/// Adds a form of target that starts with a keyword: `const TargetKind kMachine("machine", ReadMachine);`
class TargetKind {
public:
    /// `read` takes the words after the keyword.
    TargetKind(std::string_view keyword, std::function<Target(Arguments&)> read);
};

/// The object that windows are children of; null before there is one.
Object* WindowLayer();

/// Active, and neither faded nor shrunk to nothing. Null is not shown.
bool IsShown(const Object* object);
/// The screen box of where the object takes touches, or else of what it and its children draw.
Rect ScreenBoxOf(const Object& object);

}  // namespace brisolet::drive
