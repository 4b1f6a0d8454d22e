/*
 * Keeps the current seed and event where a signal handler can read them, and prints them when the
 * process dies. Callers install it once and then call `witness` as the run moves on.
 */
#include "desktop/abuse/RunWitness.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace desktop::abuse {
namespace {

std::atomic<std::uint64_t> witnessedSeed{0};
std::atomic<long> witnessedEvent{0};
const char* witnessingProgram = "";

constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

/// Writes with nothing but what a signal handler may call.
void writeText(const char* text) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
}

void writeNumber(std::uint64_t number) {
    // Filled from the back; the last byte stays zero and ends the text. 407 puts '7', '0', '4' at
    // 22, 21, 20.
    std::array<char, 24> digits{};
    std::size_t at = digits.size() - 1;
    do {
        digits[--at] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0 && at > 0);
    writeText(&digits[at]);
}

void tellWhere() {
    writeText(witnessingProgram);
    writeText(" died at seed ");
    writeNumber(witnessedSeed.load());
    writeText(", event ");
    writeNumber(static_cast<std::uint64_t>(witnessedEvent.load()));
    writeText("\n");
}

void onFatalSignal(int signal) {
    tellWhere();
    // Without the default action back in place, raising the signal would call this handler again
    // instead of ending the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void witness(std::uint64_t seed, long event) {
    witnessedSeed = seed;
    witnessedEvent = event;
}

void installCrashWitness(const char* program) {
    // Only the pointer is kept, so the text must live as long as the process.
    witnessingProgram = program;
    for (const int signal : kFatalSignals) std::signal(signal, onFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(tellWhere);
#endif
}

}  // namespace desktop::abuse
