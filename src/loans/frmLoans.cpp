#include "frmLoans.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/DateText.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "records/CommandButtons.h"
#include "records/DateCalendar.h"
#include "shell/AppState.h"
#include "shell/OlderLayout.h"
#include "shell/SharedRoutines.h"
#include "stores/AlbumStore.h"
#include "stores/LayoutStore.h"
#include "stores/LoanStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// The window's outer width, which it always keeps; its height follows the fields.
constexpr int kWidth = 6075;
// The notes list stands on the last line of the loan's fields, and the window's foot 195
// under it.
constexpr int kNotesHeight = 840;
constexpr int kFootUnderNotes = 195;
// The captions end here, just before the values they name.
constexpr int kCaptionRight = 1545;
constexpr int kValueLeft = 1725;

using Row = RecordFields::Field<frmLoans>;
using RecordFields::Kind;

// The album's values on lines of their own, the loan's fields below them.
constexpr int kLoanLine = 525;
constexpr RecordFields::Layout kLayout{.column = {750, 450},
                                       .secondColumn = {2025, kLoanLine},
                                       .captionDrop = 60,
                                       .captions = {Controls::CaptionStyle::InColumn, kCaptionRight, 255}};

// The album lent, shown; the loan's fields, bound to the loan of the album shown; the notes.
// Notes takes its Tab place before the fields. The dates' keys and leave rules are the
// window's own (wireFields); Enter in the loan date fills in today.
constexpr Row kFields[] = {
    Row::tabPlace<&frmLoans::cmdNotes>(),
    Row::value<&frmLoans::lblID>({"Reference", 0}, {kValueLeft, 2500}, &Column::Albums::ID, Kind::Number,
                                 " Album ID for Currently Displayed Loan Record "),
    Row::value<&frmLoans::lblMedium>({"Medium", 0}, {kValueLeft, 2500}, &Column::Albums::Medium, Kind::Text,
                                     " Album Medium for Currently Displayed Loan Record "),
    Row::value<&frmLoans::lblAlbum>({"Title", 0}, {kValueLeft, 2500}, nullptr, Kind::Text,
                                    " Album Title for Currently Displayed Loan Record "),
    Row::entry<&frmLoans::txtBorrower>({"Borrower", 0}, {kValueLeft, 2415}, &Column::Loans::Borrower,
                                       " Borrower's Name ")
        .inSecondColumn()
        .boundIn(&frmLoans::Data2),
    Row::entry<&frmLoans::txtOutDate>({"Loan Date", 0}, {kValueLeft, 2415}, &Column::Loans::LoanDate,
                                      " Double-Click to display Calendar ")
        .inSecondColumn()
        .boundIn(&frmLoans::Data2)
        .ownKeysAndRules()
        .enterOwn(),
    Row::entry<&frmLoans::txtBackDate>({"Expected Back", 0}, {kValueLeft, 2415}, &Column::Loans::ExpectedBack,
                                       " Double-Click to display Calendar ")
        .inSecondColumn()
        .boundIn(&frmLoans::Data2)
        .ownKeysAndRules(),
    Row::tabPlace<&frmLoans::lstNotes>({"Notes", 0}).inSecondColumn(),
};

// A field or a table the register uses that the catalogue lacks (another program took it
// away while the window was open) is named, with the way to add it.
QString registerUnreadable(const DbError &error)
{
    return QStringLiteral("The Catalog could not be read:\n")
           + UnreadableBecause(App().CatalogDatabase, LoanStore::used(), error);
}

} // namespace

