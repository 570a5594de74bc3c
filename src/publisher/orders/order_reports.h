#pragma once

#include <string>

namespace brisolet {

struct PayOffer;

// What the state log and the analytics services hear of an order: nothing under `Consts::CheatMode`.

void ReportOrderStarted(const PayOffer& offer, const std::string& orderNo);
/// After the goods have been added.
void ReportOrderDelivered(const PayOffer& offer, const std::string& orderNo);

}  // namespace brisolet
