// The game's side of ratios.py: the real game in a real window, with no pause between frames.
//
//   probe title|level|map [RECORDING]   measures that scene, or records its frames for the floor
//   probe loads                         a level's load, and memory over many scene changes
//   probe windows                       the opening of every window, a second after its scene has loaded

#include <unistd.h>

#include <fstream>

#include "desktop/window/sdl_audio.h"
#include "desktop/window/sdl_renderer.h"
#include "drive/level_commands.h"
#include "drive/window_sample.h"
#include "engine/engine.h"
#include "floor/figures.h"
#include "probe/recorder.h"
#include "scenes/scenes.h"
#include "shell/loading/loading_helper.h"
#include "shell/loading/loading_wnd.h"
#include "shell/login/login_wnd.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

constexpr int kFrames = 120;
constexpr double kLongestWait = 60;
/// A player sees a scene for a moment before touching a window's button: a second, in frames.
constexpr int kFramesBeforeTouching = drive::Session::kFramesPerSecond;

/// Takes pictures into the window's renderer and draws nothing, so that what is timed is the game's own work.
class UploadsOnly final : public Renderer {
public:
    TextureId CreateTexture(const Image& image) override { return mReal.CreateTexture(image); }
    TextureId CreateTexture(int width, int height) override { return mReal.CreateTexture(width, height); }
    void UpdateTexture(TextureId id, const Image& image, const Rect& area) override {
        mReal.UpdateTexture(id, image, area);
    }
    void WriteRows(TextureId id, const Image& rows, int top) override { mReal.WriteRows(id, rows, top); }
    void DestroyTexture(TextureId id) override { mReal.DestroyTexture(id); }
    void Draw(Color, std::span<const DrawCall>) override {}

private:
    SdlRenderer mReal{SdlWindow::OpenOnDisplay()};
};

SdlRenderer& OpenWindow() {
    auto& renderer = Port<Renderer>::Provide<SdlRenderer>(SdlWindow::OpenOnDisplay());
    Port<Audio>::Provide<SdlAudio>();
    renderer.GetWindow().Show();
    Screen::Resize(renderer.PixelSize());
    return renderer;
}

void RunWithoutDrawing() {
    Port<Renderer>::Provide<UploadsOnly>();
    Port<Audio>::Provide<SdlAudio>();
}

void RunFrame(drive::Session& session) {
    SDL_PumpEvents();
    session.RunFrames();
    Engine::Draw();
}

void Require(bool happened, const std::string& what) {
    if (!happened) throw std::runtime_error(what + " never happened");
}

bool IsTitleShown() {
    return Window<LoginWnd>::Exist();
}

FrameAction Stage(drive::Session& session, std::string_view scene) {
    if (scene == "level") return StageBusyLevel(session);
    if (scene == "map") return StageFullMap(session);
    throw std::runtime_error("there is no scene of that name");
}

void Record(drive::Session& session, std::string_view scene, const std::string& path) {
    const Recorder& recorder = Port<Renderer>::Provide<Recorder>();
    if (scene == "title") {
        session.Start();
        Require(session.RunUntil(IsTitleShown, kLongestWait), "the title");
        Engine::Draw();
    } else {
        const FrameAction action = Stage(session, scene);
        for (int frame = 0; frame < kFrames; ++frame) {
            action();
            RunFrame(session);
        }
    }
    recorder.Save(path);
}

void MeasureStart(drive::Session& session) {
    SdlRenderer& renderer = OpenWindow();
    session.Start();
    int frames = 0;
    while (!IsTitleShown()) {
        Require(++frames < kLongestWait * drive::Session::kFramesPerSecond, "the title");
        RunFrame(session);
        renderer.Present();
    }
    PrintFirstFrame();
    PrintFigure("start_frames", frames);
}

void MeasureFrames(drive::Session& session, std::string_view scene) {
    SdlRenderer& renderer = OpenWindow();
    const FrameAction action = Stage(session, scene);
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        action();
        times.push_back(WorkOf([&] {
            RunFrame(session);
            renderer.Present();
        }));
    }
    PrintFigure("frame", Median(times));
}

/// Unlike the drive's, this load draws every frame, and so reads the pictures that a player's would.
void Load(drive::Session& session, int scene) {
    const auto drawUntil = [&](auto isOver) {
        const auto step = [&] {
            Engine::Draw();
            return isOver();
        };
        Require(session.RunUntil(step, kLongestWait), "the end of a load");
    };
    drawUntil([] { return !LoadingHelper::IsLoading(); });
    LoadingHelper::LoadScene(scene);
    drawUntil([] { return !Window<LoadingWnd>::Exist(); });
}

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * double(getpagesize()) / (1 << 20);
}

void MeasureLoads(drive::Session& session) {
    constexpr int kChanges = 200;
    constexpr int kChangesToSettle = 20;
    RunWithoutDrawing();
    StageFullMap(session);
    Engine::Draw();
    std::vector<double> times;
    for (int changes = 2; changes <= kChanges; changes += 2) {
        times.push_back(WorkOf([&] { Load(session, kBusyLevel); }));
        Load(session, EFixedSceneID::MAIN);
        if (changes == kChangesToSettle) PrintFigure("memory_settled", ResidentMegabytes());
    }
    PrintFigure("memory_last", ResidentMegabytes());
    PrintFigure("first_load", times.front());
    PrintFigure("load", Median(times));
}

/// Each window's first opening, with the frame that shows it, a second after its scene has loaded. What a sample
/// needs to set up counts too.
void MeasureWindows(drive::Session& session) {
    RunWithoutDrawing();
    session.Start();
    drive::FinishStartUp(session);
    double longestWait = 0;
    for (const auto& [name, sample] : drive::WindowSample::All()) {
        Load(session, sample.Scene != drive::WindowSample::kAnyScene ? sample.Scene : int(EFixedSceneID::MAIN));
        for (int frame = 0; frame < kFramesBeforeTouching; ++frame) {
            longestWait = std::max(longestWait, WorkOf([&] { RunFrame(session); }));
        }
        const auto open = [&session, &openSample = sample.Open] {
            openSample(session);
            RunFrame(session);
        };
        PrintFigure(std::string(name).c_str(), WorkOf(open));
    }
    // The frames in which pages are decoded ahead, with the scene's own work.
    PrintFigure("longest_frame_before_touching", longestWait);
}

void Probe(std::span<char*> arguments) {
    if (arguments.empty()) throw std::runtime_error("usage: probe title|level|map [RECORDING], or loads, or windows");
    const std::string_view what = arguments[0];
    drive::Session& session = OpenQuietSession();
    if (arguments.size() > 1) {
        Record(session, what, arguments[1]);
    } else if (what == "title") {
        MeasureStart(session);
    } else if (what == "loads") {
        MeasureLoads(session);
    } else if (what == "windows") {
        MeasureWindows(session);
    } else {
        MeasureFrames(session, what);
    }
    Engine::Shutdown();
    Port<Audio>::Withdraw();
    Port<Renderer>::Withdraw();
}

}  // namespace
}  // namespace brisolet

int main(int argc, char** argv) {
    brisolet::Probe(std::span(argv, argc).subspan(1));
}
