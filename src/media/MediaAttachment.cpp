#include "MediaAttachment.h"

#include "platform/db/Database.h"

namespace {

const MediaKind kKinds[] = {
    {"AlbumsPhoto", " Album Photo", "Album", "frmAlbumEntry", "lblID", "txtTitle", "Albums", "Photo", "frmBMPViewer"},
    {"AlbumsSound", " Sound Sample", "Album", "frmAlbumEntry", "lblID", "txtTitle", "Albums", "Sound", "frmWave"},
    {"AlbumsVideo", " Video", "Album", "frmAlbumEntry", "lblID", "txtTitle", "Albums", "Video", "frmVPlayer"},
    {"ArtistsPhoto", " Artist Photo", "Artist", "frmArtists", "lblID", "txtName", "Artists", "Photo", "frmBMPViewer"},
    {"TracksSound", " Sound Sample", "Track", "frmTracksEntry", "lblTrackID", "txtTrack", "Tracks", "Sound", "frmWave"},
    {"TracksVideo", " Video", "Track", "frmTracksEntry", "lblTrackID", "txtTrack", "Tracks", "Video", "frmVPlayer"},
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

bool readAttachment(const Database &db, const MediaKind &kind, const QString &recordId, QString *path)
{
    path->clear();
    const QVariant id = idOf(recordId);
    if (id.isNull())
        return false;
    // Table and field come from the table above, never from outside.
    const QueryResult r = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?")
                                       .arg(QLatin1String(kind.field), QLatin1String(kind.table)),
                                   {id});
    if (!r.ok() || r.isEmpty())
        return false;
    *path = r.rows.first().value(0).toString();
    return true;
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
