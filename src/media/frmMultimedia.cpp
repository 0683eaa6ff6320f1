#include "frmMultimedia.h"

#include "MediaAttachment.h"
#include "MediaControls.h"
#include "frmBMPViewer.h"
#include "frmVPlayer.h"
#include "frmWave.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/PathLabel.h"
#include "platform/forms/WindowPlacement.h"
#include "records/RecordTexts.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include <utility>

namespace {

// The record a request names, or none.
QVariant recordOf(const MediaRequest &request) { return request.record ? QVariant(*request.record) : QVariant(); }

void useHighlight(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Highlight));
    label->setPalette(p);
}

} // namespace

frmMultimedia::frmMultimedia() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Sound Sample"));
    setMinButton(false); // a fixed dialog border
    plainLabel(Controls::make<&frmMultimedia::Label1>(this, {375, 600, 330, 195}, QStringLiteral("Path")));
    plainLabel(Controls::make<&frmMultimedia::lblItem>(this, {375, 225, 420, 195}, QStringLiteral("Track")));
    plainLabel(Controls::make<&frmMultimedia::lblItemName>(this, {1050, 225, 45, 195}, QString()));
    lblItemName->setToolTip(QStringLiteral(" Multimedia File associated with this Record "));
    useHighlight(lblItemName);
    Controls::make<&frmMultimedia::lblPath, PathLabel>(this, {1050, 600, 5295, 195});
    lblPath->setToolTip(QStringLiteral(" Path of Multimedia File "));
    useHighlight(lblPath);
    // A whole line of the system's font, so that underscores and descenders of a path show.
    lblPath->resize(lblPath->width(), qMax(lblPath->height(), lblPath->fontMetrics().height()));
    plainLabel(Controls::make<&frmMultimedia::lblID>(this, {150, 225, 45, 195}, QString()));
    lblID->hide();
    for (QLabel *l : {Label1, lblItem, lblItemName})
        l->adjustSize();

    Controls::make<&frmMultimedia::cmdAdd>(this, {225, 1050, 1455, 360}, "&Add...")
        ->setToolTip(" Use to Assocaite Multimedia File with Record ");
    Controls::make<&frmMultimedia::cmdDelete>(this, {1800, 1050, 1455, 360}, "&Delete")
        ->setToolTip(" Use to Break Multimedia File Association ");
    Controls::make<&frmMultimedia::cmdPlay>(this, {3375, 1050, 1455, 360}, "&Play...")
        ->setToolTip(" Use to Play or View Multimedia File ");
    Controls::make<&frmMultimedia::cmdClose>(this, {4950, 1050, 1455, 360}, "&Close")
        ->setToolTip(" Use to Close this Screen ");
    setTabOrder(cmdAdd, cmdDelete);
    setTabOrder(cmdDelete, cmdPlay);
    setTabOrder(cmdPlay, cmdClose);
    setCancelButton(cmdClose);
    lblPath_Change();

    connect(cmdAdd, &QPushButton::clicked, this, &frmMultimedia::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMultimedia::cmdDelete_Click);
    connect(cmdPlay, &QPushButton::clicked, this, &frmMultimedia::cmdPlay_Click);
    setCloseButton(cmdClose);
}

void frmMultimedia::Form_Load()
{
    setFixedClientSizeTwips(6855 - kBorderWidthTwips, 1995 - kBorderHeightTwips);
    CenterForm(this);
    if (const std::optional<MediaRequest> request = std::exchange(m_beforeLoad, std::nullopt))
        serve(*request);
}

void frmMultimedia::serve(const MediaRequest &request)
{
    if (!isLoaded()) {
        m_beforeLoad = request;
        return;
    }
    const MediaKind &kind = mediaKindOf(request.kind);
    if (&kind == m_kind && recordOf(request) == m_recordId && !recordGone())
        return; // the same record and kind: only brought forward
    if (m_busy) {
        MsgBox(QStringLiteral("The Multimedia screen is in use for \"%1\".\nPlease finish choosing or viewing its "
                              "file before opening it for another record.")
                   .arg(lblItemName->text()),
               Vb::Information | Vb::OKOnly);
        return;
    }
    serveRecord(kind, request);
}

void frmMultimedia::serveRecord(const MediaKind &kind, const MediaRequest &request)
{
    cmdPlay->setText(kind.isPhoto() ? QStringLiteral("View") : QStringLiteral("&Play..."));
    lblItem->setText(QString::fromLatin1(kind.item));
    lblItem->adjustSize();
    // Trimmed as the caption rule has it; a plain label shows an ampersand as it is, so it
    // is not doubled here.
    lblItemName->setText(TrimBlanks(request.name));
    lblItemName->adjustSize();
    m_recordId = recordOf(request);
    lblID->setText(m_recordId.isValid() ? QString::number(m_recordId.toLongLong()) : QString());
    setCaption(QString::fromLatin1(kind.caption));
    // The record served is one row of its kind's table; asked for another kind, the window
    // serves a record of another table, and follows that one alone.
    m_kind = &kind;
    m_gone = false;
    m_stored.aboutRow(kind.table());
    setPath(QString()); // another record's path never stays shown for this one
    const QScopedValueRollback serving(m_serving, true);
    reread(m_stored, Showing::Telling::Always);
}

