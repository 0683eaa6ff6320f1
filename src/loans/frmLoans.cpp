#include "frmLoans.h"

#include "platform/db/ChangeNotices.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "stores/AlbumStore.h"
#include "stores/LoanStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The window's outer size, which it always keeps.
constexpr int kWidth = 6075;
constexpr int kHeight = 5040;
// The captions end here, just before the values they name.
constexpr int kCaptionRight = 1545;
constexpr int kValueLeft = 1725;

} // namespace

frmLoans::frmLoans() : Form(QString::fromLatin1(kName))
{
    followTables({Table::Albums, Table::Loans, Table::LoanNotes});
    setCaption(QStringLiteral(" Loan Manager"));
    setFixedClientSizeTwips(kWidth - kBorderWidthTwips, kHeight - kBorderHeightTwips);
    Data1 = new DataControl(this, QStringLiteral("Data1"));
    Data2 = new DataControl(this, QStringLiteral("Data2"));
    buildControls();
    wireFields();
    connect(Data1, &DataControl::Reposition, this, &frmLoans::Data1_Reposition);
    connect(Data2, &DataControl::Reposition, this, &frmLoans::Data2_Reposition);
}

frmLoans::~frmLoans() = default;

void frmLoans::buildControls()
{
    auto button = [this](const char *name, const char *caption, int left, int top, const char *tip, int width = 1455,
                         int height = 360) {
        return Controls::button(this, name, QString::fromLatin1(caption), QString::fromLatin1(tip), left, top, width,
                                height);
    };
    cmdAdd = button("cmdAdd", "&Add", 4350, 150, " Use to Add a New Loan Record ");
    cmdEdit = button("cmdEdit", "&Edit", 4350, 675, " Use to Edit the Currently Displayed Loan Record ");
    cmdDelete = button("cmdDelete", "&Delete", 4350, 1200, " Use to Delete the Currently Displayed Loan Record ");
    cmdConfirm = button("cmdConfirm", "&Save", 4350, 1725, " Use to Confirm Current Update ");
    cmdCancel = button("cmdCancel", "Cance&l", 4350, 2250, " Use to Cancel Current Update ");
    cmdFind = button("cmdFind", "&Find...", 4350, 2925, " Use to Find a particular Loan Record ");
    cmdNotes = button("cmdNotes", "&Notes...", 4350, 3450, " Use for Loan Notes Data Entry and Viewing ");
    cmdClose = button("cmdClose", "&Close", 4350, 4125, " Use to Close this Screen ");
    const Controls::RecordMoves moves = Controls::recordMoveButtons(this, 2175, 150, 375);
    cmdFirst = moves.first;
    cmdPrevious = moves.previous;
    cmdNext = moves.next;
    cmdLast = moves.last;
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    setCancelButton(cmdClose);

    const int tops[] = {750, 1200, 1650, 2085, 2610, 3135, 3600};
    const char *const captions[] = {"Reference", "Medium", "Title", "Borrower", "Loan Date", "Expected Back", "Notes"};
    for (int i = 0; i < 7; ++i)
        Label.append(
            Controls::arrayLabel(this, i, QString::fromLatin1(captions[i]), 0, tops[i], kCaptionRight, 255, true));
    lblID = Controls::valueLabel(this, "lblID", QStringLiteral(" Album ID for Currently Displayed Loan Record "),
                                 kValueLeft, 750, 2500);
    lblMedium =
        Controls::valueLabel(this, "lblMedium", QStringLiteral(" Album Medium for Currently Displayed Loan Record "),
                             kValueLeft, 1200, 2500);
    lblAlbum = Controls::valueLabel(
        this, "lblAlbum", QStringLiteral(" Album Title for Currently Displayed Loan Record "), kValueLeft, 1650, 2500);
    const QString calendarTip = QStringLiteral(" Double-Click to display Calendar ");
    txtBorrower =
        Controls::textBox(this, "txtBorrower", 18, kValueLeft, 2025, 2415, 315, QStringLiteral(" Borrower's Name "));
    txtOutDate = Controls::textBox(this, "txtOutDate", 0, kValueLeft, 2550, 2415, 315, calendarTip);
    txtBackDate = Controls::textBox(this, "txtBackDate", 0, kValueLeft, 3075, 2415, 315, calendarTip);
    lstNotes = new ListBox(this);
    lstNotes->setObjectName(QStringLiteral("lstNotes"));
    lstNotes->setToolTip(QStringLiteral(" Notes associated with  Currently Displayed Loan Record "));
    place(lstNotes, kValueLeft, 3600, 2415, 840);
    for (QWidget *w : {static_cast<QWidget *>(txtBorrower), static_cast<QWidget *>(txtOutDate),
                       static_cast<QWidget *>(txtBackDate), static_cast<QWidget *>(lstNotes)})
        EntryFields::setEntryLook(w, false);
    lstNotes->setCursor(Qt::ArrowCursor);

    Controls::tabChain({cmdAdd, cmdEdit, cmdDelete, cmdConfirm, cmdCancel, cmdFind, cmdClose, cmdFirst, cmdPrevious,
                        cmdNext, cmdLast, cmdNotes, txtBorrower, txtOutDate, txtBackDate, lstNotes});

    Data1->bind(lblID, QStringLiteral("ID"), DataControl::Kind::Number);
    Data1->bind(lblMedium, QStringLiteral("Medium"));
    Data2->bind(txtBorrower, QStringLiteral("Borrower"));
    Data2->bind(txtOutDate, QStringLiteral("LoanDate"), DataControl::Kind::Date);
    Data2->bind(txtBackDate, QStringLiteral("ExpectedBack"), DataControl::Kind::Date);

    connect(cmdFirst, &QPushButton::clicked, this, &frmLoans::MoveFirst);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmLoans::MovePrevious);
    connect(cmdNext, &QPushButton::clicked, this, &frmLoans::MoveNext);
    connect(cmdLast, &QPushButton::clicked, this, &frmLoans::MoveLast);
    connect(cmdAdd, &QPushButton::clicked, this, &frmLoans::AddNewRecord);
    connect(cmdEdit, &QPushButton::clicked, this, &frmLoans::EditRecord);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLoans::DeleteRecord);
    EntryFields::connectSave(cmdConfirm, [this] { ConfirmUpdate(); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmLoans::CancelUpdate);
    connect(cmdFind, &QPushButton::clicked, this, &frmLoans::FindRecord);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    m_notes = new NotesList(lstNotes, cmdNotes, [this] { return noteOwner(); }, [this] { return !entering(); });
}

