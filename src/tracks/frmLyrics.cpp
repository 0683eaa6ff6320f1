#include "frmLyrics.h"

#include "TrackRecords.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Controls.h"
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
constexpr Row kFields[] = {Row::tabPlace<&frmLyrics::cmdClose>(),
                           Row::tabPlace<&frmLyrics::cmdAdd>(),
                           Row::tabPlace<&frmLyrics::cmdDelete>(),
                           Row::tabPlace<&frmLyrics::cmdEdit>(),
                           Row::tabPlace<&frmLyrics::cmdConfirm>(),
                           Row::tabPlace<&frmLyrics::cmdCancel>(),
                           Row::made<&frmLyrics::rtb1>().storedIn(&Column::Lyrics::Lyrics).named("Lyrics").enterOwn()};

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
    lblTitle = new ElidedLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setToolTip(QStringLiteral(" Track Title "));
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(14.25);
    lblTitle->setFont(heading);
    lblTitle->move(0, Twips::toPx(120));
    rtb1 = new QTextEdit(this);
    rtb1->setObjectName(QStringLiteral("rtb1"));
    rtb1->setToolTip(QStringLiteral(" Lyrics associated with Track "));
    fraButtons = new QFrame(this);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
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
    // The track's row heads the lyrics, and its leaving takes them; the lyrics are its
    // Lyrics rows, of which the window shows the first. Lyrics being typed stay whatever
    // the track read again shows; its title heads them.
    declareShown({.table = Table::Tracks, .sizeOnceShown = {9210, 6195}});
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

std::optional<TrackStore::StoredLyrics> frmLyrics::lyricsAsked() const { return m_lyrics; }

QString frmLyrics::deleteQuestion(const TrackStore::StoredLyrics &) const
{
    return QStringLiteral("Are you sure you want to delete the lyrics for \"%1\"?").arg(lblTitle->text());
}

RecordWindow::Removed frmLyrics::removeLyrics(const TrackStore::StoredLyrics &asked)
{
    return TrackStore(App().CatalogDatabase).removeLyrics(LyricsTrackID.toLongLong(), asked.rowId, asked.text);
}

Result<RecordState> frmLyrics::readRecord(const QVariant &)
{
    m_lyrics.reset();
    // Opened for no track, the window shows none and takes none.
    if (!LyricsTrackID.isValid())
        return RecordState::Empty;
    const Result<bool> track = readTitle();
    if (!track.ok())
        return track.error();
    if (!*track)
        return RecordState::Gone;
    const Lookup<TrackStore::StoredLyrics> lyrics =
        TrackStore(App().CatalogDatabase).storedLyrics(LyricsTrackID.toLongLong());
    if (!lyrics)
        return lyrics.error();
    m_lyrics = *lyrics;
    if (!m_lyrics) {
        rtb1->clear();
        return RecordState::Empty;
    }
    showStored(true);
    return RecordState::Shown;
}

Result<bool> frmLyrics::readTitle()
{
    const Lookup<TrackStore::Heading> track = TrackStore(App().CatalogDatabase).heading(LyricsTrackID.toLongLong());
    if (!track)
        return track.error();
    if (!*track)
        return false;
    LyricsTrackTitle = TrackRecords::shownText((*track)->title);
    return true;
}

void frmLyrics::showStored(bool keepWhatIsShown)
{
    // The catalogue keeps the plain text only. A notice of what the catalogue holds
    // (this window's own Save among them) leaves the box as it is when it shows that text
    // already, so the look an Add gave the heading stays until the lyrics are read anew.
    const QString &stored = m_lyrics->text;
    if (keepWhatIsShown && rtb1->toPlainText() == stored)
        return;
    rtb1->setPlainText(stored);
}

Outcome frmLyrics::headTitle()
{
    const Result<bool> track = readTitle();
    if (!track.ok())
        return track.error();
    if (*track)
        setTitle(LyricsTrackTitle);
    return {};
}

// ---- the look --------------------------------------------------------------------------

void frmLyrics::stateApplied()
{
    // The box's viewing look is the window colour it opens with, not the button face of
    // the other windows' fields.
    setLook(isEntering());
    const RecordState shown = shownState();
    setTitle(isEntering() || shown == RecordState::Shown ? LyricsTrackTitle : QString());
    // The track has gone, and its lyrics with it: nothing of them stays on show.
    if (!isEntering() && shown == RecordState::Gone)
        rtb1->clear();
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
    if (mode == Mode::Adding)
        startHeading();
    return true;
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
    const TrackStore store(App().CatalogDatabase);
    const qint64 track = LyricsTrackID.toLongLong();
    const QString text = rtb1->toPlainText();
    // An edit writes only over the lyrics it began from: lyrics deleted meanwhile, their
    // row taken by another track's, are no longer recorded.
    const Result<TrackStore::LyricsWrite> written = isAdding() ? store.addLyrics(track, text)
                                                               : store.storeLyrics(track, m_lyrics->rowId,
                                                                                   m_lyrics->text, text);
    if (!written)
        return written.error();
    switch (*written) {
    case TrackStore::LyricsWrite::TrackGone: return ownerGone();
    case TrackStore::LyricsWrite::AlreadyRecorded:
        return DbError{DbError::DuplicateKey,
                       QStringLiteral("This Track already has Lyrics recorded in this Catalog.")};
    case TrackStore::LyricsWrite::Stored: break;
    }
    return Stored{LyricsTrackID};
}

Result<QList<FieldClash>> frmLyrics::showStoredInEntry(StoredNow why)
{
    // The track's title heads the lyrics being typed as it is stored now.
    if (const Outcome headed = headTitle(); !headed)
        return headed.error();
    if (!isEditing() || !m_lyrics)
        return QList<FieldClash>();
    const Lookup<TrackStore::StoredLyrics> now =
        TrackStore(App().CatalogDatabase).storedLyrics(LyricsTrackID.toLongLong());
    if (!now)
        return now.error();
    // Lyrics deleted meanwhile are no lyrics to write over: Save finds them gone.
    if (!*now)
        return QList<FieldClash>();
    // Left as shown, the box shows the lyrics stored now, and Save writes over them; typed
    // over, it keeps what was typed, and says so where the other program changed them too.
    QList<FieldClash> alsoChanged;
    const QString typed = rtb1->toPlainText();
    const QString seen = m_lyrics->text;
    if (typed == seen) {
        if ((*now)->text != seen)
            rtb1->setPlainText((*now)->text);
        m_lyrics->text = (*now)->text;
    } else if ((*now)->text != seen && (*now)->text != typed) {
        alsoChanged.append({QStringLiteral("Lyrics"), (*now)->text});
    }
    // Once the user is told, the edit is written over the lyrics as they show now.
    if (why == StoredNow::Refused)
        m_lyrics = *now;
    return alsoChanged;
}

void frmLyrics::dropEntry()
{
    // Nothing was written: the lyrics are shown as they are read again, in their plain look.
    rtb1->clear();
}
