#pragma once

#include <QString>

class Form;

// Opening another part's window for a caller, with the tag that tells it who asked.

// Another part's window, opened for the tag: the tag is handed over only when the window
// can come, so that it never waits in CallerTag for a window that cannot.
Form *OpenSharedWindow(const QString &window, const QString &tag, bool modal);

// A modeless shared window that reads its tag only as it loads: when it is loaded already
// it is only brought forward, and a tag its window does not take never stays waiting in
// CallerTag for whichever window reads it next.
Form *ShowLoadingWithTag(const QString &window, const QString &tag);
