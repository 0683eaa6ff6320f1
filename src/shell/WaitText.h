#pragma once

#include "platform/forms/Busy.h"

#include <QString>

class Database;

// The wait text of a long load: the hourglass and status-bar panel 1 showing the text,
// painted at once; the panel's text and the pointer come back afterwards. No event is
// served meanwhile: what the user does waits for the load to end.
class WaitText
{
public:
    explicit WaitText(const QString &text);
    ~WaitText();
    WaitText(const WaitText &) = delete;
    WaitText &operator=(const WaitText &) = delete;

private:
    WaitCursor m_wait; // first in, last out: the pointer comes back after the text
    QString m_kept;
};

// Makes an opened catalogue ready for the windows: the indexes an older file lacks are
// added (see CatalogIndexes), under the hourglass, as on a large catalogue that takes a
// while, once.
void PrepareCatalog(const Database &db);
