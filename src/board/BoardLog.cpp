/*
 * Passes each board log line to one process-wide sink, held in an atomic pointer.
 */
#include "board/BoardLog.h"

#include <atomic>
#include <cstdio>

namespace brivane {

namespace {

std::atomic<BoardLog::Sink> sink{BoardLog::WriteToStandardError};

} // namespace

void BoardLog::WriteToStandardError(Level, std::string_view message) {
    // The precision bounds the output, as a `string_view` need not be null-terminated.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void BoardLog::SetSink(Sink replacement) {
    sink.store(replacement ? replacement : WriteToStandardError);
}

void BoardLog::Write(Level level, std::string_view message) {
    sink.load()(level, message);
}

} // namespace brivane
