#pragma once

#include "platform/db/GridQuery.h"
#include "platform/db/RecordSource.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

// What the searches read: the lists of the find window and of the sound-alike search, and
// the criteria a selection dialog hands to its grid. Each comes as the parts of a
// statement with "?" for every value and the values beside it; no text the user typed
// ever becomes part of the SQL. The caller's row source runs them, so that a catalogue
// that cannot be read reaches the caller as the engine's error, never as no rows.
namespace SearchReads {

// The rows of one table (with columns of tables joined on their key) for a lazy list, in
// an order one of the table's indexes reads where one does (RecordSource::indexes).
using Rows = RecordSource;

// A condition on a list's rows with the values it binds.
struct Condition
{
    QString sql;
    QVariantList values;
};

// ---- the find window ----------------------------------------------------------------------

// The lists the find window offers. Each gives the record's ID first and its title or name
// second, and is ordered by that name (which ignores case, as its index does).
enum class FindList { Albums, AlbumsToLend, AlbumsOnLoan, Tracks, Artists };
Rows findList(FindList list);
// The rows whose name is exactly the text, character for character: found through the
// name's index, which ignores case, then compared whole.
Condition exactName(FindList list, const QString &text);
// The rows whose name begins with the text, whatever the case of any letter: one condition
// for each stretch of the name's index where they can lie, each read along it on its own.
std::vector<Condition> nameBeginnings(FindList list, const QString &prefix);

// ---- the sound-alike search ----------------------------------------------------------------

// The records whose stored sound-alike code is the code, compared whole as a value, in title
// or name order. Albums: ID, title, artist, medium, category. Artists: ID, name, AKA, role,
// category. Tracks: title, artist, its album's title and artist (empty when the album is
// gone), recorded as, the album's ID.
enum class SoundAlike { Albums, Artists, Tracks };
Rows soundAlike(SoundAlike kind, const QString &code);

// ---- the selection dialogs -------------------------------------------------------------------

// The criteria as the grid applies them: the conditions joined (without the word that
// introduces them) with "?" for every value, and the values in the same order.
using SqlCriteria = GridQuery::Criteria;

// How a selection's term compares its column with its value.
enum class Match {
    // A wildcard pattern, matched by jetlike within the range of the column's values its
    // leading characters bound, if they do.
    Pattern,
    // The same on a column of a large table with an index of its own, by which its grid may
    // order: its range is one the engine reads in the column's order, also where the
    // pattern's first letter has several spellings.
    PatternInOrder,
    Whole,   // the value whole, case ignored
    OnLoan,  // the album is lent (the column is the album's loan marker; no value)
    Greater, // a number compared: a null value matches nothing
    Equal,
    Smaller,
    From,   // a stored date on or after the value (ISO text; null matches nothing)
    Before, // a stored date before the value
};

// One condition of a selection: the table's column, how it is compared, and the value
// bound in its place.
struct Term
{
    QString column;
    Match match;
    QVariant value = {};
};

// The criteria of the terms, in their order, over the table's columns.
SqlCriteria criteria(const QString &table, const QList<Term> &terms);

} // namespace SearchReads
