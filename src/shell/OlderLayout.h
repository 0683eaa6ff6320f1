#pragma once

class Database;
class QString;

// Said as a catalogue made by an earlier version is opened, once: it lacks the fields and
// the table this version keeps (the chart details of albums and tracks), so the windows
// that read or write them fail on it. The user is pointed to File > Update Database;
// nothing is added unasked. A file whose layout cannot be read is not taken for an older one.
void TellIfOlderLayout(const Database &db, const QString &path);
