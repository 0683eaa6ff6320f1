#include "NoteRules.h"

#include "shell/SharedRoutines.h"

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
        {QStringLiteral("Albums"), QStringLiteral("frmAlbumEntry"), QStringLiteral("AlbumNotes"),
         QStringLiteral("AlbumID"), QStringLiteral(" Album Notes ("), QStringLiteral("txtTitle")},
        {QStringLiteral("Artists"), QStringLiteral("frmArtists"), QStringLiteral("ArtistNotes"),
         QStringLiteral("ArtistID"), QStringLiteral(" Artist Notes ("), QStringLiteral("txtName")},
        {QStringLiteral("Loans"), QStringLiteral("frmLoans"), QStringLiteral("LoanNotes"), QStringLiteral("LoanID"),
         QStringLiteral(" Loan Notes ("), QStringLiteral("lblAlbum")},
    };
    for (const Owner &o : owners)
        if (o.tag == tag)
            return o;
    return std::nullopt;
}

QString recordSource(const Owner &owner)
{
    // The table and column names are the program's own, never typed by the user.
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(owner.table, owner.keyColumn);
}

} // namespace NoteRules
