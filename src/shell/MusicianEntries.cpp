/*
 * Shapes musicians for their windows: store rows into grid rows, the count label, and a typed
 * entry ready to store.
 */
#include "MusicianEntries.h"

#include "SharedRoutines.h"

namespace MusicianEntries {

Rows rows(const QList<MusicianStore::Musician> &musicians)
{
    Rows rows;
    // cells and ids stay parallel: grid row i is musician i, and ids[i] is its row id.
    rows.cells.reserve(size_t(musicians.size()));
    rows.ids.reserve(size_t(musicians.size()));
    for (const MusicianStore::Musician &m : musicians) {
        rows.cells.push_back({m.name, m.instrument});
        rows.ids.push_back(m.rowId);
    }
    return rows;
}

QString countText(qsizetype n)
{
    if (n <= 0)
        return QString();
    return QStringLiteral(" %1 %2").arg(n).arg(n == 1 ? QStringLiteral("Musician") : QStringLiteral("Musicians"));
}

MusicianStore::Entry entry(const QString &name, const QString &instrument)
{
    const QString trimmed = TrimBlanks(name);
    // The code comes from the trimmed name, so blanks around it change nothing.
    return {trimmed, TrimBlanks(instrument), SoundexCode(trimmed)};
}

} // namespace MusicianEntries