frmLoans::frmLoans()
    : RecordWindow(QString::fromLatin1(kName),
                   {.name = QStringLiteral("Loan Record"), .unreadable = &registerUnreadable})
{
    setCaption(QStringLiteral(" Loan Manager"));
    Data1 = new DataControl(this, QStringLiteral("Data1"));
    Data2 = new DataControl(this, QStringLiteral("Data2"));
    Data1->setRecordSource(LoanStore::albumsOnLoanSource());
    // The loan shown follows the album: until one is shown there is none.
    Data2->setRecordSource(LoanStore::loanOfAlbumSource(QVariant()));
    buildControls();

    // The record shown is the lent album's row, among the albums on loan: any album lent or
    // returned elsewhere changes the register (read again whole). Its title, its loan and
    // the loan's notes are read beside it. A loan has no number of its own: its notes hang
    // on the lent album's ID. While a loan is typed, the album it lends heads it as stored
    // now.
    declareShown({.table = Table::Albums,
                  .data = Data1,
                  .wholeTable = true,
                  .notes = Shown::Notes{NoteStore::Owner::Loan, lstNotes, cmdNotes, Column::Albums::Title}});
    showBeside([this] { return readLentTitle(); },
               [this](const std::optional<QString> &title) { showLentTitle(title); },
               Showing::Row{Table::Albums, [this] { return lentAlbum(); }});
    refreshBeside([this] { return refreshLoan(); });
    // An entry ends on the album shown when it began; a loan added with none shown is shown.
    declareFields(this, kFields,
                  {.browse = {lstNotes},
                   .record = {cmdNotes},
                   .find = {cmdFind, FindRequest::List::AlbumsOnLoan},
                   .offered = Entry | Edit | Moves,
                   .menuItem = MenuItem::Loans,
                   .entry = {.shownAfter = {.added = Back::BeganOrStored}}},
                  kLayout, Label);
    setFixedClientSizeTwips(kWidth - kBorderWidthTwips, fieldsEnd() - kLoanLine + kNotesHeight + kFootUnderNotes);
    // The loan asked about is the one ended: a register read again while the question is
    // open (the loan ended, or the album lent again, by another program) ends no other.
    declareDelete(this, Deletion<frmLoans, AskedLoan>{.asked = &frmLoans::loanAsked,
                                                      .question = &frmLoans::deleteQuestion,
                                                      .remove = &frmLoans::endLoan});
    wireFields();
}

frmLoans::~frmLoans() = default;

void frmLoans::Form_Load()
{
    // A catalogue that lacks what the register reads and writes is said so before the
    // register opens: it would show nothing, and lend nothing.
    if (const QString lacked = LackNote(App().CatalogDatabase, LoanStore::used()); !lacked.isEmpty()) {
        MsgBox(QStringLiteral("The Loans screen cannot be opened.\n") + lacked, Vb::Exclamation | Vb::OKOnly);
        Unload();
    }
}

std::optional<frmLoans::AskedLoan> frmLoans::loanAsked() const
{
    return AskedLoan{shownId().toLongLong(), loanShown()};
}

QString frmLoans::deleteQuestion(const AskedLoan &asked) const
{
    // The borrower as read, whole: the box holds only the start of a long name.
    return LoanRules::deleteQuestion(lblAlbum->text(), asked.loan ? asked.loan->borrower : txtBorrower->text());
}

RecordWindow::Removed frmLoans::endLoan(const AskedLoan &asked)
{
    return LoanStore(App().CatalogDatabase).endLoan(asked.album, asked.loan);
}

std::optional<LoanStore::Row> frmLoans::loanShown() const
{
    if (!Data2->hasRow())
        return std::nullopt;
    return LoanStore::Row{Data2->text(Column::Loans::Borrower), Data2->text(Column::Loans::LoanDate),
                          Data2->text(Column::Loans::ExpectedBack)};
}

void frmLoans::buildControls()
{
    using B = CommandButtons::Button<frmLoans>;
    static constexpr B kCommands[] = {
        B::of<&frmLoans::cmdAdd>("&Add", " Use to Add a New Loan Record ", 4350, 150),
        B::of<&frmLoans::cmdEdit>("&Edit", " Use to Edit the Currently Displayed Loan Record ", 4350, 675),
        B::of<&frmLoans::cmdDelete>("&Delete", " Use to Delete the Currently Displayed Loan Record ", 4350, 1200),
        B::of<&frmLoans::cmdConfirm>("&Save", " Use to Confirm Current Update ", 4350, 1725),
        B::of<&frmLoans::cmdCancel>("Cance&l", " Use to Cancel Current Update ", 4350, 2250),
        B::of<&frmLoans::cmdFind>("&Find...", " Use to Find a particular Loan Record ", 4350, 2925),
        B::of<&frmLoans::cmdNotes>("&Notes...", " Use for Loan Notes Data Entry and Viewing ", 4350, 3450),
        B::of<&frmLoans::cmdClose>("&Close", " Use to Close this Screen ", 4350, 4125),
    };
    CommandButtons::make(this, kCommands, {2175, 150, 375});
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);

    lstNotes = new ListBox(this);
    lstNotes->setObjectName(QStringLiteral("lstNotes"));
    lstNotes->setToolTip(QStringLiteral(" Notes associated with  Currently Displayed Loan Record "));
    place(lstNotes, kValueLeft, 0, 2415, kNotesHeight); // on its line, which the field table gives it
    EntryFields::setEntryLook(lstNotes, false);
    lstNotes->setCursor(Qt::ArrowCursor);
}

