#pragma once

#include <QString>

class Form;

// Opening another part's window for a caller, with the tag that tells it who asked.

// Another part's window, opened for the tag: the tag is handed over only when the window
// can come, so that it never waits in CallerTag for a window that cannot.
Form *OpenSharedWindow(const QString &window, const QString &tag, bool modal);

// The tag a date field's leave rule compares with its own calendar tag: CallerTag while it
// waits for the calendar. The calendar takes the tag over as it loads, before the focus
// has left the field, so while the focus is leaving for the calendar the field's own tag
// stands in: a double-click on a partly typed date opens the calendar without a refusal,
// and a save still settles the text afterwards.
QString CalendarCallerTag(const QString &fieldTag);
