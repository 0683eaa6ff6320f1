#include "frmLyrics.h"

#include "TrackRecords.h"
#include "platform/forms/Controls.h"
#include "shell/WindowRoutines.h"
#include "frmTracksEntry.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "stores/Tables.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {
constexpr int kMinWidth = 9150;
constexpr int kMinHeight = 3000;

// A save the catalogue refused: said, and the entry stays to be saved again or cancelled.
bool saveFailed(const DbError &error)
{
    MsgBox(QStringLiteral("These Lyrics could not be saved.\n") + error.text, Vb::Exclamation | Vb::OKOnly);
    return false;
}

void formatSelection(QTextCursor &cursor, Qt::Alignment alignment, bool bold)
{
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.mergeBlockFormat(block);
    QTextCharFormat chars;
    chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.mergeCharFormat(chars);
}
} // namespace

frmLyrics::frmLyrics() : Form(QString::fromLatin1(kName)), m_follower(followedTrack())
{
    // Its track's row (whose title heads it) and the track's lyrics.
    followRow(Table::Tracks, [this] { return shownTrack(); });
    followTables({Table::Lyrics});
    setCaption(QStringLiteral(" Lyrics"));
    setClientSizeTwips(9210 - kBorderWidthTwips, 6195 - kBorderHeightTwips);
    setHelpContextID(18);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setToolTip(QStringLiteral(" Track Title "));
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle->setTextFormat(Qt::PlainText); // the title as typed, never read as markup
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
    cmdAdd = Controls::button(fraButtons, "cmdAdd", "&Add", " Use to Add a Lyrics  ", 60, 60, 1395);
    cmdEdit = Controls::button(fraButtons, "cmdEdit", "&Edit", " Use to Edit Currently Dsiplayed Lyrics ", 1500, 60, 1395);
    cmdDelete = Controls::button(fraButtons, "cmdDelete", "&Delete", " Use to Delete Currently Dsiplayed Lyrics ", 2940, 60,
                          1395);
    cmdConfirm = Controls::button(fraButtons, "cmdConfirm", "&Save", " Use to Confirm Current Update ", 4380, 60, 1395);
    cmdCancel = Controls::button(fraButtons, "cmdCancel", "Cance&l", " Use to Cancel Current Update ", 5820, 60, 1395);
    cmdClose = Controls::button(this, "cmdClose", "&Close", " Use to Close this Screen ", 7560, 4635, 1395);
    for (QPushButton *b : {cmdEdit, cmdDelete, cmdConfirm, cmdCancel})
        b->setEnabled(false);
    setDefaultButton(cmdAdd);
    setCancelButton(cmdCancel);
    Controls::tabChain({cmdClose, cmdAdd, cmdDelete, cmdEdit, cmdConfirm, cmdCancel, rtb1});

    connect(cmdAdd, &QPushButton::clicked, this, &frmLyrics::AddNewRecord);
    connect(cmdEdit, &QPushButton::clicked, this, &frmLyrics::EditRecord);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLyrics::DeleteRecord);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmLyrics::ConfirmUpdate);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLyrics::CancelUpdate);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });

    // The box is typed in only while entering; leaving it removes the blanks at both ends
    // (line breaks stay), touching the text only when there are some.
    EntryFields::viewOnlyWhileBrowsing(
        rtb1, [this] { return isEntering(); }, [this] { return cmdAdd->isEnabled() ? cmdAdd : cmdEdit; });
    ControlEvents *events = ControlEvents::of(rtb1);
    events->LostFocus = [this] {
        const QString text = rtb1->toPlainText();
        const QString trimmed = TrimBlanks(text);
        if (trimmed == text)
            return;
        // Only the blanks go: the rest keeps its look (the heading bold and centred).
        const qsizetype lead = text.indexOf(trimmed);
        QTextCursor cursor(rtb1->document());
        cursor.beginEditBlock();
        cursor.setPosition(int(lead + trimmed.size()));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setPosition(0);
        cursor.setPosition(int(lead), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
    };
}

