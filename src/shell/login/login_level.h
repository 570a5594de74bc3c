#pragma once

#include "shell/loading/base_level.h"
#include "shell/login/login_wnd.h"

namespace brisolet {

/// The title's driver, for when that scene comes through the scene loader and not by its name.
class LoginLevel final : public BaseLevel {
public:
    static inline Handle<LoginLevel> Instance;

    void OnAwake() override {
        Instance = this;
        BaseLevel::OnAwake();
    }
    void OnLoadingFinished() override {
        Window<LoginWnd>::Open();
        BaseLevel::OnLoadingFinished();
    }
    /// The title builds nothing of its own.
    void Init() {}
};

}  // namespace brisolet
