#pragma once

#include <gtest/gtest.h>

#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene/prefab.h"
#include "support/log_capture.h"
#include "support/memory_ports.h"
#include "ui/objects.h"
#include "ui/root.h"

namespace brisolet {

/// Answers the handlers "A", "B" and "C", and notes each call as "handler:sender".
class HandlerLog final : public Component {
public:
    std::vector<std::string> Calls;

    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

private:
    void OnCreate() override {
        for (const std::string name : {"A", "B", "C"}) {
            On(name, [this, name](const Message& message) { Calls.push_back(name + ":" + message.Sender->Name()); });
        }
    }
};

/// A mistake in the layout fails the test.
inline Object& ShowLayout(Object& parent, std::string_view xml) {
    const Prefab layout(xml);
    for (const auto& problem : layout.Problems()) ADD_FAILURE() << problem.Text;
    return ui::AddChild(parent, layout);
}

/// A UI root with a "UI" layer, and fingers that take points in design pixels from the middle of the window.
class UiTest : public testing::Test {
protected:
    using Calls = std::vector<std::string>;

    UiTest() {
        Port<Files>::Provide<MemoryFiles>();
        Port<Preferences>::Provide<MemoryPreferences>();
    }
    ~UiTest() override { Engine::Shutdown(); }

    Object& Show(std::string_view xml) { return ShowLayout(mLayer, xml); }
    static void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(1.0f / 60);
    }

    static Vec2 OnScreen(Vec2 point) { return Screen::Size() / 2.0f + point * Screen::Scale(); }
    /// Rounded to whole design pixels.
    Vec2 PlaceOf(const Object* object) const { return glm::round(Vec2(mLayer.WorldToLocal(object->Position()))); }

    static void Down(Vec2 point, int finger = 0) {
        Input::TouchDown(finger, OnScreen(point));
        Run();
    }
    static void Move(Vec2 point, int finger = 0) {
        Input::TouchMove(finger, OnScreen(point));
        Run();
    }
    static void Up(int finger = 0) {
        Input::TouchUp(finger);
        Run();
    }
    static void Tap(Vec2 point) {
        Down(point);
        Up();
    }

    Object& mLayer = Object::Create("UI", &ui::Root::GetOrCreate());
    HandlerLog& mHandlers = mLayer.Add<HandlerLog>();
};

}  // namespace brisolet

namespace glm {

inline void PrintTo(const vec2& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ")";
}

}  // namespace glm