void frmLyrics::Form_Load()
{
    // Sized once it stands in the main window, whose frame would otherwise choose.
    Show();
    resizeTwips(9210, 6195);
    CenterForm(this);
    setLook(false);
    if (auto *tracks =
            qobject_cast<frmTracksEntry *>(Forms::runtime().find(QString::fromLatin1(frmTracksEntry::kName)))) {
        LyricsTrackTitle = tracks->txtTrack->text();
        LyricsTrackID = tracks->lblTrackID->text();
    }
    bool ok = false;
    const qint64 id = LyricsTrackID.toLongLong(&ok);
    if (ok)
        openStored(id);
    else
        NoLyricsMode();
    cmdClose->setFocus(Qt::OtherFocusReason); // first in the tab order: never the box while viewing
    Form_Resize(); // as when the window is first displayed: the title centred
}

void frmLyrics::openStored(qint64 trackId, bool keepWhatIsShown)
{
    LyricsRecordset = TrackStore(App().CatalogDatabase).lyrics(trackId);
    if (LyricsRecordset.isOpen() && LyricsRecordset.hasCurrent()) {
        LyricsPresentMode();
        showStored(keepWhatIsShown);
    } else {
        rtb1->clear();
        NoLyricsMode();
    }
}

void frmLyrics::catalogChanged(const CatalogChanges &changes) { m_follower.follow(changes); }

RecordFollower::Window frmLyrics::followedTrack()
{
    // The track is never edited here: lyrics typed for it stay whatever the track read
    // again shows, so the follower never holds back for them; a track deleted meanwhile is
    // gone at once, and their Save is refused.
    RecordFollower::Window track;
    track.table = Table::Tracks;
    track.shownId = [this] { return shownTrack(); };
    track.reread = [this](const QVariant &id) { return rereadTrack(id); };
    track.show = [this](RecordFollower::State state) {
        if (state != RecordFollower::State::Shown)
            showNoTrack();
    };
    track.refreshRelated = [this](const CatalogChanges &changes) {
        if (!isEntering() && changes.touches(Table::Lyrics))
            openStored(LyricsTrackID.toLongLong(), true);
    };
    return track;
}

std::optional<RecordFollower::State> frmLyrics::rereadTrack(const QVariant &id)
{
    // Opened for no track, the window never takes one: it stays for the track it opened for.
    if (!id.isValid())
        return std::nullopt;
    const Lookup<TrackStore::Heading> track = TrackStore(App().CatalogDatabase).heading(id.toLongLong());
    if (!track)
        return std::nullopt; // unreadable for now: what is shown stays until the next write
    if (!*track)
        return RecordFollower::State::Gone;
    LyricsTrackTitle = TrackRecords::shownText((*track)->title);
    // An entry under way keeps its text and its row; its Save checks the track then.
    if (isEntering())
        setTitle(LyricsTrackTitle);
    else
        openStored(id.toLongLong(), true);
    return RecordFollower::State::Shown;
}

void frmLyrics::showNoTrack()
{
    // The track has left the catalogue, and its lyrics with it: nothing is shown and
    // nothing can be added. Text being typed stays; its Save is refused.
    LyricsTrackID.clear();
    LyricsTrackTitle.clear();
    if (isEntering())
        return;
    LyricsRecordset.close();
    rtb1->clear();
    setTitle(QString());
    setButtons(false, false, false);
}

void frmLyrics::Form_Unload(bool &)
{
    // A pending add or edit is dropped without a question.
    LyricsRecordset.cancelUpdate();
    LyricsRecordset.close();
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
    lblTitle->adjustSize();
    lblTitle->move((Twips::toPx(w) - lblTitle->width()) / 2, lblTitle->y());
    place(rtb1, 0, 600, w - 105, h - 1560);
    const int boxHeight = h - 1560;
    fraButtons->move(0, Twips::toPx(boxHeight + 660));
    place(cmdClose, w - 1650, boxHeight + 735, 1395, 360);
}

