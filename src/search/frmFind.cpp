#include "frmFind.h"

#include "ResultGrid.h"
#include "SearchControls.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/QueryRowSource.h"
#include "shell/AppState.h"
#include "stores/AlbumStore.h"
#include "stores/ArtistStore.h"
#include "stores/SearchReads.h"
#include "stores/TrackStore.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// What a list reads and shows. Every list gives the record's ID in column 0, which stays
// with its grid row, and the title or name in column 1, by which the rows are ordered.
struct Mode
{
    SearchReads::FindList list;
    QList<ResultGrid::Column> columns;
    QList<int> shown; // result columns, in grid column order
};

const QList<ResultGrid::Column> kAlbumColumns{{QStringLiteral("Album*"), 2100},
                                              {QStringLiteral("Artist"), 2100},
                                              {QStringLiteral("Medium"), 700},
                                              {QStringLiteral("ID"), 600, Qt::AlignRight | Qt::AlignVCenter}};

Mode albumMode(SearchReads::FindList list) { return {list, kAlbumColumns, {1, 2, 3, 0}}; }

Mode modeFor(FindRequest::List list)
{
    using SearchReads::FindList;
    switch (list) {
    case FindRequest::List::Albums:
    case FindRequest::List::TrackAlbums: return albumMode(FindList::Albums);
    case FindRequest::List::AlbumsToLend: return albumMode(FindList::AlbumsToLend);
    case FindRequest::List::AlbumsOnLoan: return albumMode(FindList::AlbumsOnLoan);
    case FindRequest::List::Tracks:
        return Mode{FindList::Tracks, {{QStringLiteral("Track*"), 2300}, {QStringLiteral("Artist"), 2250}}, {1, 2}};
    case FindRequest::List::Artists:
        return Mode{FindList::Artists,
                    {{QStringLiteral("Artist"), 2300},
                     {QStringLiteral("Also Known As"), 2300},
                     {QStringLiteral("ID"), 600, Qt::AlignRight | Qt::AlignVCenter}},
                    {1, 2, 0}};
    }
    return albumMode(FindList::Albums);
}

} // namespace

