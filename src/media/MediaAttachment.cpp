#include "MediaAttachment.h"

#include "platform/db/Database.h"

namespace {

const MediaKind kKinds[] = {
    {"AlbumsPhoto", " Album Photo", "Album", "frmAlbumEntry", "lblID", "txtTitle", "Albums", "Photo", "frmBMPViewer", "Title"},
    {"AlbumsSound", " Sound Sample", "Album", "frmAlbumEntry", "lblID", "txtTitle", "Albums", "Sound", "frmWave", "Title"},
    {"AlbumsVideo", " Video", "Album", "frmAlbumEntry", "lblID", "txtTitle", "Albums", "Video", "frmVPlayer", "Title"},
    {"ArtistsPhoto", " Artist Photo", "Artist", "frmArtists", "lblID", "txtName", "Artists", "Photo", "frmBMPViewer", "Artist"},
    {"TracksSound", " Sound Sample", "Track", "frmTracksEntry", "lblTrackID", "txtTrack", "Tracks", "Sound", "frmWave", "Title"},
    {"TracksVideo", " Video", "Track", "frmTracksEntry", "lblTrackID", "txtTrack", "Tracks", "Video", "frmVPlayer", "Title"},
};

// The record's ID as the opener shows it; a caption that is no number names no record.
QVariant idOf(const QString &caption)
{
    bool ok = false;
    const qint64 id = caption.trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : QVariant();
}

} // namespace

bool MediaKind::isPhoto() const { return QLatin1String(field) == QLatin1String("Photo"); }

const MediaKind *mediaKindOf(const QString &tag)
{
    for (const MediaKind &k : kKinds)
        if (tag == QLatin1String(k.tag))
            return &k;
    return nullptr;
}

namespace {
// One column of the record (table and column from the table above, never from outside).
bool readColumn(const Database &db, const MediaKind &kind, const char *column, const QString &recordId,
                QString *value)
{
    value->clear();
    const QVariant id = idOf(recordId);
    if (id.isNull())
        return false;
    const QueryResult r = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?")
                                       .arg(QLatin1String(column), QLatin1String(kind.table)),
                                   {id});
    if (!r.ok() || r.isEmpty())
        return false;
    *value = r.rows.first().value(0).toString();
    return true;
}
} // namespace

bool readAttachment(const Database &db, const MediaKind &kind, const QString &recordId, QString *path)
{
    return readColumn(db, kind, kind.field, recordId, path);
}

bool readRecordName(const Database &db, const MediaKind &kind, const QString &recordId, QString *name)
{
    return readColumn(db, kind, kind.nameColumn, recordId, name);
}

bool writeAttachment(const Database &db, const MediaKind &kind, const QString &recordId, const QString &path)
{
    const QVariant id = idOf(recordId);
    if (id.isNull())
        return false;
    const QVariant value = path.isEmpty() ? QVariant() : QVariant(path);
    return db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?")
                       .arg(QLatin1String(kind.table), QLatin1String(kind.field)),
                   {value, id})
           && db.changes() > 0;
}
