#include "frmQuizMaker.h"

#include "QuizFiles.h"
#include "QuizPictures.h"
#include "QuizRules.h"
#include "catalog/CatalogRequests.h"
#include "frmNewQuiz.h"
#include "platform/fields/EntryFields.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "records/CommandButtons.h"
#include "shell/AppState.h"
#include "shell/FileKinds.h"
#include "shell/SharedRoutines.h"
#include "stores/QuizStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace {

constexpr int kWidthTwips = 6315;
// The total, Destroy and Close stand 60 under the end of the answers' lines (the top of the
// line after the last), and the window's outer foot 900 under it.
constexpr int kUnderAnswers = 60;
constexpr int kFootUnderAnswers = 900;

const QColor kWinnerColour(0, 0, 128); // &H800000
const QColor kOtherColour(255, 0, 0);  // &HFF

using Row = RecordFields::Field<frmQuizMaker>;
using W = frmQuizMaker;

// The answers, one to a line.
constexpr RecordFields::Layout kLayout{.column = {3465, 450}};

// The moves, the question and its four answers, then the other commands, in the order Tab
// takes them after Add. The question and the answers are stored as typed, not trimmed.
constexpr Row kFields[] = {
    Row::tabPlace<&frmQuizMaker::cmdFirst>(),
    Row::tabPlace<&frmQuizMaker::cmdPrevious>(),
    Row::tabPlace<&frmQuizMaker::cmdNext>(),
    Row::tabPlace<&frmQuizMaker::cmdLast>(),
    Row::made<&frmQuizMaker::txtQuestion>(&QuizCol::Question).named("Question"),
    Row::entry<&W::txtAns1>({}, {150, 4290}, &QuizCol::Answer1, " One of Four Answers ")
        .named("Answer 1")
        .keepsBlanks(),
    Row::entry<&W::txtAns2>({}, {150, 4290}, &QuizCol::Answer2, " One of Four Answers ")
        .named("Answer 2")
        .keepsBlanks(),
    Row::entry<&W::txtAns3>({}, {150, 4290}, &QuizCol::Answer3, " One of Four Answers ")
        .named("Answer 3")
        .keepsBlanks(),
    Row::entry<&W::txtAns4>({}, {150, 4290}, &QuizCol::Answer4, " One of Four Answers ")
        .named("Answer 4")
        .keepsBlanks(),
    Row::tabPlace<&frmQuizMaker::cmdDelete>(),
    Row::tabPlace<&frmQuizMaker::cmdConfirm>(),
    Row::tabPlace<&frmQuizMaker::cmdCancel>(),
    Row::tabPlace<&frmQuizMaker::cmdOpen>(),
    Row::tabPlace<&frmQuizMaker::cmdNew>(),
    Row::tabPlace<&frmQuizMaker::cmdDestroy>(),
    Row::tabPlace<&frmQuizMaker::cmdClose>(),
};

} // namespace

frmQuizMaker::frmQuizMaker()
    : RecordWindow(QString::fromLatin1(kName),
                   {.name = QStringLiteral("Question"),
                    .notStoredIcon = Vb::Exclamation,
                    .saysDroppedOnClose = false,
                    // The file is the quiz, not the catalogue.
                    .file = FileKinds::noun(Schema::File::Quiz),
                    .unreadable = [](const DbError &error) { return QuizFiles::unreadableText(error); }})
{
    setCaption(QStringLiteral(" QuizMaker"));
    Data1 = new DataControl(this);
    buildControls();
    connect(Data1, &DataControl::Reposition, this, &frmQuizMaker::Data1_Reposition);
    // The question shown is a row of the quiz file's questions. One another program deletes
    // while it is shown is gone, as every record window's is: Delete then has nothing to act
    // on, never the first question put in its place.
    declareShown({.table = QuizTable::Quiz, .data = Data1, .rows = QuizStore::questionsSource(), .file = File::Quiz});
    // A stored question cannot be typed into: the focus moves on at once, to Add or, when
    // that is off, to Close. A cancelled question leaves the first of the quiz on show.
    declareFields(this, kFields,
                  {.browse = {cmdOpen, cmdNew, cmdDestroy},
                   .offered = Entry | Moves,
                   .browseFocus = {cmdAdd, cmdClose},
                   .entry = {.shownAfter = {.addDropped = Back::First}}},
                  kLayout);
    // Each answer's star beside it; what stands under the answers follows the last.
    for (int i = 0; i < imgStar.size(); ++i)
        RecordFields::standAt(imgStar[i], Twips::fromPx(answerBoxes().at(i)->y()) - 15);
    for (QWidget *under :
         {static_cast<QWidget *>(lblTotal), static_cast<QWidget *>(cmdDestroy), static_cast<QWidget *>(cmdClose)})
        RecordFields::standAt(under, fieldsEnd() + kUnderAnswers);
    // The question asked about is the one deleted, as it was shown: another in its place, or
    // the question rewritten, by another program while the question is open, stays.
    declareDelete(this, Deletion<frmQuizMaker>{.asked = &frmQuizMaker::questionAsked,
                                               .question = &frmQuizMaker::deleteQuestion,
                                               .remove = &frmQuizMaker::removeQuestion,
                                               .answered = &frmQuizMaker::deleteAnswered,
                                               .yesByDefault = true,
                                               .removesShown = false});
}

