// Saves that decode, but hold what no game would have written.

#include <limits>

#include "data/player/player_fields.h"
#include "data/player/save_helper.h"
#include "data/player_data_manager.h"
#include "drive/session.h"
#include "engine/core/random.h"

namespace brisolet::drive {
namespace {

// Walks a record through the overloads of Spoil, member by member and entry by entry, down to
// single values. Each value, list and map gets a draw of its own, so the same record, seed and
// percentage give the same damage.
class Spoiler {
public:
    Spoiler(uint64_t seed, int percent) : mRandom(seed), mPercent(percent) {}

    template <HasFields Record>
    void Spoil(Record& record) {
        Fields<Record>::Visit(record, [this](int, std::string_view, auto& member) { this->Spoil(member); });
    }
    template <class Value>
    requires std::is_scalar_v<Value>
    void Spoil(Value& value) {
        if (Strikes()) value = Absurd<Value>();
    }
    void Spoil(std::string& text) {
        if (Strikes()) text = OneOf<std::string>({"", "\xff\xfe{0}[b]%s\"", std::string(5000, 'W')});
    }
    template <class Entry>
    void Spoil(std::vector<Entry>& list) {
        SpoilList(list);
    }
    template <class Entry>
    void Spoil(RecordList<Entry>& list) {
        SpoilList(list);
    }
    template <class Record>
    void Spoil(RecordMap<Record>& records) {
        // The extra record is added before the loop, so that the map doesn't grow while it is
        // walked and the new record can be spoiled too. If the key is taken, its record is reset.
        if (Strikes()) records[Absurd<int>()] = {};
        for (auto& [key, record] : records) Spoil(record);
    }

private:
    // Draws run from 0 to 99, since OneOf relies on Range leaving out its upper bound: 0 percent
    // strikes nothing and 100 everything.
    bool Strikes() { return mRandom.Range(0, 100) < mPercent; }

    template <class Value>
    Value OneOf(std::initializer_list<Value> values) {
        return values.begin()[mRandom.Range(0, int(values.size()))];
    }

    template <class Value>
    Value Absurd() {
        using Limits = std::numeric_limits<Value>;
        if constexpr (std::is_enum_v<Value>) {
            // An enum gets a number that may match none of its enumerators.
            return Value(Absurd<int>());
        } else if constexpr (std::is_same_v<Value, bool>) {
            return OneOf({false, true});
        } else if constexpr (std::is_floating_point_v<Value>) {
            return OneOf<Value>({-1, Limits::max(), Limits::infinity(), Limits::quiet_NaN()});
        } else {
            return OneOf<Value>({Limits::min(), -1000, -1, 0, 1, 99, Limits::max() / 2, Limits::max()});
        }
    }

    void SpoilList(auto& list) {
        // A list of 4 ends up with 0, 2 or 7 entries. The resize comes first, so added entries are
        // spoiled as well.
        if (Strikes()) list.resize(OneOf<size_t>({0, list.size() / 2, list.size() + 3}));
        for (auto& entry : list) Spoil(entry);
    }

    RandomStream mRandom;
    int mPercent;
};

void SpoilSave(Session&, Arguments& arguments, Json&) {
    if (!Player().HasData()) throw CommandError("the game has not loaded a player");
    const int percent = arguments.Integer();
    Player().Save();
    // The damage is done to a copy that goes straight to the file, so the player in memory keeps
    // its values.
    PlayerData record = Player().Data();
    Spoiler(arguments.IntegerOr(1), percent).Spoil(record);
    SaveHelper::WriteFile(SaveHelper::kSaveFile, SaveHelper::Encode(record));
    // This run must not put the sound record back.
    SaveHelper::ReadError = true;
}

const Command kSpoil("spoil PERCENT [SEED]", SpoilSave);

}  // namespace
}  // namespace brisolet::drive
