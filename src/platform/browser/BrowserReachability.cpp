/*
 * Asks the page through inline JavaScript and maps its 1 or 0 to a Reachability.
 */
#include "platform/browser/BrowserReachability.hpp"

#include <emscripten/emscripten.h>

namespace {
EM_JS(int, PageIsOnline, (), { return navigator.onLine ? 1 : 0; });
}  // namespace

Reachability BrowserReachability::Check() const {
    return PageIsOnline() ? Reachability::Reachable : Reachability::NotReachable;
}
