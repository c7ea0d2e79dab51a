#pragma once

// While one lives, ALSA keeps its error messages to itself. Opening a sound device probes ALSA,
// which on a machine without a sound card prints a handful of lines of its own on standard error;
// the game says what matters in one line instead. libasound is taken only if the machine has it
// (OpenAL merely recommends it), so the game neither links nor needs it.
class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetErrorHandler = int (*)(ErrorHandler);

    void* library_ = nullptr;
    SetErrorHandler setErrorHandler_ = nullptr;
};
