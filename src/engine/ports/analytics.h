/*
 * Abstract classes through which the game reports what players do and buy, each to be implemented
 * by the host and reached through `Port`. Each has a `Start` and its own calls for events or
 * purchases; nothing is stored here, so any state belongs to the implementation. Text arrives as
 * views and references, so an implementation that sends it after the call has returned must copy
 * it first.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ports/port.h"

// The four reporting services, a port each. No call waits or fails. Their keys and tokens are the
// settings "analytics.*" and "attribution.*".

namespace brisolet {

using AnalyticsFields = std::vector<std::pair<std::string, std::string>>;

class MainAnalytics : public PortInterface {
public:
    enum class EAccountType { Anonymous, Registered };

    struct Account {
        std::string Id;
        EAccountType Type = EAccountType::Anonymous;
        int Level = 0;
        std::string GameServer;
        std::string Name;
    };

    // Given in full to `RequestCharge`; `CompleteCharge` repeats only the order number, which
    // therefore has to match `OrderNo`.
    struct Charge {
        std::string OrderNo;
        std::string ProductId;
        double Amount = 0;
        std::string Currency;
        double VirtualCurrencyAmount = 0;
        std::string PaymentType;
    };

    virtual void Start(std::string_view appId, std::string_view channel) = 0;
    /// The service's own name for this device.
    virtual std::string DeviceId() = 0;
    virtual void SetAccount(const Account& account) = 0;
    virtual void SetAccountLevel(int level) = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsFields& fields) = 0;
    // The name is what ties a later `CompleteMission` or `FailMission` to this call, so they need
    // the same text.
    virtual void BeginMission(std::string_view name) = 0;
    virtual void CompleteMission(std::string_view name) = 0;
    virtual void FailMission(std::string_view name, std::string_view cause) = 0;
    virtual void RequestCharge(const Charge& charge) = 0;
    virtual void CompleteCharge(std::string_view orderNo) = 0;
};

class SecondAnalytics : public PortInterface {
public:
    struct Options {
        std::string AppKey;
        bool Concurrent = false;
        bool DebugOutput = false;
        int SendPeriodMinutes = 0;
        bool SmartReporting = false;
    };

    virtual void Start(const Options& options) = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsFields& fields) = 0;
};

class Attribution : public PortInterface {
public:
    struct Options {
        std::string AppToken;
        bool TestEnvironment = false;
        bool VerboseLogging = false;
    };

    virtual void Start(const Options& options) = 0;
    // Takes the event's token where the analytics ports take a name. Both are string views, so the
    // compiler won't notice a mix-up.
    virtual void SendEvent(std::string_view token) = 0;
    virtual void SendRevenue(std::string_view token, double revenue, std::string_view currency) = 0;
};

class GameAnalytics : public PortInterface {
public:
    struct Sale {
        std::string Currency;
        // A whole number, unlike `MainAnalytics::Charge::Amount`: a price of 4.99 assigned here
        // would become 4.
        int Amount = 0;
        std::string ItemType;
        std::string ItemId;
        std::string CartType;
    };

    virtual void Start() = 0;
    virtual void SendDesignEvent(std::string_view name, float value) = 0;
    virtual void SendBusinessEvent(const Sale& sale) = 0;
};

}  // namespace brisolet
