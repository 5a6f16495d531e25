// Taking the display away from the game, for tests and benchmarks: an X
// server of its own, the game or a score upload started on it, and a wait
// for a process to end with a guard against a hang.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "testkit/silent_server.h"

namespace testkit {

// An Xvfb of this object's own. The server itself picks a display number
// that no other server holds (its lock file decides) and reports it once it
// takes connections, so tests running side by side, or a second copy of the
// suite, never share one or take down another's.
class XServer {
 public:
  XServer();  // Running() is false when Xvfb is missing or did not come up
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  // True while our Xvfb process is alive; it then serves Display().
  bool Running() const;
  const std::string& Display() const { return display_; }
  // Ends the server; returns once it has gone.
  void Kill();

 private:
  pid_t pid_ = -1;
  std::string display_;
};

using Environment = std::map<std::string, std::string>;
// What the game is started with: silent sound, `home` as HOME (so nothing a
// library keeps there is shared with another test) and this PATH.
Environment GameEnvironment(const std::string& home);
// Starts `program` with exactly `env`, stdin and stdout on /dev/null and
// stderr into `errFile`; it is killed when the caller's process ends.
pid_t StartProgram(const std::string& program, const Environment& env, const std::string& errFile);
// The exit status once `pid` has ended (128 + signal when killed), or -1
// when it still runs after `guard` (it is then killed).
int WaitForExit(pid_t pid, std::chrono::milliseconds guard);

// The game built at `built`, copied into `dir` (its data folder goes beside
// it; `dir` is its HOME too) and started on `display`. Returns once it
// draws, or -1 when it does not within `guard` (it is then stopped).
pid_t StartGameDrawing(const std::string& built, const std::string& dir, const std::string& display,
                       const std::string& errFile, std::chrono::milliseconds guard);

// The score table's upload of row one, in a process of its own running the
// game's code in test mode with its window on `display` and `home` as its
// HOME, held by a score server or a name server that never answers. Its exchange time limit is
// ten minutes, so within any sane wait only the display can end it.
class WaitingUpload {
 public:
  enum class Silent { Server, NameServer };
  WaitingUpload(const std::string& display, Silent silent, const std::string& home, const std::string& errFile);
  ~WaitingUpload();  // kills the process when it still runs
  WaitingUpload(const WaitingUpload&) = delete;
  WaitingUpload& operator=(const WaitingUpload&) = delete;
  pid_t Pid() const { return pid_; }
  // True once the upload waits on the network, its drawing done; false when
  // the process ended or `guard` passed first.
  bool AwaitWaiting(std::chrono::milliseconds guard);

 private:
  std::unique_ptr<SilentServer> server_;
  pid_t pid_ = -1;
  int signal_ = -1;  // reading end of a pipe the process writes to once held
};

}  // namespace testkit
