#pragma once

// The program's wait state during a long job (a report, the graphs, a search, a list filled
// from the catalogue): the hourglass at once, and the windows kept painted while the job runs.

// The hourglass while it lives, whatever way the job ends.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Lets the windows repaint, and timers run, in the middle of a long job, taking no input
// from the user: nothing the user does can change the job's windows under it.
void KeepPainted();
