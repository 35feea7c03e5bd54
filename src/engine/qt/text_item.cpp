#include "engine/qt/items.h"
#include "engine/qt/stage.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace engine::detail {
namespace {

/// Everything is escaped first, so only our own tags become markup.
QString to_markup(const QString& text) {
    static const QRegularExpression c_color("&lt;color=(?:&quot;)?(#?\\w+)(?:&quot;)?&gt;");
    static const QRegularExpression c_link("&lt;link=(?:&quot;)?(.*?)(?:&quot;)?&gt;");
    static const QRegularExpression c_style("&lt;(/?[biu])&gt;");
    return text.toHtmlEscaped()
        .replace(c_color, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace(c_link, "<a href=\"\\1\">")
        .replace("&lt;/link&gt;", "</a>")
        .replace(c_style, "<\\1>")
        .replace('\n', "<br>");
}

} // namespace

text_item::text_item(QQuickItem* parent) : QQuickText(parent) {
    setTextFormat(PlainText);
    // A text that opens links does so through a TouchArea, like every other control.
    setAcceptedMouseButtons(Qt::NoButton);
}

void text_item::componentComplete() {
    // In this order the text is laid out once.
    translate();
    QQuickText::componentComplete();
}

void text_item::set_upper_case(bool upper) {
    follow(m_key, upper ? label::letter_case::upper : label::letter_case::normal, m_suffix);
}

void text_item::follow(const QString& key, label::letter_case casing, const QString& suffix) {
    if (key == m_key && casing == m_casing && suffix == m_suffix)
        return;
    m_key = key;
    m_casing = casing;
    m_suffix = suffix;
    m_shown.reset();
    if (isComponentComplete())
        translate();
    Q_EMIT keyChanged();
}

void text_item::translate() {
    const auto& lookup = stage::current().translate;
    if (!m_key.isEmpty() && lookup)
        display(lookup(m_key.toStdString()));
}

void text_item::show(std::string_view text) {
    m_key.clear();
    m_suffix.clear();
    display(text);
}

void text_item::display(std::string_view text) {
    if (m_shown == text)
        return;
    m_shown = text;
    QString shown = to_qt(text);
    if (m_casing != label::letter_case::normal)
        shown = is_upper_case() ? shown.toUpper() : shown.toLower();
    shown += m_suffix;
    setText(is_rich() ? to_markup(shown) : shown);
}

QString text_item::readable_text() const {
    return is_rich() ? QTextDocumentFragment::fromHtml(text()).toPlainText() : text();
}

} // namespace engine::detail
