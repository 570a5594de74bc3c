/*
 * Finds assets by name on two shelves, the running scene's first and the built-in one after it,
 * and shares what has been read. A shelf reads bytes from its bundle or from the resource folder
 * and keeps the finished objects by bare name. Sprites take a longer path: an index names the
 * atlas page, and the page is a Texture whose pixels PageLoad brings in later, step by step.
 * PreparePagesOf queues such pages ahead of need, and repeated calls of PrepareNext work through
 * the queue. Both shelves and the queue live in the single Library that Shelves returns.
 */
#include "engine/assets/assets.h"

#include <deque>

#include "engine/assets/bundle.h"
#include "engine/assets/packed.h"
#include "engine/assets/png.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/draw/texture.h"
#include "engine/motion/clips.h"
#include "engine/ports/files.h"
#include "engine/scene/prefab.h"

namespace brisolet {
namespace {

template <class Asset>
using Loaded = StringMap<std::shared_ptr<const Asset>>;

/// Null stands for the built-in resources.
std::optional<std::string> ReadFrom(const Bundle* bundle, std::string_view name) {
    if (bundle) {
        const std::string* bytes = bundle->File(name);
        // The bytes are copied out, so the result stays valid after the bundle is unloaded.
        return bytes ? std::optional(*bytes) : std::nullopt;
    }
    // Names also come from downloaded tables, and must not lead out of the folder.
    if (std::ranges::count(Split(name, '/'), "..") > 0 || !Port<Files>::IsProvided()) return std::nullopt;
    return Port<Files>::Get().Read(PathIn(EFolder::Resources, name));
}

/// Rows of a page that are decoded and handed on at a time: the whole of a page is never held outside the renderer.
constexpr int kPageBandRows = 32;

/// Decodes an atlas page into the renderer a band at a time. A page that can't be read becomes a clear pixel.
class PageLoad final : public TextureLoad {
public:
    PageLoad(std::string name, std::optional<std::string> bytes)
        : mName(std::move(name)), mBands(std::move(bytes).value_or(""), kPageBandRows) {}
    ~PageLoad() override {
        // Only a texture that was not taken is still owned here. The renderer may already be gone
        // by then, and is checked for first.
        if (mTexture != 0 && Port<Renderer>::IsProvided()) Port<Renderer>::Get().DestroyTexture(mTexture);
    }

    // True means that the load has ended. The first call only starts the decoder and creates the
    // texture; each later call passes on at most one band, so the work can be spread out.
    bool Step(Renderer& renderer) override {
        if (mTexture == 0) {
            if (!mBands.Begin()) return Fail(renderer);
            mTexture = renderer.CreateTexture(mBands.Width(), mBands.Height());
            return false;
        }
        int top = 0;
        if (Image* band = mBands.Next(top)) renderer.WriteRows(mTexture, *band, top);
        if (mBands.HasFailed()) return Fail(renderer);
        return mBands.IsDone();
    }

    // Ownership goes to the caller. The id left behind is 0, which keeps the destructor from
    // destroying the texture.
    TextureId Take() override { return std::exchange(mTexture, 0); }

private:
    // Drops a texture that may be half written and puts the clear pixel in its place. It returns
    // true so that Step reports the load as ended, with a texture ready to take.
    bool Fail(Renderer& renderer) {
        if (mTexture != 0) renderer.DestroyTexture(mTexture);
        Log::Error("The atlas page {} is missing or damaged", mName);
        mTexture = renderer.CreateTexture(Image{1, 1, {0, 0, 0, 0}});
        return true;
    }

    std::string mName;
    PngBands mBands;
    TextureId mTexture = 0;
};

/// One place that assets come from, with those that have been read from it.
class Shelf {
public:
    explicit Shelf(std::shared_ptr<const Bundle> bundle = nullptr) : mBundle(std::move(bundle)) {}

    std::optional<std::string> Read(std::string_view name) const { return ReadFrom(mBundle.get(), name); }

    std::shared_ptr<const Prefab> FindPrefab(std::string_view name) { return Find(mPrefabs, name, kTreeEnding); }
    std::shared_ptr<const ClipSet> FindClips(std::string_view name) { return Find(mClips, name, kClipsEnding); }
    std::shared_ptr<const Sound> FindSound(std::string_view name) { return Find(mSounds, name, kSoundEnding); }

    // The pointer leads into mFrames and is good only until the frames are forgotten. A kept frame
    // also holds its page, which therefore does not count as unused.
    const SpriteFrame* FindSprite(std::string_view name) {
        if (const auto known = mFrames.find(name); known != mFrames.end()) return &known->second;
        const auto listed = Index().find(name);
        if (listed == Index().end()) return nullptr;
        const PackedSprite& sprite = listed->second;
        return &(mFrames[sprite.Name] = {Page(sprite.Page), sprite.Uv, sprite.Size, sprite.Border, sprite.Pivot});
    }

    /// The page that the sprite is on, without making a frame of it.
    std::shared_ptr<const Texture> PageOf(std::string_view sprite) {
        const auto listed = Index().find(sprite);
        return listed != Index().end() ? Page(listed->second.Page) : nullptr;
    }

    /// Lets go of the frames, so that their pages can count as unused.
    void ForgetFrames() { mFrames.clear(); }

