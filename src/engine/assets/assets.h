#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisolet {

class Bundle;
class Prefab;
class Sound;
struct ClipSet;
struct SpriteFrame;

/// Content by bare name, read on first use and then shared. A missing asset is null, and no error.
///
/// Without a bundle argument it is looked for in the running scene's bundle, then in the built-in
/// resources. With one, it is looked for there alone.
class Assets {
public:
    /// The bytes of the file with exactly this name.
    static std::optional<std::string> ReadFile(std::string_view name, const Bundle* from = nullptr);
    /// A window layout, a scene or any other object tree.
    static std::shared_ptr<const Prefab> FindPrefab(std::string_view name, const Bundle* from = nullptr);
    static std::shared_ptr<const ClipSet> FindClips(std::string_view name);
    static std::shared_ptr<const Sound> FindSound(std::string_view name);
    /// Valid until the scene changes; copy it to keep it longer.
    static const SpriteFrame* FindSprite(std::string_view name);

    /// Queues the pages of these sprites, of those that are not in the renderer yet, to be prepared by `PrepareNext`.
    /// The queue keeps no page: one that is released meanwhile is skipped.
    static void PreparePagesOf(std::span<const std::string> sprites);
    /// Takes one step, a band of rows, towards the first page queued. False when none is left.
    static bool PrepareNext();

    /// Takes what the new scene needs from its bundle, which may be unloaded afterwards. Null for none.
    static void SetSceneBundle(const Bundle* bundle);
    /// Forgets the assets that nothing else holds.
    static void ReleaseUnused();
    static void ReleaseAll();
};

}  // namespace brisolet