frmQuizMaker::~frmQuizMaker() = default;

std::optional<RecordWindow::AskedRecord> frmQuizMaker::questionAsked() const
{
    return AskedRecord{shownId().toLongLong(), {{QuizCol::Question, Data1->value(QuizCol::Question)}}};
}

QString frmQuizMaker::deleteQuestion(const AskedRecord &) const
{
    return QStringLiteral("Do you wish to delete this question?");
}

void frmQuizMaker::deleteAnswered(Answer answer)
{
    if (answer == Answer::Deleted)
        showLastLeft();
}

void frmQuizMaker::buildButtons()
{
    using B = CommandButtons::Button<frmQuizMaker>;
    // Add, then the moves, then the rest: the order they were made in is their tab order.
    static constexpr B kAdd[] = {B::of<&frmQuizMaker::cmdAdd>("&Add", " Use to Add a New Question  ", 4650, 150)};
    static constexpr B kCommands[] = {
        B::of<&frmQuizMaker::cmdDelete>("&Delete", " Use to Delete Currently Displayed Question ", 4650, 600),
        B::of<&frmQuizMaker::cmdConfirm>("&Confirm", " Use to Confirm Current Update ", 4650, 1050),
        B::of<&frmQuizMaker::cmdCancel>("Cance&l", " Use to Cancel Current Update ", 4650, 1500),
        B::of<&frmQuizMaker::cmdOpen>("&Open Quiz...", " Use to Open an Existing Quiz ", 4650, 2400),
        B::of<&frmQuizMaker::cmdNew>("&New Quiz...", " Use to Create a New Quiz ", 4650, 2850),
        // Under the answers, once they are laid out.
        B::of<&frmQuizMaker::cmdDestroy>("Destroy &Quiz...", "", 3000, 0),
        B::of<&frmQuizMaker::cmdClose>("&Close", " Use to Close this Screen ", 4650, 0),
    };
    CommandButtons::make(this, kAdd, {2475, 150, 360});
    CommandButtons::make(this, kCommands);

    connect(cmdOpen, &QPushButton::clicked, this, &frmQuizMaker::cmdOpen_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmQuizMaker::cmdNew_Click);
    connect(cmdDestroy, &QPushButton::clicked, this, &frmQuizMaker::cmdDestroy_Click);
}

void frmQuizMaker::buildControls()
{
    buildButtons();

    // The question, a text of several lines, is the window's own box among the fields. A
    // stored one takes no keys and no pasted text while browsing.
    Controls::make<&frmQuizMaker::txtQuestion>(this, {150, 675, 4290, 2565});
    txtQuestion->setToolTip(QStringLiteral(" Currently Displayed Question "));
    txtQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EntryFields::viewOnlyWhileBrowsing(
        txtQuestion, [this] { return isAdding(); }, [this] { return browseFocus(); });

    Controls::make<&frmQuizMaker::lblTotal>(this, {225, 0, 2700, 195});
    lblTotal->setToolTip(QStringLiteral(" Total Number of Questions for this Quiz "));

    const QPixmap star = QuizPictures::star();
    for (int i = 0; i < 4; ++i) {
        QLabel *img = Controls::make<&frmQuizMaker::imgStar>(this, i, {4650, 0, 360, 360}); // beside its answer
        img->setPixmap(star);
        img->setAlignment(Qt::AlignCenter);
        img->setToolTip(QStringLiteral(" Correct Answer appears to Left "));
        img->hide();
    }
}

QList<QLineEdit *> frmQuizMaker::answerBoxes() const { return {txtAns1, txtAns2, txtAns3, txtAns4}; }

void frmQuizMaker::Form_Load()
{
    WinnerSlot = 0;
    resizeTwips(kWidthTwips, fieldsEnd() + kFootUnderAnswers);
}

void frmQuizMaker::afterLoad()
{
    RecordWindow::afterLoad();
    const Qt::WindowFlags frameFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                       | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(host()); frame && frame->windowFlags() != frameFlags) {
        frame->setWindowFlags(frameFlags);
        Show();
    }
    showQuizContent();
}

