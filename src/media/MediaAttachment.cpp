#include "MediaAttachment.h"

#include "stores/AlbumStore.h"
#include "stores/ArtistStore.h"
#include "stores/Tables.h"
#include "stores/TrackStore.h"

namespace {

using Owner = MediaKind::Owner;

const MediaKind kKinds[] = {
    {"AlbumsPhoto", " Album Photo", "Album", "frmAlbumEntry", "lblID", "txtTitle", Owner::Album, Attached::Photo,
     "frmBMPViewer"},
    {"AlbumsSound", " Sound Sample", "Album", "frmAlbumEntry", "lblID", "txtTitle", Owner::Album, Attached::Sound,
     "frmWave"},
    {"AlbumsVideo", " Video", "Album", "frmAlbumEntry", "lblID", "txtTitle", Owner::Album, Attached::Video,
     "frmVPlayer"},
    {"ArtistsPhoto", " Artist Photo", "Artist", "frmArtists", "lblID", "txtName", Owner::Artist, Attached::Photo,
     "frmBMPViewer"},
    {"TracksSound", " Sound Sample", "Track", "frmTracksEntry", "lblTrackID", "txtTrack", Owner::Track, Attached::Sound,
     "frmWave"},
    {"TracksVideo", " Video", "Track", "frmTracksEntry", "lblTrackID", "txtTrack", Owner::Track, Attached::Video,
     "frmVPlayer"},
};

// The record's ID as the opener shows it; a caption that is no number names no record.
std::optional<qint64> idOf(const QString &caption)
{
    bool ok = false;
    const qint64 id = caption.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

bool MediaKind::isPhoto() const { return attached == Attached::Photo; }

const QString &MediaKind::table() const
{
    switch (owner) {
    case Owner::Album: return Table::Albums;
    case Owner::Artist: return Table::Artists;
    case Owner::Track: break;
    }
    return Table::Tracks;
}

const MediaKind *mediaKindOf(const QString &tag)
{
    for (const MediaKind &k : kKinds)
        if (tag == QLatin1String(k.tag))
            return &k;
    return nullptr;
}

Lookup<Attachment> readAttachment(const Database &db, const MediaKind &kind, const QString &recordId)
{
    const std::optional<qint64> id = idOf(recordId);
    if (!id)
        return std::optional<Attachment>();
    switch (kind.owner) {
    case Owner::Album: return AlbumStore(db).attachment(*id, kind.attached);
    case Owner::Artist: return ArtistStore(db).photo(*id);
    case Owner::Track: break;
    }
    return TrackStore(db).attachment(*id, kind.attached);
}

Outcome writeAttachment(const Database &db, const MediaKind &kind, const QString &recordId, const QString &path)
{
    const std::optional<qint64> id = idOf(recordId);
    if (!id)
        return DbError::make(DbError::NoCurrentRecord);
    switch (kind.owner) {
    case Owner::Album: return AlbumStore(db).setAttachment(*id, kind.attached, path);
    case Owner::Artist: return ArtistStore(db).setPhoto(*id, path);
    case Owner::Track: break;
    }
    return TrackStore(db).setAttachment(*id, kind.attached, path);
}
