/*
 * Holds the one network pointer shared by the process, without owning it.
 */
#include "platform/ad_network.h"

namespace platform {

namespace {
AdNetwork* installed = nullptr;
}

AdNetwork* AdNetwork::Current() { return installed; }
void AdNetwork::Use(AdNetwork* network) { installed = network; }

}  // namespace platform