    void ReleaseUnused() {
        // A count of 1 is the map's own reference, so nobody else holds the asset.
        const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
        std::erase_if(mPrefabs, unused);
        std::erase_if(mClips, unused);
        std::erase_if(mSounds, unused);
        std::erase_if(mPages, unused);
    }

private:
    template <class Asset>
    std::shared_ptr<const Asset> Find(Loaded<Asset>& loaded, std::string_view name, std::string_view ending) {
        // The key is the bare name; the ending is added only for reading the file.
        if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
        auto bytes = Read(std::string(name).append(ending));
        // A miss is not remembered, so the next request for the same name tries to read it again.
        if (!bytes) return nullptr;
        auto& asset = loaded[std::string(name)];
        if constexpr (std::is_same_v<Asset, Sound>) {
            asset = std::make_shared<Sound>(std::string(name), std::move(*bytes));
        } else {
            asset = std::make_shared<Asset>(*bytes);
        }
        return asset;
    }

    const StringMap<PackedSprite>& Index() {
        if (!mIndex) {
            mIndex.emplace();
            for (const auto& sprite : ReadSpriteIndex(Read(kSpriteIndexFile).value_or(""))) {
                // When two sprites have the same name, the first one listed is kept.
                mIndex->emplace(sprite.Name, sprite);
            }
        }
        return *mIndex;
    }

    std::shared_ptr<const Texture> Page(const std::string& name) {
        auto& page = mPages[name];
        if (!page) {
            // Nothing is read here: the bytes are fetched when the texture calls this function. It
            // captures the bundle and the name rather than the shelf, so a page that outlives its
            // shelf can still be loaded.
            page = std::make_shared<Texture>([bundle = mBundle, name]() -> std::unique_ptr<TextureLoad> {
                return std::make_unique<PageLoad>(name, ReadFrom(bundle.get(), name));
            });
        }
        return page;
    }

    std::shared_ptr<const Bundle> mBundle;
    std::optional<StringMap<PackedSprite>> mIndex;
    StringMap<SpriteFrame> mFrames;
    Loaded<Texture> mPages;
    Loaded<Prefab> mPrefabs;
    Loaded<ClipSet> mClips;
    Loaded<Sound> mSounds;
};

struct Library {
    std::optional<Shelf> OfScene;
    Shelf BuiltIn;
    /// Pages still to be prepared, first first. Only their shelves keep them.
    std::deque<std::weak_ptr<const Texture>> Preparing;
};

Library& Shelves() {
    static Library library;
    return library;
}

// The finder is a member function of Shelf whose result can be tested for being found. An asset in
// the scene's bundle hides a built-in one of the same name, and an empty file still counts as
// found, because the optional holds a value.
template <class Finder>
auto Search(Finder find, std::string_view name) {
    Library& shelves = Shelves();
    if (shelves.OfScene) {
        if (auto found = std::invoke(find, *shelves.OfScene, name)) return found;
    }
    return std::invoke(find, shelves.BuiltIn, name);
}

}  // namespace

std::optional<std::string> Assets::ReadFile(std::string_view name, const Bundle* from) {
    return from ? ReadFrom(from, name) : Search(&Shelf::Read, name);
}

std::shared_ptr<const Prefab> Assets::FindPrefab(std::string_view name, const Bundle* from) {
    if (!from) return Search(&Shelf::FindPrefab, name);
    // A prefab from a given bundle is built anew on each call and put on no shelf.
    const std::string* xml = from->File(std::string(name).append(kTreeEnding));
    return xml ? std::make_shared<Prefab>(*xml) : nullptr;
}

std::shared_ptr<const ClipSet> Assets::FindClips(std::string_view name) {
    return Search(&Shelf::FindClips, name);
}

std::shared_ptr<const Sound> Assets::FindSound(std::string_view name) {
    return Search(&Shelf::FindSound, name);
}

const SpriteFrame* Assets::FindSprite(std::string_view name) {
    return Search(&Shelf::FindSprite, name);
}

void Assets::SetSceneBundle(const Bundle* bundle) {
    // The built-in frames go as well, though their shelf stays, so pages that only the old scene's
    // sprites used can be released.
    Shelves().BuiltIn.ForgetFrames();
    Shelves().OfScene.reset();
    // The shelf gets its own copy of the bundle, which is why the caller may unload the original.
    if (bundle) Shelves().OfScene.emplace(std::make_shared<Bundle>(*bundle));
}

void Assets::PreparePagesOf(std::span<const std::string> sprites) {
    auto& preparing = Shelves().Preparing;
    for (const std::string& sprite : sprites) {
        // PageOf makes no frame, since a frame would keep the page alive and defeat the weak
        // reference in the queue.
        const auto page = Search(&Shelf::PageOf, sprite);
        if (!page || page->IsUploaded()) continue;
        const auto same = [&page](const auto& queued) { return queued.lock() == page; };
        // Three sprites on one page queue that page once.
        if (std::ranges::none_of(preparing, same)) preparing.emplace_back(page);
    }
}

bool Assets::PrepareNext() {
    auto& preparing = Shelves().Preparing;
    while (!preparing.empty()) {
        const auto page = preparing.front().lock();
        // An unfinished page stays at the front for the next call. When a page is finished or
        // gone, the loop goes straight on, so one call can complete a page and also take a step on
        // the one behind it.
        if (page && !page->Prepare()) return true;
        preparing.pop_front();
    }
    return false;
}

void Assets::ReleaseUnused() {
    Shelves().BuiltIn.ReleaseUnused();
    if (Shelves().OfScene) Shelves().OfScene->ReleaseUnused();
}

void Assets::ReleaseAll() {
    // The index and the queue are dropped too, and pointers from FindSprite end here. Shared
    // assets held elsewhere live on.
    Shelves() = Library();
}

}  // namespace brisolet
