#include "platform/http.h"

#include "engine/per_run.h"
#include "engine/runtime.h"
#include "platform/device.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace platform::http {
namespace {

constexpr qint64 c_largest_answer = 8 << 20;

bool is_this_device(const QString& host) {
    const QHostAddress address(host);
    return address.isNull() ? host.compare("localhost", Qt::CaseInsensitive) == 0 : address.isLoopback();
}

std::unique_ptr<QNetworkReply> begin(const request& asked, const QUrl& url) {
    QNetworkRequest message(url);
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, asked.is_anonymous
                                                                       ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                       : QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : asked.headers)
        message.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    auto& network = engine::per_run<QNetworkAccessManager>();
    std::unique_ptr<QNetworkReply> reply(
        asked.method == "HEAD"
            ? network.head(message)
            : network.sendCustomRequest(message, asked.method.c_str(), QByteArray::fromStdString(asked.body)));
    // Qt's own time-out starts anew with every byte.
    QTimer::singleShot(static_cast<int>(asked.timeout_seconds * 1000), reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [answer = reply.get()](qint64 received) {
                         if (received > c_largest_answer)
                             answer->abort();
                     });
    return reply;
}

response read(QNetworkReply& reply) {
    // From this error on, the server has answered in full and only its status is bad.
    const bool broken_off =
        reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return {.error = "Request timeout"};
    if (broken_off || status == 0)
        return {.error = reply.errorString().remove(reply.url().query()).toStdString()};

    response answer{.status = status, .body = reply.readAll().toStdString()};
    if (!answer.is_success())
        answer.error = "HTTP " + std::to_string(status);
    for (const auto& [name, value] : reply.rawHeaderPairs())
        answer.headers[name.toLower().toStdString()] = value.toStdString();
    return answer;
}

} // namespace

engine::task<response> send(request asked) {
    const QUrl url(QString::fromStdString(asked.url));
    if (url.scheme() != "http" && url.scheme() != "https")
        co_return response{.error = "no address is set"};
    if (url.scheme() == "http" && !asked.is_anonymous && !is_this_device(url.host()))
        co_return response{.error = "plain HTTP to " + url.host().toStdString() + " is refused: it would be overheard"};
    if (!device::is_reachable())
        co_return response{.error = "no network"};

    const auto reply = begin(asked, url);
    if (engine::is_stepped() && !reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    co_await engine::next_frame();
    co_await engine::wait_until([&] { return reply->isFinished(); });
    co_return read(*reply);
}

} // namespace platform::http
