#pragma once

namespace brisolet {

// The adverts round a level. They are for the overseas build, and for players who have paid next to nothing.

/// Whether a video may be offered in place of a rescue item's price.
bool IsRescueVideoOnOffer();
/// Counts a result window, and after every so many shows an interstitial.
void OfferInterstitial();

}  // namespace brisolet
