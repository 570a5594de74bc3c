#pragma once

#include "shell/window/window.h"

namespace brisolet {

/// The way to the sign-in gifts and the gifts for time played.
class JiangLiWnd final : public BaseWindow {
public:
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void Init() { InitHight(); }
    void InitHight();

    Handle<Object> mHighQianDao;  ///< the sign-in's red dot
    Handle<Object> mHighZaiXian;  ///< the online gifts'
};

}  // namespace brisolet
