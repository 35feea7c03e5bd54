#include "platform/device.h"

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/runtime.h"
#include "platform/session.h"
#include "platform/settings.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUrl>

namespace platform::device {
namespace {

struct network_state {
    bool reachable = true;
};

struct link_state {
    std::vector<std::string> opened;
};

struct screen_state {
    bool may_sleep = true;
};

QString to_qt(std::string_view text) {
    return QString::fromStdString(std::string(text));
}

} // namespace

const std::string& data_folder() {
    return session_options().data_dir;
}

std::string id() {
    if (std::string chosen = settings::text("device/id"); !chosen.empty())
        return chosen;
    const QByteArray machine = QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    return QMessageAuthenticationCode::hash("orvanta", machine, QCryptographicHash::Sha256)
        .toHex()
        .left(32)
        .toStdString();
}

std::string model() {
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
}

std::string operating_system() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string language() {
    if (std::string chosen = settings::text("device/language"); !chosen.empty())
        return chosen;
    return engine::is_stepped() ? "en" : QLocale::languageToCode(QLocale::system().language()).toStdString();
}

bool is_reachable() {
    return engine::per_run<network_state>().reachable;
}

void set_reachable(bool reachable) {
    engine::per_run<network_state>().reachable = reachable;
}

bool may_sleep() {
    return engine::per_run<screen_state>().may_sleep;
}

void set_may_sleep(bool allowed) {
    engine::per_run<screen_state>().may_sleep = allowed;
}

void copy_to_clipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(to_qt(text));
}

std::string clipboard_text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

link_opening open_link(std::string_view address) {
    if (address.empty()) {
        engine::log::warning("no address is set for this link");
        return link_opening::no_address;
    }
    const QUrl url(to_qt(address));
    // Links also come from servers, which must not get to open files or programs.
    if (!QStringList{"http", "https", "mailto"}.contains(url.scheme())) {
        engine::log::warning("not a web link: " + std::string(address));
        return link_opening::refused;
    }
    engine::log::info("opening " + url.toString(QUrl::RemoveQuery).toStdString());
    if (engine::is_stepped()) {
        engine::per_run<link_state>().opened.emplace_back(address);
        return link_opening::opened;
    }
    if (QDesktopServices::openUrl(url))
        return link_opening::opened;
    engine::log::warning("no program opened the link");
    return link_opening::no_program;
}

const std::vector<std::string>& opened_links() {
    return engine::per_run<link_state>().opened;
}

void share_text(std::string_view text) {
    copy_to_clipboard(text);
}

} // namespace platform::device
