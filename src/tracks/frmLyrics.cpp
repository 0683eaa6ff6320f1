#include "frmLyrics.h"

#include "TrackRecords.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "records/CommandButtons.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/Tables.h"
#include "stores/TrackStore.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

using Row = RecordFields::Field<frmLyrics>;

// Close first, then the panel's buttons, then the box: the order Tab takes them.
constexpr Row kFields[] = {
    Row::tabPlace<&frmLyrics::cmdClose>(),
    Row::tabPlace<&frmLyrics::cmdAdd>(),
    Row::tabPlace<&frmLyrics::cmdDelete>(),
    Row::tabPlace<&frmLyrics::cmdEdit>(),
    Row::tabPlace<&frmLyrics::cmdConfirm>(),
    Row::tabPlace<&frmLyrics::cmdCancel>(),
    Row::made<&frmLyrics::rtb1>(&Column::Lyrics::Lyrics).ownKeysAndRules().named("Lyrics").enterOwn()};

constexpr int kMinWidth = 9150;
constexpr int kMinHeight = 3000;

void formatSelection(QTextCursor &cursor, Qt::Alignment alignment, bool bold)
{
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.mergeBlockFormat(block);
    QTextCharFormat chars;
    chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.mergeCharFormat(chars);
}

// The blanks at both ends of the box go (line breaks stay), the rest keeping its look (the
// heading bold and centred); nothing is touched when there are none.
void trimBlanks(QTextEdit *box)
{
    const QString text = box->toPlainText();
    const QString trimmed = TrimBlanks(text);
    if (trimmed == text)
        return;
    const qsizetype lead = text.indexOf(trimmed);
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    cursor.setPosition(int(lead + trimmed.size()));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setPosition(0);
    cursor.setPosition(int(lead), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}
} // namespace

frmLyrics::frmLyrics()
    // An entry dropped, by Cancel or by closing the window, is dropped without a word.
    : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Lyrics"),
                                                .plural = true,
                                                .owner = QStringLiteral("Track"),
                                                .saysCancelled = false,
                                                .saysDroppedOnClose = false})
{
    setCaption(QStringLiteral(" Lyrics"));
    setClientSizeTwips(9210 - kBorderWidthTwips, 6195 - kBorderHeightTwips);
    setHelpContextID(18);
    Controls::make<&frmLyrics::lblTitle>(this, {});
    lblTitle->setToolTip(QStringLiteral(" Track Title "));
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(14.25);
    lblTitle->setFont(heading);
    lblTitle->move(0, Twips::toPx(120));
    Controls::make<&frmLyrics::rtb1>(this, {});
    rtb1->setToolTip(QStringLiteral(" Lyrics associated with Track "));
    Controls::make<&frmLyrics::fraButtons>(this, {});
    fraButtons->setFrameShape(QFrame::StyledPanel);
    fraButtons->resize(Twips::size(7275, 480));
    // Add, Edit, Delete, Save and Cancel in a row on the panel; Close apart beside it.
    using B = CommandButtons::Button<frmLyrics>;
    static constexpr B kEntry[] = {
        B::of<&frmLyrics::cmdAdd>("&Add", " Use to Add a Lyrics  ", 60, 60, 1395),
        B::of<&frmLyrics::cmdEdit>("&Edit", " Use to Edit Currently Dsiplayed Lyrics ", 1500, 60, 1395),
        B::of<&frmLyrics::cmdDelete>("&Delete", " Use to Delete Currently Dsiplayed Lyrics ", 2940, 60, 1395),
        B::of<&frmLyrics::cmdConfirm>("&Save", " Use to Confirm Current Update ", 4380, 60, 1395),
        B::of<&frmLyrics::cmdCancel>("Cance&l", " Use to Cancel Current Update ", 5820, 60, 1395),
    };
    static constexpr B kClose[] = {
        B::of<&frmLyrics::cmdClose>("&Close", " Use to Close this Screen ", 7560, 4635, 1395)};
    CommandButtons::make(this, fraButtons, kEntry);
    CommandButtons::make(this, kClose);
    setDefaultButton(cmdAdd);

    // The track's row heads the lyrics, and its leaving takes them; the lyrics are its
    // Lyrics rows, of which the window shows the first, in the box bound to them. Lyrics
    // being typed stay whatever the track read again shows; its title heads them.
    m_lyrics = new DataControl(this, QStringLiteral("Data1"));
    declareShown({.table = Table::Tracks, .data = m_lyrics, .sizeOnceShown = {9210, 6195}});
    // Close stands in every state and Esc cancels; Enter in the box starts a new line.
    // Viewing, the box hands the focus to Add, else Edit, else Close; a saved entry ends
    // on Close, one dropped on the first of them that is on.
    // Only its own buttons call its record commands: the main window offers none for it.
    declareFields(this, kFields,
                  {.escape = cmdCancel,
                   .afterSave = cmdClose,
                   .browseFocus = {cmdAdd, cmdEdit, cmdClose},
                   .entry = {.closeWhileEntering = true}},
                  {}, m_captions);
    // The lyrics asked about are the ones deleted, only while they are still this track's
    // as shown: lyrics read again while the question is open put no others in their place.
    declareDelete(this, Deletion<frmLyrics, TrackStore::StoredLyrics>{.asked = &frmLyrics::lyricsAsked,
                                                                      .question = &frmLyrics::deleteQuestion,
                                                                      .remove = &frmLyrics::removeLyrics});

    // The box is typed in only while entering; leaving it, and Save, remove the blanks at
    // both ends.
    EntryFields::viewOnlyWhileBrowsing(
        rtb1, [this] { return isEntering(); }, [this] { return browseFocus(); });
    ControlEvents::of(rtb1)->LostFocus += [this] { trimBlanks(rtb1); };
    EntryFields::addSaveRule(rtb1, [this] {
        trimBlanks(rtb1);
        return true;
    });
}