// ---- browsing ------------------------------------------------------------------------

Outcome frmLoans::refreshLoan()
{
    // During an entry the loan's fields are read with the record, what was typed kept.
    if (isEntering())
        return {};
    Data2->setDatabaseName(Data1->databaseName());
    Data2->setRecordSource(LoanStore::loanOfAlbumSource(shownId()));
    if (const Result<DataControl::Found> read = Data2->rereadAt(Column::Loans::Album, QVariant()); !read)
        return read.error();
    return {};
}

void frmLoans::stateApplied()
{
    if (isEntering())
        return;
    // A calendar opened during an entry has no check left to skip.
    CalendarOpened = false;
    if (showsNoRecord())
        ShowNoLoan();
}

void frmLoans::ShowNoLoan()
{
    Data2->setDatabaseName(Data1->databaseName());
    Data2->setRecordSource(LoanStore::loanOfAlbumSource(QVariant()));
    // No loan is what is shown: one that cannot be opened shows none all the same.
    (void)Data2->rereadAt(Column::Loans::Album, QVariant());
    Data2->clearControls();
    for (QLabel *l : {lblID, lblMedium, lblAlbum})
        l->clear();
}

std::optional<qint64> frmLoans::lentAlbum() const
{
    const QVariant album = loanAlbum();
    return album.isValid() ? std::optional<qint64>(album.toLongLong()) : std::nullopt;
}

Lookup<QString> frmLoans::readLentTitle() const
{
    const std::optional<qint64> album = lentAlbum();
    if (!album)
        return std::optional<QString>();
    const Lookup<AlbumStore::Heading> heading = AlbumStore(App().CatalogDatabase).heading(*album);
    if (!heading)
        return heading.error();
    return *heading ? std::optional((*heading)->title.toString()) : std::optional<QString>();
}

void frmLoans::showLentTitle(const std::optional<QString> &title)
{
    // What is typed stays; the album's title is the one stored now. The save itself finds
    // out whether the album is still there to lend or its loan to change. Nothing of an
    // album gone stays on show. A plain label shows an ampersand as it is: the title is
    // only trimmed, not doubled.
    if (title)
        lblAlbum->setText(TrimBlanks(*title));
    else if (lentAlbum())
        for (QLabel *l : {lblID, lblMedium, lblAlbum})
            l->clear();
}

// Changing loans: lending an album, changing a loan, saving either, ending a loan, and
// finding one.

namespace {

// The part of a loan's row that the column holds; none for another column.
QString *partOf(LoanStore::Row &row, const QString &column)
{
    if (column == Column::Loans::Borrower)
        return &row.borrower;
    if (column == Column::Loans::LoanDate)
        return &row.loanDate;
    if (column == Column::Loans::ExpectedBack)
        return &row.expectedBack;
    return nullptr;
}

} // namespace

bool frmLoans::chooseAlbumToLend()
{
    bool cancelled = false;
    const auto found = Ask(FindRequest{FindRequest::List::AlbumsToLend}, &cancelled);
    if (found && found->record)
        showAlbumToLend(*found->record);
    return !cancelled;
}