// ---- life cycle ----------------------------------------------------------------------

void frmLoans::Form_Load()
{
    CenterForm(this);
    Adding = false;
    Editing = false;
    CalendarOpened = false;
    // The loan shown follows the album: until one is shown there is none.
    Data2->setDatabaseName(App().CatalogPathAndName);
    Data2->setRecordSource(LoanStore::loanOfAlbumSource(), {QVariant()});
    Data2->Refresh();
    Data1->setDatabaseName(App().CatalogPathAndName);
    Data1->setRecordSource(LoanStore::albumsOnLoanSource());
    Data1->Refresh();
    if (Data1->recordset().recordCount() == 0)
        SetLoanButtons();
    Show();
    EnableMainMenus();
    ReportWindowState(this, true);
}

void frmLoans::Form_Activate()
{
    EnableMainMenus();
    ReportWindowState(this, true);
}

void frmLoans::Form_Deactivate()
{
    ReportWindowState(this, false);
    DisableMainMenus();
}

void frmLoans::Form_Unload(bool &)
{
    // A loan being added or changed when the window closes is dropped: nothing of it has
    // been written, and nothing is written now.
    Adding = false;
    Editing = false;
    EnableMainMenuItem("mnuLoans");
    ReportWindowState(this, false);
    DisableMainMenus();
}

// ---- browsing ------------------------------------------------------------------------

qint64 frmLoans::shownAlbumId() const
{
    const QVariant id = RecordFollower::idOf(lblID->text());
    return id.isValid() ? id.toLongLong() : -1;
}

void frmLoans::catalogChanged(const CatalogChanges &changes) { m_follower.follow(changes); }

RecordFollower::Window frmLoans::followed()
{
    return {
        .table = Table::Albums,
        .shownId = [this] { return RecordFollower::idOf(lblID->text()); },
        .entering = [this] { return entering(); },
        .reread = [this](const QVariant &album) { return rereadAlbums(album); },
        .show = [this](RecordFollower::State state) { showState(state); },
        .refreshLists =
            [this](const CatalogChanges &) {
                // What is typed stays; the album's title is the one stored now. The save
                // itself finds out whether the album is still there to lend or its loan to
                // change. An album that cannot be read now, or is gone, keeps the title shown.
                useFollowedFile();
                const qint64 album = shownAlbumId();
                if (album >= 0)
                    if (const Lookup<AlbumStore::Heading> heading = AlbumStore(App().CatalogDatabase).heading(album);
                        heading && *heading)
                        lblAlbum->setText(TrimBlanks((*heading)->title.toString()));
            },
        .refreshRelated =
            [this](const CatalogChanges &changes) {
                // The album shown is unchanged, but any album may have been lent or returned
                // (the register moves through them), or else its loan or its notes changed.
                if (changes.touches(Table::Albums))
                    rereadAlbums(RecordFollower::idOf(lblID->text()));
                else
                    Data2->Refresh();
            },
    };
}