frmFind::frmFind() : AnsweringDialog(QString::fromLatin1(kName))
{
    using namespace SearchControls;
    setCaption(QStringLiteral(" Search Window"));
    setWindowMenus(WindowMenus::WhileOpen);
    setClientSizeTwips(6480, 4410);
    // Smaller than this the window springs back.
    setMinimumSize(Twips::size(6600 - kBorderWidthTwips, 4395 - kBorderHeightTwips));
    Controls::make<&frmFind::Grid1>(this, {150, 150, 6165, 3165});
    ResultGrid::followKeyboard(Grid1);
    Controls::make<&frmFind::pnlButtons>(this, {150, 3450, 6165, 915});
    pnlButtons->setFrameShape(QFrame::NoFrame);
    Controls::make<&frmFind::cboSearch>(this, {0, 0, 4455, 315, pnlButtons});
    Controls::make<&frmFind::cmdOK>(this, {4650, 0, 1455, 360, pnlButtons}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Accept Located Record   "));
    SearchControls::enterClicks(cmdOK);
    Controls::make<&frmFind::cmdCancel>(this, {4650, 525, 1455, 360, pnlButtons}, QStringLiteral("Cance&l"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen  "));
    SearchControls::enterClicks(cmdCancel);
    Controls::make<&frmFind::cmdSearch>(this, {3000, 525, 1455, 360, pnlButtons}, QStringLiteral("&Search"))
        ->setToolTip(QStringLiteral(" Use to Locate Selected Record   "));
    SearchControls::enterClicks(cmdSearch);
    lblTotal = label(pnlButtons, QStringLiteral("lblTotal"), QString(), 75, 525, 0);
    lblTotal->setToolTip(QStringLiteral(" Total Records Displayed in Grid "));
    cmdOK->setEnabled(false);
    cmdSearch->setEnabled(false);
    setCancelButton(cmdCancel, CancelCaption::Cancelled);

    cboSearch->setNextControl(cmdSearch);
    cboSearch->afterFound = [this] { cmdSearch->setEnabled(true); };
    connect(cmdSearch, &QPushButton::clicked, this, &frmFind::cmdSearch_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmFind::cmdOK_Click);
    connect(Grid1, &FlexGrid::Click, this, [this] { cmdOK->setEnabled(true); });
    connect(Grid1, &FlexGrid::doubleClicked, this, [this] {
        cmdOK->setEnabled(true);
        cmdOK_Click();
    });
    Controls::tabChain({cboSearch, cmdOK, cmdCancel, cmdSearch, Grid1});
    setFirstFocus(cboSearch);
}

void frmFind::serve(const FindRequest &request)
{
    if (!isLoaded())
        m_list = request.list;
}

void frmFind::Form_Load()
{
    CenterForm(this);
    // A list that cannot be read is told; the window does not come up empty.
    if (const Outcome read = m_followed.readOwn(); !read) {
        TellUnreadable(read.error());
        Unload();
    }
}

Result<std::shared_ptr<QueryRowSource>> frmFind::readRows() const
{
    // The list reads what it shows: the count and the first screen through the name's
    // index, further rows as they come into view.
    return ResultGrid::openRows(database(), SearchReads::findList(modeFor(m_list).list));
}

void frmFind::showRows(const std::shared_ptr<QueryRowSource> &rows)
{
    const Mode mode = modeFor(m_list);
    m_rows = rows;
    {
        const WaitCursor wait;
        // What is typed in the search box stays as it was, its completion selected.
        const QString typed = cboSearch->currentText();
        const QLineEdit *edit = cboSearch->lineEdit();
        const int selected = edit ? int(edit->selectedText().size()) : 0;
        const int from = selected ? edit->selectionStart() : -1;
        Grid1->setRows(1);
        ResultGrid::layOut(Grid1, mode.columns, true);
        ResultGrid::showNumberedRows(Grid1, m_rows, mode.shown);
        cboSearch->setEntrySource(
            m_rows, 1, [this, list = mode.list](const QString &prefix) { return firstBeginning(list, prefix); });
        cboSearch->setEditText(typed);
        if (from >= 0)
            cboSearch->lineEdit()->setSelection(from, selected);
        Grid1->setCol(1);
        ResultGrid::chooseRow(Grid1, m_rows->rowsAtHand() > 0 ? 1 : 0);
    }
    // The first screen comes before the count: the label takes it when it comes.
    lblTotal->clear();
    m_rows->whenCounted(this, [this, counted = m_rows.get()] {
        if (m_rows.get() == counted)
            showCount();
    });
}

void frmFind::showCount()
{
    const int count = m_rows->rowCount();
    lblTotal->setText(QStringLiteral("( %1%2").arg(count).arg(count < 2 ? QStringLiteral(" record.)")
                                                                        : QStringLiteral(" records.)")));
    lblTotal->adjustSize();
}

int frmFind::firstBeginning(SearchReads::FindList list, const QString &prefix) const
{
    // The entries that begin with the text, whatever the case of any letter ("Bjö" finds
    // "BJÖRK"): the first in the list's order in each stretch of the name's index where
    // they can lie, and the first of those.
    int first = -1;
    for (const SearchReads::Condition &beginning : SearchReads::nameBeginnings(list, prefix)) {
        const int row = m_rows->firstRowWhere(beginning.sql, beginning.values);
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

void frmFind::Form_Resize()
{
    if (isMinimized())
        return;
    const int width = widthTwips();
    const int height = heightTwips();
    place(Grid1, 150, 150, width - 400, height - 1590);
    pnlButtons->move(Twips::toPx(width - 6450), Grid1->geometry().bottom() + 1 + Twips::toPx(75));
}

void frmFind::cmdSearch_Click()
{
    const QString text = cboSearch->currentText();
    if (text.isEmpty() || !m_rows)
        return;
    // The first row holding exactly the text, character for character.
    const SearchReads::Condition exact = SearchReads::exactName(modeFor(m_list).list, text);
    const int row = m_rows->firstRowWhere(exact.sql, exact.values);
    if (row < 0)
        return;
    ResultGrid::chooseRow(Grid1, row + 1);
    cmdOK->setEnabled(true);
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmFind::cmdOK_Click()
{
    const int row = Grid1->row();
    // The heading row is no choice: nothing is answered, and the window stays.
    if (row < 1 || row >= Grid1->rows())
        return;
    const qint64 id = Grid1->rowData(row).toLongLong();
    // A record another program deleted since the list was read is no choice: said so, and
    // gone from the list, which stays open for another. The window that asked is neither
    // moved nor emptied.
    const Result<bool> recorded = stillRecorded(id);
    if (!recorded.ok()) {
        TellUnreadable(recorded.error());
        return;
    }
    if (!*recorded) {
        MsgBox(QStringLiteral("This %1 is no longer recorded in this Catalog.")
                   .arg(m_list == FindRequest::List::Tracks    ? QStringLiteral("Track")
                        : m_list == FindRequest::List::Artists ? QStringLiteral("Artist")
                                                               : QStringLiteral("Album")),
               Vb::Exclamation | Vb::OKOnly);
        static_cast<void>(m_followed.reread());
        return;
    }
    m_found = m_list == FindRequest::List::Tracks ? albumOfTrack(id, Grid1->textMatrix(row, 1))
                                                  : FindRequest::Found{id};
    answered();
}

Result<bool> frmFind::stillRecorded(qint64 id) const
{
    const Database &db = database();
    switch (m_list) {
    case FindRequest::List::Tracks: return TrackStore(db).isStored(id);
    case FindRequest::List::Artists: return ArtistStore(db).isStored(id);
    case FindRequest::List::Albums:
    case FindRequest::List::TrackAlbums:
    case FindRequest::List::AlbumsToLend:
    case FindRequest::List::AlbumsOnLoan: break;
    }
    return AlbumStore(db).isStored(id);
}

std::optional<FindRequest::Found> frmFind::albumOfTrack(qint64 trackId, const QString &title)
{
    // The same track is the same title and artist, whatever their case. A catalogue that
    // cannot be read now answers nothing: the track window is neither moved nor emptied.
    const Result<QList<TrackStore::AlbumOfTrack>> albums = TrackStore(database()).albumsHoldingTrack(trackId);
    if (!albums)
        return std::nullopt;
    if (albums->size() > 1)
        return FindRequest::Found{Ask(AlbumOfTrackRequest{title, *albums})};
    if (albums->isEmpty())
        return FindRequest::Found{};
    // An album gone meanwhile is no album to move to.
    const QVariant album = albums->first().albumId;
    return FindRequest::Found{album.isNull() ? std::nullopt : std::optional<qint64>(album.toLongLong())};
}
