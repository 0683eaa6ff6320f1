#pragma once

#include "platform/forms/Form.h"

#include <QDate>
#include <QList>

class QLabel;
class QFrame;
class QPushButton;

// The all-time top ten of the current quiz file, highest score first, with the leader's
// medal. Another quiz file opened here becomes the current quiz for the whole program.
class frmScoreboard : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmScoreboard";
    frmScoreboard();

    QLabel *imgMedal = nullptr;
    QList<QLabel *> lblName;
    QList<QLabel *> lblScore;
    QList<QLabel *> lblCorrect;
    QList<QLabel *> lblDate;
    QList<QLabel *> lblAward;
    QList<QFrame *> Line;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdClose = nullptr;

    void FillScoreboard();
    void ClearScoreboard();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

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
};
