/*
 * Asks the events API afresh at each call, so no provider of an ended round is kept here.
 */
#include "events/slot/slot_live_provider.h"

#include "events/big/big_events_api.h"
#include "events/slot/slots_data_provider.h"

namespace orvanta::slot {

slots_data_provider* live_slot_provider() {
    return big_events_api::instance().data_provider<slot::slots_data_provider>();
}

} // namespace orvanta::slot
