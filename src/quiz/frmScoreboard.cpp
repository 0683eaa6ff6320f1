#include "frmScoreboard.h"

#include "QuizFiles.h"
#include "QuizPictures.h"
#include "QuizRules.h"
#include "platform/db/DateText.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ElidedLabel.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"
#include "shell/AppState.h"
#include "stores/LayoutStore.h"
#include "stores/QuizStore.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPlaces = 10;

QLabel *styled(QLabel *l, double points, bool bold)
{
    QFont f = l->font();
    if (points > 0)
        f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QLabel *textLabel(QWidget *parent, const QString &text, double points, bool bold)
{
    return styled(new QLabel(text, parent), points, bold);
}

// An award as the board shows it: "none" as a dash.
QString shownAward(const QString &award) { return award == QLatin1String("none") ? QStringLiteral("      -") : award; }

} // namespace

frmScoreboard::frmScoreboard() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" Quiz Championship Scoreboard"));
    setFixedClientSizeTwips(8430, 5730);
    buildControls();
}

void frmScoreboard::addRow(int index, int top, int height, double points, int scoreLeft, int correctLeft, int awardLeft)
{
    // A name as long as a player typed it is cut at its end with "…", so that its start,
    // the part a reader knows it by, stays in view in whichever direction it reads.
    auto look = [&](QLabel *l, Qt::Alignment align) {
        styled(l, points, false);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255)); // &H00FF0000
        l->setPalette(p);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
    };
    look(Controls::make<&frmScoreboard::lblName, ElidedLabel>(this, index, {840, top, 3150, height}), Qt::AlignLeft);
    look(Controls::make<&frmScoreboard::lblScore>(this, index, {scoreLeft, top, 600, height}), Qt::AlignRight);
    look(Controls::make<&frmScoreboard::lblCorrect>(this, index, {correctLeft, top, 300, height}), Qt::AlignRight);
    // The numbers end where their places end; with a wide system font the highest score
    // and count a game can give would not fit, so those places grow to the left. The score
    // keeps a figure's width clear of the count beside it, as the date does on its right,
    // so that the columns read apart.
    auto fitLeftwards = [](QLabel *l, const char *widest, int right) {
        l->setText(QString::fromLatin1(widest));
        const int need = l->sizeHint().width();
        l->clear();
        const QRect r = l->geometry();
        l->setGeometry(QRect(QPoint(qMin(r.left(), right - need + 1), r.top()), QPoint(right, r.bottom())));
    };
    QLabel *count = lblCorrect.last();
    fitLeftwards(count, "20", count->geometry().right());
    const int gap = count->fontMetrics().horizontalAdvance(u'0');
    fitLeftwards(lblScore.last(), "20000", qMin(lblScore.last()->geometry().right(), count->x() - 1 - gap));
    look(Controls::make<&frmScoreboard::lblDate>(this, index, {5760, top, 1400, height}), Qt::AlignLeft);
    QLabel *date = lblDate.last();
    date->setIndent(qMax(6, count->geometry().right() + 1 + gap - date->x()));
    // Wide enough for any date the board shows in its font.
    for (const char *month : {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}) {
        date->setText(QStringLiteral("28 %1 88").arg(QLatin1String(month)));
        date->resize(qMax(date->width(), date->sizeHint().width()), date->height());
    }
    date->clear();
    look(Controls::make<&frmScoreboard::lblAward>(this, index, {awardLeft, top, 800, height}), Qt::AlignLeft);
    // Wide enough for every award a game gives, in the board's font, out to the board's
    // edge; where that is not room enough, it grows to the left.
    QLabel *award = lblAward.last();
    int need = award->width();
    for (int correct = 0; correct <= QuizRules::kOfficialQuestions; ++correct) {
        award->setText(shownAward(QuizRules::awardFor(correct)));
        need = qMax(need, award->sizeHint().width());
    }
    award->clear();
    const int right = qMin(award->x() + need - 1, width() - 2);
    award->setGeometry(
        QRect(QPoint(qMin(award->x(), right - need + 1), award->y()), QPoint(right, award->geometry().bottom())));
}

