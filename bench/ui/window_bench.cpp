/*
 * Measures frames of a window full of widgets, once left alone and once with a label changing
 * before each frame. The difference between the two shows what one change costs. Both build the
 * same window and shut the engine down afterwards, so a repeated run starts by building its own.
 */
#include "engine/scene/prefab.h"
#include "support/frames.h"
#include "support/memory_ports.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/objects.h"
#include "ui/root.h"

namespace brisolet::ui {
namespace {

/// 300 widgets, all on the screen: 60 buttons of two pictures and two labels each, in a scroll view.
Object& OpenWindow() {
    Port<Files>::Provide<MemoryFiles>();
    Port<Preferences>::Provide<MemoryPreferences>();
    Object& window = AddChild(Root::GetOrCreate(), Prefab(R"(<Panel depth="10"><Anchor>
        <ScrollView width="1300" height="700"><Table><Grid cell="125 110" wrap="10">
            <Button name="Cell" width="120" height="100" active="false">
                <Sprite stretch="parent"/><Sprite width="48" height="48" y="20"/>
                <Label name="Name" y="-10"/><Label name="Price" y="-35"/>
            </Button>
        </Grid></Table></ScrollView>
    </Anchor></Panel>)"));
    auto& grid = *window.GetInChildren<Grid>();
    // Sixty cells in rows of ten make six rows. At 125 by 110 each they take 1,250 by 660, which
    // fits the view of 1,300 by 700.
    for (int i = 0; i < 60; ++i) {
        const Object& cell = grid.AddRow(*grid.GetObject().Child(0));
        cell.Find<Label>("Name")->SetText("Pancake");
        cell.Find<Label>("Price")->SetNumber(100 + i);
    }
    return window;
}

void UnchangedWindow(benchmark::State& state) {
    OpenWindow();
    MeasureFrames(state);
    Engine::Shutdown();
}
BENCHMARK(UnchangedWindow)->Unit(benchmark::kMicrosecond);

void WindowWithOneChangingLabel(benchmark::State& state) {
    auto& label = *OpenWindow().GetInChildren<Label>();
    int count = 0;
    // The number differs from the previous frame's every time, even at the wrap from 999 to 0, so
    // no frame goes without a change.
    MeasureFrames(state, [&] { label.SetNumber(++count % 1000); });
    Engine::Shutdown();
}
BENCHMARK(WindowWithOneChangingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisolet::ui
