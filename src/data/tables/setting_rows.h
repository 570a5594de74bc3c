#pragma once

#include <string>
#include <vector>

namespace brisolet {

/// Tuning values; only row 1 is read.
struct DefaultSettingBase {
    int ID = 0;
    int AllPackView = 0;           ///< flag: show every gift pack
    int ChouJiangTime = 0;         ///< minutes between video turns of the wheel; 0 or less: 4 hours
    std::vector<int> FreeDiamond;  ///< fewest and most diamonds for a video
    int ChaPing = 0;               ///< an interstitial is offered after every so many levels
    std::vector<int> FreeRelive;   ///< minutes between video relives, and the last level that gets one (0: all)
    int ChaPing2 = 0;              ///< this and the next apply on the channel with the second ad network
    std::vector<int> FreeRelive2;
};

/// What differs between distribution channels.
struct ChannelUrlBase {
    int ID = 0;
    std::string Channel;  ///< a channel name or, with a point after its start, an application identifier
    std::string Name;
    std::string Url;  ///< the download page
    std::string RewardVideoId;
    std::string QianDaoRewardRemark;
    std::string QianDaoHuoDongRemark;
    std::string StartDate;
    int Time = 0;  ///< hours that the sign-in offer lasts
};

}  // namespace brisolet
