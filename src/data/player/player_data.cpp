#include "data/player/player_data.h"

#include "data/player_data_helper.h"

namespace brisolet {

void PlayerData::Init() {
    PlayerDataHelper::Init();
}

int& ChapterEntry(std::vector<int>& list, int chapter) {
    if (std::ssize(list) < chapter) list.resize(chapter);
    return list[chapter - 1];
}

}  // namespace brisolet
