#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Follower;

// What a window follows of the catalogue open now (or of another file the program keeps
// open, the quiz), declared in one piece: a later declaration (a window served another
// record) replaces the one before whole. A notice reaches the window only when it is for
// that file and touches one of the tables, the row on show or one of the lists the window
// declared (Form::followList), or everything changed (another file opened in its place, say).
struct Subscription
{
    // The file followed, as the part that opens it answers it now; none: the catalogue the
    // windows show.
    std::function<QString()> file = {};
    // Tables the window shows beside its record: any change to them reaches it.
    QStringList tables = {};
    // The one record the window shows: its table and the ID on show come from its
    // follower, which reads it again on each notice that touches it (none: no record).
    Follower *row = nullptr;
};