void frmLyrics::Form_Load()
{
    cmdClose->setFocus(Qt::OtherFocusReason); // first in the tab order: never the box while viewing
}

void frmLyrics::afterLoad()
{
    RecordWindow::afterLoad();
    Form_Resize(); // as when the window is first displayed: the title read centred
}

void frmLyrics::serve(const LyricsRequest &request)
{
    if (!isLoaded())
        LyricsTrackID = request.track ? QVariant(*request.track) : QVariant();
}

std::optional<QVariant> frmLyrics::shownKey() const
{
    // The lyrics are known by their track: none while the box shows no row of them.
    return m_lyrics->hasRow() ? LyricsTrackID : QVariant();
}

std::optional<TrackStore::StoredLyrics> frmLyrics::lyricsAsked() const
{
    if (!m_lyrics->hasRow())
        return std::nullopt;
    return TrackStore::StoredLyrics{m_lyrics->rowId().toLongLong(), m_lyrics->text(Column::Lyrics::Lyrics)};
}

QString frmLyrics::deleteQuestion(const TrackStore::StoredLyrics &) const
{
    return QStringLiteral("Are you sure you want to delete the lyrics for \"%1\"?").arg(lblTitle->text());
}

RecordWindow::Removed frmLyrics::removeLyrics(const TrackStore::StoredLyrics &asked)
{
    return TrackStore(database()).removeLyrics(LyricsTrackID.toLongLong(), asked.rowId, asked.text);
}

Result<RecordRead> frmLyrics::readRecord(const QVariant &)
{
    // Opened for no track, the window shows none and takes none.
    if (!LyricsTrackID.isValid())
        return RecordRead{RecordState::Empty};
    const TrackStore store(database());
    const qint64 track = LyricsTrackID.toLongLong();
    const Lookup<TrackStore::Heading> heading = store.heading(track);
    if (!heading)
        return heading.error();
    if (!*heading)
        return RecordRead{RecordState::Gone, LyricsTrackID};
    const Lookup<TrackStore::StoredLyrics> lyrics = store.storedLyrics(track);
    if (!lyrics)
        return lyrics.error();
    if (!*lyrics)
        return RecordRead{RecordState::Empty};
    return RecordRead{RecordState::Shown, LyricsTrackID,
                      RowRead{(*lyrics)->rowId, {{Column::Lyrics::Lyrics, (*lyrics)->text}}}};
}

Lookup<TrackStore::Heading> frmLyrics::readTitle() const
{
    if (!LyricsTrackID.isValid())
        return std::optional<TrackStore::Heading>();
    return TrackStore(database()).heading(LyricsTrackID.toLongLong());
}

void frmLyrics::showTitle(const std::optional<TrackStore::Heading> &track)
{
    // A track gone keeps the title it had: nothing shows it then.
    if (track)
        LyricsTrackTitle = TrackRecords::shownText(track->title);
    headTitle();
}

void frmLyrics::headTitle()
{
    setTitle(isEntering() || shownState() == RecordState::Shown ? LyricsTrackTitle : QString());
}

Result<QList<FieldClash>> frmLyrics::showRefusedBeside()
{
    // The track's title heads the lyrics being typed as it is stored now.
    const Lookup<TrackStore::Heading> track = readTitle();
    if (!track)
        return track.error();
    showTitle(*track);
    return QList<FieldClash>();
}

// ---- the look --------------------------------------------------------------------------

