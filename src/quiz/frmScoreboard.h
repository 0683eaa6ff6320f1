#pragma once

#include "platform/db/Database.h"
#include "platform/forms/Asked.h"

#include <QDate>
#include <QList>

#include <optional>

class QLabel;
class QFrame;
class QPushButton;

// The score board opened on the board of a quiz file: the file a game was played from, or
// (none) the current quiz.
struct ScoreboardRequest
{
    static constexpr const char *kWindow = "frmScoreboard";
    std::optional<Database> quiz = {};
};

// The all-time top ten of the current quiz file, highest score first, with the leader's
// medal. Another quiz file opened here becomes the current quiz for the whole program.
class frmScoreboard : public Form, public Serves<ScoreboardRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = ScoreboardRequest::kWindow;
    frmScoreboard();

    // Before it loads: the board it shows; loaded, it shows that board now.
    void serve(const ScoreboardRequest &request) override;

    QLabel *imgMedal = nullptr;
    QList<QLabel *> lblName;
    QList<QLabel *> lblScore;
    QList<QLabel *> lblCorrect;
    QList<QLabel *> lblDate;
    QList<QLabel *> lblAward;
    QList<QFrame *> Line;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdClose = nullptr;

    // Fills the board from the quiz it shows: the current quiz when it loads, another
    // quiz file once opened here, or the file a game was played from.
    void FillScoreboard();
    void ClearScoreboard();
    // Shows the top ten of that quiz file; the current quiz stays as it is.
    void showBoardOf(const Database &quiz);

protected:
    void Form_Load() override;

private:
    struct ScoreRow
    {
        QString Name;
        int Score = 0;
        int Correct = 0;
        QDate Date;
        QString Award;
    };

    void buildControls();
    void addRow(int index, int top, int height, double points, int scoreLeft, int correctLeft, int awardLeft);
    void cmdOpen_Click();

    QList<ScoreRow> m_rows;
    Database m_quiz;
    std::optional<Database> m_served; // the board it was opened on
};