void frmScoreboard::buildControls()
{
    QLabel *title = textLabel(this, QStringLiteral("All-Time Top 10"), 24, true);
    title->move(Twips::toPx(360), Twips::toPx(240));
    title->adjustSize();
    const struct
    {
        const char *text;
        int left, top;
    } headings[] = {{"Score", 4080, 960}, {"Correct", 5040, 960}, {"Date", 5880, 960}, {"Awarded", 7440, 240}};
    for (const auto &h : headings) {
        QLabel *l = textLabel(this, QString::fromLatin1(h.text), 0, false);
        l->move(Twips::toPx(h.left), Twips::toPx(h.top));
        l->adjustSize();
    }
    styled(Controls::make<&frmScoreboard::imgMedal>(this, {7440, 600, 720, 960}), 0, false)
        ->setAlignment(Qt::AlignCenter);

    for (int k = 0; k < kPlaces; ++k) {
        const bool leader = k == 0;
        const int top = leader ? 1200 : 1800 + 360 * (k - 1);
        QLabel *number = textLabel(this, QString::number(k + 1), leader ? 13.5 : 12, true);
        const int numberLeft = k == 9 ? 465 : (k == 4 || k == 8) ? 600 : 615;
        number->move(Twips::toPx(numberLeft), Twips::toPx(top));
        number->adjustSize();
        if (leader)
            addRow(k, top, 360, 13.5, 4740, 5415, 2160);
        else
            addRow(k, top, 300, 12, 4785, 5490, 7320);
        // The places end in a column a blank before the names; a wide font moves them left.
        const int end = lblName.last()->x() - 1 - number->fontMetrics().horizontalAdvance(u' ');
        if (number->geometry().right() > end)
            number->move(end + 1 - number->width(), number->y());
    }
    // The leader's award shows only as the medal picture.
    place(lblAward[0], 2160, 5160, 800, 300);
    lblAward[0]->hide();

    for (int i = 0; i < 9; ++i) {
        const int y = i == 0 ? 1680 : 2120 + 360 * (i - 1);
        Controls::make<&frmScoreboard::Line>(this, i, {600, y, 8040 - 600, 15})->setFrameShape(QFrame::HLine);
    }

    Controls::make<&frmScoreboard::cmdOpen>(this, {5175, 5280, 1455, 360}, QStringLiteral("&Open Quiz..."))
        ->setToolTip(" Use to Open an Existing Quiz ");
    Controls::make<&frmScoreboard::cmdClose>(this, {6885, 5280, 1455, 360}, QStringLiteral("&Close"))
        ->setToolTip(" Use to Close this Screen ");
    setCancelButton(cmdClose);
    connect(cmdOpen, &QPushButton::clicked, this, &frmScoreboard::cmdOpen_Click);
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
}

void frmScoreboard::Form_Load()
{
    m_quiz = m_served.value_or(App().QuizDatabase);
    FillScoreboard();
}

void frmScoreboard::serve(const ScoreboardRequest &request)
{
    m_served = request.quiz;
    if (isLoaded())
        showBoardOf(m_served.value_or(App().QuizDatabase));
}

void frmScoreboard::showBoardOf(const Database &quiz)
{
    m_quiz = quiz;
    FillScoreboard();
}

void frmScoreboard::ClearScoreboard()
{
    imgMedal->clear();
    for (QList<QLabel *> *array : {&lblName, &lblScore, &lblCorrect, &lblDate, &lblAward})
        for (QLabel *l : std::as_const(*array))
            l->clear();
}

void frmScoreboard::FillScoreboard()
{
    ClearScoreboard();
    m_rows.clear();
    const Result<QList<QuizStore::ScoreLine>> lines = QuizStore(m_quiz).scoreLines();
    if (!lines) {
        // An empty board would read as a top ten nobody has entered yet.
        QuizFiles::tellUnreadable(lines.error(), QString(), m_quiz, QuizStore::scoresUsed());
        return;
    }
    if (lines->isEmpty())
        return;
    for (const QuizStore::ScoreLine &line : *lines)
        m_rows.append({line.name, line.score, line.correct, DateText::fromIso(line.date.left(10)), line.award});
    QuizRules::rankByScore(m_rows, [](const ScoreRow &r) { return r.Score; });

    // The leader's medal follows the right answers, not the award stored with the entry.
    imgMedal->setPixmap(QuizPictures::medal(QuizRules::medalForCorrectAnswers(m_rows.first().Correct)));
    for (int k = 0; k < qMin(int(m_rows.size()), kPlaces); ++k) {
        const ScoreRow &row = m_rows[k];
        lblName[k]->setText(row.Name);
        lblScore[k]->setText(QString::number(row.Score));
        lblCorrect[k]->setText(QString::number(row.Correct));
        lblDate[k]->setText(row.Date.isValid() ? row.Date.toString(QStringLiteral("d MMM yy")) : QString());
        lblAward[k]->setText(shownAward(row.Award));
    }
}

void frmScoreboard::cmdOpen_Click()
{
    const std::optional<QString> path = PickFile(Pickers::Scoreboard);
    if (!path || !QuizFiles::switchQuiz(*path))
        return;
    showBoardOf(App().QuizDatabase);
}