void frmLoans::showAlbumToLend(qint64 albumId)
{
    // An album gone meanwhile, or one that cannot be read now, is not taken.
    const Lookup<AlbumStore::Heading> album = AlbumStore(App().CatalogDatabase).heading(albumId);
    if (!album || !*album)
        return;
    m_albumToLend = albumId;
    lblID->setText(QString::number(albumId));
    lblMedium->setText((*album)->medium.toString());
    lblAlbum->setText((*album)->title.toString());
}

Result<bool> frmLoans::startEntry(Mode mode)
{
    if (mode == Mode::Adding) {
        // The fields come up empty; the notes list keeps its lines, greyed, while the
        // album is chosen.
        for (QLabel *l : {lblID, lblMedium, lblAlbum})
            l->clear();
        m_albumToLend.clear();
        Data2->clearControls();
    }
    // A change names the loan as it was read as the edit began.
    m_editedLoan = mode == Mode::Editing ? loanShown() : std::nullopt;
    return true;
}

QVariant frmLoans::loanAlbum() const { return isAdding() ? m_albumToLend : shownId(); }

Result<bool> frmLoans::checkEntry()
{
    if (!settleDates())
        return false;
    if (Mandatory::isBlank(txtOutDate))
        txtOutDate->setText(DateText::toShort(DateText::today()));
    if (!loanAlbum().isValid()) {
        // No album was chosen: a loan of nothing is never stored.
        MsgBox(QStringLiteral("Please choose the Album to be loaned before saving this Loan Record."),
               Vb::Information | Vb::OKOnly);
        return false;
    }
    return true;
}

Result<RecordWindow::Stored> frmLoans::store(const ColumnValues &)
{
    const qint64 album = loanAlbum().toLongLong();
    LoanStore::Loan loan{txtBorrower->text().trimmed(), txtOutDate->text().trimmed(), txtBackDate->text().trimmed()};
    if (isEditing() && m_editedLoan) {
        // A borrower stored longer than its box shows only its start: left as shown, the
        // whole name stays, never its start in its place.
        const Result<ColumnValues> typed = Data2->collect();
        if (!typed)
            return typed.error();
        const bool typedOver = std::any_of(typed->begin(), typed->end(),
                                           [](const auto &field) { return field.first == Column::Loans::Borrower; });
        if (!typedOver)
            loan.borrower = m_editedLoan->borrower;
    }
    Database &db = App().CatalogDatabase;
    const LoanStore loans(db);
    const Outcome stored = isAdding() ? loans.lend(album, loan) : loans.change(album, m_editedLoan, loan);
    if (stored)
        return Stored{album};
    // The album to lend deleted meanwhile, or the loan being changed ended, is said
    // plainly; a catalogue that cannot be read now is no such thing.
    const Result<bool> held = isAdding() ? AlbumStore(db).isStored(album) : loans.hasLoan(album);
    if (held.ok() && !*held) {
        if (isAdding())
            return ownerGone(QStringLiteral("Album"));
        return DbError::make(DbError::RecordDeleted);
    }
    return stored.error();
}

Result<QList<FieldClash>> frmLoans::showStoredInEntry(StoredNow why)
{
    const Result<QList<FieldClash>> alsoChanged = RecordWindow::showStoredInEntry(why);
    if (!alsoChanged || !isEditing())
        return alsoChanged;
    // Save writes over the loan as the window shows it now: each part left as shown as
    // stored now, which the user has seen; one typed over only while it holds what it
    // showed before the typing, until a refusal has shown it as stored now.
    std::optional<LoanStore::Row> before = std::exchange(m_editedLoan, loanShown());
    if (why == StoredNow::Refused || !before || !m_editedLoan)
        return alsoChanged;
    const Result<ColumnValues> typed = Data2->collect();
    if (!typed) {
        m_editedLoan = before; // a date half typed: every part is written as it was read
        return alsoChanged;
    }
    for (const auto &field : *typed)
        if (QString *part = partOf(*m_editedLoan, field.first))
            *part = *partOf(*before, field.first);
    return alsoChanged;
}

// The loan window's date fields (the field table makes them, and takes their typing only
// while a loan is added or edited): the dates go through the date key mask, are completed
// from today when left, and are checked against today and against each other; a
// double-click opens the calendar.

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QString today() { return DateText::toShort(DateText::today()); }

} // namespace

