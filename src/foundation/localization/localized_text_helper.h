#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <string>
#include <utility>

namespace orvanta {

/// Shows the text of a key on its label, in a letter case and with a sign after it.
class localized_text_helper : public engine::component {
public:
    using text_case = engine::label::letter_case;

    explicit localized_text_helper(std::string id, text_case casing = text_case::normal, std::string last_sign = {})
        : m_localization_id(std::move(id)), m_case(casing), m_last_sign(std::move(last_sign)) {}

    void localize() const { engine::label(self()).set_key(m_localization_id, m_case, m_last_sign); }

    std::string m_localization_id;
    text_case m_case;
    std::string m_last_sign;

private:
    void on_create() override { localize(); }
    void on_start() override { localize(); }
};

} // namespace orvanta