void frmQuizMaker::Form_Resize()
{
    if (!isMinimized())
        resizeTwips(kWidthTwips, fieldsEnd() + kFootUnderAnswers);
}

Result<int> frmQuizMaker::questionCount() const
{
    const Result<QuizStore::QuestionSpan> span = QuizStore(database()).questionSpan();
    if (!span)
        return span.error();
    return span->count;
}

bool frmQuizMaker::isEmpty() const
{
    const Result<int> count = questionCount();
    return count && *count == 0;
}

void frmQuizMaker::showReadState(bool readable)
{
    // Nothing of a quiz that cannot be read stays on show, until it is read again.
    if (!readable)
        showNothing();
    RecordWindow::showReadState(readable);
}

void frmQuizMaker::showNothing()
{
    Data1->clearControls();
    lblTotal->clear();
    clearWinnerMarking();
}

Result<RecordRead> frmQuizMaker::readRecord(const QVariant &id)
{
    // The questions read again, on the quiz now current when another file took the place
    // of the one read before, and on the question shown.
    const QString quiz = database().path();
    const bool anotherQuiz = std::exchange(m_quizRead, quiz) != quiz;
    const Result<RecordRows::Found> found = rows().rereadAt(database(), QuizCol::ID, anotherQuiz ? QVariant() : id);
    if (!found)
        return found.error();
    // The quiz is read through first: its total may come from its index alone, beside
    // questions that cannot be read. Nothing of one that cannot be read is shown.
    const Outcome checked = QuizStore(database()).check();
    const Result<int> count = checked ? questionCount() : Result<int>(checked.error());
    if (!count)
        return count.error();
    if (*found == RecordRows::Found::Gone && *count > 0)
        return RecordRead{RecordState::Gone, id};
    const RowRead row = rows().current();
    if (*found == RecordRows::Found::NoRows || *count == 0 || !row.isRow())
        return RecordRead{RecordState::Empty};
    m_readAgain = true;
    return RecordRead{RecordState::Shown, row.value(QuizCol::ID).toLongLong(), row};
}

void frmQuizMaker::showQuizContent()
{
    // Everything shown comes from the quiz just bound, never from the one before it: an
    // empty one has no star and a total of 0; one that cannot be read shows nothing, as
    // its reading showed.
    const Result<int> count = questionCount();
    if (!count.ok() || *count > 0)
        return;
    lblTotal->setText(QuizRules::totalText(0));
    clearWinnerMarking();
}

void frmQuizMaker::stateApplied()
{
    // The question is typed into its viewport, which the entry look leaves alone.
    txtQuestion->viewport()->setCursor(isEntering() ? Qt::IBeamCursor : Qt::ArrowCursor);
    lblTotal->setHidden(isEntering());
    // Another quiz read shows its own content, never the one's before it.
    if (shownState() != RecordState::Unreadable && !isEntering() && m_quizShown != m_quizRead) {
        m_quizShown = m_quizRead;
        showQuizContent();
    }
    // A question gone has no right answer to mark; the quiz it was in still has a total.
    const bool gone = !isEntering() && shownState() == RecordState::Gone;
    if (gone)
        clearWinnerMarking();
    if (showsRecord() || gone) {
        const Result<int> count = questionCount();
        lblTotal->setText(count ? QuizRules::totalText(*count) : QString());
    }
}

// ---- the question shown ------------------------------------------------------------------

void frmQuizMaker::Data1_Reposition()
{
    // The stars and the colours follow the right answer of the question shown.
    const bool readAgain = std::exchange(m_readAgain, false);
    if (!Data1->hasRow())
        return; // no row: stars and colours stay
    const QVariant winner = Data1->value(QuizCol::Winner);
    bool ok = false;
    const int k = winner.isNull() ? 0 : winner.toInt(&ok);
    if (!readAgain && !isAdding())
        m_starOnMove = false;
    if (ok && k >= 1 && k <= 4) {
        markWinner(k, !isAdding() && !m_starOnMove);
    } else if (!isAdding()) {
        // A winner this editor did not write names no answer box: none is marked, rather
        // than the one of the question shown before.
        clearWinnerMarking();
    }
}

void frmQuizMaker::markWinner(int k, bool stars)
{
    if (k < 1 || k > 4)
        return;
    const QList<QLineEdit *> answers = answerBoxes();
    for (int i = 0; i < 4; ++i) {
        if (stars)
            imgStar[i]->setVisible(i == k - 1);
        QPalette p = answers[i]->palette();
        p.setColor(QPalette::Text, i == k - 1 ? kWinnerColour : kOtherColour);
        answers[i]->setPalette(p);
    }
}