void frmLoans::wireFields()
{
    ControlEvents::of(txtOutDate)->KeyDown += [this](int key, Qt::KeyboardModifiers) {
        if (!isEnter(key))
            return false;
        if (Mandatory::isBlank(txtOutDate))
            txtOutDate->setText(today());
        txtBackDate->setFocus(Qt::TabFocusReason);
        return true;
    };
    // The borrower named, the loan date is today unless typed: once the field's own guard
    // has let the focus in.
    ControlEvents::of(txtBackDate)->GotFocus += [this] {
        if (isEntering() && !Mandatory::isBlank(txtBorrower) && Mandatory::isBlank(txtOutDate))
            txtOutDate->setText(today());
    };

    // The date key mask of every date field; the loan dates have leave rules of their own.
    dates().opensCalendar = [this](QLineEdit *field, QWidget *next) { openLoanCalendar(field, next); };
    dates().clickedWhileBrowsing = [](QLineEdit *) {};
    new EntryFields::DateField(txtOutDate, dates(), {QStringLiteral("Loan Date"), txtBackDate, true});
    new EntryFields::DateField(txtBackDate, dates(), {QStringLiteral("Expected Back Date"), cmdConfirm, true});
    ControlEvents::of(txtOutDate)->LostFocus += [this] { txtOutDate_LostFocus(); };
    ControlEvents::of(txtBackDate)->LostFocus += [this] { txtBackDate_LostFocus(); };
}

bool frmLoans::applyLeave(QLineEdit *field, const LoanRules::DateLeave &leave)
{
    switch (leave.kind) {
    case LoanRules::DateLeave::Keep: return true;
    case LoanRules::DateLeave::Write: field->setText(leave.text); return true;
    case LoanRules::DateLeave::Refuse: break;
    }
    MsgBox(leave.message, Vb::Information | Vb::OKOnly);
    field->clear();
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmLoans::txtOutDate_LostFocus()
{
    if (!isEntering() || Mandatory::isBlank(txtBorrower))
        return;
    const QString s = txtOutDate->text().trimmed();
    if (s.isEmpty()) {
        txtOutDate->setText(today());
        return;
    }
    if (CalendarOpened) {
        // The calendar checked the date it wrote.
        CalendarOpened = false;
        return;
    }
    applyLeave(txtOutDate, LoanRules::leaveLoanDate(s, DateText::today()));
}

void frmLoans::txtBackDate_LostFocus()
{
    if (!isEntering() || Mandatory::isBlank(txtBorrower) || Mandatory::isBlank(txtOutDate))
        return;
    const QString s = txtBackDate->text().trimmed();
    if (s.isEmpty())
        return;
    if (CalendarOpened) {
        CalendarOpened = false;
        return;
    }
    applyLeave(txtBackDate, LoanRules::leaveBackDate(s, txtOutDate->text().trimmed(), DateText::today()));
}

bool frmLoans::settleDates()
{
    // Save may come from the menu or the toolbar while a date field still holds what was
    // typed, or after the calendar made a field skip its check: both dates are checked
    // now, so that a partial date, a date after today or a return before the loan is
    // never stored.
    const QString out = txtOutDate->text().trimmed();
    if (!out.isEmpty() && !applyLeave(txtOutDate, LoanRules::leaveLoanDate(out, DateText::today())))
        return false;
    const QString back = txtBackDate->text().trimmed();
    return back.isEmpty()
           || applyLeave(txtBackDate, LoanRules::leaveBackDate(back, txtOutDate->text().trimmed(), DateText::today()));
}

void frmLoans::openLoanCalendar(QLineEdit *field, QWidget *next)
{
    std::function<QString(const QDate &)> refusal = CalendarRequest::laterThanToday;
    if (field == txtBackDate)
        refusal = [this](const QDate &picked) {
            return LoanRules::calendarBackDateRefusal(picked, txtOutDate->text());
        };
    // The flag stays set only when the calendar comes.
    CalendarOpened = true;
    if (!openCalendarOn(this, field, next, dates().thisEntry(), std::move(refusal)))
        CalendarOpened = false;
}
