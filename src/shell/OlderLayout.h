#pragma once

class Database;
class QString;

// Said as a catalogue is opened, once, when it lacks tables, fields or indexes of the
// layout this version keeps, whether an earlier version made it without them (the chart
// details of albums and tracks) or another tool took them away: it names what it lacks,
// and the windows that read or write those fail on it. The user is pointed to File >
// Update Database; nothing is added unasked. The indexes the opening makes itself are not
// told: the opening has added them, or the file cannot be written and works without them.
// A file whose layout cannot be read is not taken for one that lacks anything.
void TellIfOlderLayout(const Database &db, const QString &path);