void frmMultimedia::tellServedUnreadable(const DbError &error) const
{
    if (m_serving)
        TellUnreadable(error);
}

Lookup<Attachment> frmMultimedia::readAttachment() const
{
    // The record's name and path as stored now; with no record served there is nothing
    // to read.
    if (!m_kind || !m_recordId.isValid())
        return std::optional<Attachment>();
    return ::readAttachment(database(), *m_kind, m_recordId);
}

void frmMultimedia::showAttachment(const std::optional<Attachment> &record)
{
    // As it is served, the window shows the name it was given and the path stored; a record
    // deleted before the window heard of it is said gone as the user acts on it.
    if (!record) {
        if (m_serving) {
            setPath(QString());
            return;
        }
        m_gone = m_recordId.isValid();
        showNoRecord();
        return;
    }
    if (!m_serving) {
        lblItemName->setText(TrimBlanks(record->name));
        lblItemName->adjustSize();
    }
    setPath(record->path);
}

void frmMultimedia::showReadState(bool) { lblPath_Change(); }

void frmMultimedia::showNoRecord()
{
    lblItemName->clear();
    lblID->clear();
    m_recordId.clear();
    setPath(QString());
}

void frmMultimedia::setPath(const QString &path)
{
    lblPath->setText(path);
    lblPath_Change();
}

void frmMultimedia::lblPath_Change()
{
    const bool shown = !lblPath->text().isEmpty();
    cmdDelete->setEnabled(shown);
    cmdPlay->setEnabled(shown);
    // A path that cannot be read is not known to be empty: none is added over it unseen.
    const bool add = !shown && !recordGone() && !showsUnreadable();
    // Add going off with the focus on it (a file just attached) hands the focus to a button
    // that changes nothing: left to the next in the Tab order, it would fall on Delete, and
    // the next Enter would remove the file again without a word.
    if (!add && cmdAdd->window()->focusWidget() == cmdAdd)
        (cmdPlay->isEnabled() ? cmdPlay : cmdClose)->setFocus(Qt::OtherFocusReason);
    cmdAdd->setEnabled(add);
}

void frmMultimedia::cmdAdd_Click()
{
    if (!m_kind)
        return;
    std::optional<QString> chosen;
    {
        const QScopedValueRollback busy(m_busy, true);
        chosen = PickFile(*m_kind->picker);
    }
    if (chosen)
        storePath(*m_kind, *chosen, QStringLiteral("The file could not be attached to this record."));
}

void frmMultimedia::cmdDelete_Click()
{
    if (m_kind)
        storePath(*m_kind, QString(), QStringLiteral("The attachment could not be removed from this record."));
}

void frmMultimedia::storePath(const MediaKind &kind, const QString &path, const QString &failure)
{
    // The window shows what the record holds afterwards, never what was meant to be
    // stored. A write is followed through its notice, as every window follows it; a
    // refused write, or one to a record that has gone, brings none, and the record is read
    // here: it must not look as if it had attached or removed the file. A record that went
    // while the file picker was open is written no more.
    const Outcome written = recordGone() ? Outcome(DbError::make(DbError::RecordDeleted))
                                         : writeAttachment(database(), kind, m_recordId, path);
    if (written)
        return;
    if (written.error().number != DbError::RecordDeleted) {
        MsgBox(failure, Vb::Exclamation | Vb::OKOnly);
        reread(m_stored); // one that cannot be read keeps the path shown
        return;
    }
    // Gone is said as every record window says it, and shown: nothing left that acts on it.
    MsgBox(RecordTexts::gone(RecordNoun{QString::fromLatin1(kind.item)}), Vb::Exclamation | Vb::OKOnly);
    if (!recordGone())
        reread(m_stored);
}

void frmMultimedia::cmdPlay_Click()
{
    if (!m_kind)
        return;
    if (m_kind->isPhoto()) {
        Form *viewer = LoadFor(PictureRequest{LoadPicture(lblPath->text())});
        const QScopedValueRollback busy(m_busy, true);
        if (viewer)
            viewer->ShowModal();
        return;
    }
    const QString tag = QString::fromLatin1(m_kind->picker->tag);
    if (m_kind->attached == Attached::Video)
        Open(VideoRequest{tag, lblPath->text()});
    else
        Open(WaveRequest{tag, lblPath->text()});
}
