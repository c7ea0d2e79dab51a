#include "platform/browser/BrowserReachability.hpp"

#include <emscripten/emscripten.h>

namespace {
// A throwing navigator counts as online: the game then tries, and a failed try says so.
EM_JS(int, PageIsOnline, (), {
    try {
        return navigator.onLine ? 1 : 0;
    } catch (error) {
        return 1;
    }
});
}  // namespace

Reachability BrowserReachability::Check() const {
    return PageIsOnline() ? Reachability::Reachable : Reachability::NotReachable;
}
