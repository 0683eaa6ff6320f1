#include "NoteRules.h"

#include "shell/SharedRoutines.h"
#include "stores/Tables.h"

namespace NoteRules {

QString titleFromLine(const QString &line)
{
    const qsizetype colon = line.indexOf(u':');
    // Two characters after the colon the title begins; the blanks around it go.
    const QString rest = colon < 0 ? line.mid(1) : line.mid(colon + 2);
    return TrimBlanks(rest);
}

std::optional<Owner> ownerFor(const QString &tag)
{
    static const Owner owners[] = {
        {Table::Albums, QStringLiteral("frmAlbumEntry"), NoteStore::Owner::Album, QStringLiteral(" Album Notes ("),
         QStringLiteral("txtTitle")},
        {Table::Artists, QStringLiteral("frmArtists"), NoteStore::Owner::Artist, QStringLiteral(" Artist Notes ("),
         QStringLiteral("txtName")},
        {Table::Loans, QStringLiteral("frmLoans"), NoteStore::Owner::Loan, QStringLiteral(" Loan Notes ("),
         QStringLiteral("lblAlbum")},
    };
    for (const Owner &o : owners)
        if (o.tag == tag)
            return o;
    return std::nullopt;
}

} // namespace NoteRules
