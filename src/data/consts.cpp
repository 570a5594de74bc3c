/*
 * Builds the addresses and packaged paths from settings and fixed names, and holds small helpers
 * for random draws and points in space. Hosts are looked up at each call, so nothing here keeps an
 * old one.
 */
#include "data/consts.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/ports/files.h"

namespace brisolet {

std::string Consts::DownloadUrl() {
    // The closing slash matters, as `GetDownloadUrl` appends the name directly:
    // ".../AssetBundles/Android/63/sc.txt".
    return fmt::format("{}/AssetBundles/Android/{}/", Settings::Text("hosts.download"), VERSION_RES);
}

std::string Consts::GetDownloadUrl(std::string_view name) {
    return DownloadUrl().append(name);
}

std::string Consts::ServerConfigUrl() {
    return GetDownloadUrl("sc.txt");
}

std::string Consts::ShareImageUrl() {
    return Settings::Text("hosts.download") + "/fenxiang/";
}

std::string Consts::ShareWebUrl() {
    return Settings::Text("hosts.share") + "/cimages/img/promo/page/fbshare/fbshare.html?fr=1";
}

std::string Consts::OnlineTimeUrl() {
    return Settings::Text("hosts.time_observatory") + "/cgi-bin/gts/time5a.pr?a=1";
}

std::string Consts::OnlineTimeUrl_QQ() {
    return Settings::Text("hosts.time_messaging") + "/cgi-bin/cgi_svrtime";
}

std::string Consts::OnlineTimeUrl_TaoBao() {
    return Settings::Text("hosts.time_first") + "/rest/api3.do?api=mtop.common.getTimestamp";
}

std::string Consts::OnlineTimeUrl_Suning() {
    return Settings::Text("hosts.time_second") + "/getSysTime.do";
}

std::string Consts::Path_StreamingAssetsPath_AssetBundleConfig() {
    return PathIn(EFolder::Packaged, "abc.txt");
}

std::string Consts::Path_StreamingAssetsPath_ServerConfigDefault() {
    return PathIn(EFolder::Packaged, "sc.txt");
}

std::string Consts::Path_StreamingAssetsPath_AssetBundles() {
    return PathIn(EFolder::Packaged, "");
}

std::vector<int> Consts::getRandomIntList(int length, int num) {
    // A negative length counts as 0 and gives an empty list.
    std::vector<int> numbers(std::max(length, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return getRandomIntList(numbers, num);
}

std::vector<int> Consts::getRandomIntList(std::span<int> src, int num) {
    std::vector<int> drawn;
    for (int left = static_cast<int>(src.size()); left > 0 && std::ssize(drawn) < num; --left) {
        // The index must stay below `left`, the end of the numbers not yet drawn.
        int& picked = src[Random::Range(0, left)];
        drawn.push_back(picked);
        // Fills the gap with the last undrawn number. From {0, 1, 2, 3}, drawing index 1 yields 1
        // and leaves {0, 3, 2} to draw from.
        picked = src[left - 1];
    }
    return drawn;
}

Vec3 Consts::GetBetweenPoint(Vec3 start, Vec3 end, float percent) {
    // Not clamped: 1.5 lands beyond `end` by half the distance.
    return start + (end - start) * percent;
}

Vec3 Consts::V3RotateAround(Vec3 origin, Vec3 point, Vec3 axis, float angle) {
    // A zero axis has no direction and can't be normalized, so the point stays where it is.
    if (axis == Vec3(0)) return origin;
    // Turns the offset from `point`, then adds it back: (2, 0, 0) about the z axis through (1, 0,
    // 0) by 90 degrees gives (1, 1, 0).
    return point + glm::angleAxis(glm::radians(angle), glm::normalize(axis)) * (origin - point);
}

}  // namespace brisolet
