/*
 * Plays an audio CD through Linux CD-ROM ioctls on a descriptor that open() obtains. Queries do
 * not cache: the table of contents or the subchannel status is read from the drive on each call.
 * Minute-second-frame addresses become frame counts at 75 per second, and then milliseconds for
 * the control. Besides the descriptor, the only state kept is m_track, the track Play starts from
 * while the disc is stopped; Prev, Next, Stop and Eject move it, and playFrom plays from a track's
 * start to the disc's end.
 */
#include "CdDevice.h"

#include <QFile>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Within this time of a track's start, Prev goes to the track before it.
constexpr qint64 kPrevTrackFrames = 3 * MciTime::kFramesPerSecond;

qint64 framesOf(const cdrom_msf0 &msf) { return CdToc::framesOf(msf.minute, msf.second, msf.frame); }

// The inverse of framesOf: 4530 frames is 60 s and 30 frames, so minute 1, second 0, frame 30.
cdrom_msf0 msfOf(qint64 frames)
{
    cdrom_msf0 msf{};
    msf.minute = quint8(frames / (60 * MciTime::kFramesPerSecond));
    msf.second = quint8(frames / MciTime::kFramesPerSecond % 60);
    msf.frame = quint8(frames % MciTime::kFramesPerSecond);
    return msf;
}

} // namespace

int CdToc::framesOf(int minutes, int seconds, int frames)
{
    // For example, 2:03.10 is (2*60+3)*75+10 = 9235 frames.
    return (minutes * 60 + seconds) * MciTime::kFramesPerSecond + frames;
}

QList<qint64> CdToc::trackLengths(const QList<qint64> &startFrames, qint64 leadOutFrame)
{
    QList<qint64> lengths;
    for (qsizetype i = 0; i < startFrames.size(); ++i) {
        // With starts {150, 9000} and lead-out 20000, the lengths are {8850, 11000}; a start past
        // the next gives 0 rather than a negative length.
        const qint64 end = i + 1 < startFrames.size() ? startFrames[i + 1] : leadOutFrame;
        lengths << qMax<qint64>(0, end - startFrames[i]);
    }
    return lengths;
}

int CdToc::modeOf(int driveStatus, int audioStatus)
{
    // Only a ready disc goes on to the audio status; there, anything other than playing or paused,
    // including no status, counts as Stop.
    switch (driveStatus) {
    case CDS_TRAY_OPEN:
    case CDS_NO_DISC: return MciMode::Open;
    case CDS_DISC_OK: break;
    default: return MciMode::NotReady;
    }
    switch (audioStatus) {
    case CDROM_AUDIO_PLAY: return MciMode::Play;
    case CDROM_AUDIO_PAUSED: return MciMode::Pause;
    default: return MciMode::Stop;
    }
}

CdDevice::CdDevice(QString drivePath) : m_path(std::move(drivePath)) {}

