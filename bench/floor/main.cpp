// floor RECORDING: the least that SDL needs to show the game's frames. It opens the game's window and replays them.

#include <fstream>
#include <map>
#include <stdexcept>

#include "floor/figures.h"
#include "floor/recording.h"

namespace brisolet::recording {
namespace {

using Textures = std::map<uint32_t, SDL_Texture*>;

// One draw call in memory. The counts in `Head` equal the sizes of the two vectors, because
// `LoadCalls` reads exactly that many of each.
struct LoadedCall {
    Call Head;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
};

SDL_Renderer* OpenWindow(const Header& header) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, header.Width,
                                          header.Height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // A window that failed to open ends up here too, since SDL makes no renderer without one.
    if (!renderer) throw std::runtime_error(SDL_GetError());
    // This blending applies to calls without a texture; the others use the mode set on their own
    // texture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_ShowWindow(window);
    return renderer;
}

// Reads one texture and its pixels, four bytes each, and uploads it. A 64 by 64 picture is 4,096
// values with a pitch of 256 bytes. The stream must stand at a `Texture`, and is left at whatever
// follows its pixels.
void LoadTexture(std::istream& file, SDL_Renderer* renderer, Textures& textures) {
    const auto [id, width, height] = Read<Texture>(file);
    const auto pixels = ReadMany<uint32_t>(file, size_t(width) * height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * int(sizeof(uint32_t)));
    textures[id] = texture;
}

std::vector<LoadedCall> LoadCalls(std::istream& file, int count) {
    std::vector<LoadedCall> calls(count);
    for (auto& [head, vertices, indices] : calls) {
        head = Read<Call>(file);
        vertices = ReadMany<SDL_Vertex>(file, head.Vertices);
        indices = ReadMany<int>(file, head.Indices);
    }
    return calls;
}

void Show(SDL_Renderer* renderer, const Textures& textures, SDL_Color background, std::span<const LoadedCall> calls) {
    SDL_PumpEvents();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const auto& [head, vertices, indices] : calls) {
        // SDL keeps the clip from call to call, so an unclipped call has to lift the one before
        // it.
        SDL_RenderSetClipRect(renderer, head.IsClipped ? &head.Clip : nullptr);
        SDL_RenderGeometry(renderer, textures.at(head.TextureId), vertices.data(), head.Vertices, indices.data(),
                           head.Indices);
    }
    // With vertical sync this may wait for the display. `WorkOf` counts processor time, so time
    // spent asleep here is not in the figure.
    SDL_RenderPresent(renderer);
}

void Replay(const char* path) {
    std::ifstream file(path, std::ios::binary);
    // A file that could not be opened throws here, and one that ends early throws at the read that
    // runs short.
    file.exceptions(std::ios::failbit);
    const auto header = Read<Header>(file);
    SDL_Renderer* renderer = OpenWindow(header);
    // Id 0 stands for no texture. Any other id must have been loaded, or `at` in `Show` throws.
    Textures textures = {{0, nullptr}};
    for (int i = 0; i < header.Textures; ++i) LoadTexture(file, renderer, textures);

    std::vector<double> times;
    for (int i = 0; i < header.Frames; ++i) {
        const auto frame = Read<Frame>(file);
        // The calls are read before the timer starts, so file reading stays out of the frame's
        // figure.
        const auto calls = LoadCalls(file, frame.Calls);
        times.push_back(WorkOf([&] { Show(renderer, textures, frame.Background, calls); }));
        // `start_work` covers everything since the process began, including the loading of all
        // textures.
        if (i == 0) PrintFirstFrame();
    }
    // A recording without frames throws here, as there is no median of nothing.
    PrintFigure("frame", Median(times));
}

}  // namespace
}  // namespace brisolet::recording

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: floor RECORDING\n", stderr);
        return EXIT_FAILURE;
    }
    brisolet::recording::Replay(argv[1]);
}
