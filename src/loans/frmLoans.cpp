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

// The album lent, shown; the loan's fields, bound to the loan read with it; the notes.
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
        .inSecondColumn(),
    Row::entry<&frmLoans::txtOutDate>({"Loan Date", 0}, {kValueLeft, 2415}, &Column::Loans::LoanDate,
                                      " Double-Click to display Calendar ")
        .inSecondColumn()
        .ownKeysAndRules()
        .enterOwn(),
    Row::entry<&frmLoans::txtBackDate>({"Expected Back", 0}, {kValueLeft, 2415}, &Column::Loans::ExpectedBack,
                                       " Double-Click to display Calendar ")
        .inSecondColumn()
        .ownKeysAndRules(),
    Row::tabPlace<&frmLoans::lstNotes>({"Notes", 0}).inSecondColumn(),
};

QString today() { return DateText::toShort(DateText::today()); }

} // namespace

frmLoans::frmLoans() : RecordWindow(QString::fromLatin1(kName), {.name = QStringLiteral("Loan Record")})
{
    setCaption(QStringLiteral(" Loan Manager"));
    Data1 = new DataControl(this, QStringLiteral("Data1"));
    buildControls();

    // The record shown is the lent album's row, among the albums on loan, its loan read
    // with it: any album lent or returned elsewhere, or any loan changed, changes the
    // register (read again whole). Its title and the loan's notes are read beside it. A
    // loan has no number of its own: its notes hang on the lent album's ID. While a loan is
    // typed, the album it lends heads it as stored now.
    declareShown({.table = Table::Albums,
                  .data = Data1,
                  .rows = LoanStore::albumsOnLoanSource(),
                  .wholeTable = true,
                  .notes = Shown::Notes{NoteStore::Owner::Loan, lstNotes, cmdNotes, Column::Albums::Title, true}});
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
    if (const QString lacked = LackNote(database(), LoanStore::used()); !lacked.isEmpty()) {
        MsgBox(QStringLiteral("The Loans screen cannot be opened.\n") + lacked, Vb::Exclamation | Vb::OKOnly);
        Unload();
    }
}

void frmLoans::tellUnreadable(const DbError &error) const
{
    // Another program may have taken a field or a table away while the window was open.
    MsgBox(QStringLiteral("The Catalog could not be read:\n") + UnreadableBecause(database(), LoanStore::used(), error),
           Vb::Exclamation | Vb::OKOnly);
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
    return LoanStore(database()).endLoan(asked.album, asked.loan);
}

std::optional<LoanStore::Row> frmLoans::loanShown() const
{
    if (Data1->value(LoanStore::loanRowColumn()).isNull())
        return std::nullopt;
    return LoanStore::Row{Data1->text(Column::Loans::Borrower), Data1->text(Column::Loans::LoanDate),
                          Data1->text(Column::Loans::ExpectedBack)};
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

    Controls::make<&frmLoans::lstNotes>(this, {kValueLeft, 0, 2415, kNotesHeight});
    lstNotes->setToolTip(QStringLiteral(" Notes associated with  Currently Displayed Loan Record "));
    EntryFields::setEntryLook(lstNotes, false);
    lstNotes->setCursor(Qt::ArrowCursor);
}

// ---- browsing ------------------------------------------------------------------------

void frmLoans::stateApplied()
{
    if (isEntering())
        return;
    // A calendar opened during an entry has no check left to skip.
    CalendarOpened = false;
    // No loan shown (none left, or the one shown gone elsewhere): its bound fields show no
    // row; the title, which no field binds, goes with them.
    if (showsNoRecord())
        lblAlbum->clear();
}

Result<RecordRead> frmLoans::readRecord(const QVariant &id)
{
    Result<RecordRead> read = RecordWindow::readRecord(id);
    // What was typed and what was shown stay as they are, as for any record gone: the
    // fields never take the loan's emptied columns (nor Save a date of today's) in its place.
    if (read && isEditing() && read->found == RecordState::Shown
        && read->row.value(LoanStore::loanRowColumn()).isNull())
        return RecordRead{RecordState::Gone, read->id};
    return read;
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
    const Lookup<AlbumStore::Heading> heading = AlbumStore(database()).heading(*album);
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
    const Lookup<AlbumStore::Heading> album = AlbumStore(database()).heading(albumId);
    if (!album || !*album)
        return;
    m_albumToLend = albumId;
    lblID->setText(QString::number(albumId));
    lblMedium->setText((*album)->medium.toString());
    lblAlbum->setText((*album)->title.toString());
}

Result<bool> frmLoans::startEntry(Mode mode)
{
    // The bound fields come up empty for an add, the title with them; the notes list keeps
    // its lines, greyed, while the album is chosen.
    const Result<bool> started = RecordWindow::startEntry(mode);
    if (!started.ok() || !*started)
        return started;
    if (mode == Mode::Adding) {
        lblAlbum->clear();
        m_albumToLend.clear();
    }
    return true;
}

std::optional<LoanStore::Row> frmLoans::editedLoan() const
{
    std::optional<LoanStore::Row> loan = loanShown();
    if (!loan)
        return loan;
    for (const auto &[column, seen] : Data1->changedAsShown())
        if (QString *part = partOf(*loan, column))
            *part = seen.isNull() ? QString() : seen.toString();
    return loan;
}

QVariant frmLoans::loanAlbum() const { return isAdding() ? m_albumToLend : shownId(); }

Result<bool> frmLoans::checkEntry()
{
    if (!settleDates())
        return false;
    if (!loanAlbum().isValid()) {
        // No album was chosen: a loan of nothing is never stored.
        MsgBox(QStringLiteral("Please choose the Album to be loaned before saving this Loan Record."),
               Vb::Information | Vb::OKOnly);
        return false;
    }
    return true;
}

Result<RecordWindow::Stored> frmLoans::store(const ColumnValues &typed)
{
    const qint64 album = loanAlbum().toLongLong();
    // A loan date left blank is today's. It is written into the loan, not into the box: a
    // Save refused leaves the box as the user left it.
    const QString out = txtOutDate->text().trimmed();
    LoanStore::Loan loan{txtBorrower->text().trimmed(), out.isEmpty() ? today() : out, txtBackDate->text().trimmed()};
    const std::optional<LoanStore::Row> edited = isEditing() ? editedLoan() : std::nullopt;
    if (edited) {
        // A borrower stored longer than its box shows only its start: left as shown, the
        // whole name stays, never its start in its place.
        const bool typedOver = std::any_of(typed.begin(), typed.end(),
                                           [](const auto &field) { return field.first == Column::Loans::Borrower; });
        if (!typedOver)
            loan.borrower = edited->borrower;
    }
    const Database &db = database();
    const LoanStore loans(db);
    const Outcome stored = isAdding() ? loans.lend(album, loan) : loans.change(album, edited, loan);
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

// The loan window's date fields (the field table makes them, and takes their typing only
// while a loan is added or edited): the dates go through the date key mask, are completed
// from today when left, and are checked against today and against each other; a
// double-click opens the calendar.

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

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
