#include "platform/forms/host.h"

#include "platform/forms/driver.h"

#include <chrono>

namespace platform {

namespace {

FormHost*& Installed() {
    static FormHost* host = nullptr;
    return host;
}

int& ScreenHolds() {
    static int holds = 0;
    return holds;
}

} // namespace

bool FormHost::WaitUntil(const std::function<bool()>& done, int32_t maxMilliseconds) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMilliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        DoEvents();
    }
    return true;
}

std::vector<std::string> FormHost::ScreenFontNames() const {
    return {"Arial", "Courier New", "MS Sans Serif", "Times New Roman"};
}

FormHost& CurrentFormHost() {
    FormHost* host = Installed();
    return host ? *host : Headless();
}

FormHost* InstallFormHost(FormHost* host) {
    FormHost* previous = Installed();
    Installed() = host;
    return previous;
}

void DoEvents() {
    CurrentFormHost().DoEvents();
}

void DeliverPostedEvents() {
    CurrentFormHost().DeliverPostedEvents();
}

bool WaitUntil(const std::function<bool()>& done, int32_t maxMilliseconds) {
    return CurrentFormHost().WaitUntil(done, maxMilliseconds);
}

ScreenHold::ScreenHold() : host_(&CurrentFormHost()) {
    if (ScreenHolds()++ == 0) host_->ScreenHeld(true);
}

ScreenHold::~ScreenHold() {
    // The host that was told of the hold is told of its end.
    if (--ScreenHolds() == 0) host_->ScreenHeld(false);
}

} // namespace platform