CdDevice::~CdDevice()
{
    // The disc goes on playing: the drive plays by itself once told to.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CdDevice::open(const QString &)
{
    // Non-blocking, so that an open drive door or an empty drive does not refuse the open.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
    // After a failed open m_fd is -1, and the other methods then issue no ioctl, either by
    // checking it directly or because readToc or audioStatus fails.
    return m_fd >= 0;
}

bool CdDevice::readToc(Toc &toc) const
{
    cdrom_tochdr header{};
    // The header gives the first and last track numbers; an inverted pair counts as an unreadable
    // table.
    if (m_fd < 0 || ioctl(m_fd, CDROMREADTOCHDR, &header) != 0 || header.cdth_trk1 < header.cdth_trk0)
        return false;
    toc.firstTrack = header.cdth_trk0;
    // The loop runs one past the last track, so its final pass reads the lead-out, which ends the
    // last track. A failed entry returns false, possibly with some starts already added; callers
    // use the table only when the call returns true.
    for (int t = header.cdth_trk0; t <= header.cdth_trk1 + 1; ++t) {
        cdrom_tocentry entry{};
        entry.cdte_track = quint8(t > header.cdth_trk1 ? CDROM_LEADOUT : t);
        entry.cdte_format = CDROM_MSF;
        if (ioctl(m_fd, CDROMREADTOCENTRY, &entry) != 0)
            return false;
        const qint64 frames = framesOf(entry.cdte_addr.msf);
        if (t > header.cdth_trk1)
            toc.leadOut = frames;
        else
            toc.starts << frames;
    }
    return true;
}

int CdDevice::audioStatus(int *track, qint64 *frame) const
{
    cdrom_subchnl sub{};
    sub.cdsc_format = CDROM_MSF;
    // On failure the out-parameters are left untouched, so callers preset them.
    if (m_fd < 0 || ioctl(m_fd, CDROMSUBCHNL, &sub) != 0)
        return CDROM_AUDIO_NO_STATUS;
    if (track)
        *track = sub.cdsc_trk;
    if (frame)
        *frame = framesOf(sub.cdsc_absaddr.msf);
    return sub.cdsc_audiostatus;
}

int CdDevice::mode() const
{
    if (m_fd < 0)
        return MciMode::NotReady;
    // The audio status is asked for only when the disc is ready.
    const int drive = ioctl(m_fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
    return CdToc::modeOf(drive, drive == CDS_DISC_OK ? audioStatus(nullptr, nullptr) : CDROM_AUDIO_NO_STATUS);
}

qint64 CdDevice::length() const
{
    Toc toc;
    // The length is measured from the first track's start, so any frames before it do not count.
    return readToc(toc) && !toc.starts.isEmpty() ? MciTime::framesToMs(toc.leadOut - toc.starts.first()) : 0;
}

qint64 CdDevice::position() const
{
    qint64 frame = 0;
    const int status = audioStatus(nullptr, &frame);
    return status == CDROM_AUDIO_PLAY || status == CDROM_AUDIO_PAUSED ? MciTime::framesToMs(frame) : 0;
}

int CdDevice::track() const
{
    int current = 0;
    const int status = audioStatus(&current, nullptr);
    // When the disc is neither playing nor paused, the drive's track is not used; the answer is
    // m_track, the track Play would start from.
    return (status == CDROM_AUDIO_PLAY || status == CDROM_AUDIO_PAUSED) && current > 0 ? current : m_track;
}

int CdDevice::tracks() const
{
    Toc toc;
    return readToc(toc) ? int(toc.starts.size()) : 0;
}

qint64 CdDevice::trackLength(int track) const
{
    Toc toc;
    if (!readToc(toc))
        return 0;
    const QList<qint64> lengths = CdToc::trackLengths(toc.starts, toc.leadOut);
    // Tracks index the lengths from firstTrack: with tracks 1 to 12, track 3 is index 2, and
    // numbers outside that range give 0.
    const qsizetype i = track - toc.firstTrack;
    return i >= 0 && i < lengths.size() ? MciTime::framesToMs(lengths[i]) : 0;
}

void CdDevice::playFrom(int track)
{
    Toc toc;
    if (!readToc(toc) || toc.starts.isEmpty())
        return;
    // The track is clamped into the disc: on tracks 1 to 12, track 0 plays track 1 and track 20
    // plays track 12, and m_track keeps the clamped number.
    const qsizetype i = qBound(qsizetype(0), qsizetype(track - toc.firstTrack), toc.starts.size() - 1);
    m_track = toc.firstTrack + int(i);
    const cdrom_msf0 from = msfOf(toc.starts[i]);
    // Playback runs to the frame before the lead-out, that is, to the end of the disc rather than
    // the end of the track.
    const cdrom_msf0 to = msfOf(toc.leadOut - 1);
    cdrom_msf range{from.minute, from.second, from.frame, to.minute, to.second, to.frame};
    ioctl(m_fd, CDROMPLAYMSF, &range);
}

void CdDevice::play()
{
    // Only a pause resumes in place; otherwise Play restarts at the start of m_track.
    if (audioStatus(nullptr, nullptr) == CDROM_AUDIO_PAUSED)
        ioctl(m_fd, CDROMRESUME);
    else
        playFrom(m_track);
}

void CdDevice::pause()
{
    if (m_fd >= 0)
        ioctl(m_fd, CDROMPAUSE);
}

void CdDevice::stop()
{
    // Keeps the track that was playing, so that Play after Stop starts that track again.
    m_track = track();
    if (m_fd >= 0)
        ioctl(m_fd, CDROMSTOP);
}

void CdDevice::prev()
{
    // While playing, within 225 frames of the track's start it goes to the previous track (not
    // below firstTrack), otherwise back to the current track's start; at 100 frames into track 5
    // that is track 4. While paused or stopped, m_track steps back one, not below 1, and nothing
    // plays.
    int current = m_track;
    qint64 frame = 0;
    const int status = audioStatus(&current, &frame);
    const bool playing = status == CDROM_AUDIO_PLAY;
    Toc toc;
    int target = current;
    if (playing && readToc(toc)) {
        const qsizetype i = current - toc.firstTrack;
        if (i >= 0 && i < toc.starts.size() && frame - toc.starts[i] < kPrevTrackFrames)
            target = qMax(toc.firstTrack, current - 1);
    } else if (!playing) {
        target = qMax(1, m_track - 1);
    }
    m_track = target;
    if (playing)
        playFrom(target);
}

void CdDevice::next()
{
    // Moves to the track after track(), capped at the track count, or at 1 with no readable disc;
    // on track 12 of 12 it stays at 12. It plays only if the disc was already playing.
    const int last = tracks();
    const bool playing = audioStatus(nullptr, nullptr) == CDROM_AUDIO_PLAY;
    m_track = qMin(qMax(1, last), track() + 1);
    if (playing)
        playFrom(m_track);
}

void CdDevice::eject()
{
    if (m_fd >= 0)
        ioctl(m_fd, CDROMEJECT);
    // m_track is reset to 1 even with no drive open, so the next disc starts from its first track.
    m_track = 1;
}
