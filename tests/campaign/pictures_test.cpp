// A player tells dishes, items and achievements apart by their pictures, so no two of a kind may look the same,
// whether they name one picture or two that are drawn alike.

#include <fmt/format.h>

#include <map>
#include <vector>

#include "data/tables.h"
#include "engine/assets/assets.h"
#include "engine/assets/packed.h"
#include "engine/assets/png.h"
#include "engine/draw/sprite_renderer.h"
#include "level/game_level.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

/// The pixels of every sprite that the running scene can show, read from the atlas pages.
class Pixels {
public:
    /// Adds the sprites of the built-in resources or, while a scene of a bundle runs, those of the bundle.
    void ReadIndex() {
        const auto index = Assets::ReadFile("sprites");
        ASSERT_TRUE(index);
        for (PackedSprite& sprite : ReadSpriteIndex(*index)) mSprites.insert_or_assign(sprite.Name, std::move(sprite));
    }

    /// Empty for a sprite that isn't there, so that a missing picture never looks like another.
    std::string Of(const std::string& name) {
        const auto sprite = mSprites.find(name);
        if (sprite == mSprites.end()) return "";
        const Image& page = Page(sprite->second.Page);
        const Rect& uv = sprite->second.Uv;
        const int left = int(std::lround(uv.Min.x * float(page.Width)));
        const int right = int(std::lround(uv.Max.x * float(page.Width)));
        const int top = int(std::lround(uv.Max.y * float(page.Height)));
        const int bottom = int(std::lround(uv.Min.y * float(page.Height)));
        std::string pixels = fmt::format("{}x{}:", right - left, bottom - top);
        for (int y = top; y < bottom; ++y) {
            const auto row = page.Pixels.begin() + (y * page.Width + left) * 4;
            pixels.append(row, row + (right - left) * 4);
        }
        return pixels;
    }

private:
    const Image& Page(const std::string& name) {
        if (const auto page = mPages.find(name); page != mPages.end()) return page->second;
        const auto bytes = Assets::ReadFile(name);
        return mPages[name] = bytes ? DecodePng(*bytes).value_or(Image{}) : Image{};
    }

    std::map<std::string, PackedSprite> mSprites;
    std::map<std::string, Image> mPages;
};

/// Fails for each look that more than one of the things has, naming them.
void ExpectAllDiffer(const std::map<std::string, std::string>& lookOf) {
    std::map<std::string, std::vector<std::string>> withLook;
    for (const auto& [thing, look] : lookOf) {
        EXPECT_FALSE(look.empty()) << thing << " has no picture";
        if (!look.empty()) withLook[look].push_back(thing);
    }
    for (const auto& [look, things] : withLook)
        EXPECT_EQ(things.size(), 1u) << fmt::format("{}", fmt::join(things, ", "));
}

constexpr int kNeverOrdered = 1;  ///< `RegionAliasBase.Type` of a step on the way to a dish

using DistinctPictures = GameTest;

TEST_F(DistinctPictures, NoTwoItemsOrAchievementsLookAlike) {
    Start();
    Pixels pixels;
    pixels.ReadIndex();
    std::map<std::string, std::string> items, achievements;
    for (const ItemBase& item : ItemBaseManager::Instance().GetAllItem()) {
        if (!item.Icon.empty()) items[fmt::format("item {} ({})", item.ID, item.Icon)] = pixels.Of(item.Icon);
    }
    for (const TaskAchievement& tier : TaskAchievementManager::Instance().GetAllItem()) {
        const std::string badge = fmt::format("achievement_{}", tier.ID);
        achievements[badge] = pixels.Of(badge);
    }
    EXPECT_GT(items.size(), 1u);
    EXPECT_GT(achievements.size(), 1u);
    ExpectAllDiffer(items);
    ExpectAllDiffer(achievements);
}

/// A dish's picture is the foods that its order bubble shows: their pixels, in tree order.
std::string LookOfDish(const Object& picture, Pixels& pixels) {
    std::string look;
    bool isMissing = false;
    const auto visit = [&](const auto& self, const Object& object) -> void {
        if (!object.IsActiveSelf()) return;
        if (const auto* sprite = object.Get<SpriteRenderer>(); sprite && !sprite->SpriteName().empty()) {
            const std::string own = pixels.Of(sprite->SpriteName());
            isMissing = isMissing || own.empty();
            look += fmt::format("[{}]", std::hash<std::string>{}(own));
        }
        for (const Object* child : object.Children()) self(self, *child);
    };
    visit(visit, picture);
    return isMissing ? "" : look;
}

TEST_F(DistinctPictures, NoTwoDishesOfARestaurantLookAlike) {
    Start();
    Pixels pixels;
    pixels.ReadIndex();
    for (const RegionBase& region : RegionBaseManager::Instance().GetAllItem()) {
        // The last level of a restaurant, fully upgraded, offers all of its dishes.
        int last = 0;
        for (const LevelSetup& level : LevelSetupManager::Instance().GetAllItem()) {
            if (level.RegionId == region.ID && level.Type == ESceneType::INGAME) last = std::max(last, level.ID);
        }
        ASSERT_NE(last, 0) << region.ID;
        Do(fmt::format("prepare {0} all\nquiet\nload {0}\nrun 0.1", last));
        pixels.ReadIndex();
        std::map<std::string, std::string> dishes;
        for (const RegionAliasBase& dish : RegionAliasBaseManager::Instance().GetAllItem()) {
            if (dish.RegionId != region.ID || dish.Type == kNeverOrdered) continue;
            const Object* picture = GameLevel::Instance->GetAliasGameObjectFromList(dish.ID);
            dishes[fmt::format("dish {} ({})", dish.ID, dish.Name)] = picture ? LookOfDish(*picture, pixels) : "";
        }
        EXPECT_GT(dishes.size(), 1u) << region.ID;
        ExpectAllDiffer(dishes);
    }
}

}  // namespace
}  // namespace brisolet
