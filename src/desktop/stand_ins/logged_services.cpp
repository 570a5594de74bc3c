/*
 * Implements the analytics, attribution and notification ports by writing log lines, each with the
 * service's tag in brackets. ProvideLoggedServices installs one object per port, and callers then
 * reach it through Port. The objects keep no state, so calls are not checked against each other: a
 * charge can be completed without a request, and a mission can fail without having begun.
 */
#include "desktop/stand_ins/logged_services.h"

#include "engine/core/log.h"
#include "engine/ports/analytics.h"
#include "engine/ports/device.h"
#include "engine/ports/notifications.h"

namespace brisolet {
namespace {

// The fields follow the name in the order of the container, each with a space before it. A field
// level of 3 adds " level=3", and an event without fields ends at its name.
void LogEvent(std::string_view service, std::string_view name, const AnalyticsFields& fields) {
    std::string pairs;
    for (const auto& [key, value] : fields) pairs += fmt::format(" {}={}", key, value);
    Log::Info("[{}] event {}{}", service, name, pairs);
}

class LoggedMainAnalytics final : public MainAnalytics {
    // Only the channel is logged. The first argument has no name and is dropped, in keeping with
    // the rule that no key reaches the log.
    void Start(std::string_view, std::string_view channel) override { Log::Info("[analytics] start {}", channel); }
    // This answer comes from another port, so it relies on the device being provided.
    std::string DeviceId() override { return Port<Device>::Get().UniqueId(); }
    void SetAccount(const Account& account) override {
        Log::Info("[analytics] account {} level={} server={}", account.Name, account.Level, account.GameServer);
    }
    void SetAccountLevel(int level) override { Log::Info("[analytics] account level={}", level); }
    void SendEvent(std::string_view name, const AnalyticsFields& fields) override {
        LogEvent("analytics", name, fields);
    }
    void BeginMission(std::string_view name) override { Log::Info("[analytics] mission {} begun", name); }
    void CompleteMission(std::string_view name) override { Log::Info("[analytics] mission {} completed", name); }
    void FailMission(std::string_view name, std::string_view cause) override {
        Log::Info("[analytics] mission {} failed {}", name, cause);
    }
    // Nothing of the charge is kept, so its completion can log no more than the order number,
    // which is what ties the two lines together.
    void RequestCharge(const Charge& charge) override {
        Log::Info("[analytics] charge {} requested product={} amount={} {} virtual={} type={}", charge.OrderNo,
                  charge.ProductId, charge.Amount, charge.Currency, charge.VirtualCurrencyAmount, charge.PaymentType);
    }
    void CompleteCharge(std::string_view orderNo) override { Log::Info("[analytics] charge {} completed", orderNo); }
};

class LoggedSecondAnalytics final : public SecondAnalytics {
    // The options are not read, so the line is the same whatever they hold.
    void Start(const Options&) override { Log::Info("[second analytics] start"); }
    void SendEvent(std::string_view name, const AnalyticsFields& fields) override {
        LogEvent("second analytics", name, fields);
    }
};

class LoggedAttribution final : public Attribution {
    void Start(const Options& options) override {
        Log::Info("[attribution] start {}", options.TestEnvironment ? "test" : "production");
    }
    // The token takes the place of an event name, and the empty field list adds nothing after it.
    void SendEvent(std::string_view token) override { LogEvent("attribution", token, {}); }
    void SendRevenue(std::string_view token, double revenue, std::string_view currency) override {
        Log::Info("[attribution] event {} revenue={} {}", token, revenue, currency);
    }
};

class LoggedGameAnalytics final : public GameAnalytics {
    void Start() override { Log::Info("[game analytics] start"); }
    void SendDesignEvent(std::string_view name, float value) override {
        Log::Info("[game analytics] design {} value={}", name, value);
    }
    void SendBusinessEvent(const Sale& sale) override {
        Log::Info("[game analytics] business {} {} amount={} {}", sale.ItemType, sale.ItemId, sale.Amount,
                  sale.Currency);
    }
};

class LoggedNotifications final : public Notifications {
    // The line is written at once and nothing is scheduled; the delay is only shown.
    void Schedule(const Notification& note) override {
        Log::Info("[notifications] {} in {} ms: {}: {}", note.Id, note.DelayMilliseconds, note.Title, note.Text);
    }
    // No note is held here, so there is nothing to cancel.
    void ClearAll() override { Log::Info("[notifications] cleared"); }
};

}  // namespace

// Code that uses one of these five ports has to run after this.
void ProvideLoggedServices() {
    Port<MainAnalytics>::Provide<LoggedMainAnalytics>();
    Port<SecondAnalytics>::Provide<LoggedSecondAnalytics>();
    Port<Attribution>::Provide<LoggedAttribution>();
    Port<GameAnalytics>::Provide<LoggedGameAnalytics>();
    Port<Notifications>::Provide<LoggedNotifications>();
}

}  // namespace brisolet
