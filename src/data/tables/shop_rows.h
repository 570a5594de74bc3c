#pragma once

#include <string>
#include <vector>

namespace brisolet {

/// Items for diamonds.
struct ShopItem {
    int ID = 0;
    int ItemID = 0;
    int Gem = 0;
    int Num = 0;
};

/// A diamond pack; its pay id is below 100.
struct ShopPay {
    int ID = 0;
    int Plantform = 0;
    std::string Languange;
    std::string RMB;     ///< price in yuan
    std::string RMBios;  ///< price in US dollars
    int Gem = 0;
    std::string Icon;
    int Time = 0;  ///< minutes of unlimited hearts
};

/// A gift pack; its pay id is from 100 to 999.
struct LiBaoPayBase {
    int ID = 0;
    int Plantform = 0;
    std::string Name;
    std::string RMB;     ///< price in yuan
    std::string RMBios;  ///< price in US dollars
    int Reward = 0;
    int PriceOld = 0;
    int Zhe = 0;             ///< the discount shown, if above 0
    int InShop = 0;          ///< 0: not on offer; the shop lists only those with 1
    int UnlockLevel = 0;     ///< passing it opens the offer
    int Group = 0;           ///< an `ELiBaoGroup`, or 0
    std::vector<int> PreId;  ///< one of these packs comes first
    int TimeLimit = 0;
};

/// A weekly card; its pay id is 1000 or more.
struct ZhouKaPayBase {
    int ID = 0;
    int Plantform = 0;
    std::string Name;
    std::string RMB;     ///< price in yuan
    std::string RMBios;  ///< price in US dollars
    int Diamond = 0;     ///< collected each day
    int TotalDay = 0;
    int RewardId = 0;  ///< the daily gift
};

}  // namespace brisolet
