#pragma once
// The one guard every data-store operation runs its body under: a failure raised inside
// becomes the message "Unknow Error - " with the failure's own text in double quotes.

#include <exception>
#include <string>

namespace tw {

inline std::string UnknownErrorMessage(const std::string& what) {
    return "Unknow Error - \"" + what + "\"";
}

template <class Body, class Reporter> void RunGuarded(Body&& body, Reporter&& report) {
    try {
        body();
    } catch (const std::exception& failure) {
        report(UnknownErrorMessage(failure.what()));
    } catch (...) {
        report(UnknownErrorMessage("unknown failure"));
    }
}

} // namespace tw
