#pragma once

#include <functional>

// A write stopped as a killed program stops: it runs in a child process that sends itself
// SIGKILL (nothing flushed, closed or rolled back) when it begins its n-th file operation
// through SQLite. Writes, syncs, truncations, deletions and closes count, from 0, so a
// sweep over n stops the write before, inside and after each step of its commit.
namespace KillPoint {

enum class Outcome { Killed, Finished, Failed };

// Runs the write in a forked child stopped at operation n; Finished when it returned true
// before reaching it, Failed when it returned false or died otherwise. The calling process
// must hold no connection to the files the write opens.
Outcome run(int n, const std::function<bool()> &write);

} // namespace KillPoint