void frmQuizMaker::clearWinnerMarking()
{
    for (QLabel *star : std::as_const(imgStar))
        star->hide();
    for (QLineEdit *answer : answerBoxes()) {
        QPalette p = answer->palette();
        p.setColor(QPalette::Text, palette().color(QPalette::Text));
        answer->setPalette(p);
    }
}

int frmQuizMaker::shownStar() const
{
    for (int i = 0; i < imgStar.size(); ++i)
        if (!imgStar[i]->isHidden())
            return i;
    return -1;
}

// The quiz editor's questions as they are added and deleted, and its quiz-file buttons.

// ---- a new question ------------------------------------------------------------------------

Result<bool> frmQuizMaker::startEntry(Mode mode)
{
    // A stored question is never changed: there is no edit, whoever asks for one.
    if (mode != Mode::Adding)
        return false;
    const Result<int> count = questionCount();
    if (!count) {
        showNothing();
        return count.error();
    }
    if (*count == 0) {
        WinnerSlot = 1;
    } else {
        // The table's own order: the last row is the question added last.
        if (const Outcome last = rows().last(); !last)
            return last.error();
        WinnerSlot = QuizRules::nextWinnerSlot(rows().current().value(QuizCol::Winner));
    }
    const Result<bool> started = RecordWindow::startEntry(mode);
    if (!started.ok() || !*started)
        return started;
    markWinner(WinnerSlot, true);
    return true;
}

Result<RecordWindow::Stored> frmQuizMaker::store(const ColumnValues &typed)
{
    // The question and the answers as typed, every one of them filled; the right answer is
    // the one in the starred box, and a new question has not been asked yet.
    const auto typedIn = [&typed](const QString &column) {
        for (const auto &[field, value] : typed)
            if (field == column)
                return value.toString();
        return QString();
    };
    const QStringList answers{typedIn(QuizCol::Answer1), typedIn(QuizCol::Answer2), typedIn(QuizCol::Answer3),
                              typedIn(QuizCol::Answer4)};
    // The questions are read again as the notice of the add comes, the new one among them
    // to be shown (a quiz that cannot be read now is said so as the window shows it).
    return storedAs(QuizStore(database()).addQuestion({typedIn(QuizCol::Question), answers, WinnerSlot}));
}

void frmQuizMaker::dropEntry()
{
    for (QLabel *star : std::as_const(imgStar))
        star->hide();
    m_starOnMove = true;
    // Read again as the entry ends, the questions leave the new one out and show the first.
    // A quiz that cannot be read is said so as the window shows what is stored then.
    RecordWindow::dropEntry();
}

// ---- deleting ------------------------------------------------------------------------------

RecordWindow::Removed frmQuizMaker::removeQuestion(const AskedRecord &asked)
{
    // A question another program deleted meanwhile is gone as asked.
    const Outcome deleted = QuizStore(database()).deleteQuestion(asked.id, asked.shown.value(0).second);
    if (deleted || deleted.error().number == DbError::RecordDeleted)
        return Deleted::Deleted;
    // Changed meanwhile: the question shows as stored now (one that cannot be read is said
    // so as the window reads it).
    if (deleted.error().number == DbError::RecordChanged)
        reread(asked.id);
    return deleted;
}

void frmQuizMaker::showLastLeft()
{
    // The last question is shown, not a neighbour of the one deleted; the last one gone
    // empties the total and keeps the deleted question's marking. A quiz that cannot be
    // read is said so as the window shows what is stored after the delete.
    const Result<QuizStore::QuestionSpan> span = QuizStore(database()).questionSpan();
    if (span && span->count == 0)
        lblTotal->clear();
    reread(span && span->count > 0 ? QVariant(span->lastId) : QVariant());
}

// ---- quiz files ----------------------------------------------------------------------------

void frmQuizMaker::cmdOpen_Click()
{
    // The editor follows the switch, as every quiz window does.
    if (const std::optional<QString> path = PickFile(Pickers::QuizMaker))
        (void)QuizFiles::switchQuiz(*path);
}

void frmQuizMaker::cmdNew_Click()
{
    if (Form *dialog = LoadFor(NewQuizRequest{}))
        dialog->ShowModal();
}

void frmQuizMaker::cmdDestroy_Click()
{
    // The destroy dialog is the catalogue's window, asked for the quiz files: loading starts
    // its lists in the program's folder.
    if (Form *destroy = LoadFor(DestroyRequest{DestroyRequest::Files::Quizzes}))
        destroy->ShowModal();
}
