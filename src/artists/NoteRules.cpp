/*
 * Gets a note title back out of a listed line. It also maps each note-store owner to its table
 * name, caption prefix and noun, from one fixed list of three.
 */
#include "NoteRules.h"

#include "shell/SharedRoutines.h"
#include "stores/Tables.h"

namespace NoteRules {

QString titleFromLine(const QString &line)
{
    // Example: "12: Title: Sub" has its first colon at 2, so mid(4) gives "Title: Sub"; "xTitle",
    // with no colon, gives "Title".
    const qsizetype colon = line.indexOf(u':');
    // Two characters after the colon the title begins; the blanks around it go.
    const QString rest = colon < 0 ? line.mid(1) : line.mid(colon + 2);
    return TrimBlanks(rest);
}

namespace {
const QList<Owner> &owners()
{
    // Built once, on the first call.
    static const QList<Owner> all{
        {Table::Albums, NoteStore::Owner::Album, QStringLiteral(" Album Notes ("), QStringLiteral("Album")},
        {Table::Artists, NoteStore::Owner::Artist, QStringLiteral(" Artist Notes ("), QStringLiteral("Artist")},
        {Table::Loans, NoteStore::Owner::Loan, QStringLiteral(" Loan Notes ("), QStringLiteral("Loan")},
    };
    return all;
}
} // namespace

Owner ownerOf(NoteStore::Owner notes)
{
    for (const Owner &o : owners())
        if (o.notes == notes)
            return o;
    // An owner missing from the list falls back to the Album entry.
    return owners().first();
}

} // namespace NoteRules