void frmLyrics::stateApplied()
{
    // The box's viewing look is the window colour it opens with, not the button face of
    // the other windows' fields.
    setLook(isEntering());
    headTitle();
}

void frmLyrics::setLook(bool entry)
{
    QPalette p = rtb1->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(entry ? QPalette::HighlightedText : QPalette::Base));
    rtb1->setPalette(p);
    rtb1->viewport()->setCursor(entry ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void frmLyrics::setTitle(const QString &title)
{
    lblTitle->setText(title);
    centreTitle();
}

void frmLyrics::centreTitle()
{
    // Centred whenever its text changes, not only as the window is resized: a title set on
    // the empty label (Add on a track without lyrics) grew right from the middle and was
    // cut at the window's edge.
    // One wider than the window takes its width, cut where it ends.
    lblTitle->adjustSize();
    const int shown = qMin(lblTitle->width(), width());
    lblTitle->setGeometry((width() - shown) / 2, lblTitle->y(), shown, lblTitle->height());
}

void frmLyrics::Form_Resize()
{
    if (isMinimized())
        return;
    const int w = widthTwips();
    const int h = heightTwips();
    if (w < kMinWidth || h < kMinHeight) {
        resizeTwips(qMax(w, kMinWidth), qMax(h, kMinHeight)); // springs back, and lays out again
        return;
    }
    centreTitle();
    place(rtb1, 0, 600, w - 105, h - 1560);
    const int boxHeight = h - 1560;
    fraButtons->move(0, Twips::toPx(boxHeight + 660));
    place(cmdClose, w - 1650, boxHeight + 735, 1395, 360);
}

// ---- entering --------------------------------------------------------------------------

Result<bool> frmLyrics::startEntry(Mode mode)
{
    const Result<bool> started = RecordWindow::startEntry(mode);
    if (started.ok() && *started && mode == Mode::Adding)
        startHeading();
    return started;
}

void frmLyrics::startHeading()
{
    // The heading is the title of the track these lyrics are stored for: the one the
    // window opened for, as stored now, whatever the track window shows by now.
    rtb1->setPlainText(QStringLiteral("\n") + LyricsTrackTitle);
    QTextCursor cursor(rtb1->document());
    cursor.select(QTextCursor::Document);
    formatSelection(cursor, Qt::AlignHCenter, true);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\n\n"));
    cursor.movePosition(QTextCursor::PreviousBlock, QTextCursor::KeepAnchor);
    formatSelection(cursor, Qt::AlignLeft, false);
    cursor.movePosition(QTextCursor::End);
    rtb1->setTextCursor(cursor);
}

Result<RecordWindow::Stored> frmLyrics::store(const ColumnValues &)
{
    // The catalogue as it is now decides: a track gone meanwhile takes no lyrics, and one
    // given lyrics meanwhile (by another program) takes no second text. Either way what
    // was typed stays, to be copied or cancelled.
    const TrackStore store(database());
    const qint64 track = LyricsTrackID.toLongLong();
    const QString text = rtb1->toPlainText();
    // An edit writes only over the lyrics it began from, as the box showed them before the
    // user typed over them: lyrics deleted meanwhile, their row taken by another track's,
    // are no longer recorded.
    const auto written = [&]() -> Result<TrackStore::LyricsWrite> {
        if (isAdding())
            return store.addLyrics(track, text);
        QString seen = m_lyrics->text(Column::Lyrics::Lyrics);
        for (const auto &[column, value] : m_lyrics->changedAsShown())
            if (column == Column::Lyrics::Lyrics)
                seen = value.toString();
        return store.storeLyrics(track, m_lyrics->rowId().toLongLong(), seen, text);
    }();
    if (!written)
        return written.error();
    switch (*written) {
    case TrackStore::LyricsWrite::TrackGone: return ownerGone();
    case TrackStore::LyricsWrite::AlreadyRecorded:
        return DbError{DbError::DuplicateKey,
                       QStringLiteral("This Track already has Lyrics recorded in this Catalog.")};
    case TrackStore::LyricsWrite::Stored: break;
    }
    // The box goes on showing what was stored, in the look it was typed in (an Add's bold
    // heading), once the entry ends: its row is the one written, until the notice of the
    // write reads it again.
    if (const Lookup<TrackStore::StoredLyrics> now = store.storedLyrics(track); now && *now)
        m_lyrics->showRow(RowRead{(*now)->rowId, {{Column::Lyrics::Lyrics, (*now)->text}}});
    return Stored{LyricsTrackID};
}

void frmLyrics::dropEntry()
{
    // Nothing was written: the lyrics are shown as they are read again, in their plain look.
    rtb1->clear();
    RecordWindow::dropEntry();
}
