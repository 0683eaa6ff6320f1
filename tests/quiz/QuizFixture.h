#pragma once

#include "common/ModalDriver.h"
#include "common/ProgramFixture.h"

#include "catalog/frmDBPath.h"
#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "quiz/frmQuiz.h"
#include "quiz/frmQuizMaker.h"
#include "shell/AppState.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

// `n` questions with IDs from `firstId` on (every `step`), right answers rotating 1 to 4.
inline QString questions(int n, qint64 firstId = 1, qint64 step = 1)
{
    QString sql;
    for (int i = 0; i < n; ++i) {
        const qint64 id = firstId + i * step;
        sql += QStringLiteral("INSERT INTO Quiz (ID, Question, Answer1, Answer2, Answer3, Answer4, Winner, Used) "
                              "VALUES (%1, 'Question %1?', 'A%1', 'B%1', 'C%1', 'D%1', %2, 0);\n")
                   .arg(id)
                   .arg(i % 4 + 1);
    }
    return sql;
}

// `n` rows of Scores: ID k has the score base + 100 * k.
inline QString scores(int n, int base = 0)
{
    QString sql;
    for (int k = 1; k <= n; ++k)
        sql += QStringLiteral("INSERT INTO Scores (ID, Name, Score, Correct, Award, Date) "
                              "VALUES (%1, 'P%1', %2, 10, 'none', '2020-01-0%3');\n")
                   .arg(k)
                   .arg(base + 100 * k)
                   .arg(k % 9 + 1);
    return sql;
}

// Writes noise over the pages of a database file (counted from 1, as the engine counts
// them). `whileOpen` also moves the file's change counter on, as another program's write
// moves it, so that a connection that has the file open reads those pages again rather
// than what it kept of them.
inline bool damagePages(const QString &path, const QList<int> &pages, bool whileOpen)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const int pageSize = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
    quint32 noise = 0x2545f491;
    for (const int page : pages) {
        for (qsizetype i = qsizetype(page - 1) * pageSize; i < qsizetype(page) * pageSize && i < bytes.size(); ++i) {
            noise = noise * 1664525u + 1013904223u;
            bytes[i] = char(noise >> 24);
        }
    }
    if (whileOpen) {
        // The change counter and the number of the change the page count belongs to.
        for (const int at : {24, 92})
            bytes[at + 3] = char(uchar(bytes.at(at + 3)) + 1);
    }
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// A started program whose current quiz is a small file made for the test; the main window
// is shown and active, and today is fixed.
struct QuizFixture : ProgramFixture, ModalDriver
{
    explicit QuizFixture(const QString &rows = questions(24))
    {
        start();
        messages.clear();
        DateText::setToday(QDate(2024, 5, 17));
        useQuiz(makeQuiz(QStringLiteral("test.mdb"), rows));
        main()->show();
        QApplication::setActiveWindow(main());
        activeOk = QTest::qWaitForWindowActive(main());
    }

    QString makeQuiz(const QString &name, const QString &rows = QString()) const { return folder.makeQuiz(name, rows); }
    static void useQuiz(const QString &path)
    {
        App().QuizPathAndName = path;
        App().QuizDatabase = Database::open(path).value();
    }
    Database &quiz() const { return App().QuizDatabase; }
    int count(const QString &sql) const { return quiz().scalar(sql)->toInt(); }
    int usedCount() const { return count(QStringLiteral("SELECT count(*) FROM Quiz WHERE Used <> 0")); }

    frmQuiz *openGame()
    {
        trigger(QStringLiteral("mnuStartQuiz"));
        return qobject_cast<frmQuiz *>(Forms::runtime().activeChild());
    }
    int winnerOf(qint64 id) const
    {
        return quiz().scalar(QStringLiteral("SELECT Winner FROM Quiz WHERE ID = ?"), {id})->toInt();
    }
    // Clicks the right (or a wrong) answer of the question shown.
    void answer(frmQuiz *w, bool right) const
    {
        const int winner = winnerOf(w->shownQuestionId());
        const int box = right ? winner - 1 : winner % 4;
        QTest::mouseClick(w->lblAnswer[box], Qt::LeftButton);
    }

    // Chooses a file in the quiz picker as the user would: the path box, then OK.
    static void choose(frmDBPath *picker, const QString &path)
    {
        picker->txtPath->setText(path);
        picker->cmdOK->click();
    }

    bool activeOk = false;
};

// The program started on a small quiz with the quiz editor opened from Quiz > QuizMaker.
struct EditorFixture : QuizFixture
{
    explicit EditorFixture(const QString &rows = questions(3)) : QuizFixture(rows)
    {
        trigger(QStringLiteral("mnuQuizMaker"));
        w = qobject_cast<frmQuizMaker *>(Forms::runtime().find(QStringLiteral("frmQuizMaker")));
    }
    QList<QWidget *> boxes() const { return {w->txtQuestion, w->txtAns1, w->txtAns2, w->txtAns3, w->txtAns4}; }
    QString boxText(int i) const
    {
        return i == 0 ? w->txtQuestion->toPlainText() : static_cast<QLineEdit *>(boxes()[i])->text();
    }
    // First, Add, Edit, Delete, Confirm, Cancel, Find: o enabled, f disabled, h hidden.
    QString dataMenu() const
    {
        QString s;
        for (const char *item : {"mnuFirst", "mnuAdd", "mnuEdit", "mnuDelete", "mnuConfirm", "mnuCancel", "mnuFind"}) {
            QAction *a = main()->menuItem(QString::fromLatin1(item));
            s += !a->isVisible() ? u'h' : a->isEnabled() ? u'o' : u'f';
        }
        return s;
    }
    // The text colours of the four answer boxes: w for the winner's, r for red, - otherwise.
    QString colours() const
    {
        QString s;
        for (QLineEdit *box : {w->txtAns1, w->txtAns2, w->txtAns3, w->txtAns4}) {
            const QColor c = box->palette().color(QPalette::Text);
            s += c == QColor(0, 0, 128) ? u'w' : c == QColor(255, 0, 0) ? u'r' : u'-';
        }
        return s;
    }
    void fill(const QString &question, const QStringList &answers) const
    {
        w->txtQuestion->setPlainText(question);
        QList<QLineEdit *> a{w->txtAns1, w->txtAns2, w->txtAns3, w->txtAns4};
        for (int i = 0; i < 4; ++i)
            a[i]->setText(answers.value(i));
    }
    // Every box of a new question filled.
    void fillAll() const
    {
        fill(QStringLiteral("Q"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    }
    int questionCount() const { return count(QStringLiteral("SELECT count(*) FROM Quiz")); }

    frmQuizMaker *w = nullptr;
};
