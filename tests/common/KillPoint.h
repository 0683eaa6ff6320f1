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

// A sweep over every n in one run: the child waits before each of its operations, counted
// as run() counts them, until atEach(n) has looked at the files. A process held there has
// put on disk exactly what a kill there leaves (a kill adds nothing to the files), so
// atEach sees each kill point's files without a child per kill point that forks the test
// and repeats the write up to its point, which under the sanitizer took most of a sweep's
// time. atEach must not change the files the write has open (it looks at a copy where
// opening one would put back a half-made change); it answers false to stop, and the child
// is then killed there: Killed. Otherwise as run().
Outcome stepThrough(const std::function<bool()> &write, const std::function<bool(int n)> &atEach);

} // namespace KillPoint