void frmLyrics::setLook(bool entry)
{
    QPalette p = rtb1->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(entry ? QPalette::HighlightedText : QPalette::Base));
    rtb1->setPalette(p);
    rtb1->viewport()->setCursor(entry ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void frmLyrics::setButtons(bool add, bool editDelete, bool entering)
{
    cmdAdd->setEnabled(add);
    cmdEdit->setEnabled(editDelete);
    cmdDelete->setEnabled(editDelete);
    cmdConfirm->setEnabled(entering);
    cmdCancel->setEnabled(entering);
}

void frmLyrics::LyricsPresentMode()
{
    setButtons(false, true, false);
    setLook(false);
    setTitle(LyricsTrackTitle);
}

void frmLyrics::NoLyricsMode()
{
    setButtons(true, false, false);
    setLook(false);
    setTitle(QString());
}

void frmLyrics::setTitle(const QString &title)
{
    // The label grows with its text from where it stands; only a resize centres it.
    lblTitle->setText(title);
    lblTitle->adjustSize();
}

void frmLyrics::showStored(bool keepWhatIsShown)
{
    // The catalogue keeps the plain text only. A notice of what the catalogue holds
    // (this window's own Save among them) leaves the box as it is when it shows that text
    // already, so the look an Add gave the heading stays until the lyrics are read anew.
    const QString stored = LyricsRecordset.text(QStringLiteral("Lyrics"));
    if (keepWhatIsShown && rtb1->toPlainText() == stored)
        return;
    rtb1->setPlainText(stored);
}

void frmLyrics::AddNewRecord()
{
    if (isEntering())
        return;
    setButtons(false, false, true);
    setTitle(LyricsTrackTitle);
    AddingLyrics = true;
    LyricsRecordset.addNew();
    setLook(true);
    // The heading is the title of the track these lyrics are stored for: the one captured
    // when the window opened, whatever the track window shows by now.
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
    ControlEvents::setFocusQuietly(rtb1);
}

void frmLyrics::EditRecord()
{
    if (isEntering() || !LyricsRecordset.edit())
        return;
    setButtons(false, false, true);
    EditingLyrics = true;
    setLook(true);
    ControlEvents::setFocusQuietly(rtb1);
}

bool frmLyrics::storeRow()
{
    bool ok = false;
    const qint64 id = LyricsTrackID.toLongLong(&ok);
    // Lyrics are only stored for a track that is still in the catalogue; a catalogue that
    // cannot be read says nothing of that, and is reported as the failure it is.
    const std::optional<bool> exists = ok ? TrackStore(App().CatalogDatabase).isStored(id) : false;
    if (!exists)
        return saveFailed(App().CatalogDatabase.lastError());
    if (!*exists) {
        MsgBox(QStringLiteral("This Track is no longer recorded in this Catalog.\nThe Lyrics have not been saved."),
               Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    if (AddingLyrics)
        LyricsRecordset.setValue(QStringLiteral("Track"), id);
    LyricsRecordset.setValue(QStringLiteral("Lyrics"), rtb1->toPlainText());
    if (!LyricsRecordset.update())
        return saveFailed(LyricsRecordset.lastError());
    // After an add the saved row is the current one, so that Edit and Delete act on it.
    if (AddingLyrics)
        LyricsRecordset.setBookmark(LyricsRecordset.lastModified());
    return true;
}

void frmLyrics::ConfirmUpdate()
{
    if (!isEntering())
        return;
    if (TrimBlanks(rtb1->toPlainText()).isEmpty()) {
        rtb1->clear();
        MandatoryFieldMessage(QStringLiteral("Lyrics"));
        rtb1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!storeRow())
        return;
    AddingLyrics = false;
    EditingLyrics = false;
    LyricsPresentMode();
    cmdClose->setFocus(Qt::OtherFocusReason);
}

void frmLyrics::CancelUpdate()
{
    if (!isEntering())
        return;
    LyricsRecordset.cancelUpdate();
    if (EditingLyrics) {
        EditingLyrics = false;
        showStored();
        LyricsPresentMode();
    } else {
        AddingLyrics = false;
        rtb1->clear();
        NoLyricsMode();
    }
    if (m_follower.isGone())
        showNoTrack();
    // Viewing again: the box the user typed in keeps no focus.
    EntryFields::handFocusFromFields(this, cmdAdd->isEnabled() ? cmdAdd : cmdEdit);
}

void frmLyrics::DeleteRecord()
{
    if (isEntering())
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to delete the lyrics for \"%1\"?").arg(lblTitle->text()),
               Vb::Question | Vb::YesNo | Vb::DefaultButton2)
        != Vb::Yes)
        return;
    if (!LyricsRecordset.remove()) {
        MsgBox(QStringLiteral("These Lyrics could not be deleted.\n") + LyricsRecordset.lastError().text,
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    rtb1->clear();
    NoLyricsMode();
}
