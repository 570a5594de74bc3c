#pragma once

namespace brisolet {

/// Provides the analytics and notification ports as lines in the log. They send nothing, and log no key.
void ProvideLoggedServices();

}  // namespace brisolet
