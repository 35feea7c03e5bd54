#include "web_service/server.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

constexpr int c_default_port = 8642;
constexpr const char* c_usage = "usage: orvanta_web_service [--secret-key-file FILE] [--access-key KEY] [--port N] "
                                "[--country XX] [--deposit N] [--volume N]\n"
                                "The secret key is the file's first line, or else ORVANTA_WEB_SERVICE_SECRET_KEY.";
constexpr const char* c_key_variable = "ORVANTA_WEB_SERVICE_SECRET_KEY";

// A key on the command line would show in every list of processes.
std::string read_key(const std::string& file) {
    std::ifstream stream(file);
    std::string key;
    if (!std::getline(stream, key))
        throw std::runtime_error("cannot read the secret key from " + file);
    return key;
}

web_service::options read_options(int argc, char** argv) {
    web_service::options chosen{.port = c_default_port};
    for (int index = 1; index < argc; index += 2) {
        if (index + 1 == argc)
            throw std::invalid_argument(c_usage);
        const std::string name = argv[index];
        const std::string value = argv[index + 1];
        if (name == "--secret-key-file")
            chosen.secret_key = read_key(value);
        else if (name == "--access-key")
            chosen.access_key = value;
        else if (name == "--port")
            chosen.port = std::stoi(value);
        else if (name == "--country")
            chosen.country = value;
        else if (name == "--deposit")
            chosen.deposit = std::stod(value);
        else if (name == "--volume")
            chosen.volume = std::stod(value);
        else
            throw std::invalid_argument(c_usage);
    }
    if (const char* given = std::getenv(c_key_variable); chosen.secret_key.empty() && given)
        chosen.secret_key = given;
    if (chosen.secret_key.empty())
        throw std::invalid_argument(c_usage);
    return chosen;
}

} // namespace

int main(int argc, char** argv) {
    // Blocked before the service's threads start, so that only the wait below takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const web_service::server service(read_options(argc, argv));
        std::cout << "Listening on " << service.address() << std::endl;
        int ending = 0;
        sigwait(&endings, &ending);
    } catch (const std::logic_error&) {
        std::cerr << c_usage << '\n';
        return 2;
    } catch (const std::runtime_error& failure) {
        std::cerr << failure.what() << '\n';
        return 2;
    }
}
