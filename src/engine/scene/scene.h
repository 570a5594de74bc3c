#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace brisolet {

class Bundle;

/// A scene change in progress. A routine may `co_await` it.
class SceneLoad {
public:
    float Progress() const { return mState->Progress; }
    bool IsDone() const { return mState->Progress >= 1; }
    /// No scene of that name exists; the error is logged and the old scene stays.
    bool HasFailed() const { return mState->Failed; }
    WaitUntil operator co_await() const {
        return WaitUntil([load = *this] { return load.IsDone(); });
    }

private:
    friend class Scene;
    struct State {
        float Progress = 0;
        bool Failed = false;
    };
    std::shared_ptr<State> mState = std::make_shared<State>();
};

/// The objects that exist now.
class Scene {
public:
    /// Replaces the scene over the next few frames. It comes from `bundle` if one is given, whose other
    /// assets then stay available for as long as the scene runs.
    static SceneLoad Load(std::string_view name, std::shared_ptr<const Bundle> bundle = nullptr);
    /// The name of the scene last loaded.
    static const std::string& Name();

    static std::vector<Object*> TopObjects();
    /// The first active object, at any depth, with the path's first name; then the rest of the path under it.
    static Object* Find(std::string_view path);

    /// Destroys every object that isn't kept across scenes.
    static void Clear();
    /// Destroys the kept ones too.
    static void ClearAll();

private:
    static Routine RunLoad(SceneLoad load, std::string name, std::shared_ptr<const Bundle> bundle);
};

}  // namespace brisolet
