#include "services/big_event_link.h"

#include "engine/per_run.h"

namespace orvanta {
namespace {

big_event_link*& current() {
    return engine::per_run<big_event_link*>();
}

} // namespace

big_event_link* big_event_link::instance() {
    return current();
}

big_event_link::big_event_link() {
    current() = this;
}

big_event_link::~big_event_link() {
    if (current() == this)
        current() = nullptr;
}

} // namespace orvanta
