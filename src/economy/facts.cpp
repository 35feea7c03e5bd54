/*
 * Ties the economy's facts and questions to the run by fetching both through engine::per_run.
 */
#include "economy/facts.h"

#include "economy/questions.h"
#include "engine/per_run.h"

namespace orvanta {

economy_facts& economy_facts::instance() {
    return engine::per_run<economy_facts>();
}

economy_questions& economy_questions::instance() {
    return engine::per_run<economy_questions>();
}

} // namespace orvanta