void frmLoans::useFollowedFile()
{
    Data1->setDatabaseName(Forms::runtime().followedFile());
    Data2->setDatabaseName(Forms::runtime().followedFile());
}

std::optional<RecordFollower::State> frmLoans::rereadAlbums(const QVariant &album)
{
    // The loan follows the album the albums' record set comes back on (Data1_Reposition).
    useFollowedFile();
    return RecordFollower::rereadOf(Data1)(album);
}

void frmLoans::showState(RecordFollower::State state)
{
    // A loan shown was shown, with its commands, as the albums' record set came back on it.
    if (state == RecordFollower::State::Shown)
        return;
    ShowNoLoan();
    if (state == RecordFollower::State::Empty)
        SetLoanButtons();
}

void frmLoans::ShowNoLoan()
{
    Data2->setRecordSource(LoanStore::loanOfAlbumSource(), {QVariant()});
    Data2->Refresh();
    Data2->clearControls();
    lstNotes->clear();
    for (QLabel *l : {lblID, lblMedium, lblAlbum})
        l->clear();
    for (QWidget *w : {cmdEdit, cmdDelete, cmdNotes})
        w->setEnabled(false);
}

void frmLoans::Data1_Reposition()
{
    Recordset &albums = Data1->recordset();
    if (!albums.isOpen() || !albums.hasCurrent())
        return;
    if (!entering()) {
        for (QWidget *w : {cmdEdit, cmdDelete, cmdNotes, cmdFind})
            w->setEnabled(true);
    }
    Data2->setRecordSource(LoanStore::loanOfAlbumSource(), {albums.value(QStringLiteral("ID"))});
    Data2->Refresh();
    // A plain label shows an ampersand as it is: the title is only trimmed, not doubled.
    lblAlbum->setText(TrimBlanks(albums.text(QStringLiteral("Title"))));
    // A move shows a loan again where the one shown had gone, and offers what acts on it.
    if (m_follower.moved())
        ReportWindowState(this, true);
}

void frmLoans::Data2_Reposition()
{
    // While a loan is added the list keeps what it showed. Otherwise it always follows the
    // loan shown, so an album without its loan row lists no other loan's notes.
    if (!Adding)
        GetNotes();
}

NoteOwner frmLoans::noteOwner() const
{
    // A loan has no number of its own: its notes hang on the loaned album's ID.
    Recordset &loan = Data2->recordset();
    const bool shown = loan.isOpen() && loan.hasCurrent();
    const QVariant album = shown ? loan.value(QStringLiteral("Album")) : QVariant();
    return {NoteStore::Owner::Loan, album.isNull() ? QVariant() : QVariant(album.toLongLong()), lblAlbum->text()};
}

void frmLoans::GetNotes() { m_notes->fill(); }

void frmLoans::MoveFirst() { Data1->firstRecord(); }
void frmLoans::MovePrevious() { Data1->previousRecord(); }
void frmLoans::MoveNext() { Data1->nextRecord(); }
void frmLoans::MoveLast() { Data1->lastRecord(); }

void frmLoans::ShowNotes() { m_notes->open(); }

// ---- states --------------------------------------------------------------------------

void frmLoans::SetLoanButtons()
{
    for (QWidget *w : {cmdEdit, cmdDelete, cmdFind, cmdNotes})
        w->setEnabled(false);
    lblID->clear();
    lblMedium->clear();
    lblAlbum->clear();
}

void frmLoans::setEntryControls(bool entry)
{
    for (QWidget *w :
         {cmdAdd, cmdEdit, cmdDelete, cmdClose, cmdFind, cmdNotes, cmdFirst, cmdPrevious, cmdNext, cmdLast})
        w->setEnabled(!entry);
    lstNotes->setEnabled(!entry);
    cmdConfirm->setEnabled(entry);
    cmdCancel->setEnabled(entry);
    for (QLineEdit *e : {txtBorrower, txtOutDate, txtBackDate})
        EntryFields::setEntryLook(e, entry);
}

void frmLoans::beginEntry()
{
    // An entry asks for a loan of its own: one gone is no longer what the window shows.
    m_follower.moved();
    setEntryControls(true);
    if (!lblID->text().isEmpty())
        SavedAlbumID = lblID->text();
}

void frmLoans::endEntry()
{
    setEntryControls(false);
    CalendarOpened = false; // a calendar opened during the entry has nothing left to skip
    if (Data1->recordset().recordCount() == 0) {
        SetLoanButtons();
    } else if (!SavedAlbumID.isEmpty()) {
        Data1->findFirst(QStringLiteral("ID = ?"), {SavedAlbumID.toLongLong()});
        SavedAlbumID.clear();
    }
    ReportWindowState(this, true);
}

void frmLoans::EndAddLoan() { endEntry(); }
void frmLoans::EndEditLoan() { endEntry(); }
