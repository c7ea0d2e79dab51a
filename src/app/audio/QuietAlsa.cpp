#include "app/audio/QuietAlsa.hpp"

#include <dlfcn.h>

namespace {
void DropMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

QuietAlsa::QuietAlsa() {
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library_) return;
    setErrorHandler_ = reinterpret_cast<SetErrorHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setErrorHandler_) setErrorHandler_(DropMessage);
}

QuietAlsa::~QuietAlsa() {
    // ALSA's own handler again, for whatever goes wrong with a device that did open.
    if (setErrorHandler_) setErrorHandler_(nullptr);
    if (library_) dlclose(library_);
}
