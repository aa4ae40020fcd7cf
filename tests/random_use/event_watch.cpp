/*
 * Writes the event being played to the error output when the program crashes or hangs. started()
 * leaves the text in a fixed buffer for the signal handler and stamps the start time, ended()
 * clears the mark, and a second thread compares that time with the allowance about once a second.
 */
#include "random_use/event_watch.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace velmora::random_use {
namespace {

// Written before each event, read by the signal handler: no allocation happens there.
char lastWords[1024];
std::atomic<std::size_t> lastWordsLength{0};

void sayLastWords(int signal) {
  ::write(STDERR_FILENO, lastWords, lastWordsLength.load());
  // With the default action back, raising the signal again ends the process as the crash itself
  // would have.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

EventWatch::EventWatch(double hangSeconds) : hang_(hangSeconds), thread_([this] { watch(); }) {
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, sayLastWords);
}

EventWatch::~EventWatch() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, SIG_DFL);
}

void EventWatch::started(const std::string& what) {
  const std::string words = "\nrandom use stopped during " + what + "\n";
  lastWordsLength = 0;
  const std::size_t length = std::min(words.size(), sizeof lastWords);
  std::memcpy(lastWords, words.data(), length);
  lastWordsLength = length;
  const std::lock_guard lock(mutex_);
  startedAt_ = std::chrono::steady_clock::now();
  playing_ = true;
}

void EventWatch::ended() {
  const std::lock_guard lock(mutex_);
  playing_ = false;
}

void EventWatch::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, std::chrono::seconds(1));
    if (playing_ && std::chrono::steady_clock::now() - startedAt_ > hang_) {
      const char* hung = "\nan event hangs";
      ::write(STDERR_FILENO, hung, std::strlen(hung));
      // SIGABRT goes through sayLastWords(), which adds the event's text after these words.
      std::abort();
    }
  }
}

}  // namespace velmora::random_use
